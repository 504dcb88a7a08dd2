#include "pipes_sills.h"

#include "depth_floor.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Entries of one pair in the land-boundary list (0-based), -1 when absent.
struct PairPositions {
    int p = -1, q = -1;
};

// Scans NBV2 from the start and stops as soon as both nodes were seen.
PairPositions locatePair(const int32_t* NBV2, int NN2, int p, int q)
{
    PairPositions r;
    for (int l = 0; l < NN2; ++l) {
        if (NBV2[l] == p)
            r.p = l;
        if (NBV2[l] == q)
            r.q = l;
        if (r.p >= 0 && r.q >= 0)
            break;
    }
    return r;
}

// Time-filtered level of node n (1-based).
double filteredLevel(const PipesSillsArgs& a, int n)
{
    const int k = 3 * (n - 1);
    return 0.5 * a.GRHS[k] + 0.25 * (a.EUV1[k] + a.EUV2[k]);
}

// A discharge per unit width as a velocity over the total depth; the depth
// is never taken below the node's minimum water column.
double perDepth(const PipesSillsArgs& a, double q, double depth, int n)
{
    const double floor = minimumDepth(a.Rugosidade[n - 1]);
    const double d = std::max(depth, floor);
    return d > 0.0 ? q / d : 0.0;
}

// Cosine blend from the discharge stored at the latest reversal to the
// current one over the transition time T; clears the reversal time once
// the blend no longer applies.
double blendReversal(double Tempo, double& t0, double stored, double T, double S)
{
    if (T >= Tempo - t0 && t0 > 0.0 && T > 0.0) {
        const double w = 0.5 * std::cos(kPi * (Tempo - t0) / T) - 0.5;
        return stored * (1.0 + w) - S * w;
    }
    t0 = 0.0;
    return S;
}

bool levelNodeValid(const PipesSillsArgs& a, int n)
{
    return n >= 1 && (a.NN <= 0 || n <= a.NN);
}

} // namespace

double sillDischarge(double u, double d, double c, double q)
{
    const double r = std::max(d - c, 0.0) / std::max(u - c, 1e-5);
    const double r2 = r * r;
    const double F = 1.0 + 0.0389 * r - 0.9384 * r2 + 2.1744 * r2 * r - 1.8823 * r2 * r2;
    const double head = std::max(u - std::max(c, d), 0.0);
    if (head <= 0.0)
        return 0.0;
    return F * q * ((u - c) + std::max(0.5 * (d - c), 0.0)) * std::sqrt(head);
}

DuctSection ductSection(int32_t TipoDuto, double A, double R, double depth)
{
    DuctSection w;
    if (!(A > 0.0) || !(R > 0.0) || !(depth > 0.0))
        return w; // no section, or no water at an end
    if (TipoDuto == 0) {
        // Rectangle of area A and hydraulic radius R': height a, width b.
        const double Rp = std::min(0.25 * std::sqrt(A), R);
        // A - 16 R'^2 vanishes for a square section and may come out as a
        // rounding error below zero.
        const double s = std::sqrt(std::max(0.0, A * (A - 16.0 * Rp * Rp)));
        const double height = (A - s) / (4.0 * Rp);
        if (depth < height) {
            const double b = (A + s) / (4.0 * Rp);
            w.area = depth * b;
            w.radius = w.area / (b + 2.0 * depth);
        } else {
            w.area = A;
            w.radius = R;
        }
        return w;
    }
    // Equal circular barrels of radius 2R.
    if (depth >= 4.0 * R) {
        w.area = A;
        w.radius = R;
        return w;
    }
    const double alpha = std::asin(std::clamp((2.0 * R - depth) / (2.0 * R), -1.0, 1.0));
    const double barrels = std::trunc(A / (kPi * 4.0 * R * R));
    w.area = barrels * 2.0 * R * R * (kPi - 2.0 * alpha);
    w.radius = R;
    return w;
}

double ductDischarge(const DuctSection& w, double dh, double K, double length, double wallRoughness, double g)
{
    if (!(w.area > 0.0) || !(w.radius > 0.0))
        return 0.0;
    // Wall friction from the Chezy coefficient 18 log10(6 R / roughness),
    // kept at 10 or more like the bed's (a wall rougher than the section is
    // wide would give a vanishing or negative coefficient); a smooth wall
    // (zero roughness) has none.
    double friction = 0.0;
    if (wallRoughness > 0.0 && length > 0.0) {
        const double C = 18.0 * std::log10(std::max(6.0 * w.radius / wallRoughness, 3.593813664));
        friction = 8.0 * g / (C * C) * length / (4.0 * w.radius);
    }
    double losses = std::max(K, 0.0) + friction;
    // Without any loss the conveyance has no bound: the flow leaving the
    // duct loses at least its velocity head.
    if (!std::isfinite(losses))
        return 0.0;
    if (!(losses > 0.0))
        losses = 1.0;
    return w.area * std::sqrt(2.0 * g * std::fabs(dh) / losses);
}

