// Validity of the view's elements: corners counter-clockwise and a Jacobian
// that stays positive, judged by Marquel's JACOBTRI and JACOBQUAD at the
// tolerance of the editing tools, in metres on a geographic mesh.
#pragma once

#include "Coordinates.h"
#include "EngineBindings.h"
#include "quadtree.h"

namespace meshview {

// The tolerance of the element checks while editing.
inline constexpr double kTolJacobiano = 0.00001;

// Whether the element of n = 3 or 4 corners (x, y in metres) passes the check.
bool CantosValidos(const double x[4], const double y[4], int n, const corvane::MarquelBinding& marquel);

// The corners of element e as the check takes them: converted about `origem`
// on a geographic mesh (null for a metric one).
void CoordenadasCantos(const TNos& nos, const TElemento& e, const TOrigemGeografica* origem, double x[4], double y[4]);

// Puts the corners of element `elemento` (1-based) in counter-clockwise order
// (the corners after the first reversed when their polygon's signed area is
// negative) and checks it; when the check fails the element is left as it
// was and the answer is false, as it is for an element of other than 3 or 4
// corners or with a corner outside the node array. The mid-side slots are left alone: the
// routine is meant for elements whose mid-side nodes are not made yet.
bool OrientaElemento(const TNos& nos, TElementos& elementos, int elemento, const TOrigemGeografica* origem,
                     const corvane::MarquelBinding& marquel);

// Whether every element of node `no` (0-based) stays valid with the node at
// (x, y); the first failing element ends the test.
bool PosicaoValida(const TNos& nos, const TElementos& elementos, double x, double y, int no,
                   const TOrigemGeografica* origem, const corvane::MarquelBinding& marquel);

} // namespace meshview
