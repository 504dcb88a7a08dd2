/*
 * Computes, per node, the diffusivities, time-filter terms and effective velocities that the
 * element terms read. Velocity gradients are averaged onto the nodes first, then turned into
 * diffusivities using the size and speed of the surrounding elements. The depth-weighted
 * diffusivities are differentiated in the same averaged way, and their gradients correct the
 * velocities and the time weight. Intermediate fields live in the work arrays of
 * NodalCoefficients, which must be allocated for NN nodes beforehand.
 */
#include "coefelem.h"

#include <algorithm>
#include <cmath>

namespace corvane::transport {

namespace {

// Indices into NodalCoefficients::work, whose 16 arrays match these 16 names. H entries hold depth
// times a coefficient, and G entries hold the derivative of the H entry with the same suffix.
enum Work { kDudx, kDudy, kDvdx, kDvdy, kHxx, kHxy, kHyx, kHyy, kHtx, kHty, kGxx, kGyx, kGxy, kGyy, kGtx, kGty };

// out(i) += element mean over its elements of sum_b D(e, a, b) f(b), where
// D is the x or y nodal derivative table.
void addNodalDerivative(const CoefelemInput& in, const std::vector<double>& D, const double* f, double* out)
{
    for (int e = 1; e <= in.NE; ++e) {
        const int n = nodesOf(in.Elementos, in.NE, e);
        for (int a = 1; a <= n; ++a) {
            const int32_t i = nodeOf(in.Elementos, in.NE, e, a);
            double s = 0.0;
            for (int b = 1; b <= n; ++b)
                s += D[ElementTables::no(e, a, b)] * f[nodeOf(in.Elementos, in.NE, e, b) - 1];
            // Dividing each contribution by the element count yields the mean: derivatives 2 and 4
            // from two elements give 1 + 2 = 3. elementCount drops the marks of 100, so a NODREP
            // of 102 still divides by 2. The result is added, so out must start at zero.
            out[i - 1] += s / elementCount(in.NODREP[i - 1]);
        }
    }
}

// Half extents of an element in x and y, and the lower limits its size and speed put on the
// diffusivities.
struct ElementScale {
    double hx, hy, kx, ky;
};

ElementScale elementScale(const CoefelemInput& in, int e, int n)
{
    const int corners = n == 9 ? 4 : 3;
    double hx = 0.0, hy = 0.0, su = 0.0, sv = 0.0;
    for (int k = 1; k <= corners; ++k) {
        // k % corners + 1 is the next corner and wraps from the last back to the first.
        const int32_t p = nodeOf(in.Elementos, in.NE, e, k), q = nodeOf(in.Elementos, in.NE, e, k % corners + 1);
        hx = std::max(hx, std::abs(in.X[q - 1] - in.X[p - 1]));
        hy = std::max(hy, std::abs(in.Y[q - 1] - in.Y[p - 1]));
    }
    hx *= 0.5;
    hy *= 0.5;
    for (int k = 1; k <= n; ++k) {
        const int32_t p = nodeOf(in.Elementos, in.NE, e, k);
        su += std::abs(in.u[p - 1]);
        sv += std::abs(in.v[p - 1]);
    }
    // Mean of absolute nodal speeds, so opposing flows within an element do not cancel.
    const double U = su / n, V = sv / n;
    // Without a positive Peclet limit only the time-step scale remains.
    if (!(in.pec > 0.0))
        return {hx, hy, hx * hx / in.dt, hy * hy / in.dt};
    // The 0.001 keeps the floor above zero in still water. With U = 0.499, hx = 50, pec = 2 and dt
    // = 100, the Peclet term is 12.5 and the time-step term 25, so kx is 12.5.
    return {hx, hy, std::min((U + 0.001) * hx / in.pec, hx * hx / in.dt),
            std::min((V + 0.001) * hy / in.pec, hy * hy / in.dt)};
}

// Diffusivities and time terms of node i seen from one element.
void nodeFromElement(NodalCoefficients& c, const CoefelemInput& in, const ElementScale& s, int32_t i)
{
    // Results are assigned, not summed, so for a node shared by several elements the last one
    // visited supplies the scale that remains.
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const double sx = in.cx * s.hx, sy = in.cy * s.hy;
    const double ux = c.work[kDudx][k], uy = c.work[kDudy][k], vx = c.work[kDvdx][k], vy = c.work[kDvdy][k];
    double dxx, dyx, dxy, dyy;
    switch (in.mode) {
    case 1:
        dxx = std::abs(ux) * sx + in.baseXX[k];
        dyx = std::abs(vx) * sx + in.baseXY[k];
        dxy = std::abs(uy) * sy + in.baseXY[k];
        dyy = std::abs(vy) * sy + in.baseYY[k];
        break;
    case -1:
        dxx = std::abs(in.baseXX[k] - ux * sx) + 1e-5;
        dyx = std::abs(in.baseXY[k] - vx * sx) + 1e-5;
        dxy = std::abs(in.baseXY[k] - uy * sy) + 1e-5;
        dyy = std::abs(in.baseYY[k] - vy * sy) + 1e-5;
        break;
    case 0:
        dxx = in.baseXX[k];
        dyx = in.baseXY[k];
        dxy = in.baseXY[k];
        dyy = in.baseYY[k];
        break;
    default:
        // Keeps the values already stored. The floor below is applied to them again at each visit,
        // so DIFEXX and DIFEYY can rise but not fall in this mode.
        dxx = c.DIFEXX[k];
        dyx = c.difTestYTrialX[k];
        dxy = c.difTestXTrialY[k];
        dyy = c.DIFEYY[k];
        break;
    }
    double tx = 0.0, ty = 0.0;
    if (in.timeSwitch == 1 && in.dt > 0.0) {
        // The 1e-5 minimum holds while the time filter is on. When it is off both terms stay 0,
        // and COEFDT comes out as exactly 1.
        tx = std::max(std::abs((in.u[k] - in.uOld[k]) / in.dt) * in.ct, 1e-5);
        ty = std::max(std::abs((in.v[k] - in.vOld[k]) / in.dt) * in.ct, 1e-5);
    }
    const double cap = in.A[k] / in.dt, H = in.H[k];
    // The two direct terms get the element's floor and no cap, while the cap of nodal area over dt
    // limits one mixed term and both time terms.
    c.DIFEXX[k] = std::max(std::abs(dxx), s.kx);
    c.DIFEYY[k] = std::max(std::abs(dyy), s.ky);
    c.difTestYTrialX[k] = dyx;
    c.difTestXTrialY[k] = std::min(dxy, cap);
    c.FILTX[k] = std::min(tx, cap);
    c.FILTY[k] = std::min(ty, cap);
    c.work[kHxx][k] = H * c.DIFEXX[k];
    c.work[kHxy][k] = H * c.difTestXTrialY[k];
    c.work[kHyx][k] = H * c.difTestYTrialX[k];
    c.work[kHyy][k] = H * c.DIFEYY[k];
    c.work[kHtx][k] = H * c.FILTX[k];
    c.work[kHty][k] = H * c.FILTY[k];
}

} // namespace

void NodalCoefficients::allocate(int NN)
{
    const std::size_t n = static_cast<std::size_t>(NN);
    for (auto* v : {&COEFDT, &ADVX, &ADVY, &FILTX, &FILTY, &DIFEXX, &DIFEYY, &difTestXTrialY, &difTestYTrialX})
        v->assign(n, 0.0);
    for (auto& w : work)
        w.assign(n, 0.0);
}

void NodalCoefficients::release()
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    for (auto* v : {&COEFDT, &ADVX, &ADVY, &FILTX, &FILTY, &DIFEXX, &DIFEYY, &difTestXTrialY, &difTestYTrialX})
        std::vector<double>().swap(*v);
    for (auto& w : work)
        std::vector<double>().swap(w);
}

