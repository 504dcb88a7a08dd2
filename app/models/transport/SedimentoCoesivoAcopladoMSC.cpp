/*
 * Carries a TModSedCoesivo inside a hydrodynamic run: the registered builder creates the wrapper,
 * the wrapper creates the model on a view of the flow, and the loop's calls pass through to it.
 * When the building fails fMSC stays null, the forwarded calls do nothing, and modelo() gives
 * access to the failure.
 */
#include "SedimentoCoesivoAcopladoMSC.h"

#include "AcoplamentoHidro.h"
#include "THidro.h"

SedimentoCoesivoAcopladoMSC::SedimentoCoesivoAcopladoMSC(QObject* janela, THidro& kelvra, int32_t mt2id,
                                                         bool iraExecutar, bool fazVerificacao, double tempoInicial,
                                                         double tempoFinal)
    : fHidro(kelvra), fViva(QStringLiteral("MODELOTRANSPORTE2DH"), mt2id)
{
    // fFalho takes what the helper returns, while the helper fills fMSC through the reference;
    // modelo() needs one of them to be set.
    fFalho = ConstroiAcoplado(fMSC, janela, QStringLiteral("MSC"), [&] {
        return std::make_unique<TModSedCoesivo>(janela, &fHidro, mt2id, iraExecutar, fazVerificacao, 0, 0, tempoInicial,
                                                tempoFinal, 0.0);
    });
}

SedimentoCoesivoAcopladoMSC::~SedimentoCoesivoAcopladoMSC() = default;

TModelo& SedimentoCoesivoAcopladoMSC::modelo()
{
    return fMSC ? static_cast<TModelo&>(*fMSC) : *fFalho;
}

double SedimentoCoesivoAcopladoMSC::IntResultEspacial() const
{
    return fMSC ? fMSC->intResultEspacial() : 0;
}

void SedimentoCoesivoAcopladoMSC::Verifica(bool iraExecutar)
{
    if (fMSC)
        fMSC->Verifica(iraExecutar);
}

void SedimentoCoesivoAcopladoMSC::ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver,
                                                    int32_t ntermos, int32_t modoInt)
{
    if (fMSC)
        fMSC->ConfiguraExecucao(continua, tolConv, tolPerm, solver, ntermos, modoInt);
}

void SedimentoCoesivoAcopladoMSC::AdotaAngulosHidro()
{
    if (fMSC)
        fMSC->AdotaAngulosHidro();
}

void SedimentoCoesivoAcopladoMSC::Inicializa()
{
    if (fMSC)
        fMSC->Inicializa();
}

void SedimentoCoesivoAcopladoMSC::ExecutaUmPassoTempo(bool& executando, int32_t comOndas,
                                                      const std::vector<double>& UBM, const std::vector<double>& DPO,
                                                      const std::vector<double>& H)
{
    // executando is handed on by reference, so the model can change the caller's flag; without a
    // model it keeps the value the caller gave it.
    if (fMSC)
        fMSC->ExecutaUmPassoTempo(executando, comOndas, UBM, DPO, &H);
}

void SedimentoCoesivoAcopladoMSC::Finaliza()
{
    if (fMSC)
        fMSC->Finaliza();
}

void SedimentoCoesivoAcopladoMSC::AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal)
{
    if (fMSC)
        fMSC->AlteraTempoInicialeFinal(tempoInicial, tempoFinal);
}

const std::vector<double>& SedimentoCoesivoAcopladoMSC::fHCORR() const
{
    // One shared empty vector gives the reference something lasting to point to; a caller must
    // check the size before indexing.
    static const std::vector<double> nenhum;
    return fMSC ? fMSC->fHCORR : nenhum;
}

void RegistraSedCoesivoAcoplado()
{
    // Must run before a hydrodynamic model asks for a cohesive model through this factory.
    DefineFabricaCoupledCohesiveSedimentModel([](QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar,
                                                 bool fazVerificacao, double tempoInicial, double tempoFinal) {
        // The wrapper is returned even when the model inside it could not be built, so a non-null
        // pointer does not mean success.
        return std::make_unique<SedimentoCoesivoAcopladoMSC>(janela, kelvra, mt2id, iraExecutar, fazVerificacao,
                                                             tempoInicial, tempoFinal);
    });
}
