/*
 * Derives connectivity data from the element table: which elements surround each node, how far
 * node numbers spread within an element, what area belongs to each node, and which land-boundary
 * entries are corners. The routines work on caller-owned arrays in column-major order with node
 * and element numbers counted from 1. buildIncidence must finish counting elements before it adds
 * junction marks, because the count also serves as the fill position.
 */
#include "mesh_incidence.h"

#include "element_tables.h"

#include "elements/elements.h"

#include <algorithm>

namespace corvane::transport {

namespace {

// Land-boundary corner flags: the column of the node in the last element
// holding it decides; then the ends and the entries next to an open boundary
// are cleared.
void cornerFlags(int NE, int NN2, const int32_t* Elementos, const int32_t* NBV2, int32_t* NN2T)
{
    for (int j = 1; j <= NN2; ++j) {
        const int32_t node = NBV2[j - 1];
        for (int e = 1; e <= NE; ++e)
            for (int c = 1; c <= 9; ++c)
                if (nodeOf(Elementos, NE, e, c) == node) {
                    // Column 4 is a corner in a quadrilateral but a mid-side node in a triangle,
                    // so the shape has to be known. A later element holding the node overwrites
                    // the flag.
                    const bool quad = nodeOf(Elementos, NE, e, 7) != 0;
                    NN2T[j - 1] = c <= 3 || (c == 4 && quad) ? 1 : 0;
                }
    }
    // Writing the first and last entries requires NN2 to be at least 1, which buildIncidence
    // checks before calling.
    NN2T[0] = 0;
    NN2T[NN2 - 1] = 0;
    // The codes form the second column of NBV2. With NN2 = 5 and j = 2, the indices are 6 and 7,
    // the codes of entries 2 and 3. Stopping before NN2 keeps the second index inside the list.
    for (int j = 2; j < NN2; ++j)
        if (NN2T[j - 1] == 1 && (NBV2[NN2 + j - 1] >= 10 || NBV2[NN2 + j] >= 10))
            NN2T[j - 1] = 0;
}

double area(const double* X, const double* Y, int32_t a, int32_t b, int32_t c)
{
    return elements::heron_area(X[a - 1], Y[a - 1], X[b - 1], Y[b - 1], X[c - 1], Y[c - 1]);
}

} // namespace

// Adds the element's node shares to AREA (sub-triangles through the mid-side
// and centre nodes).
void addNodeAreas(int NE, const int32_t* Elementos, const double* X, const double* Y, int e, double* AREA)
{
    int32_t n[10];
    for (int c = 1; c <= 9; ++c)
        n[c] = nodeOf(Elementos, NE, e, c);
    auto add = [&](int c, double v) { AREA[n[c] - 1] += v; };
    if (n[7] == 0) {
        // The three corner sub-triangles and the middle one each give a third to their three
        // nodes, so the shares add up to the sum of the four areas.
        const double t1 = area(X, Y, n[1], n[4], n[6]), t2 = area(X, Y, n[2], n[5], n[4]),
                     t3 = area(X, Y, n[3], n[6], n[5]), tm = area(X, Y, n[4], n[5], n[6]);
        add(1, t1 / 3.0);
        add(2, t2 / 3.0);
        add(3, t3 / 3.0);
        add(4, (t1 + t2 + tm) / 3.0);
        add(5, (t2 + tm + t3) / 3.0);
        add(6, (t1 + tm + t3) / 3.0);
        return;
    }
    // Corner triangles give half to the corner and a quarter to each adjacent mid-side node. Inner
    // triangles give a quarter to each of their two mid-side nodes and half to the centre. A
    // parallelogram of area 8 yields 0.5 per corner, 1 per mid-side and 2 at the centre, again 8
    // in total.
    const double c1 = area(X, Y, n[1], n[5], n[8]), c2 = area(X, Y, n[2], n[6], n[5]),
                 c3 = area(X, Y, n[3], n[7], n[6]), c4 = area(X, Y, n[4], n[8], n[7]);
    const double m5 = area(X, Y, n[5], n[6], n[9]), m6 = area(X, Y, n[6], n[7], n[9]),
                 m7 = area(X, Y, n[7], n[8], n[9]), m8 = area(X, Y, n[8], n[5], n[9]);
    add(1, c1 / 2.0);
    add(2, c2 / 2.0);
    add(3, c3 / 2.0);
    add(4, c4 / 2.0);
    add(5, (c1 + c2 + m5 + m8) / 4.0);
    add(6, (c2 + c3 + m5 + m6) / 4.0);
    add(7, (c3 + c4 + m6 + m7) / 4.0);
    add(8, (c4 + c1 + m7 + m8) / 4.0);
    add(9, (m5 + m6 + m7 + m8) / 2.0);
}

int32_t bandWidth(int NE, const int32_t* Elementos)
{
    // The result is the largest difference between node numbers within one element: nodes spanning
    // 3 to 17 give 14. Without elements it is 0.
    int32_t w = 0;
    for (int e = 1; e <= NE; ++e) {
        int32_t lo = nodeOf(Elementos, NE, e, 1), hi = lo;
        for (int c = 2; c <= nodesOf(Elementos, NE, e); ++c) {
            lo = std::min(lo, nodeOf(Elementos, NE, e, c));
            hi = std::max(hi, nodeOf(Elementos, NE, e, c));
        }
        w = std::max(w, hi - lo);
    }
    return w;
}

int32_t buildIncidence(int NN, int NE, int NN1, int NN2, const int32_t* Elementos, const int32_t* NBV1,
                       const int32_t* NBV2, int32_t* NODREP, int32_t* NODCON, int32_t* NN2T)
{
    if (NN >= 1) {
        std::fill(NODREP, NODREP + NN, 0);
        std::fill(NODCON, NODCON + static_cast<std::ptrdiff_t>(NN) * 9, 0);
        for (int e = 1; e <= NE; ++e)
            for (int c = 1; c <= 9; ++c) {
                const int32_t n = nodeOf(Elementos, NE, e, c);
                if (n < 1 || n > NN)
                    continue; // a triangle's empty columns
                // Tested before writing, so NODCON is not filled past the limit. The node number
                // returned tells the caller where it failed; the arrays are then partly filled and
                // the later stages have not run. Success returns 0.
                if (NODREP[n - 1] == kMaxElementsPerNode)
                    return n;
                NODCON[(n - 1) + static_cast<std::ptrdiff_t>(NN) * NODREP[n - 1]] = e;
                ++NODREP[n - 1];
            }
    }
    // A node on both boundary lists gets 100 on top of its count, so 2 elements read as 102, and
    // repeated entries add further hundreds. This would spoil the NODCON index if done any
    // earlier.
    for (int i = 1; i <= NN1; ++i)
        for (int j = 1; j <= NN2; ++j)
            if (NBV2[j - 1] == NBV1[i - 1])
                NODREP[NBV1[i - 1] - 1] += 100;
    if (NN2 >= 1)
        cornerFlags(NE, NN2, Elementos, NBV2, NN2T);
    return 0;
}

} // namespace corvane::transport
