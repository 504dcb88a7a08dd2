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

#define KELVRA_EXPORTS(X) X(PREPROCMH) X(PASSOMH) X(CALCRO) X(TOTALDEPTH) X(LIBERAMEM) X(MONTACHD) \
    X(DUTOSOL)

/* Error codes of PASSOMH (argument codErro). */
enum {
    KELVRA_OK = 0,
    KELVRA_POROUS_ABOVE = 1,        /* negative porous water column, level above the transition zone */
    KELVRA_POROUS_INSIDE = 2,       /* ... level inside the transition zone */
    KELVRA_POROUS_BELOW = 3,        /* ... level in the porous layer */
    KELVRA_DIVERGED = 4,            /* a level or velocity beyond 1e4 in magnitude, or not finite */
    KELVRA_GMRES_WORKSPACE = 6,     /* GMRES work space exhausted */
    KELVRA_FACTOR_FAILED = 7,       /* direct LU failure, or ILUT failure */
    KELVRA_SHALLOW_NODE = 8,        /* a node or a discharge boundary entry became too shallow */
    KELVRA_GMRES_NO_CONVERGENCE = 9,/* GMRES reached its product limit */
    KELVRA_GMRES_BREAKDOWN = 10,    /* GMRES breakdown */
    KELVRA_TOO_MANY_NEIGHBOURS = 11,/* a node has more than 37 neighbours; NumIteracoes holds the node */
    KELVRA_INTERNAL_FAILURE = 12    /* out of memory; a node number outside 1..NN; a later call of a run
                                       without its first call, or with other sizes; a solution method
                                       or layered mode this build does not provide */
};

/* Error codes of PREPROCMH (argument codErro) that are not the step's. */
enum {
    KELVRA_PRE_AREA = 1,            /* corner triangle without positive area (IELERR) */
    KELVRA_PRE_JACOBIAN = 2,        /* Jacobian <= 0, a mid-side node off its edge (IELERR, IMEIO), or a
                                       node number outside 1..NN (IELERR) */
    KELVRA_PRE_SLOPE = 4,           /* negative bank slope (INOERR) */
    KELVRA_PRE_KIND = 5,            /* land kind outside 0..20, or a boundary node outside 1..NN (INOERR) */
    KELVRA_PRE_DRY = 6,             /* dry nodes (not fatal) */
    KELVRA_PRE_ROUGHNESS = 7,       /* roughness <= 0 (INOERR) */
    KELVRA_PRE_TOO_MANY_ELEMENTS = 8,  /* a node in more than 9 elements (INOERR) */
    KELVRA_PRE_TOO_MANY_NEIGHBOURS = 9 /* a node with more than 37 neighbours (INOERR) */
};

/* Results of MONTACHD. On any code but 0 the contributions ch and chp are
 * zero and IMMP is 0, so no stale tide is carried on. */
enum {
    KELVRA_TIDE_OK = 0,
    KELVRA_TIDE_UNKNOWN_CONSTITUENT = 1, /* a station code is not in konall (or no set-up was made) */
    KELVRA_TIDE_UNKNOWN_COMPONENT = 2,   /* a shallow-water component is not in konall */
    KELVRA_TIDE_BAD_DATE = 3             /* the reference date is not a valid date */
};

/* Fixed capacities: elements around a node (NODCON columns) and the
 * neighbour list of a node, the node itself included. */
#define KELVRA_MAX_ELEMENTS_PER_NODE 9
#define KELVRA_MAX_NEIGHBOURS 37

CORVANE_BEGIN_DECLS

/* Pre-processing of mesh and boundaries, once per run before the first step:
 * dry-node check, incidence lists, element checks, straightening of mid-side
 * and centre nodes (X and Y rewritten in place), boundary normals, normal
 * depth gradients, vertex flags and the Coriolis parameter per element.
 * Reports through codErro (0, or the codes above; 6 is not fatal). */
CORVANE_EXPORT void PREPROCMH(
    /* counts and switches */
    int32_t NE, int32_t NN, int32_t NEQ, int32_t NN1, int32_t NN2, int32_t NN2CT, int32_t ModoVertices,
    /* error code and where it happened */
    int32_t* codErro, int32_t* IELERR, int32_t* INOERR, int32_t* IMEIO,
    /* orientation, bank slope limit, latitude (degrees) and Coriolis factor */
    double AnguloNorteX, double TaludeMaximo, double Latitude, double ZCor,
    /* mesh and boundary lists */
    const int32_t* Elementos, const int32_t* NBV1, const int32_t* NN1C, const int32_t* NN2C,
    const int32_t* MNX1, const int32_t* NBV2,
    /* incidence and flags out */
    int32_t* NN2T, int32_t* NODREP, int32_t* NODCON, int32_t* NSECO, int32_t* DryNode,
    /* node data: coordinates in/out, depth and roughness in */
    double* X, double* Y, const double* Z, const double* Rugosidade,
    /* boundary data: normal depth gradient out, normal angles in/out, bank slopes */
    double* HN, double* ANX1, double* ANX2, const double* SLOPE,
    /* normals out, initial state in, Coriolis parameter out */
    double* SNX, double* CNX, const double* EUV1, double* CORIF);

