// The working arrays of a monochromatic propagation run that the model
// object keeps from the run's start to its release: one value per point of
// a subdivided row (NR ND), or per point of a block of md sub-rows
// (md NR ND), as the Swelkin library takes them.
#pragma once

#include "Swelkin.h"

#include <cstdint>
#include <vector>

struct TArraysSwelkin {
    // ---- one row (NR ND values)
    std::vector<double> thet, heightb, sbxx, sbxy, sbyy, urs, heigth, sxxTemp, sxyTemp, syyTemp;
    std::vector<int32_t> ibr;
    std::vector<SwelkinComplex> beta, gamma, rhs, sol, ac, bc, cc;
    // ---- one block (md NR ND values; bottomu md NR)
    std::vector<SwelkinComplex> a, w, wb;
    std::vector<double> k, d, u, v, p, q, sig, dd, surface, bottomu;
    // ---- unit factors (2 values)
    std::vector<double> dconv, dconv2;

    // Empties the run's arrays; beta, dconv and dconv2 stay until the model
    // is destroyed.
    void LiberaMemoria();
};
