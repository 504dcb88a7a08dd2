/*
 * Damps the solution in GRHS after a solve: each element mixes the end and middle values of its
 * lines, and the nodes take the mean over their elements. postSolve is the entry; it corrects the
 * discharge nodes first, then runs as many passes of each smoothing as scheduledPasses grants.
 * GRHS holds level, U and V node by node, and VN5 plus level is the depth. A pass gathers element
 * values in SOL while GRHS keeps the old ones, then reimposes the boundary conditions, so SOL is
 * overwritten on the way.
 */
#include "smoothing.h"

#include "boundary.h"

#include <climits>
#include <cmath>

namespace corvane::kelvra {

namespace {

// The lines of an element: end a, middle m, end b (local numbers).
struct Line {
    int a, m, b;
};
constexpr Line kTriangleLines[3] = {{1, 4, 2}, {2, 5, 3}, {3, 6, 1}};
// The two inner lines through node 9 make nodes 5 to 8 the middle of a side and the end of an
// inner line, so all nine nodes lie on exactly two lines. In the triangle, nodes 4 to 6 lie on
// one.
constexpr Line kQuadLines[6] = {{1, 5, 2}, {2, 6, 3}, {3, 7, 4}, {4, 8, 1}, {5, 9, 7}, {6, 9, 8}};

// Interface operator of one element on the field f at its nodes: out[k] is
// the element's value for local node k+1.
void interfaceOperator(int nk, const double* x, const double* y, const double* f, double alpha, bool flux, double* out)
{
    // Any nk other than 6 takes the nine-node lines, so f must then hold nine values.
    const Line* lines = nk == 6 ? kTriangleLines : kQuadLines;
    const int nl = nk == 6 ? 3 : 6;
    double value[9][2] = {}, length[9][2] = {};
    int on[9] = {};
    for (int l = 0; l < nl; ++l) {
        const int a = lines[l].a - 1, m = lines[l].m - 1, b = lines[l].b - 1;
        const double L = std::hypot(x[b] - x[a], y[b] - y[a]);
        // With flux set and an end near zero, the middle value replaces the mean of the ends, so
        // mid stays f[m] and the zero does not pull it down.
        const double ends = (flux && std::fabs(f[a] * f[b]) < 1e-12) ? 2.0 * f[m] : f[a] + f[b];
        // The weights of each formula sum to 1, so a constant field passes unchanged, and alpha =
        // 0 changes nothing. With ends 0, middle 1, alpha = 0.5 and no flux, all three values
        // become 0.5.
        const double endA = (1.0 - 0.75 * alpha) * f[a] + alpha * f[m] - 0.25 * alpha * f[b];
        const double endB = (1.0 - 0.75 * alpha) * f[b] + alpha * f[m] - 0.25 * alpha * f[a];
        const double mid = (1.0 - alpha) * f[m] + 0.5 * alpha * ends;
        const int nodes[3] = {a, m, b};
        const double vals[3] = {endA, mid, endB};
        for (int t = 0; t < 3; ++t) {
            const int k = nodes[t];
            if (on[k] < 2) {
                value[k][on[k]] = vals[t];
                length[k][on[k]] = L;
                ++on[k];
            }
        }
    }
    for (int k = 0; k < nk; ++k) {
        if (on[k] == 1)
            out[k] = value[k][0];
        else if (on[k] == 2) {
            // Each value is weighted by the other line's length, so the shorter line counts more:
            // L1 = 1 and L2 = 3 give weights 0.75 and 0.25. If both lengths are zero, the plain
            // mean avoids 0/0.
            const double L1 = length[k][0], L2 = length[k][1];
            out[k] =
                L1 + L2 > 0.0 ? (L2 * value[k][0] + L1 * value[k][1]) / (L1 + L2) : 0.5 * (value[k][0] + value[k][1]);
        } else {
            out[k] = f[k];
        }
    }
}

struct ElementNodes {
    int nk;
    int node[9];
    double x[9], y[9];
};

// The node numbers stay 1-based as in the mesh, hence the - 1 wherever they index an array.
ElementNodes elementNodes(const StepArgs& a, int e)
{
    const Mat<const int32_t> elem{a.Elementos, a.NE};
    ElementNodes en{};
    en.nk = elementNodeCount(elem, e);
    for (int k = 0; k < en.nk; ++k) {
        en.node[k] = elem(e, k + 1);
        en.x[k] = a.X[en.node[k] - 1];
        en.y[k] = a.Y[en.node[k] - 1];
    }
    return en;
}

// Makes the smoothed velocity of node n tangential to the boundary.
void tangentialProjection(const StepArgs& a, HydroState& s, int n)
{
    const double c = a.CNX[n - 1], sn = a.SNX[n - 1];
    double& U = s.SOL[3 * (n - 1) + 1];
    double& V = s.SOL[3 * (n - 1) + 2];
    // Solves c U + sn V = 0 for the component with the larger coefficient, which keeps small
    // divisors out, and leaves the other as it is. With c = 0.8, sn = 0.6 and V = 1, U becomes
    // -0.75. If both coefficients are zero, nothing changes.
    if (std::fabs(c) > std::fabs(sn))
        U = -sn * V / c;
    else if (sn != 0.0)
        V = -c * U / sn;
}

// Turns the sums in SOL into means for the unknowns r0 to r1 (0 level, 1 U, 2 V).
void divideByCount(const StepArgs& a, HydroState& s, int r0, int r1)
{
    for (int n = 1; n <= a.NN; ++n) {
        const int c = elementCount(a.NODREP[n - 1]);
        if (c <= 0)
            continue;
        for (int r = r0; r <= r1; ++r)
            s.SOL[3 * (n - 1) + r] /= c;
    }
}

// The operator works on depth times velocity, and each element returns to velocities with its own
// smoothed level before the sums are taken. GRHS is written only at the end, because the boundary
// steps copy values from before the pass out of it.
void passEQF(StepArgs& a, HydroState& s, double alpha)
{
    double* G = a.GRHS;
    for (int n = 0; n < a.NN; ++n)
        s.SOL[3 * n] = s.SOL[3 * n + 1] = s.SOL[3 * n + 2] = 0.0;
    for (int e = 1; e <= a.NE; ++e) {
        const ElementNodes en = elementNodes(a, e);
        double z[9], qx[9], qy[9], zo[9], qxo[9], qyo[9];
        for (int k = 0; k < en.nk; ++k) {
            const int n = en.node[k] - 1;
            const double H = s.VN5[n] + G[3 * n];
            z[k] = G[3 * n];
            qx[k] = H * G[3 * n + 1];
            qy[k] = H * G[3 * n + 2];
        }
        interfaceOperator(en.nk, en.x, en.y, z, alpha, false, zo);
        interfaceOperator(en.nk, en.x, en.y, qx, alpha, true, qxo);
        interfaceOperator(en.nk, en.x, en.y, qy, alpha, true, qyo);
        for (int k = 0; k < en.nk; ++k) {
            const int n = en.node[k] - 1;
            const double H = s.VN5[n] + zo[k];
            s.SOL[3 * n] += zo[k];
            if (H != 0.0) {
                s.SOL[3 * n + 1] += qxo[k] / H;
                s.SOL[3 * n + 2] += qyo[k] / H;
            }
        }
    }
    divideByCount(a, s, 0, 2);
    for (int i = 1; i <= a.NN1; ++i) {
        const int n = a.NBV1[i - 1];
        const double den = s.VN5[n - 1] + s.FABC[i - 1];
        // Keeps the discharge when the level returns to its prescribed value: a smoothed depth of
        // 2.0 against a prescribed 2.5 gives r = 0.8. It needs the smoothed level, so it comes
        // before the line that overwrites it.
        const double r = den != 0.0 ? (s.VN5[n - 1] + s.SOL[3 * (n - 1)]) / den : 1.0;
        s.SOL[3 * (n - 1)] = s.FABC[i - 1];
        s.SOL[3 * (n - 1) + 1] *= r;
        s.SOL[3 * (n - 1) + 2] *= r;
    }
    const Mat<const int32_t> nbv2{a.NBV2, a.NN2};
    for (int j = 1; j <= a.NN2; ++j) {
        const int n = nbv2(j, 1), t = nbv2(j, 2);
        // A non-zero BV2 restores all three unknowns, even over a level set in the loop above.
        // With a zero BV2, codes other than 0 and 10 restore the velocities only, and 0 and 10
        // keep the smoothed level and a tangential velocity.
        if (std::fabs(a.BV2[j - 1]) > 1e-10) {
            for (int r = 0; r < 3; ++r)
                s.SOL[3 * (n - 1) + r] = G[3 * (n - 1) + r];
        } else if (t != 0 && t != 10) {
            s.SOL[3 * (n - 1) + 1] = G[3 * (n - 1) + 1];
            s.SOL[3 * (n - 1) + 2] = G[3 * (n - 1) + 2];
        } else {
            tangentialProjection(a, s, n);
        }
    }
    for (int m = 0; m < 3 * a.NN; ++m)
        G[m] = s.SOL[m];
}

// Smooths the level only; velocities change just at dry nodes and at nodes of the two boundary
// lists.
void passEFI(StepArgs& a, HydroState& s, double alpha)
{
    double* G = a.GRHS;
    for (int n = 0; n < a.NN; ++n)
        s.SOL[3 * n] = 0.0;
    for (int e = 1; e <= a.NE; ++e) {
        const ElementNodes en = elementNodes(a, e);
        double z[9], zo[9];
        for (int k = 0; k < en.nk; ++k)
            z[k] = G[3 * (en.node[k] - 1)];
        interfaceOperator(en.nk, en.x, en.y, z, alpha, false, zo);
        for (int k = 0; k < en.nk; ++k)
            s.SOL[3 * (en.node[k] - 1)] += zo[k];
    }
    for (int n = 1; n <= a.NN; ++n) {
        const int c = elementCount(a.NODREP[n - 1]);
        const double zs = c > 0 ? s.SOL[3 * (n - 1)] / c : G[3 * (n - 1)];
        s.SOL[3 * (n - 1)] = zs;
        // A dry node does not take the mean: its own level rises by 1e-5, and its velocity is
        // scaled by the resulting depth over the depth the mean would give.
        if (a.DryNode[n - 1] == 1) {
            G[3 * (n - 1)] += 1e-5;
            const double den = s.VN5[n - 1] + zs;
            if (den != 0.0) {
                const double r = std::fabs((s.VN5[n - 1] + G[3 * (n - 1)]) / den);
                G[3 * (n - 1) + 1] *= r;
                G[3 * (n - 1) + 2] *= r;
            }
        } else {
            G[3 * (n - 1)] = zs;
        }
    }
    for (int i = 1; i <= a.NN1; ++i) {
        const int n = a.NBV1[i - 1];
        const double den = s.VN5[n - 1] + s.FABC[i - 1];
        // GRHS already holds the new level here, so the ratio reads it from there and not from SOL
        // as passEQF does.
        const double r = den != 0.0 ? std::fabs((s.VN5[n - 1] + G[3 * (n - 1)]) / den) : 1.0;
        G[3 * (n - 1)] = s.FABC[i - 1];
        G[3 * (n - 1) + 1] *= r;
        G[3 * (n - 1) + 2] *= r;
    }
    const Mat<const int32_t> nbv2{a.NBV2, a.NN2};
    for (int j = 1; j <= a.NN2; ++j) {
        if (std::fabs(a.BV2[j - 1]) <= 1e-10)
            continue;
        const int n = nbv2(j, 1), t = nbv2(j, 2);
        // An entry between two entries of code 5 hands them its level. The next entry receives it
        // before its own turn, so a discharge there is converted with the copied level.
        if (j > 1 && j < a.NN2 && nbv2(j - 1, 2) == 5 && nbv2(j + 1, 2) == 5) {
            G[3 * (nbv2(j - 1, 1) - 1)] = G[3 * (n - 1)];
            G[3 * (nbv2(j + 1, 1) - 1)] = G[3 * (n - 1)];
        }
        if (!isFloodingBank(t)) {
            double qb = a.BV2[j - 1];
            if (a.MQBV2 == 1)
                qb /= s.VN5[n - 1] + G[3 * (n - 1)];
            // Scaling both components by one factor keeps the direction and makes the normal
            // velocity qb: un = 0.5 and qb = 1 double both. A zero un offers nothing to scale.
            const double un = a.CNX[n - 1] * G[3 * (n - 1) + 1] + a.SNX[n - 1] * G[3 * (n - 1) + 2];
            if (un != 0.0) {
                G[3 * (n - 1) + 1] *= qb / un;
                G[3 * (n - 1) + 2] *= qb / un;
            }
        }
    }
}

// Smooths U and V themselves, without the depth, and leaves the level slots of SOL and GRHS alone.
void passVFI(StepArgs& a, HydroState& s, double alpha)
{
    double* G = a.GRHS;
    for (int n = 0; n < a.NN; ++n)
        s.SOL[3 * n + 1] = s.SOL[3 * n + 2] = 0.0;
    for (int e = 1; e <= a.NE; ++e) {
        const ElementNodes en = elementNodes(a, e);
        double u[9], v[9], uo[9], vo[9];
        for (int k = 0; k < en.nk; ++k) {
            u[k] = G[3 * (en.node[k] - 1) + 1];
            v[k] = G[3 * (en.node[k] - 1) + 2];
        }
        interfaceOperator(en.nk, en.x, en.y, u, alpha, true, uo);
        interfaceOperator(en.nk, en.x, en.y, v, alpha, true, vo);
        for (int k = 0; k < en.nk; ++k) {
            s.SOL[3 * (en.node[k] - 1) + 1] += uo[k];
            s.SOL[3 * (en.node[k] - 1) + 2] += vo[k];
        }
    }
    divideByCount(a, s, 1, 2);
    const Mat<const int32_t> nbv2{a.NBV2, a.NN2};
    for (int j = 1; j <= a.NN2; ++j) {
        const int n = nbv2(j, 1), t = nbv2(j, 2);
        if (std::fabs(a.BV2[j - 1]) > 1e-10 || (t != 0 && t != 10)) {
            s.SOL[3 * (n - 1) + 1] = G[3 * (n - 1) + 1];
            s.SOL[3 * (n - 1) + 2] = G[3 * (n - 1) + 2];
        } else {
            tangentialProjection(a, s, n);
        }
    }
    for (int n = 0; n < a.NN; ++n) {
        G[3 * n + 1] = s.SOL[3 * n + 1];
        G[3 * n + 2] = s.SOL[3 * n + 2];
    }
}

void dischargeNodes(StepArgs& a, HydroState& s)
{
    if (a.MQBV2 != 1)
        return;
    const Mat<const int32_t> nbv2{a.NBV2, a.NN2};
    for (int j = 1; j <= a.NN2; ++j) {
        if (std::fabs(a.BV2[j - 1]) <= 1e-10)
            continue;
        const int n = nbv2(j, 1);
        const double den = s.VN5[n - 1] + a.GRHS[3 * (n - 1)];
        if (den == 0.0)
            continue;
        // Keeps the discharge that the velocity had with the level in GUESS: a depth of 2.0 there
        // and 2.5 after the solve give a factor of 0.8.
        const double r = (s.VN5[n - 1] + s.GUESS[3 * (n - 1)]) / den;
        a.GRHS[3 * (n - 1) + 1] *= r;
        a.GRHS[3 * (n - 1) + 2] *= r;
    }
}

void openBoundaryVelocities(StepArgs& a, HydroState& s)
{
    double* G = a.GRHS;
    for (int i = 1; i <= a.NN1; ++i) {
        const int n = a.NBV1[i - 1];
        // The first and last nodes of the list, and those skipped below for zero depth or
        // distance, end with this zero velocity. Nodes with NODREP above 100 keep theirs.
        if (a.NODREP[n - 1] <= 100)
            s.SOL[3 * (n - 1) + 1] = s.SOL[3 * (n - 1) + 2] = 0.0;
    }
    for (int i = 2; i <= a.NN1 - 1; ++i) {
        const int n = a.NBV1[i - 1];
        if (a.NODREP[n - 1] > 100)
            continue;
        // The neighbours are the adjacent list entries, so NBV1 must follow the boundary. Results
        // go to SOL so that the next node still reads unsmoothed values.
        const int p = a.NBV1[i - 2], q = a.NBV1[i];
        auto H = [&](int k) { return s.VN5[k - 1] + G[3 * (k - 1)]; };
        const double Hn = H(n);
        double qxn = Hn * G[3 * (n - 1) + 1], qyn = Hn * G[3 * (n - 1) + 2];
        double qxp = H(p) * G[3 * (p - 1) + 1], qyp = H(p) * G[3 * (p - 1) + 2];
        double qxq = H(q) * G[3 * (q - 1) + 1], qyq = H(q) * G[3 * (q - 1) + 2];
        // A neighbour's vanishing component is replaced by the node's own, so it does not weaken
        // the mean.
        if (std::fabs(qxp) < 1e-12)
            qxp = qxn;
        if (std::fabs(qxq) < 1e-12)
            qxq = qxn;
        if (std::fabs(qyp) < 1e-12)
            qyp = qyn;
        if (std::fabs(qyq) < 1e-12)
            qyq = qyn;
        const double dp = std::hypot(a.X[n - 1] - a.X[p - 1], a.Y[n - 1] - a.Y[p - 1]);
        const double dq = std::hypot(a.X[q - 1] - a.X[n - 1], a.Y[q - 1] - a.Y[n - 1]);
        if (dp + dq <= 0.0 || Hn == 0.0)
            continue;
        // Interpolates linearly between the neighbours, then averages with the node: dp = 1, dq =
        // 3 and discharges 4 and 8 give 5; with 3 at the node the result is 4.
        const double qxi = (dq * qxp + dp * qxq) / (dp + dq), qyi = (dq * qyp + dp * qyq) / (dp + dq);
        s.SOL[3 * (n - 1) + 1] = 0.5 * (qxn + qxi) / Hn;
        s.SOL[3 * (n - 1) + 2] = 0.5 * (qyn + qyi) / Hn;
    }
    for (int i = 1; i <= a.NN1; ++i) {
        const int n = a.NBV1[i - 1];
        if (a.NODREP[n - 1] <= 100) {
            G[3 * (n - 1) + 1] = s.SOL[3 * (n - 1) + 1];
            G[3 * (n - 1) + 2] = s.SOL[3 * (n - 1) + 2];
        }
    }
}

} // namespace

int scheduledPasses(int count, int& counter, bool firstCall)
{
    if (count == 0 || count == INT_MIN)
        return 0;
    if (count > 0) {
        counter = count;
        return count;
    }
    // A negative count means one pass every -count calls. For -3 the first call runs one pass and
    // stores -2; the next two store -1 and 0 and run none; the fourth reaches 1 and runs again.
    const int p = firstCall ? 1 : counter + 1;
    if (p <= 0) {
        counter = p;
        return 0;
    }
    counter = p == 1 ? count + 1 : p;
    return p;
}

void postSolve(StepArgs& a, HydroState& s, int efi, bool forcedEfi)
{
    dischargeNodes(a, s);
    const int nEQF = scheduledPasses(a.EQF, s.smoothing.EQF, a.firstCall);
    for (int k = 0; k < nEQF; ++k)
        passEQF(a, s, a.powerEQF);
    // A pass forced by a drying node leaves the periodic schedule alone.
    int scratch = s.smoothing.EFI;
    const int nEFI =
        forcedEfi ? scheduledPasses(1, scratch, a.firstCall) : scheduledPasses(efi, s.smoothing.EFI, a.firstCall);
    for (int k = 0; k < nEFI; ++k)
        passEFI(a, s, a.powerEFI);
    const int nVFI = scheduledPasses(a.VFI, s.smoothing.VFI, a.firstCall);
    for (int k = 0; k < nVFI; ++k)
        passVFI(a, s, a.powerVFI);
    // Negative, periodic counts also let this run, even in a call where their pass took place.
    if (a.EQF <= 0 && a.VFI <= 0)
        openBoundaryVelocities(a, s);
}

} // namespace corvane::kelvra
