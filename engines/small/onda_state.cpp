#include "onda_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvane::onda {

using small::ElementTable;

namespace {

int32_t checkSetUp(const OndaInicgeraondaArgs& a)
{
    if (a.NE < 0 || a.NN < 0 || a.NC < 0 || a.NN2 < 0)
        return ONDA_BAD_COUNT;
    int64_t listed = 0;
    for (int32_t c = 0; c < a.NC; ++c) {
        if (a.nn1c[c] < 0)
            return ONDA_BAD_COUNT;
        listed += std::llabs(static_cast<int64_t>(a.nn2c[c]));
    }
    if (listed != a.NN2)
        return ONDA_BAD_COUNT;
    if (!small::elementNodesInRange(ElementTable{a.Elementos, a.NE}, a.NN) || !small::nodesInRange(a.NBV2, a.NN2, a.NN))
        return ONDA_NODE_OUT_OF_RANGE;
    return ONDA_OK;
}

void buildNodeElements(const ElementTable& t, OndaState& s)
{
    s.nodeStart.assign(static_cast<size_t>(s.NN) + 1, 0);
    for (int32_t e = 1; e <= t.NE; ++e)
        for (int c = 1; c <= t.nodeCount(e); ++c)
            ++s.nodeStart[t.node(e, c)];
    for (int32_t i = 1; i <= s.NN; ++i)
        s.nodeStart[i] += s.nodeStart[i - 1];
    s.nodeElements.assign(static_cast<size_t>(s.nodeStart[s.NN]), 0);
    std::vector<int32_t> next(s.nodeStart.begin(), s.nodeStart.end() - 1);
    for (int32_t e = 1; e <= t.NE; ++e)
        for (int c = 1; c <= t.nodeCount(e); ++c)
            s.nodeElements[next[t.node(e, c) - 1]++] = e;
}

// Positions (0-based, within one contour's n entries of list) of the
// nearest entries before and after j holding another node; a ring wraps,
// a chain stops at its ends.
void contourNeighbours(const int32_t* list, int n, int j, bool ring, int& prev, int& next)
{
    prev = next = j;
    for (int step = 1; step < n; ++step) {
        const int p = ring ? (j - step + n) % n : j - step;
        if (p < 0)
            break;
        if (list[p] != list[j]) {
            prev = p;
            break;
        }
    }
    for (int step = 1; step < n; ++step) {
        const int q = ring ? (j + step) % n : j + step;
        if (q >= n)
            break;
        if (list[q] != list[j]) {
            next = q;
            break;
        }
    }
}

// Normals of one contour (n nodes from list). The right-hand normal of the
// walking direction is outward for an outer contour walked counter-
// clockwise and inward for an island; the mesh itself decides: probes a
// short way to each side of every node vote on which side the water lies,
// and only a tie falls back to that convention.
void contourNormals(const int32_t* list, int n, bool ring, bool island, const double* X, const double* Y, OndaState& s)
{
    std::vector<double> rx(static_cast<size_t>(n), 0.0), ry(static_cast<size_t>(n), 0.0);
    int votes = 0;
    for (int j = 0; j < n; ++j) {
        int p, q;
        contourNeighbours(list, n, j, ring, p, q);
        const double tx = X[list[q] - 1] - X[list[p] - 1], ty = Y[list[q] - 1] - Y[list[p] - 1];
        const double len = std::sqrt(tx * tx + ty * ty);
        if (!(len > 0.0))
            continue;
        rx[j] = ty / len;
        ry[j] = -tx / len;
        const double px = X[list[j] - 1], py = Y[list[j] - 1], d = 0.05 * len;
        const bool right = s.locator.locate(px + d * rx[j], py + d * ry[j], 0) != 0;
        const bool left = s.locator.locate(px - d * rx[j], py - d * ry[j], 0) != 0;
        votes += (left && !right) - (right && !left);
    }
    const double sense = votes != 0 ? (votes > 0 ? 1.0 : -1.0) : (island ? -1.0 : 1.0);
    for (int j = 0; j < n; ++j) {
        const int32_t k = list[j];
        s.normalX[k - 1] = sense * rx[j];
        s.normalY[k - 1] = sense * ry[j];
        s.flags[k - 1] |= kLandNode;
    }
}

} // namespace

int32_t buildState(const OndaInicgeraondaArgs& a, OndaState& s)
{
    if (int32_t code = checkSetUp(a))
        return code;
    s.NE = a.NE;
    s.NN = a.NN;
    const ElementTable t{a.Elementos, a.NE};
    const size_t nn = static_cast<size_t>(a.NN);
    buildNodeElements(t, s);
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (size_t i = 0; i < nn; ++i) {
        xmin = std::min(xmin, a.X[i]);
        xmax = std::max(xmax, a.X[i]);
        ymin = std::min(ymin, a.Y[i]);
        ymax = std::max(ymax, a.Y[i]);
    }
    s.extent = nn > 0 ? std::max(xmax - xmin, ymax - ymin) : 0.0;
    s.tol = 1e-6 * s.extent;
    s.locator.build(t, a.NN, a.X, a.Y, s.tol);
    s.normalX.assign(nn, 0.0);
    s.normalY.assign(nn, 0.0);
    s.flags.assign(nn, 0);
    s.role.assign(nn, 0);
    int32_t first = 0;
    for (int32_t c = 0; c < a.NC; ++c) {
        const int n = std::abs(a.nn2c[c]);
        if (n > 1)
            contourNormals(a.NBV2 + first, n, a.nn1c[c] == 0, a.nn2c[c] < 0, a.X, a.Y, s);
        first += n;
    }
    return ONDA_OK;
}

} // namespace corvane::onda
