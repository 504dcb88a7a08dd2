// Dated tidal synthesis through the export: a tide from the reference
// constituent set against the hand formulas over a month change, a restart
// marched to its start time, no allocation within a month, unknown
// constituents and internal failures flagged, and concurrent calls from two
// threads.
#include "Kelvra.h"
#include "allocation_counter.h"
#include "tide_tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// One station with its own output arrays, as each tide object of the program
// holds them.
struct TideRun {
    const tide_test::TideTables& t;
    std::vector<int32_t> kon;
    std::vector<double> amp, pha, phabv1;
    std::vector<double> ch, chp, twoc, sig;
    std::vector<int32_t> indx;
    double latitude = 45.0, dt = 600.0, start = 0.0, restart = 0.0, end = 40 * 86400.0;
    int32_t day = 10, month = 3, year = 2021, IMMP = 0;

    TideRun(const tide_test::TideTables& tables, std::vector<int32_t> codes, std::vector<double> amplitudes,
            std::vector<double> phases, std::vector<double> offsets)
        : t(tables),
          kon(std::move(codes)),
          amp(std::move(amplitudes)),
          pha(std::move(phases)),
          phabv1(std::move(offsets))
    {
        const std::size_t n = kon.size() * phabv1.size();
        ch.assign(n, 5.0);
        chp.assign(n, 5.0);
        twoc.assign(kon.size(), 0.0);
        sig.assign(kon.size(), 0.0);
        indx.assign(kon.size(), 0);
    }

    int32_t call(double Tempo)
    {
        KelvraMontachdArgs a{};
        a.pha = pha.data();
        a.amp = amp.data();
        a.freq = t.freq.data();
        a.ampsat = t.ampsat.data();
        a.ph = t.ph.data();
        a.coef = t.coef.data();
        a.semi = t.semi.data();
        a.ch = ch.data();
        a.chp = chp.data();
        a.phabv1 = phabv1.data();
        a.twoc = twoc.data();
        a.sig = sig.data();
        a.kon = kon.data();
        a.konall = t.konall.data();
        a.konco = t.konco.data();
        a.ii = t.ii.data();
        a.jj = t.jj.data();
        a.kk = t.kk.data();
        a.ll = t.ll.data();
        a.mm = t.mm.data();
        a.nn = t.nn.data();
        a.nj = t.nj.data();
        a.ldel = t.ldel.data();
        a.mdel = t.mdel.data();
        a.ndel = t.ndel.data();
        a.ir = t.ir.data();
        a.indx = indx.data();
        a.Latitude = latitude;
        a.Tempo = Tempo;
        a.passoTempoModelo = dt;
        a.TEMPOINICIOSIMULACAO = start;
        a.TempoReinicio = restart;
        a.tempoFinal = end;
        a.ntc = static_cast<int32_t>(kon.size());
        a.ntotal = t.ntotal;
        a.ntidal = t.ntidal;
        a.nsat = t.nsat;
        a.ncar = t.ncar;
        a.nPontos = static_cast<int32_t>(phabv1.size());
        a.IDD0 = day;
        a.IMM0 = month;
        a.IYY0 = year;
        a.IMMP = &IMMP;
        return a.callWith(MONTACHD);
    }

    // The program's step: the recurrence, then the sum over constituents.
    void advance(std::vector<double>& level)
    {
        const std::size_t np = phabv1.size();
        level.assign(np, 0.0);
        for (std::size_t j = 0; j < kon.size(); ++j)
            for (std::size_t i = 0; i < np; ++i) {
                const std::size_t m = i + j * np;
                const double c = ch[m];
                ch[m] = twoc[j] * c - chp[m];
                chp[m] = c;
                level[i] += ch[m];
            }
    }
};

int32_t dayNumberOf(int d, int m, int y)
{
    // Days from 1 January of year 0 (= 1), proleptic Gregorian.
    const int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
    const long jdn = d + (153 * mm + 2) / 5 + 365L * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    return static_cast<int32_t>(jdn - 1721059);
}

