// What a row gives out besides its amplitudes: wave directions from the
// phase gradient, radiation stresses, the mean level of the x momentum
// balance and the lateral smoothing of the outputs.
#pragma once

#include "march.h"
#include "wave_point.h"

#include <cstdint>

namespace corvane::swelkin {

// Wave vector (kx, ky) at point j of the field a1 reached by a last sub-step
// of length dxs from a0, with mean wave number kbar over the step: the x and
// the lateral phase gradient. False where |a1| or |a0| <= eps.
inline bool stepWaveVector(const cplx* a1, const cplx* a0, int32_t n, int32_t j, double h, double kbar, double dxs,
                           double eps, double& kx, double& ky)
{
    if (!(std::norm(a1[j]) > eps * eps) || !(std::norm(a0[j]) > eps * eps))
        return false;
    ky = lateralWaveNumber(a1, n, j, h);
    const cplx turn = a1[j] * std::conj(a0[j]);
    kx = kbar + fastAtan2(turn.imag(), turn.real()) / dxs;
    return true;
}

// stepWaveVector at every point of the sub-row: valid[j] 0 where it is false
// (kx, ky left unset there).
void stepWaveVectors(const cplx* a1, const cplx* a0, int32_t n, double h, double kbar, double dxs, double eps,
                     double* kx, double* ky, uint8_t* valid);

// Direction (degrees) of the wave vectors (kx, ky) of n points, and their
// inverse lengths 1 / |k|.
void waveDirections(const double* kx, const double* ky, int32_t n, double* thetaDeg);
void inverseNorms(const double* kx, const double* ky, int32_t n, double* out);

// Direction (degrees) at point j of a row without a step behind it: the
// lateral phase gradient and the local wave number k.
double rowDirection(const cplx* a, int32_t n, int32_t j, double h, double k, double eps);

struct Stresses {
    double xx = 0.0, xy = 0.0, yy = 0.0;
};

// Radiation stresses (N/m) of a wave of amplitude |a| (m) with Cg/C = n at
// direction theta (degrees) in grid axes.
Stresses radiationStresses(double absA, double n, double thetaDeg, double g);

// Sums over the components at one point: energy (sum |a|^2), the
// energy-weighted direction vector and the stresses.
struct PointSums {
    double energy = 0.0, wx = 0.0, wy = 0.0;
    Stresses total;
    void add(double absA, double n, double thetaDeg, double g);
    // The same for the direction (c, s) = (cos, sin) of the wave.
    void addVector(double absA, double n, double c, double s, double g);
    // Mean direction (degrees).
    double direction() const;
};

inline void PointSums::addVector(double absA, double n, double c, double s, double g)
{
    const double e = absA * absA;
    const double energyDensity = 0.5 * kRho * g * e;
    total.xx += energyDensity * (n * (1.0 + c * c) - 0.5);
    total.yy += energyDensity * (n * (1.0 + s * s) - 0.5);
    total.xy += energyDensity * n * s * c;
    energy += e;
    wx += e * c;
    wy += e * s;
}

// Mean level of a line after a row step: d(eta)/dx = -dSxx/dx / (rho g (h + eta)).
// 0 when the line is dry at either row.
inline double meanLevelStep(double eta, double sxxOld, double sxxNew, double hMid, bool wet, double g)
{
    if (!wet)
        return 0.0;
    const double depth = hMid + eta;
    if (!(depth > 0.0))
        return 0.0;
    return eta - (sxxNew - sxxOld) / (kRho * g * depth);
}

// Three-point smoothing of v over the wet points (wet[j] != 0) of a sub-row:
// weight w on the point, (1 - w)/2 on each wet neighbour, renormalised.
void smoothWet(double* v, const uint8_t* wet, int32_t n, double w);

} // namespace corvane::swelkin
