// Point location in a mesh of straight-sided 6-node triangles and 9-node
// quadrilaterals: the region of an element is the convex polygon of its
// corners. Each element keeps the inward unit normals of its edges, and a
// uniform grid of buckets lists the elements whose box meets each bucket.
// Built once per run; locating allocates nothing.
#pragma once

#include "element_table.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::small {

class PointLocator {
public:
    // tol: how far outside an element a point may lie and still count as in it.
    void build(const ElementTable& t, int32_t NN, const double* X, const double* Y, double tol);

    // An element (1-based) holding (x, y), 0 when none does; the element
    // `hint` (0: none) is tried first.
    int32_t locate(double x, double y, int32_t hint) const;

    // Node numbers of the two corners of the edge of element e through
    // which the segment from (x0, y0), in e, to (x1, y1), outside e, leaves it.
    void exitEdge(int32_t e, double x0, double y0, double x1, double y1, int32_t& n1, int32_t& n2) const;

    bool contains(int32_t e, double x, double y) const;

private:
    // Edge c of an element runs from corner c to corner c + 1 (cyclic);
    // nx x + ny y - c >= 0 inside. A triangle's fourth edge holds every point.
    struct Edge {
        double nx, ny, c;
    };
    std::vector<Edge> edges_;          // 4 per element
    std::vector<uint8_t> corners_;     // corner count, 0 for a degenerate element
    std::vector<int32_t> cornerNodes_; // 4 per element
    std::vector<int32_t> bucketStart_, bucketElements_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int32_t nx_ = 0, ny_ = 0;
    double tol_ = 0;

    const Edge* edgesOf(int32_t e) const { return &edges_[static_cast<std::size_t>(e - 1) * 4]; }
    void buildEdges(const ElementTable& t, const double* X, const double* Y);
    void buildBuckets(const ElementTable& t, int32_t NN, const double* X, const double* Y);
};

} // namespace corvane::small
