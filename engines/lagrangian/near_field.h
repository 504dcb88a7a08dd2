// Near field of a submarine outfall plume at one instant: the ambient
// density profile, a buoyant multiport plume in a stratified current
// (length-scale formulation) or a dense inclined jet (fits in the discharge
// angle), the layer the plume spreads in, the solar radiation at the surface
// and at the layer top, and the bacterial decay. Pure: reentrant.
#pragma once

#include "Driftan.h"

namespace corvane::driftan {

using NearFieldArgs = DriftanCampoproxArgs;

// Sea-water density (kg/m3) from temperature (degC) and salinity.
double seaWaterDensity(double T, double S);

// Rise-height coefficient of the buoyant plume for the current parameter F,
// the angle theta (degrees) between current and diffuser, and the ratios of
// port spacing and momentum length to the buoyancy length.
double riseCoefficient(double F, double theta, double rs, double rm);

// Solar radiation at the surface (cal/cm2/h) over the hour ending at the
// time of day count td (days from 1.0 at 1 January 00:00).
double surfaceRadiation(double td, double latitude, double longitude, double dewPoint, double cloudCover);

void CAMPOPROX(const NearFieldArgs& a);

} // namespace corvane::driftan
