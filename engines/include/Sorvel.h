/* Sorvel: 1D water-quality engine.
 *
 * Public interface of libSorvel.so. SORVEL_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value; arrays and the two
 * results by pointer; arrays 1-based and column-major. n sections; the three
 * concentration matrices are n x 12, substance code c in column c, the generic
 * tracer (code 13) in column 1; derivative weights are n x 3, column j for
 * stencil position j. Section types (fTipo): 1 open-boundary end, 2 interior,
 * 3 section feeding a split, 4 last section of a branch ending in a
 * confluence, 5 section after a confluence, 6 upstream-boundary end, 7 first
 * section of a branch after a split.
 *
 * One run: SORVELMC once per time step for every active substance, in the
 * order of fISubst (primeiroPasso 1 on every call of the first step), then
 * LIBMEMSORVEL. The working arrays live in the library: one run at a time,
 * from one thread. */
#ifndef SORVEL_H
#define SORVEL_H

#include "corvane_engine.h"

#define SORVEL_EXPORTS(X) X(SORVELMC) X(LIBMEMSORVEL)

/* Error codes of SORVELMC (argument 124). */
enum {
    SORVEL_OK = 0,
    SORVEL_NEGATIVE_DISPERSION = 4, /* status = the section whose coefficient came out negative */
    SORVEL_FACTOR_FAILED = 7,       /* incomplete factorisation failed: the substance keeps its
                                       start-of-step values */
    SORVEL_REFUSED = 8              /* substance code outside 1..13 or n < 1: nothing changed */
};

/* Solver status of SORVELMC (argument 125) when the error code is 0. */
enum {
    SORVEL_CONVERGED = 0,
    SORVEL_GMRES_ITERATIONS = 1, /* product limit reached: the last iterate is used */
    SORVEL_GMRES_WORKSPACE = 2,  /* Krylov work space too small */
    SORVEL_GMRES_BREAKDOWN = 3,  /* Krylov breakdown */
    SORVEL_GMRES_OTHER_END = 4   /* any other end of the Krylov solver */
};

/* The arguments of the transport step, declared once: the prototype, the
 * engine's argument struct and the program's call are generated from this
 * list (see corvane_engine.h). Numbers in the comments are positions. */
