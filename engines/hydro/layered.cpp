#include "layered.h"

#include "depth_floor.h"
#include "profiles.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

constexpr double kInverseRoughnessRatio = 0.0613496932515337; // 1 / 16.3

// One component's vertical system: A X(k+1) + B X(k) + C X(k-1) = D over the
// points 2..NPV, X(1) = 0.
struct VerticalSystem {
    double *A, *B, *C, *D, *cp, *dp, *X;
};

struct ComponentTerms {
    const double* Xo;           // previous profile of the node (point 1..NPV)
    const double* nu;           // eddy viscosity per point
    const double* K;            // self gradient
    const double *F1, *F2, *F3; // the component's three advection vectors
    double G;                   // pressure gradient at mid-step
    double r;                   // bed speed of the linearised drag
    double T;                   // surface stress, new plus previous level
};

void buildAndSolve(const VerticalSystem& v, const ComponentTerms& c, int NPV, double dz, double dsig, double p,
                   double Cd, const double* W)
{
    // Arrays are indexed by point (1-based) through these helpers.
    auto A = [&](int k) -> double& { return v.A[k - 1]; };
    auto B = [&](int k) -> double& { return v.B[k - 1]; };
    auto C = [&](int k) -> double& { return v.C[k - 1]; };
    auto D = [&](int k) -> double& { return v.D[k - 1]; };
    auto Xo = [&](int k) { return c.Xo[k - 1]; };
    auto nu = [&](int k) { return c.nu[k - 1]; };
    auto K = [&](int k) { return c.K[k - 1]; };
    auto F = [&](int k) { return c.F1[k - 1] + c.F2[k - 1] + c.F3[k - 1]; };
    auto w = [&](int k) { return W[k - 1]; };
    const double dz2 = dz * dz;

    // Bed row: point 1 is held at 0; the wall-law drag acts on point 2.
    {
        const double S = 0.5 * w(2) / dsig, d = nu(2) / (4.0 * dz2);
        A(2) = S - d;
        B(2) = p + Cd * c.r / (4.0 * dz) - S + 0.5 * K(2) + d;
        C(2) = 0.0;
        D(2) = Xo(2) * p - F(2) + d * (Xo(3) - Xo(2)) - c.G - Cd * c.r * Xo(2) / (4.0 * dz);
    }
    // Interior rows and the row below the surface: diffusion half implicit,
    // half explicit; the surface stress enters the top two rows.
    for (int k = 3; k <= NPV - 1; ++k) {
        const double a = (nu(k) + nu(k + 1)) / (4.0 * dz), b = (nu(k) + nu(k - 1)) / (4.0 * dz);
        A(k) = 0.25 * w(k) / dsig - a / dz;
        B(k) = p + (a + b) / dz + 0.5 * K(k);
        C(k) = -0.25 * w(k) / dsig - b / dz;
        D(k) = Xo(k) * p - c.G + (a * (Xo(k + 1) - Xo(k)) - b * (Xo(k) - Xo(k - 1))) / dz - F(k);
    }
    D(NPV - 1) += c.T / (4.0 * dz);
    // Surface row: a half cell whose top flux is the surface stress; the
    // diffusive flux below it is split like the interior ones.
    {
        const int k = NPV;
        const double b = (nu(k) + nu(k - 1)) / (4.0 * dz);
        A(k) = 0.0;
        B(k) = p + 0.5 * K(k) + 2.0 * b / dz;
        C(k) = -2.0 * b / dz;
        D(k) = Xo(k) * p - (c.F1[k - 1] + c.F2[k - 1]) + c.T / (2.0 * dz) - c.G - 2.0 * b * (Xo(k) - Xo(k - 1)) / dz;
    }

    // Elimination from the surface down, substitution from the bed up.
    v.cp[NPV - 1] = -C(NPV) / B(NPV);
    v.dp[NPV - 1] = D(NPV) / B(NPV);
    for (int k = NPV - 1; k >= 2; --k) {
        const double den = B(k) + A(k) * v.cp[k];
        v.dp[k - 1] = (D(k) - A(k) * v.dp[k]) / den;
        v.cp[k - 1] = -C(k) / den;
    }
    v.X[0] = 0.0;
    for (int k = 2; k <= NPV; ++k)
        v.X[k - 1] = v.cp[k - 1] * v.X[k - 2] + v.dp[k - 1];
}

} // namespace

