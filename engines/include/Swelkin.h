/* Swelkin: parabolic refraction-diffraction propagation of waves over a
 * regular grid.
 *
 * Public interface of libSwelkin.so. SWELKIN_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it.
 *
 * Two runs share INREF and INWAVE:
 *  - one wave per frequency: INREF, INWAVE, then per frequency j INIMODEL and
 *    per row step GRID, GRID2, CON, FDCALC; LIBERAMEMMPO1 at the end;
 *  - a spectrum in one march: INREF, INWAVE, INIMODELS, then per row step
 *    GRIDS, GRIDS2 (on the first also CONS(1, 1) and RADSTRESS), then
 *    CONS(2, 2), FDCALCS, RBCON; LIBERAMEMS at the end.
 * The library's arrays live from INREF to the release export (which is
 * harmless when nothing was built, and when called twice); one run at a time
 * in a process, every export holding the library's lock. No export
 * allocates inside the march (GRID .. FDCALC, GRIDS .. RBCON). No export
 * raises: statuses come back in the variables below.
 *
 * Grid. Rows r = 1..MR lie along x (the march, spacing dx), lines
 * l = 0..NR-1 along y (spacing dy); each line gap has ND subdivisions, so a
 * sub-row holds NPTS = (NR-1) ND + 1 points p = l ND + q at y = p dy / ND
 * (the ND-1 slots after the last line are unused). Depth and currents of
 * the grid: index l MR + r - 1. Block arrays (the md sub-rows s = 0..md-1 of
 * the stretch from row r to row r + 1, s = 0 on row r): index s NR ND + p.
 * Depth interpolates linearly in y between lines and in x between rows; the
 * water depth of a point is depth + tide. A point whose water depth is below
 * max(fDT, 0.01 m) is dry: its amplitude is 0 (land, breakwaters).
 *
 * Waves. `freqs` are periods (s); `dir` degrees from the grid x axis; `amp`
 * amplitudes (m); component c of frequency i at c NumFreqs + i. Wave-field
 * type 2 spreads the frequency's variance `edens` (m^2, sum of a^2/2) over
 * 32 components at directions fThet0 - 90 + (c + 1/2) 180/32 degrees with
 * weights cos^(2s) of the offset, s = nwavs, and random phases from fNSeed;
 * other types take `nwavs` components from `amp`, `dir` with phase 0.
 *
 * Physics (linear wave theory, rho = 1025 kg/m3):
 *  - a is the complex surface amplitude relative to the phase integral of
 *    kbar dx, kbar the mean linear wave number over the wet points of the
 *    sub-row; the surface is Re(a e^{i int kbar dx}), time factor e^{-i w t};
 *  - each sub-step is a Crank-Nicolson step (weights 0.48 / 0.52 on the
 *    two sub-rows, which damps the lateral modes the one-way equation cannot
 *    carry) of the wide-angle (Pade (1,1)) parabolic approximation of the
 *    mild-slope equation in the flux
 *    amplitude a sqrt((Cg + U)/sigma), one complex tridiagonal solve; the
 *    local wave number k enters through (k - kbar) (refraction) and
 *    d2/dy2 / k^2 (diffraction); a local factor keeps the x flux of wave
 *    action, (Cg cos(theta) + U)/sigma |a|^2, where k changes; the lateral
 *    current V advects the amplitude;
 *  - dispersion (w - k U)^2 = g k tanh(k d) (fntype 0); fntype 2 Stokes,
 *    factor (1 + (k|a|)^2 D), D = (cosh 4kd + 8 - 2 tanh^2 kd)/(8 sinh^4 kd);
 *    fntype 1 composite w^2 = g k (1 + f1 (k|a|)^2 D) tanh(kd + f2 k|a|),
 *    f1 = tanh^5 kd, f2 = (kd / sinh kd)^4. The linear relation is solved by
 *    Newton to 1e-12 (fSolAnalitica 0) or explicitly, by a rational (Pade)
 *    approximation with one Newton correction, within 0.05 % (fSolAnalitica
 *    1; with a current Newton goes on to 1e-12); the amplitude terms correct
 *    k by one Newton step;
 *  - dissipation, fIff[0] turbulent bed layer ((2/3 pi) rho f ub^3 per m2,
 *    f = fCoefAmortFundo), fIff[1] porous bed (permeability 4.5e-11 m2),
 *    fIff[2] laminar bed layer (nu = 1.0e-6 m2/s); breaking from
 *    H > fKAP d: the energy flux loses (0.15/d)(1 - (0.4 d/H)^2) of itself
 *    per metre until H < 0.4 d;
 *  - lateral edges: fIBC 0 reflective (a_y = 0), 1 transmissive (radiation
 *    with the lateral wave number one line inside);
 *  - outputs: height 2|a| (spectral: 2 sqrt(sum |a_t|^2), the rms height),
 *    direction degrees from the phase gradient, sigma = w - k U, p = C Cg,
 *    q = Cg/C, bottom orbital velocity amplitude sigma |a| / sinh kd,
 *    radiation stresses in grid axes (N/m), the mean level from the x
 *    momentum balance d(eta)/dx = -dSxx/dx / (rho g (d + eta)); fismooth 1
 *    smooths the height, direction and stresses over three points of the
 *    sub-row (weight fPesoLocal on the point itself, wet points only). */
#ifndef SWELKIN_H
#define SWELKIN_H

#include "corvane_engine.h"

// clang-format off
#define SWELKIN_EXPORTS(X) \
    X(INREF) X(INWAVE) X(INIMODEL) X(GRID) X(GRID2) X(CON) X(FDCALC) X(LIBERAMEMMPO1) \
    X(INIMODELS) X(GRIDS) X(GRIDS2) X(CONS) X(RADSTRESS) X(FDCALCS) X(RBCON) X(LIBERAMEMS)
