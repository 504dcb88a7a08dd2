#include "assembly0.h"

#include "coupling_loop.h"
#include "depth_floor.h"

#include "elements/quadrature.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

namespace corvane::kelvra {

namespace el = corvane::elements;

namespace {

// Quantities of the state interpolated at one quadrature point.
struct PointFields {
    double zs = 0;                       // mid-step level
    double z = 0, u = 0, v = 0;          // state at t^n
    double zx = 0, ux = 0, vx = 0;       // x-derivatives
    double zy = 0, uy = 0, vy = 0;       // y-derivatives
    double h = 0, hx = 0, hy = 0;        // effective depth and slope
    double b1 = 0, b2 = 0;               // friction and drag sinks
    double rx = 0, ry = 0;               // relative density gradient
    double qh = 0;                       // vertical flux per unit depth
    double aux = 0, auy = 0, avx = 0, avy = 0; // magnitudes of the velocity gradients
};

// What the terms read at the quadrature points of one element: the fields,
// the weights (W, and WH weighted by the mid-step column) and the values and
// derivatives of each element function.
struct ElementPoints {
    int nq = 0;
    PointFields P[kMaxPoints];
    double W[kMaxPoints], WH[kMaxPoints];
    double EN[9][kMaxPoints], EX[9][kMaxPoints], EY[9][kMaxPoints];
};

// The element functions of a row node (i) and a column node (j) at the
// points, with the products every equation takes of them.
struct PairShapes {
    const double *Ni, *Dxi, *Dyi, *Nj, *Dxj, *Dyj;

