/*
 * Sums a station's harmonic terms into a height or its rate of change. Both take the values that
 * series_ gives for the hour of T and extend them linearly by dt, so slope is the exact derivative
 * of that model.
 */
#include "station_tide.h"

#include <cmath>

namespace corvane::tide {

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
}

StationTide::StationTide(const ConstituentTables& tables, const int32_t* positions, const double* amp, const double* G,
                         int32_t M, double latitude)
    : series_(tables, positions, M, latitude), amp_(amp, amp + M), lag_(G, G + M)
{
    // The series' phases are in cycles, so 90 degrees becomes 0.25.
    for (double& g : lag_)
        g /= 360.0;
}

double StationTide::height(double T)
{
    const ConstituentHour& h = series_.hourOf(T);
    const double dt = T - h.T0;
    double sum = 0.0;
    for (std::size_t j = 0; j < amp_.size(); ++j) {
        const double f = h.f0[j] + h.fRate[j] * dt;
        sum += f * amp_[j] * std::cos(kTwoPi * (h.phase0[j] + h.rate[j] * dt - lag_[j]));
    }
    return sum;
}

double StationTide::slope(double T)
{
    const ConstituentHour& h = series_.hourOf(T);
    const double dt = T - h.T0;
    double sum = 0.0;
    for (std::size_t j = 0; j < amp_.size(); ++j) {
        const double f = h.f0[j] + h.fRate[j] * dt;
        const double theta = kTwoPi * (h.phase0[j] + h.rate[j] * dt - lag_[j]);
        // Product rule: the first term comes from the changing factor f, the second from the
        // turning phase.
        sum += amp_[j] * (h.fRate[j] * std::cos(theta) - f * kTwoPi * h.rate[j] * std::sin(theta));
    }
    return sum;
}

void dayAndHour(int32_t kd, double minutes, int32_t& day, double& hour)
{
    // floor keeps times before the start day right: -30 minutes gives day -1 and 1410 minutes,
    // hour 23.5.
    double days = std::floor(minutes / 1440.0);
    double within = minutes - 1440.0 * days;
    // Rounds up to the next midnight, so that the hour does not come out as a hair under 24.
    if (within >= 1440.0 - 1e-7) {
        days += 1.0;
        within = 0.0;
    }
    if (within < 0.0)
        within = 0.0;
    day = kd + static_cast<int32_t>(days);
    hour = within / 60.0;
}

} // namespace corvane::tide