// clang-format on

/* Complex values of the amplitude and work arrays. */
typedef struct SwelkinComplex {
    double re, im;
} SwelkinComplex;

/* Statuses of INREF. */
enum {
    SWELKIN_OK = 0,
    SWELKIN_GRID_TOO_SMALL = 1, /* MR < 2, NR < 3, ND < 1, or dy not positive */
    SWELKIN_NO_WET_POINT = 2,   /* no wet point on row 1 (depth alone) */
    SWELKIN_ROWS_TOO_CLOSE = 3  /* dx below 1 mm */
};

/* Statuses of GRID / FDCALC (shared variable), FDCALCS and its shallow flag.
 * Each is reported once per frequency (spectral: once per run), so a caller
 * that goes on is not asked again; otherwise the export writes 0. */
enum {
    SWELKIN_BLOCK_CAPPED = 1,   /* GRID: the block needed more sub-rows than the cap; md is the cap */
    SWELKIN_SHALLOW_STOKES = 2, /* FDCALC, FDCALCS flag: fntype 2 and a wet point with h^3/(H L^2) < 0.5 */
    SWELKIN_NO_DIRECTION = 2    /* FDCALCS status: a wet line without energy */
};

/* Sub-rows of a block at most (INREF output 11). */
#define SWELKIN_MAX_SUB_ROWS 64

// clang-format off
#define SWELKIN_INREF_ARGS(A) \
    /* 1 out: the dry depth max(fDT, 0.01) */ \
    A(double*, dryDepth) \
    /* 2-4 row and line spacing, depth tolerance */ \
    A(double*, dx) A(double*, dy) A(double*, fDT) \
    /* 5-9 rows, lines, currents (1 on), lateral edges, subdivisions */ \
    A(int32_t, MR) A(int32_t, NR) A(int32_t, fICUR) A(int32_t, fIBC) A(int32_t, ND) \
    /* 10-12 out: status, cap of sub-rows per block, unit index (1) */ \
    A(int32_t*, status) A(int32_t*, maxSubRows) A(int32_t*, iu) \
    /* 13-14 dissipation switches (3); integer work array of MR values (not used) */ \
    A(const int32_t*, fIff) A(int32_t*, irow) \
    /* 15-16 out: unit factors {1, 0.3048} */ \
    A(double*, dconv) A(double*, dconv2) \
    /* 17-19 depth and currents of the grid */ \
    A(const double*, depth) A(const double*, fUR) A(const double*, fVR)
// clang-format on

// clang-format off
#define SWELKIN_INWAVE_ARGS(A) \
    /* 1 central direction of wave-field type 2 (degrees) */ \
    A(double*, fThet0) \
    /* 2-10 rows, lines, input mode, output mode (not used), wave-field type, unit index, seed, frequencies,
       components per frequency */ \
    A(int32_t, MR) A(int32_t, NR) A(int32_t, fiinput) A(int32_t, fioutput) A(int32_t, fiwave) A(int32_t, iu) \
    A(int32_t, fNSeed) A(int32_t, NumFreqs) A(int32_t, _ncompwave) \
    /* 11 out: status (0) */ \
    A(int32_t*, status) \
    /* 12-18 the wave components */ \
    A(const int32_t*, nwavs) A(const double*, dconv) A(const double*, freqs) A(const double*, tide) \
    A(const double*, edens) A(const double*, amp) A(const double*, dir)
// clang-format on

// clang-format off
#define SWELKIN_INIMODEL_ARGS(A) \
    /* 1-12 frequency (1-based), dispersion, input mode, wave-field type, subdivisions, sub-rows (1), points,
       rows, lines, frequencies, components per frequency, explicit dispersion */ \
    A(int32_t, j) A(int32_t, fntype) A(int32_t, fiinput) A(int32_t, fiwave) A(int32_t, ND) A(int32_t, md) \
    A(int32_t, NPTS) A(int32_t, MR) A(int32_t, NR) A(int32_t, NumFreqs) A(int32_t, _ncompwave) \
    A(int32_t, fSolAnalitica) \
    /* 13 components per frequency */ \
    A(const int32_t*, nwavs) \
    /* 14-15 out: angular frequency (rad/s), mean wave number of row 1 (1/m) */ \
    A(double*, omega) A(double*, kbar1) \
    /* 16-19 central direction, line spacing, small amplitude, gravity */ \
    A(double, fThet0) A(double, dy) A(double, EPS) A(double, fConstGrav) \
    /* 20-25 out: row-1 direction; the wave components */ \
    A(double*, thet) A(const double*, tide) A(const double*, amp) A(const double*, dir) \
    A(const double*, edens) A(const double*, freqs) \
    /* 26-30 work array A (MR, not used); out: water depth of row 1; depth and x current of the grid;
       out: wave number of row 1 */ \
    A(double*, workA) A(double*, d) A(const double*, depth) A(const double*, fUR) A(double*, k) \
    /* 31-33 work array B (MR, not used); out: row-1 height; amplitudes of row 1 (in when fiinput is 2 or 3,
       out otherwise) */ \
    A(double*, workB) A(double*, heightb) A(SwelkinComplex*, a)
// clang-format on

