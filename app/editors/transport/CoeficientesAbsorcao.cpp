/*
 * Computes absorption coefficients at mesh nodes around a pivot or at a point of a rotated
 * rectangle. Both ways reduce the point to two ratios, 0 at the centre and 1 at the edge, and hand
 * them to CoeficienteAbsorcao, which for a positive alfa falls from pesoMaximo to 0.
 */
#include "CoeficientesAbsorcao.h"

#include "ElementGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

double CoeficienteAbsorcao(const TLeiAbsorcao& lei, double a, double b)
{
    a = std::clamp(a, 0.0, 1.0);
    b = std::clamp(b, 0.0, 1.0);
    // With pesoMaximo 1, alfa 2, a 0.5 and b 0, type 2 gives 0.25 and the other law 0.75.
    if (lei.tipo == 2)
        return lei.pesoMaximo * std::pow(1.0 - a, lei.alfa) * std::pow(1.0 - b, lei.alfa);
    return lei.pesoMaximo * (1.0 - std::pow(a, lei.alfa)) * (1.0 - std::pow(b, lei.alfa));
}

std::vector<double> CoeficientesPivo(const TLeiAbsorcao& lei, std::span<const double> x, std::span<const double> y,
                                     double xp, double yp)
{
    const std::size_t n = std::min(x.size(), y.size());
    // Starts at the smallest positive normal value, so that nodes all sharing the pivot's x divide
    // 0 by lx and not 0 by 0.
    double lx = std::numeric_limits<double>::min();
    double ly = std::numeric_limits<double>::min();
    for (std::size_t i = 0; i < n; ++i) {
        lx = std::max(lx, std::abs(x[i] - xp));
        ly = std::max(ly, std::abs(y[i] - yp));
    }
    // The 5% margin puts the farthest node at ratio 1/1.05, about 0.952, short of the edge where
    // the coefficient reaches 0.
    lx *= 1.05;
    ly *= 1.05;
    std::vector<double> c(n);
    for (std::size_t i = 0; i < n; ++i)
        c[i] = CoeficienteAbsorcao(lei, std::abs(x[i] - xp) / lx, std::abs(y[i] - yp) / ly);
    return c;
}

namespace {

// Corner offsets as fractions of the sides, going round the perimeter in order; cantosX and
// cantosY pair by index.
constexpr std::array<double, 4> kU{-0.5, 0.5, 0.5, -0.5};
constexpr std::array<double, 4> kV{0.5, 0.5, -0.5, -0.5};

double radianos(double graus)
{
    return graus * std::numbers::pi / 180.0;
}

} // namespace

std::array<double, 4> TRetanguloAbsorcaoMT::cantosX() const
{
    const double t = radianos(angulo);
    std::array<double, 4> r{};
    for (std::size_t i = 0; i < 4; ++i)
        r[i] = cx + kU[i] * comprimento * std::cos(t) - kV[i] * largura * std::sin(t);
    return r;
}

std::array<double, 4> TRetanguloAbsorcaoMT::cantosY() const
{
    const double t = radianos(angulo);
    std::array<double, 4> r{};
    for (std::size_t i = 0; i < 4; ++i)
        r[i] = cy + kU[i] * comprimento * std::sin(t) + kV[i] * largura * std::cos(t);
    return r;
}

bool TRetanguloAbsorcaoMT::contem(double x, double y) const
{
    const auto X = cantosX();
    const auto Y = cantosY();
    return PontoNoQuadrilatero(x, y, X[0], X[1], X[2], X[3], Y[0], Y[1], Y[2], Y[3]);
}

double TRetanguloAbsorcaoMT::coeficiente(const TLeiAbsorcao& lei, double x, double y) const
{
    const double t = radianos(angulo);
    // Undoes the rotation applied to the corners: at 90 degrees with the centre at the origin,
    // point (0, 3) becomes u = 3, v = 0, and a comprimento of 10 gives ratio 0.6.
    const double u = (x - cx) * std::cos(t) + (y - cy) * std::sin(t);
    const double v = (y - cy) * std::cos(t) - (x - cx) * std::sin(t);
    return CoeficienteAbsorcao(lei, std::abs(u) / (comprimento / 2), std::abs(v) / (largura / 2));
}
