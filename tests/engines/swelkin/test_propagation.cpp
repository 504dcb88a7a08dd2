// Whole one-wave and spectral runs checked on analytic solutions: linear
// shoaling on a plane beach, Snell's law over straight contours, diffraction
// behind a breakwater tip, breaking on a shelf and bed friction.
#include "swelkin_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

using namespace swelkin_test;

namespace {

// 1:50 plane beach from 20 m (x = 0) to 2 m (x = 900 m).
double beach(double x, double)
{
    return 20.0 - x / 50.0;
}

const auto wave = oneWave;

// Height on the line nearest the middle of the grid at the row of depth h
// on the beach.
double heightAtDepth(const MonoResult& r, const Bathymetry& b, double h, int32_t line)
{
    return r.rows[b.rowAt((20.0 - h) * 50.0) - 1].height[line * b.ND];
}

TEST(Propagation, UniformDepthNormalIncidenceKeepsHeightAndDirection)
{
    for (int32_t edges : {0, 1}) {
        const Bathymetry b(41, 11, 2, 10.0, 10.0, [](double, double) { return 10.0; });
        Options opt;
        opt.fIBC = edges;
        const MonoResult r = runMono(b, {wave(8.0, 0.5, 0.0)}, opt);
        ASSERT_EQ(r.inrefStatus, 0);
        ASSERT_EQ(static_cast<int32_t>(r.rows.size()), b.MR);
        for (int32_t row = 1; row <= b.MR; ++row) {
            for (int32_t p = 0; p < b.points(); ++p) {
                ASSERT_NEAR(r.rows[row - 1].height[p], 1.0, 1e-6) << "row " << row << " point " << p;
                ASSERT_NEAR(r.rows[row - 1].thet[p], 0.0, 1e-6) << "row " << row << " point " << p;
            }
        }
    }
}

TEST(Propagation, NormalIncidenceShoalingFollowsLinearTheory)
{
    const Bathymetry b(181, 5, 1, 5.0, 20.0, beach);
    const MonoResult r = runMono(b, {wave(8.0, 0.1, 0.0)}, Options{});
    ASSERT_EQ(r.inrefStatus, 0);
    const double H0 = r.rows[0].height[2];
    ASSERT_NEAR(H0, 0.2, 1e-12);
    const struct {
        double depth, ratio;
    } cases[] = {{10.0, 1.0159}, {5.0, 1.1140}, {3.0, 1.2256}, {2.0, 1.3349}};
    for (const auto& c : cases) {
        const double ratio = heightAtDepth(r, b, c.depth, 2) / H0;
        EXPECT_NEAR(ratio, c.ratio, 0.02 * c.ratio) << "at " << c.depth << " m";
    }
}

TEST(Propagation, ObliqueWavesRefractAsSnellsLaw)
{
    const Bathymetry b(171, 301, 1, 5.0, 10.0, beach);
    Options opt;
    opt.fIBC = 1;
    const MonoResult r = runMono(b, {wave(8.0, 0.1, 30.0)}, opt);
    ASSERT_EQ(r.inrefStatus, 0);
    const int32_t centre = 150;
    const double H0 = r.rows[0].height[centre];
    EXPECT_NEAR(r.rows[0].thet[centre], 30.0, 0.05);
    const struct {
        double depth, angle, ratio;
    } cases[] = {{10.0, 23.53, 0.9873}, {5.0, 17.39, 1.0612}, {3.0, 13.69, 1.1571}};
    for (const auto& c : cases) {
        const Row& row = r.rows[b.rowAt((20.0 - c.depth) * 50.0) - 1];
        EXPECT_NEAR(row.thet[centre], c.angle, 1.0) << "at " << c.depth << " m";
        EXPECT_NEAR(row.height[centre] / H0, c.ratio, 0.03 * c.ratio) << "at " << c.depth << " m";
    }
}

TEST(Propagation, DiffractionBehindABreakwaterTip)
{
    const double L = 70.90; // T 8 s in 10 m
    const int32_t tipRow = 3, ND = 2;
    const double dy = L / 10.0, y0 = -8.0 * L;
    Bathymetry b(tipRow + 101, 161, ND, L / 10.0, dy, [&](double x, double y) {
        const bool wall = std::abs(x - (tipRow - 1) * L / 10.0) < 1e-6 && y + y0 < -1e-6;
        return wall ? -1.0 : 10.0;
    });
    Options opt;
    opt.fIBC = 1;
    const MonoResult r = runMono(b, {wave(8.0, 0.5, 0.0)}, opt);
    ASSERT_EQ(r.inrefStatus, 0);
    const double H0 = r.rows[0].height[0];
    const int32_t tipLine = 80; // y = 0
    EXPECT_EQ(r.rows[tipRow - 1].height[(tipLine - 1) * ND], 0.0);
    const struct {
        double behind, y, ratio;
    } cases[] = {{5, -1, 0.308}, {5, 0, 0.526}, {5, 1, 0.896}, {10, -1, 0.346}, {10, 0, 0.518}, {10, 1, 0.776}};
    for (const auto& c : cases) {
        const Row& row = r.rows[tipRow - 1 + static_cast<int32_t>(c.behind * 10)];
        const int32_t line = tipLine + static_cast<int32_t>(c.y * 10);
        EXPECT_NEAR(row.height[line * ND] / H0, c.ratio, 0.05) << c.behind << " L behind, y = " << c.y << " L";
    }
}

// F(s) = (1 + i)/2 times the integral of exp(-i pi t^2 / 2) from -infinity
// to s (the Fresnel integral from 0 by Simpson's rule).
std::complex<double> fresnel(double s)
{
    const int n = 2 * static_cast<int>(2000.0 * (1.0 + std::abs(s)));
    const double h = s / n;
    std::complex<double> sum = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = i * h;
        const double weight = i == 0 || i == n ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += weight * std::exp(std::complex<double>(0.0, -std::numbers::pi * t * t / 2.0));
    }
    return std::complex<double>(0.5, 0.5) * (std::complex<double>(0.5, -0.5) + sum * (h / 3.0));
}

