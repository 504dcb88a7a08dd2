/* Tolvik: sediment bed engine (bed-level change of a single or layered bed).
 *
 * Public interface of libTolvik.so. TOLVIK_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value; arrays and every output
 * by pointer; arrays are 1-based in the descriptions below and column-major.
 * NN nodes, NE elements, NEQUACOES formula columns, NCLS sediment classes,
 * NPOSFR boundary positions (the first NPOSCONT run along the mesh contour,
 * corner, mid-side, corner, ..., wrapping to position 1).
 *   EUV(3,NN)            level (m), u and v (m/s) of each node
 *   ELEM(NE,9)           element table; column 7 non-zero marks a 9-node
 *                        quadrilateral, otherwise a 6-node triangle
 *   NODREP(NN)           elements containing each node; 100 or more carries a
 *                        mark of 100 (the count is NODREP - 100)
 *   FIX, FIY(NE,9,9)     x and y derivatives of shape function m of element e
 *                        at its node n, at e + NE (m-1) + 9 NE (n-1); filled by
 *                        a first step, read by the later ones
 *   per-formula arrays   HCORR, QSX, QSY, DSEMANT of SEDIUNICO: (NN,NEQUACOES)
 *   per-class arrays     DSEM, QSX, QSY, FRACAO, ESPINIC, CONDINIC (NCLS,NN) and
 *                        VAZSOL (NCLS,NPOSFR) of SEDICAMADA, class fastest;
 *                        DSEMANT (NN,NCLS), node fastest
 *   POSNO(NN)            boundary position of each node or -1; NODAPOS, TIPONO
 *                        (0, 2 free; 1, 3 imposed solid discharge; 2, 3 fixed
 *                        bed), CNX, SNX, COMPLADO (side length at its mid-side
 *                        position) and VAZSOL per boundary position
 *   NCI(NNOSCOND,4)      conditioned nodes A, B and reference nodes A, B;
 *   PNCI(NNOSCOND,3)     coefficient a (or a code of 100 or more), b and c
 * Units: lengths in m, grain diameters in mm, solid discharges in kg/(m s);
 * depth changes are positive when the bed is lowered (HCORR), class changes
 * positive when deposited (DSEM).
 *
 * One run is: a step with PRIMEIRO = 1, which releases whatever an earlier run
 * left held and allocates the working arrays for this call's sizes, then one
 * step per time step (they allocate nothing), and LIBMEMMSM after a
 * single-sediment run. The engine keeps one run's state at a time; the steps
 * report no error: bad input shows in the results. */
#ifndef TOLVIK_H
#define TOLVIK_H

#include "corvane_engine.h"

#define TOLVIK_EXPORTS(X) X(SEDIUNICO) X(SEDICAMADA) X(LIBMEMMSM) X(LIBMEMMS)

/* Filter codes (NDFI, NDAFI, NVSFI): 0 no filtering; N > 0 N passes every
 * step; -N one pass on the first step of a run and then every N steps. */

/* Argument lists of the step exports, each declared once here: the
 * prototypes below, the engine's argument structs and the callers are all
 * generated from these lists (see corvane_engine.h). Numbers in the comments
 * are positions. */