NodePatch nodePatch(const StepArgs& a, int n, bool junctionAtHundred)
{
    NodePatch p;
    const Mat<const int32_t> nodcon{a.NODCON, a.NN}, elem{a.Elementos, a.NE};
    int m = 1;
    for (int c = 1; c <= 9; ++c)
        if (nodcon(n, c) != 0)
            m = c;
    const int rep = a.NODREP[n - 1];
    const int count = junctionAtHundred ? (rep <= 100 ? rep : rep - 100) : (rep < 100 ? rep : rep - 100);
    p.weight = count > 0 ? 1.0 / count : 0.0;
    for (int c = 1; c <= m; ++c) {
        const int e = nodcon(n, c);
        if (e < 1 || e > a.NE)
            continue;
        const int nk = elementNodeCount(elem, e);
        int pos = 0;
        for (int i = 1; i <= nk; ++i)
            if (elem(e, i) == n) {
                pos = i;
                break;
            }
        if (pos == 0)
            continue;
        p.element[p.count] = e;
        p.position[p.count] = pos;
        p.nodes[p.count] = nk;
        ++p.count;
    }
    return p;
}

void layeredNode(const StepArgs& a, HydroState& s, int n)
{
    const int NPV = a.NPV, NN = a.NN, NL = NPV - 1;
    const double dsig = 1.0 / NL, p = 1.0 / a.DT, g2 = 0.5 * a.Gravidade, kappa = a.CteVonKarman;
    const Mat<double> U0{a.U0, NN}, V0{a.V0, NN};
    const Mat<const double> U2{a.U2, NN}, V2{a.V2, NN};
    const Mat<double> NV3D2{s.NV3D[0].data(), NN};
    const Mat<const double> NV3D5{s.NV3D[3].data(), NN}, NV3D7{s.NV3D[5].data(), NN};
    const Mat<const int32_t> elem{a.Elementos, a.NE};
    double* N3D3 = s.N3D[2].data();
    double* N3D4 = s.N3D[3].data();
    const double* N3D5 = s.N3D[4].data();
    const double* N3D6 = s.N3D[5].data();
    double* P01 = s.P3D[0].data();
    double* P02 = s.P3D[1].data();
    double* P03 = s.P3D[2].data();
    double* P04 = s.P3D[3].data();
    double* P05 = s.P3D[4].data();
    double* P06 = s.P3D[5].data();
    double* P08 = s.P3D[7].data();
    double* P09 = s.P3D[8].data();
    double* P10 = s.P3D[9].data();
    double* P11 = s.P3D[10].data();
    double* P12 = s.P3D[11].data();
    double* P13 = s.P3D[12].data();

    if (uniformProfileIfDry(a, s, n))
        return;

    const int k0 = n - 1;
    const double zetaNew = a.GRHS[3 * k0], zetaOld = a.EUV1[3 * k0];
    const double D = std::max(0.5 * (zetaNew + zetaOld) + s.VN5[k0], minimumDepth(a.Rugosidade[k0]));
    const double dz = D / NL;

    // Friction velocities at the surface and the bed, parabolic viscosity.
    if (a.TipoVento != 0) {
        N3D3[k0] = std::sqrt(std::fabs(a.Tsx[k0]));
        N3D4[k0] = std::sqrt(std::fabs(a.Tsy[k0]));
    } else {
        N3D3[k0] = N3D4[k0] = 0.0;
    }
    const double usx = std::max(N3D3[k0], std::max(N3D5[k0], kMinFrictionVelocity));
    const double usy = std::max(N3D4[k0], std::max(N3D6[k0], kMinFrictionVelocity));
    const double nu0 = 1e-6 + 0.02 * dz * std::max(usx, usy);
    for (int k = 1; k <= NL - 1; ++k) {
        const double z = k * dz, shape = std::fabs(kappa * z * (1.0 - z / D));
        P12[k] = nu0 + usx * shape;
        P13[k] = nu0 + usy * shape;
    }
    P12[0] = 0.5 * P12[1];
    P13[0] = 0.5 * P13[1];
    P12[NPV - 1] = 0.5 * P12[NPV - 2];
    P13[NPV - 1] = 0.5 * P13[NPV - 2];

    // Nodal gradients averaged over the element patch.
    const NodePatch patch = nodePatch(a, n, false);
    for (int j = 2; j <= NPV; ++j)
        P08[j - 1] = P09[j - 1] = P10[j - 1] = P11[j - 1] = 0.0;
    double zx = 0, zy = 0, zox = 0, zoy = 0;
    for (int c = 0; c < patch.count; ++c) {
        const int e = patch.element[c], pe = patch.position[c];
        for (int i = 1; i <= patch.nodes[c]; ++i) {
            const int J = elem(e, i);
            const double wx = patch.weight * s.eku(e, i, pe), wy = patch.weight * s.ekv(e, i, pe);
            zx += wx * a.GRHS[3 * (J - 1)];
            zy += wy * a.GRHS[3 * (J - 1)];
            zox += wx * a.EUV1[3 * (J - 1)];
            zoy += wy * a.EUV1[3 * (J - 1)];
            for (int j = 2; j <= NPV; ++j) {
                P08[j - 1] += wx * NV3D5(J, j);
                P09[j - 1] += wy * NV3D5(J, j);
                P10[j - 1] += wx * NV3D7(J, j);
                P11[j - 1] += wy * NV3D7(J, j);
            }
        }
    }

    // Advection products. The horizontal ones are also formed at the
    // surface point, whose row reads them; the vertical ones need the point
    // above and stop below it.
    if (a.ComAdveccao == 1) {
        for (int j = 2; j <= NPV; ++j) {
            P01[j - 1] = 0.5 * U2(n, j) * P08[j - 1];
            P02[j - 1] = NV3D7(n, j) * P09[j - 1];
            P04[j - 1] = NV3D5(n, j) * P10[j - 1];
            P03[j - 1] = 0.5 * V2(n, j) * P11[j - 1];
            if (j < NPV) {
                P05[j - 1] = 0.5 * NV3D2(n, j) * NL * (U2(n, j + 1) - U2(n, j - 1)) / 2.0;
                P06[j - 1] = 0.5 * NV3D2(n, j) * NL * (V2(n, j + 1) - V2(n, j - 1)) / 2.0;
            } else {
                P05[j - 1] = P06[j - 1] = 0.0;
            }
        }
    } else {
        for (int j = 2; j <= NPV; ++j) {
            P01[j - 1] = P02[j - 1] = P03[j - 1] = P04[j - 1] = P05[j - 1] = P06[j - 1] = 0.0;
            P08[j - 1] = P11[j - 1] = 0.0;
            NV3D2(n, j) = 0.0;
        }
    }

    // Vertical solve of each component.
    const double z0 = std::min(a.Rugosidade[k0] * kInverseRoughnessRatio, 0.01);
    const double sqrtCd = kappa / std::max(std::log(dz / z0), kMinWallLog);
    const double Cd = sqrtCd * sqrtCd;
    // The node's previous profiles and vertical velocity, gathered from the
    // strided layered arrays into contiguous work vectors (free until the
    // boundary profiles of the step).
    double* Uo = s.P3D[13].data();
    double* Vo = s.P3D[14].data();
    double* W = s.P3D[6].data();
    for (int k = 1; k <= NPV; ++k) {
        Uo[k - 1] = U2(n, k);
        Vo[k - 1] = V2(n, k);
        W[k - 1] = NV3D2(n, k);
    }
    double* PV[14];
    for (int i = 0; i < 14; ++i)
        PV[i] = s.PV[i].data();

    ComponentTerms x{Uo, P12, P08, P01, P02, P05, g2 * (zx + zox), std::fabs(NV3D5(n, 2)), a.Tsx[k0] + a.Tsx1[k0]};
    ComponentTerms y{Vo, P13, P11, P04, P03, P06, g2 * (zy + zoy), std::fabs(NV3D7(n, 2)), a.Tsy[k0] + a.Tsy1[k0]};
    buildAndSolve({PV[0], PV[1], PV[2], PV[3], PV[10], PV[12], PV[8]}, x, NPV, dz, dsig, p, Cd, W);
    buildAndSolve({PV[4], PV[5], PV[6], PV[7], PV[11], PV[13], PV[9]}, y, NPV, dz, dsig, p, Cd, W);
    for (int k = 1; k <= NPV; ++k) {
        U0(n, k) = PV[8][k - 1];
        V0(n, k) = PV[9][k - 1];
    }
}

void layeredInteriorNodes(const StepArgs& a, HydroState& s)
{
    for (int i = 1; i <= a.NNIM; ++i)
        layeredNode(a, s, a.Nim[i - 1]);
}

} // namespace corvane::kelvra
