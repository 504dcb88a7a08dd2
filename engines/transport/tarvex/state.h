// Working state of the water-quality step, kept from the first call of a run
// to LIBERAMQA: every array is created zero-filled on the first call and
// reused by every constituent and step; nothing is allocated afterwards.
#pragma once

#include "coefelem.h"
#include "element_tables.h"
#include "triplet_rows.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::tarvex {

// Factor and Krylov arrays of the solve.
struct SolverWork {
    std::vector<double> alu, w, sol;
    std::vector<int32_t> jlu, ju, jw;
    int32_t ipar[16] = {};
    double fpar[16] = {};
    int32_t capacity = 0; // entries of alu and jlu
    // The factor in alu/jlu/ju is kept from solve to solve (constituent to
    // constituent and step to step) while it serves: freshProducts is the
    // product count of the last solve with a new factor.
    bool factorKept = false;
    int32_t freshProducts = 0;

    void allocate(int n);
    void release();
};

// Daily clock and meteorology of the step, kept between calls.
struct DailyClock {
    double DIAJULIANO = 0, SEGDIA = 0, HORADIA = 0, CURVADIA = 0, TAR = 0, RADSOL = 0, HPOR = 0, HNASC = 0;
    double humidity = 0; // relative humidity of the step, %
};

struct TarvexState {
    int NN = 0, NE = 0, NS = 0, method = 0;
    bool allocated = false;

    transport::ElementTables tables;
    transport::NodalCoefficients coef;
    transport::TripletRows rows;
    SolverWork solver;

    // Per node and active constituent (column p = 1..NS).
    std::vector<double> CRAMPA;
    std::vector<int16_t> TIPONO, TIPONO0; // kinds now, and those set on the first step
    std::vector<float> CFONREG;
    std::vector<int16_t> ELFRONT; // per element
    std::vector<double> TRAMPA, HT, HTOLD, QN, QNOLD, CPRED, SCIN, KCIN, SFON, KFON, DIFXX0, DIFXY0, DIFYY0, FCRESC,
        RNCHL, RPCHL, FUPN, FUPP, ODFON, ODREL, CFILT;

    DailyClock clock;
    double filterCounter = 0;

    std::size_t at(int node, int p) const
    {
        return static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(NN) + static_cast<std::size_t>(node - 1);
    }
};

TarvexState& state();

// Creates the arrays for a run of NN nodes, NE elements, NS active
// constituents and the solution method (1 nodal, else Gauss points); a call
// with other sizes or method releases the old arrays first. The row width
// follows the mesh.
void ALOCAMQA(TarvexState& s, int NN, int NE, int NS, int method, const int32_t* ELEMENTOS);

// Frees every working array; harmless when there are none.
void LIBERAMQA(TarvexState& s);

// True when the state holds arrays of exactly these sizes and method.
bool sizedFor(const TarvexState& s, int NN, int NE, int NS, int method);

} // namespace corvane::tarvex
