/* Brisol: Eulerian transport engine (transport pre-processing and the 2DH transport of a scalar or suspended sediment).
 *
 * Public interface of libBrisol.so. BRISOL_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value; arrays and every output
 * by pointer; arrays are 1-based in the descriptions below and column-major
 * (NBV2 is NN2 x 2, cnf NF x 8, NCI and PNCI NC x 3, Elementos NE x 9). The
 * caller owns and sizes every array; where a count is 0 the matching arrays
 * are not touched (they may be null).
 *
 * One run is: PREPROC once, then ADTM once per time step (primeiroPasso 1 on
 * the first step only) and LIBERAMEMME at the end. The time step keeps its
 * working arrays between calls (one run at a time, from one thread). */
#ifndef BRISOL_H
#define BRISOL_H

#include "corvane_engine.h"

#define BRISOL_EXPORTS(X) X(PREPROC) X(ADTM) X(LIBERAMEMME)

/* Codes of PREPROC (argument fcodErro, left unchanged on success). */
enum {
    BRISOL_PRE_BANDWIDTH = 1,         /* 3 w + 2 above BRISOL_NRM; LarguraBanda holds the need */
    BRISOL_PRE_TRIANGLE = 2,          /* clockwise or collinear triangle corners (ElementoErro) */
    BRISOL_PRE_QUADRILATERAL = 3,     /* bilinear Jacobian <= 0 at local node NoErro of ElementoErro */
    BRISOL_PRE_TOO_MANY_ELEMENTS = 4, /* a node in more than 9 elements; ElementoErro holds the node */
    BRISOL_PRE_BAD_NODE = 5,          /* a node number outside 1..numNos: ElementoErro holds the element,
                                         or 0 for a boundary list */
    BRISOL_PRE_INTERNAL_FAILURE = 6   /* out of memory */
};

/* Codes of ADTM (argument fcodErro, set only on failure, never cleared). */
enum {
    BRISOL_OK = 0,
    BRISOL_GMRES_WORKSPACE = 6,      /* GMRES work space too small */
    BRISOL_FACTOR_FAILED = 7,        /* incomplete factorisation failed (zero pivot, fill beyond capacity) */
    BRISOL_GMRES_NO_CONVERGENCE = 9, /* 500 products without convergence; the last iterate is kept */
    BRISOL_GMRES_BREAKDOWN = 10,     /* Krylov breakdown */
    BRISOL_INTERNAL_FAILURE = 12     /* any other solver end, out of memory, a node number outside
                                        1..numNos, or a later step with other sizes than the run's first */
};

/* Band-width limit of PREPROC and the elements a node may belong to. */
#define BRISOL_NRM 22500
#define BRISOL_MAX_ELEMENTS_PER_NODE 9

/* Argument lists of the long exports, each declared once here. Numbers in
 * the comments are positions. */
// clang-format off
#define BRISOL_PREPROC_ARGS(A) \
    /* 1-5 counts and the solution method (not used) */ \
    A(int32_t, numNos) A(int32_t, NumElementos) A(int32_t, NN1) A(int32_t, NN2) A(int32_t, metodoSolucao) \
    /* 6-9 band-width need, error code, failing element (or node, code 4) and local node */ \
    A(int32_t*, LarguraBanda) A(int32_t*, fcodErro) A(int32_t*, ElementoErro) A(int32_t*, NoErro) \
    /* 10-12 mesh and boundary lists */ \
    A(const int32_t*, Elementos) A(const int32_t*, NBV1) A(const int32_t*, NBV2) \
    /* 13-15 incidence and land-boundary corner flags out */ \
    A(int32_t*, NODREP) A(int32_t*, NODCON) A(int32_t*, NN2T) \
    /* 16-19 normal angles (degrees) and coordinates */ \
    A(const double*, anx1) A(const double*, anx2) A(const double*, X) A(const double*, Y) \
    /* 20-23 inflow start times, normals and nodal areas out */ \
    A(double*, TIND) A(double*, CNX) A(double*, SNX) A(double*, AREA)
// clang-format on

