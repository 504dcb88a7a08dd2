// The stages of the step after the solve: new levels and velocities with the
// minimum depth, the level and discharge filters, and the outputs.
#include "pradun_step.h"

#include "sparse/one_based.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace corvane::pradun {

using sparse::at;

namespace {

// Depth kept at the deepest point after each level-filter pass (m).
constexpr double kFilterFloor = 0.03;

// Levels and velocities alternate in rhs: section 3 has its level at index 4 and its velocity at
// index 5. Both accessors return references, so assigning through them changes the solution
// itself.
double& level(PradunState& s, int32_t k)
{
    return s.rhs[static_cast<std::size_t>(2 * k - 2)];
}
double& velocity(PradunState& s, int32_t k)
{
    return s.rhs[static_cast<std::size_t>(2 * k - 1)];
}

// Value at X(j2) interpolated linearly between the values at X(ja) and X(jb).
double interpolate(const double* x, const double* v, int32_t ja, int32_t j2, int32_t jb)
{
    // Each value is weighted by the distance to the other point, so the nearer one counts more.
    // Positions 0, 10 and 40 give weights 30 and 10, that is 0.75 v(ja) + 0.25 v(jb).
    const double wa = std::abs(at(x, jb) - at(x, j2)), wb = std::abs(at(x, j2) - at(x, ja));
    return (wa * at(v, ja) + wb * at(v, jb)) / (wa + wb);
}

// The smoothed value of an interior section from the values v: three points,
// or five when both neighbours are interior too.
double smoothInterior(const StepContext& c, const double* v, int32_t k, double f)
{
    const auto& a = c.a;
    const int32_t j1 = at(a.fJ1, k), j2 = at(a.fJ2, k), j3 = at(a.fJ3, k);
    const double l1 = interpolate(a.fX, v, j1, j2, j3);
    if (at(a.fTipo, j1) == 2 && at(a.fTipo, j3) == 2) {
        const double l2 = interpolate(a.fX, v, at(a.fJ1, j1), j2, at(a.fJ3, j3));
        // The weights 1 - 0.75 f, f and -0.25 f add up to 1, so a uniform or linear profile passes
        // unchanged. The wide interpolation takes the neighbours' own outer neighbours, which is
        // why both must be of type 2.
        return (1 - 0.75 * f) * at(v, j2) + f * l1 - 0.25 * f * l2;
    }
    return (1 - f) * at(v, j2) + f * l1;
}

void levelPass(StepContext& c, double f)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    // The pass reads the levels of the solution (every second entry).
    double* eta = s.sol.data();
    // Copied first so that smoothing reads unfiltered levels whatever the order of the sections.
    // This overwrites the first n entries of sol.
    for (int32_t k = 1; k <= c.n; ++k)
        at(eta, k) = level(s, k);
    for (int32_t k = 1; k <= c.n; ++k) {
        const int32_t type = at(a.fTipo, k);
        if (type == 1 || type == 6) {
            at(a.EF, k) = at(eta, k);
        } else if (type == 2) {
            at(a.EF, k) = smoothInterior(c, eta, k, f);
        } else if (type == 3 || type == 5) {
            // Section k and its two connected sections are smoothed as one junction. Each h is the
            // distance from one of them to its neighbour inside its own branch.
            const int32_t c1 = at(a.fCon1, k), c2 = at(a.fCon2, k);
            const double h0 = std::abs(at(a.fX, at(a.fJ3, k)) - at(a.fX, at(a.fJ2, k)));
            const double h1 = std::abs(at(a.fX, c1) - at(a.fX, at(a.fJ2, c1)));
            const double h2 = std::abs(at(a.fX, c2) - at(a.fX, at(a.fJ2, c2)));
            // Each level is weighted by the other two distances, so a section with a close
            // neighbour counts more. Distances 2, 1 and 1 give weights 2/8, 3/8 and 3/8.
            const double mixed =
                (at(eta, k) * (h1 + h2) + (h0 + h2) * at(eta, c1) + (h0 + h1) * at(eta, c2)) / (2 * (h0 + h1 + h2));
            const double v = (1 - f) * at(eta, k) + f * mixed;
            // All three sections receive the same level, so the junction has no step in it.
            at(a.EF, k) = at(a.EF, c1) = at(a.EF, c2) = v;
        }
    }
    for (int32_t k = 1; k <= c.n; ++k) {
        // Level plus deepest is the depth at the deepest point, so this bounds the depth from
        // below. With deepest = 2 the level cannot fall under -1.97.
        at(a.EF, k) = std::max(at(a.EF, k), kFilterFloor - s.deepest[static_cast<std::size_t>(k - 1)]);
        // Stored back so that the next pass starts from the smoothed levels.
        level(s, k) = at(a.EF, k);
    }
}

// Results go to a scratch array and are copied back at the end, since later sections still need
// their neighbours' old discharges.
void dischargePass(StepContext& c, double f)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    const double* q = a.VAZFIL;
    double* out = s.dischargeScratch.data();
    for (int32_t k = 1; k <= c.n; ++k) {
        const int32_t type = at(a.fTipo, k);
        const int32_t j1 = at(a.fJ1, k), j2 = at(a.fJ2, k), j3 = at(a.fJ3, k);
        // Sections that match no case below keep their discharge.
        double v = at(q, k);
        // An end section has neighbours on one side only, so it leans on the next two; the weights
        // again add up to 1. With f = 1 and discharges 4, 8, 4, the end becomes 1 + 8 - 1 = 8.
        if (type == 1 && k == j1)
            v = (1 - 0.75 * f) * at(q, j1) + f * at(q, j2) - 0.25 * f * at(q, j3);
        else if (type == 1 && k == j3)
            v = f * at(q, j2) - 0.25 * f * at(q, j1) + (1 - 0.75 * f) * at(q, j3);
        else if (type == 2)
            v = smoothInterior(c, q, k, f);
        at(out, k) = v;
    }
    for (int32_t k = 1; k <= c.n; ++k)
        at(a.VAZFIL, k) = at(out, k);
}

