// The water-quality model (TModQual) as the model a running hydrodynamic
// model couples for the density effect: it builds the quality model with a
// view of that hydrodynamic model as its flow source and forwards the
// loop's calls. RegistraTModQual registers its builder.
#pragma once

#include "ExecucoesVivas.h"

#include "HydroModelAdapter.h"
#include "QualidadeAcoplada.h"
#include "TModQual.h"

class QualidadeAcopladaMQA : public CoupledQualityModel {
public:
    // Builds TModQual mt2id coupled to `kelvra` (integration mode and
    // solution method 0). A building that fails leaves no quality model:
    // modelo() then holds the failure's code and message.
    QualidadeAcopladaMQA(QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar, bool fazVerificacao,
                         double tempoInicial, double tempoFinal, double dtc);
    ~QualidadeAcopladaMQA() override;

    TModelo& modelo() override;
    double IntResultEspacial() const override;
    void Verifica(bool iraExecutar) override;
    void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                           int32_t modoInt) override;
    void AbsorveDados(const THidroVista& hidro, const std::vector<double>& H) override;
    void AdotaAngulosHidro() override;
    void Inicializa() override;
    void ExecutaUmPassoTempo(const std::vector<double>& H) override;
    void Finaliza() override;
    void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal) override;
    const std::vector<double>& C1() const override;
    int32_t fBaroclinico() const override;
    const std::vector<double>& fRHO3D() const override;

    // The quality model, null when its building failed.
    TModQual* qualidade() const { return fMQA.get(); }

private:
    HydroModelAdapter fHidro; // outlives the quality model that reads it
    std::unique_ptr<TModQual> fMQA;
    std::unique_ptr<TModelo> fFalho;
    // The model row's run is live while the hydrodynamic model carries it.
    TExecucaoViva fViva;
};
