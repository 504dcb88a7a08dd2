// Vertical profiles and the layered routines on one 9-node element: the
// profile law's depth mean, the boundary rotation, the friction velocities,
// the vertical solve and its floors in shallow columns, the smoothing of a
// constant field and the depth-mean shift at the end of a layered step.
#include "layered.h"
#include "profile_field.h"
#include "profiles.h"
#include "state.h"
#include "step_args.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::kelvra;

namespace {

// One square quadrilateral of side 10 m (nodes 1-4 corners, 5-8 mid-sides,
// 9 centre), every node array of the step, the layered state allocated.
struct OneElement {
    static constexpr int NN = 9;
    int NPV;
    std::vector<double> X = {0, 10, 10, 0, 5, 10, 5, 0, 5}, Y = {0, 0, 10, 10, 0, 5, 10, 5, 5};
    std::vector<int32_t> elem = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<double> H = std::vector<double>(NN, 2.0), Rug = std::vector<double>(NN, 0.05);
    std::vector<double> GRHS = std::vector<double>(3 * NN, 0.0), EUV1 = GRHS;
    std::vector<double> Tsx = std::vector<double>(NN, 0.0), Tsy = Tsx, Tsx1 = Tsx, Tsy1 = Tsx, SNX = Tsx, CNX = Tsx;
    std::vector<double> U0, U2, V0, V2, W0;
    std::vector<int32_t> NODREP = std::vector<int32_t>(NN, 1), NODCON = std::vector<int32_t>(9 * NN, 0);
    std::vector<int32_t> Nim = {9}, NBV1 = {0}, NBV2 = {0, 0};
    StepArgs a{};
    HydroState& s = state();

    explicit OneElement(int npv) : NPV(npv)
    {
        releaseState();
        for (auto* v : {&U0, &U2, &V0, &V2, &W0})
            v->assign(static_cast<std::size_t>(NN) * NPV, 0.0);
        for (int n = 0; n < NN; ++n)
            NODCON[n] = 1;
        std::fill(CNX.begin(), CNX.end(), 1.0);
        allocateState({NN, 1, 3 * NN, 0, NPV, 1, 2, 0});
        for (int i = 1; i <= 9; ++i) // derivatives of a square's shape functions are not needed exactly
            for (int j = 1; j <= 9; ++j)
                s.eku(1, i, j) = s.ekv(1, i, j) = 0.0;
        a.X = X.data();
        a.Y = Y.data();
        a.H = H.data();
        a.Rugosidade = Rug.data();
        a.GRHS = GRHS.data();
        a.EUV1 = EUV1.data();
        a.Tsx = Tsx.data();
        a.Tsy = Tsy.data();
        a.Tsx1 = Tsx1.data();
        a.Tsy1 = Tsy1.data();
        a.SNX = SNX.data();
        a.CNX = CNX.data();
        a.U0 = U0.data();
        a.U2 = U2.data();
        a.V0 = V0.data();
        a.V2 = V2.data();
        a.W0 = W0.data();
        a.NODREP = NODREP.data();
        a.NODCON = NODCON.data();
        a.Elementos = elem.data();
        a.Nim = Nim.data();
        a.NBV1 = NBV1.data();
        a.NBV2 = NBV2.data();
        a.NE = 1;
        a.NN = NN;
        a.NPV = NPV;
        a.NNIM = 1;
        a.Tipo3D = 2;
        a.DT = 10.0;
        a.CteVonKarman = 0.4;
        a.Gravidade = 9.81;
        a.ComAdveccao = 0;
        for (int n = 0; n < NN; ++n) {
            s.VN5[n] = H[n];
            s.VN6[n] = Rug[n];
        }
    }
    ~OneElement() { releaseState(); }