// Height ratio of the half-plane solution at (x, y), in wave numbers times
// metres: a rigid breakwater along y < 0 with its tip at the origin, waves
// along x. The first term is the incident wave diffracted at the tip, the
// second the wave reflected by the breakwater and diffracted round it.
double halfPlane(double kx, double ky, bool reflected = true)
{
    const double pi = std::numbers::pi;
    const double r = std::hypot(kx, ky);
    double theta = std::atan2(kx, -ky); // from the breakwater, 0..2 pi
    if (theta < 0.0)
        theta += 2.0 * pi;
    const double q = std::sqrt(4.0 * r / pi), in = pi / 2.0;
    std::complex<double> phi =
        std::exp(std::complex<double>(0.0, -r * std::cos(theta - in))) * fresnel(q * std::sin((theta - in) / 2.0));
    if (reflected)
        phi +=
            std::exp(std::complex<double>(0.0, -r * std::cos(theta + in))) * fresnel(-q * std::sin((theta + in) / 2.0));
    return std::abs(phi);
}

// Waves at normal incidence (T 8 s in 10 m) on a breakwater one row thick
// (row 3) along y < 0, its tip at the middle line of a grid `width`
// wavelengths wide, a tenth of a wavelength between rows and lines, two
// points per line, transmissive side edges.
struct Breakwater {
    static constexpr double L = 70.90;
    static constexpr int32_t tipRow = 3, ND = 2;
    Bathymetry b;
    Options opt;
    MonoResult r;
    int32_t middle = 0; // the point of the middle line
    double tipY = 0.0;  // of the tip from the middle line: halfway from the last dry to the first wet point
    double H0 = 0.0;

    explicit Breakwater(int32_t width)
        : b(tipRow + 101, width * 10 + 1, ND, L / 10.0, L / 10.0, [&](double x, double y) {
              const bool wall = std::abs(x - (tipRow - 1) * L / 10.0) < 1e-6 && y < width * L / 2.0 - 1e-6;
              return wall ? -1.0 : 10.0;
          })
    {
        const double d = L / 10.0;
        opt.fIBC = 1;
        r = runMono(b, {wave(8.0, 0.5, 0.0)}, opt);
        middle = width * 5 * ND;
        H0 = r.rows[0].height[0];
        const std::vector<double>& k = r.rows[tipRow - 1].k;
        int32_t firstWet = 0;
        while (firstWet < b.points() && !(k[firstWet] > 0.0))
            ++firstWet;
        tipY = (firstWet - 0.5 - middle) * d / ND;
    }
    // H / H0 at `behind` wavelengths behind the breakwater, y from the
    // middle line (a multiple of L / 20).
    double ratio(double behind, double y) const
    {
        const Row& row = r.rows[tipRow - 1 + static_cast<int32_t>(std::lround(behind * 10))];
        return row.height[middle + static_cast<int32_t>(std::lround(y / L * 20))] / H0;
    }
};

