/*
 * Adapts the 1D transport model to the interface through which a 2DH transport model drives it.
 * The constructor settles which 1D hydrodynamics to use, builds the model on them and resolves the
 * section positions. The later calls forward to that model, which sees the coupling as the reduced
 * copy fAcp, taken at construction and again in Inicializa.
 */
#include "Transporte1DAcoplado.h"

#include "TKelvra1D.h"
#include "TModTransporte1D.h"

Transporte1DAcoplado::Transporte1DAcoplado(const TCriaTransporte1D& a)
{
    TAcoplamentoTransporte1D* acp = a.acoplamento;
    TKelvra1D* kelvra = acp ? dynamic_cast<TKelvra1D*>(acp->hidro1D) : nullptr;
    // A hydrodynamic model read without its 1D models: the 1D hydrodynamics
    // come from the 1D model's stored run.
    const bool comModeloEmExecucao = kelvra != nullptr;
    // With no running 1D model, a positive mh1id gives one owned here. It is declared before
    // fModelo in the class, so it is destroyed after the model that holds its raw pointer.
    if (!kelvra && acp && acp->mh1id > 0) {
        fKelvraLeitura = std::make_unique<TKelvra1D>(a.window, acp->mh1id, false, a.tempoInicial, a.tempoFinal);
        kelvra = fKelvraLeitura.get();
    }
    // Coupled mode needs the caller's flag and a running model; on a stored run it is false even
    // when a.acoplado is true.
    fModelo = std::make_unique<TModTransporte1D>(a.window, kelvra, a.mt1id, a.acoplado && comModeloEmExecucao,
                                                 a.tempoInicial, a.tempoFinal);
    // A list shorter than the keys is rebuilt whole: with 2 positions for 3 keys, all 3 are looked
    // up again, 0-based, -1 for a key the mesh lacks.
    if (acp && kelvra && acp->secao.size() < acp->se1id.size()) {
        acp->secao.clear();
        for (int32_t se1id : acp->se1id)
            acp->secao.push_back(kelvra->Malha().secao().BuscaPosicao(se1id));
    }
    if (acp)
        copiaAcoplamento(*acp);
}

Transporte1DAcoplado::~Transporte1DAcoplado() = default;

void Transporte1DAcoplado::copiaAcoplamento(const TAcoplamentoTransporte1D& acp)
{
    fAcp.noCentral = acp.noCentral;
    fAcp.secao = acp.secao;
    fAcp.posNoCentralFT = acp.posNoCentralFT;
}

void Transporte1DAcoplado::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ntermos, int modoInt)
{
    fModelo->ConfiguraExecucao(Continua, tolConv, tolPerm, ntermos, modoInt);
}

void Transporte1DAcoplado::Inicializa(TAcoplamentoTransporte1D& acp, const std::vector<double>& conc, int numNos)
{
    copiaAcoplamento(acp);
    fModelo->Inicializa(&fAcp, conc.data(), numNos);
}

void Transporte1DAcoplado::ExecutaUmPassoTempo(TAcoplamentoTransporte1D&, const std::vector<double>& conc, int numNos)
{
    // The coupling argument is ignored: the step uses the copy taken by Inicializa.
    fModelo->ExecutaUmPassoTempo(&fAcp, conc.data(), numNos);
}

void Transporte1DAcoplado::AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo,
                                        double intTempoEspacial, double intTempoTemporal)
{
    fModelo->AlteraTempos(tempoInicial, tempoFinal, PassoTempo, intTempoEspacial, intTempoTemporal);
}

int Transporte1DAcoplado::codErro() const
{
    return fModelo->codErro();
}

bool Transporte1DAcoplado::executando() const
{
    return fModelo->executando();
}

const std::vector<double>& Transporte1DAcoplado::fCC0() const
{
    return fModelo->CC0();
}

double Transporte1DAcoplado::TempoInicialModelo() const
{
    return fModelo->TempoInicialModelo();
}

double Transporte1DAcoplado::TempoFinalModelo() const
{
    return fModelo->TempoFinalModelo();
}

double Transporte1DAcoplado::passoTempoModelo() const
{
    return fModelo->passoTempoModelo();
}

double Transporte1DAcoplado::intResultEspacial() const
{
    return fModelo->IntResultEspacial();
}

double Transporte1DAcoplado::intResultTemporal() const
{
    return fModelo->IntResultTemporal();
}

void RegistraTransporte1DAcoplado()
{
    FabricaTransporte1D::define([](const TCriaTransporte1D& a) -> std::unique_ptr<TModTransporte1DVista> {
        return std::make_unique<Transporte1DAcoplado>(a);
    });
}
