// Wetted geometry of measured cross-section profiles, shared by the 1D
// engines: the segment rules, the section sums (area, perimeter with the end
// walls, hydraulic radius, width-weighted roughness with its 1 mm floor) and
// the Chezy law of the bed friction.
//
// A profile is a run of points (lateral position y, bed level z, roughness
// height r); two consecutive points form a segment. Vertical walls close the
// profile above its two end points, so water never reaches beyond the first
// and last lateral positions. Section and point numbers are 1-based.
#pragma once

#include <cstdint>

namespace corvane::oned {

// The profiles of all sections: section k owns the points
// fPerfilInic(k) .. fPerfilInic(k) + fPerfil(k) - 1.
struct SectionProfiles {
    const int32_t* fPerfilInic;
    const int32_t* fPerfil;
    const double* fDistancia;    // lateral position (m)
    const double* fProfundidade; // bed level (m, positive upwards)
};

// One segment between two profile points.
struct Segment {
    double y1, z1, y2, z2;

    double width() const { return y2 > y1 ? y2 - y1 : y1 - y2; }
    double zmin() const { return z1 < z2 ? z1 : z2; }
    double zmax() const { return z1 < z2 ? z2 : z1; }
};

// Wet width at level h: the full width from the higher point up, the share
// below h in between, nothing at or below the lower point. A flat segment is
// wholly wet from its own level up.
double wetWidth(const Segment& s, double h);
// Wetted area of the segment at level h.
double wetArea(const Segment& s, double h);
// Wetted length of the segment's bed at level h (no wall).
double wetLength(const Segment& s, double h);

// Minimum roughness height (m): smaller heights, zero included, count as this.
inline constexpr double kMinRoughness = 0.001;

// Wetted area of section k at level h (0 for fewer than two points).
double AREASEC1D(int32_t k, const SectionProfiles& p, double level);
// Wetted perimeter of section k at level h, with a wall term h - zmax above
// each end segment that the level overtops.
double PERIMSEC1D(int32_t k, const SectionProfiles& p, double level);
// Area and hydraulic radius A / P of section k (radius 0 when P = 0).
void AREARAIOSEC1D(int32_t k, const SectionProfiles& p, double level, double* area, double* radius);
// Width-weighted roughness of section k at level h: each segment's mean point
// roughness weighted by its wet width. A section without wet width (dry at
// that level) takes the mean roughness of its points instead, so the result
// is always at least kMinRoughness.
double RUGOSIDADESEC1D(int32_t k, const SectionProfiles& p, const double* fRugosidade, double level);
// Mean roughness height of section k's points, each at least kMinRoughness.
double meanPointRoughness(int32_t k, const SectionProfiles& p, const double* fRugosidade);

// Chezy coefficient (m^0.5/s) of the rough-bed law 18 log10(6 R / eps); the
// argument of the logarithm is held at 3.593813664 or more, so C >= 10.
double chezyCoefficient(double radius, double roughness);

// True when every section's point run lies inside 1..numPoints (a run of
// fewer than one point is never read) and n >= 1.
bool pointRunsValid(int32_t n, int32_t numPoints, const int32_t* fPerfilInic, const int32_t* fPerfil);

} // namespace corvane::oned
