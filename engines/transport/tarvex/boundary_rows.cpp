/*
 * Rewrites rows of the assembled system for boundary nodes: land contours, the open boundary and a
 * list of absorbing nodes. Rows are found through their fixed block of slots, so the three
 * routines must run after the element contributions are added and before the rows are packed.
 * Inflow values are eased in by a half cosine, whose start time and start concentration are kept
 * between steps.
 */
#include "rows.h"

#include <algorithm>
#include <cmath>

namespace corvane::tarvex {

using transport::ElementTables;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kNodconColumns = 9;

// Row n becomes the inflow flux condition qn c - D dc/dn over its elements,
// and its right-hand side the ramped inflow flux.
void fluxRow(TarvexState& s, const StepArgs& a, int32_t n, int kind, double* b)
{
    const std::size_t k = static_cast<std::size_t>(n - 1);
    const double cx = a.CNX[k], sx = a.SNX[k], qn = s.QN[k];
    // Kind 1 drops the diffusive part, leaving a row that imposes the concentration itself;
    // otherwise the diffusivities, floored at 0.001, are projected on the normal.
    const double D = kind == 1 ? 0.0
                               : std::max(std::abs(s.coef.DIFEXX[k]), 0.001) * cx * cx +
                                     std::max(std::abs(s.coef.DIFEYY[k]), 0.001) * sx * sx;
    const int count = a.NODREP[k];
    if (s.QNOLD[k] > 0.0 || a.first()) {
        s.TRAMPA[k] = a.TEMPO;
        s.CRAMPA[s.at(n, a.p)] = s.CPRED[k];
    }
    const std::size_t r = s.rows.rowStart(n);
    // Values are zeroed but the columns stay, so add finds the same slots again.
    std::fill(s.rows.VALORES.begin() + static_cast<std::ptrdiff_t>(r),
              s.rows.VALORES.begin() + static_cast<std::ptrdiff_t>(r + s.rows.width), 0.0);
    for (int m = 1; m <= std::min(count, kNodconColumns); ++m) {
        const int e = a.elementOfNode(n, m), pa = e >= 1 && e <= a.NE ? positionIn(a, e, n) : 0;
        if (pa == 0)
            continue; // not an element of the node
        for (int pb = 1; pb <= a.nodes(e); ++pb) {
            const int32_t j = a.node(e, pb);
            const std::size_t t = ElementTables::no(e, pa, pb);
            s.rows.add(n, j, (j == n ? qn : 0.0) - (s.tables.DNDXNO[t] * cx + s.tables.DNDYNO[t] * sx) * D);
        }
    }
    const double h = s.HT[k], f = kind == 1 ? qn * h : 1.0;
    const double w = inflowRamp(s.CRAMPA[s.at(n, a.p)] * qn * h, f * a.CV2[k], &s.TRAMPA[k], a.TEMPOTRANS[k], a.TEMPO);
    // The loop put qn on the diagonal once per element, hence the factor count. For kind 1 with
    // the ramp over and CFONREG zero, the row reads count qn c = count qn CV2, so c = CV2.
    b[k] = count * (w / h - s.CFONREG[s.at(n, a.p)]);
}

// Row n blended with the distance-weighted mean of its contour neighbours'
// predicted values.
void blendRow(TarvexState& s, const StepArgs& a, int32_t n, int32_t prev, int32_t next, double* b)
{
    const double dp = std::hypot(a.X[n - 1] - a.X[prev - 1], a.Y[n - 1] - a.Y[prev - 1]);
    const double dn = std::hypot(a.X[n - 1] - a.X[next - 1], a.Y[n - 1] - a.Y[next - 1]);
    if (dp + dn == 0.0)
        return; // neighbours on the node itself: no direction to blend along
    const double w = a.PESOPONDFT, d = scaleOffDiagonal(s.rows, n, 1.0 - w);
    // Crossed distances favour the nearer neighbour: dp = 1 and dn = 3 give prev a weight of 3/4.
    // The factor d puts the mean on the scale of the row's diagonal.
    b[n - 1] = (1.0 - w) * b[n - 1] + w * d * (s.CPRED[prev - 1] * dn + s.CPRED[next - 1] * dp) / (dp + dn);
}

template <class F>
void forLines(const StepArgs& a, F f)
{
    // Contour lengths 4 and -3 give positions 1 to 4 and 5 to 7; the sign is ignored.
    int first = 1;
    for (int l = 1; l <= a.NC; ++l) {
        const int last = std::min(first + std::abs(a.NN2C[l - 1]) - 1, a.NN2);
        for (int k = first; k <= last; ++k)
            f(k, first, last);
        first = last + 1;
    }
}

} // namespace

