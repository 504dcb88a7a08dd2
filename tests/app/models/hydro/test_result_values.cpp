// Values of the hydrodynamic result files: times in milliseconds, dry-node
// velocities, velocities at chosen depths of a layered profile, and weighted
// station values with directions averaged as vectors.
#include "ValoresResultado.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ResultTimes, WholeMilliseconds)
{
    EXPECT_EQ(TempoMilissegundos(3600), 3600000);
    EXPECT_EQ(TempoMilissegundos(90000), 90000000);
    double t = 0;
    for (int k = 0; k < 10000; ++k)
        t += 0.1; // drifts below 1000 s in binary
    EXPECT_EQ(TempoMilissegundos(t), 1000000);
}

TEST(ResultDryNodes, OnlyTheRoughLayerChoiceZeroesVelocities)
{
    EXPECT_TRUE(VelocidadeNula(1, -3.0, 3.0));
    EXPECT_TRUE(VelocidadeNula(1, -3.5, 3.0));
    EXPECT_FALSE(VelocidadeNula(1, -2.9, 3.0));
    EXPECT_FALSE(VelocidadeNula(0, -3.5, 3.0));
}

// A profile whose velocity equals the height above the bed (u) and minus it
// (v): interpolation between points is then exact.
TEST(ResultDepths, ProfileInterpolationAndItsLimits)
{
    const int32_t NP = 5, numNos = 2, i = 1;
    const double H = 4; // points 1 m apart
    std::vector<double> U(NP * numNos, 99.0), V(NP * numNos, 99.0);
    for (int p = 0; p < NP; ++p) {
        U[p * numNos + i] = p;
        V[p * numNos + i] = -p;
    }
    const Velocidade media{0.5, -0.5};
    struct Case {
        const char* what;
        double d;
        double u;
    } const cases[] = {
        {"surface", 0, 4},
        {"depth 1.2", 1.2, 2.8},
        {"depth 3.5", 3.5, 0.5},
        {"below the bed", 4.5, 0},
        {"1 m above the bed", -1, 1},
        {"2.5 m above the bed", -2.5, 2.5},
        {"above the surface by half a spacing", -4.5, 4.5},
        {"a spacing above", -5.5, 0},
    };
    for (const Case& c : cases) {
        const Velocidade r = VelocidadeNaProfundidade(c.d, H, NP, numNos, i, U, V, media);
        EXPECT_NEAR(r.u, c.u, 1e-12) << c.what;
        EXPECT_NEAR(r.v, -c.u, 1e-12) << c.what;
    }
    const Velocidade vazia = VelocidadeNaProfundidade(1.0, 0.0, NP, numNos, i, U, V, media);
    EXPECT_EQ(vazia.u, 0.5);
    EXPECT_EQ(vazia.v, -0.5);
}

TEST(ResultStations, WeightedValuesAndVectorMeanOfDirections)
{
    const std::vector<double> EUV{1, 2, 3, 3, 4, 5};
    const std::vector<double> H{10, 20};
    const ValoresEstacao e = MediaEstacao({0, 1}, {0.25, 0.75}, EUV, H);
    EXPECT_DOUBLE_EQ(e.eta, 2.5);
    EXPECT_DOUBLE_EQ(e.h, 17.5);
    EXPECT_DOUBLE_EQ(e.u, 3.5);
    EXPECT_DOUBLE_EQ(e.v, 4.5);

    struct Case {
        double a, b, mean;
    } const cases[] = {{350, 10, 0}, {90, 180, 135}, {170, 190, 180}};
    for (const Case& c : cases) {
        ValoresEstacao w;
        MediaOndasEstacao({0, 1}, {0.5, 0.5}, {c.a, c.b}, {1, 3}, {0.2, 0.4}, {6, 8}, w);
        EXPECT_NEAR(std::remainder(w.dpo - c.mean, 360.0), 0.0, 1e-9) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(w.ato, 2);
        EXPECT_DOUBLE_EQ(w.ubm, 0.3);
        EXPECT_DOUBLE_EQ(w.tp, 7);
    }
}

} // namespace