// clang-format off
#define SWELKIN_GRID_ARGS(A) \
    /* 1 out: sub-step length dx / (md - 1) */ \
    A(double*, dxs) \
    /* 2-5 spacings, small amplitude, gravity */ \
    A(double, dx) A(double, dy) A(double, EPS) A(double, fConstGrav) \
    /* 6-7 sub-rows of the block (in/out), status (out: 0 or 1) */ \
    A(int32_t*, md) A(int32_t*, status) \
    /* 8-17 frequency, points, row step, rows, lines, subdivisions, currents, cap of sub-rows, frequencies,
       explicit dispersion */ \
    A(int32_t, j) A(int32_t, NPTS) A(int32_t, row) A(int32_t, MR) A(int32_t, NR) A(int32_t, ND) \
    A(int32_t, fICUR) A(int32_t, maxSubRows) A(int32_t, NumFreqs) A(int32_t, fSolAnalitica) \
    /* 18 integer work array (not used) */ \
    A(int32_t*, irow) \
    /* 19-24 depth and currents of the grid; block water depth and currents (not written) */ \
    A(const double*, depth) A(const double*, fUR) A(const double*, fVR) A(double*, d) A(double*, u) \
    A(double*, v) \
    /* 25-29 work array A (not used), periods, tides, work array B (not used), block wave numbers (not
       written) */ \
    A(double*, workA) A(const double*, freqs) A(const double*, tide) A(double*, workB) A(double*, k)
// clang-format on

// clang-format off
#define SWELKIN_GRID2_ARGS(A) \
    /* 1-2 spacings */ \
    A(double, dx) A(double, dy) \
    /* 3-11 sub-rows, frequency, points, row step, rows, lines, subdivisions, currents, frequencies */ \
    A(int32_t, md) A(int32_t, j) A(int32_t, NPTS) A(int32_t, row) A(int32_t, MR) A(int32_t, NR) A(int32_t, ND) \
    A(int32_t, fICUR) A(int32_t, NumFreqs) \
    /* 12-20 depth and currents of the grid; out: block water depth and currents; work array A (not used),
       tides, periods */ \
    A(const double*, depth) A(const double*, fUR) A(const double*, fVR) A(double*, d) A(double*, u) \
    A(double*, v) A(double*, workA) A(const double*, tide) A(const double*, freqs)
// clang-format on

// clang-format off
#define SWELKIN_CON_ARGS(A) \
    /* 1-9 frequency, row step, sub-rows, points, rows, lines, subdivisions, frequencies, explicit dispersion */ \
    A(int32_t, j) A(int32_t, row) A(int32_t, md) A(int32_t, NPTS) A(int32_t, MR) A(int32_t, NR) A(int32_t, ND) \
    A(int32_t, NumFreqs) A(int32_t, fSolAnalitica) \
    /* 10 dissipation switches */ \
    A(const int32_t*, fIff) \
    /* 11-14 small amplitude, gravity, bed friction factor, breaking ratio */ \
    A(double, EPS) A(double, fConstGrav) A(double, fCoefAmortFundo) A(double, fKAP) \
    /* 15-26 periods; out: Cg/C; block water depth, x current; out: C Cg, sigma, bottom velocity (sub-row 0),
       wave number; work array B (not used); out: linear damping rate (1/m), bed-friction coefficient (real
       part, 1/m2 per m of amplitude); amplitudes (sub-row 0) */ \
    A(const double*, freqs) A(double*, q) A(const double*, d) A(const double*, u) A(double*, p) \
    A(double*, sig) A(double*, bottomu) A(double*, k) A(double*, workB) A(double*, dd) \
    A(SwelkinComplex*, w) A(const SwelkinComplex*, a)
// clang-format on

// clang-format off
#define SWELKIN_FDCALC_ARGS(A) \
    /* 1-10 out: flux amplitudes of the block; bed-friction coefficients (from CON); amplitudes (in: sub-row
       0, out: every sub-row, and the last copied to sub-row 0); tridiagonal work (NR ND each) */ \
    A(SwelkinComplex*, wb) A(const SwelkinComplex*, w) A(SwelkinComplex*, a) A(SwelkinComplex*, beta) \
    A(SwelkinComplex*, gamma) A(SwelkinComplex*, ac) A(SwelkinComplex*, bc) A(SwelkinComplex*, cc) \
    A(SwelkinComplex*, rhs) A(SwelkinComplex*, sol) \
    /* 11-18 periods and the block coefficients of GRID2 and CON; out: bottom velocity of sub-rows 1..md-1 */ \
    A(const double*, freqs) A(const double*, q) A(const double*, d) A(const double*, u) A(const double*, v) \
    A(const double*, p) A(const double*, sig) A(double*, bottomu) \
    /* 19-21 work array A (not used), block wave numbers, work array B (not used) */ \
    A(double*, workA) A(const double*, k) A(double*, workB) \
    /* 22-28 linear damping rates; out: height, direction, stresses of row r + 1, surface of sub-rows
       1..md-1 (slot s - 1) */ \
    A(const double*, dd) A(double*, heightb) A(double*, thet) A(double*, sbxx) A(double*, sbxy) \
    A(double*, sbyy) A(double*, surface) \
    /* 29-32 out (NR each): Sxx and Sxy of row r, mean level of row r + 1 and of row r */ \
    A(double*, sxxPrev) A(double*, sxyPrev) A(double*, meanLevel) A(double*, meanLevelPrev) \
    /* 33 depth of the grid */ \
    A(const double*, depth) \
    /* 34-38 out: Ursell number H L^2 / h^3, height before smoothing, stresses before smoothing */ \
    A(double*, urs) A(double*, heigth) A(double*, sxyTemp) A(double*, sxxTemp) A(double*, syyTemp) \
    /* 39-50 frequency, row step, lateral edges, smoothing, dispersion, rows, lines, subdivisions, sub-rows,
       points, frequencies, lateral limit (not used) */ \
    A(int32_t, j) A(int32_t, row) A(int32_t, fIBC) A(int32_t, fismooth) A(int32_t, fntype) A(int32_t, MR) \
    A(int32_t, NR) A(int32_t, ND) A(int32_t, md) A(int32_t, NPTS) A(int32_t, NumFreqs) A(int32_t, nlim) \
    /* 51-53 out: flag (0, not used), status (0 or 2), breaking flags (1 while breaking) */ \
    A(int32_t*, iflag) A(int32_t*, status) A(int32_t*, ibr) \
    /* 54-59 not used; gravity; the INIMODEL, GRID and INREF outputs */ \
    A(double*, rflag) A(double, fConstGrav) A(double, omega) A(double, kbar1) A(double, dxs) \
    A(double, dryDepth) \
    /* 60-64 breaking ratio, smoothing weight, spacings, tide level of the frequency */ \
    A(double, fKAP) A(double, fPesoLocal) A(double, dx) A(double, dy) A(double, tideLevel)
