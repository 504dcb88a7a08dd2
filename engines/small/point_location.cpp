/*
 * Turns each element into half-plane tests and sorts the elements into a uniform grid, so that a
 * query tests only the hint and the elements of one bucket. build makes the edges first, because
 * the bucket pass skips the elements that the edge pass marked degenerate. locate and exitEdge
 * then work from the same edges, grid origin and tol_ that build left behind, so build must run
 * before them.
 */
#include "point_location.h"

#include <algorithm>
#include <cmath>

namespace corvane::small {

namespace {

// With zero normals this constant makes the edge test yield +1e300, so a slot without a real edge
// passes and contains can loop over four slots for triangles too.
constexpr double kAlwaysInside = -1e300;

} // namespace

void PointLocator::build(const ElementTable& t, int32_t NN, const double* X, const double* Y, double tol)
{
    tol_ = tol;
    buildEdges(t, X, Y);
    buildBuckets(t, NN, X, Y);
}

void PointLocator::buildEdges(const ElementTable& t, const double* X, const double* Y)
{
    edges_.assign(static_cast<size_t>(t.NE) * 4, Edge{0.0, 0.0, kAlwaysInside});
    corners_.assign(static_cast<size_t>(t.NE), 0);
    cornerNodes_.assign(static_cast<size_t>(t.NE) * 4, 0);
    for (int32_t e = 1; e <= t.NE; ++e) {
        const int n = t.cornerCount(e);
        double x[4], y[4], twiceArea = 0.0;
        for (int c = 0; c < n; ++c) {
            cornerNodes_[static_cast<size_t>(e - 1) * 4 + c] = t.node(e, c + 1);
            x[c] = X[t.node(e, c + 1) - 1];
            y[c] = Y[t.node(e, c + 1) - 1];
        }
        for (int c = 0; c < n; ++c)
            twiceArea += x[c] * y[(c + 1) % n] - x[(c + 1) % n] * y[c];
        // A degenerate element holds no point; a clockwise one is turned.
        if (!(std::abs(twiceArea) > 0.0) || !std::isfinite(twiceArea))
            continue;
        const double sense = twiceArea > 0.0 ? 1.0 : -1.0;
        corners_[e - 1] = static_cast<uint8_t>(n);
        Edge* out = &edges_[static_cast<size_t>(e - 1) * 4];
        for (int c = 0; c < n; ++c) {
            const double tx = x[(c + 1) % n] - x[c], ty = y[(c + 1) % n] - y[c];
            const double len = std::sqrt(tx * tx + ty * ty);
            if (!(len > 0.0)) {
                // Two corners coincide, so the edge has no normal. A count of 0 takes the whole
                // element out of use, including the edges already stored for it.
                corners_[e - 1] = 0;
                break;
            }
            // Turns the edge direction a quarter turn towards the inside; sense flips it for
            // clockwise corners. Counter-clockwise from (0,0) to (2,0) gives the normal (0,1) and
            // c = 0, so the point (1,3) lies 3 inside.
            const double nx = -sense * ty / len, ny = sense * tx / len;
            out[c] = Edge{nx, ny, nx * x[c] + ny * y[c]};
        }
    }
}

void PointLocator::buildBuckets(const ElementTable& t, int32_t NN, const double* X, const double* Y)
{
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (int32_t i = 0; i < NN; ++i) {
        xmin = std::min(xmin, X[i]);
        xmax = std::max(xmax, X[i]);
        ymin = std::min(ymin, Y[i]);
        ymax = std::max(ymax, Y[i]);
    }
    bucketStart_.assign(1, 0);
    bucketElements_.clear();
    // A zero nx_ marks an empty grid; locate tests it before it computes a bucket.
    nx_ = ny_ = 0;
    if (NN == 0 || t.NE == 0 || !(xmax >= xmin) || !(ymax >= ymin))
        return;
    // About one element per bucket.
    const double w = xmax - xmin, h = ymax - ymin;
    // A 100 by 50 box with 200 elements gives sqrt(5000 / 200) = 5 per cell. The next line sets a
    // floor on the size, so a long thin mesh cannot ask for a huge number of cells along one side.
    cell_ = std::sqrt(std::max(w * h, 1e-300) / t.NE);
    cell_ = std::max({cell_, w / 4096.0, h / 4096.0, 1e-300});
    // The origin moves out by tol_ so that a point just below the mesh's box still gets a
    // non-negative bucket index.
    x0_ = xmin - tol_;
    y0_ = ymin - tol_;
    nx_ = std::max(1, static_cast<int32_t>((w + 2 * tol_) / cell_) + 1);
    ny_ = std::max(1, static_cast<int32_t>((h + 2 * tol_) / cell_) + 1);
    const size_t buckets = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);

