/*
 * Routes engine calls to the current fake through one file-wide pointer, since the plain functions
 * in the binding table carry no object. The constructor fills the table, taking the Marquel and
 * Kelvra routines from the linked library, and sets the pointer. Step calls then log their name
 * and time, keep their arguments if guardaPosicoes is set, and run the test's hook last. A fake
 * must be alive whenever an entry is called.
 */
#include "FakeTolvik.h"

#include "Kelvra.h"
#include "Marquel.h"

namespace sedtest {

namespace {

FakeTolvik* instalado = nullptr;

void fakeSediunico(CORVANE_PARAMS(TOLVIK_SEDIUNICO_ARGS))
{
    FakeTolvik* f = FakeTolvik::atual();
    TolvikSediunicoArgs a{CORVANE_ARG_NAMES(TOLVIK_SEDIUNICO_ARGS)};
    f->chamadas.push_back("SEDIUNICO");
    f->tempos.push_back(TEMPO);
    if (f->guardaPosicoes) {
        f->sediunico.push_back(a);
        f->posicoes.push_back(porPosicao(a));
    }
    if (f->aoSediunico)
        f->aoSediunico(a);
}

void fakeSedicamada(CORVANE_PARAMS(TOLVIK_SEDICAMADA_ARGS))
{
    FakeTolvik* f = FakeTolvik::atual();
    TolvikSedicamadaArgs a{CORVANE_ARG_NAMES(TOLVIK_SEDICAMADA_ARGS)};
    f->chamadas.push_back("SEDICAMADA");
    f->tempos.push_back(TEMPO);
    if (f->guardaPosicoes) {
        f->sedicamada.push_back(a);
        f->posicoes.push_back(porPosicao(a));
    }
    if (f->aoSedicamada)
        f->aoSedicamada(a);
}

void fakeLibmemmsm()
{
    FakeTolvik::atual()->chamadas.push_back("LIBMEMMSM");
}

void fakeLibmemms()
{
    FakeTolvik::atual()->chamadas.push_back("LIBMEMMS");
}

} // namespace

FakeTolvik::FakeTolvik()
{
    tables.tolvik.SEDIUNICO = &fakeSediunico;
    tables.tolvik.SEDICAMADA = &fakeSedicamada;
    tables.tolvik.LIBMEMMSM = &fakeLibmemmsm;
    tables.tolvik.LIBMEMMS = &fakeLibmemms;
    tables.marquel.AREANOS = &::AREANOS;
    tables.marquel.CALCEST = &::CALCEST;
    tables.marquel.DISTMARE = &::DISTMARE;
    tables.marquel.ESTEMNOS = &::ESTEMNOS;
    tables.kelvra.MONTACHD = &::MONTACHD;
    instalado = this;
}

FakeTolvik::~FakeTolvik()
{
    // A newer fake may have taken the pointer, and destroying an older one must not clear it.
    if (instalado == this)
        instalado = nullptr;
}

FakeTolvik* FakeTolvik::atual()
{
    return instalado;
}

} // namespace sedtest
