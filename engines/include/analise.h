/* analise: harmonic analysis of tide records.
 *
 * Public interface of libanalise.so. ANALISE_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * The library keeps no state: two threads may analyse at once. It reads no
 * file and no exception leaves it. Memory per call: O(p^2) for p unknowns
 * plus one block of rows of the design matrix.
 *
 * Formulation of ANALISE.
 *
 * Times: value j (0-based) of the series sits at absolute hour
 * T_j = 24 kd + horaIni + j intervalo / 60, kd the day number (GDAY) of
 * (diaIni, mesIni, anoIni). Values at or above 9.0E34 or not finite are
 * gaps and are left out. The period ends at 24 kd' + horaFim of (diaFim,
 * mesFim, anoFim).
 *
 * Selection: the candidates are the kontab entries (freq and parRayleigh
 * parallel to it, mtot entries) whose pair is not 0 and is itself in
 * kontab. A candidate enters when |freq(k) - freq(pair)| L >= rayleigh,
 * L = (nvalores - 1) intervalo / 60 hours, gap markers included. Z0 (code
 * 216) always enters when present.
 *
 * Model: h(T) = Z0 + sum_k f_k [a_k cos 2 pi (V_k + u_k) + b_k sin 2 pi
 * (V_k + u_k)] with V, u, f of the tidal routines' ASTRO at each T_j
 * (latitude lat; ASTRO at whole hours, V carried by the frequency and u, f
 * interpolated linearly within the hour, as the prediction does); Z0 is one
 * constant unknown, every other selected constituent two. A = sqrt(a^2 +
 * b^2), g = atan2(b, a) in [0, 360) degrees. The longitude (lon) and the
 * inference frequencies (freqAnalisada, freqInferida) take no part.
 *
 * Inference: row r of the ninf rules applies when its analysed constituent
 * konAnalisada(r) is selected and its inferred one konInferida(r) is in
 * kontab and not selected (the first applicable rule of an analysed or an
 * inferred constituent wins). The analysed constituent's two columns become
 * f_r cos th_r + rho f_i cos(th_i + zeta) and f_r sin th_r + rho f_i
 * sin(th_i + zeta), th = 2 pi (V + u), rho = relAmplitude(r), zeta =
 * difFase(r) degrees = g(analysed) - g(inferred); the inferred constituent
 * is reported with rho A_r and g_r - zeta. Other rows are ignored.
 *
 * Solution: Householder QR of blocks of rows folded into a p x p triangle
 * (never the normal equations); a diagonal below 1e-10 of the largest is a
 * rank failure.
 *
 * Results in kontab order (rising frequency), inferred constituents in
 * their place: Z0 first as |Z0| with phase 0 or 180 (the signed mean level
 * is A cos g), any other only when A >= ampMinima. nresult receives their
 * count, konResult the codes, ampResult the amplitudes in the units of the
 * series and faseResult the phases in degrees (arrays of mtot entries). */
#ifndef ANALISE_H
#define ANALISE_H

#include "corvane_engine.h"

#define ANALISE_EXPORTS(X) X(ANALISE)

/* Results of ANALISE. On every code but ANALISE_OK nresult is 0 and the
 * result arrays are left untouched. */
enum {
    ANALISE_OK = 0,
    ANALISE_TOO_FEW_VALUES = 1,      /* fewer usable values than unknowns, or no constituent selected */
    ANALISE_BAD_INTERVAL = 2,        /* intervalo <= 0 or not finite */
    ANALISE_BAD_DATE = 3,            /* start or end date invalid, or an hour outside 0..24 */
    ANALISE_OUTSIDE_PERIOD = 4,      /* the last value lies after the end of the period by more than
                                        half an interval */
    ANALISE_UNKNOWN_CONSTITUENT = 5, /* a kontab code, a pair or a shallow-water component not in
                                        konall */
    ANALISE_RANK_FAILURE = 6,        /* the selected constituents cannot be told apart by the record */
    ANALISE_TOO_MANY_RESULTS = 7,    /* more results than mtot */
    ANALISE_BAD_TABLES = 8,          /* a negative count, ntidal > ntotal, a negative nj, satellite
                                        counts not summing to nsat or component counts not to ncar */
    ANALISE_INTERNAL_FAILURE = 9     /* out of memory */
};