// clang-format off
#define SORVEL_SORVELMC_ARGS(A) \
    /* 1-4 chainage (m), upstream and open boundary values, constant dispersion K (m2/s) */ \
    A(const double*, fX) A(const double*, fValorMontante) A(const double*, fValorAberta) \
    A(const double*, fBeta) \
    /* 5-7 profile points: lateral distance, bed level, roughness height (m) */ \
    A(const double*, fDistancia) A(const double*, fProfundidade) A(const double*, fRugosidade) \
    /* 8-10 concentration matrices n x 12: filtered history, previous level, current (result) */ \
    A(double*, fcc2) A(double*, fcc1) A(double*, fCC0) \
    /* 11-15 lateral concentrations old, new; lateral inflows old, new (m3/s); transition times (s) */ \
    A(const double*, fValorLatOld) A(const double*, fValorLat) A(const double*, fVazaoLatOld) \
    A(const double*, fVazaoLat) A(const double*, fTempoTransicao) \
    /* 16-25 hydrodynamics old and new: level, velocity, discharge, area, hydraulic radius */ \
    A(const double*, fEOld) A(const double*, fE) A(const double*, fUOld) A(const double*, fU) \
    A(const double*, fQOld) A(const double*, fQ) A(const double*, fAOld) A(const double*, fA) \
    A(const double*, fRaioHidOld) A(const double*, fRaioHid) \
    /* 26-31 dispersion old and new (written); boundary memory: times and concentrations */ \
    A(double*, _D1) A(double*, _D) A(double*, _T0Rio) A(double*, _T0Mar) A(double*, _C0Rio) \
    A(double*, _C0Mar) \
    /* 32-33 first- and second-derivative weights n x 3 (written on the first step) */ \
    A(double*, _dfidx) A(double*, _d2fidx2) \
    /* 34-41 stencil, section type, junction partners, profile point count and first point */ \
    A(const int32_t*, fJ1) A(const int32_t*, fJ2) A(const int32_t*, fJ3) A(const int32_t*, fTipo) \
    A(const int32_t*, fCon1) A(const int32_t*, fCon2) A(const int32_t*, fPerfil) \
    A(const int32_t*, fPerfilInic) \
    /* 42-43 active substance codes in calling order, their positions (not used) */ \
    A(const int32_t*, fISubst) A(const int32_t*, fPosicaoSubst) \
    /* 44-49 time at the end of the step, time step, end of simulation (not used), clipping
// clang-format on
       bounds, tracer T90 (s) */ \
    A(double, fTempo) A(double, fpassoTempoExec) A(double, fTempoFinalSimulacao) A(double, fCmin) \
    A(double, fCmax) A(double, fT90) \
    /* 50-87 kinetic constants (rates per day) */ \
    A(double, fAlfa2) A(double, fAlfa3) A(double, fBeta1) A(double, fCalibraBeta1) A(double, fBeta2) \
    A(double, fBETA3) A(double, fBETA4) A(double, fBETA5) A(double, fBETA6) A(double, fGAMA1) \
    A(double, fEta1) A(double, fEta2) A(double, fEta3) A(double, fEta4) A(double, fEta5) \
    A(double, fEta6) A(double, fCont3) A(double, fCont5) A(double, fCont6) A(double, fCont7) \
    A(double, fCont8) A(double, fCont10) A(double, fCont11) A(double, fCont12) A(double, fCont13) \
    A(double, fCont14) A(double, fCont16) A(double, fCont18) A(double, fCont15Max) \
    A(double, fCont15Min) A(double, fCont17Max) A(double, fCont17Min) A(double, fFON) \
    A(double, fFOP) A(double, fAKsn) A(double, faKsp) A(double, fAKUN) A(double, fAKUP) \
    /* 88-90 start hour, maximum cell Peclet number, dispersion scale E */ \
    A(double, fhora) A(double, fNumPeclet) A(double, fALFA) \
    /* 91-104 water density, saturating light, series radiation, air temperature and humidity,
       daily air temperature range, daylight fraction, specific heat, maximum radiation,
       constant humidity, longitude, latitude, altitude */ \
    A(double, fmassaEspAgua) A(double, fRIs) A(double, fRadiacao) A(double, fTempAr) \
    A(double, fUmidade) A(double, fTMINAR) A(double, fTMAXAR) A(double, fFDN) A(double, fTEMP1) \
    A(double, fTEMP2) A(double, fTEMP3) A(double, fLongitude) A(double, fLatitude) \
    A(double, fAltitude) \
    /* 105-107 GMRES tolerance, drop tolerance of the factorisation, filter strength */ \
    A(double, tolConvExec) A(double, tolPermExec) A(double, fForcaFiltro) \
    /* 108-112 substance code, active substances, matrix columns (not used), sections, profile
       points (not used) */ \
    A(int32_t, fSubst) A(int32_t, fNSubAtivas) A(int32_t, fNColunas) A(int32_t, fNSecoes) \
    A(int32_t, fNPontos) \
    /* 113-118 start day, month, year; radiation kind, cloud cover (%), meteorological input kind */ \
    A(int32_t, fdia) A(int32_t, fmes) A(int32_t, fano) A(int32_t, fTipoRadiacaoSolar) \
    A(int32_t, fNCT) A(int32_t, fTipoMet) \
    /* 119-123 dispersion mode, Elder/Fischer, filter passes, fill-in per row, first-step flag */ \
    A(int32_t, fModo) A(int32_t, fTipoEquacao) A(int32_t, fnFiltro) A(int32_t, numTermosExec) \
    A(int32_t, primeiroPasso) \
    /* 124-125 results: error code, solver status (the section with code 4) */ \
    A(int32_t*, codErro) A(int32_t*, status)

CORVANE_BEGIN_DECLS

/* One time step of one substance: dispersion, extrapolation of the active
 * substances (first substance of a step), kinetics, the Crank-Nicolson
 * system, its solve, filter and clipping; the result replaces the
 * substance's column of fCC0. Error code and status as above. */
CORVANE_EXPORT void SORVELMC(CORVANE_PARAMS(SORVEL_SORVELMC_ARGS));

/* Releases every working array; harmless when there are none. The
 * meteorological clock and the filter counter survive. */
CORVANE_EXPORT void LIBMEMSORVEL(void);

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(SorvelSorvelmcArgs, SORVEL_SORVELMC_ARGS)
CORVANE_ARG_POSITIONS(SorvelSorvelmcPositions, SORVEL_SORVELMC_ARGS)
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fX, 1);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fBeta, 4);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fDistancia, 5);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fRugosidade, 7);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fcc2, 8);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fCC0, 10);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fValorLatOld, 11);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fTempoTransicao, 15);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fEOld, 16);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fRaioHid, 25);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, _D1, 26);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, _C0Mar, 31);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, _dfidx, 32);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, _d2fidx2, 33);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fJ1, 34);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fPerfilInic, 41);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fISubst, 42);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fPosicaoSubst, 43);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fTempo, 44);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fT90, 49);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fAlfa2, 50);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fAKUP, 87);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fhora, 88);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fALFA, 90);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fmassaEspAgua, 91);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fAltitude, 104);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, tolConvExec, 105);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fForcaFiltro, 107);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fSubst, 108);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fNPontos, 112);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fdia, 113);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fTipoMet, 118);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, fModo, 119);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, primeiroPasso, 123);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, codErro, 124);
CORVANE_ARG_PIN(SorvelSorvelmcPositions, status, 125);
static_assert(SorvelSorvelmcPositions::count == 125, "SORVELMC takes 125 arguments");
#endif

#endif
