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

// The column loops run over a fixed width, a whole number of vector lanes;
// the columns past the element's nodes have zero functions and add nothing.
constexpr int kColumns = 12;

// Four doubles side by side: one vector register with AVX2, two with SSE2.
// Operations on it are rounded one by one like scalar ones (no contraction),
// so every copy of the code gives the same bits.
typedef double Lanes __attribute__((vector_size(32)));
constexpr int kLanes = 4;
constexpr int kChunks = kColumns / kLanes;

// By reference: a vector returned by value would change the call's ABI
// between the copies.
[[gnu::always_inline]] inline void loadLanes(Lanes& r, const double* v)
{
    __builtin_memcpy(&r, v, sizeof r);
}

// What the terms read at the quadrature points of one element: the fields,
// the weights (W, and WH weighted by the mid-step column) and the values and
// derivatives of each element function.
struct ElementPoints {
    int nq = 0;
    PointFields P[kMaxPoints];
    double W[kMaxPoints], WH[kMaxPoints];
    // Per point, the functions of all element nodes side by side, padded
    // with zeros to kColumns.
    double NQ[kMaxPoints][kColumns], XQ[kMaxPoints][kColumns], YQ[kMaxPoints][kColumns];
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

// Point weights and the fields of the state at each quadrature point. The
// nodal values are interpolated four fields at a time, each field's sum in
// the order of the element's nodes.
[[gnu::target_clones("avx2", "default")]] void elementPoints(const StepArgs& a, HydroState& s, int e, const int* node,
                                                             int nk, const el::QuadratureRule& rule, ElementPoints& ep)
{
    const double rro = 1.0 / a.MassaEspecificaAgua;
    const double* VQ = s.VQ.data();
    const double* E1 = a.EUV1;
    // The element's nodal values, read once: weighted by the functions (mid-step
    // level, z, u, v; h, b1, b2) and by their derivatives (z, u, v, h).
    Lanes byN[9][2], byD[9];
    double rho[9], pei[9], col[9];
    bool flux = false;
    for (int k = 0; k < nk; ++k) {
        const int n = node[k] - 1;
        const double zs = VQ[3 * n], z = E1[3 * n], u = E1[3 * n + 1], v = E1[3 * n + 2], h = s.VN5[n];
        byN[k][0] = Lanes{zs, z, u, v};
        byN[k][1] = Lanes{h, s.VNA[n], s.VNB[n], 0.0};
        byD[k] = Lanes{z, u, v, h};
        rho[k] = a.RO[n] * rro;
        pei[k] = a.PEI[n];
        col[k] = divisorColumn(h + zs, minimumDepth(a.Rugosidade[n]));
        flux = flux || pei[k] != 0.0;
    }
    ep.nq = rule.points;
    for (int q = 1; q <= ep.nq; ++q) {
        ep.W[q - 1] = rule.weight[q - 1] * s.ep4(e, q);
        PointFields& p = ep.P[q - 1];
        const double* N = &s.ep(s.EP1, e, 1, q);
        const double* Dx = &s.ep(s.EP2, e, 1, q);
        const double* Dy = &s.ep(s.EP3, e, 1, q);
        Lanes n0{}, n1{}, x{}, y{};
        double rx = 0.0, ry = 0.0;
        for (int k = 0; k < nk; ++k) {
            n0 += N[k] * byN[k][0];
            n1 += N[k] * byN[k][1];
            x += Dx[k] * byD[k];
            y += Dy[k] * byD[k];
            rx += Dx[k] * rho[k];
            ry += Dy[k] * rho[k];
        }
        p.zs = n0[0], p.z = n0[1], p.u = n0[2], p.v = n0[3];
        p.h = n1[0], p.b1 = n1[1], p.b2 = n1[2];
        p.zx = x[0], p.ux = x[1], p.vx = x[2], p.hx = x[3];
        p.zy = y[0], p.uy = y[1], p.vy = y[2], p.hy = y[3];
        p.rx = rx, p.ry = ry;
        p.qh = 0.0;
        if (flux) // vertical flux per unit depth; no term without it
            for (int k = 0; k < nk; ++k)
                p.qh += N[k] * pei[k] / col[k];
        p.aux = std::fabs(p.ux);
        p.auy = std::fabs(p.uy);
        p.avx = std::fabs(p.vx);
        p.avy = std::fabs(p.vy);
        ep.WH[q - 1] = (p.h + p.zs) * ep.W[q - 1];
        for (int k = 0; k < kColumns; ++k) {
            ep.NQ[q - 1][k] = k < nk ? N[k] : 0.0;
            ep.XQ[q - 1][k] = k < nk ? Dx[k] : 0.0;
            ep.YQ[q - 1][k] = k < nk ? Dy[k] : 0.0;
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

// What the terms read of the element's column nodes, side by side. The
// momentum rows of a shallow column node keep fewer terms, so the values of
// deep (d) and shallow (s) column nodes are kept apart, zero where a node is
// of the other kind, and each sum runs over every column node.
struct ElementColumns {
    int nk = 0;
    bool anyShallow = false;
    bool shallow[9]; // extrapolated column below 1.5 minimum depths
    // Weighted by the functions: B, P, Us, Vs (bed change and vertical flux of
    // every node, state of the shallow ones); Ud, Vd, zh = z + 2 h, wind x;
    // wind y, sxx, sxy, syy of the deep ones.
    Lanes byN[9][3];
    // Weighted by their derivatives: Ud, Vd, zd, zs.
    Lanes byD[9];
};

void elementColumns(const StepArgs& a, const HydroState& s, const int* node, int nk, ElementColumns& c)
{
    c.nk = nk;
    c.anyShallow = false;
    for (int ib = 0; ib < nk; ++ib) {
        const int j = node[ib], j0 = 3 * (j - 1);
        const ColumnTerms t = columnTerms(a, s, j);
        const bool shallow = 1.5 * minimumDepth(a.Rugosidade[j - 1]) > s.VN5[j - 1] + s.GUESS[j0];
        c.shallow[ib] = shallow;
        c.anyShallow = c.anyShallow || shallow;
        const double z = a.EUV1[j0], U = a.EUV1[j0 + 1], V = a.EUV1[j0 + 2];
        if (shallow) {
            c.byN[ib][0] = Lanes{t.Bj, t.Pj, U, V};
            c.byN[ib][1] = Lanes{};
            c.byN[ib][2] = Lanes{};
            c.byD[ib] = Lanes{0.0, 0.0, 0.0, z};
            continue;
        }
        c.byN[ib][0] = Lanes{t.Bj, t.Pj, 0.0, 0.0};
        c.byN[ib][1] = Lanes{U, V, z + 2.0 * t.hj, t.windX};
        c.byN[ib][2] = Lanes{t.windY, t.sxx, t.sxy, t.syy};
        c.byD[ib] = Lanes{U, V, z, 0.0};
    }
}

// The column values that the right-hand sides read, interpolated at one
// point, deep (d) and shallow (s) column nodes apart.
struct ColumnFields {
    double B = 0, P = 0; // bed change and vertical flux, every column node
    double Ud = 0, Vd = 0, Udx = 0, Udy = 0, Vdx = 0, Vdy = 0, zdx = 0, zdy = 0, zhd = 0;
    double wxd = 0, wyd = 0, sxxd = 0, sxyd = 0, syyd = 0;
    double Us = 0, Vs = 0, zsx = 0, zsy = 0;
};

[[gnu::always_inline]] inline ColumnFields columnFields(const ElementPoints& ep, int q, const ElementColumns& c)
{
    const double* N = ep.NQ[q];
    const double* Dx = ep.XQ[q];
    const double* Dy = ep.YQ[q];
    Lanes n0{}, n1{}, n2{}, x{}, y{};
    for (int j = 0; j < c.nk; ++j) {
        n0 += N[j] * c.byN[j][0];
        n1 += N[j] * c.byN[j][1];
        n2 += N[j] * c.byN[j][2];
        x += Dx[j] * c.byD[j];
        y += Dy[j] * c.byD[j];
    }
    ColumnFields f;
    f.B = n0[0], f.P = n0[1], f.Us = n0[2], f.Vs = n0[3];
    f.Ud = n1[0], f.Vd = n1[1], f.zhd = n1[2], f.wxd = n1[3];
    f.wyd = n2[0], f.sxxd = n2[1], f.sxyd = n2[2], f.syyd = n2[3];
    f.Udx = x[0], f.Vdx = x[1], f.zdx = x[2], f.zsx = x[3];
    f.Udy = y[0], f.Vdy = y[1], f.zdy = y[2], f.zsy = y[3];
    return f;
}

// The element's sums, row node a and column node b at [a * kColumns + b]. Every
// coupling term is a point weight times a row function (N, d/dx or d/dy)
// times a column function. The column side of each matrix at a point does not
// depend on the row node: it is gathered once per point into a few column
// vectors (ColumnVectors), so that each row node adds at most three products
// per pair and point, the row functions' weights (RowFactors) times these
// vectors.
// The continuity rows' factor phi belongs to the row node and is applied
// when the blocks are added: c11 = dt2 M + phi K11, c12 = phi K12, ...
// The right-hand sides are sums over the column nodes of terms linear in
// the column values, so they are the row function against the interpolated
// column values.
struct ElementSums {
    static constexpr int kSize = 9 * kColumns;
    double K11[kSize], K12[kSize], K13[kSize];
    double C21[kSize], C22[kSize], C23[kSize], C31[kSize], C32[kSize], C33[kSize];
    double S21[kSize], S22[kSize], S31[kSize]; // momentum of shallow column nodes (S33 = S22)
    double R1[kColumns], R1phi[kColumns];      // continuity: R1 - phi R1phi
    double R2[kColumns], R3[kColumns];         // momentum, deep and shallow column nodes together
};

// The column side of the matrices at one point, kColumns wide:
//   K11 = W Na T11, K12 = W Na T12, K13 = W Na T13,
//   C21 = WH Na T21, C31 = WH Na T31,
//   C22 = WH Na T22 + 2 WH dNa/dx R + WH dNa/dy Q,
//   C23 = c23 N + WH dNa/dy R, C32 = c32 N + WH dNa/dx Q,
//   C33 = WH Na T33 + WH dNa/dx R + 2 WH dNa/dy Q.
struct ColumnVectors {
    Lanes N[kChunks], T11[kChunks], T12[kChunks], T13[kChunks], T21[kChunks], T31[kChunks];
    Lanes T22[kChunks], T33[kChunks], R[kChunks], Q[kChunks];
};

// The row side at one point, every row node side by side: W Na, WH Na,
// WH dNa/dx, WH dNa/dy, twice the last two, and the factors c23 and c32 of
// the column functions N.
struct RowFactors {
    double WN[kColumns], WhN[kColumns], Whdx[kColumns], Whdy[kColumns];
    double Whdx2[kColumns], Whdy2[kColumns], c23[kColumns], c32[kColumns];
};

// Per point, the column vectors and the row factors.
struct ElementProducts {
    ColumnVectors col[kMaxPoints];
    RowFactors row[kMaxPoints];
};

[[gnu::always_inline]] inline void storeLanes(double* v, const Lanes& r)
{
    __builtin_memcpy(v, &r, sizeof r);
}

// Point factors of the momentum terms (weighted by the mid-step column).
struct MomentumPoint {
    double s1, m1, q2, sd, sk; // time derivative with the friction, drag and flux sinks
    double Lxu, Lyu, Lxv, Lyv; // sub-grid filter terms
};

[[gnu::always_inline]] inline void columnVectors(const StepArgs& a, const ElementPoints& ep, int q,
                                                 const ElementCoefficients& k, const MomentumPoint& m, bool adv,
                                                 ColumnVectors& t)
{
    const double g = a.Gravidade, g2 = 0.5 * g, A = adv ? 1.0 : 0.0;
    const PointFields& p = ep.P[q];
    const double nu = k.nu, hz = p.h + p.z, au = A * p.u, av = A * p.v;
    const double d11 = p.ux + p.vy, d12 = p.hx + p.zx, d13 = p.hy + p.zy, d21 = g2 * p.rx, d31 = g2 * p.ry;
    const double d22 = m.s1 + A * p.ux, d33 = m.s1 + A * p.vy, rX = nu + m.Lxu, qY = nu + m.Lyv;
    for (int c = 0; c < kChunks; ++c) {
        Lanes N, X, Y;
        loadLanes(N, ep.NQ[q] + kLanes * c);
        loadLanes(X, ep.XQ[q] + kLanes * c);
        loadLanes(Y, ep.YQ[q] + kLanes * c);
        const Lanes advection = au * X + av * Y;
        t.N[c] = N;
        t.T11[c] = d11 * N + p.u * X + p.v * Y;
        t.T12[c] = d12 * N + hz * X;
        t.T13[c] = d13 * N + hz * Y;
        t.T21[c] = d21 * N + g * X;
        t.T31[c] = d31 * N + g * Y;
        t.T22[c] = d22 * N + advection;
        t.T33[c] = d33 * N + advection;
        t.R[c] = rX * X + m.Lyu * Y;
        t.Q[c] = m.Lxv * X + qY * Y;
    }
}

// Keeps q's row factors of every row node and adds its right-hand sides.
// Each right-hand side at a point is the row functions against three point
// values: WH Na a + WH dNa/dx b + WH dNa/dy c (W Na r for continuity).
[[gnu::always_inline]] inline void rowsAtPoint(const StepArgs& a, const ElementPoints& ep, int q,
                                               const ElementCoefficients& k, const MomentumPoint& m,
                                               const ColumnFields& cf, bool adv, int chunks, ElementSums& S,
                                               RowFactors& r)
{
    const double dt2 = 2.0 / a.DT, g = a.Gravidade, g2 = 0.5 * g, r2ro = 2.0 / a.MassaEspecificaAgua;
    const PointFields& p = ep.P[q];
    const double W = ep.W[q], Wh = ep.WH[q], nu = k.nu, f = k.f;
    const double A = adv ? 1.0 : 0.0;
    const double f23 = A * p.uy - f, f32 = A * p.vx + f;
    const double r1 = dt2 * (p.z - cf.B) + 2.0 * cf.P;
    const double r1phi = p.u * p.hx + p.ux * p.h + p.v * p.hy + p.vy * p.h;
    const double mq = m.m1 - m.q2, sq = m.sk - m.q2;
    const double a2 = mq * cf.Ud + f * cf.Vd - g * cf.zdx - g2 * p.rx * cf.zhd + cf.wxd + (sq * cf.Us - g * cf.zsx);
    const double b2 = r2ro * cf.sxxd - nu * 2.0 * cf.Udx, c2 = r2ro * cf.sxyd - nu * (cf.Udy + cf.Vdx);
    const double a3 = mq * cf.Vd - f * cf.Ud - g * cf.zdy - g2 * p.ry * cf.zhd + cf.wyd + (sq * cf.Vs - g * cf.zsy);
    const double b3 = r2ro * cf.sxyd - nu * (cf.Vdx + cf.Udy), c3 = r2ro * cf.syyd - nu * 2.0 * cf.Vdy;
    for (int c = 0; c < chunks; ++c) {
        const int at = kLanes * c;
        Lanes N, X, Y, R1, R1phi, R2, R3;
        loadLanes(N, ep.NQ[q] + at);
        loadLanes(X, ep.XQ[q] + at);
        loadLanes(Y, ep.YQ[q] + at);
        const Lanes WN = W * N, WhN = Wh * N, Whdx = Wh * X, Whdy = Wh * Y;
        storeLanes(r.WN + at, WN);
        storeLanes(r.WhN + at, WhN);
        storeLanes(r.Whdx + at, Whdx);
        storeLanes(r.Whdy + at, Whdy);
        storeLanes(r.Whdx2 + at, 2.0 * Whdx);
        storeLanes(r.Whdy2 + at, 2.0 * Whdy);
        storeLanes(r.c23 + at, WhN * f23);
        storeLanes(r.c32 + at, WhN * f32);
        loadLanes(R1, S.R1 + at);
        loadLanes(R1phi, S.R1phi + at);
        loadLanes(R2, S.R2 + at);
        loadLanes(R3, S.R3 + at);
        storeLanes(S.R1 + at, R1 + WN * r1);
        storeLanes(S.R1phi + at, R1phi + WN * r1phi);
        storeLanes(S.R2 + at, R2 + (WhN * a2 + Whdx * b2 + Whdy * c2));
        storeLanes(S.R3 + at, R3 + (WhN * a3 + Whdx * b3 + Whdy * c3));
    }
}

// Adds q's sums of the shallow column nodes of row node ia.
void shallowAtPoint(const StepArgs& a, const ElementPoints& ep, int q, int ia, const MomentumPoint& m,
                    const RowFactors& r, ElementSums& S)
{
    const double* Nj = ep.NQ[q];
    const double* Xj = ep.XQ[q];
    const double* Yj = ep.YQ[q];
    const double cgN = r.WhN[ia] * a.Gravidade, s22N = r.WhN[ia] * m.sd;
    double* S21 = S.S21 + kColumns * ia;
    double* S22 = S.S22 + kColumns * ia;
    double* S31 = S.S31 + kColumns * ia;
    for (int ib = 0; ib < kColumns; ++ib) {
        S21[ib] += cgN * Xj[ib];
        S22[ib] += s22N * Nj[ib];
        S31[ib] += cgN * Yj[ib];
    }
}

// The nine matrices of row node ia over the columns of chunk c, summed over
// the points with the sums held in registers.
[[gnu::always_inline]] inline void rowMatrices(const ElementProducts& P, int nq, int ia, int c, ElementSums& S)
{
    Lanes k11{}, k12{}, k13{}, c21{}, c31{}, c22{}, c23{}, c32{}, c33{};
    for (int q = 0; q < nq; ++q) {
        const RowFactors& r = P.row[q];
        const ColumnVectors& t = P.col[q];
        const double WN = r.WN[ia], WhN = r.WhN[ia], Whdx = r.Whdx[ia], Whdy = r.Whdy[ia];
        k11 += WN * t.T11[c];
        k12 += WN * t.T12[c];
        k13 += WN * t.T13[c];
        c21 += WhN * t.T21[c];
        c31 += WhN * t.T31[c];
        c22 += WhN * t.T22[c] + r.Whdx2[ia] * t.R[c] + Whdy * t.Q[c];
        c23 += r.c23[ia] * t.N[c] + Whdy * t.R[c];
        c32 += r.c32[ia] * t.N[c] + Whdx * t.Q[c];
        c33 += WhN * t.T33[c] + Whdx * t.R[c] + r.Whdy2[ia] * t.Q[c];
    }
    const int at = kColumns * ia + kLanes * c;
    __builtin_memcpy(S.K11 + at, &k11, sizeof k11);
    __builtin_memcpy(S.K12 + at, &k12, sizeof k12);
    __builtin_memcpy(S.K13 + at, &k13, sizeof k13);
    __builtin_memcpy(S.C21 + at, &c21, sizeof c21);
    __builtin_memcpy(S.C31 + at, &c31, sizeof c31);
    __builtin_memcpy(S.C22 + at, &c22, sizeof c22);
    __builtin_memcpy(S.C23 + at, &c23, sizeof c23);
    __builtin_memcpy(S.C32 + at, &c32, sizeof c32);
    __builtin_memcpy(S.C33 + at, &c33, sizeof c33);
}

// Every sum of the element. Most of the assembly's time is spent here, in
// the matrices' sums over the points: a second copy built for AVX2 (four sums
// per instruction instead of two) is chosen at load time where the processor
// has it, the baseline copy elsewhere. Without contraction into fused
// multiply-adds both copies round every operation alike, so they give the
// same sums bit for bit.
[[gnu::target_clones("avx2", "default")]] void elementSums(const StepArgs& a, const ElementPoints& ep,
                                                           const ElementCoefficients& k, const ElementColumns& c,
                                                           ElementProducts& P, ElementSums& S)
{
    const int nk = c.nk;
    if (c.anyShallow)
        for (double* v : {S.S21, S.S22, S.S31})
            std::fill(v, v + kColumns * nk, 0.0);
    // The columns past the element's nodes are sums of zeros; only those of
    // whole chunks holding a node are written.
    const int chunks = (nk + kLanes - 1) / kLanes;
    for (double* v : {S.R1, S.R1phi, S.R2, S.R3})
        std::fill(v, v + kLanes * chunks, 0.0);
    const double dt2 = 2.0 / a.DT;
    const bool adv = a.ComAdveccao == 1;
    for (int q = 0; q < ep.nq; ++q) {
        const PointFields& p = ep.P[q];
        MomentumPoint m;
        m.s1 = dt2 + p.b1 + p.b2 + 2.0 * p.qh;
        m.m1 = dt2 - p.b1 - p.b2;
        m.q2 = 2.0 * p.qh;
        m.sd = dt2 + p.b1 + 2.0 * p.qh;
        m.sk = dt2 - p.b1;
        m.Lxu = k.Lx * p.aux, m.Lyu = k.Ly * p.auy, m.Lxv = k.Lx * p.avx, m.Lyv = k.Ly * p.avy;
        const ColumnFields cf = columnFields(ep, q, c);
        columnVectors(a, ep, q, k, m, adv, P.col[q]);
        rowsAtPoint(a, ep, q, k, m, cf, adv, chunks, S, P.row[q]);
        if (c.anyShallow)
            for (int ia = 0; ia < nk; ++ia)
                shallowAtPoint(a, ep, q, ia, m, P.row[q], S);
    }
    for (int ia = 0; ia < nk; ++ia)
        for (int ch = 0; ch < chunks; ++ch)
            rowMatrices(P, ep.nq, ia, ch, S);
}

// Adds the sums of pair (ia, ib) into the block blk (rows stride apart);
// M is the element's table of W N_a N_b.
void addBlock(const ElementSums& S, const double* M, int ia, int ib, double dt2, double phi, bool shallow, double* blk,
              int stride)
{
    const int ab = ia * kColumns + ib;
    blk[0] += dt2 * M[ia * 9 + ib] + phi * S.K11[ab];
    blk[1] += phi * S.K12[ab];
    blk[2] += phi * S.K13[ab];
    if (shallow) {
        blk[stride + 0] += S.S21[ab];
        blk[stride + 1] += S.S22[ab];
        blk[2 * stride + 0] += S.S31[ab];
        blk[2 * stride + 2] += S.S22[ab];
        return;
    }
    blk[stride + 0] += S.C21[ab];
    blk[stride + 1] += S.C22[ab];
    blk[stride + 2] += S.C23[ab];
    blk[2 * stride + 0] += S.C31[ab];
    blk[2 * stride + 1] += S.C32[ab];
    blk[2 * stride + 2] += S.C33[ab];
}

// Zeroes the three rows of node i (contiguous in the system's values).
void clearRows(HydroState& s, int i)
{
    double* first = s.SYSA.data() + (s.SYSIA[3 * (i - 1)] - 1);
    std::fill(first, first + 3 * s.rowLength(i), 0.0);
}

// Assembles element e; what it writes belongs to the element's nodes only.
void assembleElement(const StepArgs& a, HydroState& s, const Mat<const int32_t>& elem, int e, ElementPoints& ep,
                     ElementColumns& columns, ElementProducts& products, ElementSums& sums)
{
    const double dt2 = 2.0 / a.DT;
    const int nk = elementNodeCount(elem, e);
    const el::QuadratureRule& rule =
        nk == 6 ? el::select_triangle_rule(a.ModoIntegracao) : el::select_quad_rule(a.ModoIntegracao);
    int node[9];
    for (int k = 0; k < nk; ++k)
        node[k] = elem(e, k + 1);
    const ElementCoefficients k{elementViscosity(a, s, e, node, nk), a.CORIF[e - 1], s.VEA[e - 1], s.VEB[e - 1]};
    elementPoints(a, s, e, node, nk, rule, ep);
    elementColumns(a, s, node, nk, columns);
    elementSums(a, ep, k, columns, products, sums);

    for (int ia = 0; ia < nk; ++ia)
        if (s.NFIRST[node[ia] - 1] == e)
            clearRows(s, node[ia]);

    const int32_t* pos = s.epos(e); // coupling block columns, built once per run
    const double* M = s.emass(e);   // W N_a N_b, built once per run
    for (int ia = 0; ia < nk; ++ia) {
        const RowNode row = rowNode(a, s, node[ia]);
        const int stride = s.rowLength(row.i);
        for (int ib = 0; ib < nk; ++ib) {
            const int kpos = pos[ia * 9 + ib];
            if (kpos <= 0)
                continue; // cannot happen: the adjacency comes from the same connectivity
            addBlock(sums, M, ia, ib, dt2, row.phi, columns.shallow[ib], s.block(row.i, kpos), stride);
        }
        row.rhs[0] += sums.R1[ia] - row.phi * sums.R1phi[ia];
        row.rhs[1] += sums.R2[ia];
        row.rhs[2] += sums.R3[ia];
    }
}

struct AssemblyJob {
    const StepArgs* a;
    HydroState* s;
};

// One participant's share of the blocks of every colour, the colours one
// after the other.
void assembleShare(void* context, int index, int count)
{
    const AssemblyJob& job = *static_cast<const AssemblyJob*>(context);
    const StepArgs& a = *job.a;
    HydroState& s = *job.s;
    const Mat<const int32_t> elem{a.Elementos, a.NE};
    ElementPoints ep;
    ElementColumns columns;
    ElementProducts products;
    ElementSums sums;
    const int colours = static_cast<int>(s.COLOURSTART.size()) - 1;
    for (int c = 0; c < colours; ++c) {
        const int first = s.COLOURSTART[c], size = s.COLOURSTART[c + 1] - first;
        int begin, end;
        shareOf(size, index, count, begin, end);
        for (int k = s.BLOCKSTART[first + begin]; k < s.BLOCKSTART[first + end]; ++k)
            assembleElement(a, s, elem, s.EORDER[k], ep, columns, products, sums);
        s.threads.barrier(); // the next colour writes rows of this one's nodes
    }
}

} // namespace

void MONTASIS0(const StepArgs& a, HydroState& s)
{
    // Nodes of no element: their rows are cleared here, the others at their
    // first element.
    for (int i = 1; i <= a.NN; ++i)
        if (s.NFIRST[i - 1] == 0)
            clearRows(s, i);
    if (a.NE < 1)
        return;
    // Each node receives its elements' terms in the order of the colours,
    // whatever the number of threads.
    AssemblyJob job{&a, &s};
    s.threads.run(&assembleShare, &job, participantsFor(a.NE, s.elementsPerThread));
}

} // namespace corvane::kelvra