// Velocity from the discharge at the final area; an upstream boundary keeps
// its imposed discharge.
void velocitiesFromDischarges(StepContext& c)
{
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        const double area = at(a.AHF, k);
        // A section without area gets zero velocity instead of a division by zero.
        at(a.UF, k) = area == 0.0 ? 0.0 : (at(a.fTipo, k) == 6 ? at(a.qf, k) : at(a.VAZFIL, k)) / area;
    }
}

} // namespace

// Turns the solved values into admissible levels and velocities and derives area and discharge
// from them. It must run before finishOutputs, whose filters start from the levels and the VAZFIL
// left here.
void applySolution(StepContext& c)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        double eta = level(s, k), v = velocity(s, k);
        if (std::abs(eta) < 1e-20)
            eta = 0.0;
        if (std::abs(v) < 1e-20)
            v = 0.0;
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const double deepest = s.deepest[i];
        // The minimum depth is the section's roughness, but at most 0.05. With deepest = 1.5 and
        // roughness 0.02, any level at or below -1.48 is set to -1.48 and the water there is
        // stopped.
        const double hmin = std::min(s.roughness[i], 0.05);
        if (eta + deepest <= hmin) {
            v = 0.0;
            eta = hmin - deepest;
        }
        const double area = oned::AREASEC1D(k, c.profiles, eta);
        at(a.AHF, k) = area;
        // The solved velocity is replaced here by one that carries the imposed discharge plus a
        // term for the change in area. With areas 12 predicted and 10 now, dt = 4, tmf = 1 and h =
        // 3, storage is 1.5; with qf = 8.5 the velocity is 10 / 10 = 1.
        if (at(a.fTipo, k) == 6) {
            const double h = deepest + 0.5 * (eta + at(a.E1, k));
            const double storage = (s.areaPredicted[i] - area) / c.dt * at(a.tmf, k) * h;
            v = area != 0.0 ? (storage + at(a.qf, k)) / area : storage;
            s.upstreamDepth[i] = h;
        }
        at(a.VAZFIL, k) = v * area;
        level(s, k) = eta;
        velocity(s, k) = v;
    }
}

// Each pass works on the result of the one before; zero passes leave the levels alone.
void FILTRAELEVPRADUN(StepContext& c, int32_t passes)
{
    for (int32_t p = 0; p < passes; ++p)
        levelPass(c, c.a.fForcaFiltroElev);
}

void FILTRAVAZAOPRADUN(StepContext& c, int32_t passes)
{
    for (int32_t p = 0; p < passes; ++p)
        dischargePass(c, c.a.fForcaFiltroVazao);
}

// A switch of zero or more is the number of passes in every step. A negative one spaces single
// passes out: with sw = -3 the first step returns 1 and sets the counter to -2, the next two
// return 0, and the fourth returns 1 again. The counter must therefore survive between steps.
int32_t filterPasses(int32_t sw, bool firstStep, int32_t& counter)
{
    if (sw >= 0)
        return sw;
    counter = firstStep ? 1 : counter + 1;
    const int32_t passes = counter > 0 ? counter : 0;
    if (counter == 1)
        counter = sw + 1;
    return passes;
}

void finishOutputs(StepContext& c)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    const bool first = a.primeiroPasso == 1;
    const int32_t levelPasses = filterPasses(a.fFiltroElev, first, s.levelPasses);
    const int32_t dischargePasses = filterPasses(a.fFiltroVazao, first, s.dischargePasses);
    // Every section starts from the solved level; the passes then smooth it
    // (a section that no pass writes keeps it).
    for (int32_t k = 1; k <= c.n; ++k)
        at(a.EF, k) = level(s, k);
    // With both filters off the solved velocities go out directly; otherwise they are derived from
    // VAZFIL.
    if (a.fFiltroElev == 0 && a.fFiltroVazao == 0) {
        for (int32_t k = 1; k <= c.n; ++k)
            at(a.UF, k) = velocity(s, k);
        return;
    }
    // Tests the switch, not the pass count, so areas and velocities are also renewed in a step
    // where a negative switch gives no pass.
    if (a.fFiltroElev != 0) {
        FILTRAELEVPRADUN(c, levelPasses);
        for (int32_t k = 1; k <= c.n; ++k) {
            const double area = oned::AREASEC1D(k, c.profiles, at(a.EF, k));
            const double perimeter = oned::PERIMSEC1D(k, c.profiles, at(a.EF, k));
            at(a.AHF, k) = area;
            // With no perimeter, RH keeps its earlier value.
            if (perimeter != 0.0)
                at(a.RH, k) = area / perimeter;
        }
        velocitiesFromDischarges(c);
    }
    // Comes after the level filter because the velocities divide by AHF, which that branch has
    // just brought up to date.
    if (a.fFiltroVazao != 0) {
        FILTRAVAZAOPRADUN(c, dischargePasses);
        velocitiesFromDischarges(c);
    }
}

} // namespace corvane::pradun
