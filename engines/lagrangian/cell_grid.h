// Buckets over the centres of the concentration cells, so that a particle's
// footprint and nearest cell are found among the cells around it instead of
// among all cells. Results are those of a scan of every cell in increasing
// order: listed cells come out sorted, and of equal distances the lowest
// cell wins.
#pragma once

#include <cstdint>

namespace corvane::driftan {

struct CellGrid {
    // Caller-owned storage: `capacity` bucket heads and one link per cell.
    int32_t* head = nullptr;
    int32_t* next = nullptr;
    int capacity = 0;

    double x0 = 0, y0 = 0, hx = 1, hy = 1;
    int nx = 1, ny = 1;

    // Buckets the n cells with centres (xs[i - 1], ys[i - 1]).
    void build(int n, const double* xs, const double* ys);
    // Calls f(i) for every cell whose centre lies in the closed rectangle,
    // in no particular order; stops early when f returns false.
    template <class F>
    bool visit(double xlo, double xhi, double ylo, double yhi, F&& f) const;
    int column(double x) const;
    int row(double y) const;
};

int clampIndex(double v, int n);

inline int CellGrid::column(double x) const
{
    return clampIndex((x - x0) / hx, nx);
}
inline int CellGrid::row(double y) const
{
    return clampIndex((y - y0) / hy, ny);
}

template <class F>
bool CellGrid::visit(double xlo, double xhi, double ylo, double yhi, F&& f) const
{
    const int c0 = column(xlo), c1 = column(xhi), r0 = row(ylo), r1 = row(yhi);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            for (int i = head[r * nx + c]; i != 0; i = next[i - 1])
                if (!f(i))
                    return false;
    return true;
}

} // namespace corvane::driftan
