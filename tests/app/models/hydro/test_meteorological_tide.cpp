// The synthetic meteorological tide at the open-boundary nodes: the values at
// the smallest and largest lags, the line between them, equal lags, and the
// older sine formulation.
#include "MareMeteorologica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const MareMeteorologica mm{1.0 / 24.0, 0.3, 0.4, 2.0}; // daily wave, 0.3 m
const double w = 2 * std::numbers::pi / 86400.0;

TEST(MeteorologicalTide, RunsFromTheFirstToTheLastLag)
{
    const double t = 20000, lo = 100, hi = 1900;
    for (bool antiga : {false, true}) {
        const auto onda = [&](double lag) {
            const double th = (t + lag * mm.fatorAmplificacao) * w + (antiga ? mm.phaMareMet : -mm.phaMareMet);
            return mm.ampMareMet * (antiga ? std::sin(th) : std::cos(th));
        };
        EXPECT_NEAR(TermoMareMeteorologica(mm, t, lo, lo, hi, antiga), onda(lo), 1e-12) << antiga;
        EXPECT_NEAR(TermoMareMeteorologica(mm, t, hi, lo, hi, antiga), onda(hi), 1e-12) << antiga;
        EXPECT_NEAR(TermoMareMeteorologica(mm, t, 1000, lo, hi, antiga), (onda(lo) + onda(hi)) / 2, 1e-12) << antiga;
    }
}

TEST(MeteorologicalTide, EqualLagsGiveTheWaveItself)
{
    const double v = TermoMareMeteorologica(mm, 5000, 300, 300, 300, false);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(v, 0.3 * std::cos((5000 + 600) * w - 0.4), 1e-12);
}

} // namespace
