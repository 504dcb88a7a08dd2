// After the first call of a run, steps of solution method 1 and steps with
// vertical profiles or the layered mode allocate nothing.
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

TEST(Allocation, MethodOneAndLayeredStepsAllocateNothing)
{
    struct Mode {
        int method, tipo3d, npv;
    };
    for (const Mode mode : {Mode{1, 0, 2}, Mode{0, 1, 11}, Mode{0, 2, 11}, Mode{1, 2, 7}}) {
        HydroCase c(Shape::Quadrilaterals, Ends::Channel, 6, 2, 600.0, 100.0);
        c.MetodoSolucao = mode.method;
        c.Tipo3D = mode.tipo3d;
        c.NPV = mode.npv;
        for (auto* v : {&c.U0, &c.U2, &c.V0, &c.V2, &c.W0, &c.RO3D})
            v->assign(static_cast<std::size_t>(c.mesh.NN) * mode.npv, 0.0);
        for (int n = 1; n <= c.mesh.NN; ++n) {
            bool boundary = false;
            for (std::size_t j = 0; j < c.BV2.size(); ++j)
                boundary = boundary || c.NBV2[j] == n;
            for (int32_t b : c.NBV1)
                boundary = boundary || b == n;
            if (!boundary)
                c.Nim.push_back(n);
        }
        c.setInflow(0.3);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
        c.DT = 10.0;
        ASSERT_EQ(c.step(), 0);
        const long before = g_allocations.load();
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(g_allocations.load() - before, 0) << "method " << mode.method << " Tipo3D " << mode.tipo3d;
        LIBERAMEM();
    }
}

} // namespace
