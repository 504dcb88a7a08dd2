/*
 * Smooths nodal values by moving each free node towards the weighted mean of its element
 * neighbours. A pass first gathers the sums pair by pair through addPair, reading v only, and then
 * updates v in one final loop, so the result does not depend on the order of elements apart from
 * rounding.
 */
#include "mesh_smoothing.h"

#include <cmath>
#include <cstring>

namespace corvane::small {

bool elementCountsAgree(const ElementTable& t, int32_t NN, const int32_t* given, double* work)
{
    std::memset(work, 0, sizeof(double) * static_cast<size_t>(NN));
    countElementEntries(t, work);
    // The sign is tested separately because -200 % 100 is 0 and would match a node that is in no
    // element.
    for (int32_t i = 0; i < NN; ++i)
        if (given[i] < 0 || given[i] % 100 != static_cast<int32_t>(work[i]))
            return false;
    return true;
}

namespace {

// Adds the pair (i, k) of one element to both nodes' sums, each in the role
// the pass gives it. Node numbers are 1-based.
inline void addPair(int32_t i, int32_t k, double wik, const double* v, double* num, double* den, const uint8_t* role)
{
    const uint8_t free = kFreeNode;
    const uint8_t ri = role ? role[i - 1] : free, rk = role ? role[k - 1] : free;
    // A node that is not free gathers nothing, so its denominator stays 0 and the final loop
    // leaves it alone.
    if (ri == kFreeNode && rk != kExcludedNode) {
        num[i - 1] += wik * v[k - 1];
        den[i - 1] += wik;
    }
    if (rk == kFreeNode && ri != kExcludedNode) {
        num[k - 1] += wik * v[i - 1];
        den[k - 1] += wik;
    }
}

} // namespace

void smoothingPass(const SmoothingMesh& m, NeighbourWeights weights, double w, double* v, double* num, double* den,
                   const uint8_t* role)
{
    const size_t nn = static_cast<size_t>(m.NN);
    std::memset(num, 0, sizeof(double) * nn);
    std::memset(den, 0, sizeof(double) * nn);
    const bool byDistance = weights == NeighbourWeights::InverseDistance;
    const ElementTable& t = m.elements;
    for (int32_t e = 1; e <= t.NE; ++e) {
        int32_t nodes[9];
        const int n = t.nodeCount(e);
        for (int c = 0; c < n; ++c)
            nodes[c] = t.node(e, c + 1);
        // Each unordered pair once: the weight is symmetric.
        for (int a = 0; a < n; ++a) {
            const int32_t i = nodes[a];
            for (int b = a + 1; b < n; ++b) {
                const int32_t k = nodes[b];
                // A node number repeated within an element must not make the node its own
                // neighbour.
                if (k == i)
                    continue;
                double wik = 1.0;
                if (byDistance) {
                    const double dx = m.X[k - 1] - m.X[i - 1], dy = m.Y[k - 1] - m.Y[i - 1];
                    const double d = std::sqrt(dx * dx + dy * dy);
                    // The negated test skips NaN distances along with zero ones.
                    if (!(d > 0.0))
                        continue;
                    wik = 1.0 / d;
                }
                addPair(i, k, wik, v, num, den, role);
            }
        }
    }
    // With v = 2, num = 12, den = 3 and w = 0.5, the mean is 4 and the new value 3.
    for (size_t i = 0; i < nn; ++i)
        if (den[i] > 0.0)
            v[i] = (1.0 - w) * v[i] + w * (num[i] / den[i]);
}

void smoothingPasses(const SmoothingMesh& m, NeighbourWeights weights, double w, int32_t passes, double* v, double* num,
                     double* den, const uint8_t* role)
{
    // Each pass starts from the previous result; when v is X or Y, the distance weights follow the
    // moved coordinates.
    for (int32_t p = 0; p < passes; ++p)
        smoothingPass(m, weights, w, v, num, den, role);
}

} // namespace corvane::small
