/*
 * Predicts a station's heights at even steps and, when asked, its extremes, and writes both to the
 * same DATE, TIME and HGTK arrays. predict first runs the table and period checks, which fill a
 * Plan and touch no output. It then builds the StationTide and writes the table's frequencies, the
 * heights and last the extremes. Times are counted in absolute hours, 24 times the day number plus
 * the minutes over 60.
 */
#include "prediction.h"

#include "constituent_series.h"
#include "extremes.h"
#include "station_tide.h"
#include "tide.h"

#include <cmath>
#include <optional>
#include <vector>

namespace corvane::previsao {

using tide::ConstituentTables;

namespace {

// Takes the date by value because GDAY works on references and overwrites the year when it rejects
// a date; the caller's arguments stay as they were.
std::optional<int32_t> dayNumber(int32_t year, int32_t month, int32_t day)
{
    int32_t kd = 0;
    if (!tide::GDAY(day, month, year, kd))
        return std::nullopt;
    return kd;
}

// Everything checked before a single value is written.
struct Plan {
    ConstituentTables tables;
    std::vector<int32_t> positions; // table position of each station constant
    double interval = 0.0;          // DTALT, adjusted when asked
    double heights = 0.0;           // N, as a double until it is known to fit
    int32_t kdHeights = 0, kdExtremes = 0;
};

int32_t checkTables(const PredictionArgs& a, Plan& plan)
{
    // Must come before the resize below, where a negative M would turn into a huge size.
    if (a.M < 0 || a.maxreg < 0)
        return PREVISAO_BAD_TABLES;
    plan.tables = tide::tablesOf(a);
    switch (tide::checkTables(plan.tables)) {
    case tide::TableCheck::badCounts:
        return PREVISAO_BAD_TABLES;
    case tide::TableCheck::unknownComponent:
        return PREVISAO_UNKNOWN_CONSTITUENT;
    case tide::TableCheck::ok:
        break;
    }
    plan.positions.resize(a.M);
    for (int32_t j = 0; j < a.M; ++j) {
        plan.positions[j] = tide::findConstituent(a.konall, a.ntotal, a.kon[j]);
        if (plan.positions[j] == 0)
            return PREVISAO_UNKNOWN_CONSTITUENT;
    }
    return PREVISAO_OK;
}

int32_t checkPeriods(const PredictionArgs& a, Plan& plan)
{
    if (!std::isfinite(a.DTALT) || a.DTALT <= 0.0 || !std::isfinite(a.MinIniAlt) || !std::isfinite(a.MinFimAlt))
        return PREVISAO_BAD_INTERVAL;
    // DTEXT = 0 means that no extremes are wanted, so their period and date are then left
    // unchecked.
    if (a.DTEXT != 0.0 && (!std::isfinite(a.DTEXT) || a.DTEXT < 0.0 || !std::isfinite(a.minFimExt)))
        return PREVISAO_BAD_INTERVAL;
    plan.interval = a.DTALT;
    // Adjusted before the heights are counted, so the count and the times both follow the adjusted
    // step.
    if (a.adjt == 1)
        adjustInterval(a.DTALT, &plan.interval);
    const auto kd = dayNumber(a.AnoIniAlt, a.mesIniAlt, a.diaIniAlt);
    if (!kd)
        return PREVISAO_BAD_DATE;
    plan.kdHeights = *kd;
    if (a.DTEXT != 0.0) {
        const auto kde = dayNumber(a.AnoIniExt, a.mesIniExt, a.diaIniExt);
        if (!kde)
            return PREVISAO_BAD_DATE;
        plan.kdExtremes = *kde;
    }
    // The end time itself gets no height: 0 to 1440 minutes at 60 gives 24 heights, the last at
    // 1380. The 1e-9 rescues a quotient that rounding left just under a whole number, and an end
    // before the start gives 0.
    plan.heights = std::max(0.0, std::floor((a.MinFimAlt - a.MinIniAlt) / plan.interval + 1e-9));
    // Compared as doubles, so a count that passes is at most maxreg and fits the later cast to
    // int32_t.
    return plan.heights > a.maxreg ? PREVISAO_CAPACITY : PREVISAO_OK;
}

// Frequencies of the whole table at the middle of the height series.
void writeFrequencies(const PredictionArgs& a, const Plan& plan)
{
    if (a.ntotal == 0)
        return;
    // For 24 hourly heights from minute 0 this is 0.5 * 23 * 60 = 690, or 11:30. With no heights
    // it is the start time.
    const double middle = a.MinIniAlt + 0.5 * std::max(0.0, plan.heights - 1.0) * plan.interval;
    std::vector<double> V(a.ntotal), U(a.ntotal), F(a.ntotal);
    tide::tableFrequencies(plan.tables, 24.0 * plan.kdHeights + middle / 60.0, a.lat, a.freq, V.data(), U.data(),
                           F.data());
}

void writeHeights(const PredictionArgs& a, const Plan& plan, tide::StationTide& station)
{
    const int32_t n = static_cast<int32_t>(plan.heights);
    const double origin = 24.0 * plan.kdHeights;
    for (int32_t k = 0; k < n; ++k) {
        // Computed from k rather than by adding up steps, so rounding does not build up along the
        // series.
        const double minutes = a.MinIniAlt + k * plan.interval;
        tide::dayAndHour(plan.kdHeights, minutes, a.DATE[k], a.TIME[k]);
        a.HGTK[k] = station.height(origin + minutes / 60.0);
    }
}

} // namespace

// Moves an interval to the nearest divisor of 60 and returns how many fit in an hour: 7 becomes 6
// and returns 10, and 25, halfway between 20 and 30, becomes 20. A non-finite interval leaves
// *adjusted untouched.
int32_t adjustInterval(double interval, double* adjusted)
{
    if (!std::isfinite(interval))
        return 0;
    // Anything below 1, negative values included, counts as 1; from 60 up the result stays 60.
    const double whole = std::max(1.0, std::round(interval));
    int32_t best = 60;
    if (whole < 60.0) {
        double distance = INFINITY;
        for (const int32_t d : {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60})
            if (std::fabs(whole - d) < distance) { // strict: a tie keeps the lower divisor
                distance = std::fabs(whole - d);
                best = d;
            }
    }
    *adjusted = static_cast<double>(static_cast<float>(best));
    return 60 / best;
}

int32_t predict(const PredictionArgs& a)
{
    Plan plan;
    if (const int32_t code = checkTables(a, plan); code != PREVISAO_OK)
        return code;
    if (const int32_t code = checkPeriods(a, plan); code != PREVISAO_OK)
        return code;

    // Relies on the checked tables and positions, and is built before the first output is written.
    tide::StationTide station(plan.tables, plan.positions.data(), a.amp, a.G, a.M, a.lat);
    writeFrequencies(a, plan);
    writeHeights(a, plan, station);
    *a.NRegExt = 0;
    if (a.DTEXT == 0.0)
        return PREVISAO_OK;
    const int64_t n = static_cast<int64_t>(plan.heights);
    // The extremes follow the n heights in the same arrays and may use only the maxreg - n entries
    // left.
    const tide::ExtremesResult found =
        tide::findExtremes(station, plan.kdExtremes, a.DTEXT, a.minFimExt, {a.DATE, a.TIME, a.HGTK, n, a.maxreg - n});
    *a.NRegExt = found.written;
    // This PREVISAO_CAPACITY comes with the heights and NRegExt already written, while the one
    // from checkPeriods comes before any output.
    return found.full ? PREVISAO_CAPACITY : PREVISAO_OK;
}

} // namespace corvane::previsao
