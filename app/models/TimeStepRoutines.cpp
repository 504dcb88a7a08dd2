#include "TimeStepRoutines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kResolucao = 10000.0;   // 0.1 ms
constexpr int64_t kPassoCandidato = 500; // 0.05 s between candidates, at 0.1 ms

// Up to this many candidates (about 198 per second of dt) they are tried one
// by one as they are accumulated; beyond it, only the divisors of the common
// interval are visited, so the work follows the table's rows, not dt.
constexpr double kMaxCandidatosSomados = 262144;

// Intervals of more than about 14 million years do not fit the 0.1 ms
// resolution in 64 bits.
constexpr double kMaxUnidades = 0x1p62;

// Round to nearest, ties to even (the default rounding mode).
int64_t roundEven(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));
}

// x in units of 0.1 ms; false when it is not a number or does not fit.
bool emUnidades(double x, int64_t& unidades)
{
    const double u = std::nearbyint(x * kResolucao);
    if (!(std::fabs(u) < kMaxUnidades))
        return false;
    unidades = static_cast<int64_t>(u);
    return true;
}

// Every divisor of n > 0 (unordered), from its prime factors by trial
// division: about sqrt(n)/2 divisions (seconds for a prime near 2^62,
// far less for the intervals of a real model).
std::vector<int64_t> divisores(int64_t n)
{
    std::vector<std::pair<int64_t, int>> fatores;
    for (int64_t p = 2; p <= n / p; p += (p == 2 ? 1 : 2)) {
        int e = 0;
        for (; n % p == 0; n /= p)
            ++e;
        if (e > 0)
            fatores.emplace_back(p, e);
    }
    if (n > 1)
        fatores.emplace_back(n, 1);
    std::vector<int64_t> d{1};
    for (const auto& [p, e] : fatores) {
        const std::size_t base = d.size();
        int64_t potencia = 1;
        for (int i = 0; i < e; ++i) {
            potencia *= p;
            for (std::size_t j = 0; j < base; ++j)
                d.push_back(d[j] * potencia);
        }
    }
    return d;
}

// The candidates from 0.1·dt in steps of 0.05 s, accumulated by repeated
// addition, that divide mUnits (every one when mUnits is 0). The last
// candidate ends a little above 10·dt and is not tested.
std::vector<double> passosSomados(double dt, int64_t mUnits)
{
    std::vector<double> passos;
    double c = 0.1 * dt;
    do {
        const int64_t cUnits = roundEven(c * kResolucao);
        if (c > 0.01 * dt && cUnits != 0 && mUnits % cUnits == 0)
            passos.push_back(static_cast<double>(cUnits) / kResolucao);
        c += 0.05;
    } while (c <= 10 * dt);
    return passos;
}

// The same candidates for a large dt, in whole units: 0.1·dt + 0.05·k below
// 10·dt (an accumulated sum of that many additions would drift by more than
// the resolution, and stall once 0.05 s is below half a unit in the last
// place of c). Only divisors of mUnits are visited. With mUnits = 0 no
// interval restricts the step, and such a table would hold 198 rows per
// second of dt: only dt itself is admitted then.
std::vector<double> passosDivisores(double dt, int64_t mUnits)
{
    int64_t primeiro = 0;
    if (mUnits == 0 || !emUnidades(0.1 * dt, primeiro))
        return {};
    const int64_t m = mUnits < 0 ? -mUnits : mUnits;
    if (m < primeiro)
        return {};
    const long double teto = 10.0L * dt * kResolucao;
    std::vector<double> passos;
    for (const int64_t d : divisores(m))
        if (d >= primeiro && static_cast<long double>(d) < teto && (d - primeiro) % kPassoCandidato == 0)
            passos.push_back(static_cast<double>(d) / kResolucao);
    std::sort(passos.begin(), passos.end());
    return passos;
}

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
    // An interval beyond the resolution's range restricts nothing.
    const auto unidades = [](double x) {
        int64_t u = 0;
        return emUnidades(x, u) ? u : 0;
    };
    int64_t m = intervalos.size() > 1 ? unidades(intervalos[1]) : 0;
    for (std::size_t i = 2; i < intervalos.size(); ++i)
        m = gcd(m, unidades(intervalos[i]));
    m /= static_cast<int64_t>(kResolucao);
    mdc = static_cast<double>(m);

    const int64_t mUnits = m * static_cast<int64_t>(kResolucao);
    std::vector<double> passos;
    if (std::isfinite(dt))
        passos = dt * 198 > kMaxCandidatosSomados ? passosDivisores(dt, mUnits) : passosSomados(dt, mUnits);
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
