// Wave propagation runs through the exports of libSwelkin.so, called in the
// order and with the arrays of the one-wave and the spectral run of the
// program: every row's outputs are kept for the tests.
#pragma once

#include "Swelkin.h"

#include <complex>
#include <cstdint>
#include <functional>
#include <vector>

namespace swelkin_test {

using cplx = std::complex<double>;

// A regular grid: depth (and currents) at index l MR + r - 1 of row r
// (x = (r - 1) dx) and line l (y = l dy).
struct Bathymetry {
    int32_t MR = 0, NR = 0, ND = 1;
    double dx = 0.0, dy = 0.0;
    std::vector<double> depth, fUR, fVR;

    Bathymetry(int32_t mr, int32_t nr, int32_t nd, double dx_, double dy_,
               const std::function<double(double x, double y)>& depthAt);
    int32_t points() const { return (NR - 1) * ND + 1; }
    double x(int32_t r) const { return (r - 1) * dx; }
    // The row nearest to x.
    int32_t rowAt(double x) const;
};

struct Options {
    int32_t fntype = 0, fiinput = 1, fiwave = 1, fIBC = 0, fICUR = 0, fismooth = 0, fSolAnalitica = 0;
    int32_t fIff[3] = {0, 0, 0};
    double fCoefAmortFundo = 0.01, fKAP = 0.78, fPesoLocal = 1.0, fDT = 0.01, g = 9.81, EPS = 1e-5;
    double fThet0 = 0.0;
    int32_t fNSeed = 1;
    bool keepRows = true; // false: only the counts (the benchmark)
};

// One frequency: period, tide, its components (amplitude, direction) or,
// for wave-field type 2, its variance and spreading.
struct Wave {
    double period = 8.0, tide = 0.0;
    std::vector<double> amp, dir;
    double edens = 0.0;
    int32_t spreading = 0;
};

// One frequency of one component.
inline Wave oneWave(double period, double amplitude, double direction)
{
    Wave w;
    w.period = period;
    w.amp = {amplitude};
    w.dir = {direction};
    return w;
}

struct Row {
    std::vector<double> height, thet, sxx, sxy, syy, d, k, sig, p, q, urs;
    std::vector<int32_t> ibr;
    std::vector<double> meanLevel, bottomu; // per line
    int32_t md = 0;
};

struct MonoResult {
    int32_t inrefStatus = -1;
    std::vector<Row> rows;                         // of the last frequency: rows[r - 1] for row r
    std::vector<int32_t> gridStatus, fdcalcStatus; // per row step, every frequency
    std::vector<cplx> lastRow;                     // amplitudes of the last row (last frequency)
    long marchAllocations = 0;                     // inside GRID .. FDCALC after the first row step
    std::vector<double> surface;                   // every sub-row of the last frequency, NPTS each
    long pointSubSteps = 0;                        // points x sub-steps marched, every frequency
    double dryDepth = 0.0, dconv1 = 0.0;
    int32_t maxSubRows = 0, iu = 0;
};

// The one-wave run; `input` (one NPTS block per frequency) is the first
// row's amplitudes when opt.fiinput is 2 or 3.
MonoResult runMono(const Bathymetry& b, const std::vector<Wave>& waves, const Options& opt,
                   const std::vector<std::vector<cplx>>& input = {});

struct SpectralRow {
    std::vector<double> height, pointDir, sxx, sxy, syy, depth;
    std::vector<double> angle, meanLevel; // per line
};

struct SpectralResult {
    int32_t inrefStatus = -1;
    std::vector<SpectralRow> rows;
    std::vector<int32_t> fdcalcsStatus, shallowFlag; // per row step
    long marchAllocations = 0;
    long pointSubSteps = 0;    // points x components x internal sub-steps
    std::vector<cplx> lastRow; // T blocks of NPTS
};

// The spectral run: all frequencies and components in one march.
SpectralResult runSpectral(const Bathymetry& b, const std::vector<Wave>& waves, const Options& opt,
                           const std::vector<cplx>& input = {});

} // namespace swelkin_test
