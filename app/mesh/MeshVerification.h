// Geometric checks of a mesh before models are built on it: inner angles of
// every element, boundary nodes where the boundary folds back on itself,
// and whether node coordinates can be longitudes and latitudes.
#pragma once

#include "SharedRoutines.h"

#include <QString>
#include <QVariant>

// Numbers (1-based) of the elements of `nod` (11-column layout of the mesh
// loader, nElem rows) with an inner corner angle below 20° or above 160°,
// as "3, 7"; empty when none. A quadrilateral (slot 8 set) is checked at its
// four corners, any other element as the triangle of its first three slots.
QString ElementosComAngulosRuins(int nElem, const TIntArray& nod, const TRealArray& x, const TRealArray& y);

// Whether the element of `cantos` corners (4, else 3) at (x[k], y[k]), in
// their order around it, has an inner angle below 20° or above 160°. A side
// of zero length, or an angle that is not defined, fails it. Every check of
// element angles goes through this one test.
bool CantosComAnguloRuim(const double* x, const double* y, int cantos);

// Corner nodes of the boundary loops (`contornos` as MontaContornos builds
// them) where the path a -> b -> n turns back clockwise by more than 170°
// while leaving the straight line, as "12, 40"; empty when none.
QString NosProtuberantes(int nElem, const TIntArray& nod, const TIntArray& contornos, const TRealArray& x,
                         const TRealArray& y);

// The geometric verification: raises the angle message naming the elements,
// or else the protrusion message naming the nodes. Pass metric coordinates
// (the metric copies of a geographic mesh).
void VerificaGeometriaMalha(int nElem, const TIntArray& nod, const TRealArray& x, const TRealArray& y);

// Whether every x can be a longitude (-180..180) and every y a latitude (-90..90).
bool CoordenadasGeograficasValidas(const TRealArray& x, const TRealArray& y);

// The depth and roughness summary of a mesh: ranges (null when no node has
// a value) and the nodes where each is missing.
struct TResumoCotaRugosidade {
    QVariant minZ, maxZ, minRugosidade, maxRugosidade;
    TIntArray semZ, semRugosidade;
};
TResumoCotaRugosidade LeResumoCotaRugosidade(int malid);
