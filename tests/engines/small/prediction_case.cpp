/*
 * Gathers a station and its periods, passes them to PREVISAO and shows which outputs the engine
 * wrote. The builder calls return the case itself so that they can be chained. A run refills the
 * outputs with sentinels before the engine gets their addresses, and the checks look for those
 * same sentinels, so they mean something only after a run.
 */
#include "prediction_case.h"

#include "tide.h"

#include <gtest/gtest.h>

namespace tide_test {

int32_t dayNumber(int day, int month, int year)
{
    int32_t kd = -1;
    EXPECT_TRUE(corvane::tide::GDAY(day, month, year, kd)) << day << "/" << month << "/" << year;
    return kd;
}

PredictionCase& PredictionCase::constant(int32_t code, double amplitude, double phase)
{
    // kon, amp and G stay parallel; run() passes the length of kon as the count for all three.
    kon.push_back(code);
    amp.push_back(amplitude);
    G.push_back(phase);
    return *this;
}

PredictionCase& PredictionCase::extremes(int d, int m, int y, double interval, double days)
{
    dayExt = d;
    monthExt = m;
    yearExt = y;
    DTEXT = interval;
    // Days become minutes: 2 days give 2880.
    minFimExt = days * 1440.0;
    return *this;
}

int32_t PredictionCase::run()
{
    // A negative maxreg would turn into a huge unsigned size in assign, so the arrays are left
    // empty, while the engine still receives the raw value below.
    DATE.assign(maxreg > 0 ? maxreg : 0, kDateSentinel);
    TIME.assign(DATE.size(), kValueSentinel);
    HGTK.assign(DATE.size(), kValueSentinel);
    freq.assign(t.ntotal, kValueSentinel);
    NRegExt = kDateSentinel;
    PrevisaoArgs a{};
    setTables(a, t);
    a.M = static_cast<int32_t>(kon.size());
    a.AnoIniAlt = year;
    a.mesIniAlt = month;
    a.diaIniAlt = day;
    a.AnoIniExt = yearExt;
    a.mesIniExt = monthExt;
    a.diaIniExt = dayExt;
    a.adjt = adjt;
    a.maxreg = maxreg;
    a.NRegExt = &NRegExt;
    a.lat = lat;
    a.DTALT = DTALT;
    a.DTEXT = DTEXT;
    a.MinIniAlt = MinIniAlt;
    a.MinFimAlt = MinFimAlt;
    a.minFimExt = minFimExt;
    a.DATE = DATE.data();
    a.freq = freq.data();
    a.amp = amp.data();
    a.G = G.data();
    a.HGTK = HGTK.data();
    a.TIME = TIME.data();
    a.kon = kon.data();
    return a.callWith(PREVISAO);
}

bool PredictionCase::untouched(std::size_t from, std::size_t to) const
{
    for (std::size_t k = from; k < to; ++k)
        if (DATE[k] != kDateSentinel || TIME[k] != kValueSentinel || HGTK[k] != kValueSentinel)
            return false;
    return true;
}

bool PredictionCase::nothingWritten() const
{
    for (double f : freq)
        if (f != kValueSentinel)
            return false;
    return NRegExt == kDateSentinel && untouched(0, DATE.size());
}

void addTenConstituents(PredictionCase& c)
{
    // The same codes, amplitudes and phases, in the same order, as tenConstants().
    c.constant(216, 0.80, 0.0)       // Z0
        .constant(42, 0.520, 96.0)   // M2
        .constant(49, 0.210, 101.5)  // S2
        .constant(37, 0.082, 140.0)  // N2
        .constant(18, 0.065, 152.0)  // K1
        .constant(11, 0.108, 83.0)   // O1
        .constant(9, 0.021, 60.0)    // Q1
        .constant(76, 0.031, 210.0)  // M4
        .constant(82, 0.018, 300.0)  // MS4
        .constant(72, 0.012, 180.0); // MN4
}

} // namespace tide_test
