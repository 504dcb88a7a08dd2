#include "assembly1.h"

#include "depth_floor.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

// Fields of the state at one node of an element, from the element's shape
// functions (values, first and second derivatives at that node).
struct NodeFields {
    double u = 0, ux = 0, uy = 0;                  // U at t^n
    double v = 0, vx = 0, vy = 0;                  // V at t^n
    double z = 0, zx = 0, zy = 0;                  // level at t^n
    double h = 0, hx = 0, hy = 0;                  // effective depth
    double Hx = 0, Hy = 0;                         // slope of the mid-step water column
    double aux = 0, auy = 0, auxx = 0, auxy = 0, auyy = 0; // |derivatives| of the mid-step U
    double avx = 0, avy = 0, avxx = 0, avxy = 0, avyy = 0; // |derivatives| of the mid-step V
    double b1 = 0, b2 = 0;                         // friction and drag sinks
    double qh = 0;                                 // vertical flux per unit depth
    double rx = 0, ry = 0;                         // relative density gradient
    double sxxx = 0, sxyy = 0, sxyx = 0, syyy = 0; // radiation-stress derivatives
};

} // namespace

void MONTASIS1(const StepArgs& a, HydroState& s)
{
    const int NE = a.NE;
    if (NE < 1)
        return;
    const double dt2 = 2.0 / a.DT, g = a.Gravidade, rro = 1.0 / a.MassaEspecificaAgua;
    const double cp = a.CalibradorCeleridade;
    const bool A = a.ComAdveccao == 1, T = a.TipoVento != 0, R = a.TipoEfeitoOndas >= 2;
    const Mat<const int32_t> elem{a.Elementos, NE};
    const double* VQ = s.VQ.data();
    const double* E1 = a.EUV1;

    NodeFields P[9];
    int node[9];

    for (int e = 1; e <= NE; ++e) {
        const int nk = elementNodeCount(elem, e);
        for (int k = 0; k < nk; ++k)
            node[k] = elem(e, k + 1);
        const double f = a.CORIF[e - 1], nu = a.EdVis[e - 1], Lx = s.VEA[e - 1], Ly = s.VEB[e - 1];

        // Fields at every node of the element.
        for (int ia = 0; ia < nk; ++ia) {
            NodeFields& p = P[ia];
            p = NodeFields{};
            double tux = 0, tuy = 0, tuxx = 0, tuxy = 0, tuyy = 0;
            double tvx = 0, tvy = 0, tvxx = 0, tvxy = 0, tvyy = 0;
            for (int ib = 0; ib < nk; ++ib) {
                const int n = node[ib] - 1;
                const double d = s.em(s.EM1, e, ib + 1, ia + 1);
                const double Dx = s.eku(e, ib + 1, ia + 1), Dy = s.ekv(e, ib + 1, ia + 1);
                const double Dxx = s.em(s.EM2, e, ib + 1, ia + 1), Dxy = s.em(s.EM3, e, ib + 1, ia + 1),
                             Dyy = s.em(s.EM4, e, ib + 1, ia + 1);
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

        const int32_t* pos = s.epos(e); // coupling block columns, built once per run
        for (int ia = 0; ia < nk; ++ia) {
            const int i = node[ia];
            const NodeFields& p = P[ia];
            const double Li = VQ[3 * (i - 1)];
            const double floorI = minimumDepth(a.Rugosidade[i - 1]);
            const double Hi = divisorColumn(s.VN5[i - 1] + Li, floorI);
            const double rH = 1.0 / Hi;
            double phi = 1.0;
            if (Li < -a.H[i - 1] && cp > 0.0)
                phi = 1.0 + cp * std::fabs(a.H[i - 1] + Li) / Hi;
            // Forcing of the row node: baroclinic pressure, wind stress (Tsx
            // is already a stress per unit density) and radiation stresses.
            const double Fx = -g * Hi * p.rx + (T ? (a.Tsx[i - 1] + a.Tsx1[i - 1]) * rH : 0.0) -
                              (R ? 2.0 * rro * (p.sxxx + p.sxyy) * rH : 0.0);
            const double Fy = -g * Hi * p.ry + (T ? (a.Tsy[i - 1] + a.Tsy1[i - 1]) * rH : 0.0) -
                              (R ? 2.0 * rro * (p.sxyx + p.syyy) * rH : 0.0);
            double* rhs = a.GRHS + 3 * (i - 1);

            for (int ib = 0; ib < nk; ++ib) {
                const int j = node[ib];
                const int k = pos[ia * 9 + ib];
                if (k <= 0)
                    continue; // cannot happen: the adjacency comes from the same connectivity
                double* blk = s.block(i, k);
                const int j0 = 3 * (j - 1);
                const double zj = E1[j0], Uj = E1[j0 + 1], Vj = E1[j0 + 2];
                const double Bj = s.VN3[j - 1], Pj = a.PEI[j - 1];
                const double d = s.em(s.EM1, e, ib + 1, ia + 1);
                const double Dx = s.eku(e, ib + 1, ia + 1), Dy = s.ekv(e, ib + 1, ia + 1);
                const double Dxx = s.em(s.EM2, e, ib + 1, ia + 1), Dxy = s.em(s.EM3, e, ib + 1, ia + 1),
                             Dyy = s.em(s.EM4, e, ib + 1, ia + 1);
                const bool shallow = 1.5 * minimumDepth(a.Rugosidade[j - 1]) > s.VN5[j - 1] + s.GUESS[j0];

                // Continuity.
                blk[0] += dt2 * d + phi * (d * p.ux + Dx * p.u + d * p.vy + Dy * p.v);
                blk[1] += phi * (Dx * (p.h + p.z) + d * (p.hx + p.zx));
                blk[2] += phi * (Dy * (p.h + p.z) + d * (p.hy + p.zy));
                rhs[0] += dt2 * d * (zj - Bj) + 2.0 * d * Pj -
                          phi * (Uj * (Dx * p.h + d * p.hx) + Vj * (Dy * p.h + d * p.hy));

                if (shallow) {
                    const double m = (dt2 + p.qh + p.b1) * d, mo = (dt2 - p.qh - p.b1) * d;
                    blk[kRowSlots + 0] += g * Dx;
                    blk[kRowSlots + 1] += m;
                    rhs[1] += Uj * mo - g * Dx * zj;
                    blk[2 * kRowSlots + 0] += g * Dy;
                    blk[2 * kRowSlots + 2] += m;
                    rhs[2] += Vj * mo - g * Dy * zj;
                    continue;
                }

                // Viscous stresses with the depth-gradient terms.
                const double KxU = nu * (2.0 * Dxx + Dyy) + nu * rH * (2.0 * Dx * p.Hx + Dy * p.Hy);
                const double KxV = nu * Dxy + nu * rH * p.Hy * Dx;
                const double KyV = nu * (Dxx + 2.0 * Dyy) + nu * rH * (Dx * p.Hx + 2.0 * Dy * p.Hy);
                const double KyU = nu * Dxy + nu * rH * p.Hx * Dy;
                // Sub-grid stresses.
                const double GxU =
                    Lx * (2.0 * p.auxx * Dx + 2.0 * p.aux * Dxx + p.avxy * Dx + p.avx * Dxy) +
                    Ly * (2.0 * p.auxy * Dy + 2.0 * p.auy * Dxy + p.avyy * Dy + p.avy * Dyy) +
                    (Lx * Dx * (2.0 * p.aux * p.Hx + p.avx * p.Hy) + Ly * Dy * (2.0 * p.auy * p.Hx + p.avy * p.Hy)) *
                        rH;
                const double GxV = Lx * (p.auxy * Dx + p.aux * Dxy) + Ly * (p.auyy * Dy + p.auy * Dyy) +
                                   p.Hy * (Lx * p.aux * Dx + Ly * p.auy * Dy) * rH;
                const double GyV =
                    Lx * (2.0 * p.avx * Dxy + 2.0 * p.avxy * Dx + p.auxx * Dx + p.aux * Dxx) +
                    Ly * (2.0 * p.avy * Dyy + 2.0 * p.avyy * Dy + p.auxy * Dy + p.auy * Dxy) +
                    (Lx * Dx * (p.aux * p.Hx + 2.0 * p.avx * p.Hy) + Ly * Dy * (p.auy * p.Hx + 2.0 * p.avy * p.Hy)) *
                        rH;
                const double GyU = Lx * (p.avxx * Dx + p.avx * Dxx) + Ly * (p.avxy * Dy + p.avy * Dxy) +
                                   p.Hx * (Lx * p.avx * Dx + Ly * p.avy * Dy) * rH;
                const double Dt = (dt2 + p.qh + p.b1 + p.b2) * d, Et = (dt2 - p.qh - p.b1 - p.b2) * d;
                // Coriolis as a rotation: x row -f V, y row +f U, at both time
                // levels.
                const double Cx = f * d, Cy = -f * d;

                // x-momentum.
                blk[kRowSlots + 0] += g * Dx;
                blk[kRowSlots + 1] += Dt - KxU - GxU + (A ? d * p.ux + Dx * p.u + Dy * p.v : 0.0);
                blk[kRowSlots + 2] += -Cx - KxV - GxV + (A ? d * p.uy : 0.0);
                rhs[1] += Uj * (Et + KxU + GxU) + Vj * (Cx + KxV + GxV) - g * Dx * zj + d * Fx;

                // y-momentum.
                blk[2 * kRowSlots + 0] += g * Dy;
                blk[2 * kRowSlots + 1] += -Cy - KyU - GyU + (A ? d * p.vx : 0.0);
                blk[2 * kRowSlots + 2] += Dt - KyV - GyV + (A ? Dx * p.u + d * p.vy + Dy * p.v : 0.0);
                rhs[2] += Vj * (Et + KyV + GyV) + Uj * (Cy + KyU + GyU) - g * Dy * zj + d * Fy;
            }
        }
    }
}

} // namespace corvane::kelvra