double inflowRamp(double c0, double target, double* t0, double P, double time)
{
    const double s = time - *t0;
    // A zero start time marks a finished ramp, so later calls return the target until a caller
    // sets a new start. Halfway through a ramp from 0 to 10 the result is 5.
    if (P < s || *t0 <= 0.0 || P <= 0.0) {
        *t0 = 0.0;
        return target;
    }
    return c0 + (target - c0) * 0.5 * (1.0 - std::cos(kPi * s / P));
}

void identityRow(transport::TripletRows& rows, int32_t i)
{
    const std::size_t r = rows.rowStart(i);
    // The diagonal slot must already exist; empty slots have column 0 and stay zero.
    for (std::size_t k = r; k < r + static_cast<std::size_t>(rows.width); ++k)
        rows.VALORES[k] = rows.COLUNAS[k] == i ? 1.0 : 0.0;
}

double scaleOffDiagonal(transport::TripletRows& rows, int32_t i, double factor)
{
    double d = 0.0;
    const std::size_t r = rows.rowStart(i);
    for (std::size_t k = r; k < r + static_cast<std::size_t>(rows.width); ++k) {
        if (rows.COLUNAS[k] == i)
            d = rows.VALORES[k];
        else
            rows.VALORES[k] *= factor;
    }
    return d;
}

void CONTTERRA(TarvexState& s, const StepArgs& a, double* b)
{
    forLines(a, [&](int k, int, int) {
        const int32_t n = a.landNode(k);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const int kind = s.TIPONO[s.at(n, a.p)];
        // NODREP of 100 or more marks a node found in both boundary lists; its inflow is left to
        // CONTABERTA.
        if ((kind == 0 || kind == 1) && s.QN[i] <= kInflow && a.NODREP[i] < 100)
            fluxRow(s, a, n, kind, b);
        if (kind == 4) {
            identityRow(s.rows, n);
            b[i] = a.CV2[i];
        }
    });
    if (a.MVBV2 != 1)
        return;
    // Runs as a second pass because fluxRow clears its row and would wipe out a blend. The ends of
    // a contour are neighbours of each other.
    forLines(a, [&](int k, int first, int last) {
        const int32_t n = a.landNode(k);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        if (a.CV2[i] == 0.0 && a.NN2T[k - 1] == 1 && s.TIPONO[s.at(n, a.p)] == 0 && a.NODREP[i] < 100)
            blendRow(s, a, n, a.landNode(k == first ? last : k - 1), a.landNode(k == last ? first : k + 1), b);
    });
}

void CONTABERTA(TarvexState& s, const StepArgs& a, double ang, double* b)
{
    for (int j = 1; j <= a.NN1; ++j) {
        const int32_t n = a.NBV1[j - 1];
        const std::size_t i = static_cast<std::size_t>(n - 1);
        if (s.QN[i] > kInflow) {
            a.TIND[i] = 0.0;
            continue;
        }
        if (s.QNOLD[i] > 0.0 || a.first()) {
            a.TIND[i] = a.TEMPO;
            a.CIN[i] = s.CPRED[i];
        }
        identityRow(s.rows, n);
        const double elapsed = a.TEMPO - a.TIND[i], P = a.PERID[j - 1], target = a.CONCP[j - 1];
        b[i] = P > 0.0 && elapsed <= P ? a.CIN[i] + (target - a.CIN[i]) * 0.5 * (1.0 - std::cos(ang * elapsed / P))
                                       : target;
    }
}

void ABSORVE(TarvexState& s, const StepArgs& a, double* b)
{
    for (int j = 1; j <= a.NNABS; ++j) {
        const int32_t n = a.LISTA[j - 1];
        // A coefficient of 1 makes the row d c = d CONCABS, fixing the value; 0 leaves it
        // unchanged.
        const double w = a.COEFABSOR[j - 1], d = scaleOffDiagonal(s.rows, n, 1.0 - w);
        b[n - 1] = (1.0 - w) * b[n - 1] + w * d * a.CONCABS[j - 1];
    }
}

} // namespace corvane::tarvex
