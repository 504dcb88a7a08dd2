// The library's state from INREF to the release exports: the grid and
// switches of the run, the wave components, and the arrays of the
// one-wave or the spectral march. Arrays are created zero-filled when a run
// starts (INREF, INIMODEL, INIMODELS) and never resized inside the march.
#pragma once

#include "Swelkin.h"
#include "grid_rows.h"
#include "march.h"
#include "row_outputs.h"

#include <array>
#include <cstdint>
#include <vector>

namespace corvane::swelkin {

// One incident wave component.
struct Component {
    int32_t freq = 0; // 0-based frequency
    double amp = 0.0; // amplitude (m)
    double dirDeg = 0.0;
    double phase = 0.0; // radians
};

// Sub-row arrays of the breaking and mean-level bookkeeping shared by both
// runs.
struct RowState {
    std::vector<uint8_t> breaking;             // per point: breaking since H > fKAP d
    std::vector<uint8_t> wet;                  // per point of the last row
    std::vector<double> sxxLine, sxyLine, eta; // per line of the last row
    void resize(const Grid& g);
};

struct MonoState {
    bool ready = false;
    StepWork work;
    RowState row;
    std::vector<double> cgA, cgB, frA, frB; // group celerity and friction of two sub-rows
    // |a| of the start sub-row of a step (after FDCALC: of its last
    // sub-row, whose amplitudes endAmp keeps while endAbsValid) and of the
    // end sub-row.
    std::vector<double> absA, absEnd, breakFactor;
    std::vector<double> cutReach; // the march's distance still fully implicit near land (StepParams)
    std::vector<cplx> endAmp;
    bool endAbsValid = false;
    // FDCALC's bed velocities of the lines of its last sub-row (from CON's
    // coefficients of that sub-row), which the next CON's first sub-row
    // repeats.
    std::vector<double> endBottomU;
    bool endBottomValid = false;
    std::vector<double> kx, ky;      // wave vectors of the row reached, where valid
    std::vector<double> theta, invK; // their directions (degrees) and 1 / |k|
    std::vector<uint8_t> valid;
    std::array<double, SWELKIN_MAX_SUB_ROWS> kbar{}; // per sub-row, from CON
    // CON's coefficients of the last sub-row of the previous block, which is
    // the first of the next one.
    std::vector<double> lastD, lastU, lastK, lastSig, lastP, lastQ, lastDd, lastFr, lastSinh, lastCg;
    std::vector<double> lastT, lastStokesD, lastR;
    // sinh kd, group celerity and friction coefficient of every point of
    // CON's block (sinhSubRows sub-rows; 0: none), for FDCALC; with a
    // nonlinear dispersion (fntype of INIMODEL not 0) also the depth
    // factors of the correction.
    std::vector<double> sinhKd, cgBlock, frBlock;
    std::vector<double> tanhBlock, stokesBlock, kdOverSinhBlock;
    bool nonlinear = false;
    int32_t sinhSubRows = 0;
    double lastKbar = 0.0; // CON's mean wave number of that sub-row
    bool lastValid = false;
    // GRID's largest wave number of the row it ended on (row gridRow).
    double gridKMax = 0.0;
    int32_t gridRow = 0;
    double omega = 0.0, kDry = 0.0, phase = 0.0;
    double eps = 1e-5; // amplitude below which a point has no direction
    int32_t freq = 0;
    bool reportedCap = false, reportedShallow = false;
};

// Coefficients of every frequency at one position along the row step.
struct SpectralCoefficients {
    std::vector<double> k, sigma, cg, n, linDamp, friction, sinhKd; // F x NPTS
    std::vector<double> d, U, V;                                    // NPTS
    std::vector<double> kbar;                                       // F
    void resize(int32_t F, int32_t points);
};

struct SpectralState {
    bool ready = false;
    int32_t F = 0, C = 0, T = 0, P = 0;
    std::vector<Component> components; // t = 0..T-1
    std::vector<double> omega, kDry;   // F
    std::vector<double> lastKbar;      // F: mean wave number over the last sub-step
    std::vector<double> cutReach;      // F x NPTS: distance still fully implicit near land (StepParams)
    SpectralCoefficients start, end;
    StepWork work;
    RowState row;
    std::vector<double> energy, ubSquare, dispAmp, fricAmp, breakFactor; // NPTS
    std::vector<double> wx, wy;                                          // NPTS: mean direction sums
    std::vector<double> bedRatio;                                        // NPTS: (sigma / sinh kd)^2 of a frequency
    std::vector<PointSums> sums;                                         // NPTS: the row's sums over the components
    std::vector<double> kx, ky, invK;                                    // NPTS: a component's wave vectors, 1/|k|
    std::vector<uint8_t> valid;                                          // NPTS: where they are known
    int32_t subSteps = 1;
    bool reportedShallow = false, reportedDirection = false;
};

struct State {
    bool gridReady = false;
    Grid grid;
    int32_t fiwave = 0;
    std::vector<Component> components;   // every frequency's, in frequency order
    std::vector<int32_t> firstComponent; // per frequency, and the total at the end
    MonoState mono;
    SpectralState spectral;
};

// The library's one state (the exports hold the lock around every use).
State& state();

// Frees the grid, the components and the one-wave arrays.
void releaseMono();
// Frees the grid, the components and the spectral arrays.
void releaseSpectral();

} // namespace corvane::swelkin
