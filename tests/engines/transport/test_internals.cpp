// Internal stages of the transport engine: element tables, row storage,
// smoothing passes, the daily source curve, the bed exchange and the node
// codes of the step.
#include "brisol_case.h"

#include "auxiliary.h"
#include "bed_exchange.h"
#include "element_tables.h"
#include "smoothing.h"
#include "sources_boundaries.h"
#include "state.h"
#include "step_args.h"
#include "time_step.h"
#include "triplet_rows.h"

#include "elements/quadrature.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace brisol_test;
using namespace corvane::brisol;
namespace tr = corvane::transport;

namespace {

constexpr double kPi = 3.141592653589793;

// One quadrilateral with the given corners (mid-side and centre nodes between
// them), nodes 1..9.
Mesh quad(const double x[4], const double y[4])
{
    Mesh m;
    m.NN = 9;
    m.NE = 1;
    m.elem = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 4; ++k) {
        m.X.push_back(x[k]);
        m.Y.push_back(y[k]);
    }
    for (int k = 0; k < 4; ++k) {
        m.X.push_back(0.5 * (x[k] + x[(k + 1) % 4]));
        m.Y.push_back(0.5 * (y[k] + y[(k + 1) % 4]));
    }
    m.X.push_back(0.25 * (x[0] + x[1] + x[2] + x[3]));
    m.Y.push_back(0.25 * (y[0] + y[1] + y[2] + y[3]));
    return m;
}

double shoelace(const double x[4], const double y[4], int n)
{
    double a = 0;
    for (int k = 0; k < n; ++k)
        a += x[k] * y[(k + 1) % n] - x[(k + 1) % n] * y[k];
    return 0.5 * a;
}

// Seven quadrilaterals of about 100 m around node 1 (43 nodes couple to it).
Mesh sevenQuadsAroundAVertex()
{
    Mesh m;
    const int k = 7;
    m.NE = k;
    m.NN = 1 + 6 * k;
    m.X.assign(static_cast<std::size_t>(m.NN), 0.0);
    m.Y.assign(static_cast<std::size_t>(m.NN), 0.0);
    m.elem.assign(static_cast<std::size_t>(9 * k), 0);
    auto at = [&](int32_t n, double r, double t) {
        m.X[static_cast<std::size_t>(n - 1)] = 100.0 * r * std::cos(t);
        m.Y[static_cast<std::size_t>(n - 1)] = 100.0 * r * std::sin(t);
    };
    // Nodes: spoke ends P (2..8), outer corners Q (9..15), spoke mids (16..22),
    // P-Q mids (23..29), Q-P' mids (30..36), centres (37..43).
    for (int i = 0; i < k; ++i) {
        const double t = 2 * kPi * i / k, h = 2 * kPi * (i + 0.5) / k;
        at(2 + i, 1.0, t);
        at(9 + i, 1.5, h);
        at(16 + i, 0.5, t);
    }
    for (int i = 0; i < k; ++i) {
        const int j = (i + 1) % k;
        const std::size_t p = static_cast<std::size_t>(1 + i), q = static_cast<std::size_t>(8 + i),
                          pn = static_cast<std::size_t>(1 + j);
        m.X[static_cast<std::size_t>(22 + i)] = 0.5 * (m.X[p] + m.X[q]);
        m.Y[static_cast<std::size_t>(22 + i)] = 0.5 * (m.Y[p] + m.Y[q]);
        m.X[static_cast<std::size_t>(29 + i)] = 0.5 * (m.X[q] + m.X[pn]);
        m.Y[static_cast<std::size_t>(29 + i)] = 0.5 * (m.Y[q] + m.Y[pn]);
        m.X[static_cast<std::size_t>(36 + i)] = 0.25 * (m.X[p] + m.X[q] + m.X[pn]);
        m.Y[static_cast<std::size_t>(36 + i)] = 0.25 * (m.Y[p] + m.Y[q] + m.Y[pn]);
        const int32_t nodes[9] = {1, 2 + i, 9 + i, 2 + j, 16 + i, 23 + i, 30 + i, 16 + j, 37 + i};
        for (int c = 0; c < 9; ++c)
            m.node(i + 1, c + 1) = nodes[c];
    }
    return m;
}

// Working arrays for the stages of one case, with the new depth set.
void allocateFor(BrisolState& s, const StepCase& c, double depth = 2.0)
{
    allocateState(s, c.mesh.NN, c.mesh.NE, 0, c.mesh.elem.data());
    std::fill(s.PROFNOVA.begin(), s.PROFNOVA.end(), depth);
}

} // namespace