// clang-format off
#define BRISOL_ADTM_ARGS(A) \
    /* 1-7 sizes and land-boundary counts */ \
    A(int32_t, NumElementos) A(int32_t, numNos) A(int32_t, NN1) A(int32_t, NN2) A(int32_t, NC) \
    A(int32_t, MVBV2) A(int32_t, NN2Hidro) \
    /* 8-20 diffusivity mode, sources, filters, first step, solver fill, depth cap, internal conditions,
// clang-format on
       integration mode, formulation, filter passes */ \
    A(int32_t, fMDIFF) A(int32_t, NF) A(int32_t, TipoFonte) A(int32_t, fISFI) A(int32_t, fITFI) \
    A(int32_t, primeiroPasso) A(int32_t, numTermosExec) A(int32_t, fUsaEsp) A(int32_t, NumNosCond) \
    A(int32_t, fCOMCINT) A(int32_t, ModoIntegracao) A(int32_t, fMetodoSolucao) A(int32_t, fConfil) \
    /* 21-30 bed smoothings, strata and regions (not used), bed switches, absorption, waves */ \
    A(int32_t, fDHFI) A(int32_t, fDHAFI) A(int32_t, numEstratos) A(int32_t, numRegioes) \
    A(int32_t, fCalculaConcFundo) A(int32_t, fTipoLeito) A(int32_t, ehCoesivo) A(int32_t, NumNosAbsorcao) \
    A(int32_t, fComAbsorcao) A(int32_t, fTipoOnda) \
    /* 31-46 resuspension, gravity, dispersion, constant diffusivities, time step, bounds, time, Peclet
       limit, solver tolerances, depth cap, T90 */ \
    A(double, fFatorRessuspensao) A(double, g) A(double, fBL) A(double, fBT) A(double, fDXX) A(double, fDXY) \
    A(double, fDYY) A(double, dt) A(double, fAMINC) A(double, fAMAXC) A(double, fTempo) A(double, fPEC) \
    A(double, tolConvExec) A(double, tolPermExec) A(double, fESP) A(double, valorT90) \
    /* 47-55 settling, critical stress, tolerance band, weights, sources without discharge */ \
    A(double, fVS) A(double, fBSTC) A(double, fTolera) A(double, PesoPond) A(double, fPesoPondIntDissipativa) \
    A(double, fpowerDHFI) A(double, fpowerDHAFI) A(double, fRazaoSubstCarbono) A(double, fTaxaSolubCarbono) \
    /* 56-67 cohesive parameters, von Karman constant, minimum settling velocity */ \
    A(double, fPARN) A(double, fPARALFA) A(double, fMASSAESPSED) A(double, fMASSAESPH2O) A(double, fVEROSAO) \
    A(double, fCH) A(double, fPARM) A(double, fCONCGEL) A(double, fNUMPRANDTL) A(double, fDEPTC) \
    A(double, fCteVonKarman) A(double, fVelSedMin) \
    /* 68-70 filter widths (rewritten at the first step) */ \
    A(double*, fCSFWX) A(double*, fCSFWY) A(double*, fCSFWT) \
    /* 71-82 boundary, incidence, internal-condition, bed-region and absorption lists */ \
    A(const int32_t*, NBV1) A(const int32_t*, NBV2) A(const int32_t*, NN2C) A(const int32_t*, nosComVazao) \
    A(const int32_t*, NODREP) A(const int32_t*, NODCON) A(const int32_t*, NN2T) A(const int32_t*, Elementos) \
    A(const int32_t*, NCI) A(const int32_t*, fRegiaoNo) A(const int32_t*, fQdtEstRegiao) A(const int32_t*, LISTA) \
    /* 83-96 mesh nodes, land and open boundary data, sources, inflow starts, normals, areas */ \
    A(const double*, X) A(const double*, Y) A(const double*, Z) A(const double*, fhp) \
    A(const double*, Rugosidade) A(double*, CV2) A(const double*, TempoTrans) A(const double*, PERID) \
    A(const double*, CONCP) A(double*, cnf) A(double*, fTIND) A(const double*, CNX) A(const double*, SNX) \
    A(const double*, AREA) \
    /* 97-101 concentration (old in, new out), history, bed correction, inflow concentrations */ \
    A(double*, conc) A(double*, C1) A(double*, C2) A(double*, fHCORR) A(double*, fCIN) \
    /* 102-112 water fluxes, infiltration concentration, velocities and elevations (old, new),
       internal-condition coefficients */ \
    A(const double*, Evaporacao) A(const double*, Precipitacao) A(const double*, InfiltracaoHidro) \
    A(const double*, InfiltracaoConc) A(const double*, fUOld) A(const double*, U) A(const double*, fEleOld) \
    A(const double*, Elevacao) A(const double*, fVOld) A(const double*, V) A(const double*, PNCI) \
    /* 113-121 strata, region data, deepest bed, absorption, waves */ \
    A(const double*, fParamEstrat) A(const double*, fMASSAESPSECO) A(const double*, fLimiteErosao) \
    A(const double*, fETC) A(double*, fHLim) A(const double*, CONCABS) A(const double*, COEFABSOR) \
    A(const double*, fUBM) A(const double*, fDPO) \
    /* 122-123 error code and a caller's integer handed to the solver (not used) */ \
    A(int32_t*, fcodErro) A(int32_t*, NumIteracoes)

CORVANE_BEGIN_DECLS

/* Mesh pre-processing for transport: incidence (NODREP, NODCON), junction
 * marks (+100), land-boundary corner flags, boundary normals, nodal areas,
 * Jacobian and band-width checks. Unit 31 gets a line per node whose area is
 * not positive. */
