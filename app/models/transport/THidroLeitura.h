// The hydrodynamic model of a transport model run alone: read once from the
// project database, for reading only (its row, mesh, wetting-drying
// parameters, land-boundary and structure nodes, sediment models, fluxes
// and wind).
// The run's only hydrodynamic engine use is the error handler of the
// transport step.
#pragma once

#include "HidroTransporte.h"
#include "TFluxosNos.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TVento.h"

#include <memory>

class THidroLeitura : public THidroTransporte {
public:
    // Reads model `mdhid` (a missing row raises corvane::ComponentError).
    explicit THidroLeitura(int32_t mdhid);
    ~THidroLeitura() override;

    int32_t MDHID() const override { return fMDHID; }
    const QString& estadoExecucao() const override { return festadoExecucao; }
    const TMalha& Malha() const override { return *fMalha; }
    double passoTempoModelo() const override { return fPasso; }
    double TempoInicialModelo() const override { return fTempoInicial; }
    double TempoFinalModelo() const override { return fTempoFinal; }
    const TParamAlagaSeca& pas() const override { return *fpas; }
    int32_t fIncluiEfeitoOndas() const override { return fOndas; }
    int32_t fNumPontosVertical() const override { return fPontosVertical; }
    const TSedimentosHidro& sedimentos() const override { return fSedimentos; }
    std::optional<ModeloQualidade> mqaAcoplado() const override { return fQualidade; }
    const std::vector<int32_t>& NosFronteiraTerra() const override { return fNosTerra; }
    const QStringList& NosComVazao() const override { return fNosComVazao; }
    const std::vector<int32_t>& NosPorContornoTerra() const override { return fNN2C; }
    const std::vector<int32_t>& NosSoleira() const override { return fNosSoleira; }
    const std::vector<int32_t>& NosDuto() const override { return fNosDuto; }
    void IniciaFluxos(const TModelo& modelo, const TResultModelo& cv, double tempo) override;
    void RecuperaFluxos(double tempo) override;
    const std::vector<double>& Evaporacao() const override { return fEvap->Valor(); }
    const std::vector<double>& Precipitacao() const override { return fPrecip->Valor(); }
    const std::vector<double>& Infiltracao() const override { return fInfilt->Valor(); }
    // The model's 1D couplings as its rows give them (no 1D model is built:
    // the 1D transport model reads its 1D hydrodynamics' stored run).
    std::vector<TAcoplamentoTransporte1D*> acopla1d() override;
    void TrataErroSolver(TModelo& modelo, int& codigo, double fator1, double fator2, int nInc, int nMax,
                         const QString& rotulo, QString& msgExec) override;
    const THidroVista* vista() const override { return nullptr; }
    const TQualidadeHidro& qualidade() const override { return fQualidadeHidro; }

private:
    void leLinha();
    void leNos();

    int32_t fMDHID;
    QString festadoExecucao;
    int32_t fMALID = 0;
    double fPasso = 0, fTempoInicial = 0, fTempoFinal = 0;
    int32_t fOndas = 0, fPontosVertical = 0;
    TSedimentosHidro fSedimentos;
    std::optional<ModeloQualidade> fQualidade;
    std::unique_ptr<TMalha> fMalha;
    std::unique_ptr<TParamAlagaSeca> fpas;
    std::vector<int32_t> fNosTerra, fNN2C, fNosSoleira, fNosDuto;
    QStringList fNosComVazao;
    TNosMalha fNosMalha;
    std::unique_ptr<TFluxosNos> fEvap, fPrecip, fInfilt;
    std::unique_ptr<TVentoMH> fVento;
    TQualidadeHidro fQualidadeHidro;
    std::vector<std::unique_ptr<TAcoplamentoTransporte1D>> fAcoplamentos1D;
    bool fAcoplamentos1DLidos = false;
};

// What the hydrodynamic model's row and structure tables say of the models
// and structures around it: the sediment models it carries, its coupled
// water-quality model and the node pairs of its sills and ducts.
struct TVizinhosHidro {
    TSedimentosHidro sedimentos;
    std::optional<THidroTransporte::ModeloQualidade> qualidade;
    std::vector<int32_t> nosSoleira, nosDuto;
};
TVizinhosHidro LeVizinhosHidro(int32_t mdhid);
// The von Kármán constant, the baroclinic option and the output levels
// (below numPontosVertical) and depths of model `mdhid` (the wind comes with
// the fluxes of a step).
TQualidadeHidro LeQualidadeHidro(int32_t mdhid, int32_t numPontosVertical);