TEST(ElementTables, PointWeightsSumToTheElementArea)
{
    const double x[4] = {0.0, 1.0, 1.2, -0.1}, y[4] = {0.0, 0.1, 1.1, 0.9};
    Mesh m = quad(x, y);
    // Mid-side nodes off their sides do not bend the element.
    m.X[4] += 0.05;
    m.Y[5] -= 0.07;
    for (int mode : {0, 1}) {
        tr::ElementTables t;
        t.allocate(1, false);
        tr::GEOMELEM(t, 1, m.elem.data(), mode, m.X.data(), m.Y.data());
        const auto& rule = corvane::elements::select_quad_rule(mode);
        double area = 0.0;
        for (int p = 1; p <= rule.points; ++p)
            area += rule.weight[p - 1] * t.DETJPG[tr::ElementTables::pt(1, p)];
        EXPECT_NEAR(area, shoelace(x, y, 4), 1e-13) << mode;
    }
}

TEST(ElementTables, NodalTablesReproduceQuadraticFieldsOnAParallelogram)
{
    const double x[4] = {0.0, 2.0, 2.5, 0.5}, y[4] = {0.0, 0.0, 1.0, 1.0};
    const Mesh m = quad(x, y);
    tr::ElementTables t;
    t.allocate(1, true);
    tr::GEOMNOS(t, 1, m.elem.data(), m.X.data(), m.Y.data());
    struct Field {
        double (*f)(double, double);
        double dxx, dxy, dyy;
    };
    const Field fields[] = {{[](double X, double) { return X * X; }, 2, 0, 0},
                            {[](double X, double Y) { return X * Y; }, 0, 1, 0},
                            {[](double, double Y) { return Y * Y; }, 0, 0, 2},
                            {[](double X, double Y) { return 3 * X - Y; }, 0, 0, 0}};
    for (const Field& f : fields)
        for (int a = 1; a <= 9; ++a) {
            double sxx = 0, sxy = 0, syy = 0, sx = 0, n = 0;
            for (int b = 1; b <= 9; ++b) {
                const std::size_t k = tr::ElementTables::no(1, a, b);
                const double v = f.f(m.X[static_cast<std::size_t>(b - 1)], m.Y[static_cast<std::size_t>(b - 1)]);
                sxx += t.D2NDX2NO[k] * v;
                sxy += t.D2NDXYNO[k] * v;
                syy += t.D2NDY2NO[k] * v;
                sx += t.DNDXNO[k];
                n += t.NNO[k] * (a == b ? 1.0 : 0.0);
            }
            EXPECT_NEAR(sxx, f.dxx, 1e-11);
            EXPECT_NEAR(sxy, f.dxy, 1e-11);
            EXPECT_NEAR(syy, f.dyy, 1e-11);
            EXPECT_NEAR(sx, 0.0, 1e-12);
            EXPECT_EQ(n, 1.0);
        }
}

TEST(TripletRows, ConversionKeepsTheOrderWithinRowsAndJobZeroKeepsValues)
{
    for (int job : {1, 0}) {
        tr::TripletRows t;
        t.allocate(3, tr::kMinRowWidth);
        // Entries of rows 3, 1, 2, 1, 3 in this order.
        const int32_t rows[] = {3, 1, 2, 1, 3}, cols[] = {1, 3, 2, 1, 3};
        const double vals[] = {31, 13, 22, 11, 33};
        for (int k = 0; k < 5; ++k) {
            t.LINHAS[static_cast<std::size_t>(k)] = rows[k];
            t.COLUNAS[static_cast<std::size_t>(k)] = cols[k];
            t.VALORES[static_cast<std::size_t>(k)] = vals[k];
        }
        tr::CONVCSRJOB(t, 3, 5, job);
        EXPECT_EQ(std::vector<int32_t>(t.LINHAS.begin(), t.LINHAS.begin() + 4), (std::vector<int32_t>{1, 3, 4, 6}));
        EXPECT_EQ(std::vector<int32_t>(t.COLUNAS.begin(), t.COLUNAS.begin() + 5),
                  (std::vector<int32_t>{3, 1, 2, 1, 3}));
        const std::vector<double> moved = {13, 11, 22, 31, 33}, kept(vals, vals + 5);
        EXPECT_EQ(std::vector<double>(t.VALORES.begin(), t.VALORES.begin() + 5), job == 1 ? moved : kept);
    }
}

TEST(TripletRows, RowsAreAsWideAsTheMeshCouples)
{
    const Mesh m = sevenQuadsAroundAVertex();
    EXPECT_EQ(tr::coupledWidth(m.NN, m.NE, m.elem.data()), 43);
    const Mesh c = channel(3, 3, 3.0, 3.0);
    EXPECT_EQ(tr::coupledWidth(c.NN, c.NE, c.elem.data()), tr::kMinRowWidth);
    // A step on the wide mesh keeps a constant field.
    for (int method : {0, 1}) {
        StepCase s(sevenQuadsAroundAVertex());
        ASSERT_EQ(s.preprocess(), 0);
        s.a.fMetodoSolucao = method;
        s.conc.assign(s.conc.size(), 2.0);
        s.C1 = s.C2 = s.conc;
        ASSERT_EQ(s.step(10.0, true), 0);
        for (double v : s.conc)
            EXPECT_NEAR(v, 2.0, 1e-9);
        LIBERAMEMME();
    }
}

