/* previsao: tide prediction from harmonic constants.
 *
 * Public interface of libprevisao.so. PREVISAO_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * The library keeps no state: two threads may predict at once. It reads no
 * file and no exception leaves it.
 *
 * Formulation of PREVISAO. Sample k (0-based) of the height series sits at
 * m_k = MinIniAlt + k DTALT minutes after 00:00 of (AnoIniAlt, mesIniAlt,
 * diaIniAlt), at absolute hour T = 24 kd + m_k / 60, kd the day number of
 * that date (GDAY: 30 December 1899 is 693960). The height is
 *
 *     h(T) = sum_j f_j(T) amp_j cos(2 pi (V_j(T) + u_j(T)) - G_j pi / 180)
 *
 * over the station's constituents j = 1..M (codes kon, amplitudes amp,
 * phases G in degrees), with the astronomical argument V, the nodal phase
 * correction u (cycles) and the nodal factor f of the tidal routines' ASTRO
 * at T (latitude lat; ASTRO moves it to 5 degrees from the equator when
 * closer). Z0 (code 216) is an ordinary table entry with f = 1, u = V = 0,
 * so it adds amp cos(G). Phases refer to the clock of the series; there is
 * no time zone. Only the station's constituents and the components of its
 * shallow-water ones are evaluated: V, u and f come from ASTRO at whole
 * absolute hours, V is carried to the sample by the constituent's
 * frequency there and u, f are interpolated linearly (within 1e-9 m of an
 * evaluation of ASTRO at every sample).
 *
 * Heights: N = floor((MinFimAlt - MinIniAlt) / DTALT + 1e-9) samples
 * (none when negative), DTALT first adjusted as AJUSTADT does when adjt is
 * 1. Entry k of DATE holds the day number of the sample's day, of TIME the
 * hour of that day in [0, 24), of HGTK the height.
 *
 * Extremes, when DTEXT is not 0: heights sampled every DTEXT minutes from
 * 00:00 of (AnoIniExt, mesIniExt, diaIniExt) while below minFimExt minutes;
 * each interior local maximum or minimum of that sequence (the first of
 * equal values) is refined to 1 s by a bracketing search on the analytic
 * dh/dt. They follow the heights (entries N+1 ...) in time order, their
 * count in NRegExt. DTEXT = 0: NRegExt = 0.
 *
 * freq (ntotal entries, konall order) receives every table constituent's
 * frequency in cycles per hour at the middle of the height series (the
 * midpoint of its first and last sample, MinIniAlt when it has none):
 * Doodson numbers times the rates of the mean astronomical arguments (tau
 * 1/24 + (dh - ds) / 8760, the others rate / 8760), the shallow-water
 * constituents combined from their components as ASTRO does.
 *
 * Tables (1-based): main constituents 1..ntidal with Doodson numbers ii..nn,
 * phase constants semi and satellite counts nj, the satellites (ldel, mdel,
 * ndel, ph, ampsat, ir; nsat rows, constituent after constituent); then the
 * shallow-water constituents ntidal+1..ntotal with component counts nj and
 * the components (konco codes, coef; ncar rows); konall the code of every
 * entry. */
#ifndef PREVISAO_H
#define PREVISAO_H

#include "corvane_engine.h"

#define PREVISAO_EXPORTS(X) X(PREVISAO) X(AJUSTADT)

/* Results of PREVISAO. On every code but PREVISAO_CAPACITY nothing is
 * written (NRegExt, freq and the series included). PREVISAO_CAPACITY on the
 * heights writes nothing either; on the extremes the heights, freq and the
 * extremes up to maxreg entries in all are written and NRegExt counts the
 * extremes written. */
enum {
    PREVISAO_OK = 0,
    PREVISAO_CAPACITY = 1,            /* heights, or heights plus extremes, beyond maxreg entries */
    PREVISAO_BAD_INTERVAL = 2,        /* DTALT <= 0 or not finite, DTEXT < 0 or not finite, or a period
                                         bound that is not finite */
    PREVISAO_BAD_DATE = 3,            /* start date of the heights (or of the extremes) invalid */
    PREVISAO_UNKNOWN_CONSTITUENT = 4, /* a station code (kon) or a shallow-water component (konco) is
                                         not in konall */
    PREVISAO_BAD_TABLES = 5,          /* a negative count, ntidal > ntotal, a negative nj, satellite
                                         counts not summing to nsat or component counts not to ncar */
    PREVISAO_INTERNAL_FAILURE = 6     /* out of memory */
};

