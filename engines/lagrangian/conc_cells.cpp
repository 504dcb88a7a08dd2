/*
 * Builds the table of concentration cells, each with a weight and a position, fine around the
 * particles and coarse elsewhere. MONTACELULASCONC resets the run's tables, lists the elements
 * that hold particles, adds two rings of neighbours and divides each listed element according to
 * the size of its groups' boxes. It then writes the refined cells of the listed elements, followed
 * by one cell per corner for the others. NDIVXCONC carries state between these passes: 1 for an
 * untouched element, 0 for one listed but not yet divided, then the final count, so the passes
 * must keep this order.
 */
#include "conc_cells.h"

#include "Driftan.h"
#include "state.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

namespace {

constexpr double kFar = 9.9e199;
// Sub-cells of an element grow as nsub^(3/2) at most (the exponent the cell
// budget was tuned with), never below 64.
constexpr double kCapExponent = 1.50321459767286;

int allocateTables(RunState& s, int ne, int columns, int32_t* ierro)
{
    // Tables that already exist are kept at their first size; MONTACELULASCONC compares that size
    // with the mesh and group count of the current call.
    if (s.ELEMCONC.allocated)
        return 0;
    const std::size_t n = static_cast<std::size_t>(ne);
    if (int c = allocate(s.ELEMCONC, n, DRIFTAN_ALLOC_NOSTERRA, ierro))
        return c;
    if (int c = allocate(s.NDIVXCONC, n, DRIFTAN_ALLOC_COEFTERRA, ierro))
        return c;
    if (int c = allocate(s.NDIVYCONC, n, DRIFTAN_ALLOC_COEFTERRA, ierro))
        return c;
    if (columns <= 0)
        return 0;
    const std::size_t S = static_cast<std::size_t>(columns);
    if (int c = allocate(s.GRUPOELEM, n * S, DRIFTAN_ALLOC_ELEMTERRA, ierro))
        return c;
    if (int c = allocate(s.XMINGRUPO, S, DRIFTAN_ALLOC_XMINGRUPO, ierro))
        return c;
    if (int c = allocate(s.YMINGRUPO, S, DRIFTAN_ALLOC_YMINGRUPO, ierro))
        return c;
    if (int c = allocate(s.XMAXGRUPO, S, DRIFTAN_ALLOC_XMAXGRUPO, ierro))
        return c;
    if (int c = allocate(s.YMAXGRUPO, S, DRIFTAN_ALLOC_YMAXGRUPO, ierro))
        return c;
    s.groupRows = ne;
    s.groupColumns = columns;
    return 0;
}

// Holds the list of elements to refine while it grows: particle elements first, then the first
// ring, then the second. The position in that list later decides how finely an element is divided.
struct Builder {
    const CellInput& in;
    const CellOutput& out;
    RunState& s;
    int listed = 0; // entries of ELEMCONC

    int32_t& group(int e, int g)
    {
        // Column-major, one column per group: with 100 rows, element 3 of group 2 is entry 102.
        return s.GRUPOELEM.v[static_cast<std::size_t>(e - 1) + static_cast<std::size_t>(g - 1) * s.groupRows];
    }
    // An element is listed once; NDIVXCONC holds 0 for listed elements until
    // their sub-division is set.
    bool isListed(int e) { return s.NDIVXCONC(e) == 0; }
    void list(int e)
    {
        s.NDIVXCONC(e) = 0;
        s.ELEMCONC(++listed) = e;
    }

    void reset()
    {
        for (int e = 1; e <= in.mesh.ne; ++e) {
            for (int g = 1; g <= in.ngrp; ++g)
                group(e, g) = 0;
            s.NDIVXCONC(e) = s.NDIVYCONC(e) = 1;
            s.ELEMCONC(e) = 0;
            out.MARCAELEM[e - 1] = 0;
        }
        for (int g = 1; g <= in.ngrp; ++g) {
            // The boxes start inverted, so the first particle of a group sets all four sides, and
            // a group without particles does not affect the minima and maxima taken in
            // sharePlumeBoxes.
            s.XMINGRUPO(g) = s.YMINGRUPO(g) = kFar;
            s.XMAXGRUPO(g) = s.YMAXGRUPO(g) = -kFar;
        }
    }

    // Boxes of the groups and the elements holding their particles. A
    // particle that no element holds (element 0) widens its group's box only.
    void listParticleElements()
    {
        // p runs on across groups, because particles are stored group after group and NPGRP gives
        // only the counts.
        int p = 0;
        for (int g = 1; g <= in.ngrp; ++g) {
            for (int i = 0; i < in.NPGRP[g - 1]; ++i, ++p) {
                s.XMINGRUPO(g) = std::min(s.XMINGRUPO(g), in.x[p]);
                s.YMINGRUPO(g) = std::min(s.YMINGRUPO(g), in.y[p]);
                s.XMAXGRUPO(g) = std::max(s.XMAXGRUPO(g), in.x[p]);
                s.YMAXGRUPO(g) = std::max(s.YMAXGRUPO(g), in.y[p]);
                const int e = in.ELEMP[p];
                if (e < 1 || e > in.mesh.ne)
                    continue;
                group(e, g) = 1;
                if (out.MARCAELEM[e - 1] == 0) {
                    out.MARCAELEM[e - 1] = 1;
                    list(e);
                }
            }
        }
    }

