/* Kelvra: 2DH/3D hydrodynamic engine on quadratic finite elements.
 *
 * Public interface of libKelvra.so. KELVRA_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value; arrays and every output
 * by pointer; arrays are 1-based in the descriptions below and column-major
 * (A(m,n) stores A(1,1), A(2,1), ..., A(m,1), A(1,2), ...). The caller owns and
 * sizes every array. NN nodes, NE elements, NEQ = 3 NN unknowns; a (3,NN)
 * array holds level, U and V of node 1, then of node 2, and so on.
 *
 * One run is: PREPROCMH once, then PASSOMH once per time step (CALCRO before
 * it when a water-quality model is coupled), and LIBERAMEM at the end, on the
 * normal end and on the error path alike. The time step keeps its working
 * arrays between calls (one run at a time, from one thread). */
#ifndef KELVRA_H
#define KELVRA_H

#include "corvane_engine.h"

#define KELVRA_EXPORTS(X) X(PREPROCMH) X(PASSOMH) X(CALCRO) X(TOTALDEPTH) X(LIBERAMEM) X(MONTACHD) X(DUTOSOL)

/* Error codes of PASSOMH (argument codErro). */
enum {
    KELVRA_OK = 0,
    KELVRA_POROUS_ABOVE = 1,         /* negative porous water column, level above the transition zone */
    KELVRA_POROUS_INSIDE = 2,        /* ... level inside the transition zone */
    KELVRA_POROUS_BELOW = 3,         /* ... level in the porous layer */
    KELVRA_DIVERGED = 4,             /* a level or velocity beyond 1e4 in magnitude, or not finite */
    KELVRA_GMRES_WORKSPACE = 6,      /* GMRES work space exhausted */
    KELVRA_FACTOR_FAILED = 7,        /* direct LU failure, or ILUT failure */
    KELVRA_SHALLOW_NODE = 8,         /* a node or a discharge boundary entry became too shallow */
    KELVRA_GMRES_NO_CONVERGENCE = 9, /* GMRES reached its product limit */
    KELVRA_GMRES_BREAKDOWN = 10,     /* GMRES breakdown */
    KELVRA_TOO_MANY_NEIGHBOURS = 11, /* a node has more than 37 neighbours; NumIteracoes holds the node */
    KELVRA_INTERNAL_FAILURE = 12     /* out of memory; a node number outside 1..NN; a later call of a run
                                        without its first call, or with other sizes (NN, NE, NEQ, NN1,
                                        NPV) or choices (Tipo3D, Solver, MetodoSolucao, ModoIntegracao)
                                        than its first call, which then changes nothing; a solution
                                        method or layered mode this build does not provide */
};

/* Error codes of PREPROCMH (argument codErro) that are not the step's. */
enum {
    KELVRA_PRE_AREA = 1,               /* corner triangle without positive area (IELERR) */
    KELVRA_PRE_JACOBIAN = 2,           /* Jacobian <= 0, a mid-side node off its edge (IELERR, IMEIO), or a
                                          node number outside 1..NN (IELERR) */
    KELVRA_PRE_SLOPE = 4,              /* negative bank slope (INOERR) */
    KELVRA_PRE_KIND = 5,               /* land kind outside 0..20, or a boundary node outside 1..NN (INOERR) */
    KELVRA_PRE_DRY = 6,                /* dry nodes (not fatal) */
    KELVRA_PRE_ROUGHNESS = 7,          /* roughness <= 0 (INOERR) */
    KELVRA_PRE_TOO_MANY_ELEMENTS = 8,  /* a node in more than 9 elements (INOERR) */
    KELVRA_PRE_TOO_MANY_NEIGHBOURS = 9 /* a node with more than 37 neighbours (INOERR) */
};

/* Results of MONTACHD. On any code but 0 the contributions ch and chp are
 * zero and IMMP is 0, so no stale tide is carried on. */
enum {
    KELVRA_TIDE_OK = 0,
    KELVRA_TIDE_UNKNOWN_CONSTITUENT = 1, /* a station code is not in konall (or no set-up was made) */
    KELVRA_TIDE_UNKNOWN_COMPONENT = 2,   /* a shallow-water component is not in konall */
    KELVRA_TIDE_BAD_DATE = 3,            /* the reference date is not a valid date */
    KELVRA_TIDE_INTERNAL_FAILURE = 4     /* out of memory, or another failure inside the engine */
};

