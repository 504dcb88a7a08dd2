/* onda: wind-wave generation.
 *
 * Public interface of libonda.so. ONDA_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * One run is INICGERAONDA once, GERAONDA once per wave step, FINALGERAONDA
 * at the end. The run's arrays live in the library from INICGERAONDA to
 * FINALGERAONDA (a second INICGERAONDA releases and rebuilds them); one run
 * at a time in a process, every export holding the library's lock. Arrays
 * are 1-based in the descriptions; the caller owns every array. Every export
 * returns one of the codes below (callers may ignore them); on an error
 * GERAONDA leaves every output unchanged.
 *
 * Element table Elementos: NE rows by 9 columns, column-major, 1-based node
 * numbers; column 7 zero marks a 6-node triangle, else a 9-node
 * quadrilateral. Elements are straight-sided: the region of an element is
 * the polygon of its corners.
 *
 * Per computation node, with d = H + NivelMedio and U = sqrt(Cw) VelMedia
 * (every other node's outputs are 0, and so are all outputs of a node with
 * d <= 0 or U <= 0):
 *  - fetch: the distance from the node against the wind (AngMedia is the
 *    direction the wind blows toward, radians from the mesh x axis) over
 *    which the water stays in the mesh, marched in steps of DeltaP and
 *    refined to DeltaP/1024 at the shore; 0 at a land node whose upwind side
 *    is land. Leaving through an edge of two open-boundary corners the fetch
 *    ends there when PistaRestritaFrontAberta = 1, else it goes on Folga
 *    metres beyond (Folga <= 0: unlimited). The wind duration limits it:
 *    FETCHV = min(fetch, (U^2/g)(g D / (68.8 U))^1.5), which is +infinity
 *    only for an unlimited fetch under an infinite duration (a duration
 *    that is not positive leaves no fetch);
 *  - growth with chi = g F / U^2, delta = g d / U^2:
 *    Hs = (U^2/g) 0.241 [tanh(0.493 delta^0.75) tanh(3.13e-3 chi^0.57 / tanh(0.493 delta^0.75))]^0.87,
 *    at most 0.78 d;
 *    Tp = (U/g) 7.519 [tanh(0.331 delta^1.01) tanh(5.215e-4 chi^0.73 / tanh(0.331 delta^1.01))]^0.37;
 *    then NEFI passes of the smoothing kernel of filtro (uniform weights,
 *    w = 1/2) on Hs and Tp among these nodes, Hs capped again;
 *  - k from omega^2 = g k tanh(k d); UBM = pi Hs / (Tp sinh kd), 0 beyond kd = 50;
 *  - bed stress of a height H: U_b = pi H / (Tp sinh kd), a = U_b Tp / 2 pi,
 *    f_w = max(min(exp(5.213 (k_s/a)^0.194 - 5.977), 0.3), f_smooth) with
 *    f_smooth = 2 Re^-1/2 (Re = U_b a / nu <= 5e5) or 0.0521 Re^-0.187;
 *    k_s <= 0 drops the rough part, nu <= 0 the smooth one;
 *    tau = rho_w f_w U_b^2 / 2: TWM for Hs, TWMHRM for Hrms = Hs / sqrt 2;
 *  - radiation stresses of Hrms: E = rho_w g Hrms^2 / 8, n = (1 + 2kd / sinh 2kd) / 2,
 *    Sxx = E [n (1 + cos^2 theta) - 1/2], Syy = E [n (1 + sin^2 theta) - 1/2],
 *    Sxy = E n sin theta cos theta.
 * The air density and the model step are accepted and not used. */
#ifndef ONDA_H
#define ONDA_H

#include "corvane_engine.h"

#define ONDA_EXPORTS(X) X(INICGERAONDA) X(GERAONDA) X(FINALGERAONDA)

/* Return codes of the exports. */
enum {
    ONDA_OK = 0,
    ONDA_NOT_SET_UP = 1,        /* GERAONDA without INICGERAONDA (or after FINALGERAONDA) */
    ONDA_OTHER_MESH = 2,        /* GERAONDA with another NE or NN than INICGERAONDA */
    ONDA_NODE_OUT_OF_RANGE = 3, /* a node number outside 1..NN in the element table or a node list */
    ONDA_BAD_COUNT = 4,         /* a count negative, more computation nodes than NN, or contour
                                   counts that do not add up to NN2 */
    ONDA_BAD_DELTAP = 5,        /* DeltaP <= 0 or not finite */
    ONDA_BAD_GRAVITY = 6,       /* g <= 0 or not finite */
    ONDA_OUT_OF_MEMORY = 7      /* INICGERAONDA could not allocate the run's arrays */
};

// clang-format off
#define ONDA_INICGERAONDA_ARGS(A) \
    /* 1-4 counts: elements, nodes, land contours, land-boundary nodes */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NC) A(int32_t, NN2) \
    /* 5-8 element table, land-boundary nodes contour after contour, per-contour open-node counts, per-contour
// clang-format on
       land-node counts (negative for an island) */ \
    A(const int32_t*, Elementos) A(const int32_t*, NBV2) A(const int32_t*, nn1c) A(const int32_t*, nn2c) \
    /* 9-10 node coordinates */ \
    A(const double*, X) A(const double*, Y)

