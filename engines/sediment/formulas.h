// Solid discharge at one node for one grain size: the eight transport
// formulas along the current, with the wave-current threshold and the random
// onset of motion near it, and the cross-shore transport of breaking waves.
#pragma once

#include <cstdint>

namespace corvane::tolvik {

// Formula codes.
enum Formula : int32_t {
    kAckersWhite = 1,
    kEngelundHansen = 2,
    kVanRijn2007 = 3,
    kMadsen = 4,
    kMeyerPeterMuller = 5,
    kNielsen = 6,
    kVanRijn1984 = 7,
    kYalin = 8
};

// The sixteen coefficients in their argument order, and the wave regularity.
struct FormulaCoefficients {
    double CONST1MP, CONST2MP, CONST1NI, CONST2NI, CONST1EH, CONST2EH, CONST1VR, CONST2VR, CONST1VRARRASTO,
        CONST2VRARRASTO, CONST1VRSUSP, CONST2VRSUSP, CONST1YALIN, CONST2YALIN, CONST1MADSEN, CONST2MADSEN;
    double FREGONDA;
};

// Constants of a call that do not depend on the node or the class.
struct FormulaSettings {
    int32_t code;
    int32_t COMONDAS, COMTRANSV;
    double RHOW, GRAV, VISC, INDARREB, ALFA, POTENCIA, ESCALAK;
    FormulaCoefficients k;
};

// One node and one grain.
struct FormulaPoint {
    int32_t p;               // boundary position of the node, or <= 0
    int32_t boundaryType;    // TIPONO(p), -1 for an interior node
    double imposedDischarge; // VAZSOL(p) of the grain's class, when p > 0
    int16_t ARREB, NOSNULOS;
    double D, Ds; // grain diameter of the formula and of the settling velocity (m)
    double TOL, RHOS;
    double level, u, v, RUG, Z, HCORR;
    double TP, UBM, DPO, GRADHX, GRADHY;
};

struct FormulaResult {
    double qs;    // solid discharge along the current, kg/(m s)
    double qT;    // cross-shore transport magnitude, kg/(m s)
    int16_t sign; // direction of the cross-shore transport, +1 or -1
};

// The node's solid discharges. qs is always written; qT and sign only where
// the cross-shore step runs (or qT = 0 when it is off), as the steps expect:
// the caller's previous sign stays where the routine does not set it.
void VAZAOSOLIDA(const FormulaSettings& s, const FormulaPoint& n, FormulaResult& r);

// Pieces of the routine, for the tests.
// Critical Shields parameter of the dimensionless grain size D*.
double criticalShields(double dstar);
// Threshold with tolerance: true when the grain moves; in the band around 1
// the draw decides and theta, thetaCr are moved apart (see the source).
bool passesThreshold(double& theta, double& thetaCr, double TOL);
// Dimensionless transport of a code; 0 for an unknown code.
struct ShieldsState {
    double theta, thetaCr;  // Shields parameter and its critical value
    double dstar;           // dimensionless grain size
    double U, ustar, Hp;    // speed, shear velocity, depth (at least 0.01 m)
    double D, s, g, Delta;  // grain diameter (m), relative density, gravity, (s - 1)
    double currentFriction; // g / C^2 of the current
    double fg;              // grain friction g / C'^2 (0 when unused)
    double UBM;             // wave orbital velocity at the bed
    double rhowB;           // RHOW / ((RHOS - RHOW) g D): theta per u*^2
};
double dimensionlessTransport(int32_t code, const ShieldsState& q, const FormulaCoefficients& k);
// Settling velocity (van Rijn 1984) of a grain of diameter Ds (m).
double settlingVelocity(double Ds, double Delta, double g, double nu);
// The wave direction folded into [0, pi/2].
double foldWaveDirection(double DPO);

} // namespace corvane::tolvik
