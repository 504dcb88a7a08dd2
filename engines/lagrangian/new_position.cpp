// The new-position test of a particle: the element holding it, exits through
// the open boundary, absorption and bounce at the land boundary, barriers
// and collecting booms, and the residence clock of region particles.
#include "step.h"

#include <cmath>

namespace corvane::driftan {

namespace {

bool listed(const int16_t* list, int n, int e)
{
    for (int i = 0; i < n; ++i)
        if (list[i] == e)
            return true;
    return false;
}

// Position of e in ELEMTERRA (1-based), 0 when it has no land node.
int landEntry(const RunState& s, int e)
{
    for (int i = 1; i <= s.NELEMTERRA; ++i)
        if (s.ELEMTERRA.v[static_cast<std::size_t>(i - 1)] == e)
            return i;
    return 0;
}

// Centre the bounce heads for: the mean of a triangle's mid-side nodes, a
// quadrilateral's centre node.
void elementCentre(const Mesh& m, int e, double& cx, double& cy)
{
    if (m.isQuad(e)) {
        cx = m.x(m.node(e, 9));
        cy = m.y(m.node(e, 9));
        return;
    }
    cx = cy = 0;
    for (int col = 4; col <= 6; ++col) {
        cx += m.x(m.node(e, col)) * 0.3333333333;
        cy += m.y(m.node(e, col)) * 0.3333333333;
    }
}

// Absorption at the land node nearest the new position (of the first three
// listed for the element). Returns 0 or DRIFTAN_EXITS_FULL.
int absorb(Step& st, int g, int k, int p, int entry)
{
    const StepArgs& a = st.a;
    RunState& s = st.s;
    const int ne = a.ne;
    const double x = a.XP[p - 1], y = a.YP[p - 1];
    double best = 1e100, c = 0;
    int node = 0;
    for (int q = 0; q < 3; ++q) {
        const std::size_t cell = static_cast<std::size_t>(entry - 1) + static_cast<std::size_t>(q) * ne;
        const int n = s.NOSTERRA.v[cell];
        if (n < 1)
            continue;
        const double d = (st.mesh.x(n) - x) * (st.mesh.x(n) - x) + (st.mesh.y(n) - y) * (st.mesh.y(n) - y);
        if (d < best) {
            best = d;
            c = s.COEFTERRA.v[cell];
            node = n;
        }
    }
    if (node == 0)
        return 0;
    double& m = a.MASSAP[p - 1];
    a.MASSATERRA[node - 1] += m * c;
    if (c <= 0)
        return 0;
    if (c == 1 || m < 0.001 * st.initialMass(g, k)) {
        st.listForRemoval(k);
        if (st.region(g))
            if (double* tr = st.residence(g, k))
                *tr = st.t;
    }
    if (*a.NREGFORA >= a.NFORA)
        return DRIFTAN_EXITS_FULL;
    const int j = *a.NREGFORA + 1;
    const double dm = c * m;
    a.GRPFORA[j - 1] = static_cast<int16_t>(st.motionEntry(g));
    a.MASSAFORA[j - 1] = dm;
    a.IDADEFORA[j - 1] = st.t + a.dt - a.TNASC[p - 1];
    a.XFORA[j - 1] = x;
    a.YFORA[j - 1] = y;
    m -= dm;
    a.MASSAABS[p - 1] += dm;
    *a.NREGFORA = j;
    return 0;
}

// Whether the segment from (x, y) to (x0, y0) passes through the mouth P4-P1
// of a boom, strictly between its ends.
bool throughMouth(const double* P, double x, double y, double x0, double y0)
{
    const double px = P[3], py = P[8], qx = P[0], qy = P[5]; // P4, P1
    const double dx = x0 - x, dy = y0 - y, ex = qx - px, ey = qy - py;
    const double den = dx * ey - dy * ex;
    if (den == 0)
        return false;
    const double u = ((px - x) * ey - (py - y) * ex) / den;
    const double v = ((px - x) * dy - (py - y) * dx) / den;
    return u >= 0 && u <= 1 && v > 0 && v < 1;
}

// Whether the move from (x0, y0) to (x, y) is blocked by a barrier polygon or
// by the closed sides of a collecting boom.
bool blocked(const Step& st, double x0, double y0, double x, double y)
{
    const StepArgs& a = st.a;
    for (int i = 1; i <= a.nbarreiras; ++i) {
        const int first = a.numPtos[i - 1], last = i < a.nbarreiras ? a.numPtos[i] - 1 : a.nptsbarreira;
        int count = 0;
        for (int j = first + 1; j <= last; ++j)
            count += sideCounts(a.xbarreira[j - 2], a.ybarreira[j - 2], a.xbarreira[j - 1], a.ybarreira[j - 1], x, y);
        if (count % 2 == 1)
            return true;
    }
    for (int b = 1; b <= a.ncontencao; ++b) {
        if (a.TPARADA[b - 1] != 0)
            continue;
        const double* P = a.POSCONTENCAO + static_cast<std::ptrdiff_t>(b - 1) * 10;
        if (insideBoom(P, x0, y0) != insideBoom(P, x, y))
            return !throughMouth(P, x, y, x0, y0);
    }
    return false;
}

} // namespace

bool sideCounts(double xa, double ya, double xb, double yb, double x, double y)
{
    if (!(std::min(ya, yb) < y && y <= std::max(ya, yb) && x <= std::max(xa, xb) && ya != yb))
        return false;
    return xa == xb || x <= xa + (y - ya) * (xb - xa) / (yb - ya);
}

bool insideBoom(const double* P, double x, double y)
{
    int count = 0;
    for (int i = 0; i < 4; ++i)
        count += sideCounts(P[i], P[5 + i], P[i + 1], P[6 + i], x, y);
    return count % 2 == 1;
}

int LOCALIZAPARTICULA(const Step& st, double x, double y, int16_t& elem)
{
    if (elem >= 1 && elem <= st.a.ne && elementAccepts(st.mesh, elem, x, y))
        return 1;
    return LOCALIZAELEMENTO(st.tree, st.mesh, x, y, elem);
}

int MOVEPARTICULA(Step& st, int g, int k, int p)
{
    const StepArgs& a = st.a;
    const int E = a.ELEMP[p - 1];
    int16_t found = static_cast<int16_t>(E);
    int now = E; // the particle's element after the test
    if (LOCALIZAPARTICULA(st, a.XP[p - 1], a.YP[p - 1], found) == 0) {
        if (listed(a.ELEMABERTA, *a.NELEMABERTA, E)) {
            st.listForRemoval(k);
            if (st.region(g))
                if (double* tr = st.residence(g, k))
                    *tr = st.t;
        } else {
            if (int i = landEntry(st.s, E))
                if (int code = absorb(st, g, k, p, i))
                    return code;
            double cx = a.XPANT[p - 1], cy = a.YPANT[p - 1];
            if (E >= 1 && E <= a.ne)
                elementCentre(st.mesh, E, cx, cy);
            const double x0 = a.XPANT[p - 1] - (a.XPANT[p - 1] - cx) * 0.1;
            const double y0 = a.YPANT[p - 1] - (a.YPANT[p - 1] - cy) * 0.1;
            a.XP[p - 1] = a.XPANT[p - 1] = x0;
            a.YP[p - 1] = a.YPANT[p - 1] = y0;
        }
    } else if (blocked(st, a.XPANT[p - 1], a.YPANT[p - 1], a.XP[p - 1], a.YP[p - 1])) {
        a.XP[p - 1] = a.XPANT[p - 1];
        a.YP[p - 1] = a.YPANT[p - 1];
    } else {
        a.ELEMP[p - 1] = found;
        now = found;
    }
    if (st.region(g) && a.nregioes > 0 && a.TipoDistribuicao == 0) {
        const int r = g - a.ngrpfonte;
        double* tr = st.residence(g, k);
        const bool inRegion =
            now >= 1 && now <= a.ne &&
            st.s.REGIAOELEM.v[static_cast<std::size_t>(now - 1) + static_cast<std::size_t>(r - 1) * a.ne];
        if (tr && *tr == 0 && !inRegion)
            *tr = st.t;
    }
    return 0;
}

} // namespace corvane::driftan