/* One hydrodynamic time step. On entry GRHS, EUV1 and EUV2 hold the three
 * latest solutions, one DT apart; on return EUV1 and EUV2 hold the two before
 * the new one and GRHS the new solution. The first call of a run has
 * Tempo = TempoInicial + DT. Error code in codErro (see above). */
CORVANE_EXPORT void PASSOMH(
    /* 1-5 boundary normal data and element parameters (SNX, CNX in/out) */
    const double* HN, double* SNX, double* CNX, const double* CORIF, const double* EdVis,
    /* 6-8 open-boundary levels (in/out: external basin), land-boundary values, flooding levels */
    double* BV1, const double* BV2, const double* ZALAGA,
    /* 9-12 wind stress at the previous and at the new time */
    const double* Tsx1, const double* Tsy1, const double* Tsx, const double* Tsy,
    /* 13-18 layered velocities (in/out), vertical velocity (out), layered density (not used) */
    double* U0, double* U2, double* V0, double* V2, double* W0, const double* RO3D,
    /* 19-22 absorbing nodes: weight, prescribed U, V and level */
    const double* CABSOR, const double* UAB, const double* VAB, const double* EAB,
    /* 23-27 node coordinates, depth at rest, depth before the last bed change, roughness */
    const double* X, const double* Y, const double* H, const double* HANT, const double* Rugosidade,
    /* 28-30 solutions one and two steps back, latest solution / right-hand side / new solution */
    double* EUV1, double* EUV2, double* GRHS,
    /* 31-34 density, net vertical flux, radiation weight per open entry, nodal area */
    const double* RO, const double* PEI, const double* TEMPORAD, const double* AREANO,
    /* 35-38 structures: drag coefficient, height, width (in/out), plan area of a unit */
    const double* CoefArrasto, const double* Altura, double* Largura, const double* AreaSecao,
    /* 39-44 waves: bed orbital velocity (in/out), direction, radiation stresses, mean level */
    double* UBM, const double* DPO, const double* SXX, const double* SYY, const double* SXY,
    const double* WMSL,
    /* 45-46 coefficients of the level and velocity internal conditions */
    const double* PNCIE, const double* PNCIV,
    /* 47 Courant number per element (out) */
    double* NCOURANT,
    /* 48-50 floating structures: draft and fixed level; Courant factor per element (set on the first call) */
    const double* Dfe, const double* Zfix, double* DTELE,
    /* 51-56 profile nodes, vertex flags (in/out), incidence, open-boundary modes, dry flags (out) */
    const int32_t* Nim, int32_t* NN2T, const int32_t* NODREP, const int32_t* NODCON, const int32_t* MNX1,
    int32_t* DryNode,
    /* 57-61 absorbing nodes, connectivity, open- and land-boundary lists, land piece sizes */
    const int32_t* LISTA, const int32_t* Elementos, const int32_t* NBV1, const int32_t* NBV2,
    const int32_t* NN2C,
    /* 62-64 structures: unit count (in/out), node; absorption modes */
    int32_t* Quantidade, const int32_t* NoEstrutura, const int32_t* ModoAbsorcao,
    /* 65-66 nodes of the level and velocity internal conditions */
    const int32_t* NCIE, const int32_t* NCIV,
    /* 67-71 filter scales (converted in place on the first call), Courant mean and maximum (out) */
    double* Sfwx, double* Sfwy, double* Sfwt, double* CourantMedio, double* CourantMaximo,
    /* 72-80 counts */
    int32_t NE, int32_t NN, int32_t NN2CT, int32_t Tipo3D, int32_t NPV, int32_t NN1, int32_t NN2,
    int32_t NNIM, int32_t NEQ,
    /* 81-90 switches and counts of the forcing and boundaries */
    int32_t TipoVento, int32_t ModoViscosidade, int32_t TipoFA, int32_t TipoFT, int32_t ModoVertices,
    int32_t MQBV2, int32_t NSBT, int32_t NSBI, int32_t NumNosAbs, int32_t NumeroTotal,
    /* 91-93 counts of the three smoothings of the solution */
    int32_t EQF, int32_t EFI, int32_t VFI,
    /* 94-99 solver and discretisation choices */
    int32_t Solver, int32_t NumTermos, int32_t ComAdveccao, int32_t ComAbsorcao, int32_t ModoIntegracao,
    int32_t TipoEfeitoOndas,
    /* 100-104 internal conditions and solution method */
    int32_t COMCINTE, int32_t NumNosCondE, int32_t COMCINTV, int32_t NumNosCondV, int32_t MetodoSolucao,
    /* 105-109 times (s) and the sediment step ratio */
    double Tempo, double TempoInicial, double TempoFinal, double DT, double RDTSED,
    /* 110-116 physical constants and coefficients */
    double CteVonKarman, double Gravidade, double Sedv, double ZBST, double CoefDeslizamento,
    double TaludeMaximo, double DTABE,
    /* 117-121 solver tolerances and smoothing weights */
    double TolConv, double TolPerm, double powerEQF, double powerEFI, double powerVFI,
    /* 122-128 reference density and porous-layer parameters */
    double MassaEspecificaAgua, double PermeabilidadeMeioPoroso, double EspessuraMeioPoroso,
    double EspessuraZonaTrans, double AssimetriaTransicao, double FatorRugosidade,
    double CalibradorCeleridade,
    /* 129-130 outputs: error code, solver iterations */
    int32_t* codErro, int32_t* NumIteracoes);

