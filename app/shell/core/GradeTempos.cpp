/*
 * Computes the times of an evenly spaced list from their index and counts them by bisection, about
 * twenty halvings for a million times.
 */
#include "GradeTempos.h"

double TempoDaGrade(double t0, double dt, long long k)
{
    // Without the k == 0 case an infinite dt would give 0 times infinity, which is not a number.
    return k == 0 ? t0 : t0 + static_cast<double>(k) * dt;
}

long long ContaTempos(double t0, double limite, double dt, long long maximo)
{
    if (!(dt > 0) || maximo < 0)
        return 0;
    const auto ate = [&](long long k) { return TempoDaGrade(t0, dt, k) <= limite; };
    if (!ate(0))
        return 0;
    if (ate(maximo))
        return maximo + 1;
    // Time lo is at or before the limit, time hi after it.
    long long lo = 0, hi = maximo;
    // For t0 = 0, dt = 10, limite = 25 and maximo = 8, hi drops to 4 (time 40), lo rises to 2
    // (time 20) and hi drops to 3 (time 30); the result 3 counts 0, 10 and 20.
    while (hi - lo > 1) {
        const long long meio = lo + (hi - lo) / 2;
        (ate(meio) ? lo : hi) = meio;
    }
    return hi;
}

bool TemposSeparados(double t0, double dt, long long n)
{
    for (long long k = 1; k < n; ++k)
        if (!(TempoDaGrade(t0, dt, k) > TempoDaGrade(t0, dt, k - 1)))
            return false;
    return true;
}
