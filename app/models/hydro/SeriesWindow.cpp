#include "SeriesWindow.h"

#include <algorithm>
#include <cmath>

void SeriesWindow::define(int32_t numSeries, int32_t numPassos, double t0, double intervalo)
{
    const auto n = static_cast<size_t>(std::max(numSeries, 0));
    bl1.assign(n, 0.0);
    bl2.assign(n, 0.0);
    bl3.assign(n, 0.0);
    fNumPassos = numPassos;
    fT0 = t0;
    fIntervalo = intervalo;
    fPassoTempo = 0;
}

void SeriesWindow::leProximo(const LePasso& le)
{
    ++fPassoTempo;
    bl1 = bl2; // same sizes: no allocation
    bl2 = bl3;
    le(fPassoTempo, bl3);
}

void SeriesWindow::cobre(double tempo, const LePasso& le)
{
    if (fPassoTempo == 0) {
        if (fIntervalo > 0)
            fPassoTempo = static_cast<int32_t>(std::trunc((tempo - fT0) / fIntervalo));
        // A series shorter than three samples cannot start a window: the
        // boundary checks refuse it, and the count never goes below zero.
        fPassoTempo = std::max(0, std::min(fPassoTempo, fNumPassos - 3));
        leProximo(le);
        leProximo(le);
    }
    if (fIntervalo <= 0)
        return;
    while (tempo >= inicio() + fIntervalo && fPassoTempo < fNumPassos)
        leProximo(le);
}

double SeriesWindow::valor(int32_t i, double tempo) const
{
    const double a = bl1[i], b = bl2[i], c = bl3[i];
    const double d = fIntervalo;
    if (d <= 0)
        return c; // no interval: the newest sample holds
    const double m = tempo - inicio();
    const double v = a + (-3 * a + 4 * b - c) / (2 * d) * m + (a - 2 * b + c) / (2 * d * d) * m * m;
    return std::clamp(v, std::min({a, b, c}), std::max({a, b, c}));
}
