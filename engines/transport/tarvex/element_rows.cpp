/*
 * Adds one element's share of the transport equation to the matrix slots and to b, either by
 * quadrature in MONTAGAUSS or by writing the equation at the element's nodes in MONTANOS. Both
 * work between an old and a new time level and read the nodal coefficients in the state. CONTVAZAO
 * overwrites some of those coefficients at inflow nodes, so it must run before the assembly that
 * is to use them.
 */
#include "rows.h"

#include "elements/quadrature.h"

#include <algorithm>
#include <cmath>

namespace corvane::tarvex {

using transport::ElementTables;

namespace {

// Nodal fields interpolated at one quadrature point.
struct PointFields {
    // The endings 1 and 0 stand for division by the new and the old depth; weight includes the
    // Jacobian determinant.
    double cef, uef, vef, dxx, dxy, dyx, dyy, dtx, dty, scin, kcin, sfon, kfon, pe1, pe0, q1, q0, qc, rain, weight;
};

PointFields interpolate(const TarvexState& s, const StepArgs& a, int e, int n, int p, double ruleWeight)
{
    const ElementTables& t = s.tables;
    const auto& c = s.coef;
    const bool oxygen = a.ISUB == kOxygen;
    PointFields r{};
    for (int k = 1; k <= n; ++k) {
        const double N = t.NPG[ElementTables::pg(e, k, p)];
        const std::size_t j = static_cast<std::size_t>(a.node(e, k) - 1);
        const double h1 = s.HT[j], h0 = s.HTOLD[j], pe = a.PRECIP[j] - a.EVAP[j];
        r.cef += N * c.COEFDT[j];
        r.uef += N * c.ADVX[j];
        r.vef += N * c.ADVY[j];
        r.dxx += N * c.DIFEXX[j];
        r.dxy += N * c.difTestXTrialY[j];
        r.dyx += N * c.difTestYTrialX[j];
        r.dyy += N * c.DIFEYY[j];
        r.dtx += N * c.FILTX[j];
        r.dty += N * c.FILTY[j];
        r.scin += N * s.SCIN[j];
        r.kcin += N * s.KCIN[j];
        r.sfon += N * s.SFON[j];
        r.kfon += N * s.KFON[j];
        r.pe1 += N * pe / h1;
        r.pe0 += N * pe / h0;
        const double q = a.INFILT[j];
        // Infiltration counts here when it enters the water; qc carries its concentration, with
        // the factor 2 of the doubled equation.
        if (q > 0.0) {
            r.q1 += N * q / h1;
            r.q0 += N * q / h0;
            r.qc += N * 2.0 * q * a.INFILTC[j] / h0;
        }
        if (oxygen)
            r.rain += N * 2.0 * a.ODPRECIP * a.PRECIP[j] / h0;
    }
    r.weight = ruleWeight * t.DETJPG[ElementTables::pt(e, p)];
    return r;
}

} // namespace

void CONTVAZAO(TarvexState& s, const StepArgs& a, int e)
{
    auto& c = s.coef;
    for (int k = 1; k <= a.nodes(e); ++k) {
        const int32_t n = a.node(e, k);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const int kind = s.TIPONO[s.at(n, a.p)];
        const double qn = s.QN[i];
        if (qn > kInflow || (kind != 2 && kind != 3))
            continue;
        c.COEFDT[i] = 1.0;
        // Without filter and diffusion, the node is left with advection and a relaxation towards
        // the inflow value.
        c.FILTX[i] = c.FILTY[i] = c.DIFEXX[i] = c.DIFEYY[i] = c.difTestXTrialY[i] = c.difTestYTrialX[i] = 0.0;
        c.ADVX[i] = a.U[i];
        c.ADVY[i] = a.V[i];
        // Elements sharing the node repeat this with the same time and predicted value, so the
        // ramp start does not depend on their order.
        if (s.QNOLD[i] > 0.0 || a.first()) {
            s.TRAMPA[i] = a.TEMPO;
            s.CRAMPA[s.at(n, a.p)] = s.CPRED[i];
        }
        // Kind 2 prescribes a flux: CV2 = -6 with depth 2 and qn = -0.5 gives a concentration of
        // 6.
        const double g = kind == 2 ? a.CV2[i] / (s.HT[i] * qn) : a.CV2[i];
        const double v = inflowRamp(s.CRAMPA[s.at(n, a.p)], g, &s.TRAMPA[i], a.TEMPOTRANS[i], a.TEMPO);
        // The bound |DT qn| keeps the rate times DT at 1 or less: with DT = 100, qn = -0.5 and
        // AREA = 25, L = max(20, 50, 1) = 50 and the rate is 0.01.
        const double L = std::max({4.0 * std::sqrt(a.AREA[i]), std::abs(a.DT * qn), 1.0});
        s.KFON[i] = std::abs(qn / L);
        s.SFON[i] = std::abs(qn / L) * (v - (s.CPRED[i] + a.c1own()[i]) / 2.0);
    }
}

void MONTAGAUSS(TarvexState& s, const StepArgs& a, int e, double* b)
{
    const ElementTables& t = s.tables;
    const int n = a.nodes(e);
    const elements::QuadratureRule& rule =
        n == 9 ? elements::select_quad_rule(a.MODOINT) : elements::select_triangle_rule(a.MODOINT);
    // The rule may not have more than kMaxPoints points. Interpolating ahead of the node loops
    // does the work once per point.
    PointFields pf[transport::kMaxPoints];
    for (int p = 1; p <= rule.points; ++p)
        pf[p - 1] = interpolate(s, a, e, n, p, rule.weight[p - 1]);
    // The centred scheme is multiplied by 2, so M + L acts on the new level and M - L on the old
    // one without halves.
    const double tau = 2.0 / a.DT;
    const double* C = a.c1own();
    for (int ia = 1; ia <= n; ++ia) {
        const int32_t i = a.node(e, ia);
        double rhs = 0.0;
        for (int ib = 1; ib <= n; ++ib) {
            const int32_t j = a.node(e, ib);
            double m = 0.0;
            for (int p = 1; p <= rule.points; ++p) {
                const PointFields& f = pf[p - 1];
                const std::size_t pa = ElementTables::pg(e, ia, p), pb = ElementTables::pg(e, ib, p);
                const double Na = t.NPG[pa], Nb = t.NPG[pb], xa = t.DNDXPG[pa], ya = t.DNDYPG[pa], xb = t.DNDXPG[pb],
                             yb = t.DNDYPG[pb];
                const double N = Na * Nb;
                const double M = tau * (f.cef * N + f.dtx * xa * Nb + f.dty * ya * Nb);
                const double L = Na * (f.uef * xb + f.vef * yb) + f.dxx * xa * xb + f.dxy * xa * yb + f.dyx * ya * xb +
                                 f.dyy * ya * yb;
                // The reaction terms carry the factor 2 of the time term 2/DT, so
                // that they act at the rate given.
                m += f.weight * (M + L + (f.pe1 + f.q1 + f.kfon - 2.0 * f.kcin) * N);
                // Sources are multiplied by N too; over ib the shape functions add up to 1, so the
                // source ends up weighted by Na alone.
                rhs += f.weight *
                       ((M - L + (f.kfon - f.pe0 - f.q0) * N) * C[j - 1] + (2.0 * f.scin + f.sfon + f.qc + f.rain) * N);
            }
            s.rows.add(i, j, m);
        }
        b[i - 1] += rhs;
    }
}

// Writes the undoubled equation at node ia from the shape functions' derivatives there. Each
// element of a node adds a full equation to its row, so the row grows with the number of elements.
void MONTANOS(TarvexState& s, const StepArgs& a, int e, double* b)
{
    const ElementTables& t = s.tables;
    const auto& c = s.coef;
    const int n = a.nodes(e);
    const double dt = a.DT;
    const double* C = a.c1own();
    for (int ia = 1; ia <= n; ++ia) {
        const std::size_t i = static_cast<std::size_t>(a.node(e, ia) - 1);
        const double h1 = s.HT[i], h0 = s.HTOLD[i], pe = a.PRECIP[i] - a.EVAP[i], q = a.INFILT[i];
        // The reaction is fully implicit at its own rate; the relaxation
        // coefficient enters the old level with the sign of the Gauss form, so
        // that a relaxation source settles at its value.
        const double sigma1 = c.COEFDT[i] / dt + 0.5 * (s.KFON[i] + pe / h1 + q / h1) - s.KCIN[i];
        const double sigma0 = c.COEFDT[i] / dt - 0.5 * (pe / h0 - s.KFON[i] + q / h0);
        const double rain = a.ISUB == kOxygen ? 2.0 * a.PRECIP[i] * a.ODPRECIP / ((h1 + h0) / 2.0) : 0.0;
        const double src = s.SFON[i] + s.SCIN[i] + rain + 2.0 * q * a.INFILTC[i] / h0;
        // K is added at the new level and subtracted at the old: advection gets half its weight
        // from each, while the filter divided by DT acts on the change in concentration.
        const double gx = 0.5 * c.ADVX[i] - c.FILTX[i] / dt, gy = 0.5 * c.ADVY[i] - c.FILTY[i] / dt;
        const double mixed = c.difTestXTrialY[i] + c.difTestYTrialX[i];
        double rhs = 0.0;
        for (int ib = 1; ib <= n; ++ib) {
            const std::size_t k = ElementTables::no(e, ia, ib);
            const int32_t j = a.node(e, ib);
            const double K = t.DNDXNO[k] * gx + t.DNDYNO[k] * gy -
                             0.5 * (c.DIFEXX[i] * t.D2NDX2NO[k] + mixed * t.D2NDXYNO[k] + c.DIFEYY[i] * t.D2NDY2NO[k]);
            const double g = t.NNO[k];
            s.rows.add(static_cast<int>(i + 1), j, sigma1 * g + K);
            // The source is weighted by the nodal value, so it enters once per element.
            rhs += src * g + (sigma0 * g - K) * C[j - 1];
        }
        b[i] += rhs;
    }
}

int NOSELEM(const int32_t* row)
{
    // Unused places hold zero, so the last non-zero one gives the count: a six-node triangle has
    // zeros at 7 to 9 and returns 6. An empty row returns 1.
    for (int k = 9; k >= 2; --k)
        if (row[k - 1] != 0)
            return k;
    return 1;
}

} // namespace corvane::tarvex
