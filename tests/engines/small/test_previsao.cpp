// Tide prediction through the exports of libprevisao.so: the interval
// adjustment, sample counts and dates, single constituents against known
// values, a compound station against ASTRO evaluated at every sample, high
// and low waters, capacity, refused input and two threads at once.
#include "prediction_case.h"
#include "previsao.h"
#include "tide.h"
#include "tide_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace tide_test;

namespace {

// The tests fill a PredictionCase from one shared set of tables, call run and examine HGTK, DATE
// and TIME. Those arrays hold the heights first and the high and low waters straight after them,
// so MinFimAlt = 0 leaves extremes alone, starting at index 0. maxreg is the room for both
// together. Expected values come from short hand calculations, from ASTRO called directly, or from
// a second prediction around a reported time.
constexpr double kTwoPi = 6.283185307179586476925286766559;

// Loaded once, on first use, and shared as const. Tests that damage the tables do so in the copy
// inside their PredictionCase.
const TideTables& tables()
{
    static const TideTables t = loadTideTables();
    return t;
}

TEST(IntervalAdjustment, NearestDivisorOfAnHour)
{
    // The return value is the number of samples per hour: 45 becomes 30 and gives 2. Halfway
    // values go to the smaller divisor (45 to 30, 8 to 6, 25 to 20), except 2.5, which goes up to
    // 3. Values outside the range end at 1 or 60.
    const struct {
        double interval, adjusted;
    } cases[] = {{45, 30}, {7, 6},   {0.4, 1}, {2.5, 3},   {8, 6},  {25, 20},
                 {40, 30}, {50, 60}, {61, 60}, {1000, 60}, {-3, 1}, {14.5, 15}};
    for (const auto& c : cases) {
        double adjusted = -1.0;
        EXPECT_EQ(AJUSTADT(c.interval, &adjusted), static_cast<int32_t>(60 / c.adjusted)) << c.interval;
        EXPECT_EQ(adjusted, c.adjusted) << c.interval;
    }
    // Input that is not finite gives 0 samples and leaves the output variable alone, hence the -1
    // set beforehand.
    for (const double bad : {NAN, INFINITY, -INFINITY}) {
        double adjusted = -1.0;
        EXPECT_EQ(AJUSTADT(bad, &adjusted), 0);
        EXPECT_EQ(adjusted, -1.0);
    }
}

TEST(PredictionCounts, HeightsPerPeriodAndInterval)
{
    const int32_t kd = dayNumber(1, 3, 2021);
    // The end of the period is not sampled: 2880 min at 30 min give 96 heights, the last at 47.5
    // h, which is 23.5 h on the second day. At 45 min taken as given there are 64, the last at 63
    // * 45 min = 47.25 h.
    const struct {
        double start, end, interval;
        int32_t adjt, count;
        double lastHour;
        int32_t lastDay;
    } cases[] = {
        {0, 2880, 30, 0, 96, 23.5, kd + 1},                  // two whole days
        {0, (172800 + 1800) / 60.0, 30, 0, 97, 0.0, kd + 2}, // the tide curve's defaults
        {0, 2880, 45, 1, 96, 23.5, kd + 1},                  // 45 min adjusted to 30
        {0, 2880, 7, 1, 480, 23.9, kd + 1},                  // 7 min adjusted to 6
        {0, 2880, 45, 0, 64, 23.25, kd + 1},                 // 45 min as given
        {600, 600, 30, 0, 0, 0, 0},                          // empty period
    };
    for (const auto& c : cases) {
        PredictionCase p(tables());
        p.day = 1;
        p.month = 3;
        p.constant(42, 1.0, 0.0);
        p.MinIniAlt = c.start;
        p.MinFimAlt = c.end;
        p.DTALT = c.interval;
        p.adjt = c.adjt;
        ASSERT_EQ(p.run(), PREVISAO_OK) << c.interval;
        EXPECT_EQ(p.NRegExt, 0);
        // Entries from the count onward must still hold their sentinels. For the empty period that
        // means the whole arrays, and the checks below are skipped because count - 1 would be -1.
        EXPECT_TRUE(p.untouched(c.count, p.DATE.size())) << c.interval;
        if (c.count == 0)
            continue;
        EXPECT_NE(p.HGTK[c.count - 1], kValueSentinel);
        EXPECT_EQ(p.DATE[0], kd);
        EXPECT_EQ(p.TIME[0], 0.0);
        EXPECT_EQ(p.DATE[c.count - 1], c.lastDay) << c.interval;
        EXPECT_NEAR(p.TIME[c.count - 1], c.lastHour, 1e-12) << c.interval;
        for (int32_t k = 0; k < c.count; ++k)
            ASSERT_TRUE(p.TIME[k] >= 0.0 && p.TIME[k] < 24.0) << k;
    }
}

TEST(PredictionCounts, DayNumbersCountFromTheEndOf1899)
{
    // Day 1 is 1 January of year 0, which makes 31 December 1899 day 693961. The default 96
    // half-hour samples cover two days, so the last falls on that date.
    PredictionCase p(tables());
    p.day = 30;
    p.month = 12;
    p.year = 1899;
    p.constant(216, 1.0, 0.0);
    ASSERT_EQ(p.run(), PREVISAO_OK);
    EXPECT_EQ(p.DATE[0], 693960);
    EXPECT_EQ(p.DATE[95], 693961);
}

TEST(SingleConstituent, MeanLevelIsConstant)
{
    for (const double phase : {0.0, 180.0}) {
        PredictionCase p(tables());
        // Constituent 216 has frequency 0, so the height is just amplitude times the cosine of the
        // phase, and 180 degrees flips the sign.
        p.constant(216, 0.8, phase);
        ASSERT_EQ(p.run(), PREVISAO_OK);
        for (int k = 0; k < 96; ++k)
            ASSERT_NEAR(p.HGTK[k], phase == 0.0 ? 0.8 : -0.8, 1e-12) << k;
    }
}

// M2 of 1 m at 0 degrees from 1 January 2021 00:00 at -23 degrees: f 0.99353,
// u -0.00595 and V 0.85005 cycles at 00:00.
TEST(SingleConstituent, M2AtKnownTimes)
{
    PredictionCase p(tables());
    p.constant(42, 1.0, 0.0);
    // Six hours are about 0.483 of an M2 cycle of 12.42 h, so the sign changes from one sample to
    // the next while the size slowly drifts.
    p.DTALT = 360.0;
    p.MinFimAlt = 1440.0;
    ASSERT_EQ(p.run(), PREVISAO_OK);
    EXPECT_NEAR(p.HGTK[0], 0.5538, 1e-4);
    EXPECT_NEAR(p.HGTK[1], -0.4630, 1e-4);
    EXPECT_NEAR(p.HGTK[2], 0.3671, 1e-4);
    EXPECT_NEAR(p.HGTK[0], 0.99353 * std::cos(kTwoPi * (0.85005 - 0.00595)), 1e-4);
}

// The formula evaluated in the test with ASTRO of the full table at every
// sample.
class CompoundStation : public ::testing::Test {
protected:
    const TideTables& t = tables();
    std::vector<double> V, U, F, freq;

