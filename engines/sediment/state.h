// Module state of the sediment bed engine: the filter accumulator, the
// single-sediment and several-classes working sets, the filter step counters
// and the random generator of the onset of motion. Arrays are created
// zero-filled by a run's first step, for that call's sizes, and nothing is
// allocated by the later steps. One run at a time.
#pragma once

#include "shape_tables.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace corvane::tolvik {

// Step counters of the three filter kinds (see filter.h).
struct FilterCounters {
    int32_t CONTDFI = 0, CONTDAFI = 0, CONTVSFI = 0;
};

// Working arrays of one formula column of SEDIUNICO, NN values each.
struct SingleWorkingSet {
    bool held = false;
    std::vector<double> DHPASSO, QSMOD, QTRANSV, QSTOT, QTX, QTY, QSXANT, QSYANT, DIVX, DIVY, GRADHX, GRADHY;
    std::vector<int16_t> SINALT;
};

// Working arrays of SEDICAMADA. The per-class arrays keep each class's nodes
// contiguous (node n of class k at (n - 1) + (k - 1) NN), so that the
// continuity sequence runs over plain columns.
struct LayeredWorkingSet {
    bool held = false;
    int NN = 0, NCLS = 0;
    // Workspace of the node in work, by class or layer position.
    std::vector<int32_t> ORDCLS, CONTSAT;
    std::vector<double> NIVCLS, QTCLS, QSCLS;
    // Per class and node.
    std::vector<double> DHPASSOC, QTRANSVC, QSMODC, QSXANTC, QSYANTC;
    std::vector<int16_t> SINALTC;
    // Per node, for the class in work.
    std::vector<double> QSTOTC, QTXC, QTYC, DIVXC, DIVYC, GRADHXC, GRADHYC;

    double* ofClass(std::vector<double>& a, int k) { return a.data() + static_cast<std::size_t>(k - 1) * NN; }
    int16_t* signOfClass(int k) { return SINALTC.data() + static_cast<std::size_t>(k - 1) * NN; }
};

struct TolvikState {
    std::vector<double> TRAB; // accumulator of the filter, NN values
    SingleWorkingSet single;
    LayeredWorkingSet layered;
    FilterCounters singleCounters, layeredCounters;
    ShapeTables tables;
    // Onset of motion near the threshold; never reseeded by a step.
    std::mt19937_64 random{0x5eed7015u};
};

TolvikState& state();

// Uniform pseudo-random number in [0, 1) from the module generator.
double drawUniform();
// Seeds the module generator (tests only; the exports never reseed it).
void seedRandom(std::uint64_t seed);

// First step of a single-sediment run: the single set and TRAB still held
// from an earlier run are released, then created for NN nodes.
void createSingleSet(int NN);
// First step of a several-classes run: the same for the layered set.
void createLayeredSet(int NN, int NCLS);
// Whether the working set and TRAB held are those of a run of these sizes
// (a later step of a run whose first step was not made, or whose arrays were
// released, has nothing to work with).
bool singleSetFits(int NN);
bool layeredSetFits(int NN, int NCLS);
// The releases of the two exports.
void releaseSingleSet();
void releaseLayeredSet();

} // namespace corvane::tolvik
