/*
 * Samples a layer's surface on a possibly refined grid and joins the pieces of one level into
 * polylines. contourPolylines collects the pieces cell by cell, indexes them by the grid edges
 * they end on, and walks from piece to piece through shared edges. Ends are matched by integer
 * edge numbers, so crossing points are not compared as coordinates.
 */
#include "ContourLines.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace corvane {

ContourSurface contourSurface(const ContourLayer& l)
{
    const SurferGrid& g = l.grid;
    // Smoothing above 4 counts as 4. At smoothing 2 a side of 10 nodes becomes 9 * 3 + 1 = 28
    // nodes.
    const int refine = l.SmoothContours > 0 ? std::min(l.SmoothContours, 4) + 1 : 1;
    ContourSurface s;
    s.nx = (g.nx - 1) * refine + 1;
    s.ny = (g.ny - 1) * refine + 1;
    s.x0 = g.xMin;
    s.y0 = g.yMin;
    s.dx = g.dx() / refine;
    s.dy = g.dy() / refine;
    s.z.resize(size_t(s.nx) * s.ny);
    for (int j = 0; j < s.ny; ++j)
        for (int i = 0; i < s.nx; ++i)
            s.z[size_t(j) * s.nx + i] =
                refine == 1 ? g.at(i, j) : l.valueAt(g.xMin + i * g.dx() / refine, g.yMin + j * g.dy() / refine);
    return s;
}

namespace {

// Number of the grid edge that edge e (0 bottom, 1 right, 2 top, 3 left) of
// cell (i, j) is: horizontal edges even, vertical ones odd.
int64_t edgeId(const ContourSurface& s, int i, int j, int e)
{
    // Doubling the node's index frees the low bit for the edge's direction. Neighbouring cells
    // agree on a shared edge: with nx = 4, the top of cell (1, 0) and the bottom of cell (1, 1)
    // are both 10.
    const auto node = [&](int a, int b) { return 2 * (int64_t(b) * s.nx + a); };
    switch (e) {
    case 0:
        return node(i, j);
    case 1:
        return node(i + 1, j) + 1;
    case 2:
        return node(i, j + 1);
    default:
        return node(i, j) + 1;
    }
}

} // namespace

std::vector<std::vector<BlnPoint>> contourPolylines(const ContourSurface& s, double level)
{
    struct Piece {
        int64_t ea, eb;
        BlnPoint a, b;
    };
    std::vector<Piece> pieces;
    forEachContourPiece(s, level, [&](const ContourPiece& p) {
        pieces.push_back({edgeId(s, p.i, p.j, p.ea), edgeId(s, p.i, p.j, p.eb), p.a, p.b});
    });
    // An edge is crossed once by a level, so at most the two cells beside it
    // hold a piece ending on it.
    std::unordered_map<int64_t, std::pair<int, int>> byEdge;
    // The second slot stays -1 where no other piece continues the line, as on the border of the
    // grid or beside a blank cell.
    const auto link = [&](int64_t e, int k) {
        auto [it, fresh] = byEdge.try_emplace(e, k, -1);
        if (!fresh)
            it->second.second = k;
    };
    for (int k = 0; k < int(pieces.size()); ++k) {
        link(pieces[k].ea, k);
        link(pieces[k].eb, k);
    }
    std::vector<char> used(pieces.size(), 0);
    // The unused piece beyond edge e, and whether it enters by its first end.
    const auto next = [&](int64_t e, int& k, bool& byFirst) {
        const auto& [p, q] = byEdge.at(e);
        for (int c : {p, q})
            if (c >= 0 && !used[c]) {
                k = c;
                byFirst = pieces[c].ea == e;
                return true;
            }
        return false;
    };
    std::vector<std::vector<BlnPoint>> lines;
    for (int start = 0; start < int(pieces.size()); ++start) {
        if (used[start])
            continue;
        used[start] = 1;
        // Pieces come in cell order, so the starting one may lie in the middle of an open line;
        // the deque lets it grow at both ends.
        std::deque<BlnPoint> line{pieces[start].a, pieces[start].b};
        const int64_t head = pieces[start].ea;
        int64_t tail = pieces[start].eb;
        int k;
        bool byFirst;
        while (next(tail, k, byFirst)) {
            used[k] = 1;
            line.push_back(byFirst ? pieces[k].b : pieces[k].a);
            tail = byFirst ? pieces[k].eb : pieces[k].ea;
        }
        // Back on the starting edge the line is a ring and repeats its first point. Otherwise it
        // is open, and the walk resumes from the other end of the starting piece; the used flags
        // keep it off pieces already joined.
        if (tail == head) {
            line.push_back(line.front());
        } else {
            int64_t front = head;
            while (next(front, k, byFirst)) {
                used[k] = 1;
                line.push_front(byFirst ? pieces[k].b : pieces[k].a);
                front = byFirst ? pieces[k].eb : pieces[k].ea;
            }
        }
        lines.emplace_back(line.begin(), line.end());
    }
    return lines;
}

} // namespace corvane
