// The water-quality model of the quality fixture, built in the test thread
// with the recording Tarvex (or the real one), its protected parts
// reachable.
#pragma once

#include "QualityFixture.h"
#include "TModQual.h"

namespace transporttest {

class Qualidade : public TModQual {
public:
    using TModelo::fContinua;
    using TModelo::fmsgErro;
    using TModelo::fTempo;
    using TModelo::fTempoInicialSimulacao;
    using TModQual::TModQual;
};

class QualityModelFixture : public QualityFixture {
protected:
    void SetUp() override
    {
        QualityFixture::SetUp();
        tabelas = tarvex.tabelas();
        setModelEngines(&tabelas);
    }
    std::unique_ptr<Qualidade> constroi(bool iraExecutar = true, bool verifica = false,
                                        THidroTransporte* acoplado = nullptr)
    {
        return std::make_unique<Qualidade>(&window, acoplado, 1, iraExecutar, verifica, 0, 0, std::nullopt,
                                           std::nullopt, 0);
    }
    // Built, configured and started, ready to step.
    std::unique_ptr<Qualidade> inicia()
    {
        auto m = constroi();
        m->ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
        m->Inicializa();
        return m;
    }

    FakeTarvex tarvex;
    corvane::EngineBindings tabelas;
};

} // namespace transporttest
