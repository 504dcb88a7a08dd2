// The concentration field of the particle cloud: cells around the clouds,
// the water column at each, and every particle's mass spread over the cells
// as a Gaussian footprint of its accumulated variances.
#include "step.h"

#include "cell_grid.h"
#include "conc_cells.h"
#include "flow.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

namespace {

constexpr double kTwoPi = 6.28318530717959;
constexpr int kFootprintLimit = 100000;

// Working view for one concentrationField call. CONC is stored by columns of NRCONC rows. In
// massMode it gathers masses until massesToConcentrations divides them by volume; otherwise it
// holds concentrations from the first particle on.
struct Field {
    Step& st;
    int cells = 0;
    double* CONC = nullptr;
    bool massMode = false;
    CellGrid grid;

    const StepArgs& a() const { return st.a; }
    double area(int i) const { return a().RCONC[i - 1]; }
    double cx(int i) const { return a().RCONC[i - 1 + a().NRCONC]; }
    double cy(int i) const { return a().RCONC[i - 1 + 2 * a().NRCONC]; }
    // Water column and volume of cell i under the rule of entry e.
    double column(int i, int e) const
    {
        const double H = st.s.HCONC(i);
        // A fixed depth counts only where the water is at least that deep: hc 2 gives 2 under H 5
        // but 1.5 under H 1.5. A dry cell keeps a column of zero or less, so its volume is not
        // positive.
        return a().pfix[e - 1] == 1 && a().hc[e - 1] <= H ? a().hc[e - 1] : H;
    }
    double volume(int i, int e) const { return area(i) * column(i, e); }
    double& conc(int i, int c) { return CONC[i - 1 + static_cast<std::ptrdiff_t>(c - 1) * a().NRCONC]; }
    void cap(double& v) const
    {
        if (a().iconcmax == 1)
            v = std::min(v, a().concmax);
    }
};

int buildCells(Step& st)
{
    const StepArgs& a = st.a;
    CellInput in;
    in.mesh = st.mesh;
    in.tree = &st.tree;
    in.nf = a.nfontes;
    in.entries = a.nentradas;
    in.ngrp = a.ngrp;
    in.NC = a.NRCONC;
    in.NVIZMAX = a.NVIZMAX;
    in.AREAELEM = a.AREAELEM;
    in.DXELEM = a.DXELEM;
    in.DYELEM = a.DYELEM;
    in.NPGRP = a.NPGRP;
    in.ELEMP = a.ELEMP;
    in.pluma = a.pluma;
    in.x = a.XP;
    in.y = a.YP;
    const CellOutput out{a.ELEMCELULA, a.RCONC, a.npconc, a.MARCAELEM, a.VIZELEM, a.nviz};
    int32_t nsub = a.nsubdiv;
    return MONTACELULASCONC(in, nsub, out, a.ierro);
}

int cellColumns(Field& F)
{
    const StepArgs& a = F.a();
    for (int i = 1; i <= F.cells; ++i) {
        PointFlow f;
        if (int code = COORDLOCAIS(F.st.mesh, F.cx(i), F.cy(i), a.ELEMCELULA[i - 1], f))
            return code;
        const double hp = f.at(a.HNO), eta = f.at(a.ETA);
        // Only the interpolated HNO is raised to hmin; eta is added afterwards, so a low eta can
        // still leave the cell dry: hp -1, hmin 0.2 and eta -0.3 give -0.1.
        F.st.s.HCONC(i) = eta + std::max(hp, a.hmin);
    }
    return 0;
}

// The wet cell whose centre is nearest (x, y), the lowest of equal
// distances; 0 when no cell is wet. Rings of buckets around the point's
// bucket are searched until no unsearched bucket can hold a nearer cell.
int nearestCell(const Field& F, int e, double x, double y)
{
    const CellGrid& G = F.grid;
    const int c = G.column(x), r = G.row(y);
    double best = 1e10;
    int found = 0;
    auto consider = [&](int i) {
        if (!(F.volume(i, e) > 0))
            return true;
        const double d = std::hypot(F.cx(i) - x, F.cy(i) - y);
        if (d < best || (d == best && i < found)) {
            best = d;
            found = i;
        }
        return true;
    };
    for (int k = 0;; ++k) {
        const int c0 = c - k, c1 = c + k, r0 = r - k, r1 = r + k;
        for (int rr = std::max(r0, 0); rr <= std::min(r1, G.ny - 1); ++rr)
            for (int cc = std::max(c0, 0); cc <= std::min(c1, G.nx - 1); ++cc)
                if (rr == r0 || rr == r1 || cc == c0 || cc == c1)
                    for (int i = G.head[rr * G.nx + cc]; i != 0; i = G.next[i - 1])
                        consider(i);
        const bool all = c0 <= 0 && r0 <= 0 && c1 >= G.nx - 1 && r1 >= G.ny - 1;
        if (all)
            return found;
        // Nearest approach of the buckets beyond this ring.
        double gap = 1e300;
        // Distances from the point to the sides of the searched block that still have buckets
        // beyond them. With x0 0, hx 10, x 23, c 2 and k 1 the block spans 10 to 40, so the gaps
        // in x are 13 and 17.
        if (c0 > 0)
            gap = std::min(gap, x - (G.x0 + c0 * G.hx));
        if (c1 < G.nx - 1)
            gap = std::min(gap, G.x0 + (c1 + 1) * G.hx - x);
        if (r0 > 0)
            gap = std::min(gap, y - (G.y0 + r0 * G.hy));
        if (r1 < G.ny - 1)
            gap = std::min(gap, G.y0 + (r1 + 1) * G.hy - y);
        // The test is strict because a cell beyond the ring at exactly the gap could tie and have
        // a lower number.
        if (found != 0 && best < gap)
            return found;
    }
}

void intoCell(Field& F, int i, int c, int e, double m)
{
    if (i == 0)
        return;
    double& v = F.conc(i, c);
    if (F.massMode) {
        v += m;
        return;
    }
    // Callers pass only cells found wet under entry e, so the volume is above zero.
    v += m / F.volume(i, e);
    F.cap(v);
}

// Lists the wet cells inside the footprint rectangle in increasing order.
// Returns the count, or -1 when it would reach the lists' capacity.
int listFootprint(Field& F, int e, double x, double y, double Rx, double Ry)
{
    int32_t* L = F.st.s.LISTACEL.data();
    int n = 0;
    // The grid offers candidates by bucket, so each is tested against the rectangle itself;
    // returning false ends the visit and signals the overflow.
    const bool fits = F.grid.visit(x - Rx, x + Rx, y - Ry, y + Ry, [&](int i) {
        if (std::abs(F.cx(i) - x) <= Rx && std::abs(F.cy(i) - y) <= Ry && F.volume(i, e) > 0) {
            if (n + 1 >= kFootprintLimit)
                return false;
            L[n++] = i;
        }
        return true;
    });
    if (!fits)
        return -1;
    // Bucket order is not cell order; sorting makes the floating-point sums in spread run in cell
    // order.
    std::sort(L, L + n);
    return n;
}

// Spreads mass m of a particle over its n listed cells. Returns false when
// every weight vanished (the particle then goes to its nearest cell).
bool spread(Field& F, int n, int c, int e, double m, double c0, double x, double y, double vx, double vy)
{
    RunState& s = F.st.s;
    const int32_t* L = s.LISTACEL.data();
    double W = 0;
    for (int j = 0; j < n; ++j) {
        const int i = L[j];
        const double q = (F.cx(i) - x) * (F.cx(i) - x) / (2 * vx) + (F.cy(i) - y) * (F.cy(i) - y) / (2 * vy);
        // Weights past q = 25, below about 1.4e-11, are dropped. A zero variance gives 0/0, which
        // fails the comparison and also yields 0.
        s.PESOCEL.v[static_cast<std::size_t>(j)] = q <= 25 ? std::exp(-q) : 0;
        W += s.PESOCEL.v[static_cast<std::size_t>(j)];
    }
    if (W == 0)
        return false;
    if (F.massMode) {
        for (int j = 0; j < n; ++j)
            F.conc(L[j], c) += m * s.PESOCEL.v[static_cast<std::size_t>(j)] / W;
        return true;
    }
    // P is the mass that the profile c0 times weight would hold, and r scales it to m. With c0 2,
    // weights 1 and 0.5, volumes 10 and 20 and m 10, P is 40 and r 0.25, so the cells gain 0.5 and
    // 0.25, or 5 + 5 in mass before any cap.
    double P = 0;
    for (int j = 0; j < n; ++j) {
        s.CONCCEL.v[static_cast<std::size_t>(j)] = s.PESOCEL.v[static_cast<std::size_t>(j)] * c0;
        P += s.CONCCEL.v[static_cast<std::size_t>(j)] * F.volume(L[j], e);
    }
    const double r = P != 0 ? m / P : 0;
    for (int j = 0; j < n; ++j) {
        double& v = F.conc(L[j], c);
        v += s.CONCCEL.v[static_cast<std::size_t>(j)] * r;
        F.cap(v);
    }
    return true;
}

int footprint(Field& F, int g, int p)
{
    const StepArgs& a = F.a();
    const int e = F.st.massEntry(g), c = a.iconcfonte == 1 ? g : 1;
    const double m = a.MASSAP[p - 1], x = a.XP[p - 1], y = a.YP[p - 1];
    const double vx = a.VARX[p - 1], vy = a.VARY[p - 1];
    double H = F.st.s.HPART(p);
    if (a.pfix[e - 1] == 1 && a.hc[e - 1] < H)
        H = a.hc[e - 1];
    // Peak of a two-dimensional Gaussian over depth H. Its spread is taken as at least H, so a
    // particle with little variance does not get an unbounded peak; the next line also holds it to
    // half of ci.
    double c0 = m / (kTwoPi * H * std::max(H, std::sqrt(vx * vy)));
    c0 = std::min(c0, 0.5 * a.ci[e - 1]);
    // Past this test cd is positive and below c0, so L is negative and both square roots below are
    // real.
    if (a.cd <= 0 || c0 <= a.cd) {
        intoCell(F, nearestCell(F, e, x, y), c, e, m);
        return 0;
    }
    // The half-widths are where the profile falls to cd along each axis, from c0 exp(-R^2 / 2v) =
    // cd. For c0 / cd 100 and vx 50, L is about -4.6 and Rx about 21.5.
    const double L = std::log(a.cd / c0);
    const int n = listFootprint(F, e, x, y, std::sqrt(-2 * vx * L), std::sqrt(-2 * vy * L));
    if (n < 0)
        return DRIFTAN_FOOTPRINT_CELLS;
    if (n == 1) {
        intoCell(F, F.st.s.LISTACEL(1), c, e, m);
        return 0;
    }
    if (n == 0 || !spread(F, n, c, e, m, c0, x, y, vx, vy))
        intoCell(F, nearestCell(F, e, x, y), c, e, m);
    return 0;
}

// Masses per cell into concentrations; a dry cell keeps 0.
void massesToConcentrations(Field& F)
{
    const StepArgs& a = F.a();
    const int columns = a.iconcfonte == 1 ? a.ngrp : 1;
    for (int c = 1; c <= columns; ++c) {
        const int e = F.st.massEntry(c);
        for (int i = 1; i <= F.cells; ++i) {
            double& v = F.conc(i, c);
            const double V = F.volume(i, e);
            v = V > 0 ? v / V : 0;
            F.cap(v);
        }
    }
}

} // namespace

