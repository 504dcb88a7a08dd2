#include "GridDivisions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A line count from a whole real: one that is not a number or lies beyond
// the integer range (an infinite width, a spacing of 1e-300) is no count.
int contagem(double v)
{
    constexpr double kMenor = std::numeric_limits<int>::min(), kMaior = std::numeric_limits<int>::max() - 1;
    return v >= kMenor && v <= kMaior ? static_cast<int>(v) : 0;
}

// Lines at spacing d over a width: the quotient is floored with a relative
// tolerance, since widths and spacings typed in decimals are rarely exact in
// binary (0.3 / 0.1 = 2.9999999999999996).
int linesForSpacing(double width, double d)
{
    if (!(d > 0))
        return 0;
    const double q = width / d;
    return contagem(std::floor(q + 1e-9 * std::max(1.0, std::fabs(q)))) + 1;
}

double spacingForLines(double width, int n)
{
    return n >= 2 ? width / (n - 1) : 0.0;
}

// One axis given the roles: the longer side `lado` with count n and the
// other side `outro` with count m.
void dimensionSides(double lado, double outro, int& n, int& m, double& d, double& e, int minimo, int padrao)
{
    if (n < 1)
        n = padrao;
    d = spacingForLines(lado, n);
    if (lado > 0) {
        // Round half to even, as the default rounding mode does.
        if (m < 1)
            m = std::max(minimo, contagem(std::nearbyint(padrao * outro / lado)));
        e = spacingForLines(outro, m);
    } else {
        m = 0;
        e = 0;
    }
}

} // namespace

void CalculaDivisoesGrade(bool ContagemDada, double XMax, double YMax, double XMin, double YMin, double& Dx, double& Dy,
                          int& Nx, int& Ny)
{
    if (!ContagemDada) {
        Nx = linesForSpacing(XMax - XMin, Dx);
        Ny = linesForSpacing(YMax - YMin, Dy);
    }
    Dx = spacingForLines(XMax - XMin, Nx);
    Dy = spacingForLines(YMax - YMin, Ny);
}

void DimensionaGrade(double larguraX, double larguraY, int& nX, int& nY, double& dX, double& dY, int minimo, int padrao)
{
    if (larguraX > larguraY)
        dimensionSides(larguraX, larguraY, nX, nY, dX, dY, minimo, padrao);
    else
        dimensionSides(larguraY, larguraX, nY, nX, dY, dX, minimo, padrao);
}
