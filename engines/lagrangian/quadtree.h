// The element quadtree of a particle run: 16-bit words, 12 per cell, cell 1
// the root. A leaf holds up to ten elements (word 1 the
// count, words 3.. the elements in insertion order); a split cell has count
// 11 and its children upper-left, upper-right, lower-right, lower-left in
// words 3-6. Word 2 is the level (root 1). A cell's extent is not stored:
// every walk starts at the root with the box's lower-left corner, and the
// midpoint of a level-L cell lies W / 2^L and H / 2^L from its corner. Points
// on a vertical midline go left, on a horizontal midline down.
#pragma once

#include "mesh.h"

#include <cstdint>
#include <vector>

namespace corvane::driftan {

// Deepest level a cell may have; more than ten elements meeting at one point
// would otherwise split the cell holding it without end.
inline constexpr int kMaxTreeLevel = 40;
// Most cells a tree may have: children are numbered in 16-bit words.
inline constexpr int kMaxTreeCells = 32767;
// Absolute bound on the corner cross products: a point this close to an edge
// line counts as on the edge.
inline constexpr double kEdgeBand = 0.01;

struct TreeBox {
    double xmin = 0, ymin = 0, W = 0, H = 0;
};

struct Quadtree {
    int16_t* words = nullptr; // 12 per cell
    int capacity = 0;         // cells `words` holds
    int used = 0;
    TreeBox box;
    // Storage the tree grows into, up to kMaxTreeCells, when its cells run
    // out; null when the cells of `words` are all it may use.
    std::vector<int16_t>* room = nullptr;

    int16_t& word(int cell, int w) const { return words[(cell - 1) * 12 + (w - 1)]; }
    bool split(int cell) const { return word(cell, 1) > 10; }
};

// Bounding box of the nodes and the tree of elements 1..NE inserted in
// order. Without `room` the tree is built in ARVORE's 2 NE cells; with it,
// in `room`, which grows as the mesh needs (a long narrow mesh splits its
// thin cells into far more than 2 NE), and its first 2 NE cells are copied
// into ARVORE. Returns 0, or DRIFTAN_TREE_FULL when the cells run out or a
// cell would pass kMaxTreeLevel. With no node the box is the largest double
// with infinite extent and the root stays empty.
int MONTAARVORE(const Mesh& m, int16_t* ARVORE, Quadtree& tree, std::vector<int16_t>* room = nullptr);

// Areas of the corner polygons by Heron's formula (a quadrilateral as the
// triangles 1-2-3 and 1-3-4).
void AREAELEMENTOS(const Mesh& m, double* AREAELEM);

// Whether (x, y) lies in element e: inside its corner polygon or within the
// edge band, and within the closed box of its nodes of columns 1-4.
bool elementAccepts(const Mesh& m, int e, double x, double y);

// The element holding (x, y), searched in the one leaf of the point, never
// returning the element passed in. Returns 1 and writes the element, or 0
// leaving it as passed.
int LOCALIZAELEMENTO(const Quadtree& tree, const Mesh& m, double x, double y, int16_t& elem);

// The elements sharing a corner node with e (e included), ordered by the
// corner that first found them and then by leaf order. Returns 0, or
// DRIFTAN_NEIGHBOURS_FULL when the list would pass its capacity (count then
// holds the entries written).
int VIZINHOSELEMENTO(const Quadtree& tree, const Mesh& m, int e, int16_t* list, int capacity, int32_t& count);

} // namespace corvane::driftan
