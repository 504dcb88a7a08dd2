/*
 * Imposes the land-boundary conditions in two places. ENTRATERRA turns inflow nodes of codes 2 and
 * 3 into relaxation sources by changing nodal coefficients, so it has to run before the element
 * terms read them. CONTTERRA overwrites or rescales finished rows and their right-hand sides, so
 * it has to run after assembly. Both approach a new inflow value through inflowRamp, whose start
 * time and start value are kept per node in the state.
 */
#include "land_boundary.h"

#include "fort_units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace corvane::brisol {

using transport::ElementTables;

namespace {

constexpr double kPi = 3.141592653589793;

// Records the ramp's start when the flow has just turned from outflow, or on the first step.
// During lasting inflow the record stays untouched, so the ramp carries on.
void startInflow(BrisolState& s, const StepArgs& a, std::size_t i)
{
    if (s.VNVELHA[i] > 0.0 || a.first()) {
        s.TINITERRA[i] = a.fTempo;
        s.CINITERRA[i] = s.CEXTRAP[i];
    }
}

// Row i becomes the flux condition vn c - Dn dc/dn summed over its elements,
// and its right-hand side the inflow flux.
void fluxRow(BrisolState& s, const StepArgs& a, int32_t i)
{
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const double cx = a.CNX[k], sx = a.SNX[k], vn = s.VNNOVA[k];
    // Diffusivity projected on the normal; the floors keep some normal diffusion in the row even
    // when the coefficients are zero.
    const double Dn =
        std::max(std::abs(s.coef.DIFEXX[k]), 0.001) * cx * cx + std::max(std::abs(s.coef.DIFEYY[k]), 0.001) * sx * sx;
    startInflow(s, a, k);
    const std::size_t r = s.rows.rowStart(i);
    std::fill(s.rows.VALORES.begin() + static_cast<std::ptrdiff_t>(r),
              s.rows.VALORES.begin() + static_cast<std::ptrdiff_t>(r + s.rows.width), 0.0);
    const int count = a.NODREP[k];
    for (int m = 1; m <= std::min(count, BRISOL_MAX_ELEMENTS_PER_NODE); ++m) {
        const int e = a.elementOfNode(i, m), pa = e >= 1 && e <= a.NumElementos ? positionIn(a, e, i) : 0;
        if (pa == 0)
            continue; // not an element of the node
        for (int b = 1; b <= a.nodes(e); ++b) {
            const int32_t j = a.node(e, b);
            const std::size_t t = ElementTables::no(e, pa, b);
            // vn goes into the diagonal once per element, so the right-hand side below is
            // multiplied by the element count.
            s.rows.add(i, j, (j == i ? vn : 0.0) - (cx * s.tables.DNDXNO[t] + sx * s.tables.DNDYNO[t]) * Dn);
        }
    }
    const int code = s.CODNO[k];
    // Code 1 gives CV2 as a concentration, which vn h1 turns into a flux; otherwise CV2 is used as
    // the flux itself.
    const double h1 = s.PROFNOVA[k], scale = code == 1 ? vn * h1 : 1.0;
    const double h = inflowRamp(s.CINITERRA[k] * vn * h1, a.CV2[k] * scale, &s.TINITERRA[k], a.TempoTrans[k], a.fTempo);
    a.conc[k] = count * (h / h1 - s.CFONTETERRA[k]);
}

// Row i blended with the linear interpolation between its contour
// neighbours' extrapolated values.
void blendRow(BrisolState& s, const StepArgs& a, int32_t i, int32_t prev, int32_t next)
{
    const double d1 = std::hypot(a.X[i - 1] - a.X[prev - 1], a.Y[i - 1] - a.Y[prev - 1]);
    const double d2 = std::hypot(a.X[i - 1] - a.X[next - 1], a.Y[i - 1] - a.Y[next - 1]);
    const double L = d1 + d2;
    if (L == 0.0) {
        transport::writeUnitLine(30, " ERRO - DNAP = 0 " + std::to_string(prev));
        return;
    }
    // The result is (1 - w) times the old row plus w D times the condition that node i equals the
    // interpolated value. The nearer neighbour weighs more: d1 = 1 and d2 = 3 give prev 3/4 and
    // next 1/4.
    const double w = a.PesoPond, D = scaleOffDiagonal(s, i, 1.0 - w);
    a.conc[i - 1] = a.conc[i - 1] * (1.0 - w) + (s.CEXTRAP[prev - 1] * d2 + s.CEXTRAP[next - 1] * d1) * w * D / L;
}

} // namespace

