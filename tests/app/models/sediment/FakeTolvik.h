// A stand-in for the sediment bed engine behind the program's binding table:
// its exports record every call with its arguments (by name through the
// engine header's argument structs, and by position as passed) and return
// at once, leaving the arrays as they were unless a test's hook changes them.
// Install one with setModelEngines(&fake.tables).
#pragma once

#include "ArgumentPositions.h"
#include "EngineBindings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sedtest {

using testsupport::Argumento;
using testsupport::porPosicao;

class FakeTolvik {
public:
    // Fills the Tolvik slots of `tables`, and Marquel's AREANOS and CALCEST
    // from the linked library, and makes this the fake the exports talk to.
    FakeTolvik();
    ~FakeTolvik();
    FakeTolvik(const FakeTolvik&) = delete;
    FakeTolvik& operator=(const FakeTolvik&) = delete;

    corvane::EngineBindings tables;

    std::vector<std::string> chamadas; // export names, in call order
    std::vector<TolvikSediunicoArgs> sediunico;
    std::vector<TolvikSedicamadaArgs> sedicamada;
    std::vector<std::vector<Argumento>> posicoes; // per step call, by position
    std::vector<double> tempos;                   // TEMPO of each step call
    std::function<void(const TolvikSediunicoArgs&)> aoSediunico;
    std::function<void(const TolvikSedicamadaArgs&)> aoSedicamada;
    // Record positions (off in the benchmark, where only the cost counts).
    bool guardaPosicoes = true;

    static FakeTolvik* atual();
};

} // namespace sedtest
