// One year at 5 min (105,120 values) of a 10-constituent series analysed
// with the Rayleigh selection of criterion 1 (61 constituents, 121
// unknowns) through ANALISE: seconds in all, split between astronomy (ASTRO
// at the hourly nodes of the fitted constituents), the rows of the design
// matrix and the blocked QR factorisation, and the peak of the memory the
// call allocates. Reference: Eigen's ColPivHouseholderQR of the same dense
// design matrix (its build excluded).
#include "analysis_case.h"
#include "bench_timing.h"
#include "block_qr.h"
#include "constituent_series.h"
#include "selection.h"

#include <Eigen/Dense>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// Bytes held through operator new, and their peak since the last reset.
static std::atomic<long long> g_current{0}, g_peak{0};

// Puts a 16-byte header holding the request's size in front of each block, so that operator delete
// can subtract exactly what was added here. The offset is 16 rather than the size of a size_t so
// that a block malloc aligned to 16 bytes stays aligned after the shift. Memory that a library
// takes straight from std::malloc does not pass through here and is not counted.
void* operator new(std::size_t n)
{
    void* p = std::malloc(n + 16);
    if (!p)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    // The sum is taken from the atomic addition itself, so each thread compares the peak with a
    // total that really occurred.
    const long long now = g_current += static_cast<long long>(n);
    long long peak = g_peak.load();
    // A failed exchange reloads peak with the stored value, so the loop ends either when this
    // total is stored or when another thread has already stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(p) + 16;
}

// Steps back over the header to find both the size to subtract and the address malloc returned;
// freeing p itself would be invalid.
void operator delete(void* p) noexcept
{
    if (!p)
        return;
    char* base = static_cast<char*>(p) - 16;
    g_current -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}

// The size passed by the compiler is ignored, because the header already records it.
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

