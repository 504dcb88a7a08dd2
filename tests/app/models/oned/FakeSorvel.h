// A recording stand-in for the 1D water-quality step, bound from the
// engine's own header: every SORVELMC call is recorded (its scalars and the
// boundary and lateral arrays it was given) and answered by a rule; by
// default the concentrations stay as they are and the step converges.
#pragma once

#include "ModelEngines.h"
#include "ProjectFixture.h"

#include <functional>
#include <vector>

namespace onedtest {

struct ChamadaSorvel {
    SorvelSorvelmcArgs args;
    std::vector<double> vazaoLatOld, vazaoLat, valorLatOld, valorLat, valorAberta, valorMontante;
};

struct FakeSorvel {
    std::vector<ChamadaSorvel> chamadas;
    int liberacoes = 0;
    // The answer of call k (0-based): error code and solver status.
    std::function<void(std::size_t k, int32_t& codErro, int32_t& status)> resposta;

    static FakeSorvel& instancia()
    {
        static FakeSorvel f;
        return f;
    }
    void zera()
    {
        chamadas.clear();
        liberacoes = 0;
        resposta = nullptr;
    }
    static void SORVELMC(CORVANE_PARAMS(SORVEL_SORVELMC_ARGS))
    {
        const SorvelSorvelmcArgs a{CORVANE_ARG_NAMES(SORVEL_SORVELMC_ARGS)};
        FakeSorvel& f = instancia();
        const auto n = static_cast<std::size_t>(a.fNSecoes);
        auto copia = [n](const double* p) { return p ? std::vector<double>(p, p + n) : std::vector<double>(); };
        f.chamadas.push_back({a, copia(a.fVazaoLatOld), copia(a.fVazaoLat), copia(a.fValorLatOld), copia(a.fValorLat),
                              copia(a.fValorAberta), copia(a.fValorMontante)});
        *a.codErro = 0;
        *a.status = 0;
        if (f.resposta)
            f.resposta(f.chamadas.size() - 1, *a.codErro, *a.status);
    }
    static void LIBMEMSORVEL() { ++instancia().liberacoes; }

    // The fake Sorvel over the given tables (the fake or the real Pradun).
    static corvane::EngineBindings tabela(const corvane::EngineBindings& base)
    {
        corvane::EngineBindings e = base;
        e.sorvel.SORVELMC = &FakeSorvel::SORVELMC;
        e.sorvel.LIBMEMSORVEL = &FakeSorvel::LIBMEMSORVEL;
        return e;
    }
};

} // namespace onedtest
