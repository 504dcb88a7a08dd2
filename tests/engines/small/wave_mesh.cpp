/*
 * Builds a rectangular test mesh on a grid with two node intervals per cell and derives its
 * boundary lists. rectMesh lays out the nodes, collects the elements column by column, flattens
 * them into one column-major table and then has boundaryLists classify the ring of outer nodes.
 * The remaining functions work on the finished mesh: a nearest-node search, a rotation of the
 * coordinates and a count of element entries per node.
 */
#include "wave_mesh.h"

#include <algorithm>
#include <cmath>

namespace small_test {

namespace {

// Pads a 6-node triangle with zeros to nine columns; elementCounts tells the two shapes apart by
// this.
void addElement(RectMesh& m, std::vector<std::vector<int32_t>>& cols, const std::vector<int32_t>& nodes)
{
    for (int c = 0; c < 9; ++c)
        cols[c].push_back(c < static_cast<int>(nodes.size()) ? nodes[c] : 0);
    ++m.NE;
}

// The boundary ring, counter-clockwise from the south-west corner, with the
// side each node lies on (a corner takes both of its sides).
struct RingNode {
    int32_t node;
    int sideA, sideB;
};

// Each loop stops short of its last corner, which the next loop starts with, so no node appears
// twice. A mesh of nx = ny = 1 gives 2 nodes per side, 8 in all.
std::vector<RingNode> ring(const RectMesh& m)
{
    std::vector<RingNode> r;
    const int I = 2 * m.nx, J = 2 * m.ny;
    for (int i = 0; i < I; ++i)
        r.push_back({m.node(i, 0), South, i == 0 ? West : South});
    for (int j = 0; j < J; ++j)
        r.push_back({m.node(I, j), East, j == 0 ? South : East});
    for (int i = I; i > 0; --i)
        r.push_back({m.node(i, J), North, i == I ? East : North});
    for (int j = J; j > 0; --j)
        r.push_back({m.node(0, j), West, j == J ? North : West});
    return r;
}

void boundaryLists(RectMesh& m, const bool open[4])
{
    const std::vector<RingNode> r = ring(m);
    const int n = static_cast<int>(r.size());
    // A corner between an open and a land side is both open and land, enters both lists and gets
    // flag 1 in each. A null open makes the whole ring land.
    auto isOpen = [&](int k) { return open && (open[r[k].sideA] || open[r[k].sideB]); };
    auto isLand = [&](int k) { return !open || !open[r[k].sideA] || !open[r[k].sideB]; };
    // Land nodes from the first land node after an open run.
    int start = 0;
    // Starting here keeps a land run that crosses the south-west corner in one piece. With one
    // cell and only the south side open, ring node 1 is not land, so start = 2 and the list runs 2
    // to 7, then 0. An all-land ring keeps start = 0.
    for (int k = 0; k < n; ++k)
        if (isLand(k) && !isLand((k - 1 + n) % n)) {
            start = k;
            break;
        }
    int landCount = 0;
    for (int s = 0; s < n; ++s) {
        const int k = (start + s) % n;
        if (isLand(k)) {
            m.NBV2.push_back(r[k].node);
            m.NOTerraAguaFT.push_back(isOpen(k) ? 1 : 0);
            ++landCount;
        }
    }
    int openCount = 0;
    for (int k = 0; k < n; ++k)
        if (isOpen(k)) {
            m.NBV1.push_back(r[k].node);
            m.NOTerraAguaFA.push_back(isLand(k) ? 1 : 0);
            ++openCount;
        }
    m.nn1c = {openCount};
    m.nn2c = {landCount};
}

} // namespace

int32_t RectMesh::nodeAt(double x, double y) const
{
    int32_t best = 1;
    double bestD = HUGE_VAL;
    for (int32_t k = 1; k <= NN; ++k) {
        const double d = std::hypot(X[k - 1] - x, Y[k - 1] - y);
        // The strict comparison gives a tie to the lowest node number.
        if (d < bestD) {
            bestD = d;
            best = k;
        }
    }
    return best;
}

RectMesh rectMesh(int nx, int ny, double dx, double dy, bool triangles, double x0, double y0, const bool open[4])
{
    RectMesh m;
    m.nx = nx;
    m.ny = ny;
    const int I = 2 * nx + 1, J = 2 * ny + 1;
    m.NN = I * J;
    // x must run fastest here to match the numbering of RectMesh::node.
    for (int j = 0; j < J; ++j)
        for (int i = 0; i < I; ++i) {
            m.X.push_back(x0 + 0.5 * dx * i);
            m.Y.push_back(y0 + 0.5 * dy * j);
        }
    std::vector<std::vector<int32_t>> cols(9);
    for (int cj = 0; cj < ny; ++cj)
        for (int ci = 0; ci < nx; ++ci) {
            const int i = 2 * ci, j = 2 * cj;
            const int32_t sw = m.node(i, j), se = m.node(i + 2, j), ne = m.node(i + 2, j + 2), nw = m.node(i, j + 2);
            const int32_t s = m.node(i + 1, j), e = m.node(i + 2, j + 1), n = m.node(i + 1, j + 2),
                          w = m.node(i, j + 1), c = m.node(i + 1, j + 1);
            if (triangles) {
                // Corners come first, counter-clockwise, then the midside nodes starting with the
                // one between the first two corners. The cell centre c serves as the midside node
                // of the shared diagonal.
                addElement(m, cols, {sw, se, ne, s, e, c});
                addElement(m, cols, {sw, ne, nw, c, n, w});
            } else {
                // With a single cell this row reads 1, 3, 9, 7, 2, 6, 8, 4, 5.
                addElement(m, cols, {sw, se, ne, nw, s, e, n, w, c});
            }
        }
    for (const auto& col : cols)
        m.Elementos.insert(m.Elementos.end(), col.begin(), col.end());
    boundaryLists(m, open);
    return m;
}

void rotate(RectMesh& m, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (int32_t k = 0; k < m.NN; ++k) {
        // Both old coordinates are needed for both new ones, so they are copied before X is
        // overwritten.
        const double x = m.X[k], y = m.Y[k];
        m.X[k] = c * x - s * y;
        m.Y[k] = s * x + c * y;
    }
}

std::vector<int32_t> elementCounts(const RectMesh& m)
{
    std::vector<int32_t> counts(static_cast<size_t>(m.NN), 0);
    for (int32_t e = 0; e < m.NE; ++e) {
        // The seventh column is 0 for a triangle and a node number of at least 1 for a
        // quadrilateral.
        const int n = m.Elementos[6 * m.NE + e] != 0 ? 9 : 6;
        for (int c = 0; c < n; ++c)
            ++counts[m.Elementos[c * m.NE + e] - 1];
    }
    return counts;
}

} // namespace small_test
