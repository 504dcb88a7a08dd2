#include "RegradeNiveis.h"

#include "TimeStepRoutines.h"

#include <cmath>

namespace {

// x modulo p in [0, p), snapped to 0 within 1 µs of either end.
double Resto(double x, double p)
{
    constexpr double tol = 1e-6;
    double r = x - std::floor(x / p) * p;
    if (r < tol || r > p - tol)
        r = 0;
    return r;
}

} // namespace

double RecuoNovaGrade(double decorrido, double mdc, double novo)
{
    if (!(mdc > 0) || !(novo > 0))
        return novo;
    const double ateProximo = mdc - Resto(decorrido, mdc); // to the next multiple of mdc
    return novo - Resto(ateProximo, novo);
}

void RegradeNiveis(double dt, double novo, double f, const std::vector<double>& EUV3, std::vector<double>& EUV2,
                   std::vector<double>& EUV1, std::vector<double>& GRHS)
{
    // Time axis with its origin at the old EUV2: EUV3 at -dt, EUV1 at dt,
    // GRHS at 2dt.
    const double g = 2 * dt - 2 * novo - f;
    const double tau[3] = {g, g + novo, g + 2 * novo}; // new EUV2, EUV1, GRHS
    for (size_t j = 0; j < GRHS.size(); ++j) {
        double v[3];
        for (int k = 0; k < 3; ++k) {
            double a, b, c;
            if (tau[k] < 0)
                CoeficientesParabola(dt, -dt, EUV3[j], EUV2[j], EUV1[j], a, b, c);
            else
                CoeficientesParabola(dt, 0, EUV2[j], EUV1[j], GRHS[j], a, b, c);
            v[k] = a * tau[k] * tau[k] + b * tau[k] + c;
        }
        EUV2[j] = v[0];
        EUV1[j] = v[1];
        GRHS[j] = v[2];
    }
}
