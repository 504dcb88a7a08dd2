/*
 * Turns rows of the assembled system into boundary conditions by overwriting them and their
 * right-hand sides in place. Node n owns unknowns and rows 3n-2 (level), 3n-1 (U) and 3n (V). Open
 * boundaries replace the level row and sometimes one momentum row; land boundaries recast both
 * momentum rows as a tangential and a normal equation; the dry test finally pins nodes without
 * enough water. Assembly must be complete beforehand, because some land rows are combinations of
 * the assembled momentum rows.
 */
#include "boundary.h"

#include "Kelvra.h"
#include "depth_floor.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

bool isZeroTangential(int t)
{
    return t == 3 || t == 5 || t == 6 || t == 9 || t == 13 || t == 15 || t == 16 || t == 19;
}

// One equation row of the system.
struct Row : SystemRow {
    void clear() const { std::fill(val, val + length, 0.0); }
    void set(int c, double v) const
    {
        // A column the row does not store is dropped silently, so a condition can only couple
        // nodes that already share matrix entries.
        if (const int k = slot(c); k >= 0)
            val[k] = v;
    }
};

Row row(HydroState& s, int q)
{
    return Row{systemRow(s, q)};
}

// The caller must set the right-hand side, which still holds its assembled value.
void unitRow(HydroState& s, int q)
{
    const Row r = row(s, q);
    r.clear();
    r.set(q, 1.0);
}

// Zero tangential velocity -s U + c V = 0 at node n in row q.
void zeroTangential(StepArgs& a, HydroState& s, int q, int n, double c, double sn)
{
    const Row r = row(s, q);
    r.clear();
    r.set(3 * n - 1, -sn);
    r.set(3 * n, c);
    a.GRHS[q - 1] = 0.0;
}

void openBoundary(StepArgs& a, HydroState& s)
{
    if (a.TipoFA < 1)
        return;
    for (int i = 1; i <= a.NN1; ++i) {
        const int n = a.NBV1[i - 1];
        // TEMPORAD blends prescribed and radiated level: 0 imposes BV1 + WMSL, while 0.25 keeps 75
        // % of it and adds FABC, which already carries its own weight. FABC then holds the imposed
        // level, so radiatedLevels must refill it before another call.
        const double zb = (a.BV1[i - 1] + a.WMSL[n - 1]) * (1.0 - a.TEMPORAD[i - 1]) + s.FABC[i - 1];
        s.FABC[i - 1] = zb;
        unitRow(s, 3 * n - 2);
        a.GRHS[3 * n - 3] = zb;
        if (a.NODREP[n - 1] >= 100)
            continue;
        const double c = a.CNX[n - 1], sn = a.SNX[n - 1];
        const double un = c * s.GUESS[3 * n - 2] + sn * s.GUESS[3 * n - 1];
        // Inflow or still water gets no tangential velocity; outflow keeps its assembled momentum
        // rows unless MNX1 is 2. The row is picked so that the larger of the two coefficients
        // lands on the diagonal: c = 0.6, sn = 0.8 uses the U row.
        if (un <= 0.0 || a.MNX1[i - 1] == 2)
            zeroTangential(a, s, std::fabs(sn) >= std::fabs(c) ? 3 * n - 1 : 3 * n, n, c, sn);
    }
}

// Start (0-based entry index) and length of the piece holding entry j.
struct Piece {
    int first, last; // 1-based entries
};

