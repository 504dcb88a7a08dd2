// High and low waters of a station's tide: the interior local maxima and
// minima of heights sampled at a fixed interval, each refined to 1 s on the
// analytic time derivative.
#pragma once

#include "station_tide.h"

#include <cstdint>

namespace corvane::tide {

// Where the extremes go: entries first .. first + room - 1 of the three
// series arrays (0-based).
struct ExtremesOutput {
    int32_t* DATE;
    double* TIME;
    double* HGTK;
    int64_t first;
    int64_t room;
};

struct ExtremesResult {
    int32_t written = 0;
    bool full = false; // an extreme found no room left
};

// Samples the tide every `interval` minutes from 00:00 of day kd while below
// `end` minutes and writes each interior local maximum or minimum (the first
// of equal values), refined, in time order.
ExtremesResult findExtremes(StationTide& tide, int32_t kd, double interval, double end, const ExtremesOutput& out);

} // namespace corvane::tide
