// Wind-wave growth, linear dispersion, wave bed stresses and radiation
// stresses at one node. Plain functions of their arguments, no state.
#pragma once

namespace corvane::onda {

// Fetch that wind of speed U (m/s) blowing for D seconds can develop:
// (U^2/g)(g D / (68.8 U))^1.5, +infinity for an infinite duration.
double durationLimitedFetch(double U, double g, double D);

struct SeaState {
    double Hs; // significant height (m)
    double Tp; // peak period (s)
};

// Fetch- and depth-limited growth at fetch F, depth d, wind U; Hs at most
// 0.78 d. An infinite fetch gives the depth-limited values.
SeaState growth(double F, double d, double U, double g);

// k d for a wave of period T in depth d: the root of
// omega^2 d / g = kd tanh kd (Newton, relative 1e-12).
double dispersionKd(double T, double d, double g);

// Beyond this k d the bottom feels no wave: sinh would overflow long before
// the orbital velocity it divides becomes distinguishable from zero.
inline constexpr double kDeepWaterKd = 50.0;

// Bed orbital velocity amplitude pi H / (T sinh kd); 0 beyond kDeepWaterKd.
double orbitalVelocity(double H, double T, double kd);

// Wave bed shear stress (Pa) of height H: rho f_w U_b^2 / 2 with the rough
// friction factor of roughness ks (ks <= 0: none) capped at 0.3 and the
// smooth one of viscosity nu (nu <= 0: none), the larger of the two.
double bedStress(double H, double T, double kd, double ks, double nu, double rho);

struct RadiationStress {
    double Sxx, Syy, Sxy; // N/m
};

// Radiation stresses of waves of rms height Hrms travelling toward theta.
RadiationStress radiationStress(double Hrms, double kd, double theta, double rho, double g);

} // namespace corvane::onda
