/* filtro: smoothing of mesh fields.
 *
 * Public interface of libfiltro.so. FILTRO_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * The library keeps no state and may be called from several threads at once.
 * Every export returns one of the codes below; on any code but FILTRO_OK no
 * caller array has been changed. Arrays are 1-based in the descriptions.
 *
 * Element table Elementos: NE rows by 9 columns, column-major, 1-based node
 * numbers; column 7 zero marks a 6-node triangle (columns 1-6 used), else a
 * 9-node quadrilateral (columns 1-9).
 *
 * All three smoothings share one kernel. The neighbour mean of node i is
 *     m_i = sum over the elements e holding i, over the other nodes k of e,
 *           of w_ik v_k, divided by the sum of those w_ik,
 * so a neighbour is counted once per element the two share; w_ik = 1, or
 * 1 / d_ik with d_ik the distance of the nodes (coincident nodes left out).
 * One pass sets every node at once to (1 - w) v_i + w m_i; a node that is in
 * no element (or has no neighbour left) keeps its value. */
#ifndef FILTRO_H
#define FILTRO_H

#include "corvane_engine.h"

#define FILTRO_EXPORTS(X) X(INIFLT) X(FILTRAVALOR) X(FILTRAVET)

/* Return codes of every export. */
enum {
    FILTRO_OK = 0,
    FILTRO_BAD_COUNT = 1,         /* NE, NN or a list length negative */
    FILTRO_NODE_OUT_OF_RANGE = 2, /* an element-table or node-list entry outside 1..NN */
    FILTRO_COUNTS_DISAGREE = 3,   /* a per-node element count (modulo 100) differs from the element table */
    FILTRO_BAD_WEIGHT = 4,        /* FILTRAVET weight outside [0, 1] or not finite */
    FILTRO_BAD_PASSES = 5,        /* FILTRAVET pass count negative */
    FILTRO_OUT_OF_MEMORY = 6      /* the call's work array could not be allocated */
};

// clang-format off
#define FILTRO_FILTRAVALOR_ARGS(A) \
    /* 1-8 counts and switches: elements, nodes, kept selected and boundary nodes, passes, distance
// clang-format on
       weights 1/0, limits 1/0, coordinate field 1/0 */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NumNosSel) A(int32_t, NumNosFront) A(int32_t, NumPassos) \
    A(int32_t, PonderaCoord) A(int32_t, ComLimites) A(int32_t, CampoCoord) \
    /* 9-12 element table, elements per node (from INIFLT), kept boundary and selected nodes */ \
    A(const int32_t*, Elementos) A(const int32_t*, NumElemNo) A(const int32_t*, NosFront) \
    A(const int32_t*, NosSel) \
    /* 13-15 node X, node Y, the field smoothed in place (may be X or Y itself) */ \
    A(const double*, X) A(const double*, Y) A(double*, Valores) \
    /* 16-17 limits */ \
    A(double, ValorMax) A(double, ValorMin)

// clang-format off
#define FILTRO_FILTRAVET_ARGS(A) \
    /* 1-4 counts and switches: elements, nodes, passes, mode (1: distance weights) */ \
    A(int32_t, NE) A(int32_t, NN) A(int32_t, NumPassos) A(int32_t, Modo) \
    /* 5-6 element table and elements per node (+100 per boundary junction mark) */ \
    A(const int32_t*, Elementos) A(const int32_t*, NODREP) \
    /* 7-9 node X, node Y, the field smoothed in place */ \
    A(const double*, X) A(const double*, Y) A(double*, Campo) \
    /* 10 weight of the neighbour mean, 0..1 */ \
    A(double, Peso)
// clang-format on

CORVANE_BEGIN_DECLS

/* Counts[n] = the number of element-table entries equal to node n (the
 * elements around n), for n = 1..NN. Counts is not touched on an error. */
CORVANE_EXPORT int32_t INIFLT(int32_t NE, int32_t NN, const int32_t* Elementos, int32_t* Counts);

/* Smooths Valores in place with the kernel above at w = 1/2, NumPassos
 * times (none below 1), distance weights when PonderaCoord = 1. The nodes of
 * NosFront and NosSel keep their values during the passes (their values still
 * feed their neighbours). Afterwards every value is clamped to
 * [ValorMin, ValorMax] when ComLimites = 1, else to the range the field had
 * before smoothing. With CampoCoord = 1, finally, every mid-side node takes
 * the mean of its two corners and every quadrilateral centre the mean of its
 * four mid-side nodes (straight-sided elements again after smoothing a
 * coordinate). NumElemNo must agree with the element table (modulo 100). */
CORVANE_EXPORT int32_t FILTRAVALOR(CORVANE_PARAMS(FILTRO_FILTRAVALOR_ARGS));

/* Smooths Campo in place with the kernel above at w = Peso, NumPassos
 * times, distance weights when Modo = 1. NODREP is the mesh's table of
 * elements per node, which may carry 100 more at each junction of the open
 * and the land boundary: its value modulo 100 must equal the element table's
 * count. */
CORVANE_EXPORT int32_t FILTRAVET(CORVANE_PARAMS(FILTRO_FILTRAVET_ARGS));

CORVANE_END_DECLS

#ifdef __cplusplus
CORVANE_ARG_STRUCT(FiltroFiltravalorArgs, FILTRO_FILTRAVALOR_ARGS)
CORVANE_ARG_POSITIONS(FiltroFiltravalorPositions, FILTRO_FILTRAVALOR_ARGS)
CORVANE_ARG_PIN(FiltroFiltravalorPositions, NE, 1);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, CampoCoord, 8);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, Elementos, 9);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, NosSel, 12);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, X, 13);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, Valores, 15);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, ValorMax, 16);
CORVANE_ARG_PIN(FiltroFiltravalorPositions, ValorMin, 17);
static_assert(FiltroFiltravalorPositions::count == 17, "FILTRAVALOR takes 17 arguments");
CORVANE_ARG_STRUCT(FiltroFiltravetArgs, FILTRO_FILTRAVET_ARGS)
CORVANE_ARG_POSITIONS(FiltroFiltravetPositions, FILTRO_FILTRAVET_ARGS)
CORVANE_ARG_PIN(FiltroFiltravetPositions, NE, 1);
CORVANE_ARG_PIN(FiltroFiltravetPositions, Modo, 4);
CORVANE_ARG_PIN(FiltroFiltravetPositions, Elementos, 5);
CORVANE_ARG_PIN(FiltroFiltravetPositions, NODREP, 6);
CORVANE_ARG_PIN(FiltroFiltravetPositions, X, 7);
CORVANE_ARG_PIN(FiltroFiltravetPositions, Campo, 9);
CORVANE_ARG_PIN(FiltroFiltravetPositions, Peso, 10);
static_assert(FiltroFiltravetPositions::count == 10, "FILTRAVET takes 10 arguments");
#endif

#endif