    void flow(int n, double z, double u, double v)
    {
        GRHS[3 * (n - 1)] = EUV1[3 * (n - 1)] = z;
        GRHS[3 * (n - 1) + 1] = u;
        GRHS[3 * (n - 1) + 2] = v;
    }
    double& U(std::vector<double>& f, int n, int j) { return hydro_test::profileAt(f, NN, n, j); }
    double mean(std::vector<double>& f, int n) { return hydro_test::profileMean(f, NN, NPV, n); }
};

// The law integrates to the depth mean over the water column, with and
// without surface stress, for either sign of the flow.
TEST(ProfileLaw, IntegratesToTheDepthMean)
{
    struct Case {
        double u, t, w;
    };
    const Case cases[] = {{0.5, 0.0, 0.0}, {-0.8, 0.0, 0.0}, {0.3, 2e-4, std::sqrt(2e-4)}, {0.05, -1e-4, 0.01}};
    OneElement m(2001);
    for (const Case& c : cases) {
        m.flow(9, 0.2, c.u, 0.1);
        const ProfileColumn col = profileColumn(m.a, m.s, 9, 0.05);
        std::vector<double> out(m.NPV, 0.0);
        profileLaw(col, c.u, c.t, c.w, 0.4, m.NPV, 0.0, out.data());
        double sum = 0;
        for (int k = 1; k < m.NPV; ++k)
            sum += 0.5 * (out[k - 1] + out[k]);
        EXPECT_NEAR(sum / (m.NPV - 1), c.u, 2e-3 * std::fabs(c.u)) << c.u << " " << c.t;
        if (c.t == 0.0 && c.u > 0) {
            EXPECT_GT(out[m.NPV - 1], c.u); // faster than the mean at the surface
        }
    }
}

// A column raised to its minimum depth stays finite up to the surface point.
TEST(ProfileLaw, RaisedColumnIsFinite)
{
    OneElement m(11);
    m.flow(9, -1.99, 0.2, 0.0); // 1 cm of water, minimum column 3 cm
    const ProfileColumn col = profileColumn(m.a, m.s, 9, 0.05);
    EXPECT_DOUBLE_EQ(col.hm, 0.03);
    std::vector<double> out(m.NPV, 0.0);
    profileLaw(col, 0.2, 1e-4, 0.01, 0.4, m.NPV, 0.0, out.data());
    for (int k = 2; k <= m.NPV; ++k)
        EXPECT_TRUE(std::isfinite(out[k - 1])) << k;
}

// A stress difference of exactly 0 with a non-positive surface term (the
// normal component of a boundary node under an oblique wind) would leave no
// friction velocity: the floor keeps the profile finite.
TEST(ProfileLaw, ZeroFrictionVelocityIsFloored)
{
    OneElement m(11);
    m.flow(9, 0.0, 0.3, 0.0);
    const ProfileColumn col = profileColumn(m.a, m.s, 9, 0.05);
    const double t = col.r * 0.3 * col.speed; // surface stress equal to the bed stress
    std::vector<double> out(m.NPV, 0.0);
    profileLaw(col, 0.3, t, -0.01, 0.4, m.NPV, 0.0, out.data());
    for (int k = 2; k <= m.NPV; ++k)
        EXPECT_TRUE(std::isfinite(out[k - 1])) << k;
}

// Every layered step redoes the boundary profiles with the mesh roughness
// and leaves the previous time level of wet boundary nodes alone.
TEST(Profiles, LayeredBoundaryNodes)
{
    OneElement m(11);
    m.NBV2 = {5, 0};
    m.a.NBV2 = m.NBV2.data();
    m.a.NN2 = 1;
    m.s.VN6[4] = 0.5; // porous-layer roughness, not used here
    m.flow(5, 0.0, 0.3, 0.0);
    for (int j = 1; j <= m.NPV; ++j)
        m.U(m.U2, 5, j) = m.U(m.V2, 5, j) = 9.0;
    layeredBoundaryProfiles(m.a, m.s);
    EXPECT_NEAR(m.mean(m.U0, 5), 0.3, 0.03);
    for (int j = 1; j <= m.NPV; ++j) {
        EXPECT_EQ(m.U(m.U2, 5, j), 9.0);
        EXPECT_EQ(m.U(m.V2, 5, j), 9.0);
    }
    // The same node with the profile roughness of the first profiles
    // (0.5 instead of 0.05) has a visibly different shape.
    std::vector<double> layered(m.NPV);
    for (int j = 1; j <= m.NPV; ++j)
        layered[j - 1] = m.U(m.U0, 5, j);
    m.a.Tipo3D = 1;
    logProfiles(m.a, m.s);
    EXPECT_GT(std::fabs(m.U(m.U0, 5, 2) - layered[1]), 0.01);
}

TEST(Profiles, InteriorAndBoundaryNodes)
{
    OneElement m(11);
    m.a.Tipo3D = 1;
    m.NBV2 = {5, 0};
    m.a.NBV2 = m.NBV2.data();
    m.a.NN2 = 1;
    m.SNX[4] = 1.0; // normal along +y at node 5
    m.CNX[4] = 0.0;
    m.flow(9, 0.0, 0.4, 0.0); // V exactly 0: only the U arrays change
    m.flow(5, 0.0, 0.3, 0.2);
    for (int j = 1; j <= m.NPV; ++j)
        m.U(m.V0, 9, j) = m.U(m.V2, 9, j) = 7.0;
    logProfiles(m.a, m.s);
    EXPECT_EQ(m.U(m.U0, 9, 1), 0.0);
    EXPECT_NEAR(m.mean(m.U0, 9), 0.4, 0.03);
    EXPECT_EQ(m.U(m.U2, 9, 6), m.U(m.U0, 9, 6));
    EXPECT_EQ(m.U(m.V0, 9, 6), 7.0);
    // The boundary node: its normal profile carries V, the tangential U.
    EXPECT_NEAR(m.mean(m.V0, 5), 0.2, 0.03);
    EXPECT_NEAR(m.mean(m.U0, 5), 0.3, 0.03);
    // Dry node: uniform profile, bed point kept.
    m.flow(9, -1.97, 0.1, -0.1);
    m.U(m.U0, 9, 1) = 0.5;
    logProfiles(m.a, m.s);
    EXPECT_EQ(m.U(m.U0, 9, 1), 0.5);
    EXPECT_EQ(m.U(m.U0, 9, 4), 0.1);
    EXPECT_EQ(m.U(m.V2, 9, 4), -0.1);
}

// Friction velocities invert the wall law at the first point; shallow
// columns whose first point lies below z0 stay finite.
TEST(FrictionVelocities, WallLawAndShallowFloor)
{
    OneElement m(11);
    m.flow(9, 0.0, 0.4, 0.0);
    m.U(m.U0, 9, 2) = 0.2;
    m.U(m.V0, 9, 2) = -0.1;
    frictionVelocities(m.a, m.s, false);
    const double dz = 2.0 / 10, z0 = 0.05 / 16.3;
    EXPECT_NEAR(m.s.N3D[4][8], 0.4 * 0.2 / std::log(dz / z0), 1e-12);
    EXPECT_NEAR(m.s.N3D[5][8], 0.4 * 0.1 / std::log(dz / z0), 1e-12);
    // Reference pair larger: geometric mean; the previous values are kept.
    m.s.N3D[2][8] = m.s.N3D[3][8] = 1.0;
    const double previous = m.s.N3D[4][8];
    frictionVelocities(m.a, m.s, false);
    EXPECT_EQ(m.s.N3D[6][8], previous);
    EXPECT_NEAR(m.s.N3D[4][8], std::sqrt(previous), 1e-12);

    m.s.N3D[2][8] = m.s.N3D[3][8] = 0.0;
    m.flow(9, -1.995, 0.4, 0.0); // 5 mm of water: dz = 3 mm < z0 = 3.07 mm
    frictionVelocities(m.a, m.s, false);
    EXPECT_TRUE(std::isfinite(m.s.N3D[4][8]));
    EXPECT_NEAR(m.s.N3D[4][8], 0.4 * 0.2 / kMinWallLog, 1e-12);
}

// The vertical solve of a still, windless column keeps it still; a surface
// stress drives the top faster than the bed; a shallow column stays finite.
TEST(LayeredNode, VerticalSolveAndShallowColumn)
{
    struct Case {
        double depth, roughness;
        int npv;
    };
    // The second column is wet but its first point lies below z0.
    for (const Case c : {Case{2.0, 0.05, 11}, Case{0.16, 0.15, 21}}) {
        const double depth = c.depth;
        OneElement m(c.npv);
        m.Rug[8] = c.roughness;
        if (depth < 1.0) {
            ASSERT_LT(depth / (c.npv - 1), std::min(c.roughness / 16.3, 0.01));
        }
        m.flow(9, depth - 2.0, 0.0, 0.0);
        layeredNode(m.a, m.s, 9);
        for (int k = 1; k <= m.NPV; ++k) {
            EXPECT_NEAR(m.U(m.U0, 9, k), 0.0, 1e-15);
            EXPECT_NEAR(m.U(m.V0, 9, k), 0.0, 1e-15);
        }
        // One step from a smooth profile without forcing changes it little
        // at every point (the node's own profile is read, point by point).
        for (int j = 1; j <= m.NPV; ++j)
            m.U(m.U2, 9, j) = m.s.NV3D[3][8 + (j - 1) * 9] = 0.2 * std::sqrt((j - 1) / (m.NPV - 1.0));
        for (int j = 1; j <= 9 * m.NPV; ++j)
            if ((j - 1) % 9 != 8)
                m.U2[j - 1] = 5.0; // other nodes' values must not leak in
        layeredNode(m.a, m.s, 9);
        for (int j = 2; j <= m.NPV; ++j)
            if (depth > 1.0) { // (in the shallow column the stiff bed drag dominates point 2)
                EXPECT_NEAR(m.U(m.U0, 9, j), m.U(m.U2, 9, j), 0.02) << " point " << j;
            }
        std::fill(m.U2.begin(), m.U2.end(), 0.0);
        m.Tsx[8] = m.Tsx1[8] = 1e-4;
        m.a.TipoVento = 1;
        for (int j = 1; j <= m.NPV; ++j)
            m.U(m.U2, 9, j) = 0.1 * (j - 1) / (m.NPV - 1.0);
        for (int step = 0; step < 50; ++step) {
            layeredNode(m.a, m.s, 9);
            for (int j = 1; j <= m.NPV; ++j)
                m.U(m.U2, 9, j) = m.s.NV3D[3][8 + (j - 1) * 9] = m.U(m.U0, 9, j);
        }
        EXPECT_EQ(m.U(m.U0, 9, 1), 0.0);
        for (int k = 2; k <= m.NPV; ++k)
            ASSERT_TRUE(std::isfinite(m.U(m.U0, 9, k))) << depth << " " << k;
        if (depth > 1.0) {
            EXPECT_GT(m.U(m.U0, 9, m.NPV), m.U(m.U0, 9, 2));
        }
        // Parabolic viscosity with halved end points, never zero.
        EXPECT_GT(m.s.P3D[11][0], 0.0);
        EXPECT_NEAR(m.s.P3D[11][0], 0.5 * m.s.P3D[11][1], 1e-18);
    }
}

TEST(LayeredSmoothing, ConstantFieldIsUnchanged)
{
    OneElement m(5);
    for (int n = 1; n <= 9; ++n)
        for (int k = 1; k <= 5; ++k) {
            m.U(m.U0, n, k) = 0.3 + k;
            m.U(m.V0, n, k) = -0.2 * k;
        }
    m.U(m.U0, 9, 1) = 42.0;
    smoothLayeredVelocities(m.a, m.s);
    for (int n = 1; n <= 9; ++n)
        for (int k = 2; k <= 5; ++k) {
            EXPECT_NEAR(m.U(m.U0, n, k), 0.3 + k, 1e-12);
            EXPECT_NEAR(m.U(m.V0, n, k), -0.2 * k, 1e-12);
        }
    EXPECT_EQ(m.U(m.U0, 9, 1), 42.0); // the bed point is never smoothed
}

// The shift of the interior profile leaves a trapezoidal-mean error of
// dsigma^2 / 4 of the error before it; a still flat column has no vertical
// velocity.
TEST(LayeredEnd, DepthMeanShiftAndStillColumn)
{
    OneElement m(11);
    m.flow(9, 0.0, 0.5, 0.0);
    for (int j = 2; j <= m.NPV; ++j)
        m.U(m.U0, 9, j) = 0.3;
    const double before = m.mean(m.U0, 9) - 0.5;
    endLayeredStep(m.a, m.s);
    const double after = m.mean(m.U2, 9) - 0.5; // U2 holds the new level now
    EXPECT_NEAR(after, before * 0.01 / 4.0, 1e-12);
    for (int k = 1; k <= m.NPV; ++k)
        EXPECT_EQ(m.U(m.W0, 9, k), 0.0);
}

} // namespace
