// Bottom shear stress of the result pages.
#include "ResultadosCalculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double tensaoComChezy(double rhoG, double U, double V, double C)
{
    return rhoG * (U * U + V * V) / (C * C);
}

TEST(CalculaTensaoFundo, ChezyFromColumnAndRoughness)
{
    const double C = 18.0 * std::log10(1200.0);
    EXPECT_NEAR(CalculaTensaoFundo(false, 9810, 1, 0, 10, 0.05, 0, 0), 9810 / (C * C), 1e-12);
    EXPECT_NEAR(CalculaTensaoFundo(false, 9810, 1, 0, 10, 0.05, 0, 0), 3.1934, 1e-4);
    // Deep, slow water of a result field: 0.82 N/m².
    EXPECT_NEAR(CalculaTensaoFundo(false, 1025 * 9.81, 0.5, 0, 10, 0.05, 0, 0), 0.8183, 1e-4);
    // The direction of the current does not matter without waves.
    EXPECT_NEAR(CalculaTensaoFundo(false, 9810, 0.6, -0.8, 10, 0.05, 2.0, 5.0),
                CalculaTensaoFundo(false, 9810, 1, 0, 10, 0.05, 0, 0), 1e-12);
}

TEST(CalculaTensaoFundo, ShallowColumnKeepsChezyAtTen)
{
    // 6H/ε = 1.2 and 3.5938 are both at or below the floor: C = 10.
    for (double H : {0.01, 0.0299, 0.0})
        EXPECT_NEAR(CalculaTensaoFundo(false, 9810, 1, 1, H, 0.05, 0, 0), tensaoComChezy(9810, 1, 1, 10), 1e-6) << H;
    // Just above the floor the coefficient grows again.
    EXPECT_LT(CalculaTensaoFundo(false, 9810, 1, 1, 0.04, 0.05, 0, 0), tensaoComChezy(9810, 1, 1, 10));
}

TEST(CalculaTensaoFundo, WaveFactor)
{
    const double rhoG = 9810, H = 10, eps = 0.05;
    auto comBeta = [&](double U, double V, double beta) {
        const double y = std::max(6 * H / (beta * eps), 3.593813664);
        return tensaoComChezy(rhoG, U, V, 18 * std::log10(y));
    };
    // Waves along the current (φ = 0): x = 0.8 UBM / |u|.
    EXPECT_NEAR(CalculaTensaoFundo(true, rhoG, 1, 0, H, eps, 0, 0.5), comBeta(1, 0, std::exp(0.4)), 1e-9);
    // Waves at right angles to an oblique current: φ = |DPO - atan2(V, U)| = π/2.
    const double phi = std::numbers::pi / 2;
    const double x = (0.8 + phi - 0.3 * phi * phi) * 0.2 / 1.0;
    EXPECT_NEAR(CalculaTensaoFundo(true, rhoG, 0.6, 0.8, H, eps, std::atan2(0.8, 0.6) + phi, 0.2),
                comBeta(0.6, 0.8, std::exp(x)), 1e-9);
    // An angle past π is taken the short way round: DPO = -3π/2 against U alone is π/2.
    EXPECT_NEAR(CalculaTensaoFundo(true, rhoG, 1, 0, H, eps, -1.5 * std::numbers::pi, 0.2), comBeta(1, 0, std::exp(x)),
                1e-9);
    // The factor never exceeds e^4.6051, however strong the waves or weak the current.
    for (double ubm : {10.0, 1e6})
        EXPECT_NEAR(CalculaTensaoFundo(true, rhoG, 1e-5, 0, H, eps, 0, ubm), comBeta(1e-5, 0, std::exp(4.6051)), 1e-20)
            << ubm;
    EXPECT_NEAR(CalculaTensaoFundo(true, rhoG, 2, 0, H, eps, 0, 1e6), comBeta(2, 0, std::exp(4.6051)), 1e-9);
}

} // namespace
