// The cohesive-sediment model (TModSedCoesivo) as a sediment model a running
// hydrodynamic model carries: it builds the cohesive model with a view of
// that hydrodynamic model as its flow source and forwards the loop's calls.
// RegistraSedCoesivoAcoplado registers its builder.
#pragma once

#include "ExecucoesVivas.h"

#include "HydroModelAdapter.h"
#include "SedimentoAcoplado.h"
#include "TModSedCoesivo.h"

class SedimentoCoesivoAcopladoMSC : public CoupledCohesiveSedimentModel {
public:
    // Builds TModSedCoesivo mt2id coupled to `kelvra` (integration mode,
    // solution method and step 0). A building that fails leaves no cohesive
    // model: modelo() then holds the failure's code and message.
    SedimentoCoesivoAcopladoMSC(QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar, bool fazVerificacao,
                                double tempoInicial, double tempoFinal);
    ~SedimentoCoesivoAcopladoMSC() override;

    TModelo& modelo() override;
    double IntResultEspacial() const override;
    void Verifica(bool iraExecutar) override;
    void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                           int32_t modoInt) override;
    void AdotaAngulosHidro() override;
    void Inicializa() override;
    void ExecutaUmPassoTempo(bool& executando, int32_t comOndas, const std::vector<double>& UBM,
                             const std::vector<double>& DPO, const std::vector<double>& H) override;
    void Finaliza() override;
    void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal) override;
    const std::vector<double>& fHCORR() const override;

    // The cohesive model, null when its building failed.
    TModSedCoesivo* coesivo() const { return fMSC.get(); }

private:
    HydroModelAdapter fHidro; // outlives the cohesive model that reads it
    std::unique_ptr<TModSedCoesivo> fMSC;
    std::unique_ptr<TModelo> fFalho;
    // The model row's run is live while the hydrodynamic model carries it.
    TExecucaoViva fViva;
};

// Registers the builder of the cohesive-sediment model that a hydrodynamic
// model carries.
void RegistraSedCoesivoAcoplado();