    // Gives all groups with the same positive pluma number the union of their boxes, so that they
    // are divided by the extent of the whole plume. A group numbered 0 or less keeps its own box.
    void sharePlumeBoxes()
    {
        int last = 0;
        for (int g = 1; g <= in.ngrp; ++g)
            last = std::max(last, static_cast<int>(in.pluma[g - 1]));
        for (int p = 1; p <= last; ++p) {
            double x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
            for (int g = 1; g <= in.ngrp; ++g)
                if (in.pluma[g - 1] == p) {
                    x0 = std::min(x0, s.XMINGRUPO(g));
                    y0 = std::min(y0, s.YMINGRUPO(g));
                    x1 = std::max(x1, s.XMAXGRUPO(g));
                    y1 = std::max(y1, s.YMAXGRUPO(g));
                }
            for (int g = 1; g <= in.ngrp; ++g)
                if (in.pluma[g - 1] == p) {
                    s.XMINGRUPO(g) = x0;
                    s.YMINGRUPO(g) = y0;
                    s.XMAXGRUPO(g) = x1;
                    s.YMAXGRUPO(g) = y1;
                }
        }
    }

    // Appends the corner neighbours of list entries from..to that are not
    // listed yet; each inherits the groups of the entry that found it.
    int addRing(int from, int to)
    {
        // The bound stays fixed while list() appends, so one call adds exactly one ring. An
        // element reached from several entries takes its groups only from the first of them.
        for (int i = from; i <= to; ++i) {
            const int e = s.ELEMCONC(i);
            if (int code = VIZINHOSELEMENTO(*in.tree, in.mesh, e, out.VIZELEM, in.NVIZMAX, *out.nviz))
                return code;
            for (int k = 0; k < *out.nviz; ++k) {
                const int n = out.VIZELEM[k];
                if (isListed(n))
                    continue;
                list(n);
                for (int g = 1; g <= in.ngrp; ++g)
                    if (group(e, g))
                        group(n, g) = 1;
            }
        }
        return 0;
    }

    // Cells along one side of an element, so that a box of length L gets about nsub of them. An
    // extent of 500 with nsub 8 and L 100 gives 40; with L 2000 the result 2 is raised to 6. A box
    // without width, as from a single particle, gives nsub directly. The limit of 1e9 keeps the
    // conversion to int in range.
    static int cellsAlong(double extent, double nsub, double L)
    {
        if (!(L > 0))
            return static_cast<int>(nsub);
        const double v = std::min(extent * nsub / L + 0.5, 1e9);
        return std::max(6, static_cast<int>(v));
    }

    // Sub-division of list entry i (P first-ring start, Q second-ring start).
    void subdivide(int i, int P, int Q, int nsub, double cap)
    {
        const int e = s.ELEMCONC(i);
        double Lx = 9.9e99, Ly = 9.9e99;
        for (int g = 1; g <= in.ngrp; ++g) {
            if (!group(e, g))
                continue;
            const double wx = std::abs(s.XMAXGRUPO(g) - s.XMINGRUPO(g)), wy = std::abs(s.YMAXGRUPO(g) - s.YMINGRUPO(g));
            // The group with the smaller box area sets the scale, so a compact group is still
            // resolved where a wide one overlaps it.
            if (wx * wy < Lx * Ly) {
                Lx = std::min(Lx, wx);
                Ly = std::min(Ly, wy);
            }
        }
        int nx = cellsAlong(in.DXELEM[e - 1], nsub, Lx), ny = cellsAlong(in.DYELEM[e - 1], nsub, Ly);
        // Both counts shrink by the same factor, which roughly keeps the shape of the cells. With
        // 20 by 20 and a cap of 64, f is 2.5 and the result 10 by 10.
        if (static_cast<double>(nx) * ny > cap) {
            const double f = std::sqrt(static_cast<double>(nx) * ny / cap);
            nx = static_cast<int>(nx / f + 2.5);
            ny = static_cast<int>(ny / f + 2.5);
        }
        // Particle elements keep the full count, the first ring three quarters and the second
        // half: 10 becomes 10, 7 or 5. These values replace the 0 that marked the element as
        // listed, so isListed no longer holds after this step.
        const double ring = i <= P ? 1.0 : (i <= Q ? 0.75 : 0.5);
        s.NDIVXCONC(e) = static_cast<int>(ring * nx);
        s.NDIVYCONC(e) = static_cast<int>(ring * ny);
    }
};

// Cell k of the table, or false (with code 4) when k reaches the capacity.
struct CellWriter {
    const CellOutput& out;
    int NC;
    int k = 0;

