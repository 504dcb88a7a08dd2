// A stand-in for the hydrodynamic engine behind the program's binding table:
// its exports record every call with every argument (by name through the
// engine header's argument structs, and by position as passed) and answer
// with scripted codes and outputs. Install one with setModelEngines(&f.tables).
//
// By default PASSOMH does what the time loop relies on: it moves the levels
// down (EUV2 := EUV1, EUV1 := GRHS), leaves GRHS as the new solution, and
// returns code 0 with the scripted Courant numbers and iterations.
#pragma once

#include "ArgumentPositions.h"
#include "EngineBindings.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace hidrotest {

using testsupport::Argumento;
using testsupport::porPosicao;

class FakeKelvra {
public:
    // Fills the Kelvra slots of `tables` with the fakes (the other libraries'
    // slots start empty; a test adds what it links) and makes this the fake
    // the exports talk to.
    FakeKelvra();
    ~FakeKelvra();
    FakeKelvra(const FakeKelvra&) = delete;
    FakeKelvra& operator=(const FakeKelvra&) = delete;

    corvane::EngineBindings tables;

    // ---- what was called
    std::vector<std::string> chamadas; // export names, in call order
    std::vector<KelvraPreprocmhArgs> preprocmh;
    std::vector<KelvraPassomhArgs> passomh;
    std::vector<KelvraDutosolArgs> dutosol;
    int calcro = 0;
    int liberamem = 0;

    // ---- what the exports answer
    std::deque<int32_t> codigosPassomh; // codes of the next steps (then 0)
    int32_t codigoPreprocmh = 0;
    double CourantMedio = 0.1;
    double CourantMaximo = 0.2;
    int32_t numIteracoes = 3;
    double courantElemento = 0.3; // every element's Courant number
    // Called after the default work of a step, before it returns.
    std::function<void(const KelvraPassomhArgs&)> aoPassomh;
    std::function<void(const KelvraPreprocmhArgs&)> aoPreprocmh;

    // The fake the exports use (null when none is installed).
    static FakeKelvra* atual();
};

} // namespace hidrotest
