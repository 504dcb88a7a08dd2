// The hydrodynamic model of a transport model run alone, taken from a
// THidro built for reading (no run, no verification, no coupled wave
// models): its row, mesh, wetting-drying parameters, land boundary in the
// model's own walk order and its forcings. What this build's THidro does not
// hold (the sediment and water-quality models it carries, the node pairs of
// its sills and ducts) is read from the model's row and tables.
//
// Its coupled form views a running THidro that carries the transport model:
// vista() is that model's current step, and the forcings stay the running
// model's own (it brings them to its clock before each step; the coupled
// model steps at the same clock in the same thread).
#pragma once

#include "HidroTransporte.h"
#include "THidroLeitura.h"
#include "TInfEmNos.h"

#include <memory>

class THidro;

class HydroModelAdapter : public THidroTransporte {
public:
    // Builds THidro `mdhid`; a model row that is missing or a building that
    // fails raises corvane::ComponentError with the model's message.
    explicit HydroModelAdapter(int32_t mdhid);
    // The coupled form over `hidro`, which outlives it.
    explicit HydroModelAdapter(THidro& hidro);
    ~HydroModelAdapter() override;

    int32_t MDHID() const override;
    const QString& estadoExecucao() const override;
    const TMalha& Malha() const override;
    double passoTempoModelo() const override;
    double TempoInicialModelo() const override;
    double TempoFinalModelo() const override;
    const TParamAlagaSeca& pas() const override;
    int32_t fIncluiEfeitoOndas() const override;
    int32_t fNumPontosVertical() const override;
    // Coupled: with the running sediment models' bed change as it stands.
    const TSedimentosHidro& sedimentos() const override;
    std::optional<ModeloQualidade> mqaAcoplado() const override { return fVizinhos.qualidade; }
    const std::vector<int32_t>& NosFronteiraTerra() const override { return fNosTerra; }
    const QStringList& NosComVazao() const override { return fNosComVazao; }
    const std::vector<int32_t>& NosPorContornoTerra() const override { return fNN2C; }
    const std::vector<int32_t>& NosSoleira() const override { return fVizinhos.nosSoleira; }
    const std::vector<int32_t>& NosDuto() const override { return fVizinhos.nosDuto; }
    void IniciaFluxos(const TModelo& modelo, const TResultModelo& cv, double tempo) override;
    void RecuperaFluxos(double tempo) override;
    const std::vector<double>& Evaporacao() const override;
    const std::vector<double>& Precipitacao() const override;
    const std::vector<double>& Infiltracao() const override;
    // The hydrodynamic model's 1D couplings, with their 1D models.
    std::vector<TAcoplamentoTransporte1D*> acopla1d() override;
    void TrataErroSolver(TModelo& modelo, int& codigo, double fator1, double fator2, int nInc, int nMax,
                         const QString& rotulo, QString& msgExec) override;
    const THidroVista* vista() const override;
    const TQualidadeHidro& qualidade() const override { return fQualidadeHidro; }

private:
    void LeVizinhos();

    std::unique_ptr<THidro> fDono; // the model read for a run alone
    THidro* fHidro = nullptr;
    bool fAcoplado = false;
    TNosMalha fNosMalha;
    std::vector<int32_t> fNosTerra, fNN2C;
    QStringList fNosComVazao;
    TVizinhosHidro fVizinhos;
    TQualidadeHidro fQualidadeHidro;
    // The coupled form's view of the running sediment models, refreshed at
    // every call of sedimentos() (sized once: a step allocates nothing).
    std::vector<std::unique_ptr<TAcoplamentoTransporte1D>> fAcoplamentos1D;
    bool fAcoplamentos1DLidos = false;
    mutable TSedimentosHidro fSedimentosAcoplados;
    mutable std::vector<double> fLeitoNaoCoesivo, fLeitoCoesivo;
};

// Makes the transport models run alone read their hydrodynamic model
// through HydroModelAdapter.
void InstalaHidroTransporteMH();
