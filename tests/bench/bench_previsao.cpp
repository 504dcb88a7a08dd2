// One year at 1 min (525,600 heights) of a 10-constituent station with high
// and low waters searched every 10 min, through PREVISAO: milliseconds per
// 10^5 heights, the share spent in astronomy (ASTRO at the hourly nodes of
// the station's constituents), and the same heights by a naive evaluation of
// ASTRO over the full table at every sample, the reference.
#include "bench_timing.h"
#include "constituent_series.h"
#include "prediction_case.h"
#include "previsao.h"
#include "tide.h"
#include "tide_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// ASTRO of the full table at every sample, then the station's sum.
double naive(const tide_test::PredictionCase& p, double origin, int32_t samples)
{
    const tide_test::TideTables& t = p.t;
    std::vector<double> V(t.ntotal), U(t.ntotal), F(t.ntotal), freq(t.freq);
    std::vector<int> pos;
    for (int32_t code : p.kon)
        pos.push_back(t.position(code));
    double checksum = 0.0;
    for (int32_t k = 0; k < samples; ++k) {
        corvane::tide::ASTRO(t.ntotal, t.ntidal, t.nsat, t.ncar, origin + k / 60.0, p.lat, t.ii.data(), t.jj.data(),
                             t.kk.data(), t.ll.data(), t.mm.data(), t.nn.data(), t.nj.data(), t.semi.data(),
                             t.ldel.data(), t.mdel.data(), t.ndel.data(), t.ir.data(), t.ampsat.data(), t.ph.data(),
                             V.data(), U.data(), F.data(), t.coef.data(), freq.data(), t.konall.data(), t.konco.data());
        double h = 0.0;
        for (std::size_t j = 0; j < pos.size(); ++j)
            h += F[pos[j]] * p.amp[j] *
                 std::cos(6.283185307179586 * (V[pos[j]] + U[pos[j]]) - p.G[j] * 0.017453292519943295);
        checksum += h;
    }
    return checksum;
}

} // namespace

int main()
{
    const tide_test::TideTables tables = tide_test::loadTideTables();
    tide_test::PredictionCase p(tables);
    tide_test::addTenConstituents(p);
    const int32_t heights = 525600;
    p.DTALT = 1.0;
    p.MinFimAlt = heights;
    p.maxreg = heights + 2000;
    p.extremes(1, 1, 2021, 10.0, 365.0);

    int32_t code = 0;
    const double total = bench::bestOf(3, [&] { code = p.run(); });
    if (code != PREVISAO_OK) {
        std::printf("PREVISAO returned %d\n", code);
        return 1;
    }

    // Astronomy: the hourly nodes of the year, as the prediction builds them.
    corvane::tide::ConstituentTables t;
    tide_test::setTables(t, tables);
    std::vector<int32_t> positions;
    for (int32_t code10 : p.kon)
        positions.push_back(tables.position(code10) + 1);
    const double origin = 24.0 * tide_test::dayNumber(1, 1, 2021);
    double sink = 0.0;
    // Two passes over the year: the heights and the extremes' sampling.
    const double astronomy = bench::bestOf(3, [&] {
        for (int pass = 0; pass < 2; ++pass) {
            corvane::tide::ConstituentSeries series(t, positions.data(), static_cast<int32_t>(positions.size()), p.lat);
            for (int32_t hour = 0; hour < 8760; ++hour)
                sink += series.hourOf(origin + hour).phase0[0];
        }
    });

    const int32_t naiveSamples = 50000;
    const double reference = bench::bestOf(1, [&] { sink += naive(p, origin, naiveSamples); });
    const double perHundredThousand = total / heights * 1e5 * 1e3;
    const double naivePerHundredThousand = reference / naiveSamples * 1e5 * 1e3;

    std::printf("PREVISAO, 525,600 heights at 1 min and %d extremes (search every 10 min), 10 constituents\n",
                p.NRegExt);
    std::printf("  total            %8.1f ms\n", total * 1e3);
    std::printf("  per 10^5 heights %8.2f ms\n", perHundredThousand);
    std::printf("  astronomy        %8.2f ms (%.1f %% of the total)\n", astronomy * 1e3, 100.0 * astronomy / total);
    std::printf("naive ASTRO of the full table per sample (%d samples)\n", naiveSamples);
    std::printf("  per 10^5 heights %8.2f ms; ratio prediction / naive = %.4f\n", naivePerHundredThousand,
                perHundredThousand / naivePerHundredThousand);
    return sink == 12345.678 ? 2 : 0;
}