/* Results of DUTOSOL that are not a node number. */
enum {
    KELVRA_STRUCTURES_OK = 0,
    KELVRA_STRUCTURES_NODE_ZERO = -1,       /* a pair or level node number is 0 (a table row left empty) */
    KELVRA_STRUCTURES_INTERNAL_FAILURE = -2 /* a failure inside the engine; BV2 and the reversal memory
                                               may be partly written */
};

/* Fixed capacities: elements around a node (NODCON columns) and the
 * neighbour list of a node, the node itself included. */
#define KELVRA_MAX_ELEMENTS_PER_NODE 9
#define KELVRA_MAX_NEIGHBOURS 37

/* Argument lists of the long exports, each declared once here: the
 * prototypes below, the engine's argument structs and the program's calls
 * are all generated from these lists (see corvane_engine.h), so the order
 * is written in one place only. Numbers in the comments are positions. */
// clang-format off
#define KELVRA_PREPROCMH_ARGS(A) \
    /* 1-7 counts and switches */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NEQ) A(int32_t, NN1) A(int32_t, NN2) A(int32_t, NN2CT) \
    A(int32_t, ModoVertices) \
    /* 8-11 error code and where it happened */ \
    A(int32_t*, codErro) A(int32_t*, IELERR) A(int32_t*, INOERR) A(int32_t*, IMEIO) \
    /* 12-15 orientation, bank slope limit, latitude (degrees) and Coriolis factor */ \
    A(double, AnguloNorteX) A(double, TaludeMaximo) A(double, Latitude) A(double, ZCor) \
    /* 16-21 mesh and boundary lists */ \
    A(const int32_t*, Elementos) A(const int32_t*, NBV1) A(const int32_t*, NN1C) A(const int32_t*, NN2C) \
    A(const int32_t*, MNX1) A(const int32_t*, NBV2) \
    /* 22-26 incidence and flags out */ \
    A(int32_t*, NN2T) A(int32_t*, NODREP) A(int32_t*, NODCON) A(int32_t*, NSECO) A(int32_t*, DryNode) \
    /* 27-30 node data: coordinates in/out, depth and roughness in */ \
    A(double*, X) A(double*, Y) A(const double*, Z) A(const double*, Rugosidade) \
    /* 31-34 boundary data: normal depth gradient out, normal angles in/out, bank slopes */ \
    A(double*, HN) A(double*, ANX1) A(double*, ANX2) A(const double*, SLOPE) \
    /* 35-38 normals out, initial state in, Coriolis parameter out */ \
    A(double*, SNX) A(double*, CNX) A(const double*, EUV1) A(double*, CORIF)
// clang-format on

