// Initial particles of the regions: on a sampling grid in the local
// coordinates of each element of a region, or one at each given point.
#include "group_sizing.h"
#include "local_coords.h"
#include "setup.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace corvane::driftan {

namespace {

// One region being filled: group g, its first particle slot and count so far.
struct RegionFill {
    const SetupArgs& a;
    // Region r is 1-based and g is its group number, while base is the zero-based index of its
    // first particle. Until count moves on, base + count is the next free index.
    int r, g, base, count = 0;

    // The next particle of the region at (x, y) in element e; DRIFTAN_CAPACITY
    // when the particle arrays or the region's slots are full.
    int place(double x, double y, int e, double mass)
    {
        // Two limits apply: NPM for the particle arrays shared by the groups and npm for the slots
        // of one region. The test comes before any write, so a refused particle leaves arrays and
        // count untouched.
        if (base + count + 1 > a.NPM || count + 1 > a.npm)
            return DRIFTAN_CAPACITY;
        ++count;
        const int p = base + count - 1;
        // The region arrays hold npm slots per region, one region after another. With npm = 100,
        // the third particle of region 2 goes to index 102, and SLOTREG stores 3, the 1-based
        // number.
        const long slot = static_cast<long>(r - 1) * a.npm + count - 1;
        a.XP[p] = a.XPANT[p] = a.XREG[slot] = x;
        a.YP[p] = a.YPANT[p] = a.YREG[slot] = y;
        a.ELEMP[p] = static_cast<int16_t>(e);
        a.TNASC[p] = a.t0;
        a.MASSAP[p] = a.MASSAORIG[slot] = mass;
        a.SLOTREG[slot] = count;
        a.TRESID[slot] = 0;
        return 0;
    }