// M2 from the modern mean elements and the classical nodal series.
double handM2(double absoluteHours, double amplitude, double phaseDeg)
{
    const double jd = absoluteHours / 24.0 + 1721058.5;
    const double T = (jd - 2451545.0) / 36525.0;
    const double s = 218.3164477 + 481267.88123421 * T, h = 280.46646 + 36000.76983 * T;
    const double N = (125.04452 - 1934.136261 * T) * kPi / 180.0;
    const double hours = absoluteHours - 24.0 * std::floor(absoluteHours / 24.0);
    const double V = 2.0 * (hours / 24.0 + (h - s) / 360.0);
    const double f = 1.0004 - 0.0373 * std::cos(N) + 0.0002 * std::cos(2 * N);
    const double u = -2.14 / 360.0 * std::sin(N);
    return f * amplitude * std::cos(2 * kPi * (V + u - phaseDeg / 360.0));
}

class TidalSynthesis : public ::testing::Test {
protected:
    tide_test::TideTables t = tide_test::loadTideTables();
};

// A single constituent from the simulation start across the change from
// March to April: every step's tide matches the hand value, and the month
// change rebuilds with the new month's corrections.
TEST_F(TidalSynthesis, SingleConstituentAgainstHandValues)
{
    TideRun run(t, {42}, {1.2}, {37.0}, {0.0, 1800.0});
    ASSERT_EQ(run.call(0.0), KELVRA_TIDE_OK);
    EXPECT_EQ(run.indx[0], t.position(42) + 1);
    EXPECT_NEAR(run.sig[0], 28.984104252 / 360.0, 1e-9);
    EXPECT_NEAR(run.twoc[0], 2 * std::cos(2 * kPi * run.sig[0] * run.dt / 3600.0), 1e-14);
    EXPECT_EQ(run.IMMP, 3);
    const double kd0 = dayNumberOf(10, 3, 2021);
    // Built one step behind the call time.
    for (std::size_t i = 0; i < 2; ++i) {
        const double at = 24.0 * kd0 + (run.phabv1[i] - run.dt) / 3600.0;
        EXPECT_NEAR(run.ch[i], handM2(at, 1.2, 37.0), 4e-3);
        EXPECT_NEAR(run.chp[i], handM2(at - run.dt / 3600.0, 1.2, 37.0), 4e-3);
    }
    std::vector<double> level;
    double worst = 0.0;
    int rebuilds = 0;
    for (int k = 0; k <= 30 * 144; ++k) {
        const double Tempo = k * run.dt;
        const int32_t before = run.IMMP;
        ASSERT_EQ(run.call(Tempo), KELVRA_TIDE_OK);
        rebuilds += run.IMMP != before;
        run.advance(level);
        for (std::size_t i = 0; i < 2; ++i)
            worst =
                std::max(worst, std::fabs(level[i] - handM2(24.0 * kd0 + (Tempo + run.phabv1[i]) / 3600.0, 1.2, 37.0)));
    }
    EXPECT_LT(worst, 5e-3);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(run.IMMP, 4);
}

// A restart at a whole number of steps after the start, on the set-up path,
// marches to the state of a continuous run one step before the restart.
TEST_F(TidalSynthesis, RestartMarchesToTheContinuousRun)
{
    const std::vector<int32_t> codes = {42, 49, 18, 11, 76};
    const std::vector<double> amps = {1.0, 0.4, 0.3, 0.2, 0.05}, phases = {10, 50, 100, 150, 200};
    TideRun continuous(t, codes, amps, phases, {0.0, 600.0, 1200.0});
    const int steps = 300;
    std::vector<double> level;
    for (int k = 0; k < steps; ++k) {
        ASSERT_EQ(continuous.call(k * continuous.dt), KELVRA_TIDE_OK);
        continuous.advance(level);
    }
    TideRun restarted(t, codes, amps, phases, {0.0, 600.0, 1200.0});
    restarted.restart = steps * restarted.dt;
    ASSERT_EQ(restarted.call(restarted.restart), KELVRA_TIDE_OK);
    for (std::size_t m = 0; m < continuous.ch.size(); ++m) {
        EXPECT_NEAR(restarted.ch[m], continuous.ch[m], 1e-9) << m;
        EXPECT_NEAR(restarted.chp[m], continuous.chp[m], 1e-9) << m;
    }
}

// Calls within a month only check the set-up: nothing is allocated.
TEST_F(TidalSynthesis, CallsWithinAMonthAllocateNothing)
{
    TideRun run(t, {42, 49}, {1.0, 0.4}, {10.0, 50.0}, {0.0, 600.0});
    ASSERT_EQ(run.call(0.0), KELVRA_TIDE_OK);
    const long before = hydro_test::allocationCount();
    for (int k = 1; k <= 10; ++k)
        ASSERT_EQ(run.call(k * run.dt), KELVRA_TIDE_OK);
    EXPECT_EQ(hydro_test::allocationCount() - before, 0);
    EXPECT_EQ(run.IMMP, 3);
}

