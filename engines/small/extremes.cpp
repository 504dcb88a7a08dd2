#include "extremes.h"

#include <cmath>

namespace corvane::tide {

namespace {

constexpr double kSecondInHours = 1.0 / 3600.0;

// Refines a maximum (sign +1) or a minimum (sign -1) known to lie in
// [left, right] around the sample `middle` (absolute hours) and returns
// its time. The search keeps a bracket in which sign * dh/dT changes from
// positive to not positive and halves it down to half a second; when the
// derivative at the three points does not bracket (a coarse sampling of a
// compound tide), a golden-section search on the heights takes over.
double refine(StationTide& tide, double left, double middle, double right, int sign)
{
    const double sm = sign * tide.slope(middle);
    double a = 0.0, b = 0.0;
    if (sm == 0.0)
        return middle;
    if (sm < 0.0 && sign * tide.slope(left) > 0.0) {
        a = left;
        b = middle;
    } else if (sm > 0.0 && sign * tide.slope(right) < 0.0) {
        a = middle;
        b = right;
    } else {
        const double r = 0.6180339887498949;
        double x1 = right - r * (right - left), x2 = left + r * (right - left);
        double f1 = sign * tide.height(x1), f2 = sign * tide.height(x2);
        while (right - left > 0.5 * kSecondInHours) {
            if (f1 < f2) {
                left = x1;
                x1 = x2;
                f1 = f2;
                x2 = left + r * (right - left);
                f2 = sign * tide.height(x2);
            } else {
                right = x2;
                x2 = x1;
                f2 = f1;
                x1 = right - r * (right - left);
                f1 = sign * tide.height(x1);
            }
        }
        return 0.5 * (left + right);
    }
    while (b - a > 0.5 * kSecondInHours) {
        const double c = 0.5 * (a + b);
        if (sign * tide.slope(c) > 0.0)
            a = c;
        else
            b = c;
    }
    return 0.5 * (a + b);
}

} // namespace

ExtremesResult findExtremes(StationTide& tide, int32_t kd, double interval, double end, const ExtremesOutput& out)
{
    ExtremesResult result;
    const double count = end > 0.0 ? std::ceil(end / interval - 1e-9) : 0.0;
    if (count < 3.0)
        return result;
    const double origin = 24.0 * kd;
    const auto timeOf = [&](double k) { return origin + k * interval / 60.0; };

    // The plateau is the run of equal samples ending at the current one;
    // `before` is the sample just before it.
    double before = tide.height(timeOf(0.0));
    double plateauStart = 1.0;
    double plateau = tide.height(timeOf(1.0));
    for (double k = 2.0; k < count; k += 1.0) {
        const double h = tide.height(timeOf(k));
        if (h == plateau)
            continue;
        const int sign = plateau > before && plateau > h ? 1 : (plateau < before && plateau < h ? -1 : 0);
        if (sign != 0) {
            if (result.written >= out.room) {
                result.full = true;
                return result;
            }
            const double T = refine(tide, timeOf(plateauStart - 1.0), timeOf(plateauStart), timeOf(k), sign);
            const int64_t e = out.first + result.written;
            dayAndHour(kd, (T - origin) * 60.0, out.DATE[e], out.TIME[e]);
            out.HGTK[e] = tide.height(T);
            ++result.written;
        }
        before = plateau;
        plateau = h;
        plateauStart = k;
    }
    return result;
}

} // namespace corvane::tide
