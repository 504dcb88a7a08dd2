// The four exports of libTolvik.so: releases at any time, runs after runs of
// the other kind or on other meshes, a continued run, and no allocation
// after the first step of either step export.
#include "Tolvik.h"
#include "allocation_counter.h"
#include "sediment_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using sediment_test::SedimentCase;
using sediment_test::Shape;

namespace {

SedimentCase erodingChannel(Shape shape, int nx, int ny, int columns = 1, int classes = 1)
{
    SedimentCase c(shape, nx, ny, 100.0 * nx, 100.0 * ny, columns, classes);
    for (int n = 1; n <= c.NN(); ++n)
        c.setNode(n, 0.0, 0.6 + 0.6 * c.mesh.X[n - 1] / (100.0 * nx), 0.05);
    c.PESODFI = c.PESODAFI = c.PESOVSFI = 0.3;
    c.NDFI = -2;
    c.NDAFI = 1;
    c.NVSFI = -3;
    return c;
}

std::vector<double> singleRun(Shape shape, int nx, int ny, int steps)
{
    SedimentCase c = erodingChannel(shape, nx, ny, 2);
    c.EQUACAO = {5, 2};
    for (int s = 0; s < steps; ++s)
        c.single(s == 0).callWith(SEDIUNICO);
    return c.HCORR;
}

std::vector<double> layeredRun(int nx, int steps)
{
    SedimentCase c = erodingChannel(Shape::Quadrilaterals, nx, 2, 1, 3);
    c.setClasses({0.15, 0.3, 0.6}, {0.3, 0.4, 0.3});
    for (int s = 0; s < steps; ++s)
        c.layered(s == 0).callWith(SEDICAMADA);
    return c.DSEM;
}

} // namespace

TEST(Lifecycle, ReleasesBeforeAnyStepAndTwice)
{
    // Before any step there is nothing to free: the releases allocate and
    // touch nothing, and the first runs start from nothing.
    const long before = hydro_test::allocationCount();
    LIBMEMMS();
    LIBMEMMSM();
    LIBMEMMS();
    LIBMEMMSM();
    EXPECT_EQ(hydro_test::allocationCount(), before);
    const std::vector<double> single = singleRun(Shape::Quadrilaterals, 3, 2, 3);
    const std::vector<double> layered = layeredRun(3, 3);

    // Released twice after runs: the state is gone (a step without its first
    // step finds nothing to continue and touches nothing) and the next runs
    // start afresh, with the first runs' results.
    LIBMEMMSM();
    LIBMEMMSM();
    LIBMEMMS();
    LIBMEMMS();
    SedimentCase c = erodingChannel(Shape::Quadrilaterals, 3, 2, 2);
    c.EQUACAO = {5, 2};
    const std::vector<double> hcorr = c.HCORR;
    c.single(0).callWith(SEDIUNICO);
    EXPECT_EQ(c.HCORR, hcorr);
    for (double q : c.QSX)
        EXPECT_EQ(q, 0.0);
    EXPECT_EQ(c.VOLFRONT, 0.0);
    EXPECT_EQ(singleRun(Shape::Quadrilaterals, 3, 2, 3), single);
    EXPECT_EQ(layeredRun(3, 3), layered);
    LIBMEMMS();
    LIBMEMMSM();
}

TEST(Lifecycle, StepsWithoutTheirFirstStepTouchNothing)
{
    SedimentCase single = erodingChannel(Shape::Quadrilaterals, 3, 2);
    SedimentCase layered = erodingChannel(Shape::Quadrilaterals, 3, 2, 1, 2);
    LIBMEMMSM();
    LIBMEMMS();
    single.single(0).callWith(SEDIUNICO);
    layered.layered(0).callWith(SEDICAMADA);
    // A layered run whose filter accumulator the single-sediment release took.
    layered.layered(1).callWith(SEDICAMADA);
    const std::vector<double> dsem = layered.DSEM;
    LIBMEMMSM();
    layered.layered(0).callWith(SEDICAMADA);
    EXPECT_EQ(layered.DSEM, dsem);
    for (double q : single.QSX)
        EXPECT_EQ(q, 0.0);
    EXPECT_EQ(single.VOLFRONT, 0.0);
    LIBMEMMS();
}

TEST(Lifecycle, RunsOfEitherKindAndSizeStartAfresh)
{
    const std::vector<double> small = singleRun(Shape::Triangles, 3, 2, 4);
    const std::vector<double> large = singleRun(Shape::Quadrilaterals, 8, 3, 4);
    const std::vector<double> layered = layeredRun(6, 3);
    // A layered run released as the model class releases it, then single runs.
    LIBMEMMS();
    EXPECT_EQ(singleRun(Shape::Quadrilaterals, 8, 3, 4), large);
    EXPECT_EQ(singleRun(Shape::Triangles, 3, 2, 4), small);
    LIBMEMMSM();
    // A layered run after single runs, and one after another without release.
    EXPECT_EQ(layeredRun(6, 3), layered);
    layeredRun(2, 2);
    EXPECT_EQ(layeredRun(6, 3), layered);
    LIBMEMMS();
    LIBMEMMSM();
    LIBMEMMS();
}

TEST(Lifecycle, ContinuedRunStartsFromTheCarriedBed)
{
    SedimentCase c = erodingChannel(Shape::Quadrilaterals, 4, 2);
    for (int n = 1; n <= c.NN(); ++n)
        c.hcorr(n) = 0.001 * (n % 5);
    const std::vector<double> carried = c.HCORR;
    c.single(1).callWith(SEDIUNICO);
    EXPECT_EQ(c.DSEMANT, carried);
    LIBMEMMSM();
}

TEST(Lifecycle, NoAllocationAfterTheFirstStep)
{
    SedimentCase single = erodingChannel(Shape::Quadrilaterals, 6, 3, 2);
    single.COMTRANSV = 1;
    single.ARREB.assign(single.NN(), 1);
    single.COMONDAS = 1;
    single.UBM.assign(single.NN(), 0.3);
    single.TOL = 0.2;
    single.single(1).callWith(SEDIUNICO);
    long before = hydro_test::allocationCount();
    for (int s = 0; s < 200; ++s)
        single.single(0).callWith(SEDIUNICO);
    EXPECT_EQ(hydro_test::allocationCount(), before) << "SEDIUNICO";
    for (double h : single.HCORR)
        ASSERT_TRUE(std::isfinite(h));
    LIBMEMMSM();

    SedimentCase layered = erodingChannel(Shape::Triangles, 6, 3, 1, 4);
    layered.setClasses({0.1, 0.2, 0.4, 0.8}, {0.25, 0.25, 0.25, 0.25});
    layered.COMENCOURACAMENTO = 1;
    layered.COMTRANSV = 1;
    layered.ARREB.assign(layered.NN(), 1);
    layered.layered(1).callWith(SEDICAMADA);
    before = hydro_test::allocationCount();
    for (int s = 0; s < 200; ++s)
        layered.layered(0).callWith(SEDICAMADA);
    EXPECT_EQ(hydro_test::allocationCount(), before) << "SEDICAMADA";
    for (double d : layered.DSEM)
        ASSERT_TRUE(std::isfinite(d));
    for (double f : layered.FRACAO)
        ASSERT_TRUE(std::isfinite(f));
    LIBMEMMS();
}
