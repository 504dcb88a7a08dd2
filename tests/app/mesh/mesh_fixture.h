// Small meshes for the spatial index tests and the benchmark: a jittered
// grid of nx x ny cells, each cell two triangles (or one quadrilateral).
#pragma once

#include "quadtree.h"

#include <random>

namespace meshtest {

// Replaces both lists with (nx+1)(ny+1) nodes and nx*ny quadrilaterals, or twice as many
// triangles. The same seed repeats the same mesh within one build.
inline void jitteredGrid(int nx, int ny, double cell, bool quads, meshview::TNos& nos, meshview::TElementos& els,
                         unsigned seed = 7)
{
    std::mt19937 rng(seed);
    // At most a fifth of a cell each way, so neighbours on a grid line stay at least 0.6 cell
    // apart along it.
    std::uniform_real_distribution<double> jitter(-0.2 * cell, 0.2 * cell);
    nos.clear();
    els.clear();
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            meshview::TNo n;
            // Outline nodes are not moved, which keeps the border an exact rectangle.
            const bool edge = i == 0 || j == 0 || i == nx || j == ny;
            n.x = i * cell + (edge ? 0 : jitter(rng));
            n.y = j * cell + (edge ? 0 : jitter(rng));
            nos.push_back(n);
        }
    // 0-based and row by row, matching the push order above: with nx = 2, id(1, 1) is 4.
    auto id = [nx](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            meshview::TElemento e;
            e.fechado = true;
            if (quads) {
                e.numvertices = 4;
                e.vertice = {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1), -1, -1, -1, -1, -1};
                els.push_back(e);
                continue;
            }
            // Both triangles share the diagonal from (i, j) to (i+1, j+1) and run
            // counter-clockwise.
            e.vertice = {id(i, j), id(i + 1, j), id(i + 1, j + 1), -1, -1, -1, -1, -1, -1};
            els.push_back(e);
            e.vertice = {id(i, j), id(i + 1, j + 1), id(i, j + 1), -1, -1, -1, -1, -1, -1};
            els.push_back(e);
        }
}

} // namespace meshtest
