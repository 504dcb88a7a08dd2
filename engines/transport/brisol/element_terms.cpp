/*
 * Adds one element's equations to the shared rows, with conc serving as the right-hand side and C1
 * as the old level. ELEMRESPOND integrates over quadrature points, while ELEMDIRETO writes the
 * equation at the element's own nodes. The nodal coefficients in the state have to be ready before
 * either runs. Both only add, so whatever rows and conc held beforehand stays in the sum.
 */
#include "element_terms.h"

#include "elements/quadrature.h"

namespace corvane::brisol {

using transport::ElementTables;

namespace {

// Nodal coefficients interpolated at one quadrature point.
struct PointCoefficients {
    double cdt, ax, ay, fx, fy, dxx, dyy, dxTrialY, dyTrialX, decay, relax, source, pe1, pe0, q1, q0, qc, weight;
};

// Sums nodal values weighted by the shape functions. Rates per depth are divided at the nodes
// before interpolation, so both depth levels must be nonzero at each node of the element.
PointCoefficients interpolate(const BrisolState& s, const StepArgs& a, int e, int n, int p, double ruleWeight)
{
    const ElementTables& t = s.tables;
    const auto& c = s.coef;
    PointCoefficients r{};
    for (int b = 1; b <= n; ++b) {
        const double N = t.NPG[ElementTables::pg(e, b, p)];
        const std::size_t j = static_cast<std::size_t>(a.node(e, b) - 1);
        const double h1 = s.PROFNOVA[j], h0 = s.PROFVELHA[j], pe = a.Precipitacao[j] - a.Evaporacao[j];
        r.cdt += N * c.COEFDT[j];
        r.ax += N * c.ADVX[j];
        r.ay += N * c.ADVY[j];
        r.fx += N * c.FILTX[j];
        r.fy += N * c.FILTY[j];
        r.dxx += N * c.DIFEXX[j];
        r.dyy += N * c.DIFEYY[j];
        r.dxTrialY += N * c.difTestXTrialY[j];
        r.dyTrialX += N * c.difTestYTrialX[j];
        r.decay += N * s.COEFDECAI[j];
        r.relax += N * s.COEFFONTE[j];
        r.source += N * s.TERMOFONTE[j];
        r.pe1 += N * pe / h1;
        r.pe0 += N * pe / h0;
        const double q = a.InfiltracaoHidro[j];
        // Only positive infiltration enters this form; nodes with zero or negative values add
        // nothing.
        if (q > 0.0) {
            r.q1 += N * q / h1;
            r.q0 += N * q / h0;
            r.qc += N * 2.0 * q * a.InfiltracaoConc[j] / h0;
        }
    }
    r.weight = ruleWeight * t.DETJPG[ElementTables::pt(e, p)];
    return r;
}

} // namespace

void ELEMRESPOND(BrisolState& s, const StepArgs& a, int e)
{
    const ElementTables& t = s.tables;
    const int n = a.nodes(e);
    // Nine nodes mean a quadrilateral; any other count takes the triangle rule.
    const elements::QuadratureRule& rule =
        n == 9 ? elements::select_quad_rule(a.ModoIntegracao) : elements::select_triangle_rule(a.ModoIntegracao);
    // The coefficients do not depend on the node pair, so they are interpolated once per point,
    // ahead of the pair loops.
    PointCoefficients pc[transport::kMaxPoints];
    for (int p = 1; p <= rule.points; ++p)
        pc[p - 1] = interpolate(s, a, e, n, p, rule.weight[p - 1]);
    // With the trapezoidal rule doubled, the time derivative carries 2 / dt and the terms of each
    // level have weight one. This is also why the erosion below is doubled.
    const double F = 2.0 / a.dt;
    for (int ia = 1; ia <= n; ++ia) {
        const int32_t i = a.node(e, ia);
        double rhs = 0.0;
        for (int ib = 1; ib <= n; ++ib) {
            const int32_t j = a.node(e, ib);
            const double c1 = a.C1[j - 1], erosion = 2.0 * s.FLUXEROSAO[j - 1] / s.PROFNOVA[j - 1];
            double m = 0.0;
            for (int p = 1; p <= rule.points; ++p) {
                const PointCoefficients& k = pc[p - 1];
                const std::size_t pa = ElementTables::pg(e, ia, p), pb = ElementTables::pg(e, ib, p);
                const double Na = t.NPG[pa], Nb = t.NPG[pb], xa = t.DNDXPG[pa], ya = t.DNDYPG[pa], xb = t.DNDXPG[pb],
                             yb = t.DNDYPG[pb];
                const double mass = Na * Nb, adv = Na * (k.ax * xb + k.ay * yb),
                             dif = k.dxx * xa * xb + k.dxTrialY * xa * yb + k.dyTrialX * ya * xb + k.dyy * ya * yb,
                             filt = F * (k.fx * xa + k.fy * ya) * Nb;
                m += k.weight * (F * k.cdt * mass + adv + dif + filt + (k.decay + k.relax + k.pe1 + k.q1) * mass);
                // Advection, diffusion and decay change sign against the matrix because their
                // old-level half moves to the right. The mass, filter and relaxation terms keep
                // their sign, so they act on the change from old to new level and vanish once the
                // field is steady.
                rhs += k.weight * ((k.source + k.qc) * mass + erosion * mass +
                                   c1 * (F * k.cdt * mass - adv - dif + filt - k.decay * mass + k.relax * mass -
                                         (k.pe0 + k.q0) * mass));
            }
            s.rows.add(i, j, m);
        }
        a.conc[i - 1] += rhs;
    }
}

// Each node uses its own coefficients without interpolation. A node shared by several elements
// gets one equation from each of them, and its row holds their sum.
void ELEMDIRETO(BrisolState& s, const StepArgs& a, int e)
{
    const ElementTables& t = s.tables;
    const auto& c = s.coef;
    const int n = a.nodes(e);
    const double dt = a.dt;
    for (int ia = 1; ia <= n; ++ia) {
        const std::size_t i = static_cast<std::size_t>(a.node(e, ia) - 1);
        const double h1 = s.PROFNOVA[i], h0 = s.PROFVELHA[i], pe = a.Precipitacao[i] - a.Evaporacao[i],
                     q = a.InfiltracaoHidro[i];
        // The time term stands beside half of the rates at each level. With COEFDT = 1, dt = 10, a
        // decay of 0.02 and nothing else, sigma1 is 0.11 and sigma0 is 0.09, so a uniform field
        // shrinks by the factor 0.818 in one step.
        const double sigma1 = 0.5 * (pe / h1 + s.COEFFONTE[i] + s.COEFDECAI[i] + q / h1) + c.COEFDT[i] / dt;
        // The relaxation coefficient enters the old level with the sign of the
        // weighted-residual form, so that a relaxation source settles at its value.
        const double sigma0 = c.COEFDT[i] / dt - 0.5 * (-s.COEFFONTE[i] + s.COEFDECAI[i] + pe / h0 + q / h0);
        const double src = s.FLUXEROSAO[i] / h1 + s.TERMOFONTE[i] + 2.0 * q * a.InfiltracaoConc[i] / h0;
        const double gx = 0.5 * c.ADVX[i] - c.FILTX[i] / dt, gy = 0.5 * c.ADVY[i] - c.FILTY[i] / dt;
        const double mixed = c.difTestXTrialY[i] + c.difTestYTrialX[i];
        double rhs = 0.0;
        for (int ib = 1; ib <= n; ++ib) {
            const std::size_t k = ElementTables::no(e, ia, ib);
            const int32_t j = a.node(e, ib);
            // The second derivatives stay on the unknown instead of being shared with a test
            // function as in ELEMRESPOND, hence the minus signs on diffusion.
            const double f = t.DNDXNO[k] * gx + t.DNDYNO[k] * gy - 0.5 * c.DIFEXX[i] * t.D2NDX2NO[k] -
                             0.5 * mixed * t.D2NDXYNO[k] - 0.5 * c.DIFEYY[i] * t.D2NDY2NO[k];
            const double g = t.NNO[k];
            s.rows.add(static_cast<int>(i + 1), j, sigma1 * g + f);
            // The source is weighted by the nodal value, so it enters once per element.
            rhs += src * g + (sigma0 * g - f) * a.C1[j - 1];
        }
        a.conc[i] += rhs;
    }
}

} // namespace corvane::brisol
