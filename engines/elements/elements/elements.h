// Quadratic element library: shape functions, geometric maps, quadrature rules.
#ifndef CORVANE_ELEMENTS_ELEMENTS_H
#define CORVANE_ELEMENTS_ELEMENTS_H

#include "elements/geometry.h"
#include "elements/quadrature.h"
#include "elements/shape_functions.h"

#endif