// clang-format off
#define TOLVIK_SEDIUNICO_ARGS(A) \
    /* 1-6 node roughness, bed depth (positive down), coordinates, level and velocity, erodible thickness */ \
    A(const double*, RUG) A(const double*, Z) A(const double*, X) A(const double*, Y) A(const double*, EUV) \
    A(const double*, ESPLIM) \
    /* 7-9 accumulated depth change and solid discharge per formula column (in/out) */ \
    A(double*, HCORR) A(double*, QSX) A(double*, QSY) \
    /* 10-14 imposed solid discharge per boundary position, node area, wave period, orbital velocity, direction */ \
    A(const double*, VAZSOL) A(const double*, AREANO) A(const double*, TP) A(const double*, UBM) \
    A(const double*, DPO) \
    /* 15-18 internal-condition coefficients, boundary normals and side lengths */ \
    A(const double*, PNCI) A(const double*, CNX) A(const double*, SNX) A(const double*, COMPLADO) \
    /* 19-21 shape-function derivatives (filled by a first step), depth change before the step (in/out) */ \
    A(double*, FIX) A(double*, FIY) A(double*, DSEMANT) \
    /* 22-28 element table, element counts, formula codes, boundary positions and types, condition nodes */ \
    A(const int32_t*, ELEM) A(const int32_t*, NODREP) A(const int32_t*, EQUACAO) A(const int32_t*, POSNO) \
    A(const int32_t*, NODAPOS) A(const int32_t*, TIPONO) A(const int32_t*, NCI) \
    /* 29-30 breaking waves, nodes without cross-shore transport */ \
    A(const int16_t*, ARREB) A(const int16_t*, NOSNULOS) \
    /* 31-39 time, gravity, time step; sediment and water densities, diameter (mm), tolerance, viscosity, porosity */ \
    A(double, TEMPO) A(double, GRAV) A(double, DT) A(double, RHOS) A(double, RHOW) A(double, DIAM) \
    A(double, TOL) A(double, VISC) A(double, POROS) \
    /* 40-42 weights of the depth-change, accumulated-change and solid-discharge filters */ \
    A(double, PESODFI) A(double, PESODAFI) A(double, PESOVSFI) \
    /* 43-58 coefficient and exponent of each transport formula */ \
    A(double, CONST1MP) A(double, CONST2MP) A(double, CONST1NI) A(double, CONST2NI) A(double, CONST1EH) \
    A(double, CONST2EH) A(double, CONST1VR) A(double, CONST2VR) A(double, CONST1VRARRASTO) \
    A(double, CONST2VRARRASTO) A(double, CONST1VRSUSP) A(double, CONST2VRSUSP) A(double, CONST1YALIN) \
    A(double, CONST2YALIN) A(double, CONST1MADSEN) A(double, CONST2MADSEN) \
    /* 59-64 wave regularity, morphological factor, breaking index, cross-shore coefficients */ \
    A(double, FREGONDA) A(double, FAM) A(double, INDARREB) A(double, ALFA) A(double, POTENCIA) \
    A(double, ESCALAK) \
    /* 65-67 filter codes */ \
    A(int32_t, NDFI) A(int32_t, NDAFI) A(int32_t, NVSFI) \
    /* 68-72 counts */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NEQUACOES) A(int32_t, NPOSFR) A(int32_t, NPOSCONT) \
    /* 73-77 switches, internal-condition count, first-step flag */ \
    A(int32_t, COMONDAS) A(int32_t, COMTRANSV) A(int32_t, COMCINT) A(int32_t, NNOSCOND) A(int32_t, PRIMEIRO) \
    /* 78 bed volume of sediment through the contour, accumulated (in/out) */ \
    A(double*, VOLFRONT)
// clang-format on