    double reference(const PredictionCase& p, double absoluteHours)
    {
        V.assign(t.ntotal, 0.0);
        U.assign(t.ntotal, 0.0);
        F.assign(t.ntotal, 0.0);
        // ASTRO also writes frequencies, those of the shallow-water constituents, so it works on a
        // copy of the shared table.
        freq = t.freq;
        EXPECT_EQ(corvane::tide::ASTRO(t.ntotal, t.ntidal, t.nsat, t.ncar, absoluteHours, p.lat, t.ii.data(),
                                       t.jj.data(), t.kk.data(), t.ll.data(), t.mm.data(), t.nn.data(), t.nj.data(),
                                       t.semi.data(), t.ldel.data(), t.mdel.data(), t.ndel.data(), t.ir.data(),
                                       t.ampsat.data(), t.ph.data(), V.data(), U.data(), F.data(), t.coef.data(),
                                       freq.data(), t.konall.data(), t.konco.data()),
                  0);
        double h = 0.0;
        for (std::size_t j = 0; j < p.kon.size(); ++j) {
            const int k = t.position(p.kon[j]);
            // V and U are in cycles and G in degrees, so both are brought to radians before the
            // cosine. kon holds constituent codes, which position turns into table indexes.
            h += F[k] * p.amp[j] * std::cos(kTwoPi * (V[k] + U[k]) - p.G[j] * kTwoPi / 360.0);
        }
        return h;
    }

