// Builds the channel fixture's generic-transport model in the test thread,
// with the recording Brisol or the real one, and exposes what the tests
// reach of it.
#pragma once

#include "ChannelFixture.h"
#include "ModelTestSupport.h"
#include "TBrisolSusp.h"
#include "TransportEngines.h"

namespace transporttest {

// The model with its protected parts reachable.
class Modelo : public TBrisolSusp {
public:
    using TBrisolSusp::TBrisolSusp;
    using TModelo::fContinua;
    using TModelo::fTempo;
    using TModelo::fTempoInicialSimulacao;
    using TModTransporte::AbreEstadoFonte;
    using TModTransporte::GuardaEstadoFonte;
};

class ModelFixture : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        tabelas = brisol.tabelas();
        setModelEngines(&tabelas);
        window.answerYes = true;
    }
    // A run without the verification pass: times checked, initial condition
    // read and the mesh pre-processed by the constructor.
    std::unique_ptr<Modelo> constroi(bool iraExecutar = true, bool fazVerificacao = false)
    {
        return std::make_unique<Modelo>(&window, nullptr, 1, iraExecutar, fazVerificacao, 0, 0, std::nullopt,
                                        std::nullopt, 0);
    }
    int conta(int msg) const { return window.count(msg); }
    const modeltest::Received* primeira(int msg) const { return window.first(msg); }

    FakeBrisol brisol;
    corvane::EngineBindings tabelas;
    modeltest::RecordingWindow window;
};

} // namespace transporttest