// Follows half a cosine from c0 to target: with c0 = 2 and target = 10, half of T gives 6. Once
// the time is over, t0 is cleared, and a start time of 0 means no ramp, so the target holds until
// startInflow records a new start.
double inflowRamp(double c0, double target, double* t0, double T, double time)
{
    if (T >= time - *t0 && *t0 > 0.0 && T > 0.0)
        return c0 + (target - c0) * 0.5 * (1.0 - std::cos(kPi * (time - *t0) / T));
    *t0 = 0.0;
    return target;
}

void identityRow(BrisolState& s, int32_t i)
{
    const std::size_t r = s.rows.rowStart(i);
    for (std::size_t k = r; k < r + s.rows.width; ++k)
        s.rows.VALORES[k] = s.rows.COLUNAS[k] == i ? 1.0 : 0.0;
}

// Returns the diagonal unscaled, because blendRow needs it to weight the interpolated value.
double scaleOffDiagonal(BrisolState& s, int32_t i, double factor)
{
    double D = 0.0;
    const std::size_t r = s.rows.rowStart(i);
    for (std::size_t k = r; k < r + s.rows.width; ++k) {
        if (s.rows.COLUNAS[k] == i)
            D = s.rows.VALORES[k];
        else
            s.rows.VALORES[k] *= factor;
    }
    return D;
}

void ENTRATERRA(BrisolState& s, const StepArgs& a, int e)
{
    auto& c = s.coef;
    for (int b = 1; b <= a.nodes(e); ++b) {
        const std::size_t i = static_cast<std::size_t>(a.node(e, b) - 1);
        const int code = s.CODNO[i];
        const double vn = s.VNNOVA[i];
        if (vn > kInflow || (code != 2 && code != 3))
            continue;
        // With diffusion and filter cleared, only advection and the relaxation source act at this
        // node.
        c.COEFDT[i] = 1.0;
        c.FILTX[i] = c.FILTY[i] = c.DIFEXX[i] = c.DIFEYY[i] = c.difTestXTrialY[i] = c.difTestYTrialX[i] = 0.0;
        c.ADVX[i] = a.U[i];
        c.ADVY[i] = a.V[i];
        startInflow(s, a, i);
        // Code 2 gives a flux, divided by depth and normal velocity to get a concentration; code 3
        // gives the concentration directly.
        const double W = code == 2 ? a.CV2[i] / (s.PROFNOVA[i] * vn) : a.CV2[i];
        const double target = inflowRamp(s.CINITERRA[i], W, &s.TINITERRA[i], a.TempoTrans[i], a.fTempo);
        // The last bound keeps k dt at or below 1. With vn = -0.5, an area of 100 and dt = 60, the
        // divisor is max(1, 40, 30) = 40 and k is 0.0125.
        const double k = std::abs(vn) / std::max({1.0, 4.0 * std::sqrt(a.AREA[i]), std::abs(a.dt * vn)});
        s.COEFFONTE[i] = k;
        s.TERMOFONTE[i] = k * (target - (s.CEXTRAP[i] + a.C1[i]) / 2.0);
    }
}

void CONTTERRA(BrisolState& s, const StepArgs& a)
{
    int first = 1;
    for (int l = 1; l <= a.NC; ++l) {
        // Contours lie one after another in the land-node list, and the sign of the count is
        // ignored.
        const int count = std::abs(a.NN2C[l - 1]), last = std::min(first + count - 1, a.NN2);
        for (int m = first; m <= last; ++m) {
            const int32_t i = a.landNode(m);
            const std::size_t k = static_cast<std::size_t>(i - 1);
            if (s.CODNO[k] == 4) {
                identityRow(s, i);
                a.conc[k] = a.CV2[k];
            } else if ((s.CODNO[k] == 0 || s.CODNO[k] == 1) && s.VNNOVA[k] <= kInflow && a.NODREP[k] < 100) {
                fluxRow(s, a, i);
            }
        }
        first = last + 1;
    }
    if (a.MVBV2 != 1)
        return;
    // A second pass, so that blending works on rows the first pass has finished.
    first = 1;
    for (int l = 1; l <= a.NC; ++l) {
        const int count = std::abs(a.NN2C[l - 1]), last = std::min(first + count - 1, a.NN2);
        for (int m = first; m <= last; ++m) {
            const int32_t i = a.landNode(m);
            const std::size_t k = static_cast<std::size_t>(i - 1);
            // The first and last nodes of a contour are taken as neighbours, which treats it as a
            // closed loop.
            if (a.CV2[k] == 0.0 && a.NN2T[m - 1] == 1 && s.CODNO[k] == 0 && a.NODREP[k] < 100)
                blendRow(s, a, i, a.landNode(m == first ? last : m - 1), a.landNode(m == last ? first : m + 1));
        }
        first = last + 1;
    }
}

} // namespace corvane::brisol
