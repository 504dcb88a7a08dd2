// Harmonic analysis through the export of libanalise.so: series predicted
// by PREVISAO come back as their constants (with gaps, a negative mean
// level and an inference rule), the Rayleigh selection over three record
// lengths, refused input with its codes, and two threads at once.
#include "analise.h"
#include "analysis_case.h"
#include "tide.h"
#include "tide_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

using namespace tide_test;

namespace {

// The tables are loaded on first use and then shared by the tests as const; a case that has to
// alter them works on its own copy.
const TideTables& tables()
{
    static const TideTables t = loadTideTables();
    return t;
}

// Brings the difference into -180..180, so phases on either side of north compare as close:
// 359.9999 against 0 gives -0.0001, not 359.9999.
double phaseDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

// The analysis returns exactly the given constants (and nothing else above
// the minimum amplitude).
void expectConstants(const AnalysisCase& c, const std::vector<Constant>& expected, double amplitudeTolerance,
                     double phaseTolerance)
{
    // The equal count together with the lookup of each code shows that nothing extra was reported,
    // as long as the expected codes are distinct.
    EXPECT_EQ(c.nresult, static_cast<int32_t>(expected.size()));
    for (const Constant& e : expected) {
        const Constant* r = c.result(e.code);
        // A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_NE(r, nullptr) << e.code;
        EXPECT_NEAR(r->amplitude, e.amplitude, amplitudeTolerance) << e.code;
        EXPECT_NEAR(phaseDifference(r->phase, e.phase), 0.0, phaseTolerance) << e.code;
        EXPECT_TRUE(r->phase >= 0.0 && r->phase < 360.0) << e.code;
    }
}

TEST(RoundTrip, TenConstituentsOverThirtyDays)
{
    AnalysisCase c(tables());
    // 721 hourly values span 720 h, from 1 March 00:00 to 31 March 00:00, which is the default
    // period of AnalysisCase. A different length needs a different end date.
    c.serie = predictedSeries(c.t, tenConstants(), 1, 3, 2021, 721);
    ASSERT_EQ(c.run(), ANALISE_OK);
    // The selection over this length holds 31 codes; the 21 that are not in the series must fall
    // below ampMinima, 0.001, for the count to be ten.
    expectConstants(c, tenConstants(), 1e-6, 1e-4);
    EXPECT_EQ(c.konResult[0], 216); // the mean level comes first
}

TEST(RoundTrip, GapsAreLeftOut)
{
    for (const double marker : {kGap, double(NAN), double(INFINITY)}) {
        AnalysisCase c(tables());
        c.serie = predictedSeries(c.t, tenConstants(), 1, 3, 2021, 721);
        // Indices 0, 7, .. 714 lose 103 values and the block below 30 more, 5 of them already
        // marked, so 593 of 721 remain.
        for (std::size_t j = 0; j < c.serie.size(); j += 7)
            c.serie[j] = marker;
        for (std::size_t j = 300; j < 330; ++j)
            c.serie[j] = marker;
        ASSERT_EQ(c.run(), ANALISE_OK) << marker;
        expectConstants(c, tenConstants(), 1e-6, 1e-4);
    }
}

TEST(RoundTrip, NegativeMeanLevel)
{
    std::vector<Constant> constants = tenConstants();
    // The sign of the mean level is carried by its phase, since the amplitude is reported as
    // positive: 0.8 at 180 degrees stands for -0.8.
    constants[0] = {216, 0.8, 180.0};
    AnalysisCase c(tables());
    c.serie = predictedSeries(c.t, constants, 1, 3, 2021, 721);
    ASSERT_EQ(c.run(), ANALISE_OK);
    const Constant* z0 = c.result(216);
    ASSERT_NE(z0, nullptr);
    EXPECT_NEAR(z0->amplitude, 0.8, 1e-6);
    EXPECT_EQ(z0->phase, 180.0);
    EXPECT_NEAR(z0->amplitude * std::cos(z0->phase * M_PI / 180.0), -0.8, 1e-6);
}

TEST(RoundTrip, MeanLevelOfARecordTooShortForAnyConstituent)
{
    AnalysisCase c(tables());
    // The mean is 3.6 / 3 = 1.2, and the period from 00:00 to 02:00 on 1 March matches the three
    // hourly values.
    c.serie = {1.2, 1.4, 1.0};
    c.diaFim = 1;
    c.horaFim = 2;
    ASSERT_EQ(c.run(), ANALISE_OK);
    ASSERT_EQ(c.nresult, 1);
    EXPECT_EQ(c.konResult[0], 216);
    EXPECT_NEAR(c.ampResult[0], 1.2, 1e-12);
}

// Codes of the selection, in the order reported (minimum amplitude 0).
std::vector<int32_t> selectionOver(int32_t values, int32_t extraPairOf = 0, int32_t extraPair = 0)
{
    AnalysisCase c(tables());
    c.ampMinima = 0.0;
    // An extraPairOf of 0 leaves the table as loaded; otherwise that constituent gets extraPair as
    // its partner in the Rayleigh comparison.
    if (extraPairOf != 0)
        for (int32_t k = 0; k < c.t.mtot; ++k)
            if (c.t.kontab[k] == extraPairOf)
                c.t.parRayleigh[k] = extraPair;
    c.serie = predictedSeries(c.t, tenConstants(), 1, 3, 2021, values);
    int32_t d = 0, m = 0, y = 0;
    // The end is that of the last value, so 1 is taken off before dividing: 721 values give day 30
    // and hour 0, 31 March 00:00, while 8760 give day 364 and hour 23, 28 February 2022 23:00.
    corvane::tide::DMY(dayNumber(1, 3, 2021) + (values - 1) / 24, d, m, y);
    c.diaFim = d;
    c.mesFim = m;
    c.anoFim = y;
    c.horaFim = (values - 1) % 24;
    EXPECT_EQ(c.run(), ANALISE_OK) << values;
    // A failed run may leave nresult at -7, which would put the end of the range before its
    // beginning.
    return {c.konResult.begin(), c.konResult.begin() + std::max(0, c.nresult)};
}

TEST(Selection, RayleighCriterionOverTheRecordLength)
{
    // The order is part of the expectation, and it does not follow the codes: 217 comes before 18.
    const std::vector<int32_t> month = {216, 4,  6,  7,  9,  11, 217, 18, 22,  25, 215, 37,  42,  49,  157, 59,
                                        62,  64, 68, 72, 76, 82, 85,  90, 150, 99, 102, 107, 111, 122, 132};
    EXPECT_EQ(selectionOver(721), month);
    EXPECT_EQ(selectionOver(361).size(), 18u);
    const std::vector<int32_t> year = selectionOver(8760);
    EXPECT_EQ(year.size(), 61u);
    EXPECT_EQ(std::count(year.begin(), year.end(), 1), 0) << "Sa misses by 0.9993";
    EXPECT_EQ(std::count(year.begin(), year.end(), 2), 1) << "Ssa against Z0";
}

TEST(Selection, ShallowWaterConstituentGivenAPairJoins)
{
    // 2SM2 (54) has no pair of its own; against S2 it passes over 720 h.
    const std::vector<int32_t> codes = selectionOver(721, 54, 49);
    // The 31 codes of the plain month plus 2SM2.
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), 54), codes.end());
    // A pair too close stays out: 2SM2 and MSN2 (31) differ by 0.47 degrees
    // per hour, 0.94 cycles over 720 h.
    const std::vector<int32_t> near = selectionOver(721, 54, 31);
    EXPECT_EQ(near.size(), 31u);
}