// clang-format off
#define KELVRA_PASSOMH_ARGS(A) \
    /* 1-5 boundary normal data and element parameters (SNX, CNX in/out) */ \
    A(const double*, HN) A(double*, SNX) A(double*, CNX) A(const double*, CORIF) A(const double*, EdVis) \
    /* 6-8 open-boundary levels (in/out: external basin), land-boundary values, flooding levels */ \
    A(double*, BV1) A(const double*, BV2) A(const double*, ZALAGA) \
    /* 9-12 wind stress at the previous and at the new time */ \
    A(const double*, Tsx1) A(const double*, Tsy1) A(const double*, Tsx) A(const double*, Tsy) \
    /* 13-18 layered velocities (in/out), vertical velocity (out), layered density (not used) */ \
    A(double*, U0) A(double*, U2) A(double*, V0) A(double*, V2) A(double*, W0) A(const double*, RO3D) \
    /* 19-22 absorbing nodes: weight, prescribed U, V and level */ \
    A(const double*, CABSOR) A(const double*, UAB) A(const double*, VAB) A(const double*, EAB) \
    /* 23-27 node coordinates, depth at rest, depth before the last bed change, roughness */ \
    A(const double*, X) A(const double*, Y) A(const double*, H) A(const double*, HANT) \
    A(const double*, Rugosidade) \
    /* 28-30 solutions one and two steps back, latest solution / right-hand side / new solution */ \
    A(double*, EUV1) A(double*, EUV2) A(double*, GRHS) \
    /* 31-34 density, net vertical flux, radiation weight per open entry, nodal area */ \
    A(const double*, RO) A(const double*, PEI) A(const double*, TEMPORAD) A(const double*, AREANO) \
    /* 35-38 structures: drag coefficient, height, width (in/out), plan area of a unit */ \
    A(const double*, CoefArrasto) A(const double*, Altura) A(double*, Largura) A(const double*, AreaSecao) \
    /* 39-44 waves: bed orbital velocity (in/out), direction, radiation stresses, mean level */ \
    A(double*, UBM) A(const double*, DPO) A(const double*, SXX) A(const double*, SYY) A(const double*, SXY) \
    A(const double*, WMSL) \
    /* 45-46 coefficients of the level and velocity internal conditions */ \
    A(const double*, PNCIE) A(const double*, PNCIV) \
    /* 47 Courant number per element (out) */ \
    A(double*, NCOURANT) \
    /* 48-50 floating structures: draft and fixed level; Courant factor per element (set on the first call) */ \
    A(const double*, Dfe) A(const double*, Zfix) A(double*, DTELE) \
    /* 51-56 profile nodes, vertex flags (in/out), incidence, open-boundary modes, dry flags (out) */ \
    A(const int32_t*, Nim) A(int32_t*, NN2T) A(const int32_t*, NODREP) A(const int32_t*, NODCON) \
    A(const int32_t*, MNX1) \
    A(int32_t*, DryNode) \
    /* 57-61 absorbing nodes, connectivity, open- and land-boundary lists, land piece sizes */ \
    A(const int32_t*, LISTA) A(const int32_t*, Elementos) A(const int32_t*, NBV1) A(const int32_t*, NBV2) \
    A(const int32_t*, NN2C) \
    /* 62-64 structures: unit count (in/out), node; absorption modes */ \
    A(int32_t*, Quantidade) A(const int32_t*, NoEstrutura) A(const int32_t*, ModoAbsorcao) \
    /* 65-66 nodes of the level and velocity internal conditions */ \
    A(const int32_t*, NCIE) A(const int32_t*, NCIV) \
    /* 67-71 filter scales (converted in place on the first call), Courant mean and maximum (out) */ \
    A(double*, Sfwx) A(double*, Sfwy) A(double*, Sfwt) A(double*, CourantMedio) A(double*, CourantMaximo) \
    /* 72-80 counts */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NN2CT) A(int32_t, Tipo3D) A(int32_t, NPV) A(int32_t, NN1) \
    A(int32_t, NN2) \
    A(int32_t, NNIM) A(int32_t, NEQ) \
    /* 81-90 switches and counts of the forcing and boundaries */ \
    A(int32_t, TipoVento) A(int32_t, ModoViscosidade) A(int32_t, TipoFA) A(int32_t, TipoFT) \
    A(int32_t, ModoVertices) \
    A(int32_t, MQBV2) A(int32_t, NSBT) A(int32_t, NSBI) A(int32_t, NumNosAbs) A(int32_t, NumeroTotal) \
    /* 91-93 counts of the three smoothings of the solution */ \
    A(int32_t, EQF) A(int32_t, EFI) A(int32_t, VFI) \
    /* 94-99 solver and discretisation choices */ \
    A(int32_t, Solver) A(int32_t, NumTermos) A(int32_t, ComAdveccao) A(int32_t, ComAbsorcao) \
    A(int32_t, ModoIntegracao) \
    A(int32_t, TipoEfeitoOndas) \
    /* 100-104 internal conditions and solution method */ \
    A(int32_t, COMCINTE) A(int32_t, NumNosCondE) A(int32_t, COMCINTV) A(int32_t, NumNosCondV) \
    A(int32_t, MetodoSolucao) \
    /* 105-109 times (s) and the sediment step ratio */ \
    A(double, Tempo) A(double, TempoInicial) A(double, TempoFinal) A(double, DT) A(double, RDTSED) \
    /* 110-116 physical constants and coefficients */ \
    A(double, CteVonKarman) A(double, Gravidade) A(double, Sedv) A(double, ZBST) A(double, CoefDeslizamento) \
    A(double, TaludeMaximo) A(double, DTABE) \
    /* 117-121 solver tolerances and smoothing weights */ \
    A(double, TolConv) A(double, TolPerm) A(double, powerEQF) A(double, powerEFI) A(double, powerVFI) \
    /* 122-128 reference density and porous-layer parameters */ \
    A(double, MassaEspecificaAgua) A(double, PermeabilidadeMeioPoroso) A(double, EspessuraMeioPoroso) \
    A(double, EspessuraZonaTrans) A(double, AssimetriaTransicao) A(double, FatorRugosidade) \
    A(double, CalibradorCeleridade) \
    /* 129-130 outputs: error code, solver iterations */ \
    A(int32_t*, codErro) A(int32_t*, NumIteracoes)