void COEFELEM(NodalCoefficients& c, const ElementTables& t, const CoefelemInput& in)
{
    // addNodalDerivative accumulates into these arrays, so leftovers from the previous step would
    // be added to the new gradients.
    for (auto& w : c.work)
        std::fill(w.begin(), w.end(), 0.0);
    addNodalDerivative(in, t.DNDXNO, in.u, c.work[kDudx].data());
    addNodalDerivative(in, t.DNDYNO, in.u, c.work[kDudy].data());
    addNodalDerivative(in, t.DNDXNO, in.v, c.work[kDvdx].data());
    addNodalDerivative(in, t.DNDYNO, in.v, c.work[kDvdy].data());
    for (int e = 1; e <= in.NE; ++e) {
        const int n = nodesOf(in.Elementos, in.NE, e);
        const ElementScale s = elementScale(in, e, n);
        for (int a = 1; a <= n; ++a)
            nodeFromElement(c, in, s, nodeOf(in.Elementos, in.NE, e, a));
    }
    // Starts after the element loop has finished, because the derivative at a node reads the
    // products H D at the other nodes of its elements.
    addNodalDerivative(in, t.DNDXNO, c.work[kHxx].data(), c.work[kGxx].data());
    addNodalDerivative(in, t.DNDYNO, c.work[kHyx].data(), c.work[kGyx].data());
    addNodalDerivative(in, t.DNDXNO, c.work[kHxy].data(), c.work[kGxy].data());
    addNodalDerivative(in, t.DNDYNO, c.work[kHyy].data(), c.work[kGyy].data());
    addNodalDerivative(in, t.DNDXNO, c.work[kHtx].data(), c.work[kGtx].data());
    addNodalDerivative(in, t.DNDYNO, c.work[kHty].data(), c.work[kGty].data());
    for (int i = 0; i < in.NN; ++i) {
        const double H = in.H[i];
        // Expanding div(H D grad c) / H leaves a term grad(H D) / H times grad c, which is moved
        // here into the advecting velocity. The x velocity takes the x derivative of H Dxx and the
        // y derivative of the mixed term with trial d/dx. H must not be zero.
        c.ADVX[i] = in.u[i] - (c.work[kGxx][i] + c.work[kGyx][i]) / H;
        c.ADVY[i] = in.v[i] - (c.work[kGxy][i] + c.work[kGyy][i]) / H;
        c.COEFDT[i] = 1.0 - (c.work[kGtx][i] + c.work[kGty][i]) / H;
    }
}

} // namespace corvane::transport
