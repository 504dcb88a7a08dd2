// Small meshes for the Marquel tests: node coordinates and a column-major
// connectivity table of 9 columns built from element rows.
#ifndef CORVANE_TESTS_MARQUEL_MESH_FIXTURE_H
#define CORVANE_TESTS_MARQUEL_MESH_FIXTURE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace marquel_test {

struct Mesh {
    std::vector<double> x, y;
    std::vector<std::array<int32_t, 9>> rows;

    // Adds a node, returns its 1-based number.
    int32_t node(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
        return static_cast<int32_t>(x.size());
    }
    // 6-node triangle from three corners, mid-side nodes at the edge midpoints.
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        const int32_t a = node(x1, y1), b = node(x2, y2), c = node(x3, y3);
        const int32_t d = node(0.5 * (x1 + x2), 0.5 * (y1 + y2)), e = node(0.5 * (x2 + x3), 0.5 * (y2 + y3)),
                      f = node(0.5 * (x3 + x1), 0.5 * (y3 + y1));
        rows.push_back({a, b, c, d, e, f, 0, 0, 0});
    }
    // 9-node quadrilateral from four corners, other nodes from the bilinear map.
    void quad(const double cx[4], const double cy[4])
    {
        int32_t n[9];
        const double xi[9] = {-1, 1, 1, -1, 0, 1, 0, -1, 0}, eta[9] = {-1, -1, 1, 1, -1, 0, 1, 0, 0};
        for (int k = 0; k < 9; ++k) {
            const double m[4] = {0.25 * (1 - xi[k]) * (1 - eta[k]), 0.25 * (1 + xi[k]) * (1 - eta[k]),
                                 0.25 * (1 + xi[k]) * (1 + eta[k]), 0.25 * (1 - xi[k]) * (1 + eta[k])};
            n[k] = node(m[0] * cx[0] + m[1] * cx[1] + m[2] * cx[2] + m[3] * cx[3],
                        m[0] * cy[0] + m[1] * cy[1] + m[2] * cy[2] + m[3] * cy[3]);
        }
        rows.push_back({n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]});
    }
    int32_t elements() const { return static_cast<int32_t>(rows.size()); }
    int32_t nodes() const { return static_cast<int32_t>(x.size()); }
    // Column-major table, nElem rows by 9 columns.
    std::vector<int32_t> table() const
    {
        std::vector<int32_t> t(rows.size() * 9);
        for (std::size_t e = 0; e < rows.size(); ++e)
            for (std::size_t c = 0; c < 9; ++c)
                t[c * rows.size() + e] = rows[e][c];
        return t;
    }
};

} // namespace marquel_test

#endif
