// After the first call of a run, steps of solution method 1 and steps with
// vertical profiles or the layered mode allocate nothing; a later call that
// changes the run's layered mode, solver, method or integration rule is
// refused without allocating or touching the solution.
#include "allocation_counter.h"
#include "hydro_case.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hydro_test;

namespace {

// Both tests read the global allocation counter before and after later steps of a small channel
// run and compare the difference with zero. The first step of a run stays outside the counted
// window, because it creates the working arrays that later steps reuse. Each case ends with
// LIBERAMEM, so the next one opens a new run with its own choices.
TEST(Allocation, MethodOneAndLayeredStepsAllocateNothing)
{
    struct Mode {
        int method, tipo3d, npv;
    };
    for (const Mode mode : {Mode{1, 0, 2}, Mode{0, 1, 11}, Mode{0, 2, 11}, Mode{1, 2, 7}}) {
        HydroCase c(Shape::Quadrilaterals, Ends::Channel, 6, 2, 600.0, 100.0);
        c.MetodoSolucao = mode.method;
        c.Tipo3D = mode.tipo3d;
        c.setVerticalPoints(mode.npv);
        c.setInflow(0.3);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
        c.DT = 10.0;
        ASSERT_EQ(c.step(), 0);
        // Read after the first step has succeeded; an earlier reading would count the creation of
        // the working arrays.
        const long before = allocationCount();
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(allocationCount() - before, 0) << "method " << mode.method << " Tipo3D " << mode.tipo3d;
        LIBERAMEM();
    }
}

TEST(Allocation, ChoicesChangedWithinARunAreRefusedWithoutAllocation)
{
    struct Change {
        const char* what;
        int method, tipo3d, solver, integration; // the run's choices
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(HydroCase&);
    };
    // Each row alters one choice only. The first starts with Tipo3D = 0, steps twice with code 0,
    // then sets Tipo3D = 2 and expects the third call to fail.
    const Change changes[] = {
        {"2DH to layered", 0, 0, 2, 0, [](HydroCase& c) { c.Tipo3D = 2; }},
        {"2DH to profiles", 1, 0, 2, 0, [](HydroCase& c) { c.Tipo3D = 1; }},
        {"profiles to layered", 0, 1, 2, 0, [](HydroCase& c) { c.Tipo3D = 2; }},
        {"layered to 2DH", 0, 2, 2, 0, [](HydroCase& c) { c.Tipo3D = 0; }},
        {"iterative to direct", 0, 0, 2, 0, [](HydroCase& c) { c.Solver = 1; }},
        {"direct to iterative", 0, 0, 1, 0, [](HydroCase& c) { c.Solver = 2; }},
        {"method 0 to 1", 0, 0, 2, 0, [](HydroCase& c) { c.MetodoSolucao = 1; }},
        {"method 1 to 0", 1, 0, 2, 0, [](HydroCase& c) { c.MetodoSolucao = 0; }},
        {"integration rule", 0, 0, 2, 0, [](HydroCase& c) { c.ModoIntegracao = 1; }},
    };
    for (const Change& ch : changes) {
        HydroCase c(Shape::Quadrilaterals, Ends::Channel, 6, 2, 600.0, 100.0);
        c.MetodoSolucao = ch.method;
        c.Tipo3D = ch.tipo3d;
        c.Solver = ch.solver;
        c.ModoIntegracao = ch.integration;
        // Set for the Tipo3D = 0 rows too, so that a switch to profiles or layers changes the mode
        // and not the number of points.
        c.setVerticalPoints(7);
        c.setInflow(0.3);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
        c.DT = 10.0;
        ASSERT_EQ(c.step(), 0) << ch.what;
        // A second success shows that the run continues with its choices unchanged, which leaves
        // the change as the cause of the refusal.
        ASSERT_EQ(c.step(), 0) << ch.what;

        // Copied before the change, so it keeps the run's own choices and solution for the resumed
        // step.
        const HydroCase run = c;
        ch.change(c);
        // These copies allocate, so they must come before the counter is read.
        const std::vector<double> solution = c.GRHS, before1 = c.EUV1, u0 = c.U0;
        const long before = allocationCount();
        EXPECT_EQ(c.step(), KELVRA_INTERNAL_FAILURE) << ch.what;
        EXPECT_EQ(allocationCount() - before, 0) << ch.what;
        // Exact comparison: a refused call may not alter even the last bit.
        EXPECT_EQ(c.GRHS, solution) << ch.what;
        EXPECT_EQ(c.EUV1, before1) << ch.what;
        EXPECT_EQ(c.U0, u0) << ch.what;

        // The run's own choices still step on the arrays of its first call.
        HydroCase resumed = run;
        EXPECT_EQ(resumed.step(), 0) << ch.what;
        // Released only after the resumed step, which still needs the run's arrays.
        LIBERAMEM();
    }
}

} // namespace
