// The stages of the step before assembly: argument checks, the run's fixed
// per-section data, estimates and prediction, and the section hydraulics.
#include "pradun_step.h"

#include "sparse/one_based.h"

#include <algorithm>
#include <cmath>

namespace corvane::pradun {

using sparse::at;

namespace {

bool inRange(int32_t v, int32_t n)
{
    return v >= 1 && v <= n;
}

// These are the types whose partner sections are read when the rows are assembled: 3 and 5 for the
// discharge balance, 4 and 7 for the level equality.
bool isJunction(int32_t type)
{
    return type == 3 || type == 4 || type == 5 || type == 7;
}

template <class T>
T& sv(std::vector<T>& v, int32_t k)
{
    return v[static_cast<std::size_t>(k - 1)];
}

// The band of lateral positions whose segments convey flow: a segment
// conveys when its second point lies in (first, last].
bool conveys(double y2, double first, double last)
{
    return y2 > first && y2 <= last;
}

} // namespace

// Stops at the first failed test and changes nothing. n is tested first because the later tests
// use it as a bound. A step other than the first reuses the arrays and weights of prepareRun, so
// its n must match theirs.
bool argumentsValid(const PradunPradunmcArgs& a, const PradunState& s)
{
    const int32_t n = a.NumSecoes;
    if (n < 1 || a.ns1 < 0)
        return false;
    if (a.primeiroPasso != 1 && s.n != n)
        return false;
    for (int32_t k = 1; k <= n; ++k) {
        if (!inRange(at(a.fJ1, k), n) || !inRange(at(a.fJ2, k), n) || !inRange(at(a.fJ3, k), n))
            return false;
        if (isJunction(at(a.fTipo, k)) && (!inRange(at(a.fCon1, k), n) || !inRange(at(a.fCon2, k), n)))
            return false;
    }
    for (int32_t i = 1; i <= a.ns1; ++i)
        if (!inRange(at(a.is1, i), n))
            return false;
    return oned::pointRunsValid(n, a.NumPontos, a.fPerfilInic, a.fPerfil);
}

// The weights differentiate the parabola through the three stencil points at section k, with one
// formula per position of k. With both spacings 100, a middle section gets -0.005, 0, 0.005 and a
// first one -0.015, 0.02, -0.005. Each set sums to zero, so a uniform field has no slope. The
// spacings are divisors, so the stencil positions must differ.
void prepareRun(StepContext& c)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        const int32_t j1 = at(a.fJ1, k), j2 = at(a.fJ2, k), j3 = at(a.fJ3, k);
        const double h1 = at(a.fX, j2) - at(a.fX, j1), h2 = at(a.fX, j3) - at(a.fX, j2);
        double w1, w2, w3;
        if (k == j1) {
            w1 = -(2 * h1 + h2) / (h1 * (h1 + h2));
            w2 = (h1 + h2) / (h1 * h2);
            w3 = -h1 / (h2 * (h1 + h2));
        } else if (k == j2) {
            w1 = -h2 / (h1 * (h1 + h2));
            w2 = (h2 - h1) / (h1 * h2);
            w3 = h1 / (h2 * (h1 + h2));
        } else {
            w1 = h2 / (h1 * (h1 + h2));
            w2 = -(h1 + h2) / (h1 * h2);
            w3 = (h1 + 2 * h2) / (h2 * (h1 + h2));
        }
        sv(s.d1, k) = w1;
        sv(s.d2, k) = w2;
        sv(s.d3, k) = w3;
        const int32_t first = at(a.fPerfilInic, k), count = at(a.fPerfil, k);
        // Points are negated, so values -2, -5 and -3 give 5; a section without points keeps
        // -1e100.
        double deepest = -1e100;
        for (int32_t p = first; p < first + count; ++p)
            deepest = std::max(deepest, -at(a.fProfundidade, p));
        sv(s.deepest, k) = deepest;
        sv(s.bandFirst, k) = count > 0 ? at(a.fDistancia, first) : 0.0;
        sv(s.bandLast, k) = count > 0 ? at(a.fDistancia, first + count - 1) : 0.0;
    }
}