// clang-format on

// clang-format off
#define KELVRA_DUTOSOL_ARGS(A) \
    /* 1-4 time, gravity, land-boundary values (in/out), node roughness */ \
    A(double, Tempo) A(double, Gravidade) A(double*, BV2) A(const double*, Rugosidade) \
    /* 5-8 reversal memory of sills and ducts (in/out) */ \
    A(double*, TREVSOL) A(double*, QREVSOL) A(double*, TREVDUTO) A(double*, QREVDUTO) \
    /* 9-14 ducts: loss coefficients, length, wall roughness, hydraulic radius, area; pair shares */ \
    A(const double*, CargaDuto) A(const double*, compDuto) A(const double*, RugDuto) A(const double*, RHDuto) \
    A(const double*, ahDuto) A(const double*, fvduto) \
    /* 15-18 the three latest solutions and the node depth */ \
    A(const double*, GRHS) A(const double*, EUV1) A(const double*, EUV2) A(const double*, Z) \
    /* 19-23 sills: crest, coefficient times sqrt(2g), gate height; transition times */ \
    A(const double*, CTCRISTA) A(const double*, QSOL) A(const double*, AltBas) A(const double*, TempoTransicao) \
    A(const double*, TempoTransicaoSol) \
    /* 24-35 land-boundary nodes, pair lists, level nodes, section kinds and flap gates */ \
    A(const int32_t*, NBV2) A(const int32_t*, NODUTO) A(const int32_t*, IFNODUTO) A(const int32_t*, TipoDuto) \
    A(const int32_t*, NOSOL) A(const int32_t*, IFNOSOL) A(const int32_t*, NONIVELASOL) \
    A(const int32_t*, NONIVELBSOL) \
    A(const int32_t*, NONIVELADUTO) A(const int32_t*, NONIVELBDUTO) A(const int32_t*, PortaBasculanteDuto) \
    A(const int32_t*, PortaBasculanteSol) \
    /* 36-42 switch and counts */ \
    A(int32_t, MQBV2) A(int32_t, NN2) A(int32_t, NN) A(int32_t, nDuto) A(int32_t, ndimNo) A(int32_t, nSoleira) \
    A(int32_t, ndimnosol)
// clang-format on

// clang-format off
#define KELVRA_MONTACHD_ARGS(A) \
    /* 1-7 station phases and amplitudes; frequencies and tables of the constituent set */ \
    A(const double*, pha) A(const double*, amp) A(const double*, freq) A(const double*, ampsat) \
    A(const double*, ph) \
    A(const double*, coef) A(const double*, semi) \
    /* 8-12 contributions out, point time offsets (s), recurrence factors and frequencies out */ \
    A(double*, ch) A(double*, chp) A(const double*, phabv1) A(double*, twoc) A(double*, sig) \
    /* 13-27 station codes, table codes, components, Doodson numbers, satellites; positions out */ \
    A(const int32_t*, kon) A(const int32_t*, konall) A(const int32_t*, konco) A(const int32_t*, ii) \
    A(const int32_t*, jj) \
    A(const int32_t*, kk) A(const int32_t*, ll) A(const int32_t*, mm) A(const int32_t*, nn) \
    A(const int32_t*, nj) \
    A(const int32_t*, ldel) A(const int32_t*, mdel) A(const int32_t*, ndel) A(const int32_t*, ir) \
    A(int32_t*, indx) \
    /* 28-33 latitude (degrees) and model times (s) */ \
    A(double, Latitude) A(double, Tempo) A(double, passoTempoModelo) A(double, TEMPOINICIOSIMULACAO) \
    A(double, TempoReinicio) \
    A(double, tempoFinal) \
    /* 34-39 counts */ \
    A(int32_t, ntc) A(int32_t, ntotal) A(int32_t, ntidal) A(int32_t, nsat) A(int32_t, ncar) A(int32_t, nPontos) \
    /* 40-43 reference date (model time 0 is its 00:00) and the month of the last build (in/out) */ \
    A(int32_t, IDD0) A(int32_t, IMM0) A(int32_t, IYY0) A(int32_t*, IMMP)
