/*
 * Prepares the external basin level, the element Courant numbers and the radiated share of the
 * open-boundary levels. The three stages write separate results (BV1; NCOURANT with its maximum
 * and mean; FABC), and none reads what another wrote. openBoundary in boundary.cpp blends BV1 and
 * FABC into the level it imposes, so this has to run before CONDCONT.
 */
#include "basin_courant.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

double distance(const StepArgs& a, int p, int q)
{
    return std::hypot(a.X[p - 1] - a.X[q - 1], a.Y[p - 1] - a.Y[q - 1]);
}

void externalBasin(StepArgs& a, HydroState& s)
{
    if (a.NSBI == 0 || a.NSBT < 1)
        return;
    const int first = a.NSBI, last = a.NSBI + a.NSBT - 1;
    double A = 0.0, B = 0.0;
    for (int k = first; k <= last; ++k) {
        const int sn = a.NBV1[k - 1];
        const int u = k == first ? sn : a.NBV1[k - 2];
        const int t = k == last ? sn : a.NBV1[k];
        const double ha = 0.5 * distance(a, sn, u), hb = 0.5 * distance(a, t, sn);
        // Velocity extrapolated half a step beyond EUV1: with 1.2 in EUV1 and 1.0 in EUV2 the
        // result is 1.3.
        const double Ue = 0.5 * (3.0 * a.EUV1[3 * (sn - 1) + 1] - a.EUV2[3 * (sn - 1) + 1]);
        const double Ve = 0.5 * (3.0 * a.EUV1[3 * (sn - 1) + 2] - a.EUV2[3 * (sn - 1) + 2]);
        // An end node of the stretch borrows the normal of its inner neighbour.
        const int nn = k == first ? t : (k == last ? u : sn);
        const double w = Ue * a.CNX[nn - 1] + Ve * a.SNX[nn - 1];
        // Integral of a linearly varying depth over the half segments on both sides of sn; a
        // uniform depth h gives w (ha + hb) h. B holds the factor of the level, halved because the
        // old and the new level both enter.
        A += w * 0.25 * (ha * s.VN5[u - 1] + 3.0 * (ha + hb) * s.VN5[sn - 1] + hb * s.VN5[t - 1]);
        B += 0.5 * (ha + hb) * w;
    }
    const double e0 = a.EUV1[3 * (a.NBV1[last - 1] - 1)];
    // Solves e1 = e0 + DTABE (A + B (e0 + e1)) for e1. With e0 = 1, DTABE = 0.1, A = 4.2 and B =
    // -1 this gives 1.32 / 1.1 = 1.2.
    const double e1 = (e0 + a.DTABE * (A + B * e0)) / (1.0 - B * a.DTABE);
    for (int k = first; k <= last; ++k)
        a.BV1[k - 1] = e1;
}

void courantNumbers(StepArgs& a, HydroState& s)
{
    const Mat<const int32_t> elem{a.Elementos, a.NE};
    double maxC = 0.0, sum = 0.0;
    for (int e = 1; e <= a.NE; ++e) {
        double h, U, V;
        if (elem(e, 7) != 0) {
            const int c = elem(e, 9);
            h = s.VN5[c - 1] + a.EUV1[3 * (c - 1)];
            U = a.EUV1[3 * (c - 1) + 1];
            V = a.EUV1[3 * (c - 1) + 2];
        } else {
            h = U = V = 0.0;
            for (int k = 4; k <= 6; ++k) {
                const int m = elem(e, k);
                h += 0.33333333333 * (s.VN5[m - 1] + a.EUV1[3 * (m - 1)]);
                U += 0.33333333333 * a.EUV1[3 * (m - 1) + 1];
                V += 0.33333333333 * a.EUV1[3 * (m - 1) + 2];
            }
        }
        // The 0.01 floor keeps the root real where the column is dry or negative.
        const double c = (std::sqrt(a.Gravidade * std::max(h, 0.01)) + std::sqrt(U * U + V * V)) * a.DTELE[e - 1];
        a.NCOURANT[e - 1] = c;
        maxC = std::max(maxC, c);
        sum += c;
    }
    *a.CourantMaximo = maxC;
    *a.CourantMedio = a.NE > 0 ? sum / a.NE : 0.0;
}

void radiatedLevels(StepArgs& a, HydroState& s)
{
    std::fill(s.FABC.begin(), s.FABC.end(), 0.0);
    bool any = false;
    for (int k = 0; k < a.NN1; ++k)
        any = any || a.TEMPORAD[k] > 1e-9;
    // FABC is already zero here, so without radiation the imposed level is the prescribed one
    // alone.
    if (!any)
        return;
    const Mat<const int32_t> elem{a.Elementos, a.NE};
    for (int e = 1; e <= a.NE; ++e) {
        const int nk = elementNodeCount(elem, e);
        for (int j = 1; j <= nk; ++j) {
            const int nj = elem(e, j);
            const int q = elementCount(a.NODREP[nj - 1]);
            if (q <= 0)
                continue;
            double gx = 0.0, gy = 0.0;
            for (int m = 1; m <= nk; ++m) {
                const double L = s.VQ[3 * (elem(e, m) - 1)];
                gx += L * s.eku(e, m, j);
                gy += L * s.ekv(e, m, j);
            }
            // Dividing by the element count turns the sum into the mean of the gradients the
            // adjoining elements give at the node.
            s.VN1[nj - 1] += gx / q;
            s.VN2[nj - 1] += gy / q;
        }
    }
    for (int k = 1; k <= a.NN1; ++k) {
        const int n = a.NBV1[k - 1];
        const double c = a.DT * std::sqrt(a.Gravidade * std::max(0.0, s.VN5[n - 1] + s.VQ[3 * (n - 1)]));
        int m = n;
        if (a.NODREP[n - 1] >= 100) {
            if (k == 1)
                m = a.NN1 >= 2 ? a.NBV1[1] : n;
            else
                m = a.NBV1[k - 2];
        }
        const double dn = s.VN1[n - 1] * a.CNX[m - 1] + s.VN2[n - 1] * a.SNX[m - 1];
        // Explicit outgoing-wave step: the level drops by the normal slope times the distance c a
        // long wave covers in DT. A level of 0.5, c = 100 and slope 0.001 give 0.4, then weighted
        // by TEMPORAD.
        s.FABC[k - 1] = a.TEMPORAD[k - 1] * (a.EUV1[3 * (n - 1)] - c * dn);
    }
}

} // namespace

void basinCourantRadiation(StepArgs& a, HydroState& s)
{
    externalBasin(a, s);
    courantNumbers(a, s);
    radiatedLevels(a, s);
}

} // namespace corvane::kelvra
