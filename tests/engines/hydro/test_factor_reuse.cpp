// The ILUT factor kept between the steps of a run: a tidal channel over a
// whole cycle, whose flow reverses twice, gives the solution of a run that
// factors before every solve, and no step ends without convergence.
#include "hydro_case.h"
#include "state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace hydro_test;
namespace kv = corvane::kelvra;

namespace {

// A channel 20 km long, closed upstream and driven by a tide at its mouth.
struct TidalChannel {
    static constexpr double kPeriod = 44712.0, kAmplitude = 1.0, kDepth = 5.0;
    HydroCase c;
    std::vector<double> peakSpeed; // |u| at mid-channel, largest per half cycle

    TidalChannel() : c(Shape::Quadrilaterals, Ends::Channel, 20, 2, 20000.0, 1000.0)
    {
        std::fill(c.H.begin(), c.H.end(), kDepth);
        c.HANT = c.H;
        c.Solver = 2;
        c.DT = 120.0;
        c.TolConv = 1e-12;
        c.TolPerm = 1e-4;
        c.NumTermos = 20;
        c.ModoViscosidade = 1;
        std::fill(c.EdVis.begin(), c.EdVis.end(), 1.0);
        c.setInflow(0.0);
        c.setOutletLevel(0.0);
    }

    // Runs one tidal cycle; every step's level and velocity field is kept.
    void runCycle(std::vector<std::vector<double>>& fields, int& failedStep, int& failedCode)
    {
        ASSERT_EQ(c.preprocess(), 0);
        // At rest at high water.
        c.setState([](int, double, double, double& z, double& u, double& v) { z = kAmplitude, u = 0.0, v = 0.0; });
        const int steps = static_cast<int>(kPeriod / c.DT);
        for (int k = 1; k <= steps; ++k) {
            c.setOutletLevel(kAmplitude * std::cos(2.0 * std::numbers::pi * k * c.DT / kPeriod));
            if (const int code = c.step(); code != 0) {
                failedStep = k, failedCode = code;
                return;
            }
            fields.push_back(c.GRHS);
        }
    }
};

double relativeDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double diff = 0, scale = 0;
    for (std::size_t m = 0; m < a.size(); ++m) {
        diff = std::max(diff, std::fabs(a[m] - b[m]));
        scale = std::max(scale, std::fabs(a[m]));
    }
    return diff / scale;
}

struct Outcome {
    std::vector<std::vector<double>> fields;
    int failedStep = 0, failedCode = 0;
    kv::PreconditionerReuse reuse;
};

Outcome runWith(int refactorProducts)
{
    Outcome o;
    kv::PreconditionerReuse& r = kv::state().reuse;
    const kv::PreconditionerReuse saved = r;
    r.refactorProducts = refactorProducts;
    TidalChannel ch;
    ch.runCycle(o.fields, o.failedStep, o.failedCode);
    o.reuse = r;
    LIBERAMEM();
    r = saved;
    return o;
}

TEST(FactorReuse, TidalCycleMatchesAFactorPerSolve)
{
    const Outcome every = runWith(0);
    const Outcome kept = runWith(kv::PreconditionerReuse{}.refactorProducts);
    ASSERT_EQ(every.failedStep, 0) << "code " << every.failedCode;
    ASSERT_EQ(kept.failedStep, 0) << "code " << kept.failedCode;
    ASSERT_EQ(kept.fields.size(), every.fields.size());
    EXPECT_EQ(every.reuse.factorisations, every.reuse.solves);
    // The factor was kept for most steps; at least one solve with it stalled
    // and was redone with a new one.
    EXPECT_LT(kept.reuse.factorisations, kept.reuse.solves / 2);
    EXPECT_GE(kept.reuse.redone, 1);

    double worst = 0;
    std::size_t worstStep = 0;
    for (std::size_t k = 0; k < every.fields.size(); ++k)
        if (const double d = relativeDifference(every.fields[k], kept.fields[k]); d > worst)
            worst = d, worstStep = k + 1;
    EXPECT_LT(worst, 1e-8) << "at step " << worstStep;

    // The tide did reverse the flow at mid-channel.
    const int mid = 3 * (20 * 5 + 2); // first unknown of the node at mid-channel
    double most = 0, least = 0;
    for (const auto& f : every.fields)
        most = std::max(most, f[mid + 1]), least = std::min(least, f[mid + 1]);
    EXPECT_GT(most, 0.05);
    EXPECT_LT(least, -0.05);
}

// A new run starts with a factor of its own matrix, with or without the
// release of the previous run's arrays.
TEST(FactorReuse, NewRunFactorsAfresh)
{
    kv::PreconditionerReuse& r = kv::state().reuse;
    for (bool release : {false, true}) {
        TidalChannel first;
        ASSERT_EQ(first.c.preprocess(), 0);
        first.c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.5, u = 0.0, v = 0.0; });
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(first.c.step(), 0);
        if (release)
            LIBERAMEM();
        TidalChannel second;
        std::fill(second.c.H.begin(), second.c.H.end(), 2.0 * TidalChannel::kDepth);
        second.c.HANT = second.c.H;
        ASSERT_EQ(second.c.preprocess(), 0);
        second.c.setState([](int, double, double, double& z, double& u, double& v) { z = -0.5, u = 0.0, v = 0.0; });
        ASSERT_EQ(second.c.step(), 0);
        EXPECT_EQ(r.factorisations, 1) << (release ? "after LIBERAMEM" : "without LIBERAMEM");
        EXPECT_EQ(r.solves, 1);
        LIBERAMEM();
    }
}

} // namespace