TEST(Inference, TiesAnUnresolvedConstituentToAnAnalysedOne)
{
    const std::vector<Constant> constants = {{216, 0.80, 0.0},   {42, 0.520, 96.0}, {49, 0.210, 101.5},
                                             {18, 0.065, 152.0}, {11, 0.108, 83.0}, {37, 0.082, 140.0}};
    // 361 hourly values span 360 h, hence the end on 16 March at 00:00. The three cases share this
    // record, so their results differ only through their rules.
    const auto analyse = [&](AnalysisCase& c) {
        c.serie = predictedSeries(c.t, constants, 1, 3, 2021, 361);
        c.diaFim = 16;
        EXPECT_EQ(c.run(), ANALISE_OK);
    };
    AnalysisCase without(tables());
    analyse(without);
    EXPECT_EQ(without.result(37), nullptr) << "N2 is not selected over 360 h";
    ASSERT_NE(without.result(42), nullptr);
    EXPECT_GT(std::fabs(without.result(42)->amplitude - 0.520), 1e-3) << "N2 leaks into M2";

    AnalysisCase with(tables());
    // The ratio is inferred over analysed, 0.082 / 0.520 = 0.157692, and the phase difference is
    // analysed minus inferred, 96 - 140 = -44. The rounded ratio gives 0.0819998 for N2, still
    // within the 1e-6 below.
    with.rule(42, 37, 0.157692, -44.0);
    analyse(with);
    for (const Constant& e : {constants[1], constants[5]}) {
        const Constant* r = with.result(e.code);
        ASSERT_NE(r, nullptr) << e.code;
        EXPECT_NEAR(r->amplitude, e.amplitude, 1e-6) << e.code;
        EXPECT_NEAR(phaseDifference(r->phase, e.phase), 0.0, 1e-4) << e.code;
    }

    // A rule whose inferred constituent is selected is ignored.
    AnalysisCase ignored(tables());
    // The rule is plainly untrue of the series, where S2 is 0.210 / 0.520 = 0.40 of M2, so
    // applying it would disturb the results. Being ignored, it must leave them equal to the last
    // bit.
    ignored.rule(42, 49, 0.5, 10.0);
    analyse(ignored);
    ASSERT_EQ(ignored.nresult, without.nresult);
    for (int32_t r = 0; r < without.nresult; ++r) {
        EXPECT_EQ(ignored.konResult[r], without.konResult[r]);
        EXPECT_EQ(ignored.ampResult[r], without.ampResult[r]);
    }
}

