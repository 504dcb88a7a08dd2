// A stand-in for the sediment bed engine behind the program's binding table:
// its exports record every call with its arguments (by name through the
// engine header's argument structs, and by position as passed) and return
// at once, leaving the arrays as they were unless a test's hook changes them.
// Install one with setModelEngines(&fake.tables).
#pragma once

#include "EngineBindings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sedtest {

// One argument as it was passed: a 32-bit integer, a double, or an address.
using Argumento = std::variant<int32_t, double, const void*>;

template <class Args>
std::vector<Argumento> porPosicao(const Args& a)
{
    std::vector<Argumento> v;
    a.callWith([&](auto... x) {
        (v.push_back(Argumento(x)), ...);
        return 0;
    });
    return v;
}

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