    PairShapes(const ElementPoints& ep, int ia, int ib)
        : Ni(ep.EN[ia]), Dxi(ep.EX[ia]), Dyi(ep.EY[ia]), Nj(ep.EN[ib]), Dxj(ep.EX[ib]), Dyj(ep.EY[ib])
    {
    }
    double NN(int q) const { return Ni[q] * Nj[q]; }
    double NiDxj(int q) const { return Ni[q] * Dxj[q]; }
    double NiDyj(int q) const { return Ni[q] * Dyj[q]; }
};

// The parameters of the element that the momentum terms read.
struct ElementCoefficients {
    double nu;     // eddy viscosity
    double f;      // Coriolis parameter
    double Lx, Ly; // sub-grid filter coefficients
};

// Forcing and values of a column node that the terms read.
struct ColumnTerms {
    double hj, Pj, Bj;              // effective depth, vertical flux, bed change
    double windX, windY;            // wind stress over the mid-step column
    double sxx, syy, sxy;           // radiation stresses over the mid-step column
};

// The sums of one coupling block and its right-hand side.
struct BlockSums {
    double c11 = 0, c12 = 0, c13 = 0, r1 = 0;
    double c21 = 0, c22 = 0, c23 = 0, r2 = 0;
    double c31 = 0, c32 = 0, c33 = 0, r3 = 0;
};

// Element eddy viscosity: base value, raised at drying nodes, plus the
// velocity-dependent part from a friction-velocity estimate.
double elementViscosity(const StepArgs& a, const HydroState& s, int e, const int* node, int nk)
{
    const double* VQ = s.VQ.data();
    double base = a.ModoViscosidade == 1 ? a.EdVis[e - 1] : 1e-6;
    double m = 0.0;
    for (int k = 0; k < nk; ++k) {
        const int n = node[k] - 1;
        const double fl = minimumDepth(a.Rugosidade[n]);
        const double d = s.VN5[n] + VQ[3 * n];
        const double Hk = std::max(d, fl);
        if (d <= fl)
            base = std::max(base, 0.01);
        const double speed = std::sqrt(VQ[3 * n + 1] * VQ[3 * n + 1] + VQ[3 * n + 2] * VQ[3 * n + 2]);
        m = std::max(m, Hk * std::sqrt(std::max(0.0, Hk * s.VN4[n])) * speed);
    }
    return base + a.Sedv * m;
}

// Point weights and the fields of the state at each quadrature point.
void elementPoints(const StepArgs& a, HydroState& s, int e, const int* node, int nk, const el::QuadratureRule& rule,
                   ElementPoints& ep)
{
    const double rro = 1.0 / a.MassaEspecificaAgua;
    const double* VQ = s.VQ.data();
    const double* E1 = a.EUV1;
    ep.nq = rule.points;
    for (int q = 1; q <= ep.nq; ++q) {
        ep.W[q - 1] = rule.weight[q - 1] * s.ep4(e, q);
        PointFields& p = ep.P[q - 1];
        p = PointFields{};
        const double* N = &s.ep(s.EP1, e, 1, q);
        const double* Dx = &s.ep(s.EP2, e, 1, q);
        const double* Dy = &s.ep(s.EP3, e, 1, q);
        for (int k = 0; k < nk; ++k) {
            const int n = node[k] - 1;
            const double z = E1[3 * n], u = E1[3 * n + 1], v = E1[3 * n + 2];
            const double h = s.VN5[n], rho = a.RO[n] * rro;
            p.zs += N[k] * VQ[3 * n];
            p.z += N[k] * z;
            p.u += N[k] * u;
            p.v += N[k] * v;
            p.zx += Dx[k] * z;
            p.ux += Dx[k] * u;
            p.vx += Dx[k] * v;
            p.zy += Dy[k] * z;
            p.uy += Dy[k] * u;
            p.vy += Dy[k] * v;
            p.h += N[k] * h;
            p.hx += Dx[k] * h;
            p.hy += Dy[k] * h;
            p.b1 += N[k] * s.VNA[n];
            p.b2 += N[k] * s.VNB[n];
            p.rx += Dx[k] * rho;
            p.ry += Dy[k] * rho;
            p.qh += N[k] * a.PEI[n] / divisorColumn(h + VQ[3 * n], minimumDepth(a.Rugosidade[n]));
        }
        p.aux = std::fabs(p.ux);
        p.auy = std::fabs(p.uy);
        p.avx = std::fabs(p.vx);
        p.avy = std::fabs(p.vy);
        ep.WH[q - 1] = (p.h + p.zs) * ep.W[q - 1];
        for (int k = 0; k < nk; ++k) {
            ep.EN[k][q - 1] = N[k];
            ep.EX[k][q - 1] = Dx[k];
            ep.EY[k][q - 1] = Dy[k];
        }
    }
}

ColumnTerms columnTerms(const StepArgs& a, const HydroState& s, int j)
{
    const int j0 = 3 * (j - 1);
    const bool T = a.TipoVento != 0, R = a.TipoEfeitoOndas >= 2;
    ColumnTerms t;
    t.hj = s.VN5[j - 1];
    t.Pj = a.PEI[j - 1];
    t.Bj = s.VN3[j - 1];
    const double flj = minimumDepth(a.Rugosidade[j - 1]);
    const double rHj = 1.0 / divisorColumn(t.hj + s.VQ[j0], flj);
    t.windX = T ? (a.Tsx[j - 1] + a.Tsx1[j - 1]) * rHj : 0.0;
    t.windY = T ? (a.Tsy[j - 1] + a.Tsy1[j - 1]) * rHj : 0.0;
    t.sxx = R ? a.SXX[j - 1] * rHj : 0.0;
    t.syy = R ? a.SYY[j - 1] * rHj : 0.0;
    t.sxy = R ? a.SXY[j - 1] * rHj : 0.0;
    return t;
}

// Continuity (every trial node).
void continuityTerms(const ElementPoints& ep, const PairShapes& sh, double phi, double dt2, const ColumnNode& c,
                     const ColumnTerms& t, BlockSums& b)
{
    for (int q = 0; q < ep.nq; ++q) {
        const PointFields& p = ep.P[q];
        const double w = ep.W[q];
        const double NN = sh.NN(q), NiDxj = sh.NiDxj(q), NiDyj = sh.NiDyj(q);
        const double hz = p.h + p.z;
        b.c11 += w * (NN * dt2 + phi * (NN * p.ux + NiDxj * p.u + NN * p.vy + NiDyj * p.v));
        b.c12 += w * phi * (NN * (p.hx + p.zx) + NiDxj * hz);
        b.c13 += w * phi * (NN * (p.hy + p.zy) + NiDyj * hz);
        b.r1 += w * (NN * dt2 * (c.zj - t.Bj) -
                     phi * (c.Uj * (NN * p.hx + NiDxj * p.h) + c.Vj * (NN * p.hy + NiDyj * p.h)) + 2.0 * NN * t.Pj);
    }
}

// Momentum of a shallow column node: only the time derivative, the bottom
// friction, the vertical flux and the surface slope remain.
void shallowMomentumTerms(const ElementPoints& ep, const PairShapes& sh, double dt2, double g, const ColumnNode& c,
                          BlockSums& b)
{
    for (int q = 0; q < ep.nq; ++q) {
        const PointFields& p = ep.P[q];
        const double Wh = ep.WH[q];
        const double NN = sh.NN(q), NiDxj = sh.NiDxj(q), NiDyj = sh.NiDyj(q);
        const double d = NN * (dt2 + p.b1 + 2.0 * p.qh);
        const double keep = NN * (dt2 - p.b1) - 2.0 * p.qh * NN;
        b.c21 += Wh * g * NiDxj;
        b.c22 += Wh * d;
        b.r2 += Wh * (c.Uj * keep - g * c.zj * NiDxj);
        b.c31 += Wh * g * NiDyj;
        b.c33 += Wh * d;
        b.r3 += Wh * (c.Vj * keep - g * c.zj * NiDyj);
    }
}

// Momentum terms a step may lack entirely: each one off leaves exact zeros
// that the sums need not add.
enum MomentumFeature : unsigned {
    kAdvection = 1,  // ComAdveccao = 1
    kRotation = 2,   // a Coriolis parameter in the element
    kWind = 4,       // TipoVento != 0
    kWaves = 8,      // radiation stresses, TipoEfeitoOndas >= 2
    kBaroclinic = 16 // a density gradient at some point of the element
};

// The full momentum equations: friction and drag sinks, vertical flux,
// viscous and sub-grid stresses, advection, rotation, baroclinic pressure,
// wind and radiation stresses; the terms of the features not in F are left
// out.
template <unsigned F>
void momentumTerms(const StepArgs& a, const ElementPoints& ep, const ElementCoefficients& k, const PairShapes& sh,
                   const ColumnNode& c, const ColumnTerms& t, BlockSums& b)
{
    constexpr bool Adv = F & kAdvection, Cor = F & kRotation, Wind = F & kWind, Waves = F & kWaves,
                   Baro = F & kBaroclinic;
    const double dt2 = 2.0 / a.DT, g = a.Gravidade, g2 = 0.5 * g, r2ro = 2.0 / a.MassaEspecificaAgua;
    const double nu = k.nu, f = k.f, Lx = k.Lx, Ly = k.Ly;
    const double zj = c.zj, Uj = c.Uj, Vj = c.Vj, hj = t.hj;
    const double* Ni = sh.Ni;
    const double* Nj = sh.Nj;
    for (int q = 0; q < ep.nq; ++q) {
        const PointFields& p = ep.P[q];
        const double Wh = ep.WH[q];
        const double NN = sh.NN(q);
        const double dxi = sh.Dxi[q], dyi = sh.Dyi[q], dxj = sh.Dxj[q], dyj = sh.Dyj[q];
        const double NiDxj = Ni[q] * dxj, NiDyj = Ni[q] * dyj;
        const double S = NN * (dt2 + p.b1 + p.b2 + 2.0 * p.qh);
        const double TU = Lx * p.aux * dxj + Ly * p.auy * dyj;
        const double TV = Lx * p.avx * dxj + Ly * p.avy * dyj;
        const double visXU = nu * (2.0 * dxi * dxj + dyi * dyj);
        const double visYV = nu * (dxi * dxj + 2.0 * dyi * dyj);
        const double visXV = nu * dyi * dxj, visYU = nu * dxi * dyj;
        const double mass = NN * (dt2 - p.b1 - p.b2);
        const double flux = 2.0 * p.qh * NN;

        // x-momentum.
        double c21 = g * NiDxj, c22 = S + visXU + 2.0 * dxi * TU + dyi * TV, c23 = visXV + dyi * TU;
        double r2 = Uj * (mass - visXU) - visXV * Vj - flux * Uj - g * zj * NiDxj;
        // y-momentum.
        double c31 = g * NiDyj, c32 = visYU + dxi * TV, c33 = S + visYV + dxi * TU + 2.0 * dyi * TV;
        double r3 = Vj * (mass - visYV) - visYU * Uj - flux * Vj - g * zj * NiDyj;
        if constexpr (Baro) {
            const double baroX = g2 * NN * p.rx, baroY = g2 * NN * p.ry;
            c21 += baroX;
            c31 += baroY;
            r2 -= baroX * (zj + 2.0 * hj);
            r3 -= baroY * (zj + 2.0 * hj);
        }
        if constexpr (Adv) {
            const double adv = Ni[q] * (p.u * dxj + p.v * dyj);
            c22 += NN * p.ux;
            c22 += adv;
            c23 += NN * p.uy;
            c32 += NN * p.vx;
            c33 += NN * p.vy;
            c33 += adv;
        }
        if constexpr (Wind) {
            r2 += NN * t.windX;
            r3 += NN * t.windY;
        }
        if constexpr (Waves) {
            r2 += r2ro * Nj[q] * (dxi * t.sxx + dyi * t.sxy);
            r3 += r2ro * Nj[q] * (dxi * t.sxy + dyi * t.syy);
        }
        if constexpr (Cor) {
            const double cor = f * NN; // rotation: x row -f V, y row +f U
            c23 -= cor;
            c32 += cor;
            r2 += cor * Vj;
            r3 -= cor * Uj;
        }
        b.c21 += Wh * c21;
        b.c22 += Wh * c22;
        b.c23 += Wh * c23;
        b.r2 += Wh * r2;
        b.c31 += Wh * c31;
        b.c32 += Wh * c32;
        b.c33 += Wh * c33;
        b.r3 += Wh * r3;
    }
}

using MomentumTerms = void (*)(const StepArgs&, const ElementPoints&, const ElementCoefficients&,
                               const PairShapes&, const ColumnNode&, const ColumnTerms&, BlockSums&);

template <unsigned... F> constexpr std::array<MomentumTerms, sizeof...(F)> momentumTable(std::integer_sequence<unsigned, F...>)
{
    return {&momentumTerms<F>...};
}

// momentumTerms for each set of features.
constexpr auto kMomentumTerms = momentumTable(std::make_integer_sequence<unsigned, 32>{});

unsigned elementFeatures(const StepArgs& a, const ElementPoints& ep, double f)
{
    unsigned F = 0;
    if (a.ComAdveccao == 1)
        F |= kAdvection;
    if (f != 0.0)
        F |= kRotation;
    if (a.TipoVento != 0)
        F |= kWind;
    if (a.TipoEfeitoOndas >= 2)
        F |= kWaves;
    for (int q = 0; q < ep.nq; ++q)
        if (ep.P[q].rx != 0.0 || ep.P[q].ry != 0.0)
            F |= kBaroclinic;
    return F;
}

void addBlock(const BlockSums& b, double* blk, int stride, double* rhs)
{
    blk[0] += b.c11;
    blk[1] += b.c12;
    blk[2] += b.c13;
    blk[stride + 0] += b.c21;
    blk[stride + 1] += b.c22;
    blk[stride + 2] += b.c23;
    blk[2 * stride + 0] += b.c31;
    blk[2 * stride + 1] += b.c32;
    blk[2 * stride + 2] += b.c33;
    rhs[0] += b.r1;
    rhs[1] += b.r2;
    rhs[2] += b.r3;
}

struct NoRowTerms {};

} // namespace

void MONTASIS0(const StepArgs& a, HydroState& s)
{
    const int NE = a.NE;
    if (NE < 1)
        return;
    const double dt2 = 2.0 / a.DT, g = a.Gravidade;
    const Mat<const int32_t> elem{a.Elementos, NE};
    ElementPoints ep;

    for (int e = 1; e <= NE; ++e) {
        const int nk = elementNodeCount(elem, e);
        const el::QuadratureRule& rule =
            nk == 6 ? el::select_triangle_rule(a.ModoIntegracao) : el::select_quad_rule(a.ModoIntegracao);
        int node[9];
        for (int k = 0; k < nk; ++k)
            node[k] = elem(e, k + 1);
        const ElementCoefficients k{elementViscosity(a, s, e, node, nk), a.CORIF[e - 1], s.VEA[e - 1],
                                    s.VEB[e - 1]};
        elementPoints(a, s, e, node, nk, rule, ep);
        const MomentumTerms momentum = kMomentumTerms[elementFeatures(a, ep, k.f)];
        ColumnTerms forcing[9];
        for (int ib = 0; ib < nk; ++ib) {
            const int j = node[ib];
            forcing[ib] = columnTerms(a, s, j);
        }

        forEachCoupling(
            a, s, e, node, nk, [](int, const RowNode&) { return NoRowTerms{}; },
            [&](int ia, int ib, const RowNode& row, const ColumnNode& c, NoRowTerms) {
                const ColumnTerms& t = forcing[ib];
                const PairShapes sh(ep, ia, ib);
                BlockSums b;
                continuityTerms(ep, sh, row.phi, dt2, c, t, b);
                if (c.shallow)
                    shallowMomentumTerms(ep, sh, dt2, g, c, b);
                else
                    momentum(a, ep, k, sh, c, t, b);
                addBlock(b, c.blk, c.stride, row.rhs);
            });
    }
}

} // namespace corvane::kelvra