CORVANE_EXPORT void PREPROC(CORVANE_PARAMS(BRISOL_PREPROC_ARGS));

/* One transport step from fTempo - dt to fTempo: conc holds the old
 * concentration on entry and the new one on return. */
CORVANE_EXPORT void ADTM(CORVANE_PARAMS(BRISOL_ADTM_ARGS));

/* Releases the working arrays of the time step; harmless when there are none. */
CORVANE_EXPORT void LIBERAMEMME(void);

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(BrisolPreprocArgs, BRISOL_PREPROC_ARGS)
CORVANE_ARG_POSITIONS(BrisolPreprocPositions, BRISOL_PREPROC_ARGS)
CORVANE_ARG_PIN(BrisolPreprocPositions, numNos, 1);
CORVANE_ARG_PIN(BrisolPreprocPositions, metodoSolucao, 5);
CORVANE_ARG_PIN(BrisolPreprocPositions, LarguraBanda, 6);
CORVANE_ARG_PIN(BrisolPreprocPositions, NoErro, 9);
CORVANE_ARG_PIN(BrisolPreprocPositions, Elementos, 10);
CORVANE_ARG_PIN(BrisolPreprocPositions, NBV2, 12);
CORVANE_ARG_PIN(BrisolPreprocPositions, NODREP, 13);
CORVANE_ARG_PIN(BrisolPreprocPositions, NN2T, 15);
CORVANE_ARG_PIN(BrisolPreprocPositions, anx1, 16);
CORVANE_ARG_PIN(BrisolPreprocPositions, Y, 19);
CORVANE_ARG_PIN(BrisolPreprocPositions, TIND, 20);
CORVANE_ARG_PIN(BrisolPreprocPositions, AREA, 23);
static_assert(BrisolPreprocPositions::count == 23, "PREPROC takes 23 arguments");
CORVANE_ARG_STRUCT(BrisolAdtmArgs, BRISOL_ADTM_ARGS)
CORVANE_ARG_POSITIONS(BrisolAdtmPositions, BRISOL_ADTM_ARGS)
CORVANE_ARG_PIN(BrisolAdtmPositions, NumElementos, 1);
CORVANE_ARG_PIN(BrisolAdtmPositions, NN2Hidro, 7);
CORVANE_ARG_PIN(BrisolAdtmPositions, fMDIFF, 8);
CORVANE_ARG_PIN(BrisolAdtmPositions, fConfil, 20);
CORVANE_ARG_PIN(BrisolAdtmPositions, fDHFI, 21);
CORVANE_ARG_PIN(BrisolAdtmPositions, fTipoOnda, 30);
CORVANE_ARG_PIN(BrisolAdtmPositions, fFatorRessuspensao, 31);
CORVANE_ARG_PIN(BrisolAdtmPositions, valorT90, 46);
CORVANE_ARG_PIN(BrisolAdtmPositions, fVS, 47);
CORVANE_ARG_PIN(BrisolAdtmPositions, fTaxaSolubCarbono, 55);
CORVANE_ARG_PIN(BrisolAdtmPositions, fPARN, 56);
CORVANE_ARG_PIN(BrisolAdtmPositions, fVelSedMin, 67);
CORVANE_ARG_PIN(BrisolAdtmPositions, fCSFWX, 68);
CORVANE_ARG_PIN(BrisolAdtmPositions, fCSFWT, 70);
CORVANE_ARG_PIN(BrisolAdtmPositions, NBV1, 71);
CORVANE_ARG_PIN(BrisolAdtmPositions, LISTA, 82);
CORVANE_ARG_PIN(BrisolAdtmPositions, X, 83);
CORVANE_ARG_PIN(BrisolAdtmPositions, AREA, 96);
CORVANE_ARG_PIN(BrisolAdtmPositions, conc, 97);
CORVANE_ARG_PIN(BrisolAdtmPositions, fCIN, 101);
/* The history pair in this engine's order (the water-quality engine has them the other way round). */
CORVANE_ARG_PIN(BrisolAdtmPositions, C1, 98);
CORVANE_ARG_PIN(BrisolAdtmPositions, C2, 99);
CORVANE_ARG_PIN(BrisolAdtmPositions, Evaporacao, 102);
CORVANE_ARG_PIN(BrisolAdtmPositions, PNCI, 112);
CORVANE_ARG_PIN(BrisolAdtmPositions, fParamEstrat, 113);
CORVANE_ARG_PIN(BrisolAdtmPositions, fDPO, 121);
CORVANE_ARG_PIN(BrisolAdtmPositions, fcodErro, 122);
CORVANE_ARG_PIN(BrisolAdtmPositions, NumIteracoes, 123);
static_assert(BrisolAdtmPositions::count == 123, "ADTM takes 123 arguments");
#endif

#endif
