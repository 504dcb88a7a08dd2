// Decay, deposition and removal: every particle's mass recomputed from its
// initial mass, what it lost to land and bed, and its source's decay law by
// age; particles below the removal fraction leave the run.
#include "step.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

namespace {

// Remaining fraction of a tabulated law (positions o + 1 .. o + n of the
// age and fraction tables) at the given age.
double tableFraction(const StepArgs& a, int o, int n, double age)
{
    if (n < 1)
        return 1;
    if (age > a.t[o + n - 1])
        return 0;
    if (n == 1)
        return a.decai[o];
    // An age before the first tabulated one takes the first interval.
    const int i = std::clamp(std::abs(BUSCATABELA(age, o + 1, o + n, a.t)), o + 1, o + n - 1);
    const double t0 = a.t[i - 1], t1 = a.t[i];
    if (t1 == t0)
        return 0;
    return std::max(0.0, a.decai[i - 1] + (age - t0) * (a.decai[i] - a.decai[i - 1]) / (t1 - t0));
}

double decayFactor(const StepArgs& a, int e, int o, double age)
{
    switch (a.iti90[e - 1]) {
    case 1:
        return std::exp(-a.xk[e - 1] * age);
    case 2:
        return tableFraction(a, o, a.npc[e - 1], age);
    default:
        return 1;
    }
}

// Books the mass settled over the step into the particle and its deposit
// cell (none outside the grid).
void deposit(Step& st, int p)
{
    const StepArgs& a = st.a;
    const double fs = st.s.FSUSP(p);
    if (!(fs < 1) || !st.depositGrid())
        return;
    const double dm = (1 - fs) * a.MASSAP[p - 1];
    a.MASSASEDP[p - 1] += dm;
    const double ci = std::trunc((a.XP[p - 1] - a.xminsed) / st.dxs + 1);
    const double cj = std::trunc((a.YP[p - 1] - a.yminsed) / st.dys + 1);
    if (ci >= 1 && ci <= a.ndivSedX && cj >= 1 && cj <= a.ndivSedY)
        a.SEDGRID[static_cast<std::ptrdiff_t>(ci) - 1 + (static_cast<std::ptrdiff_t>(cj) - 1) * a.ndivSedX] += dm;
}

} // namespace

int BUSCATABELA(double value, int lo, int hi, const double* table)
{
    while (true) {
        if (hi < lo)
            return -lo;
        const int m = (lo + hi) / 2;
        const double tl = table[lo - 1], th = table[hi - 1];
        if (m == lo) {
            if (value < tl)
                return 1 - lo;
            if (value == th)
                return hi;
            return value < th ? lo : -hi;
        }
        if (table[m - 1] == value)
            return m;
        if (table[m - 1] < value)
            lo = m + 1;
        else
            hi = m;
    }
}

int decayParticles(Step& st)
{
    const StepArgs& a = st.a;
    int o = 0; // decay-table offset of the group
    for (int e = 1; e < a.ifonte1; ++e)
        o += a.npc[e - 1];
    int off = 0;
    for (int g = 1; g <= a.ngrp; ++g) {
        const int e = st.massEntry(g);
        for (int k = 1; k <= a.NPGRP[g - 1]; ++k) {
            const int p = off + k;
            const double age = st.t + a.dt - a.TNASC[p - 1];
            const double f = decayFactor(a, e, o, age);
            deposit(st, p);
            const double m0 = st.initialMass(g, k);
            a.MASSAP[p - 1] = (m0 - a.MASSAABS[p - 1] - a.MASSASEDP[p - 1]) * f;
            if (a.MASSAP[p - 1] < a.limelim * m0) {
                st.listForRemoval(k);
                if (st.region(g))
                    if (double* tr = st.residence(g, k))
                        *tr = st.t;
            }
        }
        REMOVEPARTICULAS(st, g);
        o += a.npc[e - 1];
        off += a.NPGRP[g - 1];
    }
    return 0;
}

} // namespace corvane::driftan