// clang-format on

// clang-format off
#define SWELKIN_INIMODELS_ARGS(A) \
    /* 1-13 dispersion, input mode, points, rows, lines, subdivisions, sub-rows of the spectral arrays (2), P,
       sub-rows (2), frequencies F, components per frequency C, components read T, explicit dispersion */ \
    A(int32_t, fntype) A(int32_t, fiinput) A(int32_t, NPTS) A(int32_t, MR) A(int32_t, NR) A(int32_t, ND) \
    A(int32_t, mdArrays) A(int32_t, P) A(int32_t, md) A(int32_t, F) A(int32_t, C) A(int32_t, T) \
    A(int32_t, fSolAnalitica) \
    /* 14 components per frequency */ \
    A(const int32_t*, nwavs) \
    /* 15-16 out: angular frequency of the first frequency, its mean wave number on row 1 */ \
    A(double*, omega) A(double*, kbar1) \
    /* 17-22 spacings, small amplitude, gravity, peak frequency (not used), tide level */ \
    A(double, dx) A(double, dy) A(double, EPS) A(double, fConstGrav) A(double, ffpeak) A(double, tideLevel) \
    /* 23-27 the wave components; depth and x current of the grid */ \
    A(const double*, amp) A(const double*, dir) A(const double*, freqs) A(const double*, depth) \
    A(const double*, fUR) \
    /* 28-32 out: frequency work (mean wave numbers), row-1 height, angle, C Cg; amplitudes (in when
       fiinput is 2 or 3, out otherwise) */ \
    A(double*, freqWork) A(double*, height) A(double*, angle) A(double*, S1) A(SwelkinComplex*, amplitudes) \
    /* 33-34 dissipation switches, unit factors */ \
    A(const int32_t*, fIff) A(const double*, dconv) \
    /* 35-39 lateral edges, unit index, currents, cap of sub-rows, wave-field type */ \
    A(int32_t, fIBC) A(int32_t, iu) A(int32_t, fICUR) A(int32_t, maxSubRows) A(int32_t, fiwave)
// clang-format on

// clang-format off
#define SWELKIN_GRIDS_ARGS(A) \
    /* 1 out: internal sub-step length */ \
    A(double*, dxs) \
    /* 2-6 spacings, small amplitude, gravity, tide level */ \
    A(double, dx) A(double, dy) A(double, EPS) A(double, fConstGrav) A(double, tideLevel) \
    /* 7 sub-rows (out: 2) */ \
    A(int32_t*, md) \
    /* 8-16 points, row step, rows, lines, subdivisions, sub-rows of the spectral arrays, P, cap of sub-rows,
       frequencies */ \
    A(int32_t, NPTS) A(int32_t, row) A(int32_t, MR) A(int32_t, NR) A(int32_t, ND) A(int32_t, mdArrays) \
    A(int32_t, P) A(int32_t, maxSubRows) A(int32_t, F) \
    /* 17-27 integer work (not used); depth and currents of the grid; water depth and currents on the
       sub-rows (not written); row work (not used); periods; frequency work, S4 (not written) */ \
    A(int32_t*, irow) A(const double*, depth) A(const double*, fUR) A(const double*, fVR) \
    A(double*, depthSub) A(double*, subA) A(double*, subB) A(double*, rowWork) A(const double*, freqs) \
    A(double*, freqWork) A(double*, S4)
// clang-format on

// clang-format off
#define SWELKIN_GRIDS2_ARGS(A) \
    /* 1-3 spacings, tide level */ \
    A(double, dx) A(double, dy) A(double, tideLevel) \
    /* 4-10 sub-rows, points, row step, rows, lines, subdivisions, P */ \
    A(int32_t, md) A(int32_t, NPTS) A(int32_t, row) A(int32_t, MR) A(int32_t, NR) A(int32_t, ND) A(int32_t, P) \
    /* 11-17 depth and currents of the grid; out: water depth, x and y current on sub-rows 0 (row r) and 1
       (row r + 1); row work (not used) */ \
    A(const double*, depth) A(const double*, fUR) A(const double*, fVR) A(double*, depthSub) A(double*, subA) \
    A(double*, subB) A(double*, rowWork)
// clang-format on

// clang-format off
#define SWELKIN_CONS_ARGS(A) \
    /* 1-2 sub-row k (1 or 2: sub-row k - 1), mode (1 first row, 2 end of the row step) */ \
    A(int32_t, subRow) A(int32_t, mode) \
    /* 3-11 points, rows, lines, sub-rows of the spectral arrays, P, sub-rows, F, C, explicit dispersion */ \
    A(int32_t, NPTS) A(int32_t, MR) A(int32_t, NR) A(int32_t, mdArrays) A(int32_t, P) A(int32_t, md) \
    A(int32_t, F) A(int32_t, C) A(int32_t, fSolAnalitica) \
    /* 12-13 dissipation switches, components per frequency */ \
    A(const int32_t*, fIff) A(const int32_t*, nwavs) \
    /* 14-16 small amplitude, gravity, bed friction factor */ \
    A(double, EPS) A(double, fConstGrav) A(double, fCoefAmortFundo) \
    /* 17-27 periods, water depth and x current on the sub-rows; out at (2f + s) P + p: C Cg (S1), Cg/C
       (S2), sigma (S3), wave number (S4); out: mean wave numbers at 2f + s; out: linear damping rate (S5);
       second complex array and amplitudes (not written) */ \
    A(const double*, freqs) A(const double*, depthSub) A(const double*, subA) A(double*, S1) A(double*, S2) \
    A(double*, S3) A(double*, S4) A(double*, freqWork) A(double*, S5) A(SwelkinComplex*, amplitudes2) \
    A(SwelkinComplex*, amplitudes)