    // Mass for a weight w, an area in both seeding paths. With pfix 1 and H at least hc the layer
    // is hc thick, otherwise H + h. For c = 2, w = 10, hc = 3, H = 5, h = 1 that gives 60 against
    // 120.
    double mass(double w, double H, double h) const
    {
        const double c = a.ci[g - 1];
        return a.pfix[g - 1] == 1 && H >= a.hc[g - 1] ? c * w * a.hc[g - 1] : c * w * (H + h);
    }
};

// The comparison is strict, so a level exactly at the limit does not make a node dry, whereas
// pointWet rejects a point at that same limit.
bool nodeDry(const SetupArgs& a, int n)
{
    return a.ETA[n - 1] < a.Rugosidade[n - 1] - a.PROFNO[n - 1];
}

bool pointWet(const SetupArgs& a, const Mesh& m, int e, double xi, double eta)
{
    return interpolate(m, e, a.ETA, xi, eta) >
           interpolate(m, e, a.Rugosidade, xi, eta) - interpolate(m, e, a.PROFNO, xi, eta);
}

// The sampling points of element e, in order, with the weight of each.
template <class F>
int forEachSample(const Mesh& m, int e, int nx, int ny, double area, F&& take)
{
    if (m.isQuad(e)) {
        // Quadrilateral samples are the centres of nx by ny equal cells of the local square from
        // -1 to 1, each with the same weight. With nx = 2, xi takes -0.5 and 0.5.
        const double w = area / (static_cast<double>(nx) * ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                if (const int code = take(-1 + (i + 0.5) * 2 / nx, -1 + (j + 0.5) * 2 / ny, w))
                    return code;
        return 0;
    }
    const double w = 2 * area / (static_cast<double>(nx) * ny);
    int rows = ny;
    double previousXi = 0;
    for (int i = 0; i < nx; ++i) {
        const double xi = (i + 0.375) / nx;
        // Later columns take their row count from the xi of the column before. With nx = ny = 4
        // the xi are 0.09375, 0.34375, 0.59375 and 0.84375, and the rows come out as 4, 3, 2 and
        // 1.
        if (i > 0)
            rows = static_cast<int>((1 - previousXi) * ny);
        for (int j = 0; j < rows; ++j) {
            const double eta = (j + 0.375) / ny;
            // The row count alone can let a point past the slanted side of the local triangle.
            // With nx = 1 and ny = 4, xi is 0.375 and the fourth eta, 0.84375, is dropped here.
            if (xi + eta > 0.99999)
                continue;
            if (const int code = take(xi, eta, w))
                return code;
        }
        previousXi = xi;
    }
    return 0;
}

int seedOnGrid(const SetupArgs& a, const Mesh& m, RegionFill& fill)
{
    const int n = a.nelem[fill.r - 1];
    for (int j = 1; j <= n; ++j) {
        const int e = a.egrp[(j - 1) + static_cast<long>(fill.r - 1) * a.ne];
        int nx, ny;
        samplingGrid(a.DXELEM[e - 1], a.DYELEM[e - 1], a.DXMAXGRP, a.DYMAXGRP, nx, ny);
        // One dry node is enough to have each sample of the element tested by pointWet. With no
        // dry node, or when incluiAreasSecas is nonzero, the samples are taken untested.
        bool dry = false;
        if (a.incluiAreasSecas == 0)
            for (int k = 1; k <= m.nodes(e) && !dry; ++k)
                dry = nodeDry(a, m.node(e, k));
        // Returning 0 for a dry sample skips it and lets forEachSample go on; a nonzero code from
        // place ends the sampling and the region.
        auto take = [&](double xi, double eta, double w) {
            if (dry && !pointWet(a, m, e, xi, eta))
                return 0;
            const double x = interpolate(m, e, a.X, xi, eta), y = interpolate(m, e, a.Y, xi, eta);
            const double H = interpolate(m, e, a.HNO, xi, eta), h = interpolate(m, e, a.ETA, xi, eta);
            return fill.place(x, y, e, fill.mass(w, H, h));
        };
        if (const int code = forEachSample(m, e, nx, ny, a.AREAELEM[e - 1], take))
            return code;
    }
    a.NPREG[fill.r - 1] = fill.count;
    return 0;
}

// Temporaries of a given-points region.
struct PointTemporaries {
    // Depth and level at each placed particle, indexed like the region's particles. They wait here
    // because the weight is known only after the last point.
    std::vector<double> depth, level;
    std::vector<int16_t> counted;
};

// Each vector has its own try block so that the returned code tells which allocation failed. A
// negative point count is treated as zero.
int allocateTemporaries(PointTemporaries& t, int points, int ne)
{
    const std::size_t n = static_cast<std::size_t>(std::max(points, 0));
    try {
        t.depth.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return DRIFTAN_ALLOC_REGION_DEPTH;
    }
    try {
        t.level.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return DRIFTAN_ALLOC_REGION_LEVEL;
    }
    try {
        t.counted.assign(static_cast<std::size_t>(ne), 0);
    } catch (const std::bad_alloc&) {
        return DRIFTAN_ALLOC_REGION_FLAGS;
    }
    return 0;
}

// The element of a given point: the previous point's when it accepts it,
// else a search that skips the previous one. 0 when none.
int elementOfPoint(const Mesh& m, const Quadtree& tree, double x, double y, int previous)
{
    // The previous element has to be tried first because the search below never returns the
    // element passed to it.
    if (previous != 0 && elementAccepts(m, previous, x, y))
        return previous;
    int16_t e = static_cast<int16_t>(previous);
    // On failure the search leaves e holding the previous element, so its return value decides,
    // not e.
    return LOCALIZAELEMENTO(tree, m, x, y, e) ? e : 0;
}

// Works in two passes: the first places the accepted points with mass 0 and adds up the area of
// the elements they hit, the second shares that area equally and sets the masses. Points outside
// the mesh or not wet are skipped, whatever incluiAreasSecas says.
int seedAtPoints(const SetupArgs& a, const Mesh& m, const Quadtree& tree, RegionFill& fill, long first)
{
    const int n = a.numParticulas[fill.r - 1];
    PointTemporaries t;
    if (const int code = allocateTemporaries(t, n, a.ne))
        return code;
    int previous = 0;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const double x = a.coordX[first + i], y = a.coordY[first + i];
        const int e = elementOfPoint(m, tree, x, y, previous);
        if (e == 0)
            continue;
        // Set before the wet test, so even a skipped dry point gives the next point its starting
        // element.
        previous = e;
        double xi = 0, eta = 0;
        if (const int code = localCoordinates(m, e, x, y, xi, eta))
            return code;
        if (!pointWet(a, m, e, xi, eta))
            continue;
        // Read before place raises the count, so the temporaries line up with the particle just
        // added.
        const int slot = fill.count;
        if (const int code = fill.place(x, y, e, 0))
            return code;
        t.depth[slot] = interpolate(m, e, a.HNO, xi, eta);
        t.level[slot] = interpolate(m, e, a.ETA, xi, eta);
        // An element counts once however many points it holds. Three points in an element of area
        // 6 and one in an element of area 2 give 8, hence a weight of 2 each.
        if (!t.counted[e - 1]) {
            t.counted[e - 1] = 1;
            area += a.AREAELEM[e - 1];
        }
    }
    const double w = fill.count > 0 ? area / fill.count : 0;
    for (int c = 0; c < fill.count; ++c) {
        const double mass = fill.mass(w, t.depth[c], t.level[c]);
        a.MASSAP[fill.base + c] = mass;
        a.MASSAORIG[static_cast<long>(fill.r - 1) * a.npm + c] = mass;
    }
    return 0;
}

} // namespace

int seedRegions(const SetupArgs& a, const Quadtree& tree)
{
    const Mesh m = meshOf(a);
    // Region groups follow the source groups, so the first region starts after all the particles
    // those already hold.
    int base = 0;
    for (int g = 1; g <= a.ngrpfonte; ++g)
        base += a.NPGRP[g - 1];
    long firstPoint = 0;
    for (int r = 1; r <= a.nregioes; ++r) {
        RegionFill fill{a, r, a.ngrpfonte + r, base};
        a.NPGRP[fill.g - 1] = 0;
        const int code = a.TipoDistribuicao == 0 ? seedOnGrid(a, m, fill) : seedAtPoints(a, m, tree, fill, firstPoint);
        // Stored before the code is tested, so after a failure the group count still matches the
        // particles placed.
        a.NPGRP[fill.g - 1] = fill.count;
        a.NPLANC[fill.g - 1] = fill.count;
        if (code)
            return code;
        base += fill.count;
        // The coordinate lists hold the regions' points back to back, so this advances by the
        // points given, not those placed. If 3 of 5 points are placed, base moves by 3 and
        // firstPoint by 5.
        if (a.TipoDistribuicao != 0)
            firstPoint += a.numParticulas[r - 1];
    }
    return 0;
}

} // namespace corvane::driftan
