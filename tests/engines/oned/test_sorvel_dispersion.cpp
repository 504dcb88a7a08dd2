// Derivative weights of the three-point stencils and the dispersion
// coefficients of the transport step.
#include "channel_case.h"
#include "sorvel_step.h"

#include <gtest/gtest.h>

#include <cmath>

using sorvel_test::ChannelCase;

namespace {

// Position 1, 2 or 3 picks the stencil point at which the derivative is taken. With h = 2 the
// first-derivative weights are -0.75, 1, -0.25 at position 1 and -0.25, 0, 0.25 at position 2; a
// spacing other than 1 lets a wrong power of h show.
TEST(SorvelWeights, EvenSpacingGivesTheClassicalWeights)
{
    const double h = 2.0;
    struct Case {
        int32_t pos;
        double first[3];
    };
    for (const Case& k : {Case{1, {-1.5 / h, 2 / h, -0.5 / h}}, Case{2, {-0.5 / h, 0.0, 0.5 / h}},
                          Case{3, {0.5 / h, -2 / h, 1.5 / h}}}) {
        double d1[3], d2[3];
        corvane::sorvel::derivativeWeights(h, h, k.pos, d1, d2);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(d1[j], k.first[j], 1e-15) << "position " << k.pos << ", weight " << j + 1;
            // A parabola has a constant second derivative, so the one set 0.25, -0.5, 0.25 holds
            // at all three positions.
            EXPECT_NEAR(d2[j], (j == 1 ? -2.0 : 1.0) / (h * h), 1e-15) << "position " << k.pos;
        }
    }
}

TEST(SorvelWeights, UnevenSpacingDifferentiatesAParabolaExactly)
{
    // The gaps are 0.7 and 1.5. Three points fix a parabola, so x squared must give 2x up to
    // rounding: 2.0, 3.4 and 6.4.
    const double x[3] = {1.0, 1.7, 3.2};
    for (int32_t pos = 1; pos <= 3; ++pos) {
        double d1[3], d2[3];
        corvane::sorvel::derivativeWeights(x[1] - x[0], x[2] - x[1], pos, d1, d2);
        double first = 0.0, second = 0.0;
        for (int j = 0; j < 3; ++j)
            first += d1[j] * x[j] * x[j], second += d2[j] * x[j] * x[j];
        EXPECT_NEAR(first, 2 * x[pos - 1], 1e-12) << "position " << pos;
        EXPECT_NEAR(second, 2.0, 1e-12) << "position " << pos;
    }
}

// Releases the working arrays after each test, also when an ASSERT has ended it early.
class SorvelDispersion : public ::testing::Test {
protected:
    void TearDown() override { LIBMEMSORVEL(); }
};

TEST_F(SorvelDispersion, HydrodynamicCoefficientOfARectangularSection)
{
    // 10 m x 3 m: Rh 1.875, C = 18 log10(6 Rh / 0.05) = 42.339, u* = 0.036969.
    struct Case {
        const char* what;
        int32_t mode, equation;
        double U, peclet, expected;
    };
    // Expected values contain the constant 0.01: Elder adds 5.93 * 3 * 0.036969 = 0.65768 to it. A
    // Peclet number of 1e30 makes the raise vanish; 10 asks for 1.25, above Elder's value, and 0.1
    // would ask for 125 but is held at 4.1667.
    for (const Case& k : {Case{"Elder", 1, 1, 0.5, 1e30, 0.66768}, Case{"Fischer", 1, 2, 0.5, 1e30, 2.48954},
                          Case{"constants only", 0, 1, 0.5, 1e30, 0.01}, Case{"at rest", 1, 1, 0.0, 1e30, 0.01},
                          Case{"Peclet raise", 1, 1, 0.5, 10.0, 0.5 * 25.0 / 10.0},
                          Case{"width cap", 1, 1, 0.5, 0.1, 25.0 * 10.0 / 60.0}}) {
        ChannelCase c = ChannelCase::straight(5, 25.0, k.U);
        c.K.assign(5, 0.01);
        c.args.fModo = k.mode, c.args.fTipoEquacao = k.equation, c.args.fNumPeclet = k.peclet;
        c.step();
        ASSERT_EQ(c.codErro, 0) << k.what;
        for (int32_t i = 1; i <= 5; ++i)
            EXPECT_NEAR(c.D[i - 1], k.expected, 5e-6) << k.what << ", section " << i;
        EXPECT_EQ(c.D1, c.D) << k.what;
    }
}

TEST_F(SorvelDispersion, NegativeCoefficientStopsAtItsSection)
{
    ChannelCase c = ChannelCase::straight(5, 25.0, 0.5);
    c.K.assign(5, 0.01);
    // Neither formula can lift -5 above zero, as they add only 0.658 or 2.480 at this flow. Index
    // 2 is section 3, which status reports, and the concentrations must stay as they were.
    c.K[2] = -5.0;
    c.args.fModo = 1;
    c.setUniform(13, 0.5);
    const auto before = c.cc0;
    c.step();
    EXPECT_EQ(c.codErro, SORVEL_NEGATIVE_DISPERSION);
    EXPECT_EQ(c.status, 3);
    EXPECT_EQ(c.cc0, before);
}

TEST_F(SorvelDispersion, DrySectionTakesTheConstantCoefficient)
{
    ChannelCase c = ChannelCase::straight(5, 25.0, 0.5);
    c.K.assign(5, 0.01);
    c.args.fModo = 1;
    c.e[2] = -3.5; // below the bed: no top width
    c.a[2] = 0.0;
    c.step();
    ASSERT_EQ(c.codErro, 0);
    EXPECT_EQ(c.D[2], 0.01);
    // The whole field is checked because one NaN coefficient would spread to the neighbours
    // through the solve.
    for (double v : c.cc0)
        EXPECT_FALSE(std::isnan(v));
}

} // namespace