// clang-format on

// clang-format off
#define SWELKIN_RADSTRESS_ARGS(A) \
    /* 1-8 points, subdivisions, lines, rows, sub-rows of the spectral arrays, P, F, C */ \
    A(int32_t, NPTS) A(int32_t, ND) A(int32_t, NR) A(int32_t, MR) A(int32_t, mdArrays) A(int32_t, P) \
    A(int32_t, F) A(int32_t, C) \
    /* 9 components per frequency */ \
    A(const int32_t*, nwavs) \
    /* 10-14 small amplitude, gravity, bed friction factor, peak frequency (not used), tide level */ \
    A(double, EPS) A(double, fConstGrav) A(double, fCoefAmortFundo) A(double, ffpeak) A(double, tideLevel) \
    /* 15-24 directions, Cg/C (S2), depth and x current of the grid; out on row 1: height, Sxx, Sxy, Syy (P
       each), angle (NR); amplitudes */ \
    A(const double*, dir) A(const double*, S2) A(const double*, depth) A(const double*, fUR) \
    A(double*, height) A(double*, sxx) A(double*, sxy) A(double*, syy) A(double*, angle) \
    A(const SwelkinComplex*, amplitudes)
// clang-format on

// clang-format off
#define SWELKIN_FDCALCS_ARGS(A) \
    /* 1-15 row step, sub-row (2), lateral edges, dispersion, rows, lines, subdivisions, sub-rows, points,
       sub-rows of the spectral arrays, P, F, C, T, explicit dispersion */ \
    A(int32_t, row) A(int32_t, subRow) A(int32_t, fIBC) A(int32_t, fntype) A(int32_t, MR) A(int32_t, NR) \
    A(int32_t, ND) A(int32_t, md) A(int32_t, NPTS) A(int32_t, mdArrays) A(int32_t, P) A(int32_t, F) \
    A(int32_t, C) A(int32_t, T) A(int32_t, fSolAnalitica) \
    /* 16-18 out: flag (0, not used), shallow-water flag (0 or 2), status (0 or 2) */ \
    A(int32_t*, iflag) A(int32_t*, shallow) A(int32_t*, status) \
    /* 19-25 peak frequency (not used), the INIMODELS, GRIDS and INREF outputs, gravity, small amplitude */ \
    A(double, ffpeak) A(double, omega) A(double, kbar1) A(double, dxs) A(double, dryDepth) \
    A(double, fConstGrav) A(double, EPS) \
    /* 26-35 periods, water depth and currents on the sub-rows, S1..S4, frequency work, S5 */ \
    A(const double*, freqs) A(const double*, depthSub) A(const double*, subA) A(const double*, subB) \
    A(const double*, S1) A(const double*, S2) A(const double*, S3) A(const double*, S4) \
    A(const double*, freqWork) A(const double*, S5) \
    /* 36-41 out on row r + 1: height (P), mean direction of each point (first P values, degrees), angle
       (NR), Sxx, Sxy, Syy (P each) */ \
    A(double*, height) A(double*, pointDir) A(double*, angle) A(double*, sxx) A(double*, sxy) A(double*, syy) \
    /* 42-44 out (NR each): Sxx of row r, mean level of row r, mean level of row r + 1 */ \
    A(double*, lineWork1) A(double*, lineWork2) A(double*, meanLevel) \
    /* 45-46 out: second complex array (sub-row 1: the flux amplitudes), amplitudes (in: sub-row 0, out:
       sub-row 1) */ \
    A(SwelkinComplex*, amplitudes2) A(SwelkinComplex*, amplitudes) \
    /* 47-48 spacings */ \
    A(double, dx) A(double, dy)
// clang-format on

// clang-format off
#define SWELKIN_RBCON_ARGS(A) \
    /* 1-6 points, sub-rows of the spectral arrays, P, F, C, T */ \
    A(int32_t, NPTS) A(int32_t, mdArrays) A(int32_t, P) A(int32_t, F) A(int32_t, C) A(int32_t, T) \
    /* 7-14 arrays whose sub-row 1 moves to sub-row 0 */ \
    A(double*, freqWork) A(double*, S4) A(double*, S3) A(double*, S1) A(double*, S2) A(double*, S5) \
    A(SwelkinComplex*, amplitudes2) A(SwelkinComplex*, amplitudes)
// clang-format on

CORVANE_BEGIN_DECLS

/* Checks the grid and keeps its sizes and switches; writes the status,
 * the dry depth, the cap of sub-rows per block (64), the unit index 1 and
 * dconv = dconv2 = {1, 0.3048}. A second INREF starts a new run. */
CORVANE_EXPORT void INREF(CORVANE_PARAMS(SWELKIN_INREF_ARGS));

/* Keeps the wave components; for wave-field type 2 builds its 32 directions
 * per frequency with their random phases. Status 0. */
CORVANE_EXPORT void INWAVE(CORVANE_PARAMS(SWELKIN_INWAVE_ARGS));

/* Starts frequency j on row 1: water depth, wave number, amplitudes (from
 * the components when fiinput is 1), height and direction. */