void landBoundary(StepArgs& a, HydroState& s)
{
    if (a.NN2CT < 1 || a.NN2 < 1)
        return;
    const Mat<const int32_t> nbv2{a.NBV2, a.NN2};
    const int NN2 = a.NN2;
    auto nodeOf = [&](int j) { return nbv2(j, 1); };
    auto kindOf = [&](int j) { return nbv2(j, 2); };
    auto depthAt = [&](int n) { return s.VN5[n - 1] + s.GUESS[3 * (n - 1)]; };

    int remembered = 0;
    int entry = 0;
    for (int piece = 1; piece <= a.NN2CT; ++piece) {
        const int count = std::abs(a.NN2C[piece - 1]);
        const Piece pc{entry + 1, std::min(entry + count, NN2)};
        for (int j = pc.first; j <= pc.last; ++j) {
            const int n = nodeOf(j), t = kindOf(j);
            if (t >= 10) {
                // Kinds from 10 up are handled once when the same node comes up again; a second
                // pass would combine rows that have already been replaced.
                if (n == remembered)
                    continue;
                remembered = n;
            }
            const double d = minimumDepth(a.Rugosidade[n - 1]);
            const bool shallow = depthAt(n) < 1.5 * d;

            // Node that lends its normal to the entry.
            int m = n;
            if (a.NODREP[n - 1] > 100) {
                // Prefers the next entry and falls back to the previous one at the end of the
                // piece or when the next is such a node too. A neighbour of kind 2 lends nothing,
                // and the node keeps its own normal.
                int cand = j + 1;
                if (j == pc.last || (j + 1 <= NN2 && a.NODREP[nodeOf(j + 1) - 1] > 100))
                    cand = j - 1;
                if (cand >= 1 && cand <= NN2 && kindOf(cand) != 2)
                    m = nodeOf(cand);
            }

            // Normal of the neighbour with the larger discharge.
            if (t == 4 || t == 14) {
                const int p = nodeOf(std::max(j - 1, 1)), q = nodeOf(std::min(j + 1, NN2));
                auto discharge = [&](int k) {
                    const double u = s.GUESS[3 * (k - 1) + 1], v = s.GUESS[3 * (k - 1) + 2];
                    // The small depth floor keeps a dry neighbour from yielding a negative
                    // discharge.
                    return std::max(depthAt(k), std::min(s.VN6[k - 1], 0.03)) * std::sqrt(u * u + v * v);
                };
                const int from = discharge(p) >= discharge(q) ? p : q;
                // The copied normal stays in CNX and SNX, so later entries and later readers of
                // these arrays see it.
                a.CNX[m - 1] = a.CNX[from - 1];
                a.SNX[m - 1] = a.SNX[from - 1];
            }

            const double c = a.CNX[m - 1], sn = a.SNX[m - 1];
            double H = s.GUESS[3 * (n - 1)] + s.VN5[m - 1];
            // The larger normal component goes on the diagonal of both rows: for c = 0.8, sn = 0.6
            // the normal equation takes the U row and the tangential one the V row.
            const bool alongX = std::fabs(c) >= std::fabs(sn);
            const int tangRow = alongX ? 3 * n : 3 * n - 1;
            const int normRow = alongX ? 3 * n - 1 : 3 * n;

            // Tangential row.
            if (isZeroTangential(t) || shallow) {
                zeroTangential(a, s, tangRow, n, c, sn);
            } else if (a.NN2T[j - 1] == 1 && a.ModoVertices == 1 && j > 1 && j < NN2) {
                // Vertex: the tangential discharge interpolated between the
                // neighbouring entries.
                const int p = nodeOf(j - 1), q = nodeOf(j + 1);
                const double dp = std::hypot(a.X[n - 1] - a.X[p - 1], a.Y[n - 1] - a.Y[p - 1]);
                const double dq = std::hypot(a.X[n - 1] - a.X[q - 1], a.Y[n - 1] - a.Y[q - 1]);
                // The nearer neighbour weighs more: dp = 10 and dq = 30 give wp = 0.75 and wq =
                // 0.25.
                const double wp = dq / (dp + dq), wq = dp / (dp + dq);
                const double Hp = depthAt(p), Hq = depthAt(q);
                const Row r = row(s, tangRow);
                r.clear();
                r.set(3 * n - 1, -sn * H);
                r.set(3 * n, c * H);
                r.set(3 * p - 1, wp * Hp * a.SNX[p - 1]);
                r.set(3 * p, -wp * Hp * a.CNX[p - 1]);
                r.set(3 * q - 1, wq * Hq * a.SNX[q - 1]);
                r.set(3 * q, -wq * Hq * a.CNX[q - 1]);
                a.GRHS[tangRow - 1] = 0.0;
            } else {
                // Tangential momentum: c (y-row) - s (x-row), as assembled.
                const Row rx = row(s, 3 * n - 1), ry = row(s, 3 * n), rt = row(s, tangRow);
                // The three rows of a node share their columns.
                for (int k = 0; k < rt.length; ++k)
                    rt.val[k] = c * ry.val[k] - sn * rx.val[k];
                a.GRHS[tangRow - 1] = c * a.GRHS[3 * n - 1] - sn * a.GRHS[3 * n - 2];
            }

            // Normal row.
            const Row r = row(s, normRow);
            r.clear();
            double qb = a.BV2[j - 1];
            if (a.MQBV2 == 1) {
                if (shallow) {
                    H = std::max(H, minimumDepth(a.Rugosidade[m - 1]));
                    a.DryNode[m - 1] = 1;
                    *a.codErro = KELVRA_SHALLOW_NODE;
                }
                // BV2 is a discharge per unit width here: 0.6 over a column of 2 gives a normal
                // velocity of 0.3.
                qb = a.BV2[j - 1] / H;
            }
            if (!isFloodingBank(t)) {
                r.set(3 * n - 1, c);
                r.set(3 * n, sn);
                a.GRHS[normRow - 1] = qb;
            } else {
                const double w = std::fabs(a.DT * a.HN[m - 1]);
                // Once the level exceeds ZALAGA, the normal velocity becomes qb + lev (z - z_old)
                // / w, so a rising level drives flow along the normal. Level 1.2, ZALAGA 1.0 and H
                // = 2 give lev = 0.1. Below ZALAGA lev is 0 and only qb remains.
                const double lev = std::max(0.0, (s.VQ[3 * (n - 1)] - a.ZALAGA[j - 1]) / std::max(H, 0.01));
                r.set(3 * n - 2, -lev);
                r.set(3 * n - 1, w * c);
                r.set(3 * n, w * sn);
                a.GRHS[normRow - 1] = w * qb - lev * a.EUV1[3 * (n - 1)];
            }
        }
        entry += count;
    }
}

