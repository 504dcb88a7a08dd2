/*
 * Computes the wave coefficients of every frequency along one sub-row and the outputs of the first
 * row. Both fill functions hand a small function for depth and current to the same template, so
 * they differ only in where the water column comes from. The results land in a
 * SpectralCoefficients, usually sp.start or sp.end, and firstRowOutputs reads sp.start, which must
 * be filled before it runs.
 */
#include "spectral_rows.h"

#include "row_outputs.h"

#include <cmath>
#include <numbers>

namespace corvane::swelkin {

namespace {

// at(p, d, U, V) writes the depth and currents of point p. They are filled for the whole row
// first, because the loop over frequencies compares each point with its neighbour.
template <class At>
void fillCoefficients(const Grid& g, SpectralState& sp, At at, SpectralCoefficients& out)
{
    const int32_t n = g.NPTS;
    for (int32_t p = 0; p < n; ++p)
        at(p, out.d[p], out.U[p], out.V[p]);
    for (int32_t f = 0; f < sp.F; ++f) {
        double sum = 0.0;
        int32_t wet = 0;
        const size_t o = static_cast<size_t>(f) * n;
        // A point of the previous point's depth and current has its
        // coefficients (no dispersion solve).
        PointCoefficients c;
        for (int32_t p = 0; p < n; ++p) {
            if (p == 0 || out.d[p] != out.d[p - 1] || out.U[p] != out.U[p - 1])
                c = pointCoefficients(g.physics, sp.omega[f], out.d[p], out.U[p], p > 0 ? out.k[o + p - 1] : 0.0);
            out.k[o + p] = c.k;
            out.sigma[o + p] = c.sigma;
            out.cg[o + p] = c.cg;
            out.n[o + p] = c.n;
            out.linDamp[o + p] = c.linDamp;
            out.friction[o + p] = c.friction;
            out.sinhKd[o + p] = c.sinhKd;
            // The mean covers wet points only: wave numbers 0.1, 0.2 and 0 give 0.15. A row
            // without a wet point gives 0.
            if (c.k > 0.0) {
                sum += c.k;
                ++wet;
            }
        }
        out.kbar[f] = wet > 0 ? sum / wet : 0.0;
    }
}

} // namespace

void fillRowCoefficients(const Grid& g, SpectralState& sp, const double* depth, const double* fUR, double tide,
                         SpectralCoefficients& out)
{
    fillCoefficients(
        g, sp,
        [&](int32_t p, double& d, double& U, double& V) {
            d = rowValue(g, depth, 1, p) + tide;
            U = g.currents ? rowValue(g, fUR, 1, p) : 0.0;
            V = 0.0;
        },
        out);
}

void fillStepCoefficients(const Grid& g, SpectralState& sp, const double* depthSub, const double* subA,
                          const double* subB, double t, SpectralCoefficients& out)
{
    const int32_t P = sp.P;
    fillCoefficients(
        g, sp,
        [&](int32_t p, double& d, double& U, double& V) {
            // Depths of 4 and 6 m give 4.5 m at t = 0.25. No tide is added here, since grids2 has
            // already put it into depthSub.
            d = depthSub[p] + (depthSub[P + p] - depthSub[p]) * t;
            U = subA[p] + (subA[P + p] - subA[p]) * t;
            V = subB[p] + (subB[P + p] - subB[p]) * t;
        },
        out);
}

// No sub-step lies behind this row, so directions come from the lateral phase gradient alone. The
// call also clears the breaking flags and the mean level, which makes it a start of the march and
// not a query to make halfway.
void firstRowOutputs(const Grid& g, SpectralState& sp, const cplx* amp, double eps, double* height, double* angle,
                     double* sxx, double* sxy, double* syy)
{
    const int32_t n = g.NPTS;
    RowState& row = sp.row;
    for (int32_t p = 0; p < n; ++p) {
        PointSums sums;
        for (int32_t t = 0; t < sp.T; ++t) {
            const size_t o = static_cast<size_t>(sp.components[t].freq) * n + p;
            const cplx* at = amp + static_cast<size_t>(t) * sp.P;
            sums.add(magnitude(at[p]), sp.start.n[o], rowDirection(at, n, p, g.h, sp.start.k[o], eps), g.physics.g);
        }
        const double e = sums.energy;
        const Stresses& total = sums.total;
        const double dir = e > eps * eps ? sums.direction() : 0.0;
        height[p] = 2.0 * std::sqrt(e);
        sp.wx[p] = dir; // the direction of the point, for the line angles below
        // sxx alone decides for all three, so sxy and syy must be given whenever it is.
        if (sxx) {
            sxx[p] = total.xx;
            sxy[p] = total.xy;
            syy[p] = total.yy;
        }
        row.breaking[p] = 0;
        row.wet[p] = sp.start.d[p] >= g.physics.dryDepth;
        if (p % g.ND == 0) {
            const int32_t l = p / g.ND;
            // These are the stresses from which the first row step takes its difference; the mean
            // level starts at 0.
            row.sxxLine[l] = total.xx;
            row.sxyLine[l] = total.xy;
            row.eta[l] = 0.0;
        }
    }
    for (int32_t l = 0; l < g.NR; ++l)
        angle[l] = sp.wx[l * g.ND];
}

} // namespace corvane::swelkin