CORVANE_EXPORT void INIMODEL(CORVANE_PARAMS(SWELKIN_INIMODEL_ARGS));

/* Sub-rows of the block from row `row` to row + 1: md - 1 sub-steps of at
 * most a fifth of the shortest wavelength on the two rows, md >= 2; above
 * the cap, md is the cap and the status 1 (once per frequency). Writes no
 * block array: the caller sizes them to md NR ND values afterwards. */
CORVANE_EXPORT void GRID(CORVANE_PARAMS(SWELKIN_GRID_ARGS));

/* Water depth (+ tide of frequency j) and currents (0 unless fICUR = 1) on
 * the md sub-rows of the block. */
CORVANE_EXPORT void GRID2(CORVANE_PARAMS(SWELKIN_GRID2_ARGS));

/* Wave number, sigma, p, q, damping coefficients on every sub-row of the
 * block (k = sigma = p = q = 0 at dry points), bottom velocity of sub-row 0. */
CORVANE_EXPORT void CON(CORVANE_PARAMS(SWELKIN_CON_ARGS));

/* Marches the block's md - 1 sub-steps and writes row r + 1's outputs. */
CORVANE_EXPORT void FDCALC(CORVANE_PARAMS(SWELKIN_FDCALC_ARGS));

/* Releases the library's arrays of a one-wave run. */
CORVANE_EXPORT void LIBERAMEMMPO1(void);

/* Starts the spectral march: components t = 0..T-1 (frequency after
 * frequency, the first nwavs[f] of frequency f, at most C) at t P + p of
 * sub-row 0; builds them on row 1 when fiinput is 1. */
CORVANE_EXPORT void INIMODELS(CORVANE_PARAMS(SWELKIN_INIMODELS_ARGS));

/* Always md = 2 (rows r and r + 1); the internal sub-steps are those of
 * GRID for the shortest wavelength of all frequencies. */
CORVANE_EXPORT void GRIDS(CORVANE_PARAMS(SWELKIN_GRIDS_ARGS));

/* Water depth (+ tide level) and currents on rows r and r + 1. */
CORVANE_EXPORT void GRIDS2(CORVANE_PARAMS(SWELKIN_GRIDS2_ARGS));

/* Coefficients of every frequency on sub-row subRow - 1. */
CORVANE_EXPORT void CONS(CORVANE_PARAMS(SWELKIN_CONS_ARGS));

/* Height, angle and stresses of row 1 from its amplitudes. */
CORVANE_EXPORT void RADSTRESS(CORVANE_PARAMS(SWELKIN_RADSTRESS_ARGS));

/* Marches every component from row r to row r + 1 and writes the row's
 * outputs. */
CORVANE_EXPORT void FDCALCS(CORVANE_PARAMS(SWELKIN_FDCALCS_ARGS));

/* Moves sub-row 1 of the spectral arrays to sub-row 0. */
CORVANE_EXPORT void RBCON(CORVANE_PARAMS(SWELKIN_RBCON_ARGS));

