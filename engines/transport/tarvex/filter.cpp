/*
 * Smooths the constituent being solved by a set number of filter passes while boundary nodes with
 * imposed values stay put. filterCounter sets s.filterCounter, which smoothingFilter takes as its
 * number of passes, so it has to run first. Each pass goes from a.b() into s.CFILT and back.
 */
#include "stages.h"

#include "line_filter.h"

#include <cmath>
#include <cstring>

namespace corvane::tarvex {

namespace {

// Nodes whose value the filter must not move: inflow nodes of the open
// boundary, inflow land-boundary nodes of kinds 0 and 1, and kind 5.
void restoreFixed(const TarvexState& s, const StepArgs& a, const double* c, double* out)
{
    for (int j = 1; j <= a.NN1; ++j) {
        const std::size_t i = static_cast<std::size_t>(a.NBV1[j - 1] - 1);
        if (s.QN[i] <= kInflow)
            out[i] = c[i];
    }
    for (int k = 1; k <= a.NN2; ++k) {
        const int32_t n = a.landNode(k);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const int kind = s.TIPONO[s.at(n, a.p)];
        if (((kind == 0 || kind == 1) && s.QN[i] <= kInflow) || kind == 5)
            out[i] = c[i];
    }
}

} // namespace

void filterCounter(TarvexState& s, const StepArgs& a)
{
    // A CONFIL of zero or more is the pass count itself (2.7 gives 2); a negative one makes the
    // counter climb by 1 per call.
    if (a.CONFIL >= 0.0)
        s.filterCounter = std::trunc(a.CONFIL);
    else
        s.filterCounter = (a.first() ? 0.0 : s.filterCounter) + 1.0;
}

void smoothingFilter(TarvexState& s, const StepArgs& a)
{
    const int passes = static_cast<int>(s.filterCounter);
    const transport::SmoothingMesh m{a.NN, a.NE, a.ELEMENTOS, a.NODREP, a.X, a.Y};
    const transport::FilterWeights w = transport::FilterWeights::of(a.PESOPOND);
    double* c = a.b();
    for (int k = 0; k < passes; ++k) {
        transport::filterPass(m, w, c, s.CFILT.data());
        // Restored before the copy back, so the next pass smooths from the held values.
        restoreFixed(s, a, c, s.CFILT.data());
        std::memcpy(c, s.CFILT.data(), sizeof(double) * static_cast<std::size_t>(a.NN));
    }
    // Waits for the last active constituent so that all are filtered alike. With CONFIL = -3 the
    // counter goes 1, -2, -1, 0, 1: one pass every third count.
    if (a.CONFIL < 0.0 && s.filterCounter == 1.0 && a.ISUB == a.ISUBST[a.NSUBATIVAS - 1])
        s.filterCounter = std::trunc(a.CONFIL) + 1.0;
}

} // namespace corvane::tarvex
