// After the first call of a run a time step allocates nothing: every global
// allocation of this program is counted around later steps.
#include "hydro_case.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n)
{
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace hydro_test;

namespace {

TEST(Allocation, StepsAfterTheFirstAllocateNothing)
{
    for (int solver : {1, 2}) {
        for (Shape shape : {Shape::Quadrilaterals, Shape::Triangles}) {
            HydroCase c(shape, Ends::Channel, 6, 2, 600.0, 100.0);
            c.Solver = solver;
            c.EQF = 1;
            c.EFI = -2;
            c.setInflow(0.3);
            ASSERT_EQ(c.preprocess(), 0);
            c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
            c.DT = 10.0;
            const long start = g_allocations.load();
            ASSERT_EQ(c.step(), 0);
            EXPECT_GT(g_allocations.load() - start, 0); // the first call creates the working arrays
            const long before = g_allocations.load();
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(c.step(), 0);
            EXPECT_EQ(g_allocations.load() - before, 0) << "solver " << solver;
            LIBERAMEM();
        }
    }
}

} // namespace
