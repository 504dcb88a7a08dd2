// A recording stand-in for the 1D hydrodynamic step, bound from the engine's
// own header: every PRADUNMC call is recorded (its scalars and a copy of the
// state it was given) and answered with a simple rule, so the model's loop,
// files and messages can be checked without the numerics. Wetted area and
// perimeter come from the real library.
#pragma once

#include "ModelEngines.h"
#include "ProjectFixture.h"

#include <functional>
#include <vector>

namespace onedtest {

struct ChamadaPradun {
    PradunPradunmcArgs args;
    std::vector<double> EA, E1, EF, UA, u, UF, elev, qf, QLF;
};

struct FakePradun {
    std::vector<ChamadaPradun> chamadas;
    int32_t status = PRADUN_OK;
    int liberacoes = 0;
    // The step's answer; by default levels rise 1 mm per second of model
    // time and the velocity is t / 36000.
    std::function<void(const PradunPradunmcArgs&)> regra;

    static FakePradun& instancia()
    {
        static FakePradun f;
        return f;
    }
    void zera()
    {
        chamadas.clear();
        status = PRADUN_OK;
        liberacoes = 0;
        regra = nullptr;
    }

    static void PRADUNMC(CORVANE_PARAMS(PRADUN_PRADUNMC_ARGS))
    {
        const PradunPradunmcArgs a{CORVANE_ARG_NAMES(PRADUN_PRADUNMC_ARGS)};
        FakePradun& f = instancia();
        const auto n = static_cast<std::size_t>(a.NumSecoes), b = static_cast<std::size_t>(a.ns1);
        auto copia = [](const double* p, std::size_t k) {
            return p ? std::vector<double>(p, p + k) : std::vector<double>();
        };
        f.chamadas.push_back({a, copia(a.EA, n), copia(a.E1, n), copia(a.EF, n), copia(a.UA, n), copia(a.u, n),
                              copia(a.UF, n), copia(a.elev, b), copia(a.qf, n), copia(a.QLF, n)});
        if (f.regra) {
            f.regra(a);
            return;
        }
        for (std::size_t k = 0; k < n; ++k) {
            a.EF[k] = 1.0 + a.fTempo / 1000.0;
            a.UF[k] = a.fTempo / 36000.0;
            a.VAZFIL[k] = a.UF[k] * a.AHF[k];
        }
    }
    static int32_t PRADUNSTATUS() { return instancia().status; }
    static void LIBMEMPRADUN() { ++instancia().liberacoes; }

    static const corvane::EngineBindings& tabela()
    {
        static const corvane::EngineBindings b = [] {
            corvane::EngineBindings e = modeltest::linkedEngines();
            e.pradun.PRADUNMC = &FakePradun::PRADUNMC;
            e.pradun.PRADUNSTATUS = &FakePradun::PRADUNSTATUS;
            e.pradun.LIBMEMPRADUN = &FakePradun::LIBMEMPRADUN;
            e.pradun.AREAHID = &::AREAHID;
            e.pradun.PERIMHID = &::PERIMHID;
            return e;
        }();
        return b;
    }
};

} // namespace onedtest
