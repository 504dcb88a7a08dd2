#include "assembly0.h"

#include "coupling_loop.h"
#include "depth_floor.h"

#include "elements/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace corvane::kelvra {

namespace el = corvane::elements;

namespace {

// Quantities of the state interpolated at one quadrature point.
struct PointFields {
    double zs = 0;                             // mid-step level
    double z = 0, u = 0, v = 0;                // state at t^n
    double zx = 0, ux = 0, vx = 0;             // x-derivatives
    double zy = 0, uy = 0, vy = 0;             // y-derivatives
    double h = 0, hx = 0, hy = 0;              // effective depth and slope
    double b1 = 0, b2 = 0;                     // friction and drag sinks
    double rx = 0, ry = 0;                     // relative density gradient
    double qh = 0;                             // vertical flux per unit depth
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
    // The same per point: functions of all element nodes side by side.
    double NQ[kMaxPoints][9], XQ[kMaxPoints][9], YQ[kMaxPoints][9];
};

// The parameters of the element that the momentum terms read.
struct ElementCoefficients {
    double nu;     // eddy viscosity
    double f;      // Coriolis parameter
    double Lx, Ly; // sub-grid filter coefficients
};

// Forcing and values of a column node that the terms read.
struct ColumnTerms {
    double hj, Pj, Bj;    // effective depth, vertical flux, bed change
    double windX, windY;  // wind stress over the mid-step column
    double sxx, syy, sxy; // radiation stresses over the mid-step column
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
    // The element's nodal values, read once.
    double zs[9], z[9], u[9], v[9], h[9], b1[9], b2[9], rho[9], pei[9], col[9];
    bool flux = false;
    for (int k = 0; k < nk; ++k) {
        const int n = node[k] - 1;
        zs[k] = VQ[3 * n];
        z[k] = E1[3 * n], u[k] = E1[3 * n + 1], v[k] = E1[3 * n + 2];
        h[k] = s.VN5[n], b1[k] = s.VNA[n], b2[k] = s.VNB[n];
        rho[k] = a.RO[n] * rro;
        pei[k] = a.PEI[n];
        col[k] = divisorColumn(h[k] + zs[k], minimumDepth(a.Rugosidade[n]));
        flux = flux || pei[k] != 0.0;
    }
    ep.nq = rule.points;
    for (int q = 1; q <= ep.nq; ++q) {
        ep.W[q - 1] = rule.weight[q - 1] * s.ep4(e, q);
        PointFields& p = ep.P[q - 1];
        p = PointFields{};
        const double* N = &s.ep(s.EP1, e, 1, q);
        const double* Dx = &s.ep(s.EP2, e, 1, q);
        const double* Dy = &s.ep(s.EP3, e, 1, q);
        for (int k = 0; k < nk; ++k) {
            p.zs += N[k] * zs[k];
            p.z += N[k] * z[k];
            p.u += N[k] * u[k];
            p.v += N[k] * v[k];
            p.zx += Dx[k] * z[k];
            p.ux += Dx[k] * u[k];
            p.vx += Dx[k] * v[k];
            p.zy += Dy[k] * z[k];
            p.uy += Dy[k] * u[k];
            p.vy += Dy[k] * v[k];
            p.h += N[k] * h[k];
            p.hx += Dx[k] * h[k];
            p.hy += Dy[k] * h[k];
            p.b1 += N[k] * b1[k];
            p.b2 += N[k] * b2[k];
            p.rx += Dx[k] * rho[k];
            p.ry += Dy[k] * rho[k];
        }
        if (flux) // vertical flux per unit depth; no term without it
            for (int k = 0; k < nk; ++k)
                p.qh += N[k] * pei[k] / col[k];
        p.aux = std::fabs(p.ux);
        p.auy = std::fabs(p.uy);
        p.avx = std::fabs(p.vx);
        p.avy = std::fabs(p.vy);
        ep.WH[q - 1] = (p.h + p.zs) * ep.W[q - 1];
        for (int k = 0; k < nk; ++k) {
            ep.EN[k][q - 1] = ep.NQ[q - 1][k] = N[k];
            ep.EX[k][q - 1] = ep.XQ[q - 1][k] = Dx[k];
            ep.EY[k][q - 1] = ep.YQ[q - 1][k] = Dy[k];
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

// Momentum terms a step may lack entirely: each one off leaves exact zeros
// that the sums need not add.
enum MomentumFeature : unsigned {
    kAdvection = 1,  // ComAdveccao = 1
    kRotation = 2,   // a Coriolis parameter in the element
    kWind = 4,       // TipoVento != 0
    kWaves = 8,      // radiation stresses, TipoEfeitoOndas >= 2
    kBaroclinic = 16 // a density gradient at some point of the element
};

// What the terms read of the element's column nodes, side by side.
struct ElementColumns {
    int nk = 0;
    bool anyShallow = false;
    bool shallow[9];         // extrapolated column below 1.5 minimum depths
    double z[9], U[9], V[9]; // state at t^n
    double B[9], P[9];       // bed change, vertical flux
    double gz[9], zh[9];     // g z, and z + 2 h for the density term
    double wx[9], wy[9], sxx[9], syy[9], sxy[9];
};

// The sums of one row node's blocks with each column node: continuity,
// full momentum, and the momentum of a shallow column node.
struct RowSums {
    double c11[9], c12[9], c13[9], r1[9];
    double c21[9], c22[9], c23[9], r2[9], c31[9], c32[9], c33[9], r3[9];
    double s21[9], s22[9], s2[9], s31[9], s33[9], s3[9];
};

void elementColumns(const StepArgs& a, const HydroState& s, const int* node, int nk, ElementColumns& c)
{
    c.nk = nk;
    c.anyShallow = false;
    for (int ib = 0; ib < nk; ++ib) {
        const int j = node[ib], j0 = 3 * (j - 1);
        const ColumnTerms t = columnTerms(a, s, j);
        c.shallow[ib] = 1.5 * minimumDepth(a.Rugosidade[j - 1]) > s.VN5[j - 1] + s.GUESS[j0];
        c.anyShallow = c.anyShallow || c.shallow[ib];
        c.z[ib] = a.EUV1[j0], c.U[ib] = a.EUV1[j0 + 1], c.V[ib] = a.EUV1[j0 + 2];
        c.B[ib] = t.Bj, c.P[ib] = t.Pj;
        c.gz[ib] = a.Gravidade * c.z[ib];
        c.zh[ib] = c.z[ib] + 2.0 * t.hj;
        c.wx[ib] = t.windX, c.wy[ib] = t.windY;
        c.sxx[ib] = t.sxx, c.syy[ib] = t.syy, c.sxy[ib] = t.sxy;
    }
}

// Continuity, and the momentum of shallow column nodes (only the time
// derivative, the bottom friction, the vertical flux and the surface slope
// remain), at one point for row function value Ni.
[[gnu::always_inline]] inline void continuityAtPoint(const ElementPoints& ep, int q, double Ni, double phi, double dt2,
                                                     double g, const ElementColumns& c, RowSums& b)
{
    const PointFields& p = ep.P[q];
    const double* Nj = ep.NQ[q];
    const double* Xj = ep.XQ[q];
    const double* Yj = ep.YQ[q];
    const double w = ep.W[q], wphi = w * phi;
    const double hz = p.h + p.z, hzx = p.hx + p.zx, hzy = p.hy + p.zy;
    for (int ib = 0; ib < c.nk; ++ib) {
        const double NN = Ni * Nj[ib], NiDxj = Ni * Xj[ib], NiDyj = Ni * Yj[ib];
        b.c11[ib] += w * (NN * dt2 + phi * (NN * p.ux + NiDxj * p.u + NN * p.vy + NiDyj * p.v));
        b.c12[ib] += wphi * (NN * hzx + NiDxj * hz);
        b.c13[ib] += wphi * (NN * hzy + NiDyj * hz);
        b.r1[ib] += w * (NN * dt2 * (c.z[ib] - c.B[ib]) -
                         phi * (c.U[ib] * (NN * p.hx + NiDxj * p.h) + c.V[ib] * (NN * p.hy + NiDyj * p.h)) +
                         2.0 * NN * c.P[ib]);
    }
    if (!c.anyShallow)
        return;
    const double Wh = ep.WH[q], Whg = Wh * g, sd = dt2 + p.b1 + 2.0 * p.qh, sk = dt2 - p.b1, q2 = 2.0 * p.qh;
    for (int ib = 0; ib < c.nk; ++ib) {
        const double NN = Ni * Nj[ib], NiDxj = Ni * Xj[ib], NiDyj = Ni * Yj[ib];
        const double d = NN * sd;
        const double keep = NN * sk - q2 * NN;
        b.s21[ib] += Whg * NiDxj;
        b.s22[ib] += Wh * d;
        b.s2[ib] += Wh * (c.U[ib] * keep - c.gz[ib] * NiDxj);
        b.s31[ib] += Whg * NiDyj;
        b.s33[ib] += Wh * d;
        b.s3[ib] += Wh * (c.V[ib] * keep - c.gz[ib] * NiDyj);
    }
}

// The full momentum equations at one point for row node ia: friction and
// drag sinks, vertical flux, viscous and sub-grid stresses, advection,
// rotation, baroclinic pressure, wind and radiation stresses; the terms of
// the features not in F are left out.
template <unsigned F>
[[gnu::always_inline]] inline void momentumAtPoint(const StepArgs& a, const ElementPoints& ep, int q, int ia,
                                                   const ElementCoefficients& k, const ElementColumns& c, RowSums& b)
{
    constexpr bool Adv = F & kAdvection, Cor = F & kRotation, Wind = F & kWind, Waves = F & kWaves,
                   Baro = F & kBaroclinic;
    const double dt2 = 2.0 / a.DT, g = a.Gravidade, g2 = 0.5 * g, r2ro = 2.0 / a.MassaEspecificaAgua;
    const double nu = k.nu, f = k.f;
    const PointFields& p = ep.P[q];
    const double* Nj = ep.NQ[q];
    const double* Xj = ep.XQ[q];
    const double* Yj = ep.YQ[q];
    const double Ni = ep.EN[ia][q], dxi = ep.EX[ia][q], dyi = ep.EY[ia][q];
    const double Wh = ep.WH[q];
    const double s1 = dt2 + p.b1 + p.b2 + 2.0 * p.qh, m1 = dt2 - p.b1 - p.b2, q2 = 2.0 * p.qh;
    const double Lxu = k.Lx * p.aux, Lyu = k.Ly * p.auy, Lxv = k.Lx * p.avx, Lyv = k.Ly * p.avy;
    const double dxi2 = 2.0 * dxi, dyi2 = 2.0 * dyi, nudyi = nu * dyi, nudxi = nu * dxi;
    // The row sums, the column values and the point tables are distinct
    // arrays: the column loop has no dependences.
#pragma GCC ivdep
    for (int ib = 0; ib < c.nk; ++ib) {
        const double dxj = Xj[ib], dyj = Yj[ib];
        const double NN = Ni * Nj[ib];
        const double NiDxj = Ni * dxj, NiDyj = Ni * dyj;
        const double Uj = c.U[ib], Vj = c.V[ib];
        const double S = NN * s1;
        const double TU = Lxu * dxj + Lyu * dyj;
        const double TV = Lxv * dxj + Lyv * dyj;
        const double visXU = nu * (dxi2 * dxj + dyi * dyj);
        const double visYV = nu * (dxi * dxj + dyi2 * dyj);
        const double visXV = nudyi * dxj, visYU = nudxi * dyj;
        const double mass = NN * m1;
        const double flux = q2 * NN;

        // x-momentum.
        double c21 = g * NiDxj, c22 = S + visXU + dxi2 * TU + dyi * TV, c23 = visXV + dyi * TU;
        double r2 = Uj * (mass - visXU) - visXV * Vj - flux * Uj - c.gz[ib] * NiDxj;
        // y-momentum.
        double c31 = g * NiDyj, c32 = visYU + dxi * TV, c33 = S + visYV + dxi * TU + dyi2 * TV;
        double r3 = Vj * (mass - visYV) - visYU * Uj - flux * Vj - c.gz[ib] * NiDyj;
        if constexpr (Baro) {
            const double baroX = g2 * NN * p.rx, baroY = g2 * NN * p.ry;
            c21 += baroX;
            c31 += baroY;
            r2 -= baroX * c.zh[ib];
            r3 -= baroY * c.zh[ib];
        }
        if constexpr (Adv) {
            const double adv = Ni * (p.u * dxj + p.v * dyj);
            c22 += NN * p.ux;
            c22 += adv;
            c23 += NN * p.uy;
            c32 += NN * p.vx;
            c33 += NN * p.vy;
            c33 += adv;
        }
        if constexpr (Wind) {
            r2 += NN * c.wx[ib];
            r3 += NN * c.wy[ib];
        }
        if constexpr (Waves) {
            r2 += r2ro * Nj[ib] * (dxi * c.sxx[ib] + dyi * c.sxy[ib]);
            r3 += r2ro * Nj[ib] * (dxi * c.sxy[ib] + dyi * c.syy[ib]);
        }
        if constexpr (Cor) {
            const double cor = f * NN; // rotation: x row -f V, y row +f U
            c23 -= cor;
            c32 += cor;
            r2 += cor * Vj;
            r3 -= cor * Uj;
        }
        b.c21[ib] += Wh * c21;
        b.c22[ib] += Wh * c22;
        b.c23[ib] += Wh * c23;
        b.r2[ib] += Wh * r2;
        b.c31[ib] += Wh * c31;
        b.c32[ib] += Wh * c32;
        b.c33[ib] += Wh * c33;
        b.r3[ib] += Wh * r3;
    }
}

// The sums of row node ia (factor phi) with every column node of the element.
// Most of the assembly's time is spent here, in the 9-wide column loops: a
// second copy built for AVX2 (four sums per instruction instead of two) is
// chosen at load time where the processor has it, the baseline copy
// elsewhere. Without contraction into fused multiply-adds both copies round
// every operation alike, so they give the same sums bit for bit.
template <unsigned F>
[[gnu::target_clones("avx2", "default")]] void rowSums(const StepArgs& a, const ElementPoints& ep, int ia, double phi,
                                                       const ElementCoefficients& k, const ElementColumns& c,
                                                       RowSums& b)
{
    const double dt2 = 2.0 / a.DT, g = a.Gravidade;
    for (double* v : {b.c11, b.c12, b.c13, b.r1, b.c21, b.c22, b.c23, b.r2, b.c31, b.c32, b.c33, b.r3, b.s21, b.s22,
                      b.s2, b.s31, b.s33, b.s3})
        std::fill(v, v + c.nk, 0.0);
    for (int q = 0; q < ep.nq; ++q) {
        continuityAtPoint(ep, q, ep.EN[ia][q], phi, dt2, g, c, b);
        momentumAtPoint<F>(a, ep, q, ia, k, c, b);
    }
}

using RowSumsFor = void (*)(const StepArgs&, const ElementPoints&, int, double, const ElementCoefficients&,
                            const ElementColumns&, RowSums&);

template <unsigned... F>
constexpr std::array<RowSumsFor, sizeof...(F)> rowSumsTable(std::integer_sequence<unsigned, F...>)
{
    return {&rowSums<F>...};
}

// rowSums for each set of features.
constexpr auto kRowSums = rowSumsTable(std::make_integer_sequence<unsigned, 32>{});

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

// Adds row sums ib of b into the block blk (rows stride apart) and the row
// node's right-hand side.
void addBlock(const RowSums& b, int ib, bool shallow, double* blk, int stride, double* rhs)
{
    blk[0] += b.c11[ib];
    blk[1] += b.c12[ib];
    blk[2] += b.c13[ib];
    if (shallow) {
        blk[stride + 0] += b.s21[ib];
        blk[stride + 1] += b.s22[ib];
        blk[stride + 2] += 0.0;
        blk[2 * stride + 0] += b.s31[ib];
        blk[2 * stride + 1] += 0.0;
        blk[2 * stride + 2] += b.s33[ib];
        rhs[0] += b.r1[ib];
        rhs[1] += b.s2[ib];
        rhs[2] += b.s3[ib];
        return;
    }
    blk[stride + 0] += b.c21[ib];
    blk[stride + 1] += b.c22[ib];
    blk[stride + 2] += b.c23[ib];
    blk[2 * stride + 0] += b.c31[ib];
    blk[2 * stride + 1] += b.c32[ib];
    blk[2 * stride + 2] += b.c33[ib];
    rhs[0] += b.r1[ib];
    rhs[1] += b.r2[ib];
    rhs[2] += b.r3[ib];
}

// Zeroes the three rows of node i (contiguous in the system's values).
void clearRows(HydroState& s, int i)
{
    double* first = s.SYSA.data() + (s.SYSIA[3 * (i - 1)] - 1);
    std::fill(first, first + 3 * s.rowLength(i), 0.0);
}

} // namespace

void MONTASIS0(const StepArgs& a, HydroState& s)
{
    // Nodes of no element: their rows are cleared here, the others at their
    // first element.
    for (int i = 1; i <= a.NN; ++i)
        if (s.NFIRST[i - 1] == 0)
            clearRows(s, i);
    const int NE = a.NE;
    if (NE < 1)
        return;
    const Mat<const int32_t> elem{a.Elementos, NE};
    ElementPoints ep;
    ElementColumns columns;
    RowSums sums;

    for (int e = 1; e <= NE; ++e) {
        const int nk = elementNodeCount(elem, e);
        const el::QuadratureRule& rule =
            nk == 6 ? el::select_triangle_rule(a.ModoIntegracao) : el::select_quad_rule(a.ModoIntegracao);
        int node[9];
        for (int k = 0; k < nk; ++k)
            node[k] = elem(e, k + 1);
        const ElementCoefficients k{elementViscosity(a, s, e, node, nk), a.CORIF[e - 1], s.VEA[e - 1], s.VEB[e - 1]};
        elementPoints(a, s, e, node, nk, rule, ep);
        elementColumns(a, s, node, nk, columns);
        const RowSumsFor rowTerms = kRowSums[elementFeatures(a, ep, k.f)];

        for (int ia = 0; ia < nk; ++ia)
            if (s.NFIRST[node[ia] - 1] == e)
                clearRows(s, node[ia]);

        const int32_t* pos = s.epos(e); // coupling block columns, built once per run
        for (int ia = 0; ia < nk; ++ia) {
            const RowNode row = rowNode(a, s, node[ia]);
            const int stride = s.rowLength(row.i);
            rowTerms(a, ep, ia, row.phi, k, columns, sums);
            for (int ib = 0; ib < nk; ++ib) {
                const int kpos = pos[ia * 9 + ib];
                if (kpos <= 0)
                    continue; // cannot happen: the adjacency comes from the same connectivity
                addBlock(sums, ib, columns.shallow[ib], s.block(row.i, kpos), stride, row.rhs);
            }
        }
    }
}

} // namespace corvane::kelvra
