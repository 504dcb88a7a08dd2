// Pure per-node functions: water density from salinity and temperature, and
// the equivalent total depth of the porous-layer wetting and drying scheme.
#pragma once

namespace corvane::kelvra {

double waterDensity(double salinity, double temperature);

double porousTotalDepth(double H, double elev, double p, double thickness, double zoneThickness, double asymmetry,
                        double roughness);

} // namespace corvane::kelvra
