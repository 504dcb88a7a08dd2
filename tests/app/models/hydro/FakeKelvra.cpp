/*
 * Plain functions with the engine's export signatures fill the Kelvra slots of a FakeKelvra's
 * table, log each call on that object and answer from its scripted fields. They receive no object
 * pointer, so they find their fake through one file-wide pointer, which the constructor sets and
 * the destructor clears. A fake must therefore be alive whenever one of its exports is called, or
 * the call throws.
 */
#include "FakeKelvra.h"

#include <algorithm>
#include <stdexcept>

namespace hidrotest {

namespace {

FakeKelvra* instalado = nullptr;

FakeKelvra& fake()
{
    if (!instalado)
        throw std::logic_error("no fake engine installed");
    return *instalado;
}

void fakePreprocmh(CORVANE_PARAMS(KELVRA_PREPROCMH_ARGS))
{
    FakeKelvra& f = fake();
    const KelvraPreprocmhArgs a{CORVANE_ARG_NAMES(KELVRA_PREPROCMH_ARGS)};
    f.chamadas.push_back("PREPROCMH");
    f.preprocmh.push_back(a);
    *codErro = f.codigoPreprocmh;
    if (f.aoPreprocmh)
        f.aoPreprocmh(a);
}

void fakePassomh(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS))
{
    FakeKelvra& f = fake();
    const KelvraPassomhArgs a{CORVANE_ARG_NAMES(KELVRA_PASSOMH_ARGS)};
    f.chamadas.push_back("PASSOMH");
    f.passomh.push_back(a);
    // The levels move down first; GRHS stays as the new solution.
    std::copy(EUV1, EUV1 + NEQ, EUV2);
    // With EUV1 = 1 and GRHS = 2 the step ends with EUV2 = 1 and EUV1 = 2; copying in the reverse
    // order would leave 2 in both.
    std::copy(GRHS, GRHS + NEQ, EUV1);
    std::fill(NCOURANT, NCOURANT + NE, f.courantElemento);
    *CourantMedio = f.CourantMedio;
    *CourantMaximo = f.CourantMaximo;
    *NumIteracoes = f.numIteracoes;
    *codErro = 0;
    if (!f.codigosPassomh.empty()) {
        *codErro = f.codigosPassomh.front();
        // Popped before the hook runs, so a code pushed by aoPassomh answers a later step, not
        // this one.
        f.codigosPassomh.pop_front();
    }
    if (f.aoPassomh)
        f.aoPassomh(a);
}

void fakeCalcro(int32_t NN, double* RO, const double*, const double*)
{
    FakeKelvra& f = fake();
    f.chamadas.push_back("CALCRO");
    ++f.calcro;
    // The max turns a negative NN into an empty range.
    std::fill(RO, RO + std::max(NN, 0), 1000.0);
}

double fakeTotaldepth(double H, double ELEV, double, double, double, double, double, double* HTOT)
{
    fake().chamadas.push_back("TOTALDEPTH");
    *HTOT = H + ELEV;
    return *HTOT;
}

void fakeLiberamem()
{
    FakeKelvra& f = fake();
    f.chamadas.push_back("LIBERAMEM");
    ++f.liberamem;
}

int32_t fakeMontachd(CORVANE_PARAMS(KELVRA_MONTACHD_ARGS))
{
    fake().chamadas.push_back("MONTACHD");
    const KelvraMontachdArgs a{CORVANE_ARG_NAMES(KELVRA_MONTACHD_ARGS)};
    (void)a;
    // Tides always fail here; FakeChannelRun puts the linked engine's export in this slot instead.
    return KELVRA_TIDE_INTERNAL_FAILURE;
}

int32_t fakeDutosol(CORVANE_PARAMS(KELVRA_DUTOSOL_ARGS))
{
    FakeKelvra& f = fake();
    f.chamadas.push_back("DUTOSOL");
    f.dutosol.push_back(KelvraDutosolArgs{CORVANE_ARG_NAMES(KELVRA_DUTOSOL_ARGS)});
    return KELVRA_STRUCTURES_OK;
}

} // namespace

FakeKelvra::FakeKelvra()
{
    tables.kelvra.PREPROCMH = &fakePreprocmh;
    tables.kelvra.PASSOMH = &fakePassomh;
    tables.kelvra.CALCRO = &fakeCalcro;
    tables.kelvra.TOTALDEPTH = &fakeTotaldepth;
    tables.kelvra.LIBERAMEM = &fakeLiberamem;
    tables.kelvra.MONTACHD = &fakeMontachd;
    tables.kelvra.DUTOSOL = &fakeDutosol;
    instalado = this;
}

FakeKelvra::~FakeKelvra()
{
    // A fake built later may have taken over; destroying the older one must not disconnect it.
    if (instalado == this)
        instalado = nullptr;
}

FakeKelvra* FakeKelvra::atual()
{
    return instalado;
}

} // namespace hidrotest
