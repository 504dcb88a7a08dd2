/*
 * Turns the depth-mean velocity in GRHS (zeta, U, V per node) into vertical profiles in U0 and V0,
 * and derives bed friction velocities from the first point above the bed. profileColumn gathers a
 * node's constants, profileLaw evaluates one component into a scratch column, and the callers copy
 * or rotate it into the layered arrays. The scratch lives in the shared HydroState, so two profile
 * passes must not run on one state at once. frictionVelocities reads U0 and V0, so it needs the
 * profiles first.
 */
#include "profiles.h"

#include "depth_floor.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

constexpr double kInverseRoughnessRatio = 0.0613496932515337; // 1 / 16.3

// Layered arrays of the step.
struct Layers {
    // The names run two ahead of the indices here: NV3D5 is s.NV3D[3], whereas P3D14 is s.P3D[13]
    // and N3D3 is s.N3D[2].
    Mat<double> U0, U2, V0, V2, NV3D5, NV3D6, NV3D7, NV3D8;

    Layers(const StepArgs& a, HydroState& s)
        : U0{a.U0, a.NN},
          U2{a.U2, a.NN},
          V0{a.V0, a.NN},
          V2{a.V2, a.NN},
          NV3D5{s.NV3D[3].data(), a.NN},
          NV3D6{s.NV3D[4].data(), a.NN},
          NV3D7{s.NV3D[5].data(), a.NN},
          NV3D8{s.NV3D[6].data(), a.NN}
    {
    }
};

bool uniformIfDry(const StepArgs& a, Layers& l, int n)
{
    const double zeta = a.GRHS[3 * (n - 1)];
    // Total depth counts here, not the raised profile depth: zeta 0.20 and H -0.15 leave 0.05, so
    // a roughness of 0.06 is dry.
    if (!(a.Rugosidade[n - 1] > zeta + a.H[n - 1]))
        return false;
    const double U = a.GRHS[3 * (n - 1) + 1], V = a.GRHS[3 * (n - 1) + 2];
    for (int j = 2; j <= a.NPV; ++j) {
        // The old profile must be saved before U0 and V0 are overwritten.
        l.NV3D5(n, j) = l.U0(n, j);
        l.NV3D7(n, j) = l.V0(n, j);
        l.U0(n, j) = l.U2(n, j) = U;
        l.V0(n, j) = l.V2(n, j) = V;
    }
    return true;
}

// Profiles along (P3D14) and across (P3D15) the boundary normal of node n,
// rotated back into U0, V0. layered: the run of every layered step.
void boundaryNode(const StepArgs& a, HydroState& s, Layers& l, int n, bool land, bool layered)
{
    const double U = a.GRHS[3 * (n - 1) + 1], V = a.GRHS[3 * (n - 1) + 2];
    const double c = a.CNX[n - 1], sn = a.SNX[n - 1];
    const double roughness = layered ? a.Rugosidade[n - 1] : s.VN6[n - 1];
    const ProfileColumn col = profileColumn(a, s, n, roughness);
    // Rotation into the frame of the normal (c, sn), which must have length 1; the speed is
    // unchanged, so col.speed serves both components. With c = 0, sn = 1, U = 0.3, V = 0.5 it
    // gives u1 = 0.5, u2 = -0.3.
    const double u1 = c * U + sn * V, u2 = c * V - sn * U;
    double t1 = 0, t2 = 0, w1 = 0, w2 = 0;
    if (a.TipoVento != 0) {
        const double tx = a.Tsx[n - 1], ty = a.Tsy[n - 1];
        const double rx = std::sqrt(std::fabs(tx)), ry = std::sqrt(std::fabs(ty));
        t1 = c * tx + sn * ty;
        t2 = c * ty - sn * tx;
        w1 = c * rx + sn * ry;
        w2 = c * ry - sn * rx;
    }
    double* P14 = s.P3D[13].data();
    double* P15 = s.P3D[14].data();
    const double kappa = a.CteVonKarman;
    // The normal component at a land boundary drops the wall term already
    // for a nearly vanishing denominator (first profiles only).
    const double normalFloor = land && !layered ? 1e-6 : 0.0;
    // A component of at most 1e-6 in size gets a zero profile. The fill is needed because the
    // scratch column still holds the previous node's values.
    if (std::fabs(u1) > 1e-6)
        profileLaw(col, u1, t1, w1, kappa, a.NPV, normalFloor, P14);
    else
        std::fill(P14 + 1, P14 + a.NPV, 0.0);
    if (std::fabs(u2) > 1e-6)
        profileLaw(col, u2, t2, w2, kappa, a.NPV, 0.0, P15);
    else
        std::fill(P15 + 1, P15 + a.NPV, 0.0);

    l.U0(n, 1) = l.V0(n, 1) = 0.0;
    if (!layered && a.Tipo3D == 2)
        l.NV3D5(n, 1) = l.NV3D7(n, 1) = 0.0;
    for (int j = 2; j <= a.NPV; ++j) {
        l.U0(n, j) = c * P14[j - 1] - sn * P15[j - 1];
        l.V0(n, j) = sn * P14[j - 1] + c * P15[j - 1];
    }
    if (!layered && a.Tipo3D == 2)
        for (int j = 1; j <= a.NPV; ++j) {
            if (land)
                l.V2(n, j) = l.NV3D8(n, j) = l.V0(n, j);
            else
                l.U2(n, j) = l.NV3D6(n, j) = l.U0(n, j);
        }
}