int32_t pipesAndSills(const PipesSillsArgs& a)
{
    int32_t missing = 0;
    auto report = [&](int node) {
        if (missing == 0)
            missing = node != 0 ? node : KELVRA_STRUCTURES_NODE_ZERO;
    };

    // Sills.
    int M = 1;
    for (int i = 1; i <= a.nSoleira; ++i) {
        const int last = a.IFNOSOL[i - 1];
        const int A = a.NONIVELASOL[i - 1], B = a.NONIVELBSOL[i - 1];
        const int firstEntry = M;
        M = last + 1;
        if (!levelNodeValid(a, A) || !levelNodeValid(a, B)) {
            report(!levelNodeValid(a, A) ? A : B);
            continue;
        }
        const double hA = filteredLevel(a, A), hB = filteredLevel(a, B);
        const int gate = a.PortaBasculanteSol[i - 1];
        double g = gate != 0 ? a.AltBas[i - 1] : 0.0;
        double S = 0.0;
        if (hA > hB + 0.001) {
            if (gate == 2)
                g = 0.0;
            S = sillDischarge(hA, hB, a.CTCRISTA[i - 1] + g, a.QSOL[i - 1]);
        } else if (hB > hA + 0.001) {
            if (gate == 1)
                g = 0.0;
            S = sillDischarge(hB, hA, a.CTCRISTA[i - 1] + g, a.QSOL[i - 1]);
        }
        const int kA = 3 * (A - 1), kB = 3 * (B - 1);
        if ((hA - hB) * (a.EUV1[kA] - a.EUV1[kB]) <= 0.0) {
            a.TREVSOL[i - 1] = a.Tempo;
            a.QREVSOL[i - 1] = S;
        }
        S = blendReversal(a.Tempo, a.TREVSOL[i - 1], a.QREVSOL[i - 1], a.TempoTransicaoSol[i - 1], S);

        for (int j = 0; j < (last - firstEntry + 2) / 2; ++j) {
            const int p = a.NOSOL[firstEntry + 2 * j - 1], q = a.NOSOL[firstEntry + 2 * j];
            const PairPositions pos = locatePair(a.NBV2, a.NN2, p, q);
            if (pos.p < 0 || pos.q < 0 || !levelNodeValid(a, p) || !levelNodeValid(a, q)) {
                report(pos.p < 0 || !levelNodeValid(a, p) ? p : q);
                continue;
            }
            double vp, vq;
            if (hA > hB + 0.001) {
                vp = S;
                vq = -S;
            } else {
                vq = S;
                vp = -S;
            }
            if (a.MQBV2 == 0) {
                vp = perDepth(a, vp, a.Z[p - 1] + a.GRHS[3 * (p - 1)], p);
                vq = perDepth(a, vq, a.Z[q - 1] + a.GRHS[3 * (q - 1)], q);
            }
            a.BV2[pos.p] = vp;
            a.BV2[pos.q] = vq;
        }
    }

    // Ducts.
    M = 1;
    for (int i = 1; i <= a.nDuto; ++i) {
        const int last = a.IFNODUTO[i - 1];
        const int A = a.NONIVELADUTO[i - 1], B = a.NONIVELBDUTO[i - 1];
        const int firstEntry = M;
        M = last + 1;
        if (last < firstEntry)
            continue;
        if (!levelNodeValid(a, A) || !levelNodeValid(a, B)) {
            report(!levelNodeValid(a, A) ? A : B);
            continue;
        }
        const double hA = filteredLevel(a, A), hB = filteredLevel(a, B);
        const double dh = hA - hB;
        const double dE = a.EUV1[3 * (A - 1)] - a.EUV1[3 * (B - 1)];
        const double rho = dh * dE;
        const double K = a.CargaDuto[i - 1], L = a.compDuto[i - 1], rough = a.RugDuto[i - 1];
        const int gate = a.PortaBasculanteDuto[i - 1];

        for (int j = 0; j < (last - firstEntry + 2) / 2; ++j) {
            const int ep = firstEntry + 2 * j, eq = ep + 1; // 1-based entries of NODUTO and fvduto
            const int p = a.NODUTO[ep - 1], q = a.NODUTO[eq - 1];
            const PairPositions pos = locatePair(a.NBV2, a.NN2, p, q);
            if (pos.p < 0 || pos.q < 0 || !levelNodeValid(a, p) || !levelNodeValid(a, q)) {
                report(pos.p < 0 || !levelNodeValid(a, p) ? p : q);
                continue;
            }
            const double Hp = filteredLevel(a, p) + a.Z[p - 1], Hq = filteredLevel(a, q) + a.Z[q - 1];
            double Q = 0.0;
            if (!(a.Rugosidade[p - 1] >= Hp || a.Rugosidade[q - 1] >= Hq)) {
                const DuctSection w =
                    ductSection(a.TipoDuto[i - 1], a.ahDuto[i - 1], a.RHDuto[i - 1], std::min(Hp, Hq));
                if ((gate == 1 && hA > hB) || (gate == 2 && hB > hA))
                    Q = 0.0;
                else
                    Q = std::copysign(ductDischarge(w, dh, K, L, rough, a.Gravidade), dh);
                if (rho < 0.0) {
                    a.TREVDUTO[i - 1] = a.Tempo;
                    a.QREVDUTO[i - 1] = std::copysign(ductDischarge(w, dE, K, L, rough, a.Gravidade), dE);
                }
                Q = blendReversal(a.Tempo, a.TREVDUTO[i - 1], a.QREVDUTO[i - 1], a.TempoTransicao[i - 1], Q);
            }
            double vp = Q * a.fvduto[ep - 1], vq = -(Q * a.fvduto[eq - 1]);
            if (a.MQBV2 == 0) {
                vp = perDepth(a, vp, Hp, p);
                vq = perDepth(a, vq, Hq, q);
            }
            a.BV2[pos.p] = vp;
            a.BV2[pos.q] = vq;
            // A node listed more than once on the land boundary carries one value.
            for (int l = 0; l < a.NN2; ++l) {
                if (a.NBV2[l] == p)
                    a.BV2[l] = a.BV2[pos.p];
                else if (a.NBV2[l] == q)
                    a.BV2[l] = a.BV2[pos.q];
            }
        }
    }
    return missing;
}

} // namespace corvane::kelvra
