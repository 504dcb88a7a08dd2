/*
 * Computes result values from nodal arrays, with no state of its own. For a station, MediaEstacao
 * must come first: it returns a fresh structure with the wave fields at zero, which
 * MediaOndasEstacao then fills in place.
 */
#include "ValoresResultado.h"

#include <cmath>
#include <numbers>

double TempoMilissegundos(double tempo)
{
    return std::nearbyint(tempo * 1000.0);
}

bool VelocidadeNula(int32_t velNulasMeioPorosoRugoso, double nivel, double profundidade)
{
    return velNulasMeioPorosoRugoso == 1 && nivel + profundidade <= 0;
}

Velocidade VelocidadeNaProfundidade(double d, double H, int32_t NP, int32_t numNos, int32_t i,
                                    const std::vector<double>& U3D, const std::vector<double>& V3D, Velocidade media)
{
    // NP must be at least 2, or the spacing divides by zero.
    const double dz = H / (NP - 1);
    if (dz == 0)
        return media;
    // Height above the bed and the profile point just above it.
    const double zr = d >= 0 ? H - d : -d;
    // With H = 4, NP = 5 and d = 1.5, dz is 1, zr is 2.5 and k is 3; s is then 0.5, halfway
    // between points 3 and 2.
    const int32_t k = d >= 0 ? NP - static_cast<int32_t>(std::trunc(d / dz)) - 1
                             : NP - static_cast<int32_t>(std::trunc((H + d) / dz)) - 1;
    // At the bed, d = H gives k = 0, so the result is zero whatever the profile holds there.
    if (k < 1 || k >= NP)
        return {0, 0};
    const auto at = [&](const std::vector<double>& a, int32_t p) { return a[static_cast<size_t>(p) * numNos + i]; };
    const double s = (k * dz - zr) / dz;
    return {at(U3D, k) + (at(U3D, k - 1) - at(U3D, k)) * s, at(V3D, k) + (at(V3D, k - 1) - at(V3D, k)) * s};
}

ValoresEstacao MediaEstacao(const std::vector<int32_t>& nos, const std::vector<double>& w,
                            const std::vector<double>& EUV, const std::vector<double>& H)
{
    ValoresEstacao e;
    for (size_t j = 0; j < nos.size(); ++j) {
        const size_t n = static_cast<size_t>(nos[j]);
        // EUV holds three values per node: level, then the two velocity components. The weights
        // are not normalised here, so they must add up to 1.
        e.eta += w[j] * EUV[3 * n];
        e.h += w[j] * H[n];
        e.u += w[j] * EUV[3 * n + 1];
        e.v += w[j] * EUV[3 * n + 2];
    }
    return e;
}

void MediaOndasEstacao(const std::vector<int32_t>& nos, const std::vector<double>& w, const std::vector<double>& DPO,
                       const std::vector<double>& HS, const std::vector<double>& UBM, const std::vector<double>& TP,
                       ValoresEstacao& e)
{
    constexpr double rad = std::numbers::pi / 180.0;
    double s = 0, c = 0;
    e.ato = e.ubm = e.tp = 0;
    for (size_t j = 0; j < nos.size(); ++j) {
        const size_t n = static_cast<size_t>(nos[j]);
        s += w[j] * std::sin(DPO[n] * rad);
        c += w[j] * std::cos(DPO[n] * rad);
        e.ato += w[j] * HS[n];
        e.ubm += w[j] * UBM[n];
        e.tp += w[j] * TP[n];
    }
    // Directions 350 and 10 with equal weights give 0, where a plain mean would give 180. The
    // result lies between -180 and 180, so 270 comes back as -90.
    e.dpo = std::atan2(s, c) / rad;
}
