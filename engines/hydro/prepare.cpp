/*
 * Moves the time levels on by one step and derives the depth offset VN5 and the roughness VN6 that
 * belong to the extrapolated level in VQ. prepareStep fills GUESS and VQ before it shifts the
 * levels, and the node loops then read VQ. For a porosity below 0.95, porousColumn supplies the
 * water column.
 */
#include "prepare.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

double porousColumn(double H, double L, double p, double P, double d, double asym, double e, int& regime)
{
    const double zb = -(H + d * asym);
    if (L > zb + d) {
        regime = 1;
        return (1.0 - p) * (L - zb - 0.5 * d) + p * (L - zb + P);
    }
    // The division by d is reached only with d > 0, since L must lie above zb but not above zb +
    // d. At L = zb + d this branch and the one above both give (1 - p) d / 2 + p (d + P), so the
    // column has no jump there.
    if (L > zb) {
        regime = 2;
        return (1.0 - p) * (L - zb) * (L - zb) / (2.0 * d) + p * (L - zb + P);
    }
    regime = 3;
    return std::max(p * (L - zb + P), 3.0 * e);
}

int prepareStep(StepArgs& a, HydroState& s)
{
    const int NN = a.NN, NEQ = a.NEQ;

    // Extrapolated states and history shift.
    for (int m = 0; m < NEQ; ++m) {
        const double g = a.GRHS[m], e1 = a.EUV1[m], e2 = a.EUV2[m];
        // For levels 1.0, 1.1, 1.2 from oldest to newest, GUESS becomes 1.3, a full step ahead,
        // and VQ 1.25, half a step ahead.
        s.GUESS[m] = 1.25 * g + 0.5 * e1 - 0.75 * e2;
        s.VQ[m] = 2.0 * g - 1.5 * e1 + 0.5 * e2;
        a.EUV2[m] = e1;
        a.EUV1[m] = g;
        a.GRHS[m] = 0.0;
    }

    // Clear the system's values (its pattern stays) and the node sums. The
    // method-0 assembly clears each node's rows itself, at the first element
    // that writes them, so that the values pass through the cache once.
    if (a.MetodoSolucao == 1)
        std::fill(s.SYSA.begin(), s.SYSA.end(), 0.0);
    std::fill(s.VN1.begin(), s.VN1.end(), 0.0);
    std::fill(s.VN2.begin(), s.VN2.end(), 0.0);
    std::fill(a.DryNode, a.DryNode + NN, 0);

    // Effective depth and roughness.
    const double p = a.PermeabilidadeMeioPoroso, P = a.EspessuraMeioPoroso, d = a.EspessuraZonaTrans,
                 asym = a.AssimetriaTransicao, f = a.FatorRugosidade;
    int code = 0;
    for (int n = 1; n <= NN; ++n) {
        const double H = a.H[n - 1], e = a.Rugosidade[n - 1], L = s.VQ[3 * (n - 1)];
        double& vn5 = s.VN5[n - 1];
        double& vn6 = s.VN6[n - 1];
        if (p == 1.0) {
            vn5 = H;
            vn6 = e;
        } else if (p >= 0.95) {
            if (L > P - H) {
                vn5 = H;
                vn6 = e;
            } else if (L >= -H) {
                // VN5 + L stays at P in this range, while VN6 runs from e at L = P - H to f P at L
                // = -H.
                vn5 = P - L;
                vn6 = f * P + (e - f * P) * (H + L) / P;
            } else {
                vn5 = P - L;
                vn6 = f * P;
            }
        } else {
            int regime = 0;
            const double W = porousColumn(H, L, p, P, d, asym, e, regime);
            if (W < 0.0)
                code = regime;
            vn5 = W - L;
            vn6 = e * W / std::max(H + L, e);
        }
    }
    // The levels are already shifted and GRHS is cleared at this return, so a repeated call would
    // shift them again.
    if (code != 0)
        return code;

    // Floating structures and bed change.
    for (int n = 1; n <= NN; ++n) {
        const double L = s.VQ[3 * (n - 1)];
        s.VN5[n - 1] -= a.Dfe[n - 1];
        // With Zfix = 1.0 and L = 1.2 the offset drops by 0.2, so the column stops growing above
        // Zfix; a Zfix of exactly 0 switches this off.
        if (a.Zfix[n - 1] != 0.0)
            s.VN5[n - 1] -= std::max(0.0, L - a.Zfix[n - 1]);
        s.VN3[n - 1] = L + a.H[n - 1] > a.Rugosidade[n - 1] ? a.RDTSED * (a.H[n - 1] - a.HANT[n - 1]) : 0.0;
    }
    return 0;
}

} // namespace corvane::kelvra