// clang-format off
#define TOLVIK_SEDICAMADA_ARGS(A) \
    /* 1-5 node roughness, bed depth, coordinates, level and velocity */ \
    A(const double*, RUG) A(const double*, Z) A(const double*, X) A(const double*, Y) A(const double*, EUV) \
    /* 6-9 class change and solid discharge per class and node (in/out), imposed discharge per class */ \
    A(double*, DSEM) A(double*, QSX) A(double*, QSY) A(const double*, VAZSOL) \
    /* 10-12 class diameters (mm), class fractions (in/out), total depth change (in/out) */ \
    A(const double*, DIAMCLS) A(double*, FRACAO) A(double*, HCORR) \
    /* 13-15 class tolerance, density and porosity */ \
    A(const double*, TOLCLS) A(const double*, RHOSCLS) A(const double*, POROSCLS) \
    /* 16-18 erodible thickness, initial class thickness, class change carried over from a continued run */ \
    A(const double*, ESPLIM) A(const double*, ESPINIC) A(const double*, CONDINIC) \
    /* 19-21 wave orbital velocity, direction, period */ \
    A(const double*, UBM) A(const double*, DPO) A(const double*, TP) \
    /* 22-26 internal-condition coefficients, boundary normals and side lengths, node area */ \
    A(const double*, PNCI) A(const double*, CNX) A(const double*, SNX) A(const double*, COMPLADO) \
    A(const double*, AREANO) \
    /* 27-29 shape-function derivatives (filled by a first step), class change before the step (in/out) */ \
    A(double*, FIX) A(double*, FIY) A(double*, DSEMANT) \
    /* 30-35 element table, element counts, boundary positions and types, condition nodes */ \
    A(const int32_t*, ELEM) A(const int32_t*, NODREP) A(const int32_t*, POSNO) A(const int32_t*, NODAPOS) \
    A(const int32_t*, TIPONO) A(const int32_t*, NCI) \
    /* 36-37 breaking waves, nodes without cross-shore transport */ \
    A(const int16_t*, ARREB) A(const int16_t*, NOSNULOS) \
    /* 38-42 time, gravity, time step, water density, viscosity */ \
    A(double, TEMPO) A(double, GRAV) A(double, DT) A(double, RHOW) A(double, VISC) \
    /* 43-45 weights of the depth-change, accumulated-change and solid-discharge filters */ \
    A(double, PESODFI) A(double, PESODAFI) A(double, PESOVSFI) \
    /* 46-61 coefficient and exponent of each transport formula */ \
    A(double, CONST1MP) A(double, CONST2MP) A(double, CONST1NI) A(double, CONST2NI) A(double, CONST1EH) \
    A(double, CONST2EH) A(double, CONST1VR) A(double, CONST2VR) A(double, CONST1VRARRASTO) \
    A(double, CONST2VRARRASTO) A(double, CONST1VRSUSP) A(double, CONST2VRSUSP) A(double, CONST1YALIN) \
    A(double, CONST2YALIN) A(double, CONST1MADSEN) A(double, CONST2MADSEN) \
    /* 62-67 wave regularity, morphological factor, breaking index, cross-shore coefficients */ \
    A(double, FREGONDA) A(double, FAM) A(double, INDARREB) A(double, ALFA) A(double, POTENCIA) \
    A(double, ESCALAK) \
    /* 68-69 formula code, armouring switch */ \
    A(int32_t, EQUACAO1) A(int32_t, COMENCOURACAMENTO) \
    /* 70-72 filter codes */ \
    A(int32_t, NDFI) A(int32_t, NDAFI) A(int32_t, NVSFI) \
    /* 73-77 counts */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NPOSFR) A(int32_t, NPOSCONT) A(int32_t, NCLS) \
    /* 78-82 switches, internal-condition count, first-step flag */ \
    A(int32_t, COMONDAS) A(int32_t, COMTRANSV) A(int32_t, COMCINT) A(int32_t, NNOSCOND) A(int32_t, PRIMEIRO) \
    /* 83 bed volume of sediment through the contour, accumulated (in/out) */ \
    A(double*, VOLFRONT)
// clang-format on

CORVANE_BEGIN_DECLS

/* One single-sediment step for every formula column: solid discharge of the
 * column's formula (1 Ackers & White, 2 Engelund & Hansen, 3 van Rijn 2007,
 * 4 Madsen, 5 Meyer-Peter & Mueller, 6 Nielsen, 7 van Rijn 1984, 8 Yalin; any
 * other code moves nothing), boundary and internal conditions, the time-
 * centred divergence on the elements and the Exner update of HCORR with the
 * morphological factor FAM, the erosion limit ESPLIM, the 3 cm deposition
 * limit and the three filters. Updates HCORR, QSX, QSY, DSEMANT and VOLFRONT
 * (which the engine never resets); a first step fills FIX and FIY and sets
 * DSEMANT = HCORR. */
CORVANE_EXPORT void SEDIUNICO(CORVANE_PARAMS(TOLVIK_SEDIUNICO_ARGS));

/* One step of a bed of NCLS classes with formula EQUACAO1: the class
 * capacities at each node worked through the bed's layers (with shielding of
 * thin classes and, with COMENCOURACAMENTO = 1, armouring), the continuity
 * sequence per class, the global volume balance against VOLFRONT, the new
 * fractions and HCORR = min(ESPLIM, -(C + FAM (D - C))) with D the sum of
 * DSEM and C that of CONDINIC. Updates DSEM, QSX, QSY, FRACAO, HCORR, DSEMANT
 * and VOLFRONT; a first step fills FIX and FIY and sets DSEMANT to 0. */
CORVANE_EXPORT void SEDICAMADA(CORVANE_PARAMS(TOLVIK_SEDICAMADA_ARGS));

/* Releases the single-sediment working arrays and the filter accumulator;
 * harmless when nothing is held. */
CORVANE_EXPORT void LIBMEMMSM(void);

/* Releases the several-classes working arrays (not the filter accumulator);
 * harmless when nothing is held. */
CORVANE_EXPORT void LIBMEMMS(void);

CORVANE_END_DECLS

