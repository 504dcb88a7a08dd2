// A stand-in for the particle engine behind the program's binding table: its
// exports record every call with every argument (through the engine header's
// argument structs) and answer with scripted outputs. Install one with
// setModelEngines(&f.tables) after adding what the test links (CALCEST).
#pragma once

#include "EngineBindings.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace particletest {

class FakeDriftan {
public:
    // One CALCULANPMMAXGRUPO call: its arguments and copies of the region
    // arrays (the caller's pointers die with its objects).
    struct ChamadaNpm {
        DriftanCalculanpmmaxgrupoArgs args;
        std::vector<int16_t> egrp, nelem;
    };
    // One CAMPOPROX call: its arguments and the in/out values on entry.
    struct ChamadaCampoProx {
        DriftanCampoproxArgs args;
        double T90Entrada = 0, RADSUPEntrada = 0;
        std::vector<double> prof, sal, temp;
    };
    // What a CAMPOPROX call writes to its outputs 7-18.
    struct SaidaCampoProx {
        double taxaDecaimento = 0, DM = 50, HE = 4, HF = 2, PSUB = 10, ZE = 8, XI = 30;
        double T90 = 2, RADSUP = 20, RADTOPO = 5, TEMP = 20, SAL = 35;
    };

    FakeDriftan();
    ~FakeDriftan();
    FakeDriftan(const FakeDriftan&) = delete;
    FakeDriftan& operator=(const FakeDriftan&) = delete;

    corvane::EngineBindings tables;

    std::vector<DriftanIniladtArgs> iniladt;
    std::vector<DriftanLadtArgs> ladt;
    int liberacoes = 0;
    std::vector<ChamadaNpm> npm;
    std::vector<ChamadaCampoProx> campoProx;

    // Scripted answers: npm of CALCULANPMMAXGRUPO; the outputs of each
    // CAMPOPROX call (by 0-based call number); error codes of INILADT and of
    // LADT (by 1-based step).
    int32_t npmResposta = 0;
    std::function<SaidaCampoProx(int chamada)> saidaCampoProx;
    int32_t erroIniladt = 0;
    std::function<int32_t(int passo)> erroLadt;
    // Called after each LADT call is recorded, with its arguments, to write
    // the step's outputs (outgoing particles, group counts, ...).
    std::function<void(const DriftanLadtArgs&)> aoLADT;
    // Called after INILADT is recorded, with its arguments.
    std::function<void(const DriftanIniladtArgs&)> aoINILADT;

private:
    static FakeDriftan*& atual();
    static void iniladtFn(CORVANE_PARAMS(DRIFTAN_INILADT_ARGS));
    static void ladtFn(CORVANE_PARAMS(DRIFTAN_LADT_ARGS));
    static void libmemlagFn();
    static void npmFn(CORVANE_PARAMS(DRIFTAN_CALCULANPMMAXGRUPO_ARGS));
    static void campoProxFn(CORVANE_PARAMS(DRIFTAN_CAMPOPROX_ARGS));
};

} // namespace particletest
