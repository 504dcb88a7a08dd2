/* Marquel: numerical utility library (element checks, nodal areas, water volume, point location, interpolation,
 * low-pass filter).
 *
 * Public interface of libMarquel.so. MARQUEL_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Every export is a procedure without a return value: results, status codes
 * included, go to output arguments. 32-bit integers and doubles that are only
 * read pass by value; arrays and outputs by pointer. Arrays are 1-based in
 * the descriptions (entry i is p[i - 1]); two-dimensional arrays are
 * column-major with the row count as stride. The library keeps no state,
 * reads and writes no file and may be called from several threads at once.
 *
 * Connectivity table conn: nElem rows by at least 9 columns, entry (e, c) is
 * the node number of local node c of element e. Column 7 zero: 6-node
 * triangle (corners 1-3 counter-clockwise, mid-side nodes 4 of 1-2, 5 of 2-3,
 * 6 of 3-1); non-zero: 9-node quadrilateral (corners 1-4 counter-clockwise,
 * mid-side nodes 5 of 1-2, 6 of 2-3, 7 of 3-4, 8 of 4-1, centre 9). */
#ifndef MARQUEL_H
#define MARQUEL_H

#include "corvane_engine.h"

// clang-format off
#define MARQUEL_EXPORTS(X)                                                                                         \
    X(JACOBIANO)                                                                                                   \
    X(JACOBQUAD) X(JACOBTRI) X(JACOBREG) X(AREANOS) X(CVOLAREA) X(CALCEST) X(DISTMARE) X(ESTEMNOS) X(ESTVENTOELEM) \
        X(FILTHOMPSON)
// clang-format on

CORVANE_BEGIN_DECLS

/* Jacobian check of every element. ier: 0 all pass, 2 element elem fails at
 * node `node` (elem and node written only then). A quadrilateral fails where
 * its bilinear corner Jacobian, evaluated at its nine local node positions in
 * order, is not above tol (so a clockwise one fails at node 1); a triangle
 * fails when the absolute value of twice its corner area is not above tol
 * (reported node: its column-1 node). A non-finite Jacobian fails. nNodes is
 * not used. */
CORVANE_EXPORT void JACOBIANO(int32_t nElem, int32_t nNodes, int32_t* ier, int32_t* elem, int32_t* node,
                              const int32_t* conn, const double* X, const double* Y, double tol);

/* res = 1 when the quadrilateral of the four corners fails the Jacobian test
 * with tol (bilinear Jacobian at the nine local node positions), else 0. */
CORVANE_EXPORT void JACOBQUAD(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double tol, int32_t* res);

/* res = 1 when twice the signed area of the triangle is not above tol (a
 * clockwise or degenerate triangle fails) or not finite, else 0. */
CORVANE_EXPORT void JACOBTRI(double x1, double y1, double x2, double y2, double x3, double y3, double tol,
                             int32_t* res);

/* Bilinear Jacobian x_xi y_eta - x_eta y_xi at the centre of the
 * quadrilateral whose corners 4, 3, 2, 1 have x coordinates x4..x1 and y
 * coordinates y4..y1. */
CORVANE_EXPORT void JACOBREG(double x4, double x3, double x2, double x1, double y4, double y3, double y2, double y1,
                             double* jac);

/* Area attributed to each node (area: nNodes doubles), from the
 * sub-triangles of every element: a triangle's four give a third of their
 * area to each of their nodes; a quadrilateral's four corner triangles give
 * half to the corner and a quarter to each mid-side node, its four inner
 * triangles a quarter to each mid-side node and half to the centre. */
CORVANE_EXPORT void AREANOS(int32_t nElem, int32_t nNodes, const double* X, const double* Y, double* area,
                            const int32_t* conn);

/* Water volume and total plan area of the mesh at water level `level`, with
 * h the bed depth per node (local depth max(h + level, 0)). flag = 1 and
 * flagElem = the last element whose plan area is not above zero or not
 * finite (such an element adds nothing to volume and totalArea); else 0, 0.
 * nNodes is not used. */
CORVANE_EXPORT void CVOLAREA(const int32_t* conn, const double* X, const double* Y, const double* h, double level,
                             double* volume, double* totalArea, int32_t* flag, int32_t* flagElem, int32_t nElem,
                             int32_t nNodes);

/* Shape-function weights N (9 doubles; the first nn written) of the point
 * (x, y) in element elem. nn = 6 (triangle) or 9 (quadrilateral); status 0
 * computed, 1 degenerate triangle, 2 no real local coordinates in the
 * quadrilateral (N untouched in both cases). Local coordinates beyond +-1 are
 * pulled back inside by a small per-element amount. nNodes is not used. */
CORVANE_EXPORT void CALCEST(int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x,
                            double y, const double* X, const double* Y, double* N, const int32_t* conn);

/* Inverse-distance weighted value at (x, y) of n stations (sx, sy, v): weight
 * 1 / (r + dMin)^p. A point on a station (r + dMin = 0) takes that station's
 * value. No stations: not-a-number. */
CORVANE_EXPORT void DISTMARE(int32_t n, double dMin, double p, double x, double y, const double* sx, const double* sy,
                             const double* v, double* result);

/* DISTMARE at every node. mode 1: vectors, v and out hold magnitudes then
 * directions (radians); the direction is the mean of the weighted unit
 * vectors. Any other mode: scalars. */
CORVANE_EXPORT void ESTEMNOS(int32_t mode, int32_t nNodes, int32_t nSta, double dMin, double p, const double* X,
                             const double* Y, const double* sx, const double* sy, const double* v, double* out);

/* Vector case of ESTEMNOS at every element centre (mean of nodes 4-6 of a
 * triangle, node 9 of a quadrilateral): out (nElem x 2) receives magnitude
 * and direction. unused1 and unused4 are not read. */
CORVANE_EXPORT void ESTVENTOELEM(int32_t unused1, int32_t nElem, int32_t nSta, int32_t unused4, const int32_t* conn,
                                 double dMin, double p, const double* X, const double* Y, const double* sx,
                                 const double* sy, const double* mag, const double* dir, double* out);

/* Thompson low-pass filter of 2N + 1 weights between the cut-off periods Tmin
 * and Tmax, with unit gain at zero frequency and zero gain at the M periods
 * P; filters the nS samples x (interval dt) into y(1..nS - 2N) (y(k) centred
 * on sample k + N; nothing written when nS < 2N + 1) and writes the response
 * curve: F (cycles per time unit), the ideal response L and the designed
 * response R at nR frequencies. Periods that repeat, alias one another or
 * are not positive impose nothing further; Tmin = Tmax gives the sharp
 * cut-off. Invalid settings (dt, Tmin or Tmax not positive) give
 * not-a-number outputs. */
CORVANE_EXPORT void FILTHOMPSON(int32_t N, int32_t M, int32_t nS, int32_t nR, double Tmin, double Tmax, double dt,
                                const double* P, const double* x, double* y, double* F, double* L, double* R);

CORVANE_END_DECLS

#endif
