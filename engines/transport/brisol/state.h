// Working arrays of the transport step, kept from the first step of a run to
// the release export. Every array is created zero-filled at the first step;
// nothing is allocated inside a later step.
#pragma once

#include "coefelem.h"
#include "element_tables.h"
#include "triplet_rows.h"

#include <cstdint>
#include <random>
#include <vector>

namespace corvane::brisol {

// Factor and work arrays of the solve driver.
struct SolverWork {
    std::vector<double> alu, w, vv, permuted;
    std::vector<int32_t> jlu, ju, levs, jw, iperm;
    int32_t ipar[16] = {};
    double fpar[16] = {};
    int32_t capacity = 0; // entries of alu, jlu, levs

    void allocate(int n);
    void release();
};

// Pass counters that live as long as the library is loaded.
struct PassCounters {
    int32_t bedChange = 0;     // smoothing of the bed change of the step
    int32_t bedCorrection = 0; // smoothing of the bed correction
    int32_t filter = 0;        // nodal filter with a negative pass count
};

struct BrisolState {
    int NN = 0, NE = 0, method = 0;
    bool allocated = false;

    transport::ElementTables tables;
    transport::NodalCoefficients coef;
    transport::TripletRows rows;
    SolverWork solver;

    std::vector<double> TINITERRA, CINITERRA, PROFNOVA, PROFVELHA, CEXTRAP, DIFXX, DIFYY, DIFXY, COEFDECAI, FLUXEROSAO,
        DZLEITO, TERMOFONTE, COEFFONTE, VNNOVA, VNVELHA, FATORFONTE, SOMAFILTRO, SMOOTHW;
    std::vector<double> UMEDTERRA, VMEDTERRA; // per element
    std::vector<int32_t> ELEMNO;
    std::vector<int16_t> CODNO, CODNO0; // node codes, and those set at the first step
    std::vector<int16_t> ELEMTERRA;     // per element
    std::vector<float> CFONTETERRA;

    PassCounters counters;
    std::mt19937_64 random;

    // A uniform draw in [0, 1).
    double draw() { return std::generate_canonical<double, 53>(random); }
};

BrisolState& state();

// Creates the arrays for a run of NN nodes, NE elements and the formulation
// of `method` (1 direct, else weighted residuals); a run with other sizes or
// method first releases the old ones. The row width follows the mesh.
void allocateState(BrisolState& s, int NN, int NE, int method, const int32_t* Elementos);

// Frees every working array; the pass counters survive.
void releaseState(BrisolState& s);

} // namespace corvane::brisol
