// Horizontal smoothing of the layered velocities: every element proposes a
// value for each of its nodes from the velocities along its edges (and, in a
// quadrilateral, its centre lines), weighted by the element's lengths; each
// node takes the mean of its elements' proposals.
#include "layered.h"

#include <cmath>

namespace corvane::kelvra {

namespace {

// Eighth-point estimate from node a along the line a, b, c.
inline double eighth(const double* u, int a, int b, int c)
{
    return 0.625 * u[a] + 0.5 * u[b] - 0.125 * u[c];
}

// 1-2-1 mean of the middle node b of a, b, c.
inline double middle(const double* u, int b, int a, int c)
{
    return 0.5 * u[b] + 0.25 * (u[a] + u[c]);
}

// Proposals of one element for one component; u, L indexed by local node 1..9.
void triangleProposals(const double* u, const double L12, double L23, double L31, double* out)
{
    out[1] = (L12 * eighth(u, 1, 6, 3) + L31 * eighth(u, 1, 4, 2)) / (L12 + L31);
    out[2] = (L12 * eighth(u, 2, 5, 3) + L23 * eighth(u, 2, 4, 1)) / (L12 + L23);
    out[3] = (L23 * eighth(u, 3, 6, 1) + L31 * eighth(u, 3, 5, 2)) / (L23 + L31);
    out[4] = middle(u, 4, 1, 2);
    out[5] = middle(u, 5, 2, 3);
    out[6] = middle(u, 6, 3, 1);
}

struct QuadLengths {
    double L12, L23, L34, L41, L57, L68;
};

void quadProposals(const double* u, const QuadLengths& l, double* out)
{
    out[1] = (l.L12 * eighth(u, 1, 8, 4) + l.L41 * eighth(u, 1, 5, 2)) / (l.L12 + l.L41);
    out[2] = (l.L23 * eighth(u, 2, 5, 1) + l.L12 * eighth(u, 2, 6, 3)) / (l.L12 + l.L23);
    out[3] = (l.L23 * eighth(u, 3, 7, 4) + l.L34 * eighth(u, 3, 6, 2)) / (l.L23 + l.L34);
    out[4] = (l.L34 * eighth(u, 4, 8, 1) + l.L41 * eighth(u, 4, 7, 3)) / (l.L34 + l.L41);
    out[5] = (l.L57 * middle(u, 5, 1, 2) + l.L12 * eighth(u, 5, 9, 7)) / (l.L12 + l.L57);
    out[6] = (l.L68 * middle(u, 6, 2, 3) + l.L23 * eighth(u, 6, 9, 8)) / (l.L23 + l.L68);
    out[7] = (l.L57 * middle(u, 7, 3, 4) + l.L34 * eighth(u, 7, 9, 5)) / (l.L34 + l.L57);
    out[8] = (l.L68 * middle(u, 8, 4, 1) + l.L41 * eighth(u, 8, 9, 6)) / (l.L41 + l.L68);
    out[9] = (l.L68 * middle(u, 9, 5, 7) + l.L57 * middle(u, 9, 6, 8)) / (l.L57 + l.L68);
}

} // namespace

void smoothLayeredVelocities(const StepArgs& a, HydroState& s)
{
    const int NN = a.NN, NE = a.NE;
    const Mat<const int32_t> elem{a.Elementos, NE};
    double* S1 = s.N3D[0].data();
    double* S2 = s.N3D[1].data();
    auto dist = [&](int p, int q) { return std::hypot(a.X[p - 1] - a.X[q - 1], a.Y[p - 1] - a.Y[q - 1]); };

    for (int k = 2; k <= a.NPV; ++k) {
        double* U = a.U0 + static_cast<std::ptrdiff_t>(k - 1) * NN;
        double* V = a.V0 + static_cast<std::ptrdiff_t>(k - 1) * NN;
        for (int n = 0; n < NN; ++n)
            S1[n] = S2[n] = 0.0;
        for (int e = 1; e <= NE; ++e) {
            const bool quad = elem(e, 7) != 0;
            const int nk = quad ? 9 : 6;
            int nd[10];
            double u[10], v[10], pu[10], pv[10];
            for (int i = 1; i <= nk; ++i) {
                nd[i] = elem(e, i);
                u[i] = U[nd[i] - 1];
                v[i] = V[nd[i] - 1];
            }
            if (quad) {
                const QuadLengths l{dist(nd[1], nd[2]), dist(nd[2], nd[3]), dist(nd[3], nd[4]),
                                    dist(nd[4], nd[1]), dist(nd[5], nd[7]), dist(nd[6], nd[8])};
                quadProposals(u, l, pu);
                quadProposals(v, l, pv);
            } else {
                const double L12 = dist(nd[1], nd[2]), L23 = dist(nd[2], nd[3]), L31 = dist(nd[3], nd[1]);
                triangleProposals(u, L12, L23, L31, pu);
                triangleProposals(v, L12, L23, L31, pv);
            }
            for (int i = 1; i <= nk; ++i) {
                S1[nd[i] - 1] += pu[i];
                S2[nd[i] - 1] += pv[i];
            }
        }
        for (int n = 0; n < NN; ++n) {
            const int c = elementCount(a.NODREP[n]);
            if (c > 0) {
                S1[n] /= c;
                S2[n] /= c;
            } else { // a node in no element keeps its values
                S1[n] = U[n];
                S2[n] = V[n];
            }
        }
        for (int j = 0; j < a.NN2; ++j) {
            const int n = a.NBV2[j] - 1;
            S1[n] = U[n];
            S2[n] = V[n];
        }
        for (int n = 0; n < NN; ++n) {
            U[n] = S1[n];
            V[n] = S2[n];
        }
    }
}

} // namespace corvane::kelvra
