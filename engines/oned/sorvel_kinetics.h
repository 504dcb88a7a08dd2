// Water-quality kinetics of the 1D transport step: the meteorological clock,
// solar radiation, phytoplankton factors and, per substance code, the
// explicit source f_S and implicit coefficient f_K of one time level. Rates
// are per day; the step converts them to seconds.
#pragma once

#include "Sorvel.h"
#include "sorvel_state.h"

#include <cstdint>

namespace corvane::sorvel {

// The kinetic constants of a run, with the scale factors applied.
struct KineticConstants {
    double vs, kDN, kA, cA, kD, KBOD, kN, KNIT, Gmax, mortP, gZ, vP, resP, resZ, predZ, eZ;
    double kON, dON, kOP, mortZ, dOP, SOD, dBOD, KG, aO, CC, aC, KNH3, vIP;
    double nMax, nMin, pMax, pMin, FON, FOP, KsN, KsP, KuN, KuP;
    double P3, P5, P7, P18; // derived grazing and oxygen terms
};

KineticConstants kineticConstants(const SorvelSorvelmcArgs& a);

// The constituents of one section at one time level, with the depth
// (hydraulic radius) and velocity of that level.
struct Constituents {
    double NH3, NO3, ON, IP, OP, BOD, DO, CHL, ZOO, S, T;
    double H, U;
};

// Phytoplankton factors of one section.
struct PhytoFactors {
    double G, upN, upP, nChl, pChl;
};

struct Rates {
    double fS, fK;
};

// Oxygen saturation (mg/l) at temperature T (deg C) and salinity S.
double oxygenSaturation(double T, double S);
// Reaeration rate (per day) of the velocity-depth formula with calibration cA.
double reaerationRate(double cA, double H, double U);
// f_S and f_K of code 3..11 (0 for the others) at one level; Told is the old
// temperature (nitrate's uptake uses it at both levels).
Rates levelRates(int32_t code, const Constituents& v, const PhytoFactors& p, const KineticConstants& k, double Told);
// Phytoplankton factors from the old constituents and new depth H under
// radiation Hs with saturating light Is.
PhytoFactors phytoFactors(const Constituents& old, double H, double Hs, double Is, const KineticConstants& k);

// Advances the clock by one step (restarting it from the start date and hour
// on the first step) and sets the air temperature of kind 1.
void advanceClock(MetState& m, const SorvelSorvelmcArgs& a, bool firstStep);
// Computed solar radiation at the clock's hour with humidity RH; sets the
// sunrise and sunset hours.
double solarRadiation(MetState& m, const SorvelSorvelmcArgs& a, double RH);
// Reflectivity of the water surface for cloud cover C (%) and solar altitude
// alphaDeg (degrees).
double reflectivity(double C, double alphaDeg);
// Surface heat flux term of the temperature equation, from the old water
// temperature, air temperature Ta, humidity RH and the clock's hour.
double heatFlux(const SorvelSorvelmcArgs& a, double Told, double Ta, double RH, double hour);

} // namespace corvane::sorvel
