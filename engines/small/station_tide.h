// The tide of one station: heights and their time derivative at absolute
// hours from the station's harmonic constants, with the nodal corrections of
// the constituent set evaluated along the series.
#pragma once

#include "constituent_series.h"

#include <cstdint>
#include <vector>

namespace corvane::tide {

class StationTide {
public:
    // positions: 1-based table positions of the station's M constituents,
    // amp their amplitudes, G their phases in degrees. The tables must have
    // passed checkTables. Allocates here only.
    StationTide(const ConstituentTables& tables, const int32_t* positions, const double* amp, const double* G,
                int32_t M, double latitude);

    // h(T) = sum f A cos(2 pi (V + u) - G), at absolute hour T.
    double height(double T);
    // dh/dT in units per hour, from the same model.
    double slope(double T);

private:
    ConstituentSeries series_;
    std::vector<double> amp_, lag_; // lag: G in cycles
};

// Day number and hour of the day [0, 24) of a time given in minutes after
// 00:00 of day kd. Times within 1e-7 min below midnight count as midnight.
void dayAndHour(int32_t kd, double minutes, int32_t& day, double& hour);

} // namespace corvane::tide