/* The argument list of ANALISE, in its order. */
// clang-format off
#define ANALISE_ANALISE_ARGS(A) \
    /* 1-2 inference rows, series values (gap markers included) */ \
    A(int32_t, ninf) A(int32_t, nvalores) \
    /* 3-7 counts of the constituent set */ \
    A(int32_t, mtot) A(int32_t, ntidal) A(int32_t, nsat) A(int32_t, ntotal) A(int32_t, ncar) \
    /* 8-15 start and end of the period: hour, day, month, year */ \
    A(int32_t, horaIni) A(int32_t, diaIni) A(int32_t, mesIni) A(int32_t, anoIni) A(int32_t, horaFim) \
    A(int32_t, diaFim) A(int32_t, mesFim) A(int32_t, anoFim) \
    /* 16 result count (out) */ \
    A(int32_t*, nresult) \
    /* 17-21 interval (minutes), latitude, longitude (degrees), Rayleigh criterion, smallest amplitude */ \
    A(double, intervalo) A(double, lat) A(double, lon) A(double, rayleigh) A(double, ampMinima) \
    /* 22-23 inference rules: analysed and inferred constituents */ \
    A(const int32_t*, konAnalisada) A(const int32_t*, konInferida) \
    /* 24-27 usable constituents and their Rayleigh pairs, table codes, shallow-water components */ \
    A(const int32_t*, kontab) A(const int32_t*, parRayleigh) A(const int32_t*, konall) \
    A(const int32_t*, konco) \
    /* 28 result constituents (out, mtot) */ \
    A(int32_t*, konResult) \
    /* 29-39 Doodson numbers, satellite counts and satellites of the main constituents */ \
    A(const int32_t*, ii) A(const int32_t*, jj) A(const int32_t*, kk) A(const int32_t*, ll) \
    A(const int32_t*, mm) A(const int32_t*, nn) A(const int32_t*, nj) A(const int32_t*, ldel) \
    A(const int32_t*, mdel) A(const int32_t*, ndel) A(const int32_t*, ir) \
    /* 40-44 kontab frequencies (cycles per hour); inference frequencies, amplitude ratios, phase
// clang-format on
       differences (degrees) */ \
    A(const double*, freq) A(const double*, freqAnalisada) A(const double*, freqInferida) \
    A(const double*, relAmplitude) A(const double*, difFase) \
    /* 45-49 the series; phase constants, satellite phases and ratios, shallow-water coefficients */ \
    A(const double*, serie) A(const double*, semi) A(const double*, ph) A(const double*, ampsat) \
    A(const double*, coef) \
    /* 50-51 result amplitudes and phases in degrees (out, mtot) */ \
    A(double*, ampResult) A(double*, faseResult)

CORVANE_BEGIN_DECLS

/* Mean level and harmonic constants of one series (see above). Returns an
 * ANALISE_* code. */
CORVANE_EXPORT int32_t ANALISE(CORVANE_PARAMS(ANALISE_ANALISE_ARGS));

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(AnaliseArgs, ANALISE_ANALISE_ARGS)
CORVANE_ARG_POSITIONS(AnalisePositions, ANALISE_ANALISE_ARGS)
CORVANE_ARG_PIN(AnalisePositions, ninf, 1);
CORVANE_ARG_PIN(AnalisePositions, nvalores, 2);
CORVANE_ARG_PIN(AnalisePositions, mtot, 3);
CORVANE_ARG_PIN(AnalisePositions, ncar, 7);
CORVANE_ARG_PIN(AnalisePositions, horaIni, 8);
CORVANE_ARG_PIN(AnalisePositions, anoFim, 15);
CORVANE_ARG_PIN(AnalisePositions, nresult, 16);
CORVANE_ARG_PIN(AnalisePositions, intervalo, 17);
CORVANE_ARG_PIN(AnalisePositions, ampMinima, 21);
CORVANE_ARG_PIN(AnalisePositions, konAnalisada, 22);
CORVANE_ARG_PIN(AnalisePositions, konInferida, 23);
CORVANE_ARG_PIN(AnalisePositions, kontab, 24);
CORVANE_ARG_PIN(AnalisePositions, konco, 27);
CORVANE_ARG_PIN(AnalisePositions, konResult, 28);
CORVANE_ARG_PIN(AnalisePositions, ii, 29);
CORVANE_ARG_PIN(AnalisePositions, ir, 39);
CORVANE_ARG_PIN(AnalisePositions, freq, 40);
CORVANE_ARG_PIN(AnalisePositions, difFase, 44);
CORVANE_ARG_PIN(AnalisePositions, serie, 45);
CORVANE_ARG_PIN(AnalisePositions, coef, 49);
CORVANE_ARG_PIN(AnalisePositions, ampResult, 50);
CORVANE_ARG_PIN(AnalisePositions, faseResult, 51);
static_assert(AnalisePositions::count == 51, "ANALISE takes 51 arguments");
#endif

#endif
