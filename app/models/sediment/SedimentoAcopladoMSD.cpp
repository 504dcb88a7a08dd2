/*
 * Forwards a running hydrodynamic model's loop calls to the TModSed it builds on that model's
 * mesh. After construction, whether fMS is set decides each call: with a model the call goes
 * through, without one it does nothing or answers zero, null or an empty list. Those calls stay
 * silent about a failed building, so a caller has to ask modelo() for the error.
 */
#include "SedimentoAcopladoMSD.h"

#include "AcoplamentoHidro.h"
#include "THidro.h"

namespace {

// The accessors below return references, so the case without a model needs objects that live as
// long as the program; a temporary would dangle.
const std::vector<int32_t> kNenhumaFormula;
const std::vector<double> kNenhumLeito;

} // namespace

SedimentoAcopladoMSD::SedimentoAcopladoMSD(QObject* janela, THidro& kelvra, const TMalha& malha, int32_t msdid,
                                           bool iraExecutar, double tempoInicial, double tempoFinal, double dtc,
                                           bool fazVerificacao, int32_t formulaUsadaPeloMH)
    : fHidro(kelvra)
{
    // Passing a mesh marks TModSed as coupled, so a failed check leaves its constructor as an
    // exception instead of a half-built model.
    fFalho = ConstroiAcoplado(fMS, janela, QStringLiteral("MSnC"), [&] {
        return std::make_unique<TModSed>(&fHidro, janela, &malha, msdid, iraExecutar, tempoInicial, tempoFinal, dtc,
                                         fazVerificacao, formulaUsadaPeloMH);
    });
}

SedimentoAcopladoMSD::~SedimentoAcopladoMSD() = default;

TModelo& SedimentoAcopladoMSD::modelo()
{
    // fFalho is dereferenced without a test, so it must be set whenever fMS is null.
    return fMS ? static_cast<TModelo&>(*fMS) : *fFalho;
}

double SedimentoAcopladoMSD::IntResultEspacial() const
{
    return fMS ? fMS->intResultEspacial() : 0;
}

const std::vector<int32_t>& SedimentoAcopladoMSD::Formulas() const
{
    return fMS ? fMS->fFormula : kNenhumaFormula;
}

const TEstacoes* SedimentoAcopladoMSD::Estacoes() const
{
    return fMS ? fMS->estacao.get() : nullptr;
}

void SedimentoAcopladoMSD::Verifica(bool iraExecutar)
{
    if (fMS)
        fMS->Verifica(iraExecutar);
}

void SedimentoAcopladoMSD::Inicializa()
{
    if (fMS)
        fMS->Inicializa();
}

void SedimentoAcopladoMSD::AbsorveCampoVelocidade(const THidroVista& kelvra)
{
    if (fMS)
        fMS->AbsorveCampoVelocidade(kelvra);
}

void SedimentoAcopladoMSD::ExecutaUmPassoTempo(int32_t comOndas, double indArreb, const std::vector<double>& UBM,
                                               const std::vector<double>& DPO, const std::vector<double>& tp,
                                               const std::vector<int16_t>& arrebentou)
{
    if (fMS)
        fMS->ExecutaUmPassoTempo(comOndas, indArreb, UBM, DPO, tp, arrebentou);
}

void SedimentoAcopladoMSD::Finaliza()
{
    if (fMS)
        fMS->Finaliza();
}

void SedimentoAcopladoMSD::AlteraTempoFinal(double tempoFinal)
{
    if (fMS)
        fMS->AlteraTempoFinal(tempoFinal);
}

const std::vector<double>& SedimentoAcopladoMSD::fHCORR() const
{
    return fMS ? fMS->fHCORR : kNenhumLeito;
}

void RegistraModSedAcoplado()
{
    // The lambda captures nothing, so the builder depends on its arguments alone.
    DefineFabricaCoupledSedimentModel([](QObject* janela, THidro& kelvra, const TMalha& malha, int32_t msdid,
                                         bool iraExecutar, double tempoInicial, double tempoFinal, double dtc,
                                         bool fazVerificacao, int32_t formulaUsadaPeloMH) {
        return std::make_unique<SedimentoAcopladoMSD>(janela, kelvra, malha, msdid, iraExecutar, tempoInicial,
                                                      tempoFinal, dtc, fazVerificacao, formulaUsadaPeloMH);
    });
}