/* Water density (kg/m3) per node from salinity and temperature (NN <= 0:
 * nothing written). */
CORVANE_EXPORT void CALCRO(int32_t NN, double* RO, const double* SAL, const double* TEMP);

/* Equivalent total depth of a node under the porous-layer wetting and drying
 * scheme; the result is also stored in HTOT. */
CORVANE_EXPORT double TOTALDEPTH(double H, double ELEV, double PermeabilidadeMeioPoroso,
                                 double EspessuraMeioPoroso, double EspessuraZonaTrans,
                                 double AssimetriaTransicao, double Rugosidade, double* HTOT);

/* Pipes and sills: the discharge of each structure from the filtered levels
 * at its two level nodes, written with opposite signs into BV2 at the
 * land-boundary entries of its node pairs (velocities when MQBV2 = 0, else
 * discharges per unit width). Sills first, then ducts. TREVSOL, QREVSOL,
 * TREVDUTO and QREVDUTO carry the flow-reversal memory from step to step.
 * Returns 0, or the number of the first structure node that is not in NBV2
 * (or a level node outside 1..NN); that pair is not written. */
CORVANE_EXPORT int32_t DUTOSOL(
    /* 1-4 time, gravity, land-boundary values (in/out), node roughness */
    double Tempo, double Gravidade, double* BV2, const double* Rugosidade,
    /* 5-8 reversal memory of sills and ducts (in/out) */
    double* TREVSOL, double* QREVSOL, double* TREVDUTO, double* QREVDUTO,
    /* 9-14 ducts: loss coefficients, length, wall roughness, hydraulic radius, area; pair shares */
    const double* CargaDuto, const double* compDuto, const double* RugDuto, const double* RHDuto,
    const double* ahDuto, const double* fvduto,
    /* 15-18 the three latest solutions and the node depth */
    const double* GRHS, const double* EUV1, const double* EUV2, const double* Z,
    /* 19-23 sills: crest, coefficient times sqrt(2g), gate height; transition times */
    const double* CTCRISTA, const double* QSOL, const double* AltBas, const double* TempoTransicao,
    const double* TempoTransicaoSol,
    /* 24-35 land-boundary nodes, pair lists, level nodes, section kinds and flap gates */
    const int32_t* NBV2, const int32_t* NODUTO, const int32_t* IFNODUTO, const int32_t* TipoDuto,
    const int32_t* NOSOL, const int32_t* IFNOSOL, const int32_t* NONIVELASOL, const int32_t* NONIVELBSOL,
    const int32_t* NONIVELADUTO, const int32_t* NONIVELBDUTO, const int32_t* PortaBasculanteDuto,
    const int32_t* PortaBasculanteSol,
    /* 36-42 switch and counts */
    int32_t MQBV2, int32_t NN2, int32_t NN, int32_t nDuto, int32_t ndimNo, int32_t nSoleira, int32_t ndimnosol);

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
CORVANE_EXPORT int32_t MONTACHD(
    /* 1-7 station phases and amplitudes; frequencies and tables of the constituent set */
    const double* pha, const double* amp, const double* freq, const double* ampsat, const double* ph,
    const double* coef, const double* semi,
    /* 8-12 contributions out, point time offsets (s), recurrence factors and frequencies out */
    double* ch, double* chp, const double* phabv1, double* twoc, double* sig,
    /* 13-27 station codes, table codes, components, Doodson numbers, satellites; positions out */
    const int32_t* kon, const int32_t* konall, const int32_t* konco, const int32_t* ii, const int32_t* jj,
    const int32_t* kk, const int32_t* ll, const int32_t* mm, const int32_t* nn, const int32_t* nj,
    const int32_t* ldel, const int32_t* mdel, const int32_t* ndel, const int32_t* ir, int32_t* indx,
    /* 28-33 latitude (degrees) and model times (s) */
    double Latitude, double Tempo, double passoTempoModelo, double TEMPOINICIOSIMULACAO, double TempoReinicio,
    double tempoFinal,
    /* 34-39 counts */
    int32_t ntc, int32_t ntotal, int32_t ntidal, int32_t nsat, int32_t ncar, int32_t nPontos,
    /* 40-43 reference date (model time 0 is its 00:00) and the month of the last build (in/out) */
    int32_t IDD0, int32_t IMM0, int32_t IYY0, int32_t* IMMP);

/* Releases the working arrays of the time step; harmless when none exist. */
CORVANE_EXPORT void LIBERAMEM(void);

CORVANE_END_DECLS

#endif
