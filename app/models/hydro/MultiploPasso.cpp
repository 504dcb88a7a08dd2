#include "MultiploPasso.h"

#include <cmath>
#include <cstdint>

bool NaoMultiploPasso(double a, double b)
{
    const int64_t ua = std::llround(a * 100000.0);
    const int64_t ub = std::llround(b * 100000.0);
    if (ub == 0)
        return true;
    return ua % ub != 0;
}

bool ResultadosACadaPasso(double intervalo, double passo)
{
    // Below 1.5 steps, which every rounding of a half takes to 1 or 2 alike.
    return intervalo > 0 && passo > 0 && intervalo / passo < 1.5;
}
