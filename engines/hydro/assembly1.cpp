#include "assembly1.h"

#include "coupling_loop.h"
#include "depth_floor.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

// Fields of the state at one node of an element, from the element's shape
// functions (values, first and second derivatives at that node).
struct NodeFields {
    double u = 0, ux = 0, uy = 0;                          // U at t^n
    double v = 0, vx = 0, vy = 0;                          // V at t^n
    double z = 0, zx = 0, zy = 0;                          // level at t^n
    double h = 0, hx = 0, hy = 0;                          // effective depth
    double Hx = 0, Hy = 0;                                 // slope of the mid-step water column
    double aux = 0, auy = 0, auxx = 0, auxy = 0, auyy = 0; // |derivatives| of the mid-step U
    double avx = 0, avy = 0, avxx = 0, avxy = 0, avyy = 0; // |derivatives| of the mid-step V
    double b1 = 0, b2 = 0;                                 // friction and drag sinks
    double qh = 0;                                         // vertical flux per unit depth
    double rx = 0, ry = 0;                                 // relative density gradient
    double sxxx = 0, sxyy = 0, sxyx = 0, syyy = 0;         // radiation-stress derivatives
};

// Values, first and second derivatives of one element function at one
// element node.
struct ShapeAt {
    double d, Dx, Dy, Dxx, Dxy, Dyy;
};

ShapeAt shapeAt(HydroState& s, int e, int function, int at)
{
    return {s.em(s.EM1, e, function, at), s.eku(e, function, at),       s.ekv(e, function, at),
            s.em(s.EM2, e, function, at), s.em(s.EM3, e, function, at), s.em(s.EM4, e, function, at)};
}

// The parameters of the element that the momentum terms read.
struct ElementCoefficients {
    double f;      // Coriolis parameter
    double nu;     // eddy viscosity
    double Lx, Ly; // sub-grid filter coefficients
};

// What the equations of a row node read of the node itself: the reciprocal
// of its mid-step column and its forcing (baroclinic pressure, wind stress,
// which Tsx already gives per unit density, and radiation stresses).
struct RowForcing {
    double rH, Fx, Fy;
};

RowForcing rowForcing(const StepArgs& a, const NodeFields& p, const RowNode& row)
{
    const double g = a.Gravidade, rro = 1.0 / a.MassaEspecificaAgua;
    const bool T = a.TipoVento != 0, R = a.TipoEfeitoOndas >= 2;
    const int i = row.i;
    const double Hi = row.column;
    const double rH = 1.0 / Hi;
    const double Fx = -g * Hi * p.rx + (T ? (a.Tsx[i - 1] + a.Tsx1[i - 1]) * rH : 0.0) -
                      (R ? 2.0 * rro * (p.sxxx + p.sxyy) * rH : 0.0);
    const double Fy = -g * Hi * p.ry + (T ? (a.Tsy[i - 1] + a.Tsy1[i - 1]) * rH : 0.0) -
                      (R ? 2.0 * rro * (p.sxyx + p.syyy) * rH : 0.0);
    return {rH, Fx, Fy};
}

// Fields of the state at element node ia from the shape functions of all the
// element's nodes.
void nodeFields(const StepArgs& a, HydroState& s, int e, const int* node, int nk, int ia, NodeFields& p)
{
    const double rro = 1.0 / a.MassaEspecificaAgua;
    const bool R = a.TipoEfeitoOndas >= 2;
    const double* VQ = s.VQ.data();
    const double* E1 = a.EUV1;
    p = NodeFields{};
    double tux = 0, tuy = 0, tuxx = 0, tuxy = 0, tuyy = 0;
    double tvx = 0, tvy = 0, tvxx = 0, tvxy = 0, tvyy = 0;
    for (int ib = 0; ib < nk; ++ib) {
        const int n = node[ib] - 1;
        const ShapeAt w = shapeAt(s, e, ib + 1, ia + 1);
        const double d = w.d, Dx = w.Dx, Dy = w.Dy, Dxx = w.Dxx, Dxy = w.Dxy, Dyy = w.Dyy;
        const double z = E1[3 * n], u = E1[3 * n + 1], v = E1[3 * n + 2];
        const double h = s.VN5[n], Hs = h + VQ[3 * n], us = VQ[3 * n + 1], vs = VQ[3 * n + 2];
        const double rho = a.RO[n] * rro;
        p.u += d * u;
        p.ux += Dx * u;
        p.uy += Dy * u;
        p.v += d * v;
        p.vx += Dx * v;
        p.vy += Dy * v;
        p.z += d * z;
        p.zx += Dx * z;
        p.zy += Dy * z;
        p.h += d * h;
        p.hx += Dx * h;
        p.hy += Dy * h;
        p.Hx += Dx * Hs;
        p.Hy += Dy * Hs;
        tux += Dx * us;
        tuy += Dy * us;
        tuxx += Dxx * us;
        tuxy += Dxy * us;
        tuyy += Dyy * us;
        tvx += Dx * vs;
        tvy += Dy * vs;
        tvxx += Dxx * vs;
        tvxy += Dxy * vs;
        tvyy += Dyy * vs;
        p.b1 += d * s.VNA[n];
        p.b2 += d * s.VNB[n];
        p.qh += d * a.PEI[n] / divisorColumn(Hs, minimumDepth(a.Rugosidade[n]));
        p.rx += Dx * rho;
        p.ry += Dy * rho;
        if (R) {
            p.sxxx += Dx * a.SXX[n];
            p.sxyy += Dy * a.SXY[n];
            p.sxyx += Dx * a.SXY[n];
            p.syyy += Dy * a.SYY[n];
        }
    }
    p.aux = std::fabs(tux);
    p.auy = std::fabs(tuy);
    p.auxx = std::fabs(tuxx);
    p.auxy = std::fabs(tuxy);
    p.auyy = std::fabs(tuyy);
    p.avx = std::fabs(tvx);
    p.avy = std::fabs(tvy);
    p.avxx = std::fabs(tvxx);
    p.avxy = std::fabs(tvxy);
    p.avyy = std::fabs(tvyy);
}

