// The non-cohesive sediment model (TModSed) as a sediment model a running
// hydrodynamic model carries: it builds TModSed on that model's mesh with a
// view of that model as its owner and forwards the loop's calls.
// RegistraModSedAcoplado registers its builder.
#pragma once

#include "HydroModelAdapter.h"
#include "SedimentoAcoplado.h"
#include "TModSed.h"

class SedimentoAcopladoMSD : public CoupledSedimentModel {
public:
    // Builds TModSed msdid coupled to `kelvra`. A building that fails leaves
    // no sediment model: modelo() then holds the failure's code and message.
    SedimentoAcopladoMSD(QObject* janela, THidro& kelvra, const TMalha& malha, int32_t msdid, bool iraExecutar,
                         double tempoInicial, double tempoFinal, double dtc, bool fazVerificacao,
                         int32_t formulaUsadaPeloMH);
    ~SedimentoAcopladoMSD() override;

    TModelo& modelo() override;
    double IntResultEspacial() const override;
    const std::vector<int32_t>& Formulas() const override;
    const TEstacoes* Estacoes() const override;
    void Verifica(bool iraExecutar) override;
    void Inicializa() override;
    void AbsorveCampoVelocidade(const THidroVista& kelvra) override;
    void ExecutaUmPassoTempo(int32_t comOndas, double indArreb, const std::vector<double>& UBM,
                             const std::vector<double>& DPO, const std::vector<double>& tp,
                             const std::vector<int16_t>& arrebentou) override;
    void Finaliza() override;
    void AlteraTempoFinal(double tempoFinal) override;
    const std::vector<double>& fHCORR() const override;

    // The sediment model, null when its building failed.
    TModSed* sedimento() const { return fMS.get(); }

private:
    HydroModelAdapter fHidro; // outlives the sediment model that reads it
    std::unique_ptr<TModSed> fMS;
    std::unique_ptr<TModelo> fFalho;
};

// Registers the builder of the non-cohesive sediment model that a
// hydrodynamic model carries.
void RegistraModSedAcoplado();
