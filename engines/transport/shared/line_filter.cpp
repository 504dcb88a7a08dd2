/*
 * Smooths a nodal field in one pass over the mesh. Each element filters along its three-node
 * lines, merges the two results where lines meet, and adds one proposal per node to the output,
 * which is finally divided by the node's element count. The input field is read throughout the
 * pass, so the output needs its own storage.
 */
#include "line_filter.h"

#include "element_tables.h"

#include <cmath>
#include <cstring>

namespace corvane::transport {

namespace {

struct LineValues {
    double end1, mid, end2;
};

LineValues line(const FilterWeights& w, double e, double m, double f)
{
    // With the weights from FilterWeights::of, each of the three results has coefficients that sum
    // to 1, so a constant field is unchanged. With w = 0.5 the zigzag 0, 1, 0 becomes 0.5, 0.5,
    // 0.5.
    return {w.endOwn * e + w.endMid * m - w.endFar * f, w.midNeighbour * (e + f) + w.midOwn * m,
            w.endOwn * f + w.endMid * m - w.endFar * e};
}

// The element's filtered value at each local node (1-based in v).
void elementValues(const SmoothingMesh& m, const FilterWeights& w, const double* f, int e, double v[10])
{
    int32_t n[10];
    double c[10];
    const int count = nodesOf(m.Elementos, m.NE, e);
    for (int k = 1; k <= count; ++k) {
        n[k] = nodeOf(m.Elementos, m.NE, e, k);
        c[k] = f[n[k] - 1];
    }
    auto len = [&](int p, int q) { return std::hypot(m.X[n[p] - 1] - m.X[n[q] - 1], m.Y[n[p] - 1] - m.Y[n[q] - 1]); };
    // Weighted mean of a node's two line values, each weighted by the other line's length.
    auto mean = [](double a, double la, double b, double lb) { return (a * lb + b * la) / (la + lb); };
    const int corners = count == 9 ? 4 : 3;
    LineValues edge[4];
    double edgeLen[4];
    for (int k = 0; k < corners; ++k) {
        // Mid-side nodes are numbered after the corners in edge order. The last edge of a triangle
        // runs from 3 to 1 through node 6, that of a quadrilateral from 4 to 1 through node 8.
        const int p = k + 1, q = (k + 1) % corners + 1, mid = corners + 1 + k;
        edge[k] = line(w, c[p], c[mid], c[q]);
        edgeLen[k] = len(p, q);
    }
    for (int k = 0; k < corners; ++k) { // corner k + 1 ends edge k - 1 and starts edge k
        const int before = (k + corners - 1) % corners;
        // The shorter edge counts more: values 2 and 6 on edges of length 1 and 3 give (2 * 3 + 6
        // * 1) / 4 = 3.
        v[k + 1] = mean(edge[k].end1, edgeLen[k], edge[before].end2, edgeLen[before]);
    }
    if (count == 6) {
        // A triangle has no centre lines, so a mid-side node lies on a single line and needs no
        // mean.
        for (int k = 0; k < 3; ++k)
            v[4 + k] = edge[k].mid;
        return;
    }
    // The centre lines run 5-9-7 and 6-9-8. Each quadrilateral mid-side node therefore lies on its
    // edge and on the end of one centre line, and node 9 is the middle of both.
    const LineValues a = line(w, c[5], c[9], c[7]), b = line(w, c[6], c[9], c[8]);
    const double la = len(5, 7), lb = len(6, 8);
    v[5] = mean(edge[0].mid, edgeLen[0], a.end1, la);
    v[7] = mean(edge[2].mid, edgeLen[2], a.end2, la);
    v[6] = mean(edge[1].mid, edgeLen[1], b.end1, lb);
    v[8] = mean(edge[3].mid, edgeLen[3], b.end2, lb);
    v[9] = mean(a.mid, la, b.mid, lb);
}

} // namespace

void filterPass(const SmoothingMesh& m, const FilterWeights& w, const double* field, double* out)
{
    std::memset(out, 0, sizeof(double) * static_cast<std::size_t>(m.NN));
    double v[10];
    for (int e = 1; e <= m.NE; ++e) {
        elementValues(m, w, field, e, v);
        for (int k = 1; k <= nodesOf(m.Elementos, m.NE, e); ++k)
            out[nodeOf(m.Elementos, m.NE, e, k) - 1] += v[k];
    }
    for (int i = 0; i < m.NN; ++i) {
        const int count = elementCount(m.NODREP[i]);
        // A node without elements keeps the 0 set at the start and is not divided by zero.
        if (count > 0)
            out[i] /= count;
    }
}

} // namespace corvane::transport
