// Containment booms: the pollutant layer inside each boom, its collector's
// rate and storage cycle, and the particles the collector takes out.
#include "step.h"

#include <cmath>

namespace corvane::driftan {

namespace {

const double* cornersOf(const StepArgs& a, int b)
{
    return a.POSCONTENCAO + static_cast<std::ptrdiff_t>(b - 1) * 10;
}

// Pollutant volume a particle of group g carries per unit mass (none for an
// entry of concentration 0).
double volumePerMass(const Step& st, int g)
{
    const double ci = st.a.ci[st.massEntry(g) - 1];
    return ci != 0 ? 1 / ci : 0;
}

// Collecting area of a boom: its mouth-to-back length times a tenth of its
// depth across.
double collectingArea(const double* P)
{
    const double ax = P[1] - P[0], ay = P[6] - P[5], dx = P[3] - P[0], dy = P[8] - P[5];
    const double la = std::hypot(ax, ay), ld = std::hypot(dx, dy);
    const double c = la * ld != 0 ? (ax * dx + ay * dy) / (la * ld) : 0;
    const double back = std::hypot(P[2] - P[1], P[7] - P[6]);
    return (ld + back) * 0.1 * la * std::sqrt(std::max(0.0, 1 - c * c));
}

void countInside(Step& st)
{
    const StepArgs& a = st.a;
    RunState& s = st.s;
    std::fill(s.NPCONT.v.begin(), s.NPCONT.v.end(), 0);
    std::fill(s.MASSACONT.v.begin(), s.MASSACONT.v.end(), 0.0);
    int p = 0;
    for (int g = 1; g <= a.ngrp; ++g) {
        const double vpm = volumePerMass(st, g);
        for (int k = 1; k <= a.NPGRP[g - 1]; ++k) {
            ++p;
            for (int b = 1; b <= a.ncontencao; ++b)
                if (insideBoom(cornersOf(a, b), a.XP[p - 1], a.YP[p - 1])) {
                    ++s.NPCONT(b);
                    s.MASSACONT(b) += a.MASSAP[p - 1] * vpm;
                }
        }
    }
}

// Lists the particles inside boom b (slot and in-group position) in group
// and slot order; returns how many.
int listInside(Step& st, int b, double& budget, double flow)
{
    const StepArgs& a = st.a;
    RunState& s = st.s;
    const int n = s.NPCONT(b);
    int count = 0, p = 0;
    for (int g = 1; g <= a.ngrp; ++g)
        for (int k = 1; k <= a.NPGRP[g - 1]; ++k) {
            ++p;
            if (count < n && insideBoom(cornersOf(a, b), a.XP[p - 1], a.YP[p - 1])) {
                ++count;
                s.LISTASLOT(count) = p;
                s.LISTAPOS(count) = k;
                budget += a.ci[st.massEntry(g) - 1] * flow / n;
            }
        }
    return count;
}

// Group holding slot p.
int groupOf(const Step& st, int p)
{
    int end = 0;
    for (int g = 1; g <= st.a.ngrp; ++g) {
        end += st.a.NPGRP[g - 1];
        if (p <= end)
            return g;
    }
    return 0;
}

// Takes listed particles out, in list order, while the budget pays for
// them. The masses do not depend on the removals, so the collected ones are
// chosen first and then removed group by group, each group in one pass.
void collect(Step& st, int b, int n)
{
    const StepArgs& a = st.a;
    RunState& s = st.s;
    double& budget = s.VOLPASSO(b);
    int taken = 0;
    while (taken < n && budget > a.MASSAP[s.LISTASLOT(taken + 1) - 1]) {
        ++taken;
        budget -= a.MASSAP[s.LISTASLOT(taken) - 1];
    }
    int j = 1;
    while (j <= taken) {
        const int g = groupOf(st, static_cast<int>(s.LISTASLOT(j)) - (j - 1));
        const int end = st.offset(g) + (j - 1) + a.NPGRP[g - 1]; // the group's last slot before the removals
        for (; j <= taken && s.LISTASLOT(j) <= end; ++j)
            st.listForRemoval(static_cast<int>(s.LISTAPOS(j)));
        REMOVEPARTICULAS(st, g);
    }
}

void collectBoom(Step& st, int b)
{
    const StepArgs& a = st.a;
    RunState& s = st.s;
    if (a.TPARADA[b - 1] != 0 && st.t - a.TPARADA[b - 1] >= a.tempoparada[b - 1]) {
        a.TPARADA[b - 1] = 0;
        a.VOLRECOLHIDO[b - 1] = 0;
        s.VOLPASSO(b) = 0;
    }
    if (s.NPCONT(b) == 0 || collectingArea(cornersOf(a, b)) == 0)
        return;
    if (a.TPARADA[b - 1] != 0)
        return;
    const double h = s.MASSACONT(b);
    const double half = a.espmeiasat[b - 1] + h;
    // Without a half-saturation thickness the collector runs at full rate.
    double q = half != 0 ? a.vazaomax[b - 1] * h / half : a.vazaomax[b - 1];
    if (a.VOLRECOLHIDO[b - 1] + q * a.dt > a.volcont[b - 1]) {
        q = (a.volcont[b - 1] - a.VOLRECOLHIDO[b - 1]) / a.dt;
        a.TPARADA[b - 1] = st.t;
    }
    a.VOLRECOLHIDO[b - 1] += q * a.dt;
    if (!(q > 0))
        return;
    const int n = listInside(st, b, s.VOLPASSO(b), q * a.dt);
    collect(st, b, n);
}

} // namespace

int containParticles(Step& st)
{
    const StepArgs& a = st.a;
    if (a.ncontencao <= 0)
        return 0;
    countInside(st);
    for (int b = 1; b <= a.ncontencao; ++b) {
        const double A = collectingArea(cornersOf(a, b));
        st.s.MASSACONT(b) = A != 0 ? st.s.MASSACONT(b) / A : 0;
    }
    for (int b = 1; b <= a.ncontencao; ++b)
        collectBoom(st, b);
    return 0;
}

} // namespace corvane::driftan
