/*
 * Computes absorption weights that are largest at a centre and fall towards the sides. Both uses,
 * the rotated rectangle and the pivot node, reduce a point to two offsets divided by a reach in
 * each direction and hand them to the same law, lei. The rectangle's corners decide which nodes
 * are taken, and its local axes give their weights.
 */
#include "PesosAbsorcao.h"

#include "ElementGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// A node counted inside within the point test's tolerance may sit a hair
// beyond a side: its offset is taken as the side's, so the weight is 0, never
// the NaN of a negative base under a fractional exponent.
double lei(double xi, double eta, double pmax, double alfa, int tipo)
{
    xi = std::min(xi, 1.0);
    eta = std::min(eta, 1.0);
    // With both offsets at 0.5, alfa 2 and pmax 1, type 1 gives 0.75 × 0.75 = 0.5625 and the other
    // 0.25 × 0.25 = 0.0625.
    if (tipo == 1)
        return pmax * (1 - std::pow(xi, alfa)) * (1 - std::pow(eta, alfa));
    return pmax * std::pow(1 - xi, alfa) * std::pow(1 - eta, alfa);
}
} // namespace

void CantosRetangulo(const TRetanguloAbsorcao& r, double xs[4], double ys[4])
{
    const double t = r.angulo * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double u[4] = {-r.comprimento / 2, r.comprimento / 2, r.comprimento / 2, -r.comprimento / 2};
    const double v[4] = {r.largura / 2, r.largura / 2, -r.largura / 2, -r.largura / 2};
    for (int k = 0; k < 4; ++k) {
        xs[k] = r.x0 + u[k] * c - v[k] * s;
        ys[k] = r.y0 + u[k] * s + v[k] * c;
    }
}

double PesoAbsorcao(const TRetanguloAbsorcao& r, double x, double y)
{
    const double t = r.angulo * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    // Undoes the rotation of CantosRetangulo: at 90 degrees, a point 1 above the centre gets a =
    // 1, b = 0.
    const double a = (x - r.x0) * c + (y - r.y0) * s;
    const double b = (y - r.y0) * c - (x - r.x0) * s;
    return lei(std::fabs(a) / (r.comprimento / 2), std::fabs(b) / (r.largura / 2), r.pesoMaximo, r.alfa, r.tipo);
}

std::vector<std::pair<int, double>> NosNoRetangulo(const TRetanguloAbsorcao& r, const std::vector<double>& x,
                                                   const std::vector<double>& y)
{
    double xs[4], ys[4];
    CantosRetangulo(r, xs, ys);
    std::vector<std::pair<int, double>> dentro;
    // Coordinates without a partner are ignored.
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i)
        if (PontoNoQuadrilatero(x[i], y[i], xs[0], xs[1], xs[2], xs[3], ys[0], ys[1], ys[2], ys[3]))
            dentro.emplace_back(static_cast<int>(i + 1), PesoAbsorcao(r, x[i], y[i]));
    return dentro;
}

std::vector<double> CoeficientesPivot(const std::vector<double>& xs, const std::vector<double>& ys, double xp,
                                      double yp, double pesoMaximo, double alfa, int tipo)
{
    // A tiny positive start avoids 0/0 when all nodes share the pivot's x or y.
    double dx = 2.2250738585072014e-308, dy = 2.2250738585072014e-308;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        dx = std::max(dx, std::fabs(xs[i] - xp));
        dy = std::max(dy, std::fabs(ys[i] - yp));
    }
    // The margin keeps the farthest node at 1/1.05 ≈ 0.952, so its weight does not drop to 0.
    dx *= 1.05;
    dy *= 1.05;
    std::vector<double> coef(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        coef[i] = lei(std::fabs(xs[i] - xp) / dx, std::fabs(ys[i] - yp) / dy, pesoMaximo, alfa, tipo);
    return coef;
}