// Viscous stresses with the depth-gradient terms (K) and sub-grid stresses
// (G) of the momentum rows: x row on U and V, y row on V and U.
struct Stresses {
    double KxU, KxV, KyV, KyU;
    double GxU, GxV, GyV, GyU;
};

Stresses stresses(const NodeFields& p, const ShapeAt& w, const ElementCoefficients& k, double rH)
{
    const double nu = k.nu, Lx = k.Lx, Ly = k.Ly;
    const double Dx = w.Dx, Dy = w.Dy, Dxx = w.Dxx, Dxy = w.Dxy, Dyy = w.Dyy;
    Stresses t;
    t.KxU = nu * (2.0 * Dxx + Dyy) + nu * rH * (2.0 * Dx * p.Hx + Dy * p.Hy);
    t.KxV = nu * Dxy + nu * rH * p.Hy * Dx;
    t.KyV = nu * (Dxx + 2.0 * Dyy) + nu * rH * (Dx * p.Hx + 2.0 * Dy * p.Hy);
    t.KyU = nu * Dxy + nu * rH * p.Hx * Dy;
    t.GxU = Lx * (2.0 * p.auxx * Dx + 2.0 * p.aux * Dxx + p.avxy * Dx + p.avx * Dxy) +
            Ly * (2.0 * p.auxy * Dy + 2.0 * p.auy * Dxy + p.avyy * Dy + p.avy * Dyy) +
            (Lx * Dx * (2.0 * p.aux * p.Hx + p.avx * p.Hy) + Ly * Dy * (2.0 * p.auy * p.Hx + p.avy * p.Hy)) * rH;
    t.GxV = Lx * (p.auxy * Dx + p.aux * Dxy) + Ly * (p.auyy * Dy + p.auy * Dyy) +
            p.Hy * (Lx * p.aux * Dx + Ly * p.auy * Dy) * rH;
    t.GyV = Lx * (2.0 * p.avx * Dxy + 2.0 * p.avxy * Dx + p.auxx * Dx + p.aux * Dxx) +
            Ly * (2.0 * p.avy * Dyy + 2.0 * p.avyy * Dy + p.auxy * Dy + p.auy * Dxy) +
            (Lx * Dx * (p.aux * p.Hx + 2.0 * p.avx * p.Hy) + Ly * Dy * (p.auy * p.Hx + 2.0 * p.avy * p.Hy)) * rH;
    t.GyU = Lx * (p.avxx * Dx + p.avx * Dxx) + Ly * (p.avxy * Dy + p.avy * Dxy) +
            p.Hx * (Lx * p.avx * Dx + Ly * p.avy * Dy) * rH;
    return t;
}

