// Every status the exports give, the outputs of INREF, the first row from
// given amplitudes, the mean level and the spectral sums, the release
// exports called out of turn, and no allocation inside the march.
#include "swelkin_case.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace swelkin_test;

namespace {

const auto wave = oneWave;

double flat10(double, double)
{
    return 10.0;
}

// Each row after the accepted first one changes a single value, so the status can be traced to it.
// A first row 0.005 m deep is above water level but still refused, because it lies under the
// default dry depth of 0.01 m.
TEST(Statuses, InrefRefusesSmallGridsCloseRowsAndADryFirstRow)
{
    const struct {
        int32_t MR, NR, ND;
        double dx, dy, firstRowDepth;
        int32_t status;
    } cases[] = {
        {10, 5, 1, 10.0, 10.0, 10.0, 0}, {1, 5, 1, 10.0, 10.0, 10.0, 1},   {10, 2, 1, 10.0, 10.0, 10.0, 1},
        {10, 5, 0, 10.0, 10.0, 10.0, 1}, {10, 5, 1, 10.0, 0.0, 10.0, 1},   {10, 5, 1, 0.0005, 10.0, 10.0, 3},
        {10, 5, 1, 10.0, 10.0, -2.0, 2}, {10, 5, 1, 10.0, 10.0, 0.005, 2},
    };
    for (const auto& c : cases) {
        // Only the points at exactly x = 0 take the case's depth; the rest of the bed stays 10 m
        // deep, so a refusal can come from the first row alone.
        const Bathymetry b(c.MR, c.NR, c.ND, c.dx, c.dy,
                           [&](double x, double) { return x == 0.0 ? c.firstRowDepth : 10.0; });
        const MonoResult r = runMono(b, {wave(8.0, 0.5, 0.0)}, Options{});
        EXPECT_EQ(r.inrefStatus, c.status) << c.MR << " x " << c.NR << " x " << c.ND << ", dx " << c.dx;
        // These outputs are checked for refused grids too, so INREF has to set them whatever
        // status it returns.
        EXPECT_EQ(r.maxSubRows, SWELKIN_MAX_SUB_ROWS);
        EXPECT_EQ(r.iu, 1);
        EXPECT_EQ(r.dconv1, 0.3048);
        EXPECT_EQ(r.dryDepth, 0.01);
    }
    const Bathymetry b(10, 5, 1, 10.0, 10.0, flat10);
    Options opt;
    opt.fDT = 0.5;
    EXPECT_EQ(runMono(b, {wave(8.0, 0.5, 0.0)}, opt).dryDepth, 0.5);
}

TEST(Statuses, GridCapsTheSubRowsAndSaysSoOncePerFrequency)
{
    // T 2 s in 10 m: L = 6.24 m, so a 100 m row spacing needs 81 sub-steps.
    const Bathymetry b(5, 5, 1, 100.0, 10.0, flat10);
    // Two equal waves over the four steps between five rows give eight entries, frequency by
    // frequency. The second 1 at index 4 shows that the report is renewed for each frequency, not
    // given once per run.
    const MonoResult r = runMono(b, {wave(2.0, 0.1, 0.0), wave(2.0, 0.1, 0.0)}, Options{});
    ASSERT_EQ(r.gridStatus.size(), 8u);
    EXPECT_EQ(r.gridStatus, (std::vector<int32_t>{1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.rows[1].md, SWELKIN_MAX_SUB_ROWS);
    // Within the cap: md - 1 sub-steps of at most a fifth of the wavelength.
    const Bathymetry fine(5, 5, 1, 20.0, 10.0, flat10);
    const MonoResult f = runMono(fine, {wave(2.0, 0.1, 0.0)}, Options{});
    EXPECT_EQ(f.gridStatus, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(f.rows[1].md, 18); // ceil(5 x 20 / 6.24) + 1
}

// The bed is flat, so the wave stays outside the range on later rows as well; the zeros after the
// first 2 show a report given once, not a condition that cleared. The same wave with fntype 1 must
// report nothing.
TEST(Statuses, StokesOutsideItsRangeIsReportedOnce)
{
    const Bathymetry b(8, 5, 1, 2.0, 5.0, [](double, double) { return 2.0; });
    Options opt;
    opt.fntype = 2;
    opt.fKAP = 0.0; // no breaking
    const MonoResult stokes = runMono(b, {wave(8.0, 0.3, 0.0)}, opt);
    EXPECT_EQ(stokes.fdcalcStatus, (std::vector<int32_t>{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_GT(stokes.rows[1].urs[2], 2.0);
    opt.fntype = 1;
    const MonoResult composite = runMono(b, {wave(8.0, 0.3, 0.0)}, opt);
    EXPECT_EQ(composite.fdcalcStatus, (std::vector<int32_t>(7, 0)));

    opt.fntype = 2;
    opt.fiwave = 3;
    const SpectralResult spectral = runSpectral(b, {wave(8.0, 0.3, 0.0)}, opt);
    EXPECT_EQ(spectral.shallowFlag, (std::vector<int32_t>{2, 0, 0, 0, 0, 0, 0}));
}

TEST(Statuses, SpectralLineWithoutEnergyIsReportedOnce)
{
    const Bathymetry b(6, 5, 1, 10.0, 10.0, flat10);
    Options opt;
    opt.fiwave = 3;
    // A zero amplitude passes INREF and is first reported by the march, in the first of the five
    // steps between six rows.
    const SpectralResult r = runSpectral(b, {wave(8.0, 0.0, 0.0)}, opt);
    ASSERT_EQ(r.inrefStatus, 0);
    EXPECT_EQ(r.fdcalcsStatus, (std::vector<int32_t>{2, 0, 0, 0, 0}));
    const SpectralResult lit = runSpectral(b, {wave(8.0, 0.5, 0.0)}, opt);
    EXPECT_EQ(lit.fdcalcsStatus, (std::vector<int32_t>(5, 0)));
}

TEST(Statuses, ARunFedWithTheLastRowOfAnotherContinuesIt)
{
    // The nested case: the last row of a run over the first half of a
    // slope, fed as the first row of a run over the second half.
    const auto slope = [](double x0) {
        return [x0](double x, double y) { return 12.0 - (x + x0) / 40.0 + 0.002 * y; };
    };
    // Rows are 5 m apart, so 21 rows cover 100 m. Shifting the second half by 100 m puts its row 0
    // on row 20 of the whole run, where the two are compared; all three grids share the same
    // points per row.
    const Bathymetry whole(41, 21, 2, 5.0, 10.0, slope(0.0));
    const Bathymetry first(21, 21, 2, 5.0, 10.0, slope(0.0));
    const Bathymetry second(21, 21, 2, 5.0, 10.0, slope(100.0));
    Options opt;
    opt.fIBC = 1;
    const std::vector<Wave> waves = {wave(8.0, 0.4, 12.0)};
    const MonoResult all = runMono(whole, waves, opt);
    const MonoResult offshore = runMono(first, waves, opt);
    opt.fiinput = 3;
    // The wave has zero amplitude here, so a correct height can only come from the fed row.
    const MonoResult fed = runMono(second, {wave(8.0, 0.0, 0.0)}, opt, {offshore.lastRow});
    ASSERT_EQ(fed.inrefStatus, 0);
    for (int32_t p = 0; p < whole.points(); ++p) {
        EXPECT_NEAR(fed.rows[0].height[p], all.rows[20].height[p], 1e-12) << p;
        EXPECT_NEAR(fed.rows.back().height[p], all.rows.back().height[p], 1e-9) << p;
        EXPECT_NEAR(std::abs(fed.lastRow[p] - all.lastRow[p]), 0.0, 1e-9) << p;
    }
    // The spectral run's last row feeds the same way.
    opt.fiinput = 1;
    opt.fiwave = 3;
    const SpectralResult specAll = runSpectral(whole, waves, opt);
    const SpectralResult specOffshore = runSpectral(first, waves, opt);
    opt.fiinput = 3;
    const SpectralResult specFed = runSpectral(second, waves, opt, specOffshore.lastRow);
    for (int32_t p = 0; p < whole.points(); ++p)
        EXPECT_NEAR(specFed.rows.back().height[p], specAll.rows.back().height[p], 1e-9) << p;
}

TEST(Statuses, SpectralHeightIsTheRmsOfItsComponents)
{
    const Bathymetry b(11, 5, 1, 10.0, 10.0, flat10);
    Options opt;
    opt.fiwave = 3;
    const SpectralResult r = runSpectral(b, {wave(8.0, 0.3, 0.0), wave(5.0, 0.4, 0.0)}, opt);
    // Amplitudes of 0.3 and 0.4 combine to 0.5, a height of 1 m, which the flat bed must keep on
    // every row; adding the heights directly would give 1.4 m.
    for (const SpectralRow& row : r.rows)
        EXPECT_NEAR(row.height[2], 2.0 * std::sqrt(0.3 * 0.3 + 0.4 * 0.4), 1e-9);
}

TEST(Statuses, MeanLevelIsTheSetDownOfTheShoalingWave)
{
    // Without breaking, eta = -H^2 k / (8 sinh 2kd) + its value offshore.
    const Bathymetry b(121, 5, 1, 5.0, 20.0, [](double x, double) { return 20.0 - x / 50.0; });
    const MonoResult r = runMono(b, {wave(8.0, 0.3, 0.0)}, Options{});
    const auto setDown = [&](const Row& row) {
        const double k = row.k[2], d = row.d[2], H = row.height[2];
        return -H * H * k / (8.0 * std::sinh(2.0 * k * d));
    };
    const double offshore = setDown(r.rows[0]);
    // Row numbers count from 1: rows 41, 81 and 121 lie at x = 200, 400 and 600 m, in depths of
    // 16, 12 and 8 m. The offshore value is subtracted because the computed level starts from zero
    // at the first row.
    for (int32_t row : {41, 81, 121}) {
        const double expected = setDown(r.rows[row - 1]) - offshore;
        EXPECT_NEAR(r.rows[row - 1].meanLevel[2], expected, 0.05 * std::abs(expected)) << "row " << row;
    }
}

TEST(Statuses, ReleaseOutOfTurnIsHarmless)
{
    // Both releases are called twice before this test runs anything, and LIBERAMEMS again between
    // the two runs. Each later run must still carry the 0.5 m amplitude through as a 1 m height.
    LIBERAMEMMPO1();
    LIBERAMEMMPO1();
    LIBERAMEMS();
    LIBERAMEMS();
    const Bathymetry b(6, 5, 1, 10.0, 10.0, flat10);
    const MonoResult r = runMono(b, {wave(8.0, 0.5, 0.0)}, Options{});
    EXPECT_NEAR(r.rows.back().height[2], 1.0, 1e-9);
    LIBERAMEMS();
    Options opt;
    opt.fiwave = 3;
    EXPECT_NEAR(runSpectral(b, {wave(8.0, 0.5, 0.0)}, opt).rows.back().height[2], 1.0, 1e-9);
}

TEST(Statuses, TheMarchAllocatesNothing)
{
    const Bathymetry b(31, 41, 2, 5.0, 10.0, [](double x, double y) { return 8.0 - x / 50.0 + 0.01 * y; });
    Options opt;
    opt.fIBC = 1;
    opt.fntype = 1;
    opt.fismooth = 1;
    opt.fPesoLocal = 0.6;
    opt.fIff[0] = opt.fIff[1] = opt.fIff[2] = 1;
    opt.fCoefAmortFundo = 0.02;
    const std::vector<Wave> waves = {wave(8.0, 0.8, 15.0), wave(6.0, 0.3, -10.0)};
    const MonoResult mono = runMono(b, waves, opt);
    // A count of zero after a refusal would prove nothing, so the run has to be accepted first.
    ASSERT_EQ(mono.inrefStatus, 0);
    EXPECT_EQ(mono.marchAllocations, 0);
    opt.fiwave = 3;
    const SpectralResult spec = runSpectral(b, waves, opt);
    ASSERT_EQ(spec.inrefStatus, 0);
    EXPECT_EQ(spec.marchAllocations, 0);
}

} // namespace

namespace {

TEST(Statuses, SurfaceOfEverySubRowIsTheRealPartOfTheWave)
{
    // 10 m deep, T 8 s: 40 m rows take 3 sub-steps (L = 92.3 m), md = 4.
    const Bathymetry b(6, 5, 1, 40.0, 10.0, flat10);
    const MonoResult r = runMono(b, {oneWave(8.0, 0.5, 0.0)}, Options{});
    ASSERT_EQ(r.rows[1].md, 4);
    // md counts the starting row as well, so a row spacing adds md - 1 new sub-rows: 5 x 40 / 92.3
    // = 2.17 rounds up to 3, and md is 4.
    const int32_t perRow = r.rows[1].md - 1;
    const double k = r.rows[0].k[0];
    ASSERT_EQ(r.surface.size(), static_cast<size_t>(perRow * (b.MR - 1) * b.points()));
    for (size_t n = 0; n < r.surface.size() / b.points(); ++n) {
        // The stored surface leaves out the first row, so n = 0 lies one sub-step in, at 40 / 3 =
        // 13.3 m. One k serves the whole channel because the bed is flat.
        const double x = (n + 1) * b.dx / perRow;
        EXPECT_NEAR(r.surface[n * b.points() + 2], 0.5 * std::cos(k * x), 1e-6) << "sub-row " << n;
    }
}

} // namespace
