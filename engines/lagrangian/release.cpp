// The phases that create particles: releases of the sources whose window
// holds the step time, and resuspension of the deposit grid's sediment into
// the resuspended group. New particles go to the end of their group.
#include "step.h"

#include "flow.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

namespace {

constexpr double kPi = 3.141592653589793;

// A point of the release area of entry e: a rectangle of sides xf, yf or the
// ellipse of those axes (denser towards the centre), rotated by ang.
void releasePoint(const StepArgs& a, int e, double& x, double& y)
{
    const double xf = a.xf[e - 1], yf = a.yf[e - 1];
    double dx = (uniform() - 0.5) * xf, dy = (uniform() - 0.5) * yf;
    if (a.ielipse[e - 1] == 1) {
        dx *= std::pow(uniform(), 0.1);
        const double m = dy * std::pow(uniform(), 0.1);
        const double u = dx / (xf / 2);
        dy = std::copysign(std::sqrt(std::max(0.0, (1 - u * u) * m * m)), m);
    }
    const double c = std::cos(a.ang[e - 1]), s = std::sin(a.ang[e - 1]);
    x = a.xcf[e - 1] + dx * c - dy * s;
    y = a.ycf[e - 1] + dx * s + dy * c;
}

// Fresh values of a new particle in slot p.
void startParticle(Step& st, int p, double x, double y, int elem, double mass)
{
    const StepArgs& a = st.a;
    a.XP[p - 1] = a.XPANT[p - 1] = x;
    a.YP[p - 1] = a.YPANT[p - 1] = y;
    a.ELEMP[p - 1] = static_cast<int16_t>(elem);
    a.TNASC[p - 1] = st.t;
    a.MASSAP[p - 1] = mass;
    a.VARX[p - 1] = a.VARY[p - 1] = a.MASSAABS[p - 1] = a.MASSASEDP[p - 1] = 0;
    st.s.HPART(p) = 0;
}

int releaseGroup(Step& st, int g, int off)
{
    const StepArgs& a = st.a;
    const int e = st.motionEntry(g);
    if (!(a.til[e - 1] <= st.t && st.t < a.tfl[e - 1]))
        return 0;
    // A source without particles to release leaves its group as it is: the
    // particles a continued run stored for it keep their slots.
    const int n = a.NPLANC[e - 1];
    if (n <= 0)
        return 0;
    if (st.N + n > a.NPM)
        return DRIFTAN_CAPACITY;
    const int c = a.NPGRP[g - 1];
    insertSlots(st, off + c + 1, n);
    for (int j = 1; j <= n; ++j) {
        double x, y;
        releasePoint(a, e, x, y);
        startParticle(st, off + c + j, x, y, a.elemento[e - 1], a.MASSAPART[e - 1]);
        ++a.NPGRP[g - 1];
    }
    st.N += n;
    for (int k = c + 1; k <= c + n; ++k)
        if (int code = MOVEPARTICULA(st, g, k, off + k))
            return code;
    return 0;
}

// Settling velocity of a resuspended particle from the Rouse profile of the
// suspended sediment.
double resuspendedSettling(const StepArgs& a, double H, double Hr, double eps, double ustar)
{
    const double Z = std::min(a.prandtl * a.velsedsed / (a.kappa * ustar), 0.4);
    const double W = std::pow(kPi * Z / std::abs(std::sin(kPi * Z)), 1 / Z);
    return a.velsedsed * H / (Hr * (1 - 1 / (W + 1)) + eps);
}

// One deposit cell (i, j) holding sediment. Returns 0 or the code that ends
// the step.
int resuspendCell(Step& st, int i, int j, double E, double Mmin)
{
    const StepArgs& a = st.a;
    const Mesh& m = st.mesh;
    const double px = a.xminsed + (i - 1) * st.dxs, py = a.yminsed + (j - 1) * st.dys;
    int16_t elem = 0;
    if (LOCALIZAELEMENTO(st.tree, m, px, py, elem) == 0)
        return 0;
    PointFlow f;
    if (int code = COORDLOCAIS(m, px, py, elem, f))
        return code;
    const double Hr = f.at(a.HNO) + f.at(a.ETA);
    const double eps = cornerRoughness(m, elem, a.Rugosidade), H = std::max(Hr, eps);
    const double ustar = frictionVelocity(a.g, H, eps, f.at(a.UMED), f.at(a.VMED));
    const double tau = f.at(a.TAUONDA) + a.rhoagua * ustar * ustar;
    if (!(tau > a.taucrit))
        return 0;
    if (st.N >= a.NPM)
        return DRIFTAN_RESUSPENSION_FULL;
    double& stored = a.SEDGRID[(i - 1) + static_cast<std::ptrdiff_t>(j - 1) * a.ndivSedX];
    const double mass = std::min((tau - a.taucrit) / a.taucrit * E, stored);
    if (!(mass > Mmin))
        return 0;
    if (st.N + 1 > a.NPM)
        return DRIFTAN_CAPACITY;
    const int gr = a.nfontes;
    const int off = st.offset(gr), k = a.NPGRP[gr - 1] + 1;
    insertSlots(st, off + k, 1);
    stored -= mass;
    ++st.N;
    a.NPGRP[gr - 1] = k;
    a.valcond[a.nfontes - 1] = a.taucrit;
    a.iti90[a.nfontes - 1] = 0;
    a.ci[a.nfontes - 1] = 0.1 * a.rhosed;
    a.MASSARES[k - 1] = mass;
    startParticle(st, off + k, px, py, elem, mass);
    a.VELSEDRES[k - 1] = resuspendedSettling(a, H, Hr, eps, ustar);
    return 0;
}

} // namespace

int releaseParticles(Step& st)
{
    const StepArgs& a = st.a;
    const int last = st.resuspension() ? a.ngrpfonte - 1 : a.ngrpfonte;
    int off = 0;
    for (int g = 1; g <= a.ngrpfonte; ++g) {
        if (g <= last)
            if (int code = releaseGroup(st, g, off))
                return code;
        REMOVEPARTICULAS(st, g);
        off += a.NPGRP[g - 1];
    }
    return 0;
}

int resuspendParticles(Step& st)
{
    const StepArgs& a = st.a;
    if (!st.resuspension() || a.ndivSedX < 1 || a.ndivSedY < 1)
        return 0;
    const double area = st.dxs * st.dys * (1 - a.porosidade) * a.rhosed;
    const double E = a.velerosao * a.dt * area, Mmin = a.erosaomin * area;
    for (int i = 1; i <= a.ndivSedX; ++i)
        for (int j = 1; j <= a.ndivSedY; ++j)
            if (a.SEDGRID[(i - 1) + static_cast<std::ptrdiff_t>(j - 1) * a.ndivSedX] > 0)
                if (int code = resuspendCell(st, i, j, E, Mmin))
                    return code;
    return 0;
}

} // namespace corvane::driftan
