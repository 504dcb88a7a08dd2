/* Pradun: 1D hydrodynamic engine.
 *
 * Public interface of libPradun.so. PRADUN_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value; arrays and every output
 * by pointer; section and profile-point numbers stored in arrays are 1-based.
 * The caller owns and sizes every array: n sections, ns1 open-boundary
 * entries, P profile points. Section k owns the points fPerfilInic(k) ..
 * fPerfilInic(k) + fPerfil(k) - 1 of fDistancia (lateral position, m),
 * fProfundidade (bed level, m, positive upwards) and fRugosidade (roughness
 * height, m); consecutive points form the profile's segments.
 *
 * Section types (fTipo): 0 not yet defined, 1 open boundary (level imposed),
 * 2 interior, 3 junction section ending a reach, 4 secondary junction section
 * ending a reach, 5 junction section beginning a reach, 6 upstream boundary
 * (discharge imposed), 7 secondary junction section beginning a reach.
 * Sections of types 3, 4, 5 and 7 name the other two sections of their
 * junction in fCon1 and fCon2.
 *
 * One run is: AREAHID and PERIMHID at set-up, then PRADUNMC once per time step
 * (primeiroPasso 1 on the first step of the run). The step keeps its working
 * arrays between calls (one run at a time, from one thread); LIBMEMPRADUN
 * releases them. PRADUNSTATUS tells how the last PRADUNMC call ended. */
#ifndef PRADUN_H
#define PRADUN_H

#include "corvane_engine.h"

#define PRADUN_EXPORTS(X) X(PRADUNMC) X(AREAHID) X(PERIMHID) X(LIBMEMPRADUN) X(PRADUNSTATUS)

/* Status of the last PRADUNMC call (PRADUNSTATUS). */
enum {
    PRADUN_OK = 0,
    PRADUN_GMRES_NO_CONVERGENCE = 1, /* 500 products without convergence: the last iterate is used */
    PRADUN_GMRES_WORKSPACE = 2,      /* Krylov work space too small: the last iterate is used */
    PRADUN_GMRES_BREAKDOWN = 3,      /* Krylov breakdown: the last iterate is used */
    PRADUN_GMRES_OTHER_END = 4,      /* any other end of the Krylov solver: the last iterate is used */
    PRADUN_FACTOR_FAILED = 7,        /* incomplete factorisation failed: the step keeps its prediction */
    PRADUN_REFUSED = 8,              /* invalid arguments (n < 1, ns1 < 0, a stencil, junction or
                                        open-boundary number outside 1..n, a point run outside 1..P,
                                        a later step without a first step or with another n): every
                                        array is left unchanged */
    PRADUN_OUT_OF_MEMORY = 9         /* the working arrays could not be allocated: nothing changed */
};

/* The arguments of the time step, declared once: the prototype, the engine's
 * argument struct and the program's call are generated from this list (see
 * corvane_engine.h). Numbers in the comments are positions. */
// clang-format off
#define PRADUN_PRADUNMC_ARGS(A) \
    /* 1-3 sections, open-boundary entries, profile points */ \
    A(int32_t, NumSecoes) A(int32_t, ns1) A(int32_t, NumPontos) \
    /* 4-6 level and discharge filter switches (0 off, N > 0 N passes per step, -N one pass every N
// clang-format on
       steps), first-step flag */ \
    A(int32_t, fFiltroElev) A(int32_t, fFiltroVazao) A(int32_t, primeiroPasso) \
    /* 7-9 gravity (m/s2), time step (s), model time (not used) */ \
    A(double, fConstGravidade) A(double, fpassoTempoExec) A(double, fTempo) \
    /* 10-11 drop tolerance of the factorisation, relative tolerance of the Krylov solver */ \
    A(double, tolConvExec) A(double, tolPermExec) \
    /* 12-13 level and discharge filter weights (0..1) */ \
    A(double, fForcaFiltroElev) A(double, fForcaFiltroVazao) \
    /* 14-19 stencil, section type, profile point count and first point */ \
    A(const int32_t*, fJ1) A(const int32_t*, fJ2) A(const int32_t*, fJ3) A(const int32_t*, fTipo) \
    A(const int32_t*, fPerfil) A(const int32_t*, fPerfilInic) \
    /* 20-22 open-boundary sections, junction partners */ \
    A(const int32_t*, is1) A(const int32_t*, fCon1) A(const int32_t*, fCon2) \
    /* 23-26 along-channel position; roughness height, lateral position and bed level per point */ \
    A(const double*, fX) A(const double*, fRugosidade) A(const double*, fDistancia) \
    A(const double*, fProfundidade) \
    /* 27-31 lateral inflow terms (previous, this step), open-boundary levels, upstream discharge and
       bank-slope coefficient */ \
    A(const double*, QL) A(const double*, QLF) A(const double*, elev) A(const double*, qf) \
    A(const double*, tmf) \
    /* 32-37 levels and velocities two steps old, one step old, newest (new at exit) */ \
    A(double*, EA) A(double*, E1) A(double*, EF) A(double*, UA) A(double*, u) A(double*, UF) \
    /* 38-40 outputs: discharge, wetted area, hydraulic radius */ \
    A(double*, VAZFIL) A(double*, AHF) A(double*, RH)