TEST(Smoothing, PassesPerStepForEachSetting)
{
    struct Case {
        int32_t setting;
        std::vector<int> passes; // steps 1..8
    };
    const Case cases[] = {{-3, {1, 0, 0, 1, 0, 0, 1, 0}},
                          {2, {2, 2, 2, 2, 2, 2, 2, 2}},
                          {0, {0, 0, 0, 0, 0, 0, 0, 0}},
                          {-1, {1, 1, 1, 1, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        int32_t counter = 0;
        std::vector<int> got;
        for (int step = 1; step <= 8; ++step)
            got.push_back(passCount(counter, c.setting, step == 1));
        EXPECT_EQ(got, c.passes) << c.setting;
    }
}

TEST(Smoothing, ConstantFieldIsUnchangedAtEveryKindOfNode)
{
    for (Mesh m : {quadAndTriangle(), channel(3, 2, 3.0, 2.0, true)}) {
        std::vector<int32_t> nodrep(static_cast<std::size_t>(m.NN), 0);
        for (int e = 1; e <= m.NE; ++e)
            for (int c = 1; c <= (m.node(e, 7) ? 9 : 6); ++c)
                ++nodrep[static_cast<std::size_t>(m.node(e, c) - 1)];
        nodrep[0] += 100;
        nodrep[1] += 200;
        const SmoothingMesh sm{m.NN, m.NE, m.elem.data(), nodrep.data(), m.X.data(), m.Y.data()};
        const std::vector<double> field(static_cast<std::size_t>(m.NN), 4.25);
        std::vector<double> out(field.size());
        filterPass(sm, FilterWeights::of(0.3), field.data(), out.data());
        for (std::size_t k = 0; k < out.size(); ++k)
            EXPECT_NEAR(out[k], 4.25, 1e-14) << m.NN << " node " << k + 1;
    }
}

TEST(PointSources, DailyCurveSpansMinimumToMaximum)
{
    double hi = -1e9, lo = 1e9;
    for (int k = 0; k < 24000; ++k) {
        const double v = 0.5 + 0.4484 * dailyCurve(k / 1000.0);
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    EXPECT_NEAR(hi, 1.0, 1e-3);
    EXPECT_NEAR(lo, 0.0, 1e-3);
    EXPECT_NEAR(dailyCurve(12.0), 0.7325, 1e-4);
}

namespace {

// Arguments for the exchange of single nodes.
struct Exchange {
    StepCase c{quadAndTriangle()};
    BrisolState s;
    Exchange()
    {
        c.preprocess();
        c.bind();
        c.a.dt = 10.0;
        c.a.fTolera = 0.0;
        c.a.fMASSAESPSED = 2650.0;
        c.a.fMASSAESPH2O = 1000.0;
        c.a.fVEROSAO = 1e-5;
        c.a.fDEPTC = 0.2;
        c.a.fVS = 1e-3;
        allocateFor(s, c);
    }
    BedExchange node(double cb, double tau, double hcorr, double limit, double rhoDry = 500.0)
    {
        const CohesiveNode n{cb,  2.0,     0.01, std::sqrt(tau / 1000.0), tau, hcorr, 0.0, 2.0, rhoDry, limit,
                             0.5, nullptr, 0};
        return TROCALEITO(s, StepArgs{c.a}, n);
    }
};

} // namespace

TEST(BedExchange, UniformBedWithoutToleranceBand)
{
    Exchange x;
    struct Case {
        double tau;
        bool deposits, erodes;
    };
    for (const Case& k : {Case{0.1, true, false}, Case{0.3, false, false}, Case{0.6, false, true}}) {
        const BedExchange r = x.node(0.05, k.tau, 0.0, 1.0);
        EXPECT_EQ(r.dz < 0.0, k.deposits) << k.tau;
        EXPECT_EQ(r.decay > 0.0, k.deposits) << k.tau;
        EXPECT_EQ(r.flux > 0.0, k.erodes) << k.tau;
        EXPECT_EQ(r.dz > 0.0, k.erodes) << k.tau;
    }
    // At the erosion limit (no room) a node erodes nothing but still receives deposit.
    EXPECT_EQ(x.node(0.05, 0.6, 1.0, 1.0).flux, 0.0);
    EXPECT_LT(x.node(0.05, 0.1, 1.0, 1.0).dz, 0.0);
    // Zero critical stress or density of the region: no term, no non-finite value.
    const BedExchange z = x.node(0.05, 0.6, 0.0, 1.0, 0.0);
    EXPECT_TRUE(std::isfinite(z.dz) && std::isfinite(z.flux) && std::isfinite(z.decay));
}

TEST(BedExchange, FlocculationBelowAndHinderedSettlingAboveTheSwitch)
{
    Exchange x;
    x.c.a.fVS = -1.0;
    x.c.a.fPARALFA = 0.01;
    x.c.a.fPARN = 1.3;
    x.c.a.fCH = 2.0;
    x.c.a.fCONCGEL = 80.0;
    x.c.a.fPARM = 4.0;
    x.c.a.fVelSedMin = 1e-6;
    const double tau = 0.1, share = (0.2 - tau) / 0.2, h = 2.0;
    auto ws = [&](double cb) { return x.node(cb, tau, 0.0, 1.0).decay * h / share; };
    EXPECT_NEAR(ws(1.0), 0.01 * std::pow(1.0, 1.3), 1e-12);
    EXPECT_NEAR(ws(2.0), 0.01 * std::pow(2.0, 1.3), 1e-12);
    const double r = 8.0 / 80.0;
    EXPECT_NEAR(ws(8.0), (1 - 8.0 / 2650.0) * 0.01 * std::pow(2.0, 1.3) * std::pow(1 - r, 4.0) / (1 + 2.5 * r), 1e-12);
    EXPECT_EQ(x.node(0.0, tau, 0.0, 1.0).decay, 0.0) << "no concentration, no settling";
}

TEST(BedExchange, StratifiedBedWalksItsLayers)
{
    Exchange x;
    x.c.a.fTipoLeito = 1;
    const double strata[9] = {0.0, 0.1, 1500.0, 0.1, 0.3, 1600.0, 0.3, 1.0, 1700.0};
    // Exposed depth at the initial bed (hlim = z), stress 0.5: the walk passes
    // the first layer and stops inside the second at depth 0.2 / 0.7 * 0.2.
    const CohesiveNode n{0.05, 2.0, 0.01, std::sqrt(0.5e-3), 0.5, 0.0, 2.0, 2.0, 500.0, 1.0, 0.5, strata, 3};
    const BedExchange r = TROCALEITO(x.s, StepArgs{x.c.a}, n);
    const double delta = 0.2 / 0.7 * 0.2, S = 0.1 + delta;
    const double tauBar = (0.5 * (0.1 + 0.3) * 0.1 + 0.5 * (0.3 + 0.5) * delta) / S;
    EXPECT_NEAR(r.dz, 10.0 * (0.5 - tauBar) / tauBar * 1e-5, 1e-12);
    EXPECT_GT(r.flux, 0.0);
}

TEST(BedExchange, CappedErosionOfAStratifiedBed)
{
    // No concentration, so no deposit: the bed change is the erosion alone.
    // Initial bed z = 2, dt = 10, rho_s = 2650, rho_w = 1000, dry density of
    // fresh deposit 400 and its critical stress 0.5; tau = 0.7 erodes the
    // fresh layer at (0.7 - 0.5) / 0.5 x M per second. The top level's
    // density 1500 gives the porosity n = 1 - (1500 - 1000) / 2650, so
    // (1 - n) rho_s = 500.
    Exchange x;
    x.c.a.fTipoLeito = 1;
    const double dt = 10.0, rate = 0.4 * 1e-3;
    x.c.a.fVEROSAO = 1e-3;
    // Depths 0, 0.125, 0.375 with stresses 0.8, 1.0, 1.2: at the exposed
    // depth 0.0625 the critical stress is 0.9, above tau (no walk).
    const double three[9] = {0.0, 0.8, 1500.0, 0.125, 1.0, 1600.0, 0.375, 1.2, 1700.0};
    const double one[3] = {0.0, 0.8, 1500.0};
    const double A = 1.0 / 1024.0; // room left to the erosion limit
    struct Case {
        const char* what;
        const double* strata;
        int levels;
        double hlim, hcorr, limit;
        double dz, flux;
    };
    const Case cases[] = {
        // Fresh layer B = 2.0625 - 1.875 = 0.1875 thick, eroded at the rate.
        {"fresh layer", three, 3, 2.0625, -0.125, 1.0, dt * rate, 1000.0 * rate * 400.0},
        // The same, capped by the erosion limit: E = (1 - n) rho_s A / dt.
        {"fresh layer at the limit", three, 3, 2.0625, -0.125, -0.125 + A, A, 1000.0 * 500.0 * A / dt},
        // A single level: tau above the (zero) stress at the exposed depth,
        // and no stratum to walk, so B = 0 and nothing erodes.
        {"single level", one, 1, 2.0625, -0.125, 1.0, 0.0, 0.0},
        // Exposed depth below the last level: the walk erodes nothing either.
        {"below the strata", three, 3, 2.5, -0.125, 1.0, 0.0, 0.0},
    };
    for (const Case& k : cases) {
        const CohesiveNode n{0.0,   2.0,     0.01, std::sqrt(0.7e-3), 0.7,     k.hcorr, k.hlim, 2.0,
                             400.0, k.limit, 0.5,  k.strata,          k.levels};
        const BedExchange r = TROCALEITO(x.s, StepArgs{x.c.a}, n);
        EXPECT_NEAR(r.dz, k.dz, 1e-15) << k.what;
        EXPECT_NEAR(r.flux, k.flux, 1e-9 * std::max(1.0, k.flux)) << k.what;
        EXPECT_EQ(r.decay, 0.0) << k.what;
    }
    // Strata reached from the initial bed (no fresh layer), capped by the
    // limit: the porosity is that of the walk's mean density,
    // 1 - n = (rho - rho_w) / (rho_s - rho_w), and E = (1 - n) rho_s A / dt.
    x.c.a.fVEROSAO = 1e-5;
    const double strata[9] = {0.0, 0.1, 1500.0, 0.1, 0.3, 1600.0, 0.3, 1.0, 1700.0};
    const double delta = 0.2 / 0.7 * 0.2, S = 0.1 + delta;
    const double rhoBar = (0.5 * (1500.0 + 1600.0) * 0.1 + 0.5 * (1600.0 + 500.0 * delta + 1600.0) * delta) / S;
    const double room = 5e-5;
    const CohesiveNode n{0.0, 2.0, 0.01, std::sqrt(0.5e-3), 0.5, 0.0, 2.0, 2.0, 400.0, room, 0.5, strata, 3};
    const BedExchange r = TROCALEITO(x.s, StepArgs{x.c.a}, n);
    EXPECT_NEAR(r.dz, room, 1e-15);
    EXPECT_NEAR(r.flux, 1000.0 * (rhoBar - 1000.0) / 1650.0 * 2650.0 * room / dt, 1e-9);
}

TEST(BedExchange, GateAndSuspendedSinkWithoutToleranceBand)
{
    struct Case {
        double depth, ks, tau0;
        bool open;
    };
    // Depth is elevation + Z with elevation 0; the gate is max(2 ks, 0.1).
    for (const Case& k :
         {Case{0.10, 0.01, 0, false}, Case{0.11, 0.01, 0, true}, Case{0.39, 0.2, 0, false}, Case{0.41, 0.2, 0, true}}) {
        StepCase c(quadAndTriangle(), k.depth);
        c.preprocess();
        c.rough.assign(c.rough.size(), k.ks);
        c.bind();
        c.a.fVS = 1e-3;
        c.a.fBSTC = 10.0; // far above the stress: deposition
        BrisolState s;
        allocateFor(s, c, k.depth);
        bedExchangeLoop(s, StepArgs{c.a});
        EXPECT_EQ(s.COEFDECAI[0] > 0.0, k.open) << k.depth << " " << k.ks;
        if (k.open) {
            EXPECT_NEAR(s.COEFDECAI[0], 1.5847453e-3 / k.depth, 1e-15);
        }
    }
    // Above the critical stress the sink becomes a source (negative coefficient).
    StepCase c(quadAndTriangle(), 2.0);
    c.preprocess();
    c.flow(1.5, 0.0);
    c.bind();
    c.a.fVS = 1e-3;
    c.a.fBSTC = 0.01;
    c.a.fFatorRessuspensao = 1.0;
    BrisolState s;
    allocateFor(s, c, 2.0);
    bedExchangeLoop(s, StepArgs{c.a});
    EXPECT_LT(s.COEFDECAI[0], 0.0);
}

TEST(StepCodes, JunctionCodesLoseTenAndConditionsHoldOnlyWhileTheirTestDoes)
{
    StepCase c(channel(2, 1, 2.0, 1.0));
    // Land boundary along y = 0: nodes 1..5 with codes 10, 13, 0, 3, 11.
    c.NBV2 = {1, 2, 3, 4, 5, 10, 13, 0, 3, 11};
    c.a.NN2 = 5;
    c.anx2.assign(5, -90.0);
    c.NN2C = {5};
    c.a.NC = 1;
    c.nosComVazao.assign(5, 0);
    ASSERT_EQ(c.preprocess(), 0);
    // A level-controlled condition on node 13 from nodes 8 (a) and 12 (b):
    // on while E(a) > K and E(a) > E(b).
    c.NCI = {13, 8, 12};
    c.PNCI = {100.0, 0.0, 0.5};
    c.a.NumNosCond = 1;
    c.a.fCOMCINT = 1;
    c.conc.assign(c.conc.size(), 1.0);
    c.C1 = c.C2 = c.conc;
    c.e[7] = 1.0;
    c.bind();
    BrisolState s;
    c.a.primeiroPasso = 1;
    c.a.fTempo = 10.0;
    runTimeStep(s, StepArgs{c.a});
    const std::vector<int16_t> expected = {0, 3, 0, 3, 1};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s.CODNO[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)]) << "node " << k + 1;
    EXPECT_EQ(s.CODNO[12], 4);
    c.e[7] = 0.0; // the test no longer holds
    c.a.primeiroPasso = 0;
    c.a.fTempo = 20.0;
    runTimeStep(s, StepArgs{c.a});
    EXPECT_EQ(s.CODNO[12], 8);
}

TEST(PointSources, KindsTwoFourAndZeroDilution)
{
    StepCase c(quadAndTriangle());
    c.preprocess();
    c.a.NF = 1;
    c.cnf = {9, 5.0, 2.0, 6.0, 18.0, 0, 0, 1.0};
    c.bind();
    BrisolState s;
    allocateFor(s, c, 2.0);
    std::fill(s.FATORFONTE.begin(), s.FATORFONTE.end(), 1.0);
    auto term = [&](int kind, double t, bool first) {
        c.a.TipoFonte = kind;
        c.a.fTempo = t;
        c.a.primeiroPasso = first ? 1 : 0;
        std::fill(s.TERMOFONTE.begin(), s.TERMOFONTE.end(), 0.0);
        pointSources(s, StepArgs{c.a});
        return s.TERMOFONTE[8];
    };
    // Kind 2 acts between the hours of columns 4 and 5.
    EXPECT_GT(term(2, 12 * 3600.0, true), 0.0);
    EXPECT_EQ(term(2, 20 * 3600.0, false), 0.0);
    // Kind 4 dissolves at the rate every step (depth 2 above column 8's 1 m).
    c.a.fTaxaSolubCarbono = 0.01;
    c.a.fRazaoSubstCarbono = 1.0;
    c.cnf[2] = -1.0;
    const double t0 = 100.0;
    term(4, t0, true);
    EXPECT_EQ(c.cnf[2], t0) << "start time written into the table";
    const double second = term(4, t0 + 10.0, false);
    EXPECT_NEAR(second, 5.0 * 0.01 / 2.0 * std::exp(-10.0 * 0.01), 1e-15);
    // A zero dilution factor gives no term.
    c.cnf[2] = 0.0;
    EXPECT_EQ(term(0, 10.0, false), 0.0);
}

TEST(OpenBoundary, SingleNodeJunctionKeepsItsValue)
{
    StepCase c(quadAndTriangle());
    c.preprocess();
    c.NBV1 = {1};
    c.a.NN1 = 1;
    c.NODREP[0] = 101;
    c.conc = std::vector<double>(c.conc.size(), 0.0);
    c.conc[0] = 3.5;
    c.bind();
    openBoundaryCornerCopy(StepArgs{c.a});
    EXPECT_EQ(c.conc[0], 3.5);
}

TEST(BedUpdate, NodeWithoutRegionIsNotBounded)
{
    StepCase c(quadAndTriangle());
    c.preprocess();
    c.HCORR.assign(c.HCORR.size(), 0.5);
    c.regionNo.assign(c.regionNo.size(), 1);
    c.regionNo[3] = 0;
    c.erosionLimit = {0.2};
    c.bind();
    c.a.ehCoesivo = 1;
    BrisolState s;
    allocateFor(s, c);
    updateBed(s, StepArgs{c.a});
    EXPECT_EQ(c.HCORR[3], 0.5);
    EXPECT_EQ(c.HCORR[0], 0.2);
}

TEST(Auxiliary, ReducedPreprocessingAndFreeWeightFilterPass)
{
    Mesh m = channel(2, 1, 2.0, 1.0);
    const std::size_t nn = static_cast<std::size_t>(m.NN);
    std::vector<int32_t> nodcon(nn * 9), nodrep(nn), nn2t(1, 7);
    std::vector<double> A(nn, 3.0), B(nn, 3.0), C(nn, 3.0), D(nn, 3.0);
    double s1 = 2.0, s2 = 3.0, s3 = 6.0;
    // Without boundary nodes C and D stay as they were.
    PREPROCBASICO(m.NE, m.NN, 0, 0, m.elem.data(), nodcon.data(), nodrep.data(), nullptr, nullptr, nn2t.data(),
                  A.data(), B.data(), C.data(), D.data(), &s1, &s2, &s3);
    EXPECT_EQ(A, std::vector<double>(nn, 0.0));
    EXPECT_EQ(B, std::vector<double>(nn, 0.0));
    EXPECT_EQ(C, std::vector<double>(nn, 3.0));
    EXPECT_EQ(D, std::vector<double>(nn, 3.0));
    EXPECT_EQ(nn2t[0], 7);
    EXPECT_DOUBLE_EQ(s1, 4.0 / 12);
    EXPECT_DOUBLE_EQ(s3, 3.0);
    EXPECT_EQ(nodrep[2], 2);
    // With the open boundary at node 1 and a land boundary 1, 2, 3.
    const std::vector<int32_t> nbv1 = {1}, nbv2 = {1, 2, 3, 0, 0, 0};
    nn2t.assign(3, 9);
    PREPROCBASICO(m.NE, m.NN, 1, 3, m.elem.data(), nodcon.data(), nodrep.data(), nbv1.data(), nbv2.data(), nn2t.data(),
                  A.data(), B.data(), C.data(), D.data(), &s1, &s2, &s3);
    EXPECT_EQ(nodrep[0], 101);
    EXPECT_EQ(C[1], 1.0);
    EXPECT_EQ(D[1], 0.0);
    EXPECT_EQ(C[7], 3.0);
    EXPECT_EQ(nn2t, (std::vector<int32_t>{0, 0, 0}));
    // The identity stencil (1, 0, 1, 0, 0) leaves any field as it is, at
    // junction nodes too.
    nodrep[3] += 200;
    std::vector<double> f(nn), work(nn);
    for (std::size_t k = 0; k < nn; ++k)
        f[k] = std::sin(static_cast<double>(k));
    const std::vector<double> before = f;
    const SmoothingMesh sm{m.NN, m.NE, m.elem.data(), nodrep.data(), m.X.data(), m.Y.data()};
    FILTRAPASSO(sm, FilterWeights{1, 0, 1, 0, 0}, f.data(), work.data());
    for (std::size_t k = 0; k < nn; ++k)
        EXPECT_NEAR(f[k], before[k], 1e-15);
}

TEST(Smoothing, FilterAndBedSmoothingEveryThirdStep)
{
    StepCase c(channel(3, 2, 300.0, 200.0));
    ASSERT_EQ(c.preprocess(), 0);
    for (std::size_t k = 0; k < c.conc.size(); ++k)
        c.conc[k] = 1.0 + std::pow(c.mesh.X[k] / 300.0, 2) + c.mesh.Y[k] / 200.0;
    c.HCORR = c.conc;
    c.bind();
    c.a.fConfil = -3;
    c.a.fPesoPondIntDissipativa = 0.5;
    c.a.fDHAFI = -3;
    c.a.fpowerDHAFI = 0.5;
    c.a.ehCoesivo = 1;
    c.regionNo.assign(c.regionNo.size(), 0);
    c.bind();
    BrisolState s;
    allocateFor(s, c);
    std::vector<int> filtered, smoothed;
    for (int step = 1; step <= 8; ++step) {
        c.a.primeiroPasso = step == 1 ? 1 : 0;
        const std::vector<double> before = c.conc, bedBefore = c.HCORR;
        nodalFilter(s, StepArgs{c.a});
        updateBed(s, StepArgs{c.a});
        if (c.conc != before)
            filtered.push_back(step);
        if (c.HCORR != bedBefore)
            smoothed.push_back(step);
    }
    EXPECT_EQ(filtered, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(smoothed, (std::vector<int>{1, 4, 7}));
}

TEST(BedExchange, ZeroDivisorsInTheBedDataGiveFiniteResults)
{
    Exchange x;
    x.c.a.fVS = -1.0;
    x.c.a.fPARALFA = 0.01;
    x.c.a.fPARN = 1.3;
    x.c.a.fCH = 2.0;
    x.c.a.fCONCGEL = 0.0; // no gel concentration
    x.c.a.fPARM = 4.0;
    const BedExchange hindered = x.node(8.0, 0.1, 0.0, 1.0);
    EXPECT_TRUE(std::isfinite(hindered.decay) && hindered.decay > 0.0);
    // A Rouse exponent of 0 (no Prandtl number) keeps the near-bed ratio finite.
    x.c.a.fCalculaConcFundo = 1;
    x.c.a.fNUMPRANDTL = 0.0;
    x.c.a.fCteVonKarman = 0.4;
    const BedExchange rouse = x.node(1.0, 0.1, 0.0, 1.0);
    EXPECT_TRUE(std::isfinite(rouse.decay) && rouse.decay > 0.0);
    x.c.a.fCalculaConcFundo = 0;
    // Two strata levels of equal critical stress, and a layer of no thickness.
    x.c.a.fTipoLeito = 1;
    const double strata[9] = {0.0, 0.3, 1500.0, 0.1, 0.3, 1600.0, 0.1, 1.0, 1700.0};
    const CohesiveNode n{0.05, 2.0, 0.01, std::sqrt(0.5e-3), 0.5, 0.0, 2.0, 2.0, 500.0, 1.0, 0.5, strata, 3};
    const BedExchange r = TROCALEITO(x.s, StepArgs{x.c.a}, n);
    EXPECT_TRUE(std::isfinite(r.dz) && std::isfinite(r.flux) && std::isfinite(r.decay));
}

TEST(PointSources, ZeroDissolutionDepthGivesNoTerm)
{
    StepCase c(quadAndTriangle());
    c.preprocess();
    c.a.NF = 1;
    c.cnf = {9, 5.0, -1.0, 0, 0, 0, 0, 0.0};
    c.bind();
    c.a.TipoFonte = 4;
    c.a.fTaxaSolubCarbono = 0.01;
    c.a.primeiroPasso = 1;
    BrisolState s;
    allocateFor(s, c, 2.0);
    pointSources(s, StepArgs{c.a});
    EXPECT_EQ(s.TERMOFONTE[8], 0.0);
}

TEST(LandBoundary, BlendingOfANodeOnItsNeighboursIsSkipped)
{
    // Contour 3, 3, 3: the middle entry's neighbours coincide with it.
    auto run = [](int32_t blending) {
        StepCase c(channel(2, 1, 200.0, 100.0));
        c.landNodes = {3, 3, 3};
        c.landCodes = {0, 0, 0};
        c.nosComVazao = {0, 0, 0};
        c.anx2 = {-90.0, -90.0, -90.0};
        c.NN2C = {3};
        c.a.NC = 1;
        c.a.NN2 = 3;
        c.a.MVBV2 = blending;
        c.a.PesoPond = 0.5;
        EXPECT_EQ(c.preprocess(), 0);
        EXPECT_EQ(c.NN2T[1], 1);
        for (std::size_t k = 0; k < c.conc.size(); ++k)
            c.conc[k] = 1.0 + 0.1 * static_cast<double>(k);
        c.C1 = c.C2 = c.conc;
        EXPECT_EQ(c.step(10.0, true), 0);
        LIBERAMEMME();
        return c.conc;
    };
    const auto blended = run(1), plain = run(0);
    for (std::size_t k = 0; k < plain.size(); ++k) {
        EXPECT_TRUE(std::isfinite(blended[k]));
        EXPECT_NEAR(blended[k], plain[k], 1e-12);
    }
}

namespace {

// Nodal coefficients of a mesh with uniform depth and base diffusivities.
struct Coefficients {
    Mesh m;
    tr::ElementTables t;
    tr::NodalCoefficients c;
    std::vector<int32_t> nodrep;
    std::vector<double> area, u, v, uOld, vOld, dxx, dxy, dyy, H;

    explicit Coefficients(Mesh mesh) : m(std::move(mesh))
    {
        const std::size_t nn = static_cast<std::size_t>(m.NN);
        t.allocate(m.NE, false);
        tr::GEOMELEM(t, m.NE, m.elem.data(), 0, m.X.data(), m.Y.data());
        c.allocate(m.NN);
        nodrep.assign(nn, 0);
        for (int e = 1; e <= m.NE; ++e)
            for (int k = 1; k <= tr::nodesOf(m.elem.data(), m.NE, e); ++k)
                ++nodrep[static_cast<std::size_t>(m.node(e, k) - 1)];
        area.assign(nn, 1e6);
        u.assign(nn, 0.4);
        v.assign(nn, -0.1);
        uOld = u;
        vOld = v;
        dxx.assign(nn, 2.0);
        dxy.assign(nn, 0.5);
        dyy.assign(nn, 3.0);
        H.assign(nn, 2.0);
    }
    void run(int mode, int timeSwitch, double ct = 0.0)
    {
        const tr::CoefelemInput in{m.NN,       m.NE,        mode,        timeSwitch,    10.0,          1.0,
                                   1.0,        ct,          1e9,         m.elem.data(), nodrep.data(), m.X.data(),
                                   m.Y.data(), uOld.data(), vOld.data(), u.data(),      v.data(),      area.data(),
                                   dxx.data(), dxy.data(),  dyy.data(),  H.data()};
        tr::COEFELEM(c, t, in);
    }
};

} // namespace

TEST(NodalCoefficients, BaseTensorWithoutFloorsOrCaps)
{
    Coefficients k(channel(3, 2, 300.0, 200.0));
    k.run(0, 0);
    for (std::size_t i = 0; i < k.u.size(); ++i) {
        EXPECT_NEAR(k.c.DIFEXX[i], 2.0, 1e-12);
        EXPECT_NEAR(k.c.DIFEYY[i], 3.0, 1e-12);
        EXPECT_EQ(k.c.difTestYTrialX[i], 0.5);
        EXPECT_EQ(k.c.difTestXTrialY[i], 0.5);
        EXPECT_EQ(k.c.FILTX[i], 0.0);
        EXPECT_EQ(k.c.FILTY[i], 0.0);
        EXPECT_NEAR(k.c.COEFDT[i], 1.0, 1e-12);
        EXPECT_NEAR(k.c.ADVX[i], 0.4, 1e-12);
        EXPECT_NEAR(k.c.ADVY[i], -0.1, 1e-12);
    }
    // The nodal-area cap acts on the (test x, trial y) term only.
    k.area[4] = 1.0;
    k.run(0, 0);
    EXPECT_EQ(k.c.difTestXTrialY[4], 0.1);
    EXPECT_EQ(k.c.difTestYTrialX[4], 0.5);
}

TEST(NodalCoefficients, VelocityGradientsAndTimeTerms)
{
    // Two elements of widths 150 and 600 share the nodes at x = 150: in mode 1
    // those take the later element's size.
    Mesh m = channel(2, 1, 300.0, 100.0);
    for (std::size_t k = 0; k < m.X.size(); ++k)
        if (m.X[k] > 150.0)
            m.X[k] = 150.0 + (m.X[k] - 150.0) * 4.0;
    Coefficients k(m);
    for (std::size_t i = 0; i < k.u.size(); ++i)
        k.u[i] = 1e-3 * k.m.X[i]; // du/dx = 1e-3
    k.uOld.assign(k.u.size(), 0.0);
    k.run(1, 1, 50.0);
    // Node 3 (x = 100, y = 0) is shared: Sx of element 2 is half its width.
    const double hx2 = 0.5 * (k.m.X[4] - k.m.X[2]);
    EXPECT_NEAR(k.c.DIFEXX[2], 1e-3 * hx2 + 2.0, 1e-12);
    // Time term: |u - uOld| / dt * ct at node 3.
    EXPECT_NEAR(k.c.FILTX[2], k.u[2] / 10.0 * 50.0, 1e-12);
    EXPECT_EQ(k.c.FILTY[2], 1e-5);
}
