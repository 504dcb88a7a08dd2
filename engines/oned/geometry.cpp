/*
 * Evaluates measured profiles by summing simple rules over their segments. The segment functions
 * give wet width, area and bed length at a level, and the section functions add them up over the
 * point run of one section. Nothing is stored between calls, and the section functions do not
 * check their indices, so pointRunsValid has to accept the runs first.
 */
#include "geometry.h"

#include "sparse/one_based.h"

#include <algorithm>
#include <cmath>

namespace corvane::oned {

using sparse::at;

namespace {

// Reads point + 1 as well, so point must lie before the last one of its run.
Segment segmentAt(const SectionProfiles& p, int32_t point)
{
    return {at(p.fDistancia, point), at(p.fProfundidade, point), at(p.fDistancia, point + 1),
            at(p.fProfundidade, point + 1)};
}

// Points first..last of section k; last < first + 1 means no segment.
struct PointRun {
    int32_t first, last;
};

PointRun pointsOf(int32_t k, const SectionProfiles& p)
{
    const int32_t first = at(p.fPerfilInic, k);
    // A run starting at 11 with 4 points ends at 14 and has segments 11, 12 and 13. A count of 0
    // gives last = first - 1, and the segment loops do nothing.
    return {first, first + at(p.fPerfil, k) - 1};
}

} // namespace

double wetWidth(const Segment& s, double h)
{
    const double lo = s.zmin(), hi = s.zmax();
    // Tested first so that a flat segment returns here and never reaches the division by z2 - z1.
    // For a width of 4 between levels 1 and 3, h = 2 gives 4 / 2 * 1 = 2.
    if (h >= hi)
        return s.width();
    if (h > lo)
        return std::abs(s.width() / (s.z2 - s.z1)) * (h - lo);
    return 0.0;
}

double wetArea(const Segment& s, double h)
{
    // A dry end counts as depth 0, so one formula serves triangle and trapezium. With levels 1 and
    // 3 and width 4, h = 2 gives 0.5 * (1 + 0) * 2 = 1 and h = 4 gives 0.5 * (3 + 1) * 4 = 8.
    const double depth1 = std::max(h - s.z1, 0.0), depth2 = std::max(h - s.z2, 0.0);
    return 0.5 * (depth1 + depth2) * wetWidth(s, h);
}

double wetLength(const Segment& s, double h)
{
    const double lo = s.zmin(), hi = s.zmax();
    if (h > hi)
        return std::hypot(s.width(), hi - lo);
    // A vertical segment has no wet width, so its length is just h - lo.
    if (h >= lo)
        return std::hypot(wetWidth(s, h), h - lo);
    return 0.0;
}

double AREASEC1D(int32_t k, const SectionProfiles& p, double level)
{
    const PointRun run = pointsOf(k, p);
    double area = 0.0;
    for (int32_t i = run.first; i < run.last; ++i)
        area += wetArea(segmentAt(p, i), level);
    return area;
}

double PERIMSEC1D(int32_t k, const SectionProfiles& p, double level)
{
    const PointRun run = pointsOf(k, p);
    double perimeter = 0.0;
    for (int32_t i = run.first; i < run.last; ++i) {
        const Segment s = segmentAt(p, i);
        perimeter += wetLength(s, level);
        // The walls above the two ends (a one-segment profile has both).
        const int ends = (i == run.first ? 1 : 0) + (i + 1 == run.last ? 1 : 0);
        // A flat two-point profile 4 wide at level 0, with water at 2, has both walls on its one
        // segment: 4 + 2 * 2 = 8.
        if (ends > 0 && level > s.zmax())
            perimeter += ends * (level - s.zmax());
    }
    return perimeter;
}

void AREARAIOSEC1D(int32_t k, const SectionProfiles& p, double level, double* area, double* radius)
{
    const double a = AREASEC1D(k, p, level), perimeter = PERIMSEC1D(k, p, level);
    *area = a;
    *radius = perimeter != 0.0 ? a / perimeter : 0.0;
}

double meanPointRoughness(int32_t k, const SectionProfiles& p, const double* fRugosidade)
{
    const PointRun run = pointsOf(k, p);
    // An empty run would divide by zero below.
    if (run.last < run.first)
        return kMinRoughness;
    double sum = 0.0;
    for (int32_t i = run.first; i <= run.last; ++i)
        sum += std::max(at(fRugosidade, i), kMinRoughness);
    return sum / (run.last - run.first + 1);
}

double RUGOSIDADESEC1D(int32_t k, const SectionProfiles& p, const double* fRugosidade, double level)
{
    const PointRun run = pointsOf(k, p);
    double weighted = 0.0, width = 0.0;
    for (int32_t i = run.first; i < run.last; ++i) {
        const double w = wetWidth(segmentAt(p, i), level);
        weighted +=
            0.5 * (std::max(at(fRugosidade, i), kMinRoughness) + std::max(at(fRugosidade, i + 1), kMinRoughness)) * w;
        width += w;
    }
    // Wet widths 2 and 1 with mean heights 0.01 and 0.04 give (0.02 + 0.04) / 3 = 0.02.
    return width > 0.0 ? weighted / width : meanPointRoughness(k, p, fRugosidade);
}

double chezyCoefficient(double radius, double roughness)
{
    // The floor also keeps a zero radius out of the logarithm. The roughness must be above zero,
    // as the section functions here return it. A radius of 1 with roughness 0.06 gives 18 *
    // log10(100) = 36.
    return 18.0 * std::log10(std::max(6.0 * radius / roughness, 3.593813664));
}

bool pointRunsValid(int32_t n, int32_t numPoints, const int32_t* fPerfilInic, const int32_t* fPerfil)
{
    if (n < 1)
        return false;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t count = at(fPerfil, k);
        if (count < 1)
            continue;
        const int32_t first = at(fPerfilInic, k);
        // Comparing with the room left avoids the overflow that first + count could cause. With 10
        // points and first = 8, at most 3 fit.
        if (first < 1 || first > numPoints || count > numPoints - first + 1)
            return false;
    }
    return true;
}

} // namespace corvane::oned
