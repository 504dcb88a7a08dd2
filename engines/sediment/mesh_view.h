// Read-only views of the caller's arrays: the element table and node counts of
// the mesh, the nodal state, the boundary tables, and strided columns of the
// class-fastest arrays. Every index is 1-based as in the engine's interface;
// nothing is copied.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane::tolvik {

// The mesh: element table (NE x 9, column-major), element counts and corner
// coordinates.
struct MeshView {
    int NE = 0, NN = 0;
    const int32_t* ELEM = nullptr;
    const int32_t* NODREP = nullptr;
    const double* X = nullptr;
    const double* Y = nullptr;

    // Node in column c (1..9) of element e (1..NE).
    int node(int e, int c) const { return ELEM[(e - 1) + static_cast<std::size_t>(c - 1) * NE]; }
    // Column 7 non-zero marks a 9-node quadrilateral.
    bool isQuad(int e) const { return node(e, 7) != 0; }
    int nodeCount(int e) const { return isQuad(e) ? 9 : 6; }
    // Elements containing node i. Junction nodes carry one or more marks of
    // 100 on top of the count (+200 where two kinds of boundary meet), as the
    // other engines read them.
    int elementCount(int i) const { return NODREP[i - 1] % 100; }
    double x(int i) const { return X[i - 1]; }
    double y(int i) const { return Y[i - 1]; }
};

// Level, u and v of each node (EUV, 3 x NN).
struct NodeState {
    const double* EUV = nullptr;
    double level(int i) const { return EUV[3 * static_cast<std::size_t>(i - 1)]; }
    double u(int i) const { return EUV[3 * static_cast<std::size_t>(i - 1) + 1]; }
    double v(int i) const { return EUV[3 * static_cast<std::size_t>(i - 1) + 2]; }
};

// Boundary positions of the nodes and the tables per position.
struct BoundaryView {
    int NPOSFR = 0, NPOSCONT = 0;
    const int32_t* POSNO = nullptr;
    const int32_t* NODAPOS = nullptr;
    const int32_t* TIPONO = nullptr;
    const double* CNX = nullptr;
    const double* SNX = nullptr;
    const double* COMPLADO = nullptr;

    // Boundary position of node i, or a value <= 0.
    int position(int i) const { return NPOSFR > 0 ? POSNO[i - 1] : -1; }
    // Type of the node's boundary position, -1 for an interior node.
    int type(int i) const
    {
        const int p = position(i);
        return p > 0 ? TIPONO[p - 1] : -1;
    }
    // Types 1 and 3 impose the solid discharge; 2 and 3 fix the bed.
    static bool imposesDischarge(int t) { return t == 1 || t == 3; }
    static bool fixesBed(int t) { return t >= 2; }
    // Normal velocity at position p, 0 below 1e-5 in magnitude.
    double normalVelocity(int p, double u, double v) const
    {
        const double un = u * CNX[p - 1] + v * SNX[p - 1];
        return un > -1e-5 && un < 1e-5 ? 0.0 : un;
    }
};

// A column of a node-indexed quantity inside a larger array: entry of node i
// at p[(i - 1) * stride]. Stride 1 for node-fastest columns, NCLS for a class
// of a class-fastest array.
template <class T>
struct Column {
    T* p = nullptr;
    std::ptrdiff_t stride = 1;
    T& operator()(int i) const { return p[(i - 1) * stride]; }
};
using DoubleColumn = Column<double>;
using ConstColumn = Column<const double>;

} // namespace corvane::tolvik