// Extrapolates from three time levels, then moves them back one step. Levels 1.0, 1.1 and 1.2 in
// EA, E1 and EF give 1.25 half a step ahead and 1.30 a full step ahead. The weights add up to 1,
// so a steady state is reproduced. Afterwards E1 and u hold the start state that the later stages
// read.
void estimateAndShift(StepContext& c)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        const double ef = at(a.EF, k), e1 = at(a.E1, k), ea = at(a.EA, k);
        const double uf = at(a.UF, k), u = at(a.u, k), ua = at(a.UA, k);
        sv(s.velocityEstimate, k) = uf + 0.5 * (u - ua);
        sv(s.levelEstimate, k) = ef + 0.5 * (e1 - ea);
        const double p = 1.25 * ef + 0.5 * e1 - 0.75 * ea;
        sv(s.predicted, k) = p;
        sv(s.guess, 2 * k - 1) = p;
        sv(s.guess, 2 * k) = 1.25 * uf + 0.5 * u - 0.75 * ua;
        at(a.EA, k) = e1;
        at(a.E1, k) = ef;
        sv(s.roughness, k) = oned::RUGOSIDADESEC1D(k, c.profiles, a.fRugosidade, ef);
        if (at(a.fTipo, k) == 6)
            sv(s.upstreamDepth, k) = 0.5 * (p + ef) + sv(s.deepest, k);
    }
    for (int32_t k = 1; k <= c.n; ++k) {
        at(a.UA, k) = at(a.u, k);
        at(a.u, k) = at(a.UF, k);
    }
    // Has to follow the shift: E1 keeps the last step's level, while EF now carries the imposed
    // one that openBoundaryRow puts on the right-hand side. For a section listed twice the last
    // entry wins.
    for (int32_t i = 1; i <= a.ns1; ++i)
        at(a.EF, at(a.is1, i)) = at(a.elev, i);
}

namespace {

// Storage-only area of section k at level h, and its linearised conveying
// area c h + e and storage width b at the start level e1 (estimate m,
// prediction p).
struct SectionTerms {
    double storageStart = 0, storagePredicted = 0, slope = 0, offset = 0, width = 0;
};

SectionTerms sectionTerms(const StepContext& c, int32_t k, double e1, double m, double p)
{
    const auto& a = c.a;
    SectionTerms t;
    const int32_t first = at(a.fPerfilInic, k), last = first + at(a.fPerfil, k) - 1;
    const double bandFirst = c.s.bandFirst[k - 1], bandLast = c.s.bandLast[k - 1];
    for (int32_t i = first; i < last; ++i) {
        const oned::Segment seg{at(a.fDistancia, i), at(a.fProfundidade, i), at(a.fDistancia, i + 1),
                                at(a.fProfundidade, i + 1)};
        const double w = seg.width(), lo = seg.zmin(), hi = seg.zmax(), dz = hi - lo;
        const bool conveying = conveys(seg.y2, bandFirst, bandLast);
        if (!conveying) {
            t.storageStart += oned::wetArea(seg, e1);
            t.storagePredicted += oned::wetArea(seg, p);
        }
        // A submerged segment has the area w h - w zmean: width 10 with ends at -2 and -4 adds
        // slope 10 and offset 30.
        if (e1 >= hi) {
            t.width += w;
            if (conveying) {
                t.slope += w;
                t.offset -= w * 0.5 * (seg.z1 + seg.z2);
            }
        } else if (e1 > lo) {
            // Here lo < e1 < hi, so dz is positive. A segment with e1 at or below lo adds nothing
            // to the width.
            t.width += w * (m - lo) / dz;
            if (conveying) {
                // (eta - zmin)^2 linearised as eta (p - 2 zmin) + zmin^2.
                t.slope += 0.5 * w * (p - 2 * lo) / dz;
                // Width 10, zmin -4, dz 2 and p = -3 give slope 12.5 and offset 40, hence 2.5 at
                // level -3, the exact triangle area.
                t.offset += 0.5 * w * lo * lo / dz;
            }
        }
    }
    return t;
}

} // namespace

// Covers all sections before assembly starts, because a row also reads the start areas and
// conveying terms of its neighbours.
void sectionHydraulics(StepContext& c)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        const double e1 = at(a.E1, k), m = sv(s.levelEstimate, k), p = sv(s.predicted, k);
        sv(s.areaPredicted, k) = oned::AREASEC1D(k, c.profiles, p);
        double am, rm, ae, re;
        oned::AREARAIOSEC1D(k, c.profiles, m, &am, &rm);
        oned::AREARAIOSEC1D(k, c.profiles, e1, &ae, &re);
        sv(s.areaStart, k) = ae;
        at(a.RH, k) = re;
        const SectionTerms t = sectionTerms(c, k, e1, m, p);
        const double chezy = oned::chezyCoefficient(rm, sv(s.roughness, k));
        sv(s.friction, k) = rm != 0.0 ? c.g * std::abs(sv(s.velocityEstimate, k)) / (chezy * chezy * rm) : 0.0;
        // Growth rate of the storage-only area less the mean lateral inflow, per unit of flow
        // area; a section dry at the estimated level gets 0 instead of a division by zero.
        sv(s.lateral, k) =
            am != 0.0 ? ((t.storagePredicted - t.storageStart) / c.dt - 0.5 * (at(a.QLF, k) + at(a.QL, k))) / am : 0.0;
        sv(s.convSlope, k) = t.slope;
        sv(s.convOffset, k) = t.offset;
        sv(s.storageWidth, k) = t.width;
    }
}

} // namespace corvane::pradun