#ifdef __cplusplus
/* Argument structs of the step exports, and the positions their lists keep. */
CORVANE_ARG_STRUCT(TolvikSediunicoArgs, TOLVIK_SEDIUNICO_ARGS)
CORVANE_ARG_POSITIONS(TolvikSediunicoPositions, TOLVIK_SEDIUNICO_ARGS)
CORVANE_ARG_PIN(TolvikSediunicoPositions, RUG, 1);
CORVANE_ARG_PIN(TolvikSediunicoPositions, ESPLIM, 6);
CORVANE_ARG_PIN(TolvikSediunicoPositions, HCORR, 7);
CORVANE_ARG_PIN(TolvikSediunicoPositions, QSY, 9);
CORVANE_ARG_PIN(TolvikSediunicoPositions, VAZSOL, 10);
CORVANE_ARG_PIN(TolvikSediunicoPositions, DPO, 14);
CORVANE_ARG_PIN(TolvikSediunicoPositions, PNCI, 15);
CORVANE_ARG_PIN(TolvikSediunicoPositions, COMPLADO, 18);
CORVANE_ARG_PIN(TolvikSediunicoPositions, FIX, 19);
CORVANE_ARG_PIN(TolvikSediunicoPositions, DSEMANT, 21);
CORVANE_ARG_PIN(TolvikSediunicoPositions, ELEM, 22);
CORVANE_ARG_PIN(TolvikSediunicoPositions, NCI, 28);
CORVANE_ARG_PIN(TolvikSediunicoPositions, ARREB, 29);
CORVANE_ARG_PIN(TolvikSediunicoPositions, NOSNULOS, 30);
CORVANE_ARG_PIN(TolvikSediunicoPositions, TEMPO, 31);
CORVANE_ARG_PIN(TolvikSediunicoPositions, POROS, 39);
CORVANE_ARG_PIN(TolvikSediunicoPositions, PESODFI, 40);
CORVANE_ARG_PIN(TolvikSediunicoPositions, PESOVSFI, 42);
CORVANE_ARG_PIN(TolvikSediunicoPositions, CONST1MP, 43);
CORVANE_ARG_PIN(TolvikSediunicoPositions, CONST2MADSEN, 58);
CORVANE_ARG_PIN(TolvikSediunicoPositions, FREGONDA, 59);
CORVANE_ARG_PIN(TolvikSediunicoPositions, ESCALAK, 64);
CORVANE_ARG_PIN(TolvikSediunicoPositions, NDFI, 65);
CORVANE_ARG_PIN(TolvikSediunicoPositions, NVSFI, 67);
CORVANE_ARG_PIN(TolvikSediunicoPositions, NE, 68);
CORVANE_ARG_PIN(TolvikSediunicoPositions, NPOSCONT, 72);
CORVANE_ARG_PIN(TolvikSediunicoPositions, COMONDAS, 73);
CORVANE_ARG_PIN(TolvikSediunicoPositions, PRIMEIRO, 77);
CORVANE_ARG_PIN(TolvikSediunicoPositions, VOLFRONT, 78);
static_assert(TolvikSediunicoPositions::count == 78, "SEDIUNICO takes 78 arguments");
CORVANE_ARG_STRUCT(TolvikSedicamadaArgs, TOLVIK_SEDICAMADA_ARGS)
CORVANE_ARG_POSITIONS(TolvikSedicamadaPositions, TOLVIK_SEDICAMADA_ARGS)
CORVANE_ARG_PIN(TolvikSedicamadaPositions, RUG, 1);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, EUV, 5);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, DSEM, 6);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, VAZSOL, 9);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, DIAMCLS, 10);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, HCORR, 12);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, TOLCLS, 13);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, POROSCLS, 15);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, ESPLIM, 16);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, CONDINIC, 18);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, UBM, 19);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, TP, 21);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, PNCI, 22);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, AREANO, 26);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, FIX, 27);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, DSEMANT, 29);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, ELEM, 30);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, NCI, 35);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, ARREB, 36);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, NOSNULOS, 37);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, TEMPO, 38);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, VISC, 42);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, PESODFI, 43);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, PESOVSFI, 45);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, CONST1MP, 46);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, CONST2MADSEN, 61);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, FREGONDA, 62);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, ESCALAK, 67);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, EQUACAO1, 68);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, COMENCOURACAMENTO, 69);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, NDFI, 70);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, NVSFI, 72);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, NE, 73);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, NCLS, 77);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, COMONDAS, 78);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, PRIMEIRO, 82);
CORVANE_ARG_PIN(TolvikSedicamadaPositions, VOLFRONT, 83);
static_assert(TolvikSedicamadaPositions::count == 83, "SEDICAMADA takes 83 arguments");
#endif

#endif