CORVANE_BEGIN_DECLS

/* One time step of levels (EF) and velocities (UF) over the network; EA, E1,
 * UA and u shift one time level; VAZFIL, AHF and RH receive the new
 * discharge, wetted area and hydraulic radius. The first call of a run has
 * primeiroPasso = 1 and prepares the working arrays for its n (a first step
 * with another n than the arrays' replaces them). How the call ended:
 * PRADUNSTATUS. */
CORVANE_EXPORT void PRADUNMC(CORVANE_PARAMS(PRADUN_PRADUNMC_ARGS));

/* area(k) := wetted area of section k at levels(k), k = 1..n. Nothing is
 * written when n < 1 or a point run lies outside 1..NumPontos. */
CORVANE_EXPORT void AREAHID(int32_t n, int32_t NumPontos, const int32_t* fPerfilInic, const int32_t* fPerfil,
                            const double* fDistancia, const double* fProfundidade, const double* levels,
                            double* area);

/* perimeter(k) := wetted perimeter of section k at levels(k), walls above the
 * profile's ends included; nothing written as for AREAHID. */
CORVANE_EXPORT void PERIMHID(int32_t n, int32_t NumPontos, const int32_t* fPerfilInic, const int32_t* fPerfil,
                             const double* fDistancia, const double* fProfundidade, const double* levels,
                             double* perimeter);

/* Releases every working array of the step; harmless when there are none. */
CORVANE_EXPORT void LIBMEMPRADUN(void);

/* Status of the last PRADUNMC call: one of the PRADUN_* codes above. */
CORVANE_EXPORT int32_t PRADUNSTATUS(void);

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(PradunPradunmcArgs, PRADUN_PRADUNMC_ARGS)
CORVANE_ARG_POSITIONS(PradunPradunmcPositions, PRADUN_PRADUNMC_ARGS)
CORVANE_ARG_PIN(PradunPradunmcPositions, NumSecoes, 1);
CORVANE_ARG_PIN(PradunPradunmcPositions, NumPontos, 3);
CORVANE_ARG_PIN(PradunPradunmcPositions, fFiltroElev, 4);
CORVANE_ARG_PIN(PradunPradunmcPositions, primeiroPasso, 6);
CORVANE_ARG_PIN(PradunPradunmcPositions, fConstGravidade, 7);
CORVANE_ARG_PIN(PradunPradunmcPositions, fTempo, 9);
CORVANE_ARG_PIN(PradunPradunmcPositions, tolConvExec, 10);
CORVANE_ARG_PIN(PradunPradunmcPositions, tolPermExec, 11);
CORVANE_ARG_PIN(PradunPradunmcPositions, fForcaFiltroElev, 12);
CORVANE_ARG_PIN(PradunPradunmcPositions, fForcaFiltroVazao, 13);
CORVANE_ARG_PIN(PradunPradunmcPositions, fJ1, 14);
CORVANE_ARG_PIN(PradunPradunmcPositions, fPerfilInic, 19);
CORVANE_ARG_PIN(PradunPradunmcPositions, is1, 20);
CORVANE_ARG_PIN(PradunPradunmcPositions, fCon2, 22);
CORVANE_ARG_PIN(PradunPradunmcPositions, fX, 23);
CORVANE_ARG_PIN(PradunPradunmcPositions, fProfundidade, 26);
CORVANE_ARG_PIN(PradunPradunmcPositions, QL, 27);
CORVANE_ARG_PIN(PradunPradunmcPositions, tmf, 31);
CORVANE_ARG_PIN(PradunPradunmcPositions, EA, 32);
CORVANE_ARG_PIN(PradunPradunmcPositions, UF, 37);
CORVANE_ARG_PIN(PradunPradunmcPositions, VAZFIL, 38);
CORVANE_ARG_PIN(PradunPradunmcPositions, RH, 40);
static_assert(PradunPradunmcPositions::count == 40, "PRADUNMC takes 40 arguments");
#endif

#endif