// The three equations of row node i written at the node, for the unknowns of
// column node j.
void couple(const StepArgs& a, const HydroState& s, const NodeFields& p, const ShapeAt& w, const ElementCoefficients& k,
            const RowNode& row, const ColumnNode& c, const RowForcing& r)
{
    const double dt2 = 2.0 / a.DT, g = a.Gravidade;
    const bool A = a.ComAdveccao == 1;
    const int j = c.j;
    const double zj = c.zj, Uj = c.Uj, Vj = c.Vj, phi = row.phi;
    const double Bj = s.VN3[j - 1], Pj = a.PEI[j - 1];
    const double d = w.d, Dx = w.Dx, Dy = w.Dy;
    double* blk = c.blk;
    const int stride = c.stride;
    double* rhs = row.rhs;

    // Continuity.
    blk[0] += dt2 * d + phi * (d * p.ux + Dx * p.u + d * p.vy + Dy * p.v);
    blk[1] += phi * (Dx * (p.h + p.z) + d * (p.hx + p.zx));
    blk[2] += phi * (Dy * (p.h + p.z) + d * (p.hy + p.zy));
    rhs[0] += dt2 * d * (zj - Bj) + 2.0 * d * Pj - phi * (Uj * (Dx * p.h + d * p.hx) + Vj * (Dy * p.h + d * p.hy));

    if (c.shallow) {
        const double m = (dt2 + p.qh + p.b1) * d, mo = (dt2 - p.qh - p.b1) * d;
        blk[stride + 0] += g * Dx;
        blk[stride + 1] += m;
        rhs[1] += Uj * mo - g * Dx * zj;
        blk[2 * stride + 0] += g * Dy;
        blk[2 * stride + 2] += m;
        rhs[2] += Vj * mo - g * Dy * zj;
        return;
    }

    const Stresses t = stresses(p, w, k, r.rH);
    const double Dt = (dt2 + p.qh + p.b1 + p.b2) * d, Et = (dt2 - p.qh - p.b1 - p.b2) * d;
    // Coriolis as a rotation: x row -f V, y row +f U, at both time levels.
    const double Cx = k.f * d, Cy = -k.f * d;

    // x-momentum.
    blk[stride + 0] += g * Dx;
    blk[stride + 1] += Dt - t.KxU - t.GxU + (A ? d * p.ux + Dx * p.u + Dy * p.v : 0.0);
    blk[stride + 2] += -Cx - t.KxV - t.GxV + (A ? d * p.uy : 0.0);
    rhs[1] += Uj * (Et + t.KxU + t.GxU) + Vj * (Cx + t.KxV + t.GxV) - g * Dx * zj + d * r.Fx;

    // y-momentum.
    blk[2 * stride + 0] += g * Dy;
    blk[2 * stride + 1] += -Cy - t.KyU - t.GyU + (A ? d * p.vx : 0.0);
    blk[2 * stride + 2] += Dt - t.KyV - t.GyV + (A ? Dx * p.u + d * p.vy + Dy * p.v : 0.0);
    rhs[2] += Vj * (Et + t.KyV + t.GyV) + Uj * (Cy + t.KyU + t.GyU) - g * Dy * zj + d * r.Fy;
}

// Assembles element e; what it writes belongs to the element's nodes only.
void assembleElement(const StepArgs& a, HydroState& s, const Mat<const int32_t>& elem, int e)
{
    NodeFields P[9];
    int node[9];
    const int nk = elementNodeCount(elem, e);
    for (int k = 0; k < nk; ++k)
        node[k] = elem(e, k + 1);
    const ElementCoefficients k{a.CORIF[e - 1], a.EdVis[e - 1], s.VEA[e - 1], s.VEB[e - 1]};
    for (int ia = 0; ia < nk; ++ia)
        nodeFields(a, s, e, node, nk, ia, P[ia]);

    forEachCoupling(
        a, s, e, node, nk, [&](int ia, const RowNode& row) { return rowForcing(a, P[ia], row); },
        [&](int ia, int ib, const RowNode& row, const ColumnNode& c, const RowForcing& r) {
            couple(a, s, P[ia], shapeAt(s, e, ib + 1, ia + 1), k, row, c, r);
        });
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
    const int colours = static_cast<int>(s.COLOURSTART.size()) - 1;
    for (int c = 0; c < colours; ++c) {
        const int first = s.COLOURSTART[c], size = s.COLOURSTART[c + 1] - first;
        int begin, end;
        shareOf(size, index, count, begin, end);
        for (int k = s.BLOCKSTART[first + begin]; k < s.BLOCKSTART[first + end]; ++k)
            assembleElement(a, s, elem, s.EORDER[k]);
        s.threads.barrier(); // the next colour writes rows of this one's nodes
    }
}

} // namespace

void MONTASIS1(const StepArgs& a, HydroState& s)
{
    if (a.NE < 1)
        return;
    // Each node receives its elements' terms in the order of the colours,
    // whatever the number of threads.
    AssemblyJob job{&a, &s};
    s.threads.run(&assembleShare, &job, participantsFor(a.NE, s.elementsPerThread));
}

} // namespace corvane::kelvra
