// A Tarvex that records every ADTMMQ call (its arguments by name and the
// state the call saw) and answers scripted codes, for the water-quality
// model's tests; the other engines come from the linked libraries.
#pragma once

#include "Tarvex.h"
#include "TransportEngines.h"

#include <functional>
#include <vector>

namespace transporttest {

struct FakeTarvex {
    struct Chamada {
        TarvexAdtmmqArgs args;
        std::vector<double> conc, c1, c2; // on entry, all 12 slots
        double csfwx, csfwy, csfwt;       // widths on entry
    };
    std::vector<Chamada> chamadas;
    int liberacoes = 0;
    // The code the n-th call (1-based) answers; 0 leaves it alone.
    std::function<int32_t(int chamada)> codigo;
    // What each call does to the state, as the engine would (a test's own
    // stand-in for a change it can check).
    std::function<void(const TarvexAdtmmqArgs&)> efeito;

    static FakeTarvex*& atual()
    {
        static FakeTarvex* f = nullptr;
        return f;
    }
    static void adtmmq(CORVANE_PARAMS(TARVEX_ADTMMQ_ARGS))
    {
        FakeTarvex& f = *atual();
        const std::size_t n = static_cast<std::size_t>(NN) * NSUBST;
        f.chamadas.push_back({TarvexAdtmmqArgs{CORVANE_ARG_NAMES(TARVEX_ADTMMQ_ARGS)},
                              {CONC, CONC + n},
                              {C1, C1 + n},
                              {C2, C2 + n},
                              *CSFWX,
                              *CSFWY,
                              *CSFWT});
        *CODERRO = 0;
        if (f.efeito)
            f.efeito(f.chamadas.back().args);
        if (f.codigo)
            *CODERRO = f.codigo(static_cast<int>(f.chamadas.size()));
    }
    static void libera() { ++atual()->liberacoes; }

    // The real Brisol (pre-processing) and Marquel with this Tarvex.
    corvane::EngineBindings tabelas()
    {
        atual() = this;
        corvane::EngineBindings e = realEngines();
        e.tarvex.ADTMMQ = &adtmmq;
        e.tarvex.LIBERAMQA = &libera;
        return e;
    }
};

// What a real step changes: every constituent's own column, and on the
// first constituent of the list the history levels of all, the inflow
// start times and (first step) the filter widths.
inline void EfeitoPrimeiroConstituinte(const TarvexAdtmmqArgs& a)
{
    if (a.ISUB == a.ISUBST[0]) {
        const std::size_t n = static_cast<std::size_t>(a.NN) * a.NSUBST;
        for (std::size_t k = 0; k < n; ++k) {
            a.C2[k] = 0.5 * a.C1[k] + 0.25 * (a.CONC[k] + a.C2[k]);
            a.C1[k] = a.CONC[k];
        }
        for (int i = 0; i < a.NN; ++i)
            a.TIND[i] += 1.0;
        if (a.PRIMEIRO == 1) {
            *a.CSFWX = *a.CSFWX * *a.CSFWX;
            *a.CSFWY = *a.CSFWY * *a.CSFWY;
            *a.CSFWT = *a.CSFWT * *a.CSFWT;
        }
    }
    const std::size_t col = static_cast<std::size_t>(a.ISUB - 1) * a.NN;
    for (int i = 0; i < a.NN; ++i)
        a.CONC[col + i] += 1.0;
}

} // namespace transporttest