// A copy of M2 under another code, with the same Doodson numbers and
// satellites, selected beside it.
void duplicateM2(TideTables& t)
{
    const int m2 = t.position(42);
    int firstSatellite = 0;
    // The satellites of all constituents lie one after another, so those of M2 begin after the sum
    // of the counts before it.
    for (int k = 0; k < m2; ++k)
        firstSatellite += t.nj[k];
    // The copy becomes the last of the ntidal constituents. It is inserted after M2, so m2 still
    // indexes the original in the lines that follow.
    const int at = t.ntidal;
    t.konall.insert(t.konall.begin() + at, 9042);
    for (auto* v : {&t.ii, &t.jj, &t.kk, &t.ll, &t.mm, &t.nn, &t.nj})
        v->insert(v->begin() + at, (*v)[m2]);
    t.semi.insert(t.semi.begin() + at, t.semi[m2]);
    t.names.insert(t.names.begin() + at, "M2 copy");
    t.freq.insert(t.freq.begin() + at, t.freq[m2]);
    // The copied satellites go to the end of their arrays, and their number is added to nsat
    // below, so the counts in nj still add up to it.
    for (int s = 0; s < t.nj[m2]; ++s) {
        for (auto* v : {&t.ldel, &t.mdel, &t.ndel, &t.ir})
            v->push_back((*v)[firstSatellite + s]);
        for (auto* v : {&t.ph, &t.ampsat})
            v->push_back((*v)[firstSatellite + s]);
    }
    ++t.ntidal;
    ++t.ntotal;
    t.nsat += t.nj[m2];
    // kontab has an order of its own, so M2 is looked up again here; inserting behind it keeps k
    // valid for the other two arrays.
    const auto k = std::find(t.kontab.begin(), t.kontab.end(), 42) - t.kontab.begin();
    t.kontab.insert(t.kontab.begin() + k + 1, 9042);
    // Paired with the mean level instead of M2, the copy passes the Rayleigh test. Its equations
    // then equal those of M2, and the rank failure follows.
    t.parRayleigh.insert(t.parRayleigh.begin() + k + 1, 216);
    t.freqTab.insert(t.freqTab.begin() + k + 1, t.freqTab[k]);
    ++t.mtot;
}

