// Working arrays of the 1D hydrodynamic step, kept from the first step of a
// run to the release export. Every array is created zero-filled, all at
// once, by the first step; nothing is allocated by later calls.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::pradun {

// Coordinate entries per row of the system (the step fills six per row).
inline constexpr int32_t kEntriesPerRow = 20;
inline constexpr int32_t kEntriesPerSection = 12;

struct PradunState {
    int32_t n = 0;                                // sections the arrays are sized for (0: none)
    int32_t status = 0;                           // how the last step ended (PRADUN_* code)
    int32_t levelPasses = 0, dischargePasses = 0; // pass counters of the two filters

    // The linear system: coordinate entries (then compressed rows), the
    // right-hand side (then the solution), the solver's output and its
    // starting vector (the prediction).
    std::vector<double> aval, rhs, sol, guess;
    std::vector<int32_t> arow, acol;

    // Per section.
    std::vector<double> roughness, deepest, bandFirst, bandLast;    // eps, D, conveying band
    std::vector<double> levelEstimate, predicted, velocityEstimate; // M, P, U
    std::vector<double> areaStart, areaPredicted;                   // A_E, A_P
    std::vector<double> d1, d2, d3;                                 // first-derivative weights
    std::vector<double> upstreamDepth, friction, lateral;           // H, F, L
    std::vector<double> convSlope, convOffset, storageWidth;        // c, e, b of the continuity rows
    std::vector<double> dischargeScratch;

    // Compaction and the solver.
    std::vector<int32_t> rowCount;                 // N + 1
    std::vector<int32_t> jlu, ju, iw, iperm, levs; // factor columns and diagonal, work, permutation, levels
    std::vector<double> alu, work, permuted;       // factor values, Krylov work, permuted vector
    int32_t factorCapacity = 0, workLength = 0;
    int32_t ipar[16] = {};
    double fpar[16] = {};
};

// The engine's one set of working arrays.
PradunState& state();

// Allocates every working array for n sections (n >= 1), zero-filled, unless
// they exist for this n already; arrays of another n are released first.
// Throws std::bad_alloc, leaving no arrays, when memory runs out.
void ALOCAPRADUN(int32_t n);

// Releases every working array; the filter counters and the status survive.
// Harmless when nothing is allocated.
void LIBMEMPRADUN();

} // namespace corvane::pradun
