/*
 * Sorts wind directions into 16 sectors, picks the dominant and prevailing ones, and converts
 * between wind components, angle X and azimuth. Each azimuth is first corrected by a turn, then
 * mapped to a sector index that serves the tallies and the name table alike, so the order of the
 * names must follow the sector numbering.
 */
#include "WindSectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr std::array<const char*, 16> kSectorNames = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                      "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"};

// One correction of 360 either way, and a second upwards; values far outside
// 0..360 are left where they land and fall in sector 0.
double broughtIntoRange(double a)
{
    if (a < 0)
        a += 360;
    else if (a > 360)
        a -= 360;
    if (a < 0)
        a += 360;
    return a;
}

// Each sector k = 1..15 spans [22.5 k - 11.25, 22.5 k + 11.25); the rest is north.
int sectorOf(double azimute)
{
    // The negated test also sends NaN to north. At the other end, 348.75 up to 360 passes all 15
    // sectors and falls through to 0 as well.
    if (!(azimute >= 11.25))
        return 0;
    for (int k = 1; k <= 15; ++k)
        if (azimute < 22.5 * k + 11.25)
            return k;
    return 0;
}

} // namespace

std::string NomeSetorVento(uint8_t setor)
{
    return setor < kSectorNames.size() ? kSectorNames[setor] : "";
}

void CalculaVentoDominanteReinante(std::span<const double> azimutes, std::span<const double> velocidades,
                                   std::string& dominante, std::string& reinante)
{
    const std::size_t n = azimutes.size();
    if (n == 0 || velocidades.size() < n) {
        dominante.clear();
        reinante.clear();
        return;
    }
    std::array<int, 16> count{};
    std::array<double, 16> maxSpeed;
    maxSpeed.fill(std::numeric_limits<double>::min());
    for (std::size_t i = 0; i < n; ++i) {
        const int s = sectorOf(broughtIntoRange(azimutes[i]));
        ++count[s];
        maxSpeed[s] = std::max(maxSpeed[s], velocidades[i]);
    }
    std::array<double, 16> freq, product;
    for (int s = 0; s < 16; ++s) {
        freq[s] = static_cast<double>(count[s]) / static_cast<double>(n);
        // Three of four records from N at up to 2 give 0.75 * 4 = 3; one from E at 10 gives 0.25 *
        // 100 = 25, so E dominates while N prevails.
        product[s] = freq[s] * maxSpeed[s] * maxSpeed[s];
    }
    const double maxFreq = *std::max_element(freq.begin(), freq.end());
    const double maxProduct = *std::max_element(product.begin(), product.end());
    int prevailing = 0, dominant = 0;
    for (int s = 0; s < 16; ++s) {
        if (freq[s] == maxFreq)
            prevailing = s;
        if (product[s] == maxProduct)
            dominant = s;
    }
    dominante = NomeSetorVento(static_cast<uint8_t>(dominant));
    reinante = NomeSetorVento(static_cast<uint8_t>(prevailing));
}

double AnguloXDeComponentes(double u, double v)
{
    double theta = std::atan2(v, u) * 57.29577951308232;
    if (theta < 0)
        theta += 360;
    return theta;
}

double AzimuteDeAnguloX(double anguloX)
{
    const double a = 270 - anguloX;
    // The second form is the first plus a full turn, so angles in [0, 360) give azimuths in (0,
    // 360]: 270 gives 360 and 300 gives 330.
    return a > 0 ? a : 630 - anguloX;
}

double AnguloXDeAzimute(double azimute)
{
    // Subtracting from 270 is its own inverse up to a full turn; azimuth 270 gives angle 360, not
    // 0.
    return AzimuteDeAnguloX(azimute);
}