/* Releases the library's arrays of a spectral run. */
CORVANE_EXPORT void LIBERAMEMS(void);

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(SwelkinInrefArgs, SWELKIN_INREF_ARGS)
CORVANE_ARG_POSITIONS(SwelkinInrefPositions, SWELKIN_INREF_ARGS)
CORVANE_ARG_PIN(SwelkinInrefPositions, dryDepth, 1);
CORVANE_ARG_PIN(SwelkinInrefPositions, dx, 2);
CORVANE_ARG_PIN(SwelkinInrefPositions, fDT, 4);
CORVANE_ARG_PIN(SwelkinInrefPositions, MR, 5);
CORVANE_ARG_PIN(SwelkinInrefPositions, ND, 9);
CORVANE_ARG_PIN(SwelkinInrefPositions, status, 10);
CORVANE_ARG_PIN(SwelkinInrefPositions, iu, 12);
CORVANE_ARG_PIN(SwelkinInrefPositions, fIff, 13);
CORVANE_ARG_PIN(SwelkinInrefPositions, irow, 14);
CORVANE_ARG_PIN(SwelkinInrefPositions, dconv, 15);
CORVANE_ARG_PIN(SwelkinInrefPositions, dconv2, 16);
CORVANE_ARG_PIN(SwelkinInrefPositions, depth, 17);
CORVANE_ARG_PIN(SwelkinInrefPositions, fVR, 19);
static_assert(SwelkinInrefPositions::count == 19, "INREF takes 19 arguments");
CORVANE_ARG_STRUCT(SwelkinInwaveArgs, SWELKIN_INWAVE_ARGS)
CORVANE_ARG_POSITIONS(SwelkinInwavePositions, SWELKIN_INWAVE_ARGS)
CORVANE_ARG_PIN(SwelkinInwavePositions, fThet0, 1);
CORVANE_ARG_PIN(SwelkinInwavePositions, MR, 2);
CORVANE_ARG_PIN(SwelkinInwavePositions, _ncompwave, 10);
CORVANE_ARG_PIN(SwelkinInwavePositions, status, 11);
CORVANE_ARG_PIN(SwelkinInwavePositions, nwavs, 12);
CORVANE_ARG_PIN(SwelkinInwavePositions, dir, 18);
static_assert(SwelkinInwavePositions::count == 18, "INWAVE takes 18 arguments");
CORVANE_ARG_STRUCT(SwelkinInimodelArgs, SWELKIN_INIMODEL_ARGS)
CORVANE_ARG_POSITIONS(SwelkinInimodelPositions, SWELKIN_INIMODEL_ARGS)
CORVANE_ARG_PIN(SwelkinInimodelPositions, j, 1);
CORVANE_ARG_PIN(SwelkinInimodelPositions, fSolAnalitica, 12);
CORVANE_ARG_PIN(SwelkinInimodelPositions, nwavs, 13);
CORVANE_ARG_PIN(SwelkinInimodelPositions, omega, 14);
CORVANE_ARG_PIN(SwelkinInimodelPositions, kbar1, 15);
CORVANE_ARG_PIN(SwelkinInimodelPositions, fThet0, 16);
CORVANE_ARG_PIN(SwelkinInimodelPositions, fConstGrav, 19);
CORVANE_ARG_PIN(SwelkinInimodelPositions, thet, 20);
CORVANE_ARG_PIN(SwelkinInimodelPositions, freqs, 25);
CORVANE_ARG_PIN(SwelkinInimodelPositions, workA, 26);
CORVANE_ARG_PIN(SwelkinInimodelPositions, k, 30);
CORVANE_ARG_PIN(SwelkinInimodelPositions, workB, 31);
CORVANE_ARG_PIN(SwelkinInimodelPositions, a, 33);
static_assert(SwelkinInimodelPositions::count == 33, "INIMODEL takes 33 arguments");
CORVANE_ARG_STRUCT(SwelkinGridArgs, SWELKIN_GRID_ARGS)
CORVANE_ARG_POSITIONS(SwelkinGridPositions, SWELKIN_GRID_ARGS)
CORVANE_ARG_PIN(SwelkinGridPositions, dxs, 1);
CORVANE_ARG_PIN(SwelkinGridPositions, dx, 2);
CORVANE_ARG_PIN(SwelkinGridPositions, fConstGrav, 5);
CORVANE_ARG_PIN(SwelkinGridPositions, md, 6);
CORVANE_ARG_PIN(SwelkinGridPositions, status, 7);
CORVANE_ARG_PIN(SwelkinGridPositions, j, 8);
CORVANE_ARG_PIN(SwelkinGridPositions, fSolAnalitica, 17);
CORVANE_ARG_PIN(SwelkinGridPositions, irow, 18);
CORVANE_ARG_PIN(SwelkinGridPositions, depth, 19);
CORVANE_ARG_PIN(SwelkinGridPositions, v, 24);
CORVANE_ARG_PIN(SwelkinGridPositions, workA, 25);
CORVANE_ARG_PIN(SwelkinGridPositions, k, 29);
static_assert(SwelkinGridPositions::count == 29, "GRID takes 29 arguments");
CORVANE_ARG_STRUCT(SwelkinGrid2Args, SWELKIN_GRID2_ARGS)
CORVANE_ARG_POSITIONS(SwelkinGrid2Positions, SWELKIN_GRID2_ARGS)
CORVANE_ARG_PIN(SwelkinGrid2Positions, dx, 1);
CORVANE_ARG_PIN(SwelkinGrid2Positions, dy, 2);
CORVANE_ARG_PIN(SwelkinGrid2Positions, md, 3);
CORVANE_ARG_PIN(SwelkinGrid2Positions, NumFreqs, 11);
CORVANE_ARG_PIN(SwelkinGrid2Positions, depth, 12);
CORVANE_ARG_PIN(SwelkinGrid2Positions, freqs, 20);
static_assert(SwelkinGrid2Positions::count == 20, "GRID2 takes 20 arguments");
CORVANE_ARG_STRUCT(SwelkinConArgs, SWELKIN_CON_ARGS)
CORVANE_ARG_POSITIONS(SwelkinConPositions, SWELKIN_CON_ARGS)
CORVANE_ARG_PIN(SwelkinConPositions, j, 1);
CORVANE_ARG_PIN(SwelkinConPositions, fSolAnalitica, 9);
CORVANE_ARG_PIN(SwelkinConPositions, fIff, 10);
CORVANE_ARG_PIN(SwelkinConPositions, EPS, 11);
CORVANE_ARG_PIN(SwelkinConPositions, fKAP, 14);
CORVANE_ARG_PIN(SwelkinConPositions, freqs, 15);
CORVANE_ARG_PIN(SwelkinConPositions, a, 26);
static_assert(SwelkinConPositions::count == 26, "CON takes 26 arguments");
CORVANE_ARG_STRUCT(SwelkinFdcalcArgs, SWELKIN_FDCALC_ARGS)
CORVANE_ARG_POSITIONS(SwelkinFdcalcPositions, SWELKIN_FDCALC_ARGS)
CORVANE_ARG_PIN(SwelkinFdcalcPositions, wb, 1);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, sol, 10);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, freqs, 11);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, bottomu, 18);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, workA, 19);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, workB, 21);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, dd, 22);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, surface, 28);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, sxxPrev, 29);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, meanLevelPrev, 32);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, depth, 33);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, urs, 34);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, syyTemp, 38);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, j, 39);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, nlim, 50);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, iflag, 51);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, ibr, 53);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, rflag, 54);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, dryDepth, 59);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, fKAP, 60);
CORVANE_ARG_PIN(SwelkinFdcalcPositions, tideLevel, 64);
static_assert(SwelkinFdcalcPositions::count == 64, "FDCALC takes 64 arguments");
CORVANE_ARG_STRUCT(SwelkinInimodelsArgs, SWELKIN_INIMODELS_ARGS)
CORVANE_ARG_POSITIONS(SwelkinInimodelsPositions, SWELKIN_INIMODELS_ARGS)
CORVANE_ARG_PIN(SwelkinInimodelsPositions, fntype, 1);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, fSolAnalitica, 13);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, nwavs, 14);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, omega, 15);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, kbar1, 16);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, dx, 17);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, tideLevel, 22);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, amp, 23);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, fUR, 27);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, freqWork, 28);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, amplitudes, 32);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, fIff, 33);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, dconv, 34);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, fIBC, 35);
CORVANE_ARG_PIN(SwelkinInimodelsPositions, fiwave, 39);
static_assert(SwelkinInimodelsPositions::count == 39, "INIMODELS takes 39 arguments");
CORVANE_ARG_STRUCT(SwelkinGridsArgs, SWELKIN_GRIDS_ARGS)
CORVANE_ARG_POSITIONS(SwelkinGridsPositions, SWELKIN_GRIDS_ARGS)
CORVANE_ARG_PIN(SwelkinGridsPositions, dxs, 1);
CORVANE_ARG_PIN(SwelkinGridsPositions, dx, 2);
CORVANE_ARG_PIN(SwelkinGridsPositions, tideLevel, 6);
CORVANE_ARG_PIN(SwelkinGridsPositions, md, 7);
CORVANE_ARG_PIN(SwelkinGridsPositions, NPTS, 8);
CORVANE_ARG_PIN(SwelkinGridsPositions, F, 16);
CORVANE_ARG_PIN(SwelkinGridsPositions, irow, 17);
CORVANE_ARG_PIN(SwelkinGridsPositions, S4, 27);
static_assert(SwelkinGridsPositions::count == 27, "GRIDS takes 27 arguments");
CORVANE_ARG_STRUCT(SwelkinGrids2Args, SWELKIN_GRIDS2_ARGS)
CORVANE_ARG_POSITIONS(SwelkinGrids2Positions, SWELKIN_GRIDS2_ARGS)
CORVANE_ARG_PIN(SwelkinGrids2Positions, dx, 1);
CORVANE_ARG_PIN(SwelkinGrids2Positions, tideLevel, 3);
CORVANE_ARG_PIN(SwelkinGrids2Positions, md, 4);
CORVANE_ARG_PIN(SwelkinGrids2Positions, P, 10);
CORVANE_ARG_PIN(SwelkinGrids2Positions, depth, 11);
CORVANE_ARG_PIN(SwelkinGrids2Positions, rowWork, 17);
static_assert(SwelkinGrids2Positions::count == 17, "GRIDS2 takes 17 arguments");
CORVANE_ARG_STRUCT(SwelkinConsArgs, SWELKIN_CONS_ARGS)
CORVANE_ARG_POSITIONS(SwelkinConsPositions, SWELKIN_CONS_ARGS)
CORVANE_ARG_PIN(SwelkinConsPositions, subRow, 1);
CORVANE_ARG_PIN(SwelkinConsPositions, mode, 2);
CORVANE_ARG_PIN(SwelkinConsPositions, NPTS, 3);
CORVANE_ARG_PIN(SwelkinConsPositions, fSolAnalitica, 11);
CORVANE_ARG_PIN(SwelkinConsPositions, fIff, 12);
CORVANE_ARG_PIN(SwelkinConsPositions, nwavs, 13);
CORVANE_ARG_PIN(SwelkinConsPositions, EPS, 14);
CORVANE_ARG_PIN(SwelkinConsPositions, fCoefAmortFundo, 16);
CORVANE_ARG_PIN(SwelkinConsPositions, freqs, 17);
CORVANE_ARG_PIN(SwelkinConsPositions, amplitudes, 27);
static_assert(SwelkinConsPositions::count == 27, "CONS takes 27 arguments");
CORVANE_ARG_STRUCT(SwelkinRadstressArgs, SWELKIN_RADSTRESS_ARGS)
CORVANE_ARG_POSITIONS(SwelkinRadstressPositions, SWELKIN_RADSTRESS_ARGS)
CORVANE_ARG_PIN(SwelkinRadstressPositions, NPTS, 1);
CORVANE_ARG_PIN(SwelkinRadstressPositions, C, 8);
CORVANE_ARG_PIN(SwelkinRadstressPositions, nwavs, 9);
CORVANE_ARG_PIN(SwelkinRadstressPositions, EPS, 10);
CORVANE_ARG_PIN(SwelkinRadstressPositions, tideLevel, 14);
CORVANE_ARG_PIN(SwelkinRadstressPositions, dir, 15);
CORVANE_ARG_PIN(SwelkinRadstressPositions, amplitudes, 24);
static_assert(SwelkinRadstressPositions::count == 24, "RADSTRESS takes 24 arguments");
CORVANE_ARG_STRUCT(SwelkinFdcalcsArgs, SWELKIN_FDCALCS_ARGS)
CORVANE_ARG_POSITIONS(SwelkinFdcalcsPositions, SWELKIN_FDCALCS_ARGS)
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, row, 1);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, fSolAnalitica, 15);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, iflag, 16);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, status, 18);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, ffpeak, 19);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, EPS, 25);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, freqs, 26);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, S5, 35);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, height, 36);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, syy, 41);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, lineWork1, 42);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, meanLevel, 44);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, amplitudes2, 45);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, amplitudes, 46);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, dx, 47);
CORVANE_ARG_PIN(SwelkinFdcalcsPositions, dy, 48);
static_assert(SwelkinFdcalcsPositions::count == 48, "FDCALCS takes 48 arguments");
CORVANE_ARG_STRUCT(SwelkinRbconArgs, SWELKIN_RBCON_ARGS)
CORVANE_ARG_POSITIONS(SwelkinRbconPositions, SWELKIN_RBCON_ARGS)
CORVANE_ARG_PIN(SwelkinRbconPositions, NPTS, 1);
CORVANE_ARG_PIN(SwelkinRbconPositions, T, 6);
CORVANE_ARG_PIN(SwelkinRbconPositions, freqWork, 7);
CORVANE_ARG_PIN(SwelkinRbconPositions, amplitudes, 14);
static_assert(SwelkinRbconPositions::count == 14, "RBCON takes 14 arguments");
#endif

#endif
