// One call of PREVISAO on the reference constituent set: a station, its
// periods and output arrays filled with sentinels, so a test can see what
// the engine wrote and what it left alone.
#pragma once

#include "previsao.h"
#include "tide_tables.h"

#include <cstdint>
#include <vector>

namespace tide_test {

constexpr int32_t kDateSentinel = -7;
constexpr double kValueSentinel = 1.0e300;

// Day number of a date (GDAY); fails the test on an invalid date.
int32_t dayNumber(int day, int month, int year);

struct PredictionCase {
    TideTables t; // a copy: a test may break it
    std::vector<int32_t> kon;
    std::vector<double> amp, G;
    int32_t year = 2021, month = 1, day = 1;
    int32_t yearExt = 0, monthExt = 0, dayExt = 0;
    int32_t adjt = 0, maxreg = 1000;
    double lat = -23.0, DTALT = 30.0, DTEXT = 0.0, MinIniAlt = 0.0, MinFimAlt = 2880.0, minFimExt = 0.0;

    std::vector<int32_t> DATE;
    std::vector<double> TIME, HGTK, freq;
    int32_t NRegExt = kDateSentinel;

    explicit PredictionCase(const TideTables& tables) : t(tables) {}

    // Adds a station constant (code, amplitude, phase in degrees).
    PredictionCase& constant(int32_t code, double amplitude, double phase);
    // Extremes every `interval` minutes over `days` days from the given date.
    PredictionCase& extremes(int d, int m, int y, double interval, double days);

    // Sizes DATE, TIME and HGTK to maxreg and freq to ntotal, all filled
    // with sentinels, and calls PREVISAO.
    int32_t run();

    // Whether entries from..to-1 of the series (or freq, NRegExt) still hold
    // their sentinels.
    bool untouched(std::size_t from, std::size_t to) const;
    bool nothingWritten() const;
};

// The station of ten constituents used by several tests: Z0 and the main
// semidiurnal, diurnal and quarter-diurnal constituents.
void addTenConstituents(PredictionCase& c);

} // namespace tide_test