void dryTest(StepArgs& a, HydroState& s, int& efi, bool& forcedEfi)
{
    // The test runs only for a value above 0.995.
    if (a.PermeabilidadeMeioPoroso <= 0.995)
        return;
    int e = efi;
    const int eqf = a.EQF;
    for (int n = 1; n <= a.NN; ++n) {
        const double H = s.VN5[n - 1] + s.VQ[3 * (n - 1)];
        const double d = minimumDepth(a.Rugosidade[n - 1]);
        // Two thresholds: below 1.5 d the node is merely reported, at d or less it is also pinned.
        // With d = 0.04 these are 0.06 and 0.04.
        if (H >= 1.5 * d)
            continue;
        *a.codErro = KELVRA_SHALLOW_NODE;
        if (H > d)
            continue;
        a.DryNode[n - 1] = 1;
        // The local copy e makes this happen at most once per call; forcedEfi tells the caller
        // that efi was raised here and not by its own choice.
        if (e <= 0 && eqf <= 0) {
            e = 1;
            efi = 1;
            forcedEfi = true;
        }
        for (int r = 3 * n - 2; r <= 3 * n; ++r)
            unitRow(s, r);
        // Fixes the level so that the column equals d: VN5 = 0.30 and d = 0.04 give -0.26. Both
        // velocities are set to zero.
        a.GRHS[3 * n - 3] = d - s.VN5[n - 1];
        a.GRHS[3 * n - 2] = 0.0;
        a.GRHS[3 * n - 1] = 0.0;
    }
}

} // namespace

void CONDCONT(StepArgs& a, HydroState& s, int& efi, bool& forcedEfi)
{
    if (a.NN1 >= 1)
        openBoundary(a, s);
    // Cleared before landBoundary because that stage and dryTest both set flags.
    std::fill(a.DryNode, a.DryNode + a.NN, 0);
    landBoundary(a, s);
    // Runs last so that the rows of a dry node override whatever the boundary stages wrote there.
    dryTest(a, s, efi, forcedEfi);
}

} // namespace corvane::kelvra