int main()
{
    const tide_test::TideTables tables = tide_test::loadTideTables();
    // 365 days x 24 h x 12 values per hour = 105,120, so the series starting on 1 January 2021
    // ends just before 1 January 2022.
    const int32_t values = 105120;
    tide_test::AnalysisCase c(tables);
    c.serie = tide_test::predictedSeries(tables, tide_test::tenConstants(), 1, 1, 2021, values, -23.0, 5.0);
    c.intervalo = 5.0;
    c.diaIni = 1;
    c.mesIni = 1;
    c.diaFim = 1;
    c.mesFim = 1;
    c.anoFim = 2022;

    int32_t code = 0;
    // The peak restarts from the bytes already held, not from zero, so subtracting before leaves
    // only the growth during the call and excludes the tables and the series.
    g_peak = g_current.load();
    const long long before = g_current.load();
    c.run(); // warm-up and the memory peak
    const double peakBytes = static_cast<double>(g_peak.load() - before);
    const double total = bench::bestOf(3, [&] { code = c.run(); });
    if (code != ANALISE_OK) {
        std::printf("ANALISE returned %d\n", code);
        return 1;
    }

    // The same selection, its astronomy and its design matrix.
    corvane::analise::AnalysisArgs a{};
    a.mtot = tables.mtot;
    a.nvalores = values;
    a.intervalo = 5.0;
    a.rayleigh = 1.0;
    a.kontab = tables.kontab.data();
    a.parRayleigh = tables.parRayleigh.data();
    a.freq = tables.freqTab.data();
    const corvane::analise::Selection s = corvane::analise::selectConstituents(a);
    std::vector<int32_t> positions;
    // The series takes 1-based positions in the constituent tables, hence the + 1.
    for (const auto& f : s.fitted)
        positions.push_back(tables.position(tables.kontab[f.entry]) + 1);
    corvane::tide::ConstituentTables t;
    tide_test::setTables(t, tables);
    // Times are in hours, so the day number is multiplied by 24.
    const double start = 24.0 * tide_test::dayNumber(1, 1, 2021);
    double sink = 0.0;
    const double astronomy = bench::bestOf(3, [&] {
        corvane::tide::ConstituentSeries series(t, positions.data(), static_cast<int32_t>(positions.size()), c.lat);
        // 8760 hourly nodes cover the 365 days; each new hour makes the series evaluate its
        // astronomy, with no design rows in the timing.
        for (int32_t hour = 0; hour < 8760; ++hour)
            sink += series.hourOf(start + hour).phase0[0];
    });

    // One unknown for the mean level and a cosine and sine pair per fitted constituent: 60 fitted
    // give 1 + 2 x 60 = 121.
    const int32_t p = s.unknowns(), nf = static_cast<int32_t>(s.fitted.size());
    Eigen::MatrixXd A(values, p);
    Eigen::VectorXd y(values);
    {
        corvane::tide::ConstituentSeries series(t, positions.data(), nf, c.lat);
        for (int32_t j = 0; j < values; ++j) {
            const double T = start + j * 5.0 / 60.0;
            const auto& h = series.hourOf(T);
            // Amplitude factors and phases are carried linearly from the hourly node h.T0; phases
            // are in cycles, so they are multiplied by 2 pi before the cosine and sine.
            const double dt = T - h.T0;
            A(j, 0) = 1.0;
            for (int32_t k = 0; k < nf; ++k) {
                const double f = h.f0[k] + h.fRate[k] * dt, th = 6.283185307179586 * (h.phase0[k] + h.rate[k] * dt);
                // Column 0 is the constant, then pairs follow: k = 0 fills columns 1 and 2, k = 59
                // fills 119 and 120.
                A(j, 1 + 2 * k) = f * std::cos(th);
                A(j, 2 + 2 * k) = f * std::sin(th);
            }
            y(j) = c.serie[j];
        }
    }
    std::vector<double> x(p);
    const double factorisation = bench::bestOf(3, [&] {
        // Built anew in each repetition, since the factorisation accumulates the rows it is given.
        corvane::tide::BlockLeastSquares fit(p);
        for (int32_t j = 0; j < values; ++j) {
            // The slot is strided: consecutive unknowns of a row lie rowStride() doubles apart, so
            // it cannot be filled as a plain array.
            double* row = fit.rowSlot();
            for (int32_t k = 0; k < p; ++k)
                row[static_cast<std::size_t>(k) * fit.rowStride()] = A(j, k);
            fit.addRow(y(j));
        }
        fit.solve(x.data());
    });
    Eigen::VectorXd xe;
    const double eigen = bench::bestOf(3, [&] {
        Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(A);
        xe = qr.solve(y);
    });
    double agreement = 0.0;
    // Both solutions use the column order of A, so they can be compared entry by entry.
    for (int32_t k = 0; k < p; ++k)
        agreement = std::max(agreement, std::fabs(x[k] - xe(k)));

    std::printf("ANALISE, %d values at 5 min, %d constituents selected, %d unknowns, %d results\n", values,
                nf + (s.meanLevel >= 0 ? 1 : 0), p, c.nresult);
    std::printf("  total           %8.3f s\n", total);
    std::printf("  astronomy       %8.3f s\n", astronomy);
    std::printf("  factorisation   %8.3f s (blocked QR fed with the rows, solve included)\n", factorisation);
    // Obtained by subtraction of separately timed best runs, so it also carries whatever else
    // ANALISE does, such as the selection.
    std::printf("  design rows     %8.3f s (the rest)\n", total - astronomy - factorisation);
    std::printf("  peak memory     %8.2f MB allocated by the call (series %.2f MB, held by the caller)\n",
                peakBytes / 1048576.0, values * 8.0 / 1048576.0);
    std::printf("Eigen ColPivHouseholderQR of the %d x %d design matrix: %.3f s; ANALISE / Eigen = %.2f\n", values, p,
                eigen, total / eigen);
    std::printf("  largest difference of the unknowns: %.2e\n", agreement);
    // Letting the exit status depend on sink keeps the compiler from dropping the astronomy loop.
    return sink == 12345.678 ? 2 : 0;
}
