#include "assembly0.h"

#include "depth_floor.h"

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
    double aux = 0, auy = 0, avx = 0, avy = 0; // magnitudes of the velocity gradients
};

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
    double W[kMaxPoints], WH[kMaxPoints];
    // Values and derivatives of each element function at the points.
    double EN[9][kMaxPoints], EX[9][kMaxPoints], EY[9][kMaxPoints];
    const double adv1 = A ? 1.0 : 0.0;

    for (int e = 1; e <= NE; ++e) {
        const int nk = elementNodeCount(elem, e);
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
            const double fl = minimumDepth(a.Rugosidade[n]);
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
                p.qh += N[k] * a.PEI[n] / divisorColumn(h + VQ[3 * n], minimumDepth(a.Rugosidade[n]));
            }
            p.aux = std::fabs(p.ux);
            p.auy = std::fabs(p.uy);
            p.avx = std::fabs(p.vx);
            p.avy = std::fabs(p.vy);
            WH[q - 1] = (p.h + p.zs) * W[q - 1];
            for (int k = 0; k < nk; ++k) {
                EN[k][q - 1] = N[k];
                EX[k][q - 1] = Dx[k];
                EY[k][q - 1] = Dy[k];
            }
        }

        const int32_t* pos = s.epos(e); // coupling block columns, built once per run
        for (int ia = 0; ia < nk; ++ia) {
            const int i = node[ia];
            const double Li = VQ[3 * (i - 1)];
            double phi = 1.0;
            if (Li < -a.H[i - 1] && cp > 0.0)
                phi = 1.0 + cp * std::fabs(a.H[i - 1] + Li) /
                                divisorColumn(s.VN5[i - 1] + Li, minimumDepth(a.Rugosidade[i - 1]));
            double* rhs = a.GRHS + 3 * (i - 1);

            for (int ib = 0; ib < nk; ++ib) {
                const int j = node[ib];
                const int k = pos[ia * 9 + ib];
                if (k <= 0)
                    continue; // cannot happen: the adjacency comes from the same connectivity
                double* blk = s.block(i, k);
                const int j0 = 3 * (j - 1);
                const double zj = E1[j0], Uj = E1[j0 + 1], Vj = E1[j0 + 2];
                const double hj = s.VN5[j - 1], Pj = a.PEI[j - 1], Bj = s.VN3[j - 1];
                const double flj = minimumDepth(a.Rugosidade[j - 1]);
                const bool shallow = 1.5 * flj > hj + s.GUESS[j0];
                const double rHj = 1.0 / divisorColumn(hj + VQ[j0], flj);
                const double windX = T ? (a.Tsx[j - 1] + a.Tsx1[j - 1]) * rHj : 0.0;
                const double windY = T ? (a.Tsy[j - 1] + a.Tsy1[j - 1]) * rHj : 0.0;
                const double sxx = R ? a.SXX[j - 1] * rHj : 0.0, syy = R ? a.SYY[j - 1] * rHj : 0.0,
                             sxy = R ? a.SXY[j - 1] * rHj : 0.0;

                double c11 = 0, c12 = 0, c13 = 0, r1 = 0;
                double c21 = 0, c22 = 0, c23 = 0, r2 = 0;
                double c31 = 0, c32 = 0, c33 = 0, r3 = 0;
                const double* Ni = EN[ia];
                const double* Dxi = EX[ia];
                const double* Dyi = EY[ia];
                const double* Nj = EN[ib];
                const double* Dxj = EX[ib];
                const double* Dyj = EY[ib];

                // Continuity (every trial node).
                for (int q = 0; q < nq; ++q) {
                    const PointFields& p = P[q];
                    const double w = W[q];
                    const double NN = Ni[q] * Nj[q];
                    const double NiDxj = Ni[q] * Dxj[q], NiDyj = Ni[q] * Dyj[q];
                    const double hz = p.h + p.z;
                    c11 += w * (NN * dt2 + phi * (NN * p.ux + NiDxj * p.u + NN * p.vy + NiDyj * p.v));
                    c12 += w * phi * (NN * (p.hx + p.zx) + NiDxj * hz);
                    c13 += w * phi * (NN * (p.hy + p.zy) + NiDyj * hz);
                    r1 += w * (NN * dt2 * (zj - Bj) -
                               phi * (Uj * (NN * p.hx + NiDxj * p.h) + Vj * (NN * p.hy + NiDyj * p.h)) +
                               2.0 * NN * Pj);
                }

                if (shallow) {
                    // Only the time derivative, the bottom friction, the
                    // vertical flux and the surface slope remain.
                    for (int q = 0; q < nq; ++q) {
                        const PointFields& p = P[q];
                        const double Wh = WH[q];
                        const double NN = Ni[q] * Nj[q];
                        const double NiDxj = Ni[q] * Dxj[q], NiDyj = Ni[q] * Dyj[q];
                        const double d = NN * (dt2 + p.b1 + 2.0 * p.qh);
                        const double keep = NN * (dt2 - p.b1) - 2.0 * p.qh * NN;
                        c21 += Wh * g * NiDxj;
                        c22 += Wh * d;
                        r2 += Wh * (Uj * keep - g * zj * NiDxj);
                        c31 += Wh * g * NiDyj;
                        c33 += Wh * d;
                        r3 += Wh * (Vj * keep - g * zj * NiDyj);
                    }
                } else {
                    for (int q = 0; q < nq; ++q) {
                        const PointFields& p = P[q];
                        const double Wh = WH[q];
                        const double NN = Ni[q] * Nj[q];
                        const double dxi = Dxi[q], dyi = Dyi[q], dxj = Dxj[q], dyj = Dyj[q];
                        const double NiDxj = Ni[q] * dxj, NiDyj = Ni[q] * dyj;
                        const double S = NN * (dt2 + p.b1 + p.b2 + 2.0 * p.qh);
                        const double TU = Lx * p.aux * dxj + Ly * p.auy * dyj;
                        const double TV = Lx * p.avx * dxj + Ly * p.avy * dyj;
                        const double visXU = nu * (2.0 * dxi * dxj + dyi * dyj);
                        const double visYV = nu * (dxi * dxj + 2.0 * dyi * dyj);
                        const double visXV = nu * dyi * dxj, visYU = nu * dxi * dyj;
                        const double adv = adv1 * Ni[q] * (p.u * dxj + p.v * dyj);
                        const double mass = NN * (dt2 - p.b1 - p.b2);
                        const double flux = 2.0 * p.qh * NN;
                        const double cor = f * NN; // rotation: x row -f V, y row +f U
                        const double baroX = g2 * NN * p.rx, baroY = g2 * NN * p.ry;
                        const double waveX = r2ro * Nj[q] * (dxi * sxx + dyi * sxy);
                        const double waveY = r2ro * Nj[q] * (dxi * sxy + dyi * syy);

                        // x-momentum.
                        c21 += Wh * (g * NiDxj + baroX);
                        c22 += Wh * (S + visXU + 2.0 * dxi * TU + dyi * TV + adv1 * NN * p.ux + adv);
                        c23 += Wh * (visXV + dyi * TU + adv1 * NN * p.uy - cor);
                        r2 += Wh * (Uj * (mass - visXU) - visXV * Vj - flux * Uj - g * zj * NiDxj -
                                    baroX * (zj + 2.0 * hj) + NN * windX + waveX + cor * Vj);

                        // y-momentum.
                        c31 += Wh * (g * NiDyj + baroY);
                        c32 += Wh * (visYU + dxi * TV + adv1 * NN * p.vx + cor);
                        c33 += Wh * (S + visYV + dxi * TU + 2.0 * dyi * TV + adv1 * NN * p.vy + adv);
                        r3 += Wh * (Vj * (mass - visYV) - visYU * Uj - flux * Vj - g * zj * NiDyj -
                                    baroY * (zj + 2.0 * hj) + NN * windY + waveY - cor * Uj);
                    }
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