// clang-format on

CORVANE_BEGIN_DECLS

/* Pre-processing of mesh and boundaries, once per run before the first step:
 * dry-node check, incidence lists, element checks, straightening of mid-side
 * and centre nodes (X and Y rewritten in place), boundary normals, normal
 * depth gradients, vertex flags and the Coriolis parameter per element.
 * Reports through codErro (0, or the codes above; 6 is not fatal). */
CORVANE_EXPORT void PREPROCMH(CORVANE_PARAMS(KELVRA_PREPROCMH_ARGS));

/* One hydrodynamic time step. On entry GRHS, EUV1 and EUV2 hold the three
 * latest solutions, one DT apart; on return EUV1 and EUV2 hold the two before
 * the new one and GRHS the new solution. The first call of a run has
 * Tempo = TempoInicial + DT. Error code in codErro (see above).
 * The assembly and the matrix products of the step run on the engine's own
 * threads: up to as many as the environment variable CORVANE_KELVRA_THREADS
 * says (1 to 64) when the run's first call is made, else the machine's
 * cores, at most 8 (a small system takes fewer); they are stopped by
 * LIBERAMEM. The results are the same bits on any number of threads. */
CORVANE_EXPORT void PASSOMH(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS));

/* Water density (kg/m3) per node from salinity and temperature (NN <= 0:
 * nothing written). */
CORVANE_EXPORT void CALCRO(int32_t NN, double* RO, const double* SAL, const double* TEMP);

/* Equivalent total depth of a node under the porous-layer wetting and drying
 * scheme; the result is also stored in HTOT. */
CORVANE_EXPORT double TOTALDEPTH(double H, double ELEV, double PermeabilidadeMeioPoroso, double EspessuraMeioPoroso,
                                 double EspessuraZonaTrans, double AssimetriaTransicao, double Rugosidade,
                                 double* HTOT);

/* Pipes and sills: the discharge of each structure from the filtered levels
 * at its two level nodes, written with opposite signs into BV2 at the
 * land-boundary entries of its node pairs (velocities when MQBV2 = 0, else
 * discharges per unit width). Sills first, then ducts. TREVSOL, QREVSOL,
 * TREVDUTO and QREVDUTO carry the flow-reversal memory from step to step.
 * Returns KELVRA_STRUCTURES_OK (0), or the number of the first structure
 * node that is not in NBV2 (or a level node outside 1..NN), whose pair or
 * structure is not written, or another KELVRA_STRUCTURES_* code (negative). */
CORVANE_EXPORT int32_t DUTOSOL(CORVANE_PARAMS(KELVRA_DUTOSOL_ARGS));

/* Dated harmonic tide at nPontos points for the caller's recurrence
 * ch := twoc ch - chp: per point i and station constituent j the
 * contributions ch(i,j) one step and chp(i,j) two steps before Tempo, with
 * the nodal corrections of the calendar month (rebuilt when the month
 * differs from IMMP), the recurrence factor twoc(j), the frequency sig(j)
 * (cycles per hour) and the table position indx(j). The set-up call has
 * Tempo = TempoReinicio. Tables as the tide engines hold them: main
 * constituents with Doodson numbers ii..nn, phase constants semi and
 * satellite counts nj, satellites (ldel, mdel, ndel, ph, ampsat, ir), then
 * shallow-water constituents with component counts nj, components konco and
 * coefficients coef; konall the code of every table entry, freq its
 * frequency (read only). Safe to call from several threads at once for
 * different output arrays. Returns a KELVRA_TIDE_* code. */
CORVANE_EXPORT int32_t MONTACHD(CORVANE_PARAMS(KELVRA_MONTACHD_ARGS));

/* Releases the working arrays of the time step; harmless when none exist. */
CORVANE_EXPORT void LIBERAMEM(void);

CORVANE_END_DECLS

