/*
 * Turns the flow, wave and grain data of one node into a discharge along the current and a
 * cross-shore magnitude. VAZAOSOLIDA first settles dry nodes and nodes with an imposed discharge,
 * then fills a ShieldsState in order: friction, critical value, wave corrections, shear velocity,
 * Shields parameter. passesThreshold may move that state before dimensionlessTransport reads it,
 * and the result is then scaled to kg/(m s). The cross-shore part uses none of this state. Near
 * the threshold a random draw decides, so equal inputs can give different results.
 */
#include "formulas.h"

#include "state.h"

#include <algorithm>
#include <cmath>

namespace corvane::tolvik {

namespace {

constexpr double kPi = 3.14159265358979323846;
// 18 log10 of this floor is 10: the Chezy coefficient never falls below 10.
constexpr double kChezyFloor = 3.593813664;

double chezy(double ratio)
{
    return 18.0 * std::log10(std::max(kChezyFloor, ratio));
}

// Apparent-roughness factor of waves on the current friction, at most 10
// (exp(2.302585)).
double waveRoughnessFactor(const FormulaSettings& s, const FormulaPoint& n, double U)
{
    if (s.COMONDAS != 1 && s.COMONDAS != 3)
        return 1.0;
    // Without a current there is no flow direction, so the wave direction alone is used. The fold
    // below keeps the angle within pi: 3.5 becomes 2.78.
    double phi = U == 0.0 ? std::fabs(n.DPO) : std::fabs(n.DPO - std::atan2(n.v, n.u));
    if (phi > kPi)
        phi = 2.0 * kPi - phi;
    return std::exp(std::min(std::fabs((0.8 + phi - 0.3 * phi * phi) * n.UBM / std::max(0.001, U)), 2.302585));
}

double crossShore(const FormulaSettings& s, const FormulaPoint& n, double H, double Delta, double g, int16_t& sign)
{
    const double ws = settlingVelocity(n.Ds, Delta, g, s.VISC);
    const double Aeq = 0.5 * std::pow(ws, 0.44);
    const double g15 = std::pow(g, 1.5), gamma2 = s.INDARREB * s.INDARREB;
    const double Deq = 0.20833333333333334 * s.RHOW * g15 * gamma2 * std::pow(Aeq, 1.5);
    const double phiw = foldWaveDirection(n.DPO);
    const double S = std::fabs(n.GRADHX) * std::cos(phiw) + std::fabs(n.GRADHY) * std::sin(phiw);
    const double Dact = std::fabs(0.3125 * s.RHOW * g15 * gamma2 * S * std::sqrt(H));
    // A Dact below Deq is reduced further: with Dact / Deq = 0.5 and POTENCIA = 2, w is 0.25. The
    // net value is negative where ALFA Dact w stays under Deq; its sign goes out separately, and
    // exactly 0 counts as +1.
    const double w = Deq > Dact ? std::pow(Dact / Deq, s.POTENCIA) : 1.0;
    const double q = s.ESCALAK * n.RHOS * (s.ALFA * Dact * w - Deq);
    sign = q < 0.0 ? -1 : 1;
    return std::fabs(q);
}

} // namespace

double criticalShields(double dstar)
{
    if (dstar < 4.5)
        return 0.225 * std::pow(dstar, -0.95);
    if (dstar < 10.2)
        return 0.14 * std::pow(dstar, -0.64);
    if (dstar < 17.9)
        return 0.04 * std::pow(dstar, -0.1);
    if (dstar < 145.0)
        return 0.013 * std::pow(dstar, 0.29);
    return 0.055;
}

bool passesThreshold(double& theta, double& thetaCr, double TOL)
{
    const double ratio = theta / thetaCr;
    if (ratio >= 1.0 + TOL)
        return true;
    if (ratio <= 1.0 - TOL)
        return false;
    // The probability of motion rises linearly across the band.
    const double R = drawUniform();
    // With TOL = 0.1 and a ratio of 1 the left side is 0.1, so the grain moves for draws up to
    // 0.5. Outside the band no number is drawn.
    if (ratio - 1.0 + TOL < 2.0 * TOL * R)
        return false;
    // thetaCr is set first because both lines need the incoming theta. Placing it at or below
    // theta keeps the excess from being negative even when the ratio was under 1: TOL = 0.1 and R
    // = 0.5 give 0.975 and 1.025 times theta.
    thetaCr = theta * (1.0 - TOL * R / 2.0);
    theta = theta * (1.0 + TOL * R / 2.0);
    return true;
}

double settlingVelocity(double Ds, double Delta, double g, double nu)
{
    // A diameter of 0 ends here with 0, before the branch that divides by Ds.
    if (Ds <= 0.0001)
        return Delta * g * Ds * Ds / (18.0 * nu);
    if (Ds < 0.001)
        return (10.0 * nu / Ds) * (std::sqrt(1.0 + 0.01 * Delta * g * Ds * Ds * Ds / (nu * nu)) - 1.0);
    return 1.1 * std::sqrt(Delta * g * Ds);
}

double foldWaveDirection(double DPO)
{
    if (DPO >= 0.0)
        return DPO < 0.5 * kPi ? DPO : kPi - DPO;
    return DPO > -0.5 * kPi ? -DPO : kPi + DPO;
}

double dimensionlessTransport(int32_t code, const ShieldsState& q, const FormulaCoefficients& k)
{
    const double X = std::fabs(q.theta - q.thetaCr), T = X / q.thetaCr;
    switch (code) {
    case kAckersWhite: {
        const double Dgr = std::min(q.dstar, 60.0), L = std::log10(Dgr);
        const double n = std::clamp(1.0 - 0.56 * L, 0.0, 1.0);
        const double A = std::max(0.17, 0.23 / std::sqrt(Dgr) + 0.14);
        const double m = std::max(1.78, std::min(4.5, 6.83 / Dgr + 1.67));
        const double Cgr = std::pow(10.0, (2.79 - 0.98 * L) * L - 3.46);
        const double root = std::sqrt(q.g * q.D * q.Delta);
        const double Fgr =
            std::pow(q.ustar, n) / root * std::pow(q.U / (5.65685425 * std::log10(10.0 * q.Hp / q.D)), 1.0 - n);
        // The ratio is at least 1, so the base stays at 0.0001 or more, and an Fgr under A gives a
        // tiny transport instead of a power of a negative number.
        const double G = std::pow(std::max(Fgr, A) / A - 0.9999, m);
        // Dividing by root cancels the factor sqrt(Delta g D) that VAZAOSOLIDA applies to every
        // formula.
        return q.s * q.U * std::pow(q.U / q.ustar, n) * Cgr * G / root;
    }
    case kEngelundHansen:
        return k.CONST1EH * std::pow(q.theta, k.CONST2EH) / q.currentFriction;
    case kVanRijn2007: {
        // Suspended load, then bed load, in Shields parameters.
        const double Ue = q.U + k.FREGONDA * q.UBM;
        const double thetaE = q.rhowB * q.fg * Ue * Ue;
        // Me is raised to powers below, so the floor keeps it positive where thetaE lies under
        // thetaCr.
        const double Me = std::max(0.01, std::sqrt(thetaE) - std::sqrt(q.thetaCr));
        const double thetaG = q.rhowB * q.fg * q.U * q.U;
        return (k.CONST1VRSUSP * std::pow(q.dstar, -0.6) * std::pow(Me, k.CONST2VRSUSP) * std::pow(q.fg, -1.7) +
                k.CONST1VRARRASTO * std::pow(q.D / q.Hp, 0.2) * std::pow(Me, k.CONST2VRARRASTO) *
                    std::pow(q.fg, -1.25)) *
               std::sqrt(thetaG);
    }
    case kMadsen:
        return k.CONST1MADSEN * X * (std::sqrt(q.theta) - k.CONST2MADSEN * std::sqrt(q.thetaCr));
    case kMeyerPeterMuller:
        return k.CONST1MP * std::pow(X, k.CONST2MP);
    case kNielsen:
        return k.CONST1NI * X * std::pow(q.theta, k.CONST2NI);
    case kVanRijn1984:
        return k.CONST1VR * std::pow(T, k.CONST2VR) * std::pow(q.dstar, -0.3);
    case kYalin: {
        const double a = k.CONST2YALIN * std::sqrt(q.thetaCr) / std::pow(q.s, 0.4);
        return k.CONST1YALIN * std::sqrt(q.theta) * (T - std::log(1.0 + a * T) / a);
    }
    default:
        return 0.0;
    }
}

} // namespace corvane::tolvik

