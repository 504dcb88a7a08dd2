// Which constituents a harmonic analysis fits: the Rayleigh selection over
// the record's length and the inference rules that tie an unselected
// constituent to a selected one.
#pragma once

#include "analise.h"

#include <cstdint>
#include <vector>

namespace corvane::analise {

// The export's arguments, members as its list in analise.h declares them.
using AnalysisArgs = AnaliseArgs;

constexpr int32_t kMeanLevelCode = 216;

// A selected constituent other than Z0 and the inferred one it carries.
struct FittedConstituent {
    int32_t entry = 0;     // 0-based kontab entry
    int32_t inferred = -1; // 0-based kontab entry of the inferred constituent, or -1
    double rho = 0.0;      // amplitude ratio inferred / analysed
    double zeta = 0.0;     // phase difference analysed - inferred, degrees
};

struct Selection {
    int32_t meanLevel = -1; // kontab entry of Z0 when selected, else -1
    std::vector<FittedConstituent> fitted;
    int32_t unknowns() const { return (meanLevel >= 0 ? 1 : 0) + 2 * static_cast<int32_t>(fitted.size()); }
};

// 0-based entry of a code in kontab, -1 when absent.
int32_t kontabEntry(const AnalysisArgs& a, int32_t code);

// The Rayleigh selection and the applicable inference rules.
Selection selectConstituents(const AnalysisArgs& a);

} // namespace corvane::analise
