// Working arrays and library scalars of the 1D transport step, kept from the
// first step of a run to the release export. The per-section arrays are
// created zero-filled by the first step of the first substance, the sparse
// solver's arrays by the first assembly; later calls allocate nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::sorvel {

// Coordinate entries reserved per section (each equation fills three).
inline constexpr int32_t kEntriesPerSection = 15;
// Room of the incomplete factors per section.
inline constexpr int32_t kFactorPerSection = 150;

// Meteorological clock and values of the first substance of a step.
struct MetState {
    int32_t day = 0;      // day of the year
    double seconds = 0.0; // seconds of the day
    double hour = 0.0;
    double shape = 0.0; // air-temperature shape value
    double sunrise = 0.0, sunset = 0.0;
    double airTemperature = 0.0; // Ta, deg C
    double radiation = 0.0;      // Hs
};

struct SorvelState {
    int32_t n = 0; // sections the arrays are sized for (0: none)

    // Per section.
    std::vector<double> Kr, S;                   // implicit coefficient, explicit source of the reactions
    std::vector<double> guess, filterBuffer;     // predicted values, one filter pass
    std::vector<double> G, upN, upP, nChl, pChl; // phytoplankton factors of the step
    std::vector<double> H;                       // hydraulic depth A / W at the new level

    // Coordinate entries, then compressed rows.
    std::vector<double> aval;
    std::vector<int32_t> arow, acol;

    // Solver arrays (created by the first assembly).
    std::vector<int32_t> rowCount, jlu, ju, jw;
    std::vector<double> alu, work, sol;
    int32_t factorCapacity = 0, workLength = 0;

    // Scalars that outlive a run.
    int32_t ipar[16] = {};
    double fpar[16] = {};
    int32_t filterCounter = 0, filterPasses = 0;
    MetState met;
};

// The engine's one set of working arrays.
SorvelState& state();

// Creates the per-section arrays and the entry arrays for n sections
// (n >= 1) unless they exist for this n; arrays of another n are released
// first. Throws std::bad_alloc, leaving no arrays, when memory runs out.
void ALOCASORVEL(int32_t n);

// Creates the solver arrays for the state's n when they do not exist yet.
void ensureSolverArrays(SorvelState& s);

// Releases every working array; the scalars survive. Harmless when nothing
// is allocated.
void LIBMEMSORVEL();

} // namespace corvane::sorvel
