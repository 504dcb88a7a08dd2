// Linear and weakly nonlinear dispersion of water waves, and the linear
// wave quantities that follow from the wave number.
#pragma once

#include <cstdint>

namespace corvane::swelkin {

// Wave number (1/m) of angular frequency omega in water depth d under an x
// current U: (omega - k U)^2 = g k tanh(k d). Newton to 1e-12 from the
// explicit approximation, or from `guess` when it is positive (the wave
// number of a neighbouring point); `explicitOnly` (and U = 0) returns the
// explicit approximation itself (within 0.05 %). Returns 0 when there is no
// wave: d <= 0, omega <= 0, or a current that blocks it (sigma <= 0).
double linearWaveNumber(double omega, double d, double g, double U, bool explicitOnly, double guess = 0.0);

// The explicit approximation of the wave number without current.
double explicitWaveNumber(double omega, double d, double g);

// D(kd) of the third-order Stokes correction, 1 in deep water.
double stokesFactor(double kd);

// The wave number corrected for the amplitude |a| by one Newton step of the
// Stokes (fntype 2) or composite (fntype 1) relation from the linear wave
// number kLin; kLin itself for fntype 0 or a zero amplitude. The correction
// is limited to half of kLin (the relations leave their range in very
// shallow water).
double nonlinearWaveNumber(int32_t fntype, double kLin, double omega, double d, double g, double U, double amplitude);

// tanh kd, the Stokes factor D(kd) and kd / sinh kd (from one exponential):
// what the nonlinear correction takes from the depth alone.
struct DepthFactors {
    double t = 1.0, D = 1.0, kdOverSinh = 0.0;
};
DepthFactors depthFactors(double kd);
// The same from e = exp(kd) already known (any value where kd > 18).
DepthFactors depthFactors(double kd, double e);

// nonlinearWaveNumber with the depth factors of kLin d already known.
double nonlinearWaveNumber(int32_t fntype, double kLin, double omega, double d, double g, double U, double amplitude,
                           const DepthFactors& df);

// Linear quantities of a wave number k > 0 in depth d.
struct LinearWave {
    double sigma = 0.0; // intrinsic angular frequency omega - k U
    double n = 0.0;     // Cg / C
    double c = 0.0;     // phase celerity sigma / k
    double cg = 0.0;    // intrinsic group celerity n C
    double sinhKd = 0.0;
    double expKd = 0.0; // exp(kd) where kd <= 18 (0 beyond)
};
LinearWave linearWave(double omega, double k, double d, double U);

} // namespace corvane::swelkin