// The cells come first, then the grid over their centres and their water columns, since footprint
// needs all three. A nonzero code ends the call at once, which can leave CONC partly filled.
int concentrationField(Step& st)
{
    const StepArgs& a = st.a;
    if (int code = buildCells(st))
        return code;
    RunState& s = st.s;
    std::fill(s.LISTACEL.v.begin(), s.LISTACEL.v.end(), 0);
    std::fill(s.PESOCEL.v.begin(), s.PESOCEL.v.end(), 0.0);
    std::fill(s.CONCCEL.v.begin(), s.CONCCEL.v.end(), 0.0);
    Field F{st, *a.npconc, a.CONC, a.idistconc == 0, {}};
    F.grid.head = s.CELLHEAD.data();
    F.grid.next = s.CELLNEXT.data();
    F.grid.capacity = a.NRCONC;
    F.grid.build(F.cells, a.RCONC + a.NRCONC, a.RCONC + 2 * static_cast<std::ptrdiff_t>(a.NRCONC));
    if (int code = cellColumns(F))
        return code;
    // Contributions are added, so the columns are cleared over their full capacity; a negative
    // ncolconc counts as none.
    std::fill_n(a.CONC, static_cast<std::size_t>(a.NRCONC) * std::max(a.ncolconc, 0), 0.0);
    int p = 0;
    for (int g = 1; g <= a.ngrp; ++g)
        for (int k = 1; k <= a.NPGRP[g - 1]; ++k)
            if (int code = footprint(F, g, ++p))
                return code;
    if (F.massMode)
        massesToConcentrations(F);
    return 0;
}

} // namespace corvane::driftan
