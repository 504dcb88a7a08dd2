// The motion phase: for each particle the layered current at its depth, the
// decision to move (conditioned transport), settling, the dry-spot flag, and
// second-order advection with a random walk of the local dispersion.
#include "step.h"

#include "flow.h"

#include "elements/geometry.h"
#include "elements/shape_functions.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

namespace {

constexpr double kPi = 3.141592653589793;

// Nodal values of the current at the particle's depth: the layer pair and
// the weight of the lower one.
struct LayerPick {
    int upper = 1, lower = 1;
    double w = 0;
};

struct Current {
    double u = 0, v = 0, dudt = 0, dvdt = 0;
    double dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
};

// Returns false when the particle travels at or below the water column of a
// layering other than the sigma-like kind 4: it then stays put.
bool pickLayer(const Step& st, int g, double H0, LayerPick& L)
{
    const StepArgs& a = st.a;
    L = LayerPick{};
    if (a.ncamadas < 1 || (st.region(g) && a.itipocamada < 4))
        return true;
    const double p = a.Prof[st.motionEntry(g) - 1];
    double* P = st.s.PROFCAM.data();
    for (int k = 1; k <= a.ncamadas; ++k) {
        const double rel = a.PROFCAMADA[k - 1] / a.nptsvert * H0;
        P[k - 1] = a.itipocamada == 4 || k > a.ncamabs ? rel : a.PROFCAMADA[k - 1];
    }
    if (p >= H0) {
        if (a.itipocamada != 4)
            return false;
        L.upper = L.lower = a.ncamadas;
        return true;
    }
    if (p < P[0] || (a.itipocamada != 4 && a.ncamadas < 2))
        return true;
    // The deepest layer lying at or above the particle.
    int k = 1;
    for (int j = 1; j <= a.ncamadas; ++j)
        if (P[j - 1] <= p && P[j - 1] >= P[k - 1])
            k = j;
    L.upper = k;
    L.lower = std::min(k + 1, a.ncamadas);
    if (L.lower != k && P[L.lower - 1] != P[k - 1])
        L.w = (p - P[k - 1]) / (P[L.lower - 1] - P[k - 1]);
    return true;
}

double layerValue(const Mesh& m, const double* field, int n, const LayerPick& L)
{
    const double a = field[n - 1 + static_cast<std::ptrdiff_t>(L.upper - 1) * m.nn];
    if (L.w == 0)
        return a;
    const double b = field[n - 1 + static_cast<std::ptrdiff_t>(L.lower - 1) * m.nn];
    return a + (b - a) * L.w;
}

// The current and its space and time derivatives at the particle. Returns 0
// or DRIFTAN_QUAD_JACOBIAN.
int currentAt(const Step& st, const PointFlow& f, const LayerPick& L, bool gradient, Current& c)
{
    const StepArgs& a = st.a;
    const Mesh& m = st.mesh;
    const int nodes = f.nodes;
    double uN[9], vN[9];
    c = Current{};
    for (int i = 1; i <= nodes; ++i) {
        const int n = f.node[i - 1];
        uN[i - 1] = layerValue(m, a.UCAM, n, L);
        vN[i - 1] = layerValue(m, a.VCAM, n, L);
        c.u += f.N[i - 1] * uN[i - 1];
        c.v += f.N[i - 1] * vN[i - 1];
        c.dudt += f.N[i - 1] * layerValue(m, a.DUDT, n, L);
        c.dvdt += f.N[i - 1] * layerValue(m, a.DVDT, n, L);
    }
    if (!gradient)
        return 0;
    elements::ShapeSet S{};
    elements::shape_functions(f.xi, f.eta, nodes, S);
    double x[4], y[4];
    for (int k = 0; k < m.corners(f.e); ++k) {
        x[k] = m.x(m.node(f.e, k + 1));
        y[k] = m.y(m.node(f.e, k + 1));
    }
    const elements::Jacobian J =
        m.isQuad(f.e) ? elements::quad_jacobian_at(f.xi, f.eta, x, y) : elements::triangle_jacobian(x, y);
    if (m.isQuad(f.e) && J.det <= 0)
        return DRIFTAN_QUAD_JACOBIAN;
    double dx[9], dy[9];
    elements::physical_derivatives(J, nodes, S.dxi, S.deta, dx, dy);
    for (int i = 0; i < nodes; ++i) {
        c.dudx += dx[i] * uN[i];
        c.dudy += dy[i] * uN[i];
        c.dvdx += dx[i] * vN[i];
        c.dvdy += dy[i] * vN[i];
    }
    return 0;
}

// The band test of a threshold: above 1 + b yes, at or below 1 - b no, in
// between one uniform number decides.
bool aboveBand(double ratio, double b)
{
    if (ratio >= 1 + b)
        return true;
    if (ratio <= 1 - b)
        return false;
    return 2 * b * uniform() <= ratio - 1 + b;
}

// Bed shear of the current, with the waves' when the conditioning says so.
double bedShear(const Step& st, const PointFlow& f, double ustar)
{
    double tau = st.a.rhoagua * ustar * ustar;
    if (st.a.itipocond == 3)
        tau += f.at(st.a.TAUONDA);
    return tau;
}

bool movesConditioned(const Step& st, int g, const PointFlow& f, const Current& c, double ustar)
{
    const StepArgs& a = st.a;
    if (a.itranspcond == 0)
        return true;
    const int e = st.motionEntry(g);
    const double b = a.tolerancia[e - 1] / 100.0;
    if (a.itipocond == 1 && !st.resuspended(g))
        return aboveBand(std::sqrt(c.u * c.u + c.v * c.v) / a.valcond[e - 1], b);
    return aboveBand(bedShear(st, f, ustar) / a.valcond[e - 1], b);
}

// Fraction of the mass that stays in suspension over the step.
double suspendedFraction(const Step& st, int g, int k, const PointFlow& f, double ustar, double H)
{
    const StepArgs& a = st.a;
    const int e = st.motionEntry(g);
    double ws = a.velSed[e - 1], b = a.tolerancia[e - 1] / 100.0;
    if (st.resuspended(g)) {
        ws = a.VELSEDRES[k - 1];
        b = 0.25;
    }
    if (ws <= 1e-9)
        return 1;
    const double ratio = bedShear(st, f, ustar) / a.valcond[e - 1];
    bool deposits;
    if (ratio >= 1 + b)
        deposits = false;
    else if (ratio <= 1 - b)
        deposits = true;
    else
        deposits = 2 * b * uniform() > ratio - 1 + b;
    return deposits ? std::exp(-1.5847453 * ws * a.dt / H) : 1;
}

void advectAndDisperse(Step& st, int p, const Current& c, double ustar, double H, double q)
{
    const StepArgs& a = st.a;
    const double dt = a.dt, half = dt / 2, half2 = dt * dt / 2;
    a.XP[p - 1] += dt * (c.u + half * c.dudt) + half2 * (c.u * c.dudx + c.v * c.dudy);
    a.YP[p - 1] += dt * (c.v + half * c.dvdt) + half2 * (c.u * c.dvdx + c.v * c.dvdy);
    double theta = std::abs(c.v) < 1e-6 ? kPi / 4 : kPi / 2;
    if (std::abs(c.u) >= 1e-6)
        theta = std::atan(c.v / c.u);
    const double cs = std::cos(theta), sn = std::sin(theta);
    const double DL = 5.93 * a.alfal * ustar * H, DT = 0.15 * a.alfat * ustar * H;
    const double Dc = std::abs((DL - DT) * cs * sn);
    const double Dxx = DL * cs * cs + DT * sn * sn + Dc, Dyy = DL * sn * sn + DT * cs * cs + Dc;
    const int ep = a.ELEMP[p - 1];
    const double sub = a.alfa * (a.alfa / 12);
    const double Kx = sub * a.DXELEM[ep - 1] * a.DXELEM[ep - 1] * (std::abs(c.dudx) + std::abs(c.dvdx));
    const double Ky = sub * a.DYELEM[ep - 1] * a.DYELEM[ep - 1] * (std::abs(c.dvdy) + std::abs(c.dudy));
    const double r1 = uniform(), r2 = uniform();
    a.XP[p - 1] += (2 * r1 - 1) * a.ampl * std::sqrt((Kx + Dxx) * dt);
    a.YP[p - 1] += (2 * r2 - 1) * a.ampl * std::sqrt((Ky + Dyy) * dt);
    a.VARX[p - 1] += 2 * dt * q * Dxx;
    a.VARY[p - 1] += 2 * dt * q * Dyy;
}

// One particle: position k of group g in slot p.
int moveParticle(Step& st, int g, int k, int p)
{
    const StepArgs& a = st.a;
    const Mesh& m = st.mesh;
    const int e = a.ELEMP[p - 1];
    if (e < 1 || e > a.ne)
        return 0; // never located in the mesh: nothing to read the flow from
    PointFlow f;
    if (int code = COORDLOCAIS(m, a.XP[p - 1], a.YP[p - 1], e, f))
        return code;
    const double hp = f.at(a.HNO), heta = f.at(a.ETA), H0 = hp + heta;
    LayerPick L;
    if (!pickLayer(st, g, H0, L))
        return 0;
    Current c;
    if (int code = currentAt(st, f, L, false, c))
        return code;
    const double eps = cornerRoughness(m, e, a.Rugosidade);
    const double H = std::max(H0, eps);
    double& hpart = st.s.HPART(p);
    const double q = std::max(1.0, hpart / H);
    hpart = H;
    const bool wet = H0 > eps;
    // A dry particle settles under the smallest friction velocity.
    const double ustar = wet ? frictionVelocity(a.g, H, eps, f.at(a.UMED), f.at(a.VMED)) : 0.0001;
    const bool moves = wet && movesConditioned(st, g, f, c, ustar);
    if (st.depositGrid())
        st.s.FSUSP(p) = suspendedFraction(st, g, k, f, ustar, H);
    if (hp + heta < eps)
        a.SECOELEM[e - 1] = (c.u == 0 && c.v == 0) ? 1 : -1;
    if (!moves)
        return 0;
    if (int code = currentAt(st, f, L, true, c))
        return code;
    advectAndDisperse(st, p, c, ustar, H, q);
    return MOVEPARTICULA(st, g, k, p);
}

} // namespace

int moveParticles(Step& st)
{
    const StepArgs& a = st.a;
    int off = 0;
    for (int g = 1; g <= a.ngrp; ++g) {
        for (int k = 1; k <= a.NPGRP[g - 1]; ++k)
            if (int code = moveParticle(st, g, k, off + k))
                return code;
        REMOVEPARTICULAS(st, g);
        off += a.NPGRP[g - 1];
    }
    return 0;
}

} // namespace corvane::driftan
