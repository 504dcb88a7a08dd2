/* Tarvex: water-quality transport engine (2DH advection-diffusion-reaction of water-quality constituents).
 *
 * Public interface of libTarvex.so. TARVEX_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value; arrays and every output
 * by pointer; arrays are 1-based in the descriptions below and column-major
 * (CONC, C1, C2 are NN x 12; NBV2 NN2 x 13; ELEMENTOS NE x 9; CNF NNFONTE x 8;
 * NCI and PNCI NNOSCOND x 3; COPF and KOXF NFCOD x 3). The caller owns and
 * sizes every array; where a count is 0 the matching arrays are not touched.
 *
 * Constituent numbers (columns of CONC, C1, C2): 1 salinity, 2 temperature,
 * 3 ammonium, 4 nitrate, 5 zooplankton, 6 organic nitrogen, 7 inorganic
 * phosphorus, 8 organic phosphorus, 9 BOD, 10 dissolved oxygen,
 * 11 chlorophyll, 12 organic carbon.
 *
 * One run is: ADTMMQ once per active constituent per time step, in the order
 * of ISUBST (PRIMEIRO 1 on the first step only), then LIBERAMQA. The first
 * constituent of ISUBST does the work of the step shared by all. One run at a
 * time per process, from one thread. PREPROC keeps nothing between calls. */
#ifndef TARVEX_H
#define TARVEX_H

#include "corvane_engine.h"

#define TARVEX_EXPORTS(X) X(ADTMMQ) X(LIBERAMQA) X(PREPROC)

/* Codes of ADTMMQ (argument CODERRO, cleared on entry). */
enum {
    TARVEX_OK = 0,
    TARVEX_GMRES_WORKSPACE = 6,      /* GMRES work space too small */
    TARVEX_FACTOR_FAILED = 7,        /* incomplete factorisation failed; the rhs is left in CONC */
    TARVEX_GMRES_NO_CONVERGENCE = 9, /* 500 products without convergence; the last iterate is kept */
    TARVEX_GMRES_BREAKDOWN = 10,     /* Krylov breakdown */
    TARVEX_INTERNAL_FAILURE = 12     /* any other solver end, out of memory, a later step with other sizes
                                        than the run's first, or a node number outside 1..NN */
};

/* Codes of PREPROC (argument codErro, written only on failure). */
enum {
    TARVEX_PRE_BANDWIDTH = 1,       /* 3 d + 2 above TARVEX_NRM; NBANDA holds the need */
    TARVEX_PRE_TRIANGLE = 2,        /* clockwise or collinear triangle corners (IELERRO) */
    TARVEX_PRE_QUADRILATERAL = 3,   /* bilinear Jacobian <= 0 at node position INOERRO of IELERRO */
    TARVEX_PRE_INTERNAL_FAILURE = 4 /* a node number outside 1..NN, a node in more than 9 elements, out of memory */
};

/* Band-width limit of PREPROC. */
#define TARVEX_NRM 22500

