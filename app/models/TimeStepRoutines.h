// Small routines that the model classes share: whether a time falls on an
// output or coupling interval, the table of admissible time steps of a run
// with the common divisor of its output intervals, and three-level parabolic
// interpolation in time.
#pragma once

#include <cstdint>
#include <vector>

// True when a / b lies within 1e-4 of a whole number (b must not be 0).
bool EhMultiplo(double a, double b);

// Greatest common divisor by Euclid's algorithm. 64 bits, because the
// intervals are counted in units of 0.1 ms: a day is 864000000 units.
int64_t gcd(int64_t a, int64_t b);

// The ascending table of admissible time steps. The first entry of
// `intervalos` is the reference step dt, the others output and coupling
// intervals; `mdc` receives their greatest common divisor in whole seconds (0
// when it is below one second). A candidate from 0.1·dt to 10·dt in steps of
// 0.05 s is admissible when it divides `mdc` at 0.1 ms; dt itself always is.
// The work follows the table's rows: for a dt of thousands of seconds and more
// only the divisors of `mdc` are visited, and when no interval restricts such
// a step (`mdc` 0) the table is dt alone. Intervals beyond the 0.1 ms range
// of 64 bits restrict nothing.
std::vector<double> CalculaPassosTempo(const std::vector<double>& intervalos, double& mdc);

// The parabola a·t² + b·t + c through (t0, y0), (t0 + h, y1), (t0 + 2h, y2).
void CoeficientesParabola(double h, double t0, double y0, double y1, double y2, double& a, double& b, double& c);

// For every index of `saida` (sized by the caller), the value at time t of the
// parabola through the three levels Y0, Y1, Y2 (oldest first), which lie at the
// times 0, h and 2h.
void InterpolaParabola(const std::vector<double>& Y0, const std::vector<double>& Y1, const std::vector<double>& Y2,
                       double t, double h, std::vector<double>& saida);