    bool add(int e, double weight, double x, double y)
    {
        if (++k >= NC)
            return false;
        out.ELEMCELULA[k - 1] = static_cast<int16_t>(e);
        // RCONC has three columns of NC rows: weight, x and y. With NC = 1000 the first cell uses
        // entries 0, 1000 and 2000.
        out.RCONC[k - 1] = weight;
        out.RCONC[k - 1 + NC] = x;
        out.RCONC[k - 1 + 2 * static_cast<long>(NC)] = y;
        return true;
    }
};

bool refinedCells(const Builder& b, CellWriter& w, int e)
{
    const Mesh& m = b.in.mesh;
    const int a = b.s.NDIVXCONC.v[e - 1], c = b.s.NDIVYCONC.v[e - 1];
    const double weight = b.in.AREAELEM[e - 1] / (static_cast<double>(a) * c);
    if (m.isQuad(e)) {
        const double x9 = m.x(m.node(e, 9));
        // Nodes 1 and 4 on the same side of node 9 in x mean that xi is the local axis running
        // along x, so xi takes the x count; otherwise the counts are swapped.
        const bool along = (m.x(m.node(e, 1)) - x9) * (m.x(m.node(e, 4)) - x9) > 0;
        const int nxi = along ? a : c, neta = along ? c : a;
        for (int i = 0; i < nxi; ++i)
            for (int j = 0; j < neta; ++j) {
                // Midpoints of equal steps over -1 to 1: four steps give -0.75, -0.25, 0.25 and
                // 0.75.
                const double xi = -1 + (i + 0.5) * 2 / nxi, eta = -1 + (j + 0.5) * 2 / neta;
                if (!w.add(e, weight, interpolate(m, e, m.X, xi, eta), interpolate(m, e, m.Y, xi, eta)))
                    return false;
            }
        return true;
    }
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < c; ++j) {
            const double xi = (i + 0.5) / a, eta = (j + 0.5) / c;
            // The grid covers the unit square, but the triangle only its half with xi + eta up to
            // 1; midpoints beyond the diagonal are skipped.
            if (eta > 1 - xi)
                continue;
            if (!w.add(e, weight, interpolate(m, e, m.X, xi, eta), interpolate(m, e, m.Y, xi, eta)))
                return false;
        }
    return true;
}

// Covers the elements still at 1 by 1, those that are neither listed nor in a ring. Each corner
// gets an equal share of the area, so a triangle of 300 yields three cells of 100; a node shared
// by several such elements gets a cell from each.
bool cornerCells(const Builder& b, CellWriter& w)
{
    const Mesh& m = b.in.mesh;
    for (int e = 1; e <= m.ne; ++e) {
        if (b.s.NDIVXCONC.v[e - 1] != 1 || b.s.NDIVYCONC.v[e - 1] != 1)
            continue;
        const int nc = m.corners(e);
        for (int k = 1; k <= nc; ++k) {
            const int n = m.corner(e, k);
            if (!w.add(e, b.in.AREAELEM[e - 1] / nc, m.x(n), m.y(n)))
                return false;
        }
    }
    return true;
}

} // namespace

int MONTACELULASCONC(const CellInput& in, int32_t& nsub, const CellOutput& out, int32_t* ierro)
{
    RunState& s = runState();
    const int columns = std::max(in.nf + in.entries, in.ngrp);
    if (int code = allocateTables(s, in.mesh.ne, columns, ierro))
        return code;
    // Catches a call with more groups or elements than the kept tables were sized for, before
    // reset() would write past their ends.
    if ((in.ngrp > 0 && in.ngrp > s.groupColumns) || s.ELEMCONC.v.size() < static_cast<std::size_t>(in.mesh.ne))
        return *ierro = DRIFTAN_INTERNAL_FAILURE;
    Builder b{in, out, s};
    b.reset();
    double cap = 64;
    // nsub is a reference, so the caller sees the raised value. The cap stays at 64 for small nsub
    // and is about 1015 for nsub = 100.
    if (nsub < 8)
        nsub = 8;
    else
        cap = std::max(std::pow(static_cast<double>(nsub), kCapExponent), 64.0);
    *out.nviz = 0;
    if (in.ngrp > 0) {
        b.listParticleElements();
        b.sharePlumeBoxes();
        const int P = b.listed;
        if (P > 0) {
            if (int code = b.addRing(1, P))
                return *ierro = code;
            const int Q = b.listed;
            // Starting at P visits the last particle element again, which adds nothing because its
            // neighbours are already listed.
            if (int code = b.addRing(P, Q))
                return *ierro = code;
            for (int i = 1; i <= b.listed; ++i)
                b.subdivide(i, P, Q, nsub, cap);
        }
    }
    *out.npconc = 0;
    if (in.NC <= 0)
        return 0;
    CellWriter w{out, in.NC};
    bool fits = true;
    // Refined cells go first, in list order, so the cells around the particles come before the
    // corner cells when the capacity runs short.
    for (int i = 1; i <= b.listed && fits; ++i)
        fits = refinedCells(b, w, s.ELEMCONC(i));
    if (fits)
        fits = cornerCells(b, w);
    *out.npconc = w.k;
    if (!fits)
        return *ierro = DRIFTAN_CELLS_FULL;
    return 0;
}

} // namespace corvane::driftan
