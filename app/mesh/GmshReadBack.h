// The mesh that gmsh writes (ASCII mesh format 4.1) read back and appended
// to the mesh view's arrays as quadratic elements: the linear triangles and
// quadrangles become 6-node triangles and 9-node quadrilaterals, with one
// mid-side node per side shared by the two elements on it.
#pragma once

#include "quadtree.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace meshview {

// What is read of a gmsh mesh file: the nodes in the order of their
// coordinate lines and the 3-node triangles and 4-node quadrangles, their
// corners as 0-based indices into `x`, `y` (tags looked up, never assumed to
// be 1..N). Elements of every other type are skipped.
struct TMalhaGmsh {
    std::vector<double> x, y;
    struct Elemento {
        int numvertices = 3;
        std::array<int, 4> canto{-1, -1, -1, -1};
    };
    std::vector<Elemento> elementos;
};

// Reads the file. Numbers are read with a decimal point under any locale;
// fields are separated by blanks, tabs or commas. A file that cannot be
// opened, is not an ASCII mesh of format 4, ends before its "$Nodes" or
// "$Elements" section or inside one, holds a field that is not a number,
// has a node block larger than the section's total or than the rest of the
// file can hold, or names a node tag it does not define raises "Formato de
// arquivo incorreto". A coordinate that is not a finite number (NaN, an
// infinity) is refused naming the file and the line. Lines end at LF, CR LF
// or a CR alone. The counts of the file size nothing beyond what it holds.
TMalhaGmsh LeMalhaGmsh(const QString& arquivo);

// The orientation check run on every new element (1-based number) once its
// corners are in the arrays, before its mid-side nodes are made.
using TOrientaNovoElemento = std::function<void(int elemento)>;

// Appends the mesh: file nodes used by no triangle or quadrangle are dropped,
// the others follow the existing nodes in file order; elements follow the
// existing ones (`indRegiao` 1, closed). Every new element gets its centre
// (quadrilaterals, slot 8) and its mid-side nodes, one per side, shared with
// the new element across it through a map keyed by the sorted corner pair.
// Returns the number of elements appended.
int IncorporaMalhaGmsh(TNos& nos, TElementos& elementos, const TMalhaGmsh& malha, const TOrientaNovoElemento& orienta);

// Fills node slot k as a generated (mid-side or centre) node of `elemento`.
void CriaNoIntermediario(TNos& nos, int k, int elemento, double x, double y);

} // namespace meshview