// clang-format off
#define TARVEX_ADTMMQ_ARGS(A) \
    /* 1-16 filter control, gravity, dispersion, base diffusivities, time step, bounds, time, Peclet limit,
// clang-format on
       solver tolerances, land-boundary and filter weights */ \
    A(double, CONFIL) A(double, GRAV) A(double, BL) A(double, BT) A(double, DXX) A(double, DXY) A(double, DYY) \
    A(double, DT) A(double, AMINC) A(double, AMAXC) A(double, TEMPO) A(double, PEC) A(double, TOLCONV) \
    A(double, TOLPERM) A(double, PESOPONDFT) A(double, PESOPOND) \
    /* 17-38 kinetic and meteorological parameters */ \
    A(double, ALFA2) A(double, ALFA3) A(double, BETA1) A(double, CALIBRABETA1) A(double, BETA2) A(double, BETA3) \
    A(double, BETA4) A(double, BETA5) A(double, BETA6) A(double, ODPRECIP) A(double, GAMA1) A(double, ETA1) \
    A(double, ETA2) A(double, ETA3) A(double, ETA4) A(double, ETA5) A(double, ETA6) A(double, TEMP1) \
    A(double, TEMP2) A(double, TEMP3) A(double, TMAXAR) A(double, TMINAR) \
    /* 39-42 water density and site position */ \
    A(double, RHOAGUA) A(double, LONGITUDE) A(double, LATITUDE) A(double, ALTITUDE) \
    /* 43-54 kinetic constants */ \
    A(double, CONT3) A(double, CONT5) A(double, CONT6) A(double, CONT7) A(double, CONT8) A(double, CONT10) \
    A(double, CONT11) A(double, CONT12) A(double, CONT13) A(double, CONT14) A(double, CONT16) A(double, CONT18) \
    /* 55-67 organic carbon, fractions, half-saturations, nutrient ratios, uptake, optimum light */ \
    A(double, KMCOD) A(double, COMD) A(double, FON) A(double, FOP) A(double, AKSN) A(double, AKSP) \
    A(double, CONT15MAX) A(double, CONT15MIN) A(double, CONT17MAX) A(double, CONT17MIN) A(double, AKUN) \
    A(double, AKUP) A(double, RIS) \
    /* 68-76 measured radiation, air temperature, humidity; mass sources; hour; photoperiod; depth cap */ \
    A(double, RADTA1) A(double, RADTA2) A(double, RADTA3) A(double, RAZAOSUBSTC) A(double, TAXASOLUBC) \
    A(double, HORA) A(double, FDN) A(double, CTEVONKARMAN) A(double, ESP) \
    /* 77-79 dissipation coefficients (replaced on the first call) */ \
    A(double*, CSFWX) A(double*, CSFWY) A(double*, CSFWT) \
    /* 80-90 boundary lists, incidence, connectivity, internal conditions, active constituents, absorption */ \
    A(const int32_t*, NBV1) A(const int32_t*, NBV2) A(const int32_t*, NN2C) A(const int32_t*, NOSCOMVAZAO) \
    A(const int32_t*, NODREP) A(const int32_t*, NODCON) A(const int32_t*, NN2T) A(const int32_t*, ELEMENTOS) \
    A(const int32_t*, NCI) A(const int32_t*, ISUBST) A(const int32_t*, LISTA) \
    /* 91-122 constituent, counts, options, solver fill, date, radiation, sources, integration, method */ \
    A(int32_t, ISUB) A(int32_t, NSUBATIVAS) A(int32_t, NE) A(int32_t, NN) A(int32_t, NSUBST) A(int32_t, NN1) \
    A(int32_t, NN2) A(int32_t, NC) A(int32_t, MVBV2) A(int32_t, NN2MH) A(int32_t, NPONTOSVERT) A(int32_t, MDIFF) \
    A(int32_t, NNFONTE) A(int32_t, ISFI) A(int32_t, ITFI) A(int32_t, NTERMOS) A(int32_t, NNOSCOND) \
    A(int32_t, COMCINT) A(int32_t, DIA) A(int32_t, MES) A(int32_t, ANO) A(int32_t, ITEMP) A(int32_t, NCT) \
    A(int32_t, TIPOFONTE) A(int32_t, MODOINT) A(int32_t, METODOSOLUCAO) A(int32_t, TIPORADTA) \
    A(int32_t, USAESP) A(int32_t, NNABS) A(int32_t, COMABSORCAO) A(int32_t, NFCOD) A(int32_t, PRIMEIRO) \
    /* 123-160 nodal fields, boundary values, sources, concentrations, meteorology, absorption, carbon pools */ \
    A(const double*, X) A(const double*, Y) A(const double*, Z) A(const double*, HP) \
    A(const double*, RUGOSIDADE) A(double*, CV2) A(const double*, TEMPOTRANS) A(const double*, CONCP) \
    A(const double*, PERID) A(double*, CNF) A(double*, TIND) A(const double*, CNX) A(const double*, SNX) \
    A(const double*, AREA) A(const double*, ELEOLD) A(const double*, ELE) A(const double*, UOLD) \
    A(const double*, U) A(const double*, VOLD) A(const double*, V) A(const double*, VENTO) A(double*, CONC) \
    A(double*, C2) A(double*, C1) A(double*, CIN) A(const double*, PNCI) A(const double*, EVAP) \
    A(const double*, PRECIP) A(const double*, INFILT) A(const double*, INFILTC) A(const double*, CONCABS) \
    A(const double*, COEFABSOR) A(double*, COPF) A(double*, KOXF) A(const double*, RHO3D) \
    A(const double*, CIV0) A(const double*, CIV1) A(const double*, CIV2) \
    /* 161-162 error code and solver iterations */ \
    A(int32_t*, CODERRO) A(int32_t*, NUMITER)

// clang-format off
#define TARVEX_PREPROC_ARGS(A) \
    /* 1-5 counts and the quadrature choice */ \
    A(int32_t, NN) A(int32_t, NE) A(int32_t, NN1) A(int32_t, NN2) A(int32_t, IREGRA) \
    /* 6-9 band width, error code, failing element and node position */ \
    A(int32_t*, NBANDA) A(int32_t*, codErro) A(int32_t*, IELERRO) A(int32_t*, INOERRO) \
    /* 10-12 mesh and boundary lists */ \
    A(const int32_t*, ELEMENTOS) A(const int32_t*, NBV1) A(const int32_t*, NBV2) \
    /* 13-15 incidence and land-boundary vertex flags */ \
    A(int32_t*, NODREP) A(int32_t*, NODCON) A(int32_t*, NN2T) \
    /* 16-19 normal angles (degrees) and coordinates */ \
    A(const double*, anx1) A(const double*, anx2) A(const double*, X) A(const double*, Y) \
    /* 20-31 inflow start times, nodal derivatives, point tables, Jacobians */ \
    A(double*, TIND) A(double*, DFXNOT) A(double*, DFYNOT) A(double*, DFXNOQ) A(double*, DFYNOQ) \
    A(double*, FIPGQ) A(double*, DFXPGQ) A(double*, DFYPGQ) A(double*, FIPGT) A(double*, DFXPGT) \
    A(double*, DFYPGT) A(double*, DETJPG) \
    /* 32-34 normals and nodal areas */ \
    A(double*, CNX) A(double*, SNX) A(double*, AREA)