// clang-format off
#define ONDA_GERAONDA_ARGS(A) \
    /* 1-8 counts and switches: elements, nodes, smoothing passes, land contours, open- and land-boundary
// clang-format on
       nodes, computation nodes, restricted fetch at the open boundary (1) */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NEFI) A(int32_t, NC) A(int32_t, NN1) A(int32_t, NN2) \
    A(int32_t, NumNosCalculo) A(int32_t, PistaRestritaFrontAberta) \
    /* 9-16 element table, open- and land-boundary nodes, per-contour counts, land-water transition flags of
       the open and the land lists, computation nodes */ \
    A(const int32_t*, Elementos) A(const int32_t*, NBV1) A(const int32_t*, NBV2) A(const int32_t*, nn1c) \
    A(const int32_t*, nn2c) A(const int32_t*, NOTerraAguaFA) A(const int32_t*, NOTerraAguaFT) \
    A(const int32_t*, NosCalculo) \
    /* 17-26 densities of water and air, gravity, kinematic viscosity, model step, mean level, fetch step,
       wind duration (s), wind calibration Cw, fetch beyond the open boundary (m) */ \
    A(double, MassaEspecificaAgua) A(double, MassaEspecificaAr) A(double, Gravidade) A(double, ViscAgua) \
    A(double, PassoTempo) A(double, NivelMedio) A(double, DeltaP) A(double, DuracaoVento) A(double, Cw) \
    A(double, Folga) \
    /* 27-32 per node: wind speed and direction (radians, toward), X, Y, depth, bed roughness (m) */ \
    A(const double*, VelMedia) A(const double*, AngMedia) A(const double*, X) A(const double*, Y) \
    A(const double*, H) A(const double*, Rugosidade) \
    /* 33-38 per node out: fetch, significant height, peak period, bed stress of Hs and of Hrms, bed orbital
       velocity */ \
    A(double*, FETCHV) A(double*, HSIG) A(double*, TP) A(double*, TWM) A(double*, TWMHRM) A(double*, UBM) \
    /* 39-40 two work arrays of NN doubles */ \
    A(double*, W1) A(double*, W2) \
    /* 41-43 per node out: radiation stresses */ \
    A(double*, SXX) A(double*, SYY) A(double*, SXY)

CORVANE_BEGIN_DECLS

/* Releases any earlier run and builds this run's arrays: the elements of
 * each node, the outward normal of each land-boundary node (from its contour
 * neighbours; the walking sense of a contour is taken from its signed area,
 * an island's normal points into the island) and a bucket index of the
 * element boxes. On an error no run is set up. */
CORVANE_EXPORT int32_t INICGERAONDA(CORVANE_PARAMS(ONDA_INICGERAONDA_ARGS));

/* One wave-generation step (see above): writes FETCHV, HSIG, TP, TWM,
 * TWMHRM, UBM, SXX, SYY and SXY for every node; W1 and W2 are scratch.
 * Allocates nothing. */
CORVANE_EXPORT int32_t GERAONDA(CORVANE_PARAMS(ONDA_GERAONDA_ARGS));

/* Releases the run's arrays; a second call does nothing. */
CORVANE_EXPORT int32_t FINALGERAONDA(void);

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(OndaInicgeraondaArgs, ONDA_INICGERAONDA_ARGS)
CORVANE_ARG_POSITIONS(OndaInicgeraondaPositions, ONDA_INICGERAONDA_ARGS)
CORVANE_ARG_PIN(OndaInicgeraondaPositions, NE, 1);
CORVANE_ARG_PIN(OndaInicgeraondaPositions, NN2, 4);
CORVANE_ARG_PIN(OndaInicgeraondaPositions, Elementos, 5);
CORVANE_ARG_PIN(OndaInicgeraondaPositions, nn2c, 8);
CORVANE_ARG_PIN(OndaInicgeraondaPositions, X, 9);
CORVANE_ARG_PIN(OndaInicgeraondaPositions, Y, 10);
static_assert(OndaInicgeraondaPositions::count == 10, "INICGERAONDA takes 10 arguments");
CORVANE_ARG_STRUCT(OndaGeraondaArgs, ONDA_GERAONDA_ARGS)
CORVANE_ARG_POSITIONS(OndaGeraondaPositions, ONDA_GERAONDA_ARGS)
CORVANE_ARG_PIN(OndaGeraondaPositions, NE, 1);
CORVANE_ARG_PIN(OndaGeraondaPositions, PistaRestritaFrontAberta, 8);
CORVANE_ARG_PIN(OndaGeraondaPositions, Elementos, 9);
CORVANE_ARG_PIN(OndaGeraondaPositions, NosCalculo, 16);
CORVANE_ARG_PIN(OndaGeraondaPositions, MassaEspecificaAgua, 17);
CORVANE_ARG_PIN(OndaGeraondaPositions, Folga, 26);
CORVANE_ARG_PIN(OndaGeraondaPositions, VelMedia, 27);
CORVANE_ARG_PIN(OndaGeraondaPositions, Rugosidade, 32);
CORVANE_ARG_PIN(OndaGeraondaPositions, FETCHV, 33);
CORVANE_ARG_PIN(OndaGeraondaPositions, UBM, 38);
CORVANE_ARG_PIN(OndaGeraondaPositions, W1, 39);
CORVANE_ARG_PIN(OndaGeraondaPositions, W2, 40);
CORVANE_ARG_PIN(OndaGeraondaPositions, SXX, 41);
CORVANE_ARG_PIN(OndaGeraondaPositions, SXY, 43);
static_assert(OndaGeraondaPositions::count == 43, "GERAONDA takes 43 arguments");
#endif

#endif
