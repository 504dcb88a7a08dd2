// End of the layered step: the profiles' depth mean brought to the solved
// depth-mean velocity at the interior nodes, the sigma vertical velocity
// from continuity integrated from the bed, the layered time levels for the
// next step and the bed friction velocities.
#include "layered.h"

#include "depth_floor.h"
#include "profiles.h"

#include <algorithm>

namespace corvane::kelvra {

void endLayeredStep(const StepArgs& a, HydroState& s)
{
    const int NN = a.NN, NPV = a.NPV, NL = NPV - 1;
    const double ds = 1.0 / NL;
    const Mat<double> U0{a.U0, NN}, V0{a.V0, NN}, U2{a.U2, NN}, V2{a.V2, NN}, W0{a.W0, NN};
    const Mat<const int32_t> elem{a.Elementos, a.NE};

    // Depth-mean consistency: a shift of the points above the bed.
    for (int i = 1; i <= a.NNIM; ++i) {
        const int n = a.Nim[i - 1];
        double su = 0.0, sv = 0.0;
        for (int k = 1; k <= NL; ++k) {
            su += 0.5 * (U0(n, k) + U0(n, k + 1));
            sv += 0.5 * (V0(n, k) + V0(n, k + 1));
        }
        const double cu = (1.0 + 0.5 * ds) * (a.GRHS[3 * (n - 1) + 1] - ds * su);
        const double cv = (1.0 + 0.5 * ds) * (a.GRHS[3 * (n - 1) + 2] - ds * sv);
        for (int k = 2; k <= NPV; ++k) {
            U0(n, k) += cu;
            V0(n, k) += cv;
        }
    }

    // Vertical velocity from the divergence of the time-centred transport.
    double* div = s.P3D[6].data();
    double* filtered = s.PV[8].data();
    for (int n = 1; n <= NN; ++n) {
        const double zNew = a.GRHS[3 * (n - 1)], zOld = a.EUV1[3 * (n - 1)];
        if (a.Rugosidade[n - 1] > zNew + a.H[n - 1]) {
            for (int k = 2; k <= NPV; ++k)
                W0(n, k) = 0.0;
            continue;
        }
        const double vn5 = s.VN5[n - 1], floor = minimumDepth(a.Rugosidade[n - 1]);
        const double Dn = std::max(0.5 * (zNew + zOld) + vn5, floor);
        const double tendency = (zNew - zOld) / a.DT;
        const NodePatch patch = nodePatch(a, n, true);
        for (int k = 2; k <= NPV; ++k) {
            double S = 0.0;
            for (int c = 0; c < patch.count; ++c) {
                const int e = patch.element[c], pe = patch.position[c];
                for (int j = 1; j <= patch.nodes[c]; ++j) {
                    const int J = elem(e, j);
                    const double ub = 0.5 * (U0(J, k) + U2(J, k)), vb = 0.5 * (V0(J, k) + V2(J, k));
                    const double dJ = std::max(0.5 * (a.GRHS[3 * (J - 1)] + a.EUV1[3 * (J - 1)]) + vn5, floor);
                    S += (s.eku(e, j, pe) * ub + s.ekv(e, j, pe) * vb) * dJ;
                }
            }
            div[k - 1] = ds * (patch.weight * S + tendency) / Dn;
        }
        W0(n, 1) = 0.0;
        for (int k = 2; k <= NPV; ++k)
            W0(n, k) = W0(n, k - 1) - div[k - 1];
        for (int k = 2; k <= NL; ++k)
            filtered[k - 1] = 0.25 * (W0(n, k - 1) + W0(n, k + 1)) + 0.5 * W0(n, k);
        filtered[NPV - 1] = 0.75 * W0(n, NPV) + 0.5 * W0(n, NL) - 0.25 * W0(n, NL - 1);
        for (int k = 2; k <= NPV; ++k)
            W0(n, k) = filtered[k - 1];
    }

    // Time levels: the new level becomes the previous one; the values
    // extrapolated half a step beyond the newest level and the filtered
    // values for the next step.
    double* NV2 = s.NV3D[0].data();
    double* NV3 = s.NV3D[1].data();
    double* NV4 = s.NV3D[2].data();
    double* NV5 = s.NV3D[3].data();
    double* NV6 = s.NV3D[4].data();
    double* NV7 = s.NV3D[5].data();
    double* NV8 = s.NV3D[6].data();
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(NN) * NPV;
    for (std::ptrdiff_t m = 0; m < count; ++m) {
        const double u0 = a.U0[m], u2 = a.U2[m], f6 = NV6[m];
        NV5[m] = 1.875 * u0 - 1.25 * u2 + 0.375 * f6;
        NV6[m] = 0.25 * (u0 + f6) + 0.5 * u2;
        a.U2[m] = u0;
        const double v0 = a.V0[m], v2 = a.V2[m], f8 = NV8[m];
        NV7[m] = 1.875 * v0 - 1.25 * v2 + 0.375 * f8;
        NV8[m] = 0.25 * (v0 + f8) + 0.5 * v2;
        a.V2[m] = v0;
        const double w0 = a.W0[m], w3 = NV3[m], f4 = NV4[m];
        NV2[m] = 1.875 * w0 - 1.25 * w3 + 0.375 * f4;
        NV4[m] = 0.25 * (w0 + f4) + 0.5 * w3;
        NV3[m] = w0;
    }

    frictionVelocities(a, s, true);
}

} // namespace corvane::kelvra
