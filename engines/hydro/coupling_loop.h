// The coupling loop shared by the two assemblies: for every row node i of an
// element and every column node j of the same element, the 3 x 3 block of
// the global matrix that couples them, with what both assemblies read of the
// two nodes.
#pragma once

#include "depth_floor.h"
#include "state.h"
#include "step_args.h"

#include <cmath>

namespace corvane::kelvra {

// A row node: its equations' right-hand side, its mid-step level and water
// column, and the factor phi of the continuity terms, raised where the
// mid-step level lies below the bed (CalibradorCeleridade > 0).
struct RowNode {
    int i;
    double Li;     // mid-step level
    double column; // mid-step water column over the effective depth, as a divisor
    double phi;
    double* rhs; // GRHS entries of node i
};

// A column node: its block in row node i's equations and its state at t^n.
struct ColumnNode {
    int j, j0;   // node and its first unknown (0-based)
    double* blk; // the block: rows `stride` apart, columns level, U, V
    int stride;
    double zj, Uj, Vj;
    bool shallow; // its extrapolated water column is below 1.5 minimum depths
};

inline RowNode rowNode(const StepArgs& a, const HydroState& s, int i)
{
    const double Li = s.VQ[3 * (i - 1)];
    const double column = divisorColumn(s.VN5[i - 1] + Li, minimumDepth(a.Rugosidade[i - 1]));
    double phi = 1.0;
    if (Li < -a.H[i - 1] && a.CalibradorCeleridade > 0.0)
        phi = 1.0 + a.CalibradorCeleridade * std::fabs(a.H[i - 1] + Li) / column;
    return {i, Li, column, phi, a.GRHS + 3 * (i - 1)};
}

// For element e with local nodes node[0..nk-1]: per row node (local ia)
// rowTerms(ia, row) once, whose result reaches pair(ia, ib, row, column,
// terms) for each of its column nodes (local ib).
template <class RowTerms, class Pair>
void forEachCoupling(const StepArgs& a, HydroState& s, int e, const int* node, int nk, RowTerms&& rowTerms, Pair&& pair)
{
    const int32_t* pos = s.epos(e); // coupling block columns, built once per run
    for (int ia = 0; ia < nk; ++ia) {
        const RowNode row = rowNode(a, s, node[ia]);
        const int stride = s.rowLength(row.i);
        const auto terms = rowTerms(ia, row);
        for (int ib = 0; ib < nk; ++ib) {
            const int j = node[ib];
            const int k = pos[ia * 9 + ib];
            if (k <= 0)
                continue; // cannot happen: the adjacency comes from the same connectivity
            const int j0 = 3 * (j - 1);
            const bool shallow = 1.5 * minimumDepth(a.Rugosidade[j - 1]) > s.VN5[j - 1] + s.GUESS[j0];
            const ColumnNode column{j,      j0, s.block(row.i, k), stride, a.EUV1[j0], a.EUV1[j0 + 1], a.EUV1[j0 + 2],
                                    shallow};
            pair(ia, ib, row, column, terms);
        }
    }
}

} // namespace corvane::kelvra
