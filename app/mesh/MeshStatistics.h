// Derived figures of a mesh: element counts by kind, influence areas of the
// nodes, plan and wet area and water volume at the mean water level, mean
// depth, and the lines of the mesh window's summary box.
//
// With L the mean water level and, for node i, influence area a_i and depth
// h_i (positive below the datum): a node is wet when L + h_i > 0; plan area
// = sum a_i; wet area = sum a_i over the wet nodes; volume = sum a_i (L + h_i)
// over the wet nodes; mean depth = volume / wet area (0 without wet area).
#pragma once

#include "SharedRoutines.h"

#include <QStringList>
#include <QVariant>

// Whether every element is a complete 6-node triangle or 9-node
// quadrilateral over nodes 1..nNos: the only elements the area, volume and
// Jacobian routines take (linear elements give no figures).
bool ConectividadeQuadratica(int nElem, const TIntArray& nod, int nNos);

// Quadrilaterals (ELENO8 not 0) and triangles of an 11-column connectivity.
void ContaElementos(int nElem, const TIntArray& nod, int& triangulos, int& quadrilateros);

// Influence area of every node (AREANOS) from metric coordinates; all 0
// when the connectivity is not quadratic.
void AreasInfluencia(int nElem, const TIntArray& nod, const TRealArray& xc, const TRealArray& yc, TRealArray& area);

// Volume and plan area by element (CVOLAREA); `elementoRuim` > 0 names the
// last element whose area is not positive; `valido` is false (no figures)
// when the connectivity is not quadratic.
struct TVolumeArea {
    double volume = 0, area = 0;
    int elementoRuim = 0;
    bool valido = false;
};
TVolumeArea VolumeAreaElementos(int nElem, const TIntArray& nod, const TRealArray& xc, const TRealArray& yc,
                                const TRealArray& h, double nivel);

// The node sums of the definitions above, and the smallest depth.
struct TSomasNos {
    double areaPlana = 0, areaMolhada = 0, volume = 0;
    double hMinimo = 1.7976931348623157e308;
};
TSomasNos SomaNos(const TRealArray& area, const TRealArray& h, double nivel);
double ProfundidadeMedia(double volume, double areaMolhada);

// The summary box of a mesh: counts from the database, figures from its
// MALHA row (null values as they stand in the row).
struct TResumoMalha {
    int elementos = 0, nos = 0, nAG = 0, nTE = 0, nTA = 0;
    QVariant quadrangulares, triangulares, banda;
    QVariant area, areaSeca, volume;
};
TResumoMalha LeResumoMalha(int malid, const QVariant& quadrangulares, const QVariant& triangulares,
                           const QVariant& banda, const QVariant& area, const QVariant& areaSeca,
                           const QVariant& volume);
// Lines 1-10 (tab stops at 4 and 90 points) and 11-14 (80 and 90 points).
QStringList LinhasResumoContagens(const TResumoMalha& r);
QStringList LinhasResumoDominio(const TResumoMalha& r);

// The warning for a bathymetry more than 20 m above the datum.
QString AvisoBatimetria();
