// Concentration cells that follow the particle clouds: elements holding
// particles cut into fine sub-cells sized by the clouds' extent, two rings of
// neighbours into coarser ones, every other element represented by its
// corner nodes. Also keeps each group's particle bounding box, shared by the
// groups of one plume.
#pragma once

#include "mesh.h"
#include "quadtree.h"

#include <cstdint>

namespace corvane::driftan {

struct CellInput {
    Mesh mesh;
    const Quadtree* tree = nullptr;
    int nf = 0, entries = 0; // sources, and sources plus regions
    int ngrp = 0;
    int NC = 0; // cell capacity
    int NVIZMAX = 0;
    const double *AREAELEM = nullptr, *DXELEM = nullptr, *DYELEM = nullptr;
    const int32_t* NPGRP = nullptr;
    const int16_t* ELEMP = nullptr;
    const int16_t* pluma = nullptr;
    const double *x = nullptr, *y = nullptr;
};

struct CellOutput {
    int16_t* ELEMCELULA = nullptr; // NC
    double* RCONC = nullptr;       // NC x 3: weight, centre x, centre y
    int32_t* npconc = nullptr;
    int16_t* MARCAELEM = nullptr; // NE
    int16_t* VIZELEM = nullptr;   // NVIZMAX
    int32_t* nviz = nullptr;
};

// Builds the cells. nsub (cells per cloud extent) is raised to 8 when below.
// Returns 0 or the code also stored in ierro: an allocation code, 4 when the
// cells reach NC (NC - 1 are kept), 12 when a neighbour list overflows. With
// NC = 0 no cell is built and npconc is 0.
int MONTACELULASCONC(const CellInput& in, int32_t& nsub, const CellOutput& out, int32_t* ierro);

} // namespace corvane::driftan
