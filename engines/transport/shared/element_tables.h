// Per-element tables of the quadratic transport elements, built once per run
// and read by the element terms of both transport engines: shape values and
// x, y derivatives at the quadrature points (weighted-residual formulation),
// and values, first and second derivatives at the element's own nodes
// (direct formulation). The tables live in the calling engine's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::transport {

inline constexpr int kMaxPoints = 16; // largest quadrature rule
inline constexpr int kElementNodes = 9;

// Local node count of element e (1-based) of an NE x 9 column-major
// connectivity: 9 when its seventh node is given, else 6.
inline int nodesOf(const int32_t* Elementos, int NE, int e)
{
    return Elementos[(e - 1) + 6 * static_cast<std::ptrdiff_t>(NE)] != 0 ? 9 : 6;
}

// Node c (1..9) of element e.
inline int32_t nodeOf(const int32_t* Elementos, int NE, int e, int c)
{
    return Elementos[(e - 1) + (c - 1) * static_cast<std::ptrdiff_t>(NE)];
}

// Elements around a node from its incidence count; junction nodes carry one
// or more marks of 100 on top of the count.
inline int elementCount(int32_t nodrep)
{
    return nodrep % 100;
}

struct ElementTables {
    // At the element's own nodes, entry (e, a, b): function b at node a.
    std::vector<double> NNO, DNDXNO, DNDYNO, D2NDX2NO, D2NDXYNO, D2NDY2NO;
    // At the quadrature points, entry (e, b, p): function b at point p.
    std::vector<double> NPG, DNDXPG, DNDYPG;
    // Jacobian determinant at point p of element e.
    std::vector<double> DETJPG;

    static std::size_t no(int e, int a, int b)
    {
        return static_cast<std::size_t>(e - 1) * 81 + static_cast<std::size_t>(a - 1) * 9 + (b - 1);
    }
    static std::size_t pg(int e, int b, int p)
    {
        return static_cast<std::size_t>(e - 1) * 9 * kMaxPoints + static_cast<std::size_t>(p - 1) * 9 + (b - 1);
    }
    static std::size_t pt(int e, int p) { return static_cast<std::size_t>(e - 1) * kMaxPoints + (p - 1); }

    // Creates the nodal derivative tables and the tables of one formulation
    // (direct: values and second derivatives at the nodes; otherwise the
    // point tables), zero-filled; drops the other formulation's tables.
    void allocate(int NE, bool direct);
    void release();
};

// Point tables and nodal first derivatives for the weighted-residual
// formulation, with the rule pair of the integration mode (0: 7-point
// triangle and 3 x 3 Gauss, else 13-point triangle and 4 x 4 Gauss).
void GEOMELEM(ElementTables& t, int NE, const int32_t* Elementos, int ModoIntegracao, const double* X, const double* Y);

// Nodal values, first and second derivatives for the direct formulation.
void GEOMNOS(ElementTables& t, int NE, const int32_t* Elementos, const double* X, const double* Y);

} // namespace corvane::transport