TEST(RefusedInput, EachItsCodeAndNoResults)
{
    const struct {
        const char* what;
        void (*breakIt)(AnalysisCase&);
        int32_t code;
    } cases[] = {
        {"10 usable values for 61 unknowns",
         [](AnalysisCase& c) {
             // The 31 constituents selected over this record take 61 unknowns, one for the mean
             // level and two for each of the other 30.
             for (std::size_t j = 10; j < c.serie.size(); ++j)
                 c.serie[j] = kGap;
         },
         ANALISE_TOO_FEW_VALUES},
        {"interval 0", [](AnalysisCase& c) { c.intervalo = 0.0; }, ANALISE_BAD_INTERVAL},
        {"interval NaN", [](AnalysisCase& c) { c.intervalo = NAN; }, ANALISE_BAD_INTERVAL},
        {"30 February",
         [](AnalysisCase& c) {
             c.diaIni = 30;
             c.mesIni = 2;
         },
         ANALISE_BAD_DATE},
        {"end on 30 February",
         [](AnalysisCase& c) {
             c.diaFim = 30;
             c.mesFim = 2;
         },
         ANALISE_BAD_DATE},
        {"values past the end",
         [](AnalysisCase& c) {
             // 30 March 23:00 is 719 h after the start and leaves room for 720 values; the series
             // has 721.
             c.diaFim = 30;
             c.horaFim = 23;
         },
         ANALISE_OUTSIDE_PERIOD},
        {"code 999 in kontab", [](AnalysisCase& c) { c.t.kontab[5] = 999; }, ANALISE_UNKNOWN_CONSTITUENT},
        {"pair 999", [](AnalysisCase& c) { c.t.parRayleigh[5] = 999; }, ANALISE_UNKNOWN_CONSTITUENT},
        {"component 9999", [](AnalysisCase& c) { c.t.konco[7] = 9999; }, ANALISE_UNKNOWN_CONSTITUENT},
        {"satellites nsat + 1", [](AnalysisCase& c) { ++c.t.nj[2]; }, ANALISE_BAD_TABLES},
        {"duplicated constituent", [](AnalysisCase& c) { duplicateM2(c.t); }, ANALISE_RANK_FAILURE},
    };
    // Predicted from the intact tables, before any case breaks its copy, so a refusal comes from
    // ANALISE and not from PREVISAO.
    const std::vector<double> series = predictedSeries(tables(), tenConstants(), 1, 3, 2021, 721);
    for (const auto& k : cases) {
        AnalysisCase c(tables());
        c.serie = series;
        k.breakIt(c);
        EXPECT_EQ(c.run(), k.code) << k.what;
        // run() presets nresult to -7, so 0 shows that the engine wrote it even while refusing.
        EXPECT_EQ(c.nresult, 0) << k.what;
        EXPECT_TRUE(c.resultsUntouched()) << k.what;
    }
}

TEST(Concurrency, TwoSeriesAtOnceGiveTheSerialResults)
{
    AnalysisCase a(tables()), b(tables());
    a.serie = predictedSeries(a.t, tenConstants(), 1, 3, 2021, 721);
    // The latitude of the prediction has to agree with b.lat, set below.
    b.serie = predictedSeries(b.t, {{216, 0.1, 0.0}, {42, 1.1, 20.0}, {18, 0.4, 300.0}}, 1, 3, 2021, 721, 40.0);
    b.lat = 40.0;
    ASSERT_EQ(a.run(), ANALISE_OK);
    ASSERT_EQ(b.run(), ANALISE_OK);
    // Copies are needed because the threaded runs refill ampResult. Each thread works on its own
    // case and code, and both are joined before anything is read.
    const std::vector<double> serialA = a.ampResult, serialB = b.ampResult;
    int32_t codeA = -1, codeB = -1;
    std::thread ta([&] { codeA = a.run(); });
    std::thread tb([&] { codeB = b.run(); });
    ta.join();
    tb.join();
    EXPECT_EQ(codeA, ANALISE_OK);
    EXPECT_EQ(codeB, ANALISE_OK);
    EXPECT_EQ(a.ampResult, serialA);
    EXPECT_EQ(b.ampResult, serialB);
}

} // namespace
