// A hydrodynamic model as a coupled transport model sees it, for the tests:
// the stored model read from the database, with the running step's view,
// the coupled water-quality model and the extras that a test sets.
#pragma once

#include "ModelViews.h"
#include "THidroLeitura.h"

namespace transporttest {

// Stands in for the coupled hydrodynamic model by passing most calls straight to a stored model
// read by id, so a transport model can be built without a hydrodynamic run. The running step, the
// coupled quality model and the extras come instead from public members, which a test may change
// at any time before the transport model asks for them. PassoHidro provides a constant flow field
// that passo can point to.
class HidroAcoplado : public THidroTransporte {
public:
    // The declaration order of h and extras matters: h is built first, so extras can start from
    // the stored values.
    explicit HidroAcoplado(int32_t mdhid) : h(mdhid), extras(h.qualidade()) {}

    int32_t MDHID() const override { return h.MDHID(); }
    const QString& estadoExecucao() const override { return h.estadoExecucao(); }
    const TMalha& Malha() const override { return h.Malha(); }
    double passoTempoModelo() const override { return h.passoTempoModelo(); }
    double TempoInicialModelo() const override { return h.TempoInicialModelo(); }
    double TempoFinalModelo() const override { return h.TempoFinalModelo(); }
    const TParamAlagaSeca& pas() const override { return h.pas(); }
    int32_t fIncluiEfeitoOndas() const override { return h.fIncluiEfeitoOndas(); }
    int32_t fNumPontosVertical() const override { return h.fNumPontosVertical(); }
    const TSedimentosHidro& sedimentos() const override { return h.sedimentos(); }
    // A value set by the test wins; an empty mqa falls back to the stored model, so it cannot hide
    // a stored coupling.
    std::optional<ModeloQualidade> mqaAcoplado() const override { return mqa ? mqa : h.mqaAcoplado(); }
    const std::vector<int32_t>& NosFronteiraTerra() const override { return h.NosFronteiraTerra(); }
    const QStringList& NosComVazao() const override { return h.NosComVazao(); }
    const std::vector<int32_t>& NosPorContornoTerra() const override { return h.NosPorContornoTerra(); }
    const std::vector<int32_t>& NosSoleira() const override { return h.NosSoleira(); }
    const std::vector<int32_t>& NosDuto() const override { return h.NosDuto(); }
    void IniciaFluxos(const TModelo& modelo, const TResultModelo& cv, double tempo) override
    {
        h.IniciaFluxos(modelo, cv, tempo);
    }
    void RecuperaFluxos(double tempo) override { h.RecuperaFluxos(tempo); }
    const std::vector<double>& Evaporacao() const override { return h.Evaporacao(); }
    const std::vector<double>& Precipitacao() const override { return h.Precipitacao(); }
    const std::vector<double>& Infiltracao() const override { return h.Infiltracao(); }
    std::vector<TAcoplamentoTransporte1D*> acopla1d() override { return {}; }
    void TrataErroSolver(TModelo& modelo, int& codigo, double fator1, double fator2, int nInc, int nMax,
                         const QString& rotulo, QString& msgExec) override
    {
        h.TrataErroSolver(modelo, codigo, fator1, fator2, nInc, nMax, rotulo, msgExec);
    }
    // Null until a test sets passo. The step is not owned here and must outlive its use by the
    // transport model.
    const THidroVista* vista() const override { return passo; }
    const TQualidadeHidro& qualidade() const override { return extras; }

    THidroLeitura h;
    const THidroVista* passo = nullptr;
    std::optional<ModeloQualidade> mqa;
    TQualidadeHidro extras;
};

// The running step of a hydrodynamic model: level, U, V per node.
class PassoHidro : public THidroVista {
public:
    // Each node has three consecutive values and u goes into the second: with two nodes, u lands
    // at indices 1 and 5 - 1 = 4, and the other four stay 0. The depth is 5 at every node.
    PassoHidro(int numNos, double u) : grhs(3 * static_cast<std::size_t>(numNos), 0.0), h(numNos, 5.0)
    {
        for (int i = 0; i < numNos; ++i)
            grhs[3 * static_cast<std::size_t>(i) + 1] = u;
    }
    const std::vector<double>& fGRHS() const override { return grhs; }
    // Both initial velocity views share one empty vector, so they have no entry to index.
    const std::vector<double>& fU0() const override { return vazio; }
    const std::vector<double>& fV0() const override { return vazio; }
    const std::vector<double>& fH() const override { return h; }
    int32_t fNumPontosVertical() const override { return 0; }

    std::vector<double> grhs, h, vazio;
};

} // namespace transporttest
