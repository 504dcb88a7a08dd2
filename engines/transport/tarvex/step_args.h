// The arguments of one water-quality step, gathered once by the export so
// that the stages of the step share them by reference, with 1-based
// accessors of the caller's tables, the position of the constituent among
// the active ones and the eight parameters that enter per thousand.
#pragma once

#include "Tarvex.h"

#include "element_tables.h"

#include <cstddef>
#include <cstdint>

namespace corvane::tarvex {

// Constituent numbers (columns of CONC, C1, C2).
enum Constituent {
    kSalinity = 1,
    kTemperature,
    kAmmonium,
    kNitrate,
    kZooplankton,
    kOrganicN,
    kPhosphate,
    kOrganicP,
    kBOD,
    kOxygen,
    kChlorophyll,
    kOrganicCarbon
};

inline constexpr double kInflow = -1e-5; // normal velocity at or below: inflow

struct StepArgs : TarvexAdtmmqArgs {
    int p = 0;           // position of ISUB in ISUBST (the last match)
    bool leader = false; // the first constituent of ISUBST: does the shared work
    double cont14 = 0, cont16 = 0, aksn = 0, aksp = 0, c15max = 0, c15min = 0, c17max = 0, c17min = 0;

    explicit StepArgs(const TarvexAdtmmqArgs& a) : TarvexAdtmmqArgs(a)
    {
        for (int k = 1; k <= NSUBATIVAS; ++k)
            if (ISUBST[k - 1] == ISUB)
                p = k;
        leader = NSUBATIVAS >= 1 && ISUB == ISUBST[0];
        cont14 = 0.001 * CONT14;
        cont16 = 0.001 * CONT16;
        aksn = 0.001 * AKSN;
        aksp = 0.001 * AKSP;
        c15max = 0.001 * CONT15MAX;
        c15min = 0.001 * CONT15MIN;
        c17max = 0.001 * CONT17MAX;
        c17min = 0.001 * CONT17MIN;
    }

    bool first() const { return PRIMEIRO == 1; }
    int32_t node(int e, int c) const { return transport::nodeOf(ELEMENTOS, NE, e, c); }
    int nodes(int e) const { return transport::nodesOf(ELEMENTOS, NE, e); }
    // Land-boundary entry k: its node and the constituent's code.
    int32_t landNode(int k) const { return NBV2[k - 1]; }
    int32_t landCode(int k) const { return NBV2[static_cast<std::ptrdiff_t>(ISUB) * NN2 + k - 1]; }
    // Column k of a concentration table (NN x 12), node i.
    static std::size_t col(int NN, int i, int k)
    {
        return static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(NN) + static_cast<std::size_t>(i - 1);
    }
    double& conc(int i, int k) const { return CONC[col(NN, i, k)]; }
    double& c1(int i, int k) const { return C1[col(NN, i, k)]; }
    double& c2(int i, int k) const { return C2[col(NN, i, k)]; }
    // The constituent's right-hand side / solution column.
    double* b() const { return CONC + col(NN, 1, ISUB); }
    const double* c1own() const { return C1 + col(NN, 1, ISUB); }
    double& source(int j, int c) const { return CNF[(j - 1) + static_cast<std::ptrdiff_t>(NNFONTE) * (c - 1)]; }
    int32_t conditionNode(int j, int c) const { return NCI[condition(j, c)]; }
    double conditionCoef(int j, int c) const { return PNCI[condition(j, c)]; }
    std::ptrdiff_t condition(int j, int c) const { return (j - 1) + static_cast<std::ptrdiff_t>(NNOSCOND) * (c - 1); }
    int32_t elementOfNode(int i, int m) const { return NODCON[(i - 1) + static_cast<std::ptrdiff_t>(NN) * (m - 1)]; }
    // Wet node: the water column reaches above the bed roughness.
    bool wet(int i) const { return Z[i - 1] + ELE[i - 1] >= RUGOSIDADE[i - 1]; }
};

// Position (1..9) of node i in element e, 0 when absent.
inline int positionIn(const StepArgs& a, int e, int32_t i)
{
    for (int c = 1; c <= a.nodes(e); ++c)
        if (a.node(e, c) == i)
            return c;
    return 0;
}

} // namespace corvane::tarvex
