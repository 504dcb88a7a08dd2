/*
 * Passes the calls of a coupling 2DH model on to TKelvra1D, which holds the state and does the
 * work, and installs the factory that builds these objects with the coupled flag set.
 */
#include "TKelvra1DAcoplado.h"

TKelvra1DAcoplado::TKelvra1DAcoplado(QObject* janela, int32_t mh1id, double tempoInicial, double tempoFinal)
    : TKelvra1D(janela, mh1id, true, tempoInicial, tempoFinal)
{
}

int32_t TKelvra1DAcoplado::PosicaoSecao(int32_t se1id) const
{
    return Malha().secao().BuscaPosicao(se1id);
}

int32_t TKelvra1DAcoplado::PosicaoFronteiraAberta(int32_t se1id) const
{
    return FrontAberta().Posicao(se1id);
}

double TKelvra1DAcoplado::IntResultEspacial() const
{
    // With no spatial interval configured the answer is 0, the value at which the base class
    // writes no spatial results.
    return fIntResultEspacial.empty() ? 0.0 : fIntResultEspacial[0];
}

void TKelvra1DAcoplado::AlteraTempos(double tempoInicial, double tempoFinal, double passoTempo, double intTempoEspacial,
                                     double intTempoTemporal)
{
    // The qualified name matters: an unqualified call would resolve to this override and recurse
    // without end.
    TKelvra1D::AlteraTempos(tempoInicial, tempoFinal, passoTempo, intTempoEspacial, intTempoTemporal);
}

void TKelvra1DAcoplado::ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver,
                                          int32_t ntermos, int32_t modoInt)
{
    TKelvra1D::ConfiguraExecucao(continua, tolConv, tolPerm, solver, ntermos, modoInt);
}

void TKelvra1DAcoplado::ExecutaUmPassoTempo(const TAcoplamento1D& acp, const std::vector<double>& GRHS)
{
    TKelvra1D::ExecutaUmPassoTempo(&acp, &GRHS);
}

void RegistraModelo1DAcoplado()
{
    DefineFabricaCoupled1DModel([](QObject* janela, int32_t mh1id, double tempoInicial, double tempoFinal) {
        return std::make_unique<TKelvra1DAcoplado>(janela, mh1id, tempoInicial, tempoFinal);
    });
}
