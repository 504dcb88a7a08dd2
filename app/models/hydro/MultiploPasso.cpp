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
