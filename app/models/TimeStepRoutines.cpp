#include "TimeStepRoutines.h"

#include <algorithm>
#include <cmath>

namespace {

// Round to nearest, ties to even (the default rounding mode).
int64_t roundEven(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));
}

constexpr double kResolucao = 10000.0; // 0.1 ms

} // namespace

bool EhMultiplo(double a, double b)
{
    const double q = a / b;
    return std::fabs(q - std::nearbyint(q)) < 0.0001;
}

int64_t gcd(int64_t a, int64_t b)
{
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::vector<double> CalculaPassosTempo(const std::vector<double>& intervalos, double& mdc)
{
    const double dt = intervalos.empty() ? 0.0 : intervalos[0];
    int64_t m = intervalos.size() > 1 ? roundEven(intervalos[1] * kResolucao) : 0;
    for (std::size_t i = 2; i < intervalos.size(); ++i)
        m = gcd(m, roundEven(intervalos[i] * kResolucao));
    m /= static_cast<int64_t>(kResolucao);
    mdc = static_cast<double>(m);

    // The candidate is accumulated by repeated addition, so the last one ends
    // a little above 10·dt and is not tested.
    std::vector<double> passos;
    const int64_t mUnits = m * static_cast<int64_t>(kResolucao);
    double c = 0.1 * dt;
    do {
        const int64_t cUnits = roundEven(c * kResolucao);
        if (c > 0.01 * dt && cUnits != 0 && mUnits % cUnits == 0)
            passos.push_back(static_cast<double>(cUnits) / kResolucao);
        c += 0.05;
    } while (c <= 10 * dt);

    if (std::find(passos.begin(), passos.end(), dt) == passos.end()) {
        passos.push_back(dt);
        std::sort(passos.begin(), passos.end());
    }
    return passos;
}

void CoeficientesParabola(double h, double t0, double y0, double y1, double y2, double& a, double& b, double& c)
{
    const double g = y2 - 2 * y1 + y0;
    a = g / (2 * h * h);
    b = (y1 - y0) / h - t0 * g / (h * h) - g / (2 * h);
    c = y0 - a * t0 * t0 - b * t0;
}

void InterpolaParabola(const std::vector<double>& Y0, const std::vector<double>& Y1, const std::vector<double>& Y2,
                       double t, double h, std::vector<double>& saida)
{
    for (std::size_t i = 0; i < saida.size(); ++i) {
        double a = 0, b = 0, c = 0;
        CoeficientesParabola(h, 0.0, Y0[i], Y1[i], Y2[i], a, b, c);
        saida[i] = (a * t + b) * t + c;
    }
}