TEST(Propagation, DiffractionBehindABreakwaterTipFollowsTheHalfPlaneSolution)
{
    const Breakwater narrow(17), wide(34);
    ASSERT_EQ(narrow.r.inrefStatus, 0);
    ASSERT_EQ(wide.r.inrefStatus, 0);
    // The wall's last dry point lies a tenth of a wavelength below the
    // middle line, the first wet one halfway to it.
    ASSERT_NEAR(narrow.tipY, -0.075 * Breakwater::L, 1e-9);
    ASSERT_NEAR(wide.tipY, narrow.tipY, 1e-9);
    const double L = Breakwater::L, k = 2.0 * std::numbers::pi / L;
    for (double behind : {5.0, 10.0}) {
        for (int32_t i = -6; i <= 6; ++i) {
            const double y = i * L / 4.0;
            const double got = narrow.ratio(behind, y);
            const double x = behind * L, yt = y - narrow.tipY;
            EXPECT_NEAR(got, halfPlane(k * x, k * yt), 0.05) << behind << " L behind, y = " << y / L << " L";
            // Its part from the incident wave alone, which a one-way march
            // carries, more closely.
            EXPECT_NEAR(got, halfPlane(k * x, k * yt, false), 0.015) << behind << " L behind, y = " << y / L << " L";
            // Side edges twice as far away change nothing that matters.
            EXPECT_NEAR(wide.ratio(behind, y), got, 0.01) << behind << " L behind, y = " << y / L << " L";
        }
    }
}

// The spectral run takes the same land treatment in its internal sub-steps.
TEST(Propagation, OneComponentSpectrumBehindABreakwaterEqualsTheOneWaveRun)
{
    const Breakwater mono(17);
    Options opt = mono.opt;
    opt.fiwave = 3;
    const SpectralResult spec = runSpectral(mono.b, {wave(8.0, 0.5, 0.0)}, opt);
    ASSERT_EQ(spec.inrefStatus, 0);
    ASSERT_EQ(spec.rows.size(), mono.r.rows.size());
    for (size_t row = 0; row < spec.rows.size(); ++row)
        for (int32_t p = 0; p < mono.b.points(); ++p)
            ASSERT_NEAR(spec.rows[row].height[p], mono.r.rows[row].height[p], 1e-6)
                << "row " << row + 1 << " point " << p;
}

// A strip of land along one side ends: the waves spread into the water
// behind it and keep their energy flux, over a row of two depths whose
// wave numbers both differ from the row's mean (where land begins or ends
// the march damps only the lateral modes, not the phase of a point
// against that mean).
TEST(Propagation, WavesSpreadingBehindTheEndOfLandKeepTheirEnergyFlux)
{
    const double d = 7.09;
    const Bathymetry b(61, 41, 1, d, d, [&](double x, double y) {
        if (y > 35.5 * d && x < 9.5 * d)
            return -1.0;
        return y < 19.5 * d ? 10.0 : 4.0;
    });
    const MonoResult r = runMono(b, {wave(8.0, 0.2, 0.0)}, Options{});
    ASSERT_EQ(r.inrefStatus, 0);
    const auto flux = [&](const Row& row) {
        double sum = 0.0;
        for (int32_t p = 0; p < b.points(); ++p)
            sum += row.height[p] * row.height[p] * std::sqrt(row.p[p] * row.q[p]);
        return sum;
    };
    ASSERT_EQ(r.rows[9].k[40], 0.0);
    ASSERT_GT(r.rows[10].k[40], 0.0);
    EXPECT_NEAR(flux(r.rows.back()) / flux(r.rows[9]), 1.0, 0.01);
}

TEST(Propagation, BreakingOnAFlatShelf)
{
    const Bathymetry b(41, 5, 1, 1.0, 5.0, [](double, double) { return 2.0; });
    Options opt;
    opt.fKAP = 0.78;
    const MonoResult r = runMono(b, {wave(8.0, 0.9, 0.0)}, opt);
    ASSERT_EQ(r.inrefStatus, 0);
    const struct {
        double x, height;
    } cases[] = {{10.0, 1.367}, {20.0, 1.105}, {40.0, 0.877}};
    for (const auto& c : cases) {
        const Row& row = r.rows[b.rowAt(c.x) - 1];
        EXPECT_NEAR(row.height[2], c.height, 0.03 * c.height) << "at " << c.x << " m";
        EXPECT_EQ(row.ibr[2], 1) << "at " << c.x << " m";
    }
}

TEST(Propagation, BedFrictionDecaysAsTheQuadraticLaw)
{
    const Bathymetry b(101, 5, 1, 10.0, 10.0, [](double, double) { return 5.0; });
    Options opt;
    opt.fIff[0] = 1;
    opt.fCoefAmortFundo = 0.04;
    const MonoResult r = runMono(b, {wave(8.0, 0.5, 0.0)}, opt);
    ASSERT_EQ(r.inrefStatus, 0);
    EXPECT_NEAR(r.rows[b.rowAt(500.0) - 1].height[2], 0.9335, 0.01 * 0.9335);
    EXPECT_NEAR(r.rows[b.rowAt(1000.0) - 1].height[2], 0.8753, 0.01 * 0.8753);
}

