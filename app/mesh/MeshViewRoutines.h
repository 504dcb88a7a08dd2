// Small routines of the mesh view that need no window: the mesh check of
// "Verificar", the levels of the depth and roughness isolines, an element's
// area for the information panel, the marker radius and the substance list
// of a transport model.
#pragma once

#include "quadtree.h"

#include <QString>
#include <utility>
#include <vector>

namespace meshview {

// The 1-based numbers of the elements with an interior angle below 20° or
// above 160°, each followed by ", " (empty when every element passes). A
// side of zero length, or any angle that is not defined, fails the element.
// Deleted elements are not checked.
QString ElementosComAngulosRuins(const TNos& nos, const TElementos& elementos);
// "O(s) elemento(s) %s possui(em) ângulo(s) interno(s) > 160° ou <20°"
QString MensagemVerificacao(const QString& lista);

// The isoline levels of the values in view: from 21 values on, 21 levels at
// ranks Round(i * ultimo / 20) of the values sorted (ultimo the last index),
// else one per value; each raised by 0.0001 and the first lowered to 0.0001
// below its value.
std::vector<double> NiveisIsolinhas(std::vector<double> valores);

// |x0 (y1 - y2) + x1 (y2 - y0) + x2 (y0 - y1)| / 2, a quadrilateral as its
// triangles (0, 1, 2) and (0, 2, 3).
double AreaElemento(const double* x, const double* y, int numvertices);

// The node marker radius from the fractions of the map in view: 4 when
// either is below 0.08, else 2; scaled windows Round(r * fator * 1.05).
int RaioMarca(double fracaoLargura, double fracaoAltura, bool escalada = false, double fator = 1);

// The listed substances of a transport model kind and the slot each edits.
std::vector<std::pair<QString, int>> SubstanciasDoModelo(int tpModelo, bool SalConst, bool TempConst);

} // namespace meshview