TEST_F(TidalSynthesis, UnknownConstituentIsFlagged)
{
    TideRun run(t, {42, 9999}, {1.0, 1.0}, {0.0, 0.0}, {0.0});
    run.IMMP = 7;
    EXPECT_EQ(run.call(0.0), KELVRA_TIDE_UNKNOWN_CONSTITUENT);
    EXPECT_EQ(run.IMMP, 0);
    for (double v : run.ch)
        EXPECT_EQ(v, 0.0); // no stale contributions
    for (double v : run.chp)
        EXPECT_EQ(v, 0.0);
    // A running call without a successful set-up is flagged too.
    TideRun noSetup(t, {42}, {1.0}, {0.0}, {0.0});
    EXPECT_EQ(noSetup.call(3600.0), KELVRA_TIDE_UNKNOWN_CONSTITUENT);
    // An invalid reference date.
    TideRun badDate(t, {42}, {1.0}, {0.0}, {0.0});
    badDate.day = 30;
    badDate.month = 2;
    EXPECT_EQ(badDate.call(0.0), KELVRA_TIDE_BAD_DATE);
}

// Running out of memory while the tide is built is an internal failure, told
// apart from a station code problem, and leaves no stale contributions.
TEST_F(TidalSynthesis, OutOfMemoryIsAnInternalFailure)
{
    TideRun run(t, {42, 49}, {1.0, 0.4}, {10.0, 50.0}, {0.0, 600.0});
    int32_t code = 0;
    {
        hydro_test::FailingAllocations noMemory;
        code = run.call(0.0);
    }
    EXPECT_EQ(code, KELVRA_TIDE_INTERNAL_FAILURE);
    EXPECT_EQ(run.IMMP, 0);
    for (std::size_t m = 0; m < run.ch.size(); ++m) {
        EXPECT_EQ(run.ch[m], 0.0) << m;
        EXPECT_EQ(run.chp[m], 0.0) << m;
    }
    // With memory again the same call builds the tide.
    TideRun fresh(t, {42, 49}, {1.0, 0.4}, {10.0, 50.0}, {0.0, 600.0});
    ASSERT_EQ(fresh.call(0.0), KELVRA_TIDE_OK);
    ASSERT_EQ(run.call(0.0), KELVRA_TIDE_OK);
    EXPECT_EQ(run.ch, fresh.ch);
    EXPECT_EQ(run.IMMP, 3);
}

// Two stations stepped at the same time from two threads give exactly the
// results of serial runs.
TEST_F(TidalSynthesis, ConcurrentCallsMatchSerialCalls)
{
    auto makeA = [&] { return TideRun(t, {42, 49, 76, 82}, {1, 0.5, 0.1, 0.05}, {10, 20, 30, 40}, {0, 60, 120}); };
    auto makeB = [&] {
        TideRun r(t, {18, 11, 16, 42}, {0.4, 0.3, 0.1, 0.8}, {200, 100, 50, 5}, {0, 3600});
        r.latitude = -2.0;
        r.dt = 300.0;
        return r;
    };
    auto runAll = [](TideRun& r, int steps, std::vector<double>& trace) {
        std::vector<double> level;
        for (int k = 0; k <= steps; ++k) {
            if (r.call(k * r.dt) != KELVRA_TIDE_OK)
                return;
            r.advance(level);
            trace.insert(trace.end(), level.begin(), level.end());
        }
    };
    const int steps = 25 * 144;
    TideRun a1 = makeA(), b1 = makeB();
    std::vector<double> ta1, tb1, ta2, tb2;
    runAll(a1, steps, ta1);
    runAll(b1, 2 * steps, tb1);

    TideRun a2 = makeA(), b2 = makeB();
    std::atomic<bool> go{false};
    std::thread x([&] {
        while (!go) {
        }
        runAll(a2, steps, ta2);
    });
    std::thread y([&] {
        while (!go) {
        }
        runAll(b2, 2 * steps, tb2);
    });
    go = true;
    x.join();
    y.join();
    ASSERT_EQ(ta1.size(), ta2.size());
    ASSERT_EQ(tb1.size(), tb2.size());
    EXPECT_TRUE(ta1 == ta2);
    EXPECT_TRUE(tb1 == tb2);
    EXPECT_EQ(a1.IMMP, a2.IMMP);
}

} // namespace
