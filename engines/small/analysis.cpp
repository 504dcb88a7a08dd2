/*
 * Fits tidal constituents to one series by least squares and reports their amplitudes and phases.
 * analyse validates the tables and the period first; fitAndReport then feeds one matrix row per
 * usable value to the solver and converts each pair of cosine and sine coefficients. An inferred
 * constituent is folded into the columns of the fitted one it is tied to and adds no unknowns. The
 * result count starts at zero and results are written only after the solve succeeds.
 */
#include "analysis.h"

#include "block_qr.h"
#include "constituent_series.h"
#include "tide.h"

#include <cmath>
#include <vector>

namespace corvane::analise {

using tide::ConstituentTables;

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kDegree = kTwoPi / 360.0;
constexpr double kGapMarker = 9.0e34;

// Gaps are NaN, infinities and values from 9.0e34 up; large negative numbers still count as data.
bool usable(double value)
{
    return std::isfinite(value) && value < kGapMarker;
}

int32_t checkTables(const AnalysisArgs& a, const ConstituentTables& t)
{
    if (a.ninf < 0 || a.nvalores < 0 || a.mtot < 0)
        return ANALISE_BAD_TABLES;
    switch (tide::checkTables(t)) {
    case tide::TableCheck::badCounts:
        return ANALISE_BAD_TABLES;
    case tide::TableCheck::unknownComponent:
        return ANALISE_UNKNOWN_CONSTITUENT;
    case tide::TableCheck::ok:
        break;
    }
    // A lookup result of 0 means not found, since positions count from 1. A parRayleigh of 0 names
    // no reference constituent and is accepted.
    for (int32_t k = 0; k < a.mtot; ++k)
        if (tide::findConstituent(a.konall, a.ntotal, a.kontab[k]) == 0 ||
            (a.parRayleigh[k] != 0 && tide::findConstituent(a.konall, a.ntotal, a.parRayleigh[k]) == 0))
            return ANALISE_UNKNOWN_CONSTITUENT;
    return ANALISE_OK;
}

// Absolute hour of an hour of a date, or NaN for an invalid date.
double absoluteHour(int32_t hour, int32_t day, int32_t month, int32_t year)
{
    int32_t kd = 0;
    // Hour 24 is accepted and equals hour 0 of the following day.
    if (hour < 0 || hour > 24 || !tide::GDAY(day, month, year, kd))
        return NAN;
    return 24.0 * kd + hour;
}

int32_t checkPeriod(const AnalysisArgs& a, double& start)
{
    if (!std::isfinite(a.intervalo) || a.intervalo <= 0.0)
        return ANALISE_BAD_INTERVAL;
    start = absoluteHour(a.horaIni, a.diaIni, a.mesIni, a.anoIni);
    const double end = absoluteHour(a.horaFim, a.diaFim, a.mesFim, a.anoFim);
    if (std::isnan(start) || std::isnan(end))
        return ANALISE_BAD_DATE;
    // intervalo is in minutes, the times in hours. With intervalo = 10 and 145 values the last one
    // falls 24 h after start, and it may pass the end by up to 5 minutes. An empty series skips
    // the test.
    const double last = start + (a.nvalores - 1) * a.intervalo / 60.0;
    if (a.nvalores > 0 && last > end + 0.5 * a.intervalo / 60.0)
        return ANALISE_OUTSIDE_PERIOD;
    return ANALISE_OK;
}

// Table positions (1-based) of the fitted constituents, then of the
// inferred ones, for the evaluation of V, u and f along the series.
std::vector<int32_t> seriesPositions(const AnalysisArgs& a, const Selection& s)
{
    // buildRows relies on this order: with three fitted constituents of which the last two carry
    // an inferred one, the inferred ones take slots 3 and 4.
    std::vector<int32_t> positions;
    for (const FittedConstituent& c : s.fitted)
        positions.push_back(tide::findConstituent(a.konall, a.ntotal, a.kontab[c.entry]));
    for (const FittedConstituent& c : s.fitted)
        if (c.inferred >= 0)
            positions.push_back(tide::findConstituent(a.konall, a.ntotal, a.kontab[c.inferred]));
    return positions;
}

// Feeds every usable value as one row of the design matrix.
void buildRows(const AnalysisArgs& a, const Selection& s, tide::ConstituentSeries& series, double start,
               tide::BlockLeastSquares& fit)
{
    const int32_t first = s.meanLevel >= 0 ? 1 : 0;
    const std::size_t nf = s.fitted.size();
    for (int32_t j = 0; j < a.nvalores; ++j) {
        if (!usable(a.serie[j]))
            continue;
        const double T = start + j * a.intervalo / 60.0;
        const tide::ConstituentHour& h = series.hourOf(T);
        const double dt = T - h.T0;
        double* row = fit.rowSlot();
        const std::size_t stride = fit.rowStride();
        if (first)
            row[0] = 1.0;
        std::size_t inferredSlot = nf;
        for (std::size_t c = 0; c < nf; ++c) {
            // Phases are in cycles and rates per hour, so factor and phase are extrapolated
            // linearly from the reference hour T0.
            const double f = h.f0[c] + h.fRate[c] * dt;
            const double theta = kTwoPi * (h.phase0[c] + h.rate[c] * dt);
            double cr = f * std::cos(theta), sr = f * std::sin(theta);
            const FittedConstituent& fc = s.fitted[c];
            if (fc.inferred >= 0) {
                const std::size_t i = inferredSlot++;
                const double fi = h.f0[i] + h.fRate[i] * dt;
                const double ti = kTwoPi * (h.phase0[i] + h.rate[i] * dt) + fc.zeta * kDegree;
                // The inferred constituent has rho times the fitted amplitude and a phase smaller
                // by zeta degrees, so its terms can join the same two columns.
                cr += fc.rho * fi * std::cos(ti);
                sr += fc.rho * fi * std::sin(ti);
            }
            // With a mean level, column 0 is the constant and the second constituent fills columns
            // 3 and 4. The block is stored by columns, so the stride leads from one column to the
            // next.
            row[(first + 2 * c) * stride] = cr;
            row[(first + 2 * c + 1) * stride] = sr;
        }
        fit.addRow(a.serie[j]);
    }
}

double degrees0To360(double g)
{
    g = std::fmod(g, 360.0);
    // fmod keeps the sign, so -30 becomes 330. A tiny negative angle plus 360 can round to 360
    // itself, which the last line turns into 0.
    if (g < 0.0)
        g += 360.0;
    return g >= 360.0 ? 0.0 : g;
}

struct Result {
    int32_t code;
    double amplitude, phase;
};

// Results in kontab order: Z0, fitted and inferred constituents in place.
std::vector<Result> resultsOf(const AnalysisArgs& a, const Selection& s, const std::vector<double>& x)
{
    std::vector<Result> byEntry(a.mtot, Result{0, -1.0, 0.0});
    const int32_t first = s.meanLevel >= 0 ? 1 : 0;
    if (first)
        byEntry[s.meanLevel] = {a.kontab[s.meanLevel], std::fabs(x[0]), x[0] < 0.0 ? 180.0 : 0.0};
    for (std::size_t c = 0; c < s.fitted.size(); ++c) {
        const FittedConstituent& fc = s.fitted[c];
        const double ca = x[first + 2 * c], sb = x[first + 2 * c + 1];
        // ca = 3 and sb = 4 give amplitude 5 and phase 53.13; an inferred constituent with rho =
        // 0.3 and zeta = 20 then gets 1.5 and 33.13.
        const double A = std::hypot(ca, sb), g = degrees0To360(std::atan2(sb, ca) / kDegree);
        byEntry[fc.entry] = {a.kontab[fc.entry], A, g};
        if (fc.inferred >= 0)
            byEntry[fc.inferred] = {a.kontab[fc.inferred], fc.rho * A, degrees0To360(g - fc.zeta)};
    }
    std::vector<Result> out;
    // Entries still at amplitude -1 received no result and are dropped. The mean level is kept
    // however small it is.
    for (int32_t k = 0; k < a.mtot; ++k)
        if (byEntry[k].amplitude >= 0.0 && (k == s.meanLevel || byEntry[k].amplitude >= a.ampMinima))
            out.push_back(byEntry[k]);
    return out;
}

int32_t fitAndReport(const AnalysisArgs& a, const Selection& s, double start)
{
    const int32_t p = s.unknowns();
    int32_t values = 0;
    for (int32_t j = 0; j < a.nvalores; ++j)
        values += usable(a.serie[j]) ? 1 : 0;
    if (values < p || p == 0)
        return ANALISE_TOO_FEW_VALUES;

    const ConstituentTables t = tide::tablesOf(a);
    const std::vector<int32_t> positions = seriesPositions(a, s);
    tide::ConstituentSeries series(t, positions.data(), static_cast<int32_t>(positions.size()), a.lat);
    tide::BlockLeastSquares fit(p);
    buildRows(a, s, series, start, fit);
    std::vector<double> x(p);
    // solve fails when a diagonal term of the triangle is below 1e-10 of the largest, as when two
    // columns are nearly proportional.
    if (!fit.solve(x.data()))
        return ANALISE_RANK_FAILURE;

    const std::vector<Result> results = resultsOf(a, s, x);
    if (static_cast<int64_t>(results.size()) > a.mtot)
        return ANALISE_TOO_MANY_RESULTS;
    for (std::size_t r = 0; r < results.size(); ++r) {
        a.konResult[r] = results[r].code;
        a.ampResult[r] = results[r].amplitude;
        a.faseResult[r] = results[r].phase;
    }
    *a.nresult = static_cast<int32_t>(results.size());
    return ANALISE_OK;
}

} // namespace

int32_t analyse(const AnalysisArgs& a)
{
    *a.nresult = 0;
    const ConstituentTables t = tide::tablesOf(a);
    if (const int32_t code = checkTables(a, t); code != ANALISE_OK)
        return code;
    double start = 0.0;
    if (const int32_t code = checkPeriod(a, start); code != ANALISE_OK)
        return code;
    return fitAndReport(a, selectConstituents(a), start);
}

} // namespace corvane::analise