void boundaryNodes(const StepArgs& a, HydroState& s, bool layered)
{
    Layers l(a, s);
    for (int k = 1; k <= a.NN2; ++k) {
        const int n = a.NBV2[k - 1];
        if (!uniformIfDry(a, l, n))
            boundaryNode(a, s, l, n, true, layered);
    }
    // Follows the land list, so a node in both ends with the U0 and V0 written here, unless its
    // NODREP of 100 or more skips it.
    for (int k = 1; k <= a.NN1; ++k) {
        const int n = a.NBV1[k - 1];
        if (a.NODREP[n - 1] >= 100)
            continue;
        if (!uniformIfDry(a, l, n))
            boundaryNode(a, s, l, n, false, layered);
    }
}

} // namespace

bool uniformProfileIfDry(const StepArgs& a, HydroState& s, int n)
{
    Layers l(a, s);
    return uniformIfDry(a, l, n);
}

ProfileColumn profileColumn(const StepArgs& a, const HydroState& s, int n, double roughness)
{
    ProfileColumn c;
    const double zeta = a.GRHS[3 * (n - 1)], U = a.GRHS[3 * (n - 1) + 1], V = a.GRHS[3 * (n - 1) + 2];
    const double Ht = zeta + a.H[n - 1];
    c.hm = std::max(zeta + s.VN5[n - 1], minimumDepth(a.Rugosidade[n - 1]));
    // Needs NPV of at least 2.
    c.dz = c.hm / (a.NPV - 1);
    // The floor keeps the logarithm defined when Ht is zero or negative, and C at about 10 or
    // more. Ht = 2 and roughness 0.03 give C = 18 log10(400) = 46.8. The roughness must be above
    // 0.
    const double C = 18.0 * std::log10(std::max(6.0 * Ht / roughness, 3.593813664));
    c.r = a.Gravidade / (C * C);
    c.z0 = std::min(roughness * kInverseRoughnessRatio, 0.01);
    c.L = std::log(1.0 + c.hm / c.z0);
    c.Q = c.hm + c.z0;
    c.speed = std::sqrt(U * U + V * V);
    return c;
}

void profileLaw(const ProfileColumn& c, double u, double t, double w, double kappa, int NPV, double denFloor,
                double* out)
{
    const double D = t - c.r * u * c.speed;
    const double ustar = std::max(w, std::max(std::sqrt(std::fabs(D)), kMinFrictionVelocity));
    const double ku = kappa * ustar;
    const double den = D * (c.L * c.Q - c.hm);
    const bool none = denFloor > 0.0 ? std::fabs(den) < denFloor : den == 0.0;
    // Chosen so that the profile integrated over hm equals u * hm: the wall logarithm integrates
    // to L * Q - hm, the surface one to L * z0 - hm. With t = 0, hm = 2 and z0 = 0.01, L is 5.30
    // and the surface value 1.22 u. When the term is dropped, the mean is no longer tied to u.
    const double coef = none ? 0.0 : (c.L * c.z0 * t + c.hm * (u * ku - t)) / den;
    const double aD = coef * D;
    for (int j = 2; j <= NPV; ++j) {
        const double zb = (j - 1) * c.dz;
        // Distance below the surface of the profile's own column plus z0:
        // positive also where the column was raised to its minimum depth.
        const double below = std::max(c.hm - zb, 0.0) + c.z0;
        out[j - 1] = (aD * std::log(1.0 + zb / c.z0) - t * std::log(below / c.Q)) / ku;
    }
}

