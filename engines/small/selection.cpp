/*
 * Decides which kontab entries are fitted and which are inferred from a fitted one. The Rayleigh
 * pass marks the selected entries, selectConstituents lists them in kontab order without the mean
 * level, and the inference rules are then attached to that list. A rule that does not apply is
 * skipped without an error.
 */
#include "selection.h"

#include <cmath>

namespace corvane::analise {

int32_t kontabEntry(const AnalysisArgs& a, int32_t code)
{
    for (int32_t k = 0; k < a.mtot; ++k)
        if (a.kontab[k] == code)
            return k;
    return -1;
}

namespace {

std::vector<char> rayleighSelection(const AnalysisArgs& a, int32_t& meanLevel)
{
    // Length of the record from its first to its last value, gaps included.
    const double length = (a.nvalores - 1) * a.intervalo / 60.0;
    std::vector<char> selected(a.mtot, 0);
    meanLevel = -1;
    for (int32_t k = 0; k < a.mtot; ++k) {
        // The mean level is taken whatever its Rayleigh pair says.
        if (a.kontab[k] == kMeanLevelCode) {
            selected[k] = 1;
            meanLevel = k;
            continue;
        }
        if (a.parRayleigh[k] == 0)
            continue;
        const int32_t pair = kontabEntry(a, a.parRayleigh[k]);
        // With hourly values, 721 of them span 720 hours: a frequency difference of 0.002 gives
        // 1.44 and passes a limit of 1, while 0.001 gives 0.72 and fails. A pair missing from
        // kontab also leaves the entry out.
        if (pair >= 0 && std::fabs(a.freq[k] - a.freq[pair]) * length >= a.rayleigh)
            selected[k] = 1;
    }
    return selected;
}

} // namespace

Selection selectConstituents(const AnalysisArgs& a)
{
    Selection s;
    const std::vector<char> selected = rayleighSelection(a, s.meanLevel);
    // Maps a kontab entry to its place in s.fitted, -1 when it is not fitted.
    std::vector<int32_t> fittedOf(a.mtot, -1);
    for (int32_t k = 0; k < a.mtot; ++k)
        if (selected[k] && k != s.meanLevel) {
            fittedOf[k] = static_cast<int32_t>(s.fitted.size());
            s.fitted.push_back({k});
        }

    std::vector<char> inferred(a.mtot, 0);
    for (int32_t r = 0; r < a.ninf; ++r) {
        const int32_t analysed = kontabEntry(a, a.konAnalisada[r]);
        const int32_t target = kontabEntry(a, a.konInferida[r]);
        if (analysed < 0 || target < 0 || fittedOf[analysed] < 0 || selected[target] || inferred[target] ||
            a.konInferida[r] == kMeanLevelCode)
            continue;
        FittedConstituent& c = s.fitted[fittedOf[analysed]];
        // Each fitted constituent carries one inferred constituent at most, so the first
        // applicable rule wins.
        if (c.inferred >= 0)
            continue;
        c.inferred = target;
        c.rho = a.relAmplitude[r];
        c.zeta = a.difFase[r];
        inferred[target] = 1;
    }
    return s;
}

} // namespace corvane::analise