#ifdef __cplusplus
/* Argument structs of the long exports, and the positions their lists keep. */
CORVANE_ARG_STRUCT(KelvraPreprocmhArgs, KELVRA_PREPROCMH_ARGS)
CORVANE_ARG_POSITIONS(KelvraPreprocmhPositions, KELVRA_PREPROCMH_ARGS)
CORVANE_ARG_PIN(KelvraPreprocmhPositions, NE, 1);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, ModoVertices, 7);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, codErro, 8);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, IMEIO, 11);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, AnguloNorteX, 12);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, ZCor, 15);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, Elementos, 16);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, NBV2, 21);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, NN2T, 22);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, DryNode, 26);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, X, 27);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, Rugosidade, 30);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, HN, 31);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, SLOPE, 34);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, SNX, 35);
CORVANE_ARG_PIN(KelvraPreprocmhPositions, CORIF, 38);
static_assert(KelvraPreprocmhPositions::count == 38, "PREPROCMH takes 38 arguments");
CORVANE_ARG_STRUCT(KelvraPassomhArgs, KELVRA_PASSOMH_ARGS)
CORVANE_ARG_POSITIONS(KelvraPassomhPositions, KELVRA_PASSOMH_ARGS)
CORVANE_ARG_PIN(KelvraPassomhPositions, HN, 1);
CORVANE_ARG_PIN(KelvraPassomhPositions, EdVis, 5);
CORVANE_ARG_PIN(KelvraPassomhPositions, BV1, 6);
CORVANE_ARG_PIN(KelvraPassomhPositions, ZALAGA, 8);
CORVANE_ARG_PIN(KelvraPassomhPositions, Tsx1, 9);
CORVANE_ARG_PIN(KelvraPassomhPositions, Tsy, 12);
CORVANE_ARG_PIN(KelvraPassomhPositions, U0, 13);
CORVANE_ARG_PIN(KelvraPassomhPositions, RO3D, 18);
CORVANE_ARG_PIN(KelvraPassomhPositions, CABSOR, 19);
CORVANE_ARG_PIN(KelvraPassomhPositions, EAB, 22);
CORVANE_ARG_PIN(KelvraPassomhPositions, X, 23);
CORVANE_ARG_PIN(KelvraPassomhPositions, Rugosidade, 27);
CORVANE_ARG_PIN(KelvraPassomhPositions, EUV1, 28);
CORVANE_ARG_PIN(KelvraPassomhPositions, GRHS, 30);
CORVANE_ARG_PIN(KelvraPassomhPositions, RO, 31);
CORVANE_ARG_PIN(KelvraPassomhPositions, AREANO, 34);
CORVANE_ARG_PIN(KelvraPassomhPositions, CoefArrasto, 35);
CORVANE_ARG_PIN(KelvraPassomhPositions, AreaSecao, 38);
CORVANE_ARG_PIN(KelvraPassomhPositions, UBM, 39);
CORVANE_ARG_PIN(KelvraPassomhPositions, WMSL, 44);
CORVANE_ARG_PIN(KelvraPassomhPositions, PNCIE, 45);
CORVANE_ARG_PIN(KelvraPassomhPositions, PNCIV, 46);
CORVANE_ARG_PIN(KelvraPassomhPositions, NCOURANT, 47);
CORVANE_ARG_PIN(KelvraPassomhPositions, Dfe, 48);
CORVANE_ARG_PIN(KelvraPassomhPositions, DTELE, 50);
CORVANE_ARG_PIN(KelvraPassomhPositions, Nim, 51);
CORVANE_ARG_PIN(KelvraPassomhPositions, DryNode, 56);
CORVANE_ARG_PIN(KelvraPassomhPositions, LISTA, 57);
CORVANE_ARG_PIN(KelvraPassomhPositions, NN2C, 61);
CORVANE_ARG_PIN(KelvraPassomhPositions, Quantidade, 62);
CORVANE_ARG_PIN(KelvraPassomhPositions, ModoAbsorcao, 64);
CORVANE_ARG_PIN(KelvraPassomhPositions, NCIE, 65);
CORVANE_ARG_PIN(KelvraPassomhPositions, NCIV, 66);
CORVANE_ARG_PIN(KelvraPassomhPositions, Sfwx, 67);
CORVANE_ARG_PIN(KelvraPassomhPositions, CourantMaximo, 71);
CORVANE_ARG_PIN(KelvraPassomhPositions, NE, 72);
CORVANE_ARG_PIN(KelvraPassomhPositions, NEQ, 80);
CORVANE_ARG_PIN(KelvraPassomhPositions, TipoVento, 81);
CORVANE_ARG_PIN(KelvraPassomhPositions, NumeroTotal, 90);
CORVANE_ARG_PIN(KelvraPassomhPositions, EQF, 91);
CORVANE_ARG_PIN(KelvraPassomhPositions, VFI, 93);
CORVANE_ARG_PIN(KelvraPassomhPositions, Solver, 94);
CORVANE_ARG_PIN(KelvraPassomhPositions, TipoEfeitoOndas, 99);
CORVANE_ARG_PIN(KelvraPassomhPositions, COMCINTE, 100);
CORVANE_ARG_PIN(KelvraPassomhPositions, MetodoSolucao, 104);
CORVANE_ARG_PIN(KelvraPassomhPositions, Tempo, 105);
CORVANE_ARG_PIN(KelvraPassomhPositions, RDTSED, 109);
CORVANE_ARG_PIN(KelvraPassomhPositions, CteVonKarman, 110);
CORVANE_ARG_PIN(KelvraPassomhPositions, DTABE, 116);
CORVANE_ARG_PIN(KelvraPassomhPositions, TolConv, 117);
CORVANE_ARG_PIN(KelvraPassomhPositions, powerVFI, 121);
CORVANE_ARG_PIN(KelvraPassomhPositions, MassaEspecificaAgua, 122);
CORVANE_ARG_PIN(KelvraPassomhPositions, CalibradorCeleridade, 128);
CORVANE_ARG_PIN(KelvraPassomhPositions, codErro, 129);
CORVANE_ARG_PIN(KelvraPassomhPositions, NumIteracoes, 130);
static_assert(KelvraPassomhPositions::count == 130, "PASSOMH takes 130 arguments");
CORVANE_ARG_STRUCT(KelvraDutosolArgs, KELVRA_DUTOSOL_ARGS)
CORVANE_ARG_POSITIONS(KelvraDutosolPositions, KELVRA_DUTOSOL_ARGS)
CORVANE_ARG_PIN(KelvraDutosolPositions, Tempo, 1);
CORVANE_ARG_PIN(KelvraDutosolPositions, Rugosidade, 4);
CORVANE_ARG_PIN(KelvraDutosolPositions, TREVSOL, 5);
CORVANE_ARG_PIN(KelvraDutosolPositions, QREVDUTO, 8);
CORVANE_ARG_PIN(KelvraDutosolPositions, CargaDuto, 9);
CORVANE_ARG_PIN(KelvraDutosolPositions, fvduto, 14);
CORVANE_ARG_PIN(KelvraDutosolPositions, GRHS, 15);
CORVANE_ARG_PIN(KelvraDutosolPositions, Z, 18);
CORVANE_ARG_PIN(KelvraDutosolPositions, CTCRISTA, 19);
CORVANE_ARG_PIN(KelvraDutosolPositions, TempoTransicaoSol, 23);
CORVANE_ARG_PIN(KelvraDutosolPositions, NBV2, 24);
CORVANE_ARG_PIN(KelvraDutosolPositions, PortaBasculanteSol, 35);
CORVANE_ARG_PIN(KelvraDutosolPositions, MQBV2, 36);
CORVANE_ARG_PIN(KelvraDutosolPositions, ndimnosol, 42);
static_assert(KelvraDutosolPositions::count == 42, "DUTOSOL takes 42 arguments");
CORVANE_ARG_STRUCT(KelvraMontachdArgs, KELVRA_MONTACHD_ARGS)
CORVANE_ARG_POSITIONS(KelvraMontachdPositions, KELVRA_MONTACHD_ARGS)
CORVANE_ARG_PIN(KelvraMontachdPositions, pha, 1);
CORVANE_ARG_PIN(KelvraMontachdPositions, semi, 7);
CORVANE_ARG_PIN(KelvraMontachdPositions, ch, 8);
CORVANE_ARG_PIN(KelvraMontachdPositions, sig, 12);
CORVANE_ARG_PIN(KelvraMontachdPositions, kon, 13);
CORVANE_ARG_PIN(KelvraMontachdPositions, indx, 27);
CORVANE_ARG_PIN(KelvraMontachdPositions, Latitude, 28);
CORVANE_ARG_PIN(KelvraMontachdPositions, tempoFinal, 33);
CORVANE_ARG_PIN(KelvraMontachdPositions, ntc, 34);
CORVANE_ARG_PIN(KelvraMontachdPositions, nPontos, 39);
CORVANE_ARG_PIN(KelvraMontachdPositions, IDD0, 40);
CORVANE_ARG_PIN(KelvraMontachdPositions, IMMP, 43);
static_assert(KelvraMontachdPositions::count == 43, "MONTACHD takes 43 arguments");
#endif

#endif
