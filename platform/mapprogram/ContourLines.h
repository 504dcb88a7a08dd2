// The lines of a contour layer: its surface sampled on the grid (refined as
// the layer's smoothing asks) and, per level, the line pieces through each
// cell by marching squares, or those pieces joined into polylines.
#pragma once

#include <vector>

#include "BlnFile.h"
#include "ContourLayer.h"

namespace corvane {

// The drawn surface on the nodes of the (refined) grid; blank nodes hold
// kBlankValue.
struct ContourSurface {
    int nx = 0, ny = 0;
    double x0 = 0, y0 = 0, dx = 1, dy = 1;
    std::vector<double> z;
    double at(int i, int j) const { return z[size_t(j) * nx + i]; }
};
ContourSurface contourSurface(const ContourLayer& layer);

// One piece of a level's line inside cell (i, j): from the crossing of edge
// ea to that of edge eb (edges 0 bottom, 1 right, 2 top, 3 left).
struct ContourPiece {
    int i, j, ea, eb;
    BlnPoint a, b; // map coordinates
};

// Calls f(piece) for every piece of the line of `level`, cell by cell, rows
// from the bottom; a saddle cell gives two pieces, paired in edge order.
template <class F>
void forEachContourPiece(const ContourSurface& s, double level, F&& f)
{
    for (int j = 0; j + 1 < s.ny; ++j)
        for (int i = 0; i + 1 < s.nx; ++i) {
            const double v[4] = {s.at(i, j), s.at(i + 1, j), s.at(i + 1, j + 1), s.at(i, j + 1)};
            bool blank = false;
            for (double a : v)
                blank = blank || SurferGrid::isBlank(a);
            if (blank)
                continue;
            static constexpr double px[4] = {0, 1, 1, 0}, py[4] = {0, 0, 1, 1};
            BlnPoint cross[4];
            int edge[4], n = 0;
            for (int e = 0; e < 4; ++e) {
                const int a = e, b = (e + 1) % 4;
                if ((v[a] < level) != (v[b] < level)) {
                    const double t = (level - v[a]) / (v[b] - v[a]);
                    cross[n] = {s.x0 + (i + px[a] + t * (px[b] - px[a])) * s.dx,
                                s.y0 + (j + py[a] + t * (py[b] - py[a])) * s.dy};
                    edge[n++] = e;
                }
            }
            if (n >= 2)
                f(ContourPiece{i, j, edge[0], edge[1], cross[0], cross[1]});
            if (n == 4)
                f(ContourPiece{i, j, edge[2], edge[3], cross[2], cross[3]});
        }
}

// The line of `level` as polylines: pieces that share a crossing joined in
// order; a closed line ends on its first point.
std::vector<std::vector<BlnPoint>> contourPolylines(const ContourSurface& s, double level);

} // namespace corvane