/* The argument list of PREVISAO, in its order. */
// clang-format off
#define PREVISAO_PREVISAO_ARGS(A) \
    /* 1-5 counts of the constituent set and of the station's constants */ \
    A(int32_t, ntotal) A(int32_t, ntidal) A(int32_t, nsat) A(int32_t, ncar) A(int32_t, M) \
    /* 6-11 start dates of the heights and of the extremes (year, month, day) */ \
    A(int32_t, AnoIniAlt) A(int32_t, mesIniAlt) A(int32_t, diaIniAlt) A(int32_t, AnoIniExt) \
    A(int32_t, mesIniExt) A(int32_t, diaIniExt) \
    /* 12-14 interval adjustment switch, capacity of DATE, TIME and HGTK, extremes written (out) */ \
    A(int32_t, adjt) A(int32_t, maxreg) A(int32_t*, NRegExt) \
    /* 15-20 latitude (degrees), intervals and period bounds (minutes from 00:00 of the start dates) */ \
    A(double, lat) A(double, DTALT) A(double, DTEXT) A(double, MinIniAlt) A(double, MinFimAlt) \
    A(double, minFimExt) \
    /* 21-31 Doodson numbers, satellite counts and satellites of the main constituents */ \
    A(const int32_t*, ii) A(const int32_t*, jj) A(const int32_t*, kk) A(const int32_t*, ll) \
    A(const int32_t*, mm) A(const int32_t*, nn) A(const int32_t*, nj) A(const int32_t*, ldel) \
    A(const int32_t*, mdel) A(const int32_t*, ndel) A(const int32_t*, ir) \
    /* 32-33 day numbers (out), table frequencies in cycles per hour (out, ntotal) */ \
    A(int32_t*, DATE) A(double*, freq) \
    /* 34-37 phase constants, satellite ratios and phases, shallow-water coefficients */ \
    A(const double*, semi) A(const double*, ampsat) A(const double*, ph) A(const double*, coef) \
    /* 38-41 station amplitudes and phases (degrees); heights and hours of the day (out) */ \
    A(const double*, amp) A(const double*, G) A(double*, HGTK) A(double*, TIME) \
    /* 42-44 table codes, shallow-water component codes, station codes */ \
    A(const int32_t*, konall) A(const int32_t*, konco) A(const int32_t*, kon)
// clang-format on

CORVANE_BEGIN_DECLS

/* Heights and, on request, high and low waters of one station (see above).
 * Returns a PREVISAO_* code. */
CORVANE_EXPORT int32_t PREVISAO(CORVANE_PARAMS(PREVISAO_PREVISAO_ARGS));

/* Interval adjusted to a whole number of values per hour: Interval (minutes)
 * rounded half away from zero, at least 1, then the nearest divisor of 60
 * (a tie goes to the lower; above 60: 60), stored into Adjusted through
 * single precision. Returns 60 / Adjusted. A non-finite Interval leaves
 * Adjusted alone and returns 0. */
CORVANE_EXPORT int32_t AJUSTADT(double Interval, double* Adjusted);

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(PrevisaoArgs, PREVISAO_PREVISAO_ARGS)
CORVANE_ARG_POSITIONS(PrevisaoPositions, PREVISAO_PREVISAO_ARGS)
CORVANE_ARG_PIN(PrevisaoPositions, ntotal, 1);
CORVANE_ARG_PIN(PrevisaoPositions, M, 5);
CORVANE_ARG_PIN(PrevisaoPositions, AnoIniAlt, 6);
CORVANE_ARG_PIN(PrevisaoPositions, diaIniExt, 11);
CORVANE_ARG_PIN(PrevisaoPositions, adjt, 12);
CORVANE_ARG_PIN(PrevisaoPositions, NRegExt, 14);
CORVANE_ARG_PIN(PrevisaoPositions, lat, 15);
CORVANE_ARG_PIN(PrevisaoPositions, minFimExt, 20);
CORVANE_ARG_PIN(PrevisaoPositions, ii, 21);
CORVANE_ARG_PIN(PrevisaoPositions, ir, 31);
CORVANE_ARG_PIN(PrevisaoPositions, DATE, 32);
CORVANE_ARG_PIN(PrevisaoPositions, freq, 33);
CORVANE_ARG_PIN(PrevisaoPositions, semi, 34);
CORVANE_ARG_PIN(PrevisaoPositions, coef, 37);
CORVANE_ARG_PIN(PrevisaoPositions, amp, 38);
CORVANE_ARG_PIN(PrevisaoPositions, TIME, 41);
CORVANE_ARG_PIN(PrevisaoPositions, konall, 42);
CORVANE_ARG_PIN(PrevisaoPositions, kon, 44);
static_assert(PrevisaoPositions::count == 44, "PREVISAO takes 44 arguments");
#endif

#endif
