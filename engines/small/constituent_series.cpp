/*
 * Checks constituent tables, derives their frequencies and models chosen constituents hour by
 * hour. The constructor copies the chosen entries, with everything they are combined from, into a
 * reduced table that the object owns. hourOf then has ASTRO evaluate that table at the two whole
 * hours around a time, and buildHour joins the two results into a linear model. Both nodes are
 * kept between calls, so stepping forward into the next hour costs one new evaluation instead of
 * two.
 */
#include "constituent_series.h"

#include <cmath>
#include <utility>

namespace corvane::tide {

namespace {

// Day number of 31 December 1899: the mean astronomical arguments count days
// from its 12:00, as ASTRO does.
constexpr double kArgumentOrigin = 693961.0;

// Hours in the 365 days of ARGASTRO's rates.
constexpr double kHoursPerRateYear = 8760.0;

struct Rates {
    double dh, dpp, ds, dp, dnp;
};

Rates ratesAt(double T)
{
    double h, pp, s, p, np;
    Rates r{};
    // T / 24 counts days from midnight, and the 0.5 moves the count to 12:00: T = 24 * 693961 + 12
    // gives an argument of 0. The angles themselves are dropped.
    ARGASTRO(T / 24.0 - 0.5 - kArgumentOrigin, h, pp, s, p, np, r.dh, r.dpp, r.ds, r.dp, r.dnp);
    return r;
}

} // namespace

TableCheck checkTables(const ConstituentTables& t)
{
    if (t.ntotal < 0 || t.ntidal < 0 || t.nsat < 0 || t.ncar < 0 || t.ntidal > t.ntotal)
        return TableCheck::badCounts;
    // The sums are 64-bit so that large nj values cannot wrap round to a matching total.
    int64_t satellites = 0, components = 0;
    for (int32_t k = 0; k < t.ntotal; ++k) {
        if (t.nj[k] < 0)
            return TableCheck::badCounts;
        (k < t.ntidal ? satellites : components) += t.nj[k];
    }
    // The constructor finds satellite and component rows by running sums of nj, so this agreement
    // keeps it inside those arrays.
    if (satellites != t.nsat || components != t.ncar)
        return TableCheck::badCounts;
    for (int32_t c = 0; c < t.ncar; ++c)
        if (findConstituent(t.konall, t.ntotal, t.konco[c]) == 0)
            return TableCheck::unknownComponent;
    return TableCheck::ok;
}

double doodsonFrequency(int32_t i, int32_t j, int32_t k, int32_t l, int32_t m, int32_t n, double dh, double dpp,
                        double ds, double dp, double dnp)
{
    // Mean lunar time tau = hours / 24 + h - s.
    const double tau = 1.0 / 24.0 + (dh - ds) / kHoursPerRateYear;
    // With i = 2 and the other numbers 0 this is 2 tau, about 0.0805 cycles per hour, the
    // frequency of M2.
    return i * tau + (j * ds + k * dh + l * dp + m * dnp + n * dpp) / kHoursPerRateYear;
}

void tableFrequencies(const ConstituentTables& t, double T, double latitude, double* freq, double* V, double* U,
                      double* F)
{
    const Rates r = ratesAt(T);
    for (int32_t k = 0; k < t.ntidal; ++k)
        freq[k] =
            doodsonFrequency(t.ii[k], t.jj[k], t.kk[k], t.ll[k], t.mm[k], t.nn[k], r.dh, r.dpp, r.ds, r.dp, r.dnp);
    // The main frequencies must be in freq before this call, which combines the others from them.
    ASTRO(t, T, latitude, V, U, F, freq);
}

ConstituentSeries::ConstituentSeries(const ConstituentTables& full, const int32_t* positions, int32_t count,
                                     double latitude)
    : latitude_(latitude)
{
    const int32_t nt = full.ntotal;
    // The chosen constituents and, for shallow-water ones, their components.
    std::vector<char> used(nt, 0);
    std::vector<int32_t> firstEntry(nt + 1, 0); // first satellite or component row of each entry
    // The running start returns to 0 at the first shallow-water entry, because satellites and
    // components are numbered separately: ntidal = 2 and nj = {2, 3, 2, 4} give 0, 2, 0, 2, 6.
    for (int32_t k = 0; k < nt; ++k)
        firstEntry[k + 1] = (k + 1 == full.ntidal ? 0 : firstEntry[k] + full.nj[k]);
    std::vector<int32_t> pending(positions, positions + count);
    for (auto& p : pending)
        --p;
    // Worklist closure over components: a component that is itself a shallow-water entry brings in
    // its own. The used mark takes each entry once, which also ends the loop when positions repeat
    // or entries share components.
    while (!pending.empty()) {
        const int32_t p = pending.back();
        pending.pop_back();
        if (used[p])
            continue;
        used[p] = 1;
        if (p >= full.ntidal)
            for (int32_t c = firstEntry[p]; c < firstEntry[p] + full.nj[p]; ++c)
                pending.push_back(findConstituent(full.konall, nt, full.konco[c]) - 1);
    }

    // The reduced table, main entries then shallow-water ones, each in the
    // order of the full table (ASTRO combines shallow-water ones in order).
    std::vector<int32_t> reduced(nt, -1);
    int32_t size = 0;
    for (int32_t p = 0; p < full.ntidal; ++p) {
        if (!used[p])
            continue;
        reduced[p] = size++;
        ii_.push_back(full.ii[p]);
        jj_.push_back(full.jj[p]);
        kk_.push_back(full.kk[p]);
        ll_.push_back(full.ll[p]);
        mm_.push_back(full.mm[p]);
        nn_.push_back(full.nn[p]);
        semi_.push_back(full.semi[p]);
        nj_.push_back(full.nj[p]);
        konall_.push_back(full.konall[p]);
        for (int32_t l = firstEntry[p]; l < firstEntry[p] + full.nj[p]; ++l) {
            ldel_.push_back(full.ldel[l]);
            mdel_.push_back(full.mdel[l]);
            ndel_.push_back(full.ndel[l]);
            ir_.push_back(full.ir[l]);
            ph_.push_back(full.ph[l]);
            ampsat_.push_back(full.ampsat[l]);
        }
    }
    const int32_t mainCount = size;
    for (int32_t p = full.ntidal; p < nt; ++p) {
        if (!used[p])
            continue;
        reduced[p] = size++;
        nj_.push_back(full.nj[p]);
        konall_.push_back(full.konall[p]);
        for (int32_t c = firstEntry[p]; c < firstEntry[p] + full.nj[p]; ++c) {
            // Component codes are copied unchanged: they refer to konall codes, not to table
            // positions, so they still hold after the renumbering.
            konco_.push_back(full.konco[c]);
            coef_.push_back(full.coef[c]);
        }
    }

    sub_.ntotal = size;
    sub_.ntidal = mainCount;
    sub_.nsat = static_cast<int32_t>(ampsat_.size());
    sub_.ncar = static_cast<int32_t>(coef_.size());
    // The pointers are taken only now because push_back may move a vector's storage; the arrays
    // must not grow after this.
    sub_.ii = ii_.data();
    sub_.jj = jj_.data();
    sub_.kk = kk_.data();
    sub_.ll = ll_.data();
    sub_.mm = mm_.data();
    sub_.nn = nn_.data();
    sub_.nj = nj_.data();
    sub_.semi = semi_.data();
    sub_.ldel = ldel_.data();
    sub_.mdel = mdel_.data();
    sub_.ndel = ndel_.data();
    sub_.ir = ir_.data();
    sub_.ampsat = ampsat_.data();
    sub_.ph = ph_.data();
    sub_.coef = coef_.data();
    sub_.konall = konall_.data();
    sub_.konco = konco_.data();

    // A position given twice yields the same reduced entry twice, so results keep the caller's
    // order and count.
    for (int32_t c = 0; c < count; ++c)
        chosen_.push_back(reduced[positions[c] - 1]);
    for (Node* node : {&left_, &right_}) {
        node->V.assign(size, 0.0);
        node->U.assign(size, 0.0);
        node->F.assign(size, 1.0);
        node->freq.assign(size, 0.0);
    }
    for (auto* v : {&hour_.phase0, &hour_.rate, &hour_.f0, &hour_.fRate})
        v->assign(count, 0.0);
}

void ConstituentSeries::evaluate(Node& node, double T)
{
    node.T = T;
    const Rates r = ratesAt(T);
    for (int32_t e = 0; e < sub_.ntidal; ++e)
        node.freq[e] = doodsonFrequency(ii_[e], jj_[e], kk_[e], ll_[e], mm_[e], nn_[e], r.dh, r.dpp, r.ds, r.dp, r.dnp);
    ASTRO(sub_, T, latitude_, node.V.data(), node.U.data(), node.F.data(), node.freq.data());
}

void ConstituentSeries::buildHour()
{
    hour_.T0 = left_.T;
    for (std::size_t c = 0; c < chosen_.size(); ++c) {
        const int32_t e = chosen_[c];
        // Taking off the nearest whole cycle picks the short way round: u from 0.99 to 0.01 gives
        // -0.98, which becomes 0.02.
        double du = right_.U[e] - left_.U[e];
        du -= std::round(du); // u is an angle in cycles
        hour_.phase0[c] = left_.V[e] + left_.U[e];
        // The nodes are one hour apart, so du is already a change per hour and adds directly to
        // the frequency.
        hour_.rate[c] = left_.freq[e] + du;
        hour_.f0[c] = left_.F[e];
        hour_.fRate[c] = right_.F[e] - left_.F[e];
    }
}

const ConstituentHour& ConstituentSeries::hourOf(double T)
{
    const double n = std::floor(T);
    // valid_ keeps the initial node time of 0 from passing for an evaluated hour.
    if (valid_ && n == left_.T)
        return hour_;
    if (valid_ && n == right_.T) {
        // One hour forward, the old right node becomes the left one and only the new right end is
        // evaluated. Any other move, backwards included, evaluates both.
        std::swap(left_, right_);
        evaluate(right_, n + 1.0);
    } else {
        evaluate(left_, n);
        evaluate(right_, n + 1.0);
    }
    valid_ = true;
    buildHour();
    return hour_;
}

} // namespace corvane::tide
