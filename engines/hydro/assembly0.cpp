#include "assembly0.h"

#include "setup.h"

#include "elements/quadrature.h"

#include <algorithm>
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
};

// A water column used as a divisor: the column itself unless it vanished.
inline double divisorColumn(double column, double floor)
{
    return column > 0.0 ? column : floor;
}

} // namespace

void MONTASIS0(const StepArgs& a, HydroState& s)
{
    const int NE = a.NE;
    if (NE < 1)
        return;
    const double dt2 = 2.0 / a.DT, g = a.Gravidade, g2 = 0.5 * g, rro = 1.0 / a.MassaEspecificaAgua,
                 r2ro = 2.0 / a.MassaEspecificaAgua;
    const double cp = a.CalibradorCeleridade;
    const bool A = a.ComAdveccao == 1, T = a.TipoVento != 0, R = a.TipoEfeitoOndas >= 2;
    const Mat<const int32_t> elem{a.Elementos, NE};
    const double* VQ = s.VQ.data();
    const double* E1 = a.EUV1;

    PointFields P[kMaxPoints];
    double W[kMaxPoints];
    int pos[9][9];

    for (int e = 1; e <= NE; ++e) {
        const int nk = elem(e, 7) != 0 ? 9 : 6;
        const el::QuadratureRule& rule =
            nk == 6 ? el::select_triangle_rule(a.ModoIntegracao) : el::select_quad_rule(a.ModoIntegracao);
        const int nq = rule.points;
        int node[9];
        for (int k = 0; k < nk; ++k)
            node[k] = elem(e, k + 1);

        // Element eddy viscosity: base value, raised at drying nodes, plus the
        // velocity-dependent part from a friction-velocity estimate.
        double base = a.ModoViscosidade == 1 ? a.EdVis[e - 1] : 1e-6;
        double m = 0.0;
        for (int k = 0; k < nk; ++k) {
            const int n = node[k] - 1;
            const double fl = std::min(a.Rugosidade[n], 0.03);
            const double d = s.VN5[n] + VQ[3 * n];
            const double Hk = std::max(d, fl);
            if (d <= fl)
                base = std::max(base, 0.01);
            const double speed = std::sqrt(VQ[3 * n + 1] * VQ[3 * n + 1] + VQ[3 * n + 2] * VQ[3 * n + 2]);
            m = std::max(m, Hk * std::sqrt(std::max(0.0, Hk * s.VN4[n])) * speed);
        }
        const double nu = base + a.Sedv * m;
        const double f = a.CORIF[e - 1], Lx = s.VEA[e - 1], Ly = s.VEB[e - 1];

        // Point weights and fields.
        for (int q = 1; q <= nq; ++q) {
            W[q - 1] = rule.weight[q - 1] * s.ep4(e, q);
            PointFields& p = P[q - 1];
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
                p.qh += N[k] * a.PEI[n] / divisorColumn(h + VQ[3 * n], std::min(a.Rugosidade[n], 0.03));
            }
        }

        // Positions of every element node in every element node's neighbour list.
        for (int ia = 0; ia < nk; ++ia) {
            const int i = node[ia];
            const int32_t* list = &s.nviz(i, 1);
            const int len = s.NNVIZ[i - 1];
            for (int ib = 0; ib < nk; ++ib)
                pos[ia][ib] = sortedSearch(list, node[ib], 1, len);
        }

        for (int ia = 0; ia < nk; ++ia) {
            const int i = node[ia];
            const double Li = VQ[3 * (i - 1)];
            double phi = 1.0;
            if (Li < -a.H[i - 1] && cp > 0.0)
                phi = 1.0 + cp * std::fabs(a.H[i - 1] + Li) /
                                divisorColumn(s.VN5[i - 1] + Li, std::min(a.Rugosidade[i - 1], 0.03));
            double* rhs = a.GRHS + 3 * (i - 1);

            for (int ib = 0; ib < nk; ++ib) {
                const int j = node[ib];
                const int k = pos[ia][ib];
                if (k <= 0)
                    continue; // cannot happen: the adjacency comes from the same connectivity
                double* blk = &s.AVAL[static_cast<std::size_t>(i - 1) * kNodeSlots + 3 * (k - 1)];
                const int j0 = 3 * (j - 1);
                const double zj = E1[j0], Uj = E1[j0 + 1], Vj = E1[j0 + 2];
                const double hj = s.VN5[j - 1], Pj = a.PEI[j - 1], Bj = s.VN3[j - 1];
                const double flj = std::min(a.Rugosidade[j - 1], 0.03);
                const bool shallow = 1.5 * flj > hj + s.GUESS[j0];
                const double rHj = 1.0 / divisorColumn(hj + VQ[j0], flj);
                const double windX = T ? (a.Tsx[j - 1] + a.Tsx1[j - 1]) * rHj : 0.0;
                const double windY = T ? (a.Tsy[j - 1] + a.Tsy1[j - 1]) * rHj : 0.0;
                const double sxx = R ? a.SXX[j - 1] * rHj : 0.0, syy = R ? a.SYY[j - 1] * rHj : 0.0,
                             sxy = R ? a.SXY[j - 1] * rHj : 0.0;

                double c11 = 0, c12 = 0, c13 = 0, r1 = 0;
                double c21 = 0, c22 = 0, c23 = 0, r2 = 0;
                double c31 = 0, c32 = 0, c33 = 0, r3 = 0;
                for (int q = 1; q <= nq; ++q) {
                    const PointFields& p = P[q - 1];
                    const double Ni = s.ep(s.EP1, e, ia + 1, q), Nj = s.ep(s.EP1, e, ib + 1, q);
                    const double Dxi = s.ep(s.EP2, e, ia + 1, q), Dxj = s.ep(s.EP2, e, ib + 1, q);
                    const double Dyi = s.ep(s.EP3, e, ia + 1, q), Dyj = s.ep(s.EP3, e, ib + 1, q);
                    const double w = W[q - 1];
                    const double NN = Ni * Nj;
                    const double NiDxj = Ni * Dxj, NiDyj = Ni * Dyj;

                    // Continuity (every trial node).
                    const double hz = p.h + p.z;
                    c11 += w * (NN * dt2 + phi * (NN * p.ux + NiDxj * p.u + NN * p.vy + NiDyj * p.v));
                    c12 += w * phi * (NN * (p.hx + p.zx) + NiDxj * hz);
                    c13 += w * phi * (NN * (p.hy + p.zy) + NiDyj * hz);
                    r1 += w * (NN * dt2 * (zj - Bj) - phi * (Uj * (NN * p.hx + NiDxj * p.h) +
                                                             Vj * (NN * p.hy + NiDyj * p.h)) +
                               2.0 * NN * Pj);

                    const double Wh = (p.h + p.zs) * w;
                    if (shallow) {
                        const double d = NN * (dt2 + p.b1 + 2.0 * p.qh);
                        c21 += Wh * g * NiDxj;
                        c22 += Wh * d;
                        r2 += Wh * (Uj * NN * (dt2 - p.b1) - 2.0 * p.qh * NN * Uj - g * zj * NiDxj);
                        c31 += Wh * g * NiDyj;
                        c33 += Wh * d;
                        r3 += Wh * (Vj * NN * (dt2 - p.b1) - 2.0 * p.qh * NN * Vj - g * zj * NiDyj);
                        continue;
                    }

                    const double S = NN * (dt2 + p.b1 + p.b2 + 2.0 * p.qh);
                    const double TU = Lx * std::fabs(p.ux) * Dxj + Ly * std::fabs(p.uy) * Dyj;
                    const double TV = Lx * std::fabs(p.vx) * Dxj + Ly * std::fabs(p.vy) * Dyj;
                    const double visXU = nu * (2.0 * Dxi * Dxj + Dyi * Dyj);
                    const double visYV = nu * (Dxi * Dxj + 2.0 * Dyi * Dyj);
                    const double visXV = nu * Dyi * Dxj, visYU = nu * Dxi * Dyj;
                    const double adv = A ? Ni * (p.u * Dxj + p.v * Dyj) : 0.0;
                    const double mass = NN * (dt2 - p.b1 - p.b2);
                    const double cor = f * NN; // rotation: x row -f V, y row +f U

                    // x-momentum.
                    c21 += Wh * (g * NiDxj + g2 * NN * p.rx);
                    c22 += Wh * (S + visXU + 2.0 * Dxi * TU + Dyi * TV + (A ? NN * p.ux + adv : 0.0));
                    c23 += Wh * (visXV + Dyi * TU + (A ? NN * p.uy : 0.0) - cor);
                    r2 += Wh * (Uj * (mass - visXU) - visXV * Vj - 2.0 * p.qh * NN * Uj - g * zj * NiDxj -
                                g2 * NN * p.rx * (zj + 2.0 * hj) + NN * windX +
                                r2ro * Nj * (Dxi * sxx + Dyi * sxy) + cor * Vj);

                    // y-momentum.
                    c31 += Wh * (g * NiDyj + g2 * NN * p.ry);
                    c32 += Wh * (visYU + Dxi * TV + (A ? NN * p.vx : 0.0) + cor);
                    c33 += Wh * (S + visYV + Dxi * TU + 2.0 * Dyi * TV + (A ? NN * p.vy + adv : 0.0));
                    r3 += Wh * (Vj * (mass - visYV) - visYU * Uj - 2.0 * p.qh * NN * Vj - g * zj * NiDyj -
                                g2 * NN * p.ry * (zj + 2.0 * hj) + NN * windY +
                                r2ro * Nj * (Dxi * sxy + Dyi * syy) - cor * Uj);
                }
                blk[0] += c11;
                blk[1] += c12;
                blk[2] += c13;
                blk[kRowSlots + 0] += c21;
                blk[kRowSlots + 1] += c22;
                blk[kRowSlots + 2] += c23;
                blk[2 * kRowSlots + 0] += c31;
                blk[2 * kRowSlots + 1] += c32;
                blk[2 * kRowSlots + 2] += c33;
                rhs[0] += r1;
                rhs[1] += r2;
                rhs[2] += r3;
            }
        }
    }
}

} // namespace corvane::kelvra
