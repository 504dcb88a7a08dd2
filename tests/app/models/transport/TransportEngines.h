// Engine tables of the transport-model tests: Brisol and Marquel linked
// into the test, or a recording stand-in for Brisol.
#pragma once

#include "Brisol.h"
#include "EngineBindings.h"
#include "Marquel.h"

#include <functional>
#include <vector>

namespace transporttest {

// Brisol and CALCEST from the linked libraries.
inline const corvane::EngineBindings& realEngines()
{
    static const corvane::EngineBindings b = [] {
        corvane::EngineBindings e;
        e.marquel.CALCEST = &::CALCEST;
        e.brisol.PREPROC = &::PREPROC;
        e.brisol.ADTM = &::ADTM;
        e.brisol.LIBERAMEMME = &::LIBERAMEMME;
        return e;
    }();
    return b;
}

// A Brisol that records every call: the arguments of each ADTM and PREPROC
// call, and what the test asks it to answer.
struct FakeBrisol {
    std::vector<BrisolAdtmArgs> adtm;
    std::vector<std::vector<double>> concEntrada; // conc on entry of each step
    std::vector<int32_t> codigoEntrada;           // the error code on entry of each step
    std::vector<BrisolPreprocArgs> preproc;
    int liberacoes = 0;
    // What the next ADTM call writes into its error code (0: nothing).
    std::function<int32_t(int passo)> codigoDoPasso;
    // PREPROC's answer: code, element, local node.
    int32_t codigoPre = 0, elementoPre = 0, noPre = 0;

    static FakeBrisol*& atual()
    {
        static FakeBrisol* f = nullptr;
        return f;
    }
    static void adtmFn(CORVANE_PARAMS(BRISOL_ADTM_ARGS))
    {
        FakeBrisol& f = *atual();
        f.adtm.push_back(BrisolAdtmArgs{CORVANE_ARG_NAMES(BRISOL_ADTM_ARGS)});
        f.concEntrada.emplace_back(conc, conc + numNos);
        f.codigoEntrada.push_back(*fcodErro);
        if (f.codigoDoPasso) {
            const int32_t c = f.codigoDoPasso(static_cast<int>(f.adtm.size()));
            if (c != 0)
                *fcodErro = c;
        }
    }
    static void preprocFn(CORVANE_PARAMS(BRISOL_PREPROC_ARGS))
    {
        FakeBrisol& f = *atual();
        f.preproc.push_back(BrisolPreprocArgs{CORVANE_ARG_NAMES(BRISOL_PREPROC_ARGS)});
        if (f.codigoPre == 0) {
            ::PREPROC(CORVANE_ARG_NAMES(BRISOL_PREPROC_ARGS));
            return;
        }
        *fcodErro = f.codigoPre;
        *ElementoErro = f.elementoPre;
        *NoErro = f.noPre;
        *LarguraBanda = 0;
    }
    static void liberaFn() { ++atual()->liberacoes; }

    corvane::EngineBindings tabelas()
    {
        atual() = this;
        corvane::EngineBindings e = realEngines();
        e.brisol.ADTM = &adtmFn;
        e.brisol.PREPROC = &preprocFn;
        e.brisol.LIBERAMEMME = &liberaFn;
        return e;
    }
};

} // namespace transporttest
