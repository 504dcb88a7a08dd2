/*
 * Turns the amplitudes of a row into wave vectors, directions, radiation stresses and smoothed
 * values. After a march step, stepWaveVectors gets the vectors from phase differences and flags
 * the points where they hold; waveDirections and inverseNorms then run over all points, so their
 * results count only where that flag is set. For a first row, with no row before it, rowDirection
 * works from the wave number instead.
 */
#include "row_outputs.h"

#include "pair_math.h"
#include "wave_point.h"

#include <cmath>
#include <numbers>

namespace corvane::swelkin {

namespace {
constexpr double kDeg = 180.0 / std::numbers::pi;
}

SWELKIN_WIDE void stepWaveVectors(const cplx* a1, const cplx* a0, int32_t n, double h, double kbar, double dxs,
                                  double eps, double* kx, double* ky, uint8_t* valid)
{
    const double eps2 = eps * eps;
    for (int32_t j = 0; j < n; ++j)
        valid[j] = std::norm(a1[j]) > eps2 && std::norm(a0[j]) > eps2;
    int32_t j = 1;
    // Interior points four and then two at a time: the phases across two
    // spacings and along the step.
    const double perSpan = 1.0 / (2 * h), perStep = 1.0 / dxs;
    // The lanes read up to a1[j + 4], so the bound keeps them in the row. For n = 17 the fours
    // start at 1, 5 and 9, a pair at 13, and points 0, 15 and 16 go one by one.
    for (; j + 4 < n; j += 4) {
        if (!(valid[j] | valid[j + 1] | valid[j + 2] | valid[j + 3]))
            continue;
        const Quad lateral = quadPhase(a1 + j + 1, a1 + j - 1) * perSpan;
        // The phase change along the step comes on top of kbar: kbar = 0.2 and 0.05 rad over 2.5 m
        // give 0.22.
        const Quad along = kbar + quadPhase(a1 + j, a0 + j) * perStep;
        std::memcpy(ky + j, &lateral, sizeof lateral);
        std::memcpy(kx + j, &along, sizeof along);
    }
    for (; j + 2 < n; j += 2) {
        if (!valid[j] && !valid[j + 1])
            continue;
        const Pair lateral = pairPhase(a1[j + 1], a1[j - 1], a1[j + 2], a1[j]) * perSpan;
        const Pair along = kbar + pairPhase(a1[j], a0[j], a1[j + 1], a0[j + 1]) * perStep;
        std::memcpy(ky + j, &lateral, sizeof lateral);
        std::memcpy(kx + j, &along, sizeof along);
    }
    const auto one = [&](int32_t i) {
        if (valid[i] && !stepWaveVector(a1, a0, n, i, h, kbar, dxs, eps, kx[i], ky[i]))
            valid[i] = 0;
    };
    one(0);
    for (; j < n; ++j)
        one(j);
}

SWELKIN_WIDE void waveDirections(const double* kx, const double* ky, int32_t n, double* thetaDeg)
{
    int32_t j = 0;
    for (; j + 3 < n; j += 4) {
        const Quad t = vectorAtan2(loadQuad(ky + j), loadQuad(kx + j)) * kDeg;
        std::memcpy(thetaDeg + j, &t, sizeof t);
    }
    for (; j + 1 < n; j += 2) {
        const Pair t = pairAtan2(load(ky + j), load(kx + j)) * kDeg;
        std::memcpy(thetaDeg + j, &t, sizeof t);
    }
    for (; j < n; ++j)
        thetaDeg[j] = fastAtan2(ky[j], kx[j]) * kDeg;
}

SWELKIN_WIDE void inverseNorms(const double* kx, const double* ky, int32_t n, double* out)
{
    for (int32_t j = 0; j < n; ++j)
        out[j] = 1.0 / std::sqrt(kx[j] * kx[j] + ky[j] * ky[j]);
}

// kx comes from k and the lateral ky: k = 0.5 and ky = 0.3 give kx = 0.4, about 36.9 degrees.
// Where ky exceeds k, kx is 0 and the direction is 90 degrees to either side.
double rowDirection(const cplx* a, int32_t n, int32_t j, double h, double k, double eps)
{
    if (!(magnitude(a[j]) > eps) || k <= 0.0)
        return 0.0;
    const double ky = lateralWaveNumber(a, n, j, h);
    const double kx2 = k * k - ky * ky;
    return fastAtan2(ky, kx2 > 0.0 ? std::sqrt(kx2) : 0.0) * kDeg;
}

Stresses radiationStresses(double absA, double n, double thetaDeg, double g)
{
    const double e = 0.5 * kRho * g * absA * absA;
    const double t = thetaDeg / kDeg;
    const double c = std::cos(t), s = std::sin(t);
    Stresses r;
    r.xx = e * (n * (1.0 + c * c) - 0.5);
    r.yy = e * (n * (1.0 + s * s) - 0.5);
    r.xy = e * n * s * c;
    return r;
}

// Directions are summed as vectors weighted by |a|^2, so equal waves at 350 and 10 degrees give 0,
// not 180.
void PointSums::add(double absA, double n, double thetaDeg, double g)
{
    const Stresses st = radiationStresses(absA, n, thetaDeg, g);
    total.xx += st.xx;
    total.xy += st.xy;
    total.yy += st.yy;
    const double e = absA * absA;
    energy += e;
    wx += e * std::cos(thetaDeg / kDeg);
    wy += e * std::sin(thetaDeg / kDeg);
}

double PointSums::direction() const
{
    return fastAtan2(wy, wx) * kDeg;
}

void smoothWet(double* v, const uint8_t* wet, int32_t n, double w)
{
    if (w >= 1.0 || n < 2)
        return;
    if (w < 0.0)
        w = 0.0;
    const double side = 0.5 * (1.0 - w);
    double previous = v[0]; // the unsmoothed value of point j - 1
    for (int32_t j = 0; j < n; ++j) {
        const double here = v[j];
        if (wet[j]) {
            double sum = w * here, weight = w;
            if (j > 0 && wet[j - 1]) {
                sum += side * previous;
                weight += side;
            }
            if (j < n - 1 && wet[j + 1]) {
                sum += side * v[j + 1];
                weight += side;
            }
            // Dividing by the weights in use leaves out dry neighbours and row ends: with w = 0.5
            // and one wet side, the weights 0.5 and 0.25 are divided by 0.75. With w = 0 and no
            // wet neighbour the value stays.
            v[j] = weight > 0.0 ? sum / weight : here;
        }
        previous = here;
    }
}

} // namespace corvane::swelkin