// clang-format on

CORVANE_BEGIN_DECLS

/* Advances constituent ISUB by one step from TEMPO - DT to TEMPO: CONC(:, ISUB)
 * holds the value at the start of the step on entry and the new one on
 * return. The first constituent of ISUBST also updates the history levels
 * C1, C2 of every active constituent. */
CORVANE_EXPORT void ADTMMQ(CORVANE_PARAMS(TARVEX_ADTMMQ_ARGS));

/* Releases the working arrays of the step; harmless when there are none. */
CORVANE_EXPORT void LIBERAMQA(void);

/* Geometric pre-processing of a mesh: incidence, land-boundary vertex flags,
 * nodal areas (records "area=0 >NO_#= " on fort.31 for nodes without area),
 * Jacobian checks, shape-function tables (entry (e, k, c) or (e, k, p),
 * column-major), band width and boundary normals.
 *
 * Brisol exports a PREPROC of its own, so this prototype is declared only
 * where Tarvex is built or called directly (TARVEX_DIRECT: its tests); the
 * program binds the export through TarvexPreprocFn. */
typedef void TarvexPreprocFn(CORVANE_PARAMS(TARVEX_PREPROC_ARGS));
#if defined(CORVANE_BUILDING_ENGINE) || defined(TARVEX_DIRECT)
CORVANE_EXPORT void PREPROC(CORVANE_PARAMS(TARVEX_PREPROC_ARGS));
#endif

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(TarvexAdtmmqArgs, TARVEX_ADTMMQ_ARGS)
CORVANE_ARG_POSITIONS(TarvexAdtmmqPositions, TARVEX_ADTMMQ_ARGS)
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CONFIL, 1);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, PESOPOND, 16);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, ALFA2, 17);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, TMINAR, 38);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, RHOAGUA, 39);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, ALTITUDE, 42);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CONT3, 43);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CONT18, 54);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, KMCOD, 55);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, RIS, 67);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, RADTA1, 68);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, ESP, 76);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CSFWX, 77);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CSFWT, 79);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, NBV1, 80);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, LISTA, 90);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, ISUB, 91);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, PRIMEIRO, 122);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, X, 123);
/* The history pair in this engine's order (the Eulerian engine has them the other way round). */
CORVANE_ARG_PIN(TarvexAdtmmqPositions, C2, 145);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, C1, 146);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CIV2, 160);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, CODERRO, 161);
CORVANE_ARG_PIN(TarvexAdtmmqPositions, NUMITER, 162);
static_assert(TarvexAdtmmqPositions::count == 162, "ADTMMQ takes 162 arguments");
CORVANE_ARG_STRUCT(TarvexPreprocArgs, TARVEX_PREPROC_ARGS)
CORVANE_ARG_POSITIONS(TarvexPreprocPositions, TARVEX_PREPROC_ARGS)
CORVANE_ARG_PIN(TarvexPreprocPositions, NN, 1);
CORVANE_ARG_PIN(TarvexPreprocPositions, IREGRA, 5);
CORVANE_ARG_PIN(TarvexPreprocPositions, NBANDA, 6);
CORVANE_ARG_PIN(TarvexPreprocPositions, INOERRO, 9);
CORVANE_ARG_PIN(TarvexPreprocPositions, ELEMENTOS, 10);
CORVANE_ARG_PIN(TarvexPreprocPositions, NBV2, 12);
CORVANE_ARG_PIN(TarvexPreprocPositions, NODREP, 13);
CORVANE_ARG_PIN(TarvexPreprocPositions, NN2T, 15);
CORVANE_ARG_PIN(TarvexPreprocPositions, anx1, 16);
CORVANE_ARG_PIN(TarvexPreprocPositions, Y, 19);
CORVANE_ARG_PIN(TarvexPreprocPositions, TIND, 20);
CORVANE_ARG_PIN(TarvexPreprocPositions, DETJPG, 31);
CORVANE_ARG_PIN(TarvexPreprocPositions, CNX, 32);
CORVANE_ARG_PIN(TarvexPreprocPositions, AREA, 34);
static_assert(TarvexPreprocPositions::count == 34, "PREPROC takes 34 arguments");
#endif

#endif
