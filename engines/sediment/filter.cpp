/*
 * Smooths a nodal field in place by one-dimensional filters along element sides and, in
 * quadrilaterals, across the element. Each element proposes a value for its nodes, TRAB adds the
 * proposals up, and the node takes their mean. filterPasses turns a code and a running counter
 * into a number of passes; FILTRODISS runs that many, each starting from the previous result, and
 * leaves the field alone when there are none.
 */
#include "filter.h"

#include <cmath>

namespace corvane::tolvik {

int filterPasses(int32_t code, int32_t& counter, bool firstStep)
{
    if (code == 0)
        return 0;
    if (code > 0) {
        counter = code;
        return code;
    }
    // A negative code spaces out single passes. With -3 the first step filters and leaves the
    // counter at -2; the next two steps raise it to -1 and 0 without filtering, and the one after
    // reaches 1 and filters again. A code of -1 filters at each step.
    const int32_t n = firstStep ? 1 : counter + 1;
    counter = n;
    if (n < 1)
        return 0;
    counter = code + 1;
    return 1;
}

namespace {

// Weights of the one-dimensional filters: corner K, far corner -V, own
// mid-side J; a mid-side node takes W of each corner and Q of itself.
struct Weights {
    double J, K, V, W, Q;
    // Both sets of weights add up to 1, so a constant field is unchanged: j = 0.2 gives 0.85 -
    // 0.05 + 0.2 for a corner and 0.1 + 0.1 + 0.8 for a mid-side. With j = 0 the filter does
    // nothing.
    explicit Weights(double j) : J(j), K(1.0 - 0.75 * j), V(0.25 * j), W(0.5 * j), Q(1.0 - j) {}
    // Filter along a side seen from node a: a itself, the far end c, mid-side b.
    double corner(double a, double c, double b) const { return K * a - V * c + J * b; }
    double middle(double a, double c, double b) const { return W * (a + c) + Q * b; }
};

double distance(const MeshView& m, int a, int b)
{
    return std::hypot(m.x(a) - m.x(b), m.y(a) - m.y(b));
}

// a[0..5] at nodes 1-6 of a triangle; out receives the filtered values.
void filterTriangle(const MeshView& m, const int* nd, const Weights& w, const double* a, double* out)
{
    const double L12 = distance(m, nd[0], nd[1]), L13 = distance(m, nd[0], nd[2]), L23 = distance(m, nd[1], nd[2]);
    // Each side's result is weighted by the length of the other side, so the nearer neighbours
    // count more: with L12 = 1 and L13 = 3, the filter along side 1-2 gets 3/4.
    out[0] = (L12 * w.corner(a[0], a[2], a[5]) + L13 * w.corner(a[0], a[1], a[3])) / (L12 + L13);
    out[1] = (L12 * w.corner(a[1], a[2], a[4]) + L23 * w.corner(a[1], a[0], a[3])) / (L12 + L23);
    out[2] = (L23 * w.corner(a[2], a[0], a[5]) + L13 * w.corner(a[2], a[1], a[4])) / (L13 + L23);
    out[3] = w.middle(a[0], a[1], a[3]);
    out[4] = w.middle(a[1], a[2], a[4]);
    out[5] = w.middle(a[0], a[2], a[5]);
}

// a[0..8] at nodes 1-9 of a quadrilateral.
void filterQuad(const MeshView& m, const int* nd, const Weights& w, const double* a, double* out)
{
    const double L12 = distance(m, nd[0], nd[1]), L23 = distance(m, nd[1], nd[2]), L34 = distance(m, nd[2], nd[3]),
                 L14 = distance(m, nd[0], nd[3]), L57 = distance(m, nd[4], nd[6]), L68 = distance(m, nd[5], nd[7]);
    out[0] = (L14 * w.corner(a[0], a[1], a[4]) + L12 * w.corner(a[0], a[3], a[7])) / (L12 + L14);
    out[1] = (L12 * w.corner(a[1], a[2], a[5]) + L23 * w.corner(a[1], a[0], a[4])) / (L12 + L23);
    out[2] = (L34 * w.corner(a[2], a[1], a[5]) + L23 * w.corner(a[2], a[3], a[6])) / (L23 + L34);
    out[3] = (L14 * w.corner(a[3], a[2], a[6]) + L34 * w.corner(a[3], a[0], a[7])) / (L14 + L34);
    // A mid-side node is filtered as the middle of its own side and as the end of the line to the
    // opposite mid-side, whose middle is node 9.
    out[4] = (L57 * w.middle(a[0], a[1], a[4]) + L12 * w.corner(a[4], a[6], a[8])) / (L12 + L57);
    out[5] = (L68 * w.middle(a[1], a[2], a[5]) + L23 * w.corner(a[5], a[7], a[8])) / (L23 + L68);
    out[6] = (L57 * w.middle(a[3], a[2], a[6]) + L34 * w.corner(a[6], a[4], a[8])) / (L34 + L57);
    out[7] = (L68 * w.middle(a[0], a[3], a[7]) + L14 * w.corner(a[7], a[5], a[8])) / (L14 + L68);
    out[8] = (L57 * w.middle(a[7], a[5], a[8]) + L68 * w.middle(a[4], a[6], a[8])) / (L57 + L68);
}

// One pass: every element hands each of its nodes a value, the node takes the mean.
void onePass(const MeshView& mesh, const Weights& w, const double* reference, DoubleColumn field,
             const FilterMask& mask, double* TRAB)
{
    for (int i = 0; i < mesh.NN; ++i)
        TRAB[i] = 0.0;
    for (int e = 1; e <= mesh.NE; ++e) {
        const int count = mesh.nodeCount(e);
        int nd[9];
        double a[9], out[9], maskSum = 0.0;
        for (int c = 0; c < count; ++c) {
            nd[c] = mesh.node(e, c + 1);
            a[c] = field(nd[c]);
            maskSum += mask.at(nd[c]);
        }
        // An unmasked element still hands on its own values, because the division below counts it;
        // leaving it out would pull the mean down.
        if (maskSum == 0.0) {
            for (int c = 0; c < count; ++c)
                out[c] = a[c];
        } else {
            if (count == 9)
                filterQuad(mesh, nd, w, a, out);
            else
                filterTriangle(mesh, nd, w, a, out);
            if (reference) {
                // Finds the node where field plus reference is lowest, the later one on a tie. If
                // filtering would lower it by more than 1e-4 it keeps its value, so 0.5 filtered
                // to 0.4 stays 0.5.
                int k = 0;
                for (int c = 1; c < count; ++c)
                    if (a[c] + reference[nd[c] - 1] <= a[k] + reference[nd[k] - 1])
                        k = c;
                if (out[k] < a[k] - 1e-4)
                    out[k] = a[k];
            }
        }
        for (int c = 0; c < count; ++c)
            TRAB[nd[c] - 1] += out[c];
    }
    for (int i = 1; i <= mesh.NN; ++i) {
        const int c = mesh.elementCount(i);
        // The field is written only after all elements have read it, so element order does not
        // affect which values they see. A node in no element keeps its value.
        if (c > 0)
            field(i) = TRAB[i - 1] / c;
    }
}

} // namespace

void FILTRODISS(const MeshView& mesh, int passes, double J, const double* reference, DoubleColumn field,
                const FilterMask& mask, double* TRAB)
{
    const Weights w(J);
    for (int p = 0; p < passes; ++p)
        onePass(mesh, w, reference, field, mask, TRAB);
}

} // namespace corvane::tolvik
