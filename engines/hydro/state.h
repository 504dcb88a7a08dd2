// Working arrays of the time step, kept from the first call of a run to the
// release export. Every array is created zero-filled; nothing is allocated
// inside a step after the first call of the run.
#pragma once

#include "arrays.h"
#include "sparse/large_pages.h"
#include "sparse/lu_sweeps.h"
#include "step_threads.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::kelvra {

// Width of a node's neighbour list (the node itself included) and the slots
// of one node in the coordinate-form system: 3 equations x 37 neighbours x 3
// unknowns.
inline constexpr int kNeighbours = 37;
inline constexpr int kRowSlots = 3 * kNeighbours; // 111
inline constexpr int kNodeSlots = 3 * kRowSlots;  // 333
inline constexpr int kSlotsPerUnknown = 150;      // capacity of AVAL, AROW, ACOL per unknown
inline constexpr int kMaxPoints = 16;             // largest quadrature rule
inline constexpr int kElementBlock = 16;          // consecutive elements one thread assembles together

// The sizes and choices of a run, fixed by its first call: the working arrays
// are sized, and the element tables built, for them.
struct RunShape {
    int NN = 0, NE = 0, NEQ = 0, NN1 = 0, NPV = 0;
    int Tipo3D = 0, Solver = 0, MetodoSolucao = 0, ModoIntegracao = 0;

    bool sameSizes(const RunShape& o) const
    {
        return NN == o.NN && NE == o.NE && NEQ == o.NEQ && NN1 == o.NN1 && NPV == o.NPV;
    }
    bool operator==(const RunShape&) const = default;
};

// Durations of the phases of the last step (seconds), for the benchmark.
struct StepTimings {
    double preparation = 0, assembly = 0, boundaries = 0, solve = 0, after = 0;
};

// The ILUT factor kept from one solve of a run to the next, the rule that
// renews it and what it cost. freshProducts is what the first solve after
// the last factorisation needed. A solve with the kept factor that needs
// more than freshProducts + refactorProducts products converges, but the
// next step factors afresh; one that has not converged after
// freshProducts + stallProducts is abandoned and redone from the same
// right-hand side with a new factor. refactorProducts <= 0 factors before
// every solve. The defaults weigh a factorisation of the benchmark channel
// (about 20 products' time) against the products it saves.
struct PreconditionerReuse {
    bool valid = false; // PALU/PJLU/PJU hold a factor of this run's matrix
    int freshProducts = 0;
    int refactorProducts = 10;
    int stallProducts = 30;
    // Counters of the run: solves, solves redone with a new factor,
    // factorisations, products of every attempt, and the seconds of the
    // factorisations and of the Krylov iterations, and within these of the
    // preconditioner's sweeps and of the products (as the first thread sees
    // them, its waits included).
    long solves = 0, redone = 0, factorisations = 0, products = 0;
    double factorSeconds = 0, krylovSeconds = 0, sweepSeconds = 0, productSeconds = 0;
};

// Pass counters of the three smoothings of the solution.
struct SmoothingCounters {
    int EQF = 0, EFI = 0, VFI = 0;
};

// A working array of the state (large ones on large pages).
template <class T>
using Array = sparse::LargeVector<T>;

struct HydroState {
    // Kept across runs: the release of the working arrays leaves them alone.
    SmoothingCounters smoothing;
    StepTimings timings;
    PreconditionerReuse reuse;

    RunShape run;
    bool allocated = false;
    bool filterScalesConverted = false;
    // Slots of AVAL/AROW/ACOL that the last direct solve may have written;
    // the rest of the arrays is still zero.
    long usedSlots = 0;