    // Two sweeps over the element boxes: count, then fill.
    std::vector<int32_t> fill(buckets + 1, 0);
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int32_t e = 1; e <= t.NE; ++e) {
            if (!corners_[e - 1])
                continue;
            double bx0 = HUGE_VAL, bx1 = -HUGE_VAL, by0 = HUGE_VAL, by1 = -HUGE_VAL;
            for (int c = 1; c <= corners_[e - 1]; ++c) {
                const int32_t k = t.node(e, c);
                bx0 = std::min(bx0, X[k - 1]);
                bx1 = std::max(bx1, X[k - 1]);
                by0 = std::min(by0, Y[k - 1]);
                by1 = std::max(by1, Y[k - 1]);
            }
            // The box is widened by tol_ so that a point just across a bucket line from the
            // element still finds it listed; the clamp keeps rounding from giving an index off the
            // grid.
            const int32_t i0 = std::clamp(static_cast<int32_t>((bx0 - tol_ - x0_) / cell_), 0, nx_ - 1);
            const int32_t i1 = std::clamp(static_cast<int32_t>((bx1 + tol_ - x0_) / cell_), 0, nx_ - 1);
            const int32_t j0 = std::clamp(static_cast<int32_t>((by0 - tol_ - y0_) / cell_), 0, ny_ - 1);
            const int32_t j1 = std::clamp(static_cast<int32_t>((by1 + tol_ - y0_) / cell_), 0, ny_ - 1);
            for (int32_t j = j0; j <= j1; ++j)
                for (int32_t i = i0; i <= i1; ++i) {
                    const size_t b = static_cast<size_t>(j) * nx_ + i;
                    if (sweep == 0)
                        ++fill[b + 1];
                    else
                        bucketElements_[fill[b]++] = e;
                }
        }
        if (sweep == 0) {
            // Turns counts into start offsets: counts 2, 0, 3 become 0, 2, 2, 5.
            for (size_t b = 0; b < buckets; ++b)
                fill[b + 1] += fill[b];
            // The starts must be copied now, because the second sweep advances fill as its write
            // positions.
            bucketStart_ = fill;
            bucketElements_.assign(static_cast<size_t>(fill[buckets]), 0);
        }
    }
}

bool PointLocator::contains(int32_t e, double x, double y) const
{
    // Needed because a degenerate element may have only always-passing slots and would otherwise
    // hold every point.
    if (!corners_[e - 1])
        return false;
    const Edge* ed = edgesOf(e);
    for (int c = 0; c < 4; ++c)
        if (ed[c].nx * x + ed[c].ny * y - ed[c].c < -tol_)
            return false;
    return true;
}

int32_t PointLocator::locate(double x, double y, int32_t hint) const
{
    if (hint > 0 && contains(hint, x, y))
        return hint;
    if (nx_ == 0)
        return 0;
    const double fx = (x - x0_) / cell_, fy = (y - y0_) / cell_;
    // The negated form also turns away a NaN before the casts to an index.
    if (!(fx >= 0.0 && fy >= 0.0 && fx < nx_ && fy < ny_))
        return 0;
    const size_t b = static_cast<size_t>(fy) * nx_ + static_cast<size_t>(fx);
    for (int32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
        const int32_t e = bucketElements_[k];
        // The hint has already failed above. Where elements share an edge, the lowest number in
        // the bucket wins, as the buckets were filled in element order.
        if (e != hint && contains(e, x, y))
            return e;
    }
    return 0;
}

void PointLocator::exitEdge(int32_t e, double x0, double y0, double x1, double y1, int32_t& n1, int32_t& n2) const
{
    // The first edge the segment crosses on its way out: the smallest
    // crossing parameter among the edges whose inside it leaves.
    const Edge* ed = edgesOf(e);
    const int n = corners_[e - 1];
    double best = HUGE_VAL;
    int edge = 0;
    for (int c = 0; c < n; ++c) {
        const double d0 = ed[c].nx * x0 + ed[c].ny * y0 - ed[c].c;
        const double d1 = ed[c].nx * x1 + ed[c].ny * y1 - ed[c].c;
        // Keeps only edges that the segment ends beyond and moves towards, which also makes the
        // divisor below positive.
        if (!(d1 < -tol_) || !(d1 < d0))
            continue;
        // Fraction of the segment at which it passes tol_ outside the edge: with tol_ = 0, d0 = 3
        // and d1 = -1 it is 0.75.
        const double s = (d0 + tol_) / (d0 - d1);
        if (s < best) {
            best = s;
            edge = c;
        }
    }
    const int32_t* corner = &cornerNodes_[static_cast<size_t>(e - 1) * 4];
    n1 = corner[edge];
    // For a degenerate element the divisor 1 avoids a division by zero, and both results are its
    // first corner. If no edge qualified, edge 0 is reported.
    n2 = corner[(edge + 1) % (n > 0 ? n : 1)];
}

} // namespace corvane::small