    void expectReference(double interval, double days, double tolerance)
    {
        PredictionCase p(t);
        addTenConstituents(p);
        p.DTALT = interval;
        p.MinFimAlt = days * 1440.0;
        // The division is cut to a whole number: 40 days at 7 min are 57600 / 7 = 8228.57, so 8228
        // samples, and the run must fit in that many.
        p.maxreg = static_cast<int32_t>(days * 1440.0 / interval);
        ASSERT_EQ(p.run(), PREVISAO_OK);
        const double origin = 24.0 * dayNumber(p.day, p.month, p.year);
        double worst = 0.0;
        for (int32_t k = 0; k < p.maxreg; ++k)
            worst = std::max(worst, std::fabs(p.HGTK[k] - reference(p, origin + k * interval / 60.0)));
        EXPECT_LT(worst, tolerance) << interval;
    }
};

TEST_F(CompoundStation, YearAtOneHourMatchesAstroAtEverySample)
{
    expectReference(60.0, 365.0, 1e-9);
}

TEST_F(CompoundStation, OffTheHourSamplesStayWithinTabulationTolerance)
{
    // At 7 min only one sample in 60 falls on a full hour, and the allowed error is 1e-7 instead
    // of the 1e-9 of the hourly test.
    expectReference(7.0, 40.0, 1e-7);
}

TEST_F(CompoundStation, FrequenciesOfTheWholeTable)
{
    // The station has ten constituents, yet run returns frequencies for the whole table, including
    // compound ones built from their components.
    PredictionCase p(t);
    addTenConstituents(p);
    p.MinFimAlt = 365 * 1440.0;
    p.DTALT = 60.0;
    p.maxreg = 8760;
    ASSERT_EQ(p.run(), PREVISAO_OK);
    // Main constituents agree with the catalogue speeds (degrees per hour).
    for (int k = 0; k < t.ntidal; ++k)
        EXPECT_NEAR(p.freq[k] * 360.0, t.freq[k] * 360.0, 2e-6) << t.names[k];
    EXPECT_EQ(p.freq[t.position(216)], 0.0);
    const int M2 = t.position(42), S2 = t.position(49);
    EXPECT_NEAR(p.freq[t.position(76)], 2.0 * p.freq[M2], 1e-15);        // M4
    EXPECT_NEAR(p.freq[t.position(82)], p.freq[M2] + p.freq[S2], 1e-15); // MS4
    EXPECT_NEAR(p.freq[S2], 1.0 / 12.0, 1e-12);
}

void expectTurningPoints(double interval);

// Heights of the station every 0.1 s over +-1 s around an absolute time.
std::vector<double> around(const PredictionCase& station, int32_t day, double hour)
{
    PredictionCase p(station.t);
    p.kon = station.kon;
    p.amp = station.amp;
    p.G = station.G;
    p.lat = station.lat;
    corvane::tide::DMY(day, p.day, p.month, p.year);
    p.DTALT = 0.1 / 60.0;
    // The window starts one second early and steps by 0.1 s, so of its 21 samples index 10 falls
    // on the reported time.
    p.MinIniAlt = hour * 60.0 - 1.0 / 60.0;
    p.MinFimAlt = p.MinIniAlt + 21 * p.DTALT;
    p.maxreg = 21;
    EXPECT_EQ(p.run(), PREVISAO_OK);
    return p.HGTK;
}

TEST(Extremes, ReportedTimesAreTurningPointsWithinOneSecond)
{
    for (const double interval : {10.0, 60.0, 7.0})
        expectTurningPoints(interval);
}

void expectTurningPoints(double interval)
{
    SCOPED_TRACE(interval);
    PredictionCase p(tables());
    addTenConstituents(p);
    p.MinFimAlt = 0.0;
    p.extremes(1, 3, 2021, interval, 15.0);
    ASSERT_EQ(p.run(), PREVISAO_OK);
    ASSERT_GT(p.NRegExt, 50);
    for (int32_t e = 0; e < p.NRegExt; ++e) {
        const std::vector<double> h = around(p, p.DATE[e], p.TIME[e]);
        const auto top = std::max_element(h.begin(), h.end()) - h.begin();
        const auto bottom = std::min_element(h.begin(), h.end()) - h.begin();
        // A centre above the window's first sample means high water. The turn must lie strictly
        // inside the window, since a maximum or minimum at either end would only show a height
        // still rising or falling. Near a 1 m M2 crest the drop within a second is about 1e-8 m,
        // still well above double rounding.
        const bool high = h[10] > h[0];
        const auto turn = high ? top : bottom;
        EXPECT_TRUE(turn > 0 && turn < 20) << "extreme " << e << " at " << p.DATE[e] << " " << p.TIME[e];
        EXPECT_NEAR(h[10], p.HGTK[e], 1e-9);
        if (e > 0) {
            // The day difference carries the gap across midnight. A gap over one hour rules out
            // the same turn being reported twice.
            const double gap = (p.DATE[e] - p.DATE[e - 1]) * 24.0 + p.TIME[e] - p.TIME[e - 1];
            EXPECT_GT(gap, 1.0) << e;
        }
    }
}

TEST(Extremes, M2AloneAlternatesEveryHalfTidalCycle)
{
    PredictionCase p(tables());
    p.constant(42, 1.0, 0.0);
    p.maxreg = 200;
    p.MinFimAlt = 0.0;
    // Twenty days are 480 h, and 480 / 6.2103 gives about 77 extremes, so at least 75 are asked
    // for.
    p.extremes(10, 6, 2021, 10.0, 20.0);
    ASSERT_EQ(p.run(), PREVISAO_OK);
    ASSERT_GE(p.NRegExt, 75);
    const TideTables& t = tables();
    std::vector<double> V(t.ntotal), U(t.ntotal), F(t.ntotal), freq(t.freq);
    for (int32_t e = 0; e < p.NRegExt; ++e) {
        const double hours = 24.0 * p.DATE[e] + p.TIME[e];
        corvane::tide::ASTRO(t.ntotal, t.ntidal, t.nsat, t.ncar, hours, p.lat, t.ii.data(), t.jj.data(), t.kk.data(),
                             t.ll.data(), t.mm.data(), t.nn.data(), t.nj.data(), t.semi.data(), t.ldel.data(),
                             t.mdel.data(), t.ndel.data(), t.ir.data(), t.ampsat.data(), t.ph.data(), V.data(),
                             U.data(), F.data(), t.coef.data(), freq.data(), t.konall.data(), t.konco.data());
        const double f = F[t.position(42)];
        // With an amplitude of 1 m the cosine is 1 or -1 at a turn, so the height's size is the
        // nodal factor f, computed afresh for the time of each extreme.
        EXPECT_NEAR(std::fabs(p.HGTK[e]), f, 1e-6) << e;
        if (e > 0) {
            EXPECT_LT(p.HGTK[e] * p.HGTK[e - 1], 0.0) << "highs and lows alternate at " << e;
            const double gap = (p.DATE[e] - p.DATE[e - 1]) * 24.0 + p.TIME[e] - p.TIME[e - 1];
            EXPECT_NEAR(gap, 6.2103, 2e-3) << e;
        }
    }
}

TEST(Capacity, HeightsBeyondTheArraysWriteNothing)
{
    PredictionCase p(tables());
    p.constant(42, 1.0, 0.0);
    // The default period needs 96 heights, so room for 95 is one short and the run is refused as a
    // whole.
    p.maxreg = 95;
    EXPECT_EQ(p.run(), PREVISAO_CAPACITY);
    EXPECT_TRUE(p.nothingWritten());
}

TEST(Capacity, ExtremesStopAtTheLastEntry)
{
    PredictionCase p(tables());
    p.constant(42, 1.0, 0.0);
    p.maxreg = 100;
    // The 96 heights leave entries 96 to 99. Unlike heights, extremes that fit are kept and
    // counted although the code is PREVISAO_CAPACITY.
    p.extremes(1, 1, 2021, 10.0, 2.0); // about 8 extremes, room for 4
    EXPECT_EQ(p.run(), PREVISAO_CAPACITY);
    EXPECT_EQ(p.NRegExt, 4);
    for (int e = 96; e < 100; ++e) {
        EXPECT_NE(p.HGTK[e], kValueSentinel) << e;
        // Four M2 extremes span about 18.6 h, so they cross midnight at most once. A time earlier
        // than the first one's therefore belongs to the next day.
        EXPECT_EQ(p.DATE[e], dayNumber(1, 1, 2021) + (p.TIME[e] < p.TIME[96] ? 1 : 0)) << e;
    }
}

TEST(RefusedInput, EachItsCodeAndNothingWritten)
{
    // Each row breaks one thing in a case that is otherwise valid. Raising an entry of nj by 1
    // makes the satellite or component counts add up to one more than nsat or ncar.
    const struct {
        const char* what;
        void (*breakIt)(PredictionCase&);
        int32_t code;
    } cases[] = {
        {"interval 0", [](PredictionCase& p) { p.DTALT = 0.0; }, PREVISAO_BAD_INTERVAL},
        {"interval 0 adjusted",
         [](PredictionCase& p) {
             // AJUSTADT turns even -3 into 1 min, so adjusting first would hide a bad interval.
             // The run has to test the value as given.
             p.DTALT = 0.0;
             p.adjt = 1;
         },
         PREVISAO_BAD_INTERVAL},
        {"interval -1", [](PredictionCase& p) { p.DTALT = -1.0; }, PREVISAO_BAD_INTERVAL},
        {"interval NaN", [](PredictionCase& p) { p.DTALT = NAN; }, PREVISAO_BAD_INTERVAL},
        {"extremes interval NaN", [](PredictionCase& p) { p.extremes(1, 1, 2021, NAN, 1.0); }, PREVISAO_BAD_INTERVAL},
        {"end not finite", [](PredictionCase& p) { p.MinFimAlt = INFINITY; }, PREVISAO_BAD_INTERVAL},
        {"31 February",
         [](PredictionCase& p) {
             p.day = 31;
             p.month = 2;
         },
         PREVISAO_BAD_DATE},
        {"extremes on 30 February", [](PredictionCase& p) { p.extremes(30, 2, 2021, 10.0, 1.0); }, PREVISAO_BAD_DATE},
        {"code 999", [](PredictionCase& p) { p.constant(999, 0.1, 0.0); }, PREVISAO_UNKNOWN_CONSTITUENT},
        {"component 9999", [](PredictionCase& p) { p.t.konco[p.t.konco.size() / 2] = 9999; },
         PREVISAO_UNKNOWN_CONSTITUENT},
        {"satellites nsat + 1", [](PredictionCase& p) { ++p.t.nj[3]; }, PREVISAO_BAD_TABLES},
        {"components ncar + 1", [](PredictionCase& p) { ++p.t.nj[p.t.ntidal + 2]; }, PREVISAO_BAD_TABLES},
        {"negative count", [](PredictionCase& p) { p.t.nsat = -1; }, PREVISAO_BAD_TABLES},
    };
    for (const auto& c : cases) {
        PredictionCase p(tables());
        p.constant(42, 1.0, 0.0).constant(18, 0.3, 45.0);
        c.breakIt(p);
        EXPECT_EQ(p.run(), c.code) << c.what;
        EXPECT_TRUE(p.nothingWritten()) << c.what;
    }
}

TEST(Concurrency, TwoStationsAtOnceGiveTheSerialResults)
{
    PredictionCase a(tables()), b(tables());
    addTenConstituents(a);
    b.constant(42, 1.3, 10.0).constant(18, 0.4, 200.0).constant(80, 0.05, 33.0);
    b.lat = 51.0;
    for (PredictionCase* p : {&a, &b}) {
        p->DTALT = 10.0;
        p->MinFimAlt = 60 * 1440.0;
        // Sixty days at 10 min take 8640 entries, which leaves 360 for about 116 extremes in 30
        // days.
        p->maxreg = 9000;
        p->extremes(1, 1, 2021, 10.0, 30.0);
    }
    ASSERT_EQ(a.run(), PREVISAO_OK);
    ASSERT_EQ(b.run(), PREVISAO_OK);
    // The second run overwrites HGTK, so the serial results are copied first. The stations differ
    // in constituents and latitude, so working data shared between the threads would show up in
    // the exact comparison.
    const std::vector<double> serialA = a.HGTK, serialB = b.HGTK;
    int32_t codeA = -1, codeB = -1;
    std::thread ta([&] { codeA = a.run(); });
    std::thread tb([&] { codeB = b.run(); });
    ta.join();
    tb.join();
    EXPECT_EQ(codeA, PREVISAO_OK);
    EXPECT_EQ(codeB, PREVISAO_OK);
    EXPECT_EQ(a.HGTK, serialA);
    EXPECT_EQ(b.HGTK, serialB);
}

} // namespace
