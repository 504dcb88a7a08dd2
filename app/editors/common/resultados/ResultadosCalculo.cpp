/*
 * Computes the bottom shear stress through a Chézy coefficient, with waves acting as a multiplier
 * on the roughness.
 */
#include "ResultadosCalculo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// ln 100: the wave factor never exceeds 100.
constexpr double expoenteMaximoOnda = 4.6051;
// 10^(10/18): the smallest argument of the Chézy logarithm, so that C >= 10.
constexpr double argumentoMinimoChezy = 3.593813664;

double fatorOnda(double U, double V, double DPO, double UBM)
{
    const double pi = std::numbers::pi;
    double phi = (U == 0.0 || V == 0.0) ? std::abs(DPO) : std::abs(DPO - std::atan2(V, U));
    // Folds the angle back to the shorter way round: 4.0 becomes about 2.28.
    if (phi > pi)
        phi = 2.0 * pi - phi;
    // The floor on the speed avoids dividing by zero in still water.
    const double s = std::max(std::sqrt(U * U + V * V), 0.001);
    const double x = std::min(std::abs((0.8 + phi - 0.3 * phi * phi) * UBM / s), expoenteMaximoOnda);
    return std::exp(x);
}

} // namespace

double CalculaTensaoFundo(bool comOndas, double rhoG, double U, double V, double H, double rugosidade, double DPO,
                          double UBM)
{
    const double beta = comOndas ? fatorOnda(U, V, DPO, UBM) : 1.0;
    // With H = 2, roughness 0.05 and no waves, y = 240 and C is about 42.8, so U = 1, V = 0 and
    // rhoG = 9810 give about 5.34 Pa. The floor also keeps the logarithm from seeing 0 when H is
    // 0.
    const double y = std::max(6.0 * H / (beta * rugosidade), argumentoMinimoChezy);
    const double C = 18.0 * std::log10(y);
    return rhoG * (U * U + V * V) / (C * C);
}
