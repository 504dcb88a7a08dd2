// The three-sample window of the boundary hydrographs: reads one query per
// series step, seeks the elapsed time, keeps up with model steps longer than
// the interval, stays on the last samples past the end, and interpolates
// within the samples' range.
#include "SeriesWindow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two series: step k holds k·k and 10 - k (k = 1..n), so a parabola through
// three consecutive samples reproduces the first exactly.
struct Series {
    std::vector<int32_t> reads;
    SeriesWindow::LePasso reader()
    {
        return [this](int32_t passo, std::vector<double>& v) {
            reads.push_back(passo);
            v[0] = double(passo) * passo;
            v[1] = 10.0 - passo;
        };
    }
};

constexpr double T0 = 1000, D = 600;
double sample0(double t)
{
    const double k = (t - T0) / D + 1;
    return k * k;
}

TEST(SeriesWindow, FollowsTheModelTimeOneQueryPerSeriesStep)
{
    SeriesWindow w;
    Series s;
    w.define(2, 20, T0, D);
    for (double t = T0; t <= T0 + 5 * D; t += 60) {
        w.cobre(t, s.reader());
        EXPECT_NEAR(w.valor(0, t), sample0(t), 1e-9) << t;
        EXPECT_NEAR(w.valor(1, t), 9.0 - (t - T0) / D, 1e-9) << t;
    }
    // Steps 1..8 once each: the window spans [t, t + 2D] at t = T0 + 5D.
    EXPECT_EQ(s.reads, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SeriesWindow, StartsAtTheElapsedTimeAndKeepsUpWithLongSteps)
{
    struct Case {
        double start, dt;
    } const cases[] = {{T0 + 4.5 * D, 60}, {T0, 3.5 * D}, {T0 + D, 2 * D}};
    for (const Case& c : cases) {
        SeriesWindow w;
        Series s;
        w.define(2, 40, T0, D);
        for (double t = c.start; t <= T0 + 30 * D; t += c.dt) {
            w.cobre(t, s.reader());
            ASSERT_LE(w.inicio(), t) << c.start << " " << c.dt;
            ASSERT_LT(t, w.inicio() + D) << c.start << " " << c.dt << ": the window fell behind";
            ASSERT_NEAR(w.valor(0, t), sample0(t), 1e-6) << t;
        }
        for (size_t i = 1; i < s.reads.size(); ++i)
            EXPECT_EQ(s.reads[i], s.reads[i - 1] + 1) << "every step read once, in order";
    }
}

TEST(SeriesWindow, PastTheEndStaysOnTheLastSamples)
{
    SeriesWindow w;
    Series s;
    w.define(2, 5, T0, D);
    w.cobre(T0 + 100 * D, s.reader());
    EXPECT_EQ(s.reads, (std::vector<int32_t>{3, 4, 5}));
    const double v = w.valor(0, T0 + 100 * D);
    EXPECT_GE(v, 9.0);
    EXPECT_LE(v, 25.0);
    EXPECT_EQ(w.valor(1, T0 + 100 * D), 5.0) << "a falling series clamps at its lowest sample";
}

TEST(SeriesWindow, ShortSeriesNeverReadsStepZeroOrBelow)
{
    SeriesWindow w;
    Series s;
    w.define(2, 2, T0, D);
    w.cobre(T0 + 10 * D, s.reader());
    for (int32_t p : s.reads)
        EXPECT_GE(p, 1);
    EXPECT_TRUE(std::isfinite(w.valor(0, T0 + 10 * D)));
}

} // namespace
