// Sparse direct solver: Gaussian elimination with dynamic storage on the
// coordinate triplets of the system, the right-hand side eliminated with the
// matrix, no L factor kept, the solution returned in place of b.
#pragma once

#include <cstdint>

namespace corvane::kelvra {

// Internal failure codes (0 = success).
enum LuCode {
    kLuPivotTooSmall = 3,
    kLuGrowth = 4,
    kLuRowStorage = 5,
    kLuColumnStorage = 6,
    kLuEmptyRow = 7,
    kLuEmptyColumn = 8,
    kLuNoDiagonal = 9,
    kLuDuplicate = 11,
    kLuTooFewUnknowns = 12,
    kLuNoEntries = 13,
    kLuTooFewEntries = 14,
    kLuRowWithoutEntries = 17,
    kLuColumnWithoutEntries = 18,
    kLuBadColumn = 24,
    kLuBadRow = 25
};

// Column of LUW that holds, per stage, the row pivoted at that stage.
inline constexpr int kLuPivotRowColumn = 8;

// Work arrays of the solver, all owned by the caller (module state).
struct LuWork {
    double* AVAL;  // nn values: triplet values in, rows during the elimination
    int32_t* ACOL; // nn column numbers
    int32_t* AROW; // nn1 row numbers: triplet rows in, column lists during the elimination
    int32_t* LUW;  // n x 20 integers; column kLuPivotRowColumn (0-based) receives the pivot rows
    double* SOL;   // n doubles: pivots and the scatter of the pivot row
};

// Solves A x = b for the nnz triplets in positions 1..nnz; returns 0 or a
// code above. usedSlots receives the highest storage position written.
int SOLVELU(double* b, int n, int nnz, int nn, int nn1, const LuWork& w, long& usedSlots);

} // namespace corvane::kelvra