    // Nodal tables: derivative of function i at node j of element e, stored
    // element by element ((i, j) contiguous per element).
    Array<double> EKU, EKV, FABC;
    Array<double> EM1, EM2, EM3, EM4; // method 1 nodal tables
    Array<double> EP1, EP2, EP3, EP4; // method 0 tables at the quadrature points
    // Method 0, per element (81 each, b fastest): the sum over the points of
    // weight times det J times N_a N_b.
    Array<double> EMASS;
    Array<double> VNA, VNB, VEA, VEB;
    Array<int32_t> NVIZ, NNVIZ;
    // Per element (81 each, b fastest): position of element node b in element
    // node a's neighbour list, the column of their coupling block.
    Array<int32_t> EPOS;
    // The assembly's order: blocks of consecutive elements (so that one
    // thread's elements share nodes and rows), no two blocks of a colour
    // sharing a node, so that the threads of a step take the blocks of one
    // colour at a time. EORDER: the elements (1-based) block by block;
    // BLOCKSTART: where each block starts in EORDER; COLOURSTART: where each
    // colour's blocks start.
    Array<int32_t> EORDER, BLOCKSTART, COLOURSTART;
    // First element (1-based, in the assembly's order) of each node, 0 for a
    // node of no element: the method-0 assembly clears a node's rows there,
    // while they are about to be written anyway.
    Array<int32_t> NFIRST;
    // The step's system in compressed rows (1-based positions), its pattern
    // built once per run from the neighbour lists: row 3(i-1)+r holds the 3
    // unknowns of each neighbour of node i in list order, so the three rows
    // of a node share their columns and the columns ascend.
    Array<double> SYSA;
    Array<int32_t> SYSIA, SYSJA;
    // Coordinate triplets for the direct solver, with room for its fill.
    Array<double> AVAL, GUESS, SOL;
    Array<int32_t> AROW, ACOL, LUW;
    Array<double> PV[14];
    Array<double> VN1, VN2, VN3, VN4, VN5, VN6, VQ;
    // Layered mode.
    Array<double> P3D[15], N3D[8], NV3D[7];
    // Iterative solver.
    Array<double> GMW, PALU;
    Array<int32_t> PJLU, PJU, PJW, CSRW;
    // The numbering of the factor and its sweeps (ordering.h), made once per
    // run: UOLD(k) is the mesh's unknown (0-based) of unknown k, PARTROW the
    // first unknown of each part and, last, of the separators; the matrix in
    // that numbering (PSYSA, PSYSIA, PSYSJA) and the sweeps' vector PT.
    Array<int32_t> UOLD, PARTROW, PSYSIA, PSYSJA;
    Array<double> PSYSA, PT;
    // The factor in PALU/PJLU/PJU laid out for the preconditioner's sweeps.
    sparse::LuSweeps sweeps;
    int32_t IPAR[16] = {};
    double FPAR[16] = {};
    // The threads of the assembly and of the matrix products, started by the
    // first call of a run and stopped by the release, and the least work
    // that one of them takes (smaller systems use fewer threads, or none).
    // Measured on the annulus (1225 and 4753 nodes, 3675 and 14259 rows):
    // a share of 500 rows or 32 elements still pays for its wake-up, while
    // 8192 rows and 512 elements kept both meshes on one thread.
    StepThreads threads;
    int rowsPerThread = 500;
    int elementsPerThread = 32;
    // Mesh nodes per part of the sweeps' numbering (each part cut from the
    // Cuthill-McKee numbering costs the solves a few products more).
    int nodesPerPart = 4000;

    // Element-table accessors (1-based e, i, j or k).
    double& eku(int e, int i, int j) { return EKU[idx9(e, i, j)]; }
    double& ekv(int e, int i, int j) { return EKV[idx9(e, i, j)]; }
    double& em(Array<double>& t, int e, int i, int j) { return t[idx9(e, i, j)]; }
    double& ep(Array<double>& t, int e, int i, int k) { return t[idx16(e, i, k)]; }
    double& ep4(int e, int k) { return EP4[static_cast<std::size_t>(e - 1) * kMaxPoints + (k - 1)]; }

    static std::size_t idx9(int e, int i, int j)
    {
        return static_cast<std::size_t>(e - 1) * 81 + static_cast<std::size_t>(j - 1) * 9 + (i - 1);
    }
    static std::size_t idx16(int e, int i, int k)
    {
        return static_cast<std::size_t>(e - 1) * 9 * kMaxPoints + static_cast<std::size_t>(k - 1) * 9 + (i - 1);
    }

    // Length of each of node i's three rows (and the distance between them).
    int rowLength(int i) const { return 3 * NNVIZ[i - 1]; }

    // The 3 x 3 block coupling node i to its k-th neighbour (rows
    // rowLength(i) apart).
    double* block(int i, int k)
    {
        return &SYSA[static_cast<std::size_t>(SYSIA[3 * (i - 1)] - 1) + 3 * static_cast<std::size_t>(k - 1)];
    }

    // The 9 x 9 coupling positions of element e (1-based): row a - 1, column b - 1.
    const int32_t* epos(int e) const { return &EPOS[static_cast<std::size_t>(e - 1) * 81]; }
    // The 9 x 9 table of W N_a N_b of element e (1-based): row a - 1, column b - 1.
    const double* emass(int e) const { return &EMASS[static_cast<std::size_t>(e - 1) * 81]; }

    // Neighbour k of node i, k = 1..NNVIZ(i).
    int32_t& nviz(int i, int k) { return NVIZ[static_cast<std::size_t>(i - 1) * kNeighbours + (k - 1)]; }
};

// The engine's one set of working arrays.
HydroState& state();

// Creates the groups of working arrays that do not exist yet and records the
// run's shape.
void allocateState(const RunShape& r);

// One equation row of the system: its values and columns.
struct SystemRow {
    double* val;
    const int32_t* col;
    int length;

    // Position of column c in the row, or -1.
    int slot(int c) const
    {
        for (int k = 0; k < length; ++k)
            if (col[k] == c)
                return k;
        return -1;
    }
};

inline SystemRow systemRow(HydroState& s, int q)
{
    const int first = s.SYSIA[q - 1] - 1;
    return {s.SYSA.data() + first, s.SYSJA.data() + first, s.SYSIA[q] - 1 - first};
}

// Builds the system's pattern (SYSIA, SYSJA, SYSA zero) from the neighbour
// lists; its arrays are created on the first call of a run.
void buildPattern(HydroState& s, int NN);

// Creates the arrays of the iterative solver (first iterative solve of a run).
void allocateIterative(HydroState& s);

// Frees every working array; the smoothing pass counters and the timings
// survive.
void releaseState();

} // namespace corvane::kelvra