void logProfiles(const StepArgs& a, HydroState& s)
{
    Layers l(a, s);
    const bool layered = a.Tipo3D == 2;
    double* work = s.PV[0].data(); // profile values of one component
    for (int k = 1; k <= a.NNIM; ++k) {
        const int n = a.Nim[k - 1];
        if (uniformIfDry(a, l, n))
            continue;
        const double U = a.GRHS[3 * (n - 1) + 1], V = a.GRHS[3 * (n - 1) + 2];
        const ProfileColumn col = profileColumn(a, s, n, s.VN6[n - 1]);
        const bool wind = a.TipoVento != 0;
        auto write = [&](Mat<double>& P0, Mat<double>& P2, Mat<double>& Ya, Mat<double>& Yb) {
            P0(n, 1) = 0.0;
            if (layered)
                P2(n, 1) = Ya(n, 1) = Yb(n, 1) = 0.0;
            for (int j = 2; j <= a.NPV; ++j) {
                P0(n, j) = P2(n, j) = work[j - 1];
                if (layered)
                    Ya(n, j) = Yb(n, j) = work[j - 1];
            }
        };
        if (U != 0.0) {
            const double t = a.Tsx[n - 1], w = wind ? std::sqrt(std::fabs(t)) : 0.0;
            profileLaw(col, U, t, w, a.CteVonKarman, a.NPV, 0.0, work);
            write(l.U0, l.U2, l.NV3D5, l.NV3D6);
        }
        if (V != 0.0 || (U == 0.0 && layered)) {
            const double t = a.Tsy[n - 1], w = wind ? std::sqrt(std::fabs(t)) : 0.0;
            profileLaw(col, V, t, w, a.CteVonKarman, a.NPV, 0.0, work);
            write(l.V0, l.V2, l.NV3D7, l.NV3D8);
        }
    }
    // Runs last, so a boundary node also present in Nim ends with its boundary values.
    boundaryNodes(a, s, false);
}

void layeredBoundaryProfiles(const StepArgs& a, HydroState& s)
{
    boundaryNodes(a, s, true);
}

void frictionVelocities(const StepArgs& a, HydroState& s, bool endOfLayeredStep)
{
    const Mat<const double> U0{a.U0, a.NN}, V0{a.V0, a.NN};
    double* N3D3 = s.N3D[2].data();
    double* N3D4 = s.N3D[3].data();
    double* N3D5 = s.N3D[4].data();
    double* N3D6 = s.N3D[5].data();
    double* N3D7 = s.N3D[6].data();
    double* N3D8 = s.N3D[7].data();
    const double kappa = a.CteVonKarman;
    for (int i = 1; i <= a.NN; ++i) {
        const int k = i - 1;
        N3D7[k] = N3D5[k];
        N3D8[k] = N3D6[k];
        const double d = std::max(a.GRHS[3 * k] + s.VN5[k], minimumDepth(a.Rugosidade[k]));
        const double dz = d / (a.NPV - 1);
        const double roughness = endOfLayeredStep ? s.VN6[k] : a.Rugosidade[k];
        const double z0 = std::min(roughness * kInverseRoughnessRatio, 0.01);
        // A spacing of 0.02 over z0 = 0.01 gives ln 2 = 0.69, which is raised to 1.
        const double B = std::max(std::log(dz / z0), kMinWallLog);
        const double sx = std::fabs(kappa * U0(i, 2) / B), sy = std::fabs(kappa * V0(i, 2) / B);
        // A pair larger in magnitude than (N3D3, N3D4) is taken as it is; otherwise each component
        // becomes the geometric mean with its counterpart, so 0.01 against 0.04 gives 0.02. The
        // results carry no flow direction.
        if (sx * sx + sy * sy > N3D3[k] * N3D3[k] + N3D4[k] * N3D4[k]) {
            N3D5[k] = sx;
            N3D6[k] = sy;
        } else {
            N3D5[k] = std::sqrt(std::fabs(sx * N3D3[k]));
            N3D6[k] = std::sqrt(std::fabs(sy * N3D4[k]));
        }
    }
}

} // namespace corvane::kelvra