namespace corvane::tolvik {

void VAZAOSOLIDA(const FormulaSettings& s, const FormulaPoint& n, FormulaResult& r)
{
    // A depth under the smaller of 0.05 and RUG counts as dry. Both early returns leave qT and
    // sign as the caller set them.
    if (n.level < std::min(0.05, n.RUG) - n.Z - n.HCORR) {
        r.qs = 0.0;
        return;
    }
    if (n.p > 0 && (n.boundaryType == 1 || n.boundaryType == 3)) {
        r.qs = n.imposedDischarge;
        return;
    }
    const double g = s.GRAV, D = n.D;
    const double H = n.level + n.Z + n.HCORR, Hp = std::max(H, 0.01);
    double U = std::hypot(n.u, n.v);
    const double Delta = (n.RHOS - s.RHOW) / s.RHOW;
    ShieldsState q{};
    q.D = D;
    q.g = g;
    q.Delta = Delta;
    q.s = n.RHOS / s.RHOW;
    q.Hp = Hp;
    q.UBM = n.UBM;
    q.rhowB = s.RHOW / ((n.RHOS - s.RHOW) * g * D);
    q.dstar = D * std::cbrt(Delta * g / (s.VISC * s.VISC));

    const double F = waveRoughnessFactor(s, n, U);
    const double C = chezy(6.0 * Hp / (F * n.RUG));
    q.currentFriction = g / (C * C);
    q.thetaCr = criticalShields(q.dstar);
    // kVanRijn2007 uses negative powers of fg, so it needs the grain friction even without waves.
    if (s.COMONDAS > 0 || s.code == kVanRijn2007) {
        const double Cg = chezy(12.0 * Hp / (2.5 * D));
        q.fg = g / (Cg * Cg);
    }
    if (s.COMONDAS > 0) {
        // The floor comes after waveRoughnessFactor, which tests for a speed of exactly 0, and
        // before rc, whose divisor it keeps positive.
        U = std::max(0.001, U);
        const double rc = U / (U + n.UBM), dg = Delta * g;
        const double Ucw = D > 0.0005 ? 0.95 * std::pow(dg, 0.57) * std::pow(D, 0.43) * std::pow(n.TP, 0.14)
                                      : 0.24 * std::pow(dg, 0.66) * std::pow(D, 0.33) * std::pow(n.TP, 0.33);
        q.thetaCr = rc * q.thetaCr + (1.0 - rc) * q.rhowB * q.fg * Ucw * Ucw;
    }
    q.U = U;
    q.ustar = U * std::sqrt(q.currentFriction);
    q.theta = q.rhowB * q.ustar * q.ustar;

    const double phi = passesThreshold(q.theta, q.thetaCr, n.TOL) ? dimensionlessTransport(s.code, q, s.k) : 0.0;
    r.qs = n.RHOS * phi * std::sqrt(Delta * g * D) * D;

    if (s.COMTRANSV == 1 && n.ARREB == 1 && n.NOSNULOS == 0 && H > 0.0)
        r.qT = crossShore(s, n, H, Delta, g, r.sign);
    else
        r.qT = 0.0;
}

} // namespace corvane::tolvik
