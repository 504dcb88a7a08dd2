// The arguments of one transport step, gathered once by the export so that
// the stages of the step share them by reference, with 1-based accessors of
// the caller's tables. Members and meanings are those of ADTM in Brisol.h.
#pragma once

#include "Brisol.h"

#include "element_tables.h"

#include <cstddef>
#include <cstdint>

namespace corvane::brisol {

struct StepArgs : BrisolAdtmArgs {
    bool first() const { return primeiroPasso == 1; }
    int32_t node(int e, int c) const { return transport::nodeOf(Elementos, NumElementos, e, c); }
    int nodes(int e) const { return transport::nodesOf(Elementos, NumElementos, e); }
    // Land-boundary entry k: its node and its code.
    int32_t landNode(int k) const { return NBV2[k - 1]; }
    int32_t landCode(int k) const { return NBV2[NN2 + k - 1]; }
    // Point-source table, row i, column c.
    double& source(int i, int c) const { return cnf[(i - 1) + static_cast<std::ptrdiff_t>(NF) * (c - 1)]; }
    // Internal conditions, row k, column c (nodes and coefficients).
    int32_t conditionNode(int k, int c) const { return NCI[condition(k, c)]; }
    double conditionCoef(int k, int c) const { return PNCI[condition(k, c)]; }
    // Element k (1..9) of node i.
    int32_t elementOfNode(int i, int k) const
    {
        return NODCON[(i - 1) + static_cast<std::ptrdiff_t>(numNos) * (k - 1)];
    }
    std::ptrdiff_t condition(int k, int c) const { return (k - 1) + static_cast<std::ptrdiff_t>(NumNosCond) * (c - 1); }
};

// Position (1..9) of node i in element e, 0 when absent.
inline int positionIn(const StepArgs& a, int e, int32_t i)
{
    for (int c = 1; c <= a.nodes(e); ++c)
        if (a.node(e, c) == i)
            return c;
    return 0;
}

} // namespace corvane::brisol