TEST(Propagation, OneComponentSpectrumEqualsTheOneWaveRun)
{
    const Bathymetry b(61, 101, 2, 5.0, 10.0, beach);
    Options opt;
    opt.fIBC = 1;
    const std::vector<Wave> waves = {wave(8.0, 0.1, 20.0)};
    const MonoResult mono = runMono(b, waves, opt);
    opt.fiwave = 3;
    const SpectralResult spec = runSpectral(b, waves, opt);
    ASSERT_EQ(spec.inrefStatus, 0);
    ASSERT_EQ(spec.rows.size(), mono.rows.size());
    for (size_t row = 0; row < mono.rows.size(); ++row) {
        for (int32_t p = 0; p < b.points(); ++p) {
            ASSERT_NEAR(spec.rows[row].height[p], mono.rows[row].height[p], 1e-6)
                << "row " << row + 1 << " point " << p;
            if (row > 0) {
                ASSERT_NEAR(spec.rows[row].pointDir[p], mono.rows[row].thet[p], 1e-6) << "row " << row + 1;
            }
        }
    }
}

// The components of a frequency share the step's operator and are swept
// two at a time (the odd one alone): without breaking, friction or
// nonlinear dispersion each must march as if it were alone, over a beach
// whose depth also varies along the rows.
TEST(Propagation, ComponentsOfAFrequencyMarchAsIfAlone)
{
    const Bathymetry b(41, 61, 2, 5.0, 10.0, [](double x, double y) { return beach(x, y) + 0.5 * std::sin(y / 90.0); });
    Options opt;
    opt.fIBC = 1;
    opt.fiwave = 3;
    const std::vector<double> dirs = {-25.0, -10.0, 0.0, 15.0, 30.0};
    Wave all;
    all.period = 8.0;
    for (double d : dirs) {
        all.amp.push_back(0.05);
        all.dir.push_back(d);
    }
    const SpectralResult together = runSpectral(b, {all}, opt);
    ASSERT_EQ(together.inrefStatus, 0);
    const int32_t n = b.points();
    ASSERT_EQ(together.lastRow.size(), dirs.size() * n);
    for (size_t c = 0; c < dirs.size(); ++c) {
        const SpectralResult alone = runSpectral(b, {wave(8.0, 0.05, dirs[c])}, opt);
        double largest = 0.0;
        for (int32_t p = 0; p < n; ++p) {
            largest = std::max(largest, std::abs(alone.lastRow[p]));
            ASSERT_NEAR(std::abs(together.lastRow[c * n + p] - alone.lastRow[p]), 0.0, 1e-9)
                << "component " << c << " point " << p;
        }
        EXPECT_GT(largest, 0.03) << "component " << c;
    }
}

} // namespace

namespace {

// Wave number of the Doppler relation (omega - k U)^2 = g k tanh(kd), by
// bisection.
double dopplerWaveNumber(double omega, double d, double U)
{
    double lo = 1e-6, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double k = 0.5 * (lo + hi);
        const double s = omega - k * U;
        (s * s > 9.81 * k * std::tanh(k * d) ? lo : hi) = k;
    }
    return 0.5 * (lo + hi);
}

TEST(Propagation, ACurrentAlongTheWavesKeepsTheirActionFlux)
{
    // 10 m deep, T 8 s, the current growing from 0 to 0.5 m/s over 500 m.
    Bathymetry b(101, 5, 1, 5.0, 10.0, [](double, double) { return 10.0; });
    for (int32_t l = 0; l < b.NR; ++l)
        for (int32_t r = 1; r <= b.MR; ++r)
            b.fUR[l * b.MR + r - 1] = 0.5 * b.x(r) / 500.0;
    Options opt;
    opt.fICUR = 1;
    const MonoResult r = runMono(b, {oneWave(8.0, 0.5, 0.0)}, opt);
    ASSERT_EQ(r.inrefStatus, 0);
    const double omega = 2.0 * std::numbers::pi / 8.0;
    const auto actionSpeed = [&](double U) {
        const double k = dopplerWaveNumber(omega, 10.0, U);
        const double sigma = omega - k * U;
        const double cg = 0.5 * (1.0 + 2.0 * k * 10.0 / std::sinh(2.0 * k * 10.0)) * sigma / k;
        return (cg + U) / sigma;
    };
    const double expected = std::sqrt(actionSpeed(0.0) / actionSpeed(0.5));
    EXPECT_NEAR(r.rows.back().height[2] / r.rows[0].height[2], expected, 1e-3 * expected);
    EXPECT_LT(expected, 0.95); // a following current lowers the waves
    EXPECT_NEAR(r.rows.back().k[2], dopplerWaveNumber(omega, 10.0, 0.5), 1e-9);
}

} // namespace
