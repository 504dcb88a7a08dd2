// The regular grid as the exports see it: sizes, the points of a sub-row
// and the values of the grid's depth and current fields on them.
#pragma once

#include "wave_point.h"

#include <cstdint>

namespace corvane::swelkin {

struct Grid {
    int32_t MR = 0, NR = 0, ND = 0;
    int32_t NPTS = 0; // (NR - 1) ND + 1 points of a sub-row
    double dx = 0.0, dy = 0.0;
    double h = 0.0; // dy / ND
    bool currents = false;
    int32_t lateral = 0;
    Physics physics;

    int32_t rowStride() const { return NR * ND; }
};

// The switches of the coefficient exports (CON, CONS) into the grid's physics.
void setPhysics(Grid& g, double gravity, int32_t fSolAnalitica, const int32_t* fIff, double frictionFactor);

// Value of a grid field (index l MR + r - 1) at point p of row r (1-based),
// linear between the lines around it.
double rowValue(const Grid& g, const double* field, int32_t r, int32_t p);
// The same at sub-point q of line l (t = q / ND); past the last line, the
// last line's value.
double rowValueAt(const Grid& g, const double* field, int32_t r, int32_t l, int32_t q, double t);

// The values of a grid field on the NR ND points of row r's block stride
// (rowValueAt at each, plus `add`): out[l ND + q].
void rowPoints(const Grid& g, const double* field, int32_t r, double add, double* out);

// Largest linear wave number on the lines of row r (0 when all are dry).
double rowMaxWaveNumber(const Grid& g, const double* depth, const double* fUR, int32_t r, double omega, double tide);

// Sub-steps of a row spacing for the largest wave number kMax of its two
// rows: each at most a fifth of the shortest wavelength (at least one).
int32_t subStepsFor(double dx, double kMax);

// Sub-steps of the block from row r to row r + 1 for angular frequency omega.
int32_t subSteps(const Grid& g, const double* depth, const double* fUR, int32_t r, double omega, double tide);

} // namespace corvane::swelkin
