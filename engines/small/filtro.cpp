// libfiltro.so: the exports declared in filtro.h. Each checks its input in
// full before it touches a caller array; no exception leaves the library.
#include "filtro.h"

#include "mesh_smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

using namespace corvane::small;

namespace {

// Element-table checks shared by the exports: NE and NN not negative, every
// element node in 1..NN.
int32_t checkMesh(int32_t NE, int32_t NN, const int32_t* Elementos)
{
    if (NE < 0 || NN < 0)
        return FILTRO_BAD_COUNT;
    // With NN = 0 the table is not read at all; the exports then return before they use any array.
    if (NN > 0 && !elementNodesInRange(ElementTable{Elementos, NE}, NN))
        return FILTRO_NODE_OUT_OF_RANGE;
    return FILTRO_OK;
}

// Range of the finite values of v[0..n).
void finiteRange(const double* v, int32_t n, double& lo, double& hi)
{
    // The range starts inverted, so an array without a finite value leaves lo > hi, which the
    // caller reads as no limits.
    lo = HUGE_VAL;
    hi = -HUGE_VAL;
    for (int32_t i = 0; i < n; ++i)
        if (std::isfinite(v[i])) {
            lo = std::min(lo, v[i]);
            hi = std::max(hi, v[i]);
        }
}

// Mid-side nodes to the mean of their corners, quadrilateral centres to the
// mean of their mid-side nodes.
void straightenElements(const ElementTable& t, double* v)
{
    static constexpr int kTriangleSides[3][3] = {{4, 1, 2}, {5, 2, 3}, {6, 3, 1}};
    static constexpr int kQuadSides[4][3] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 4}, {8, 4, 1}};
    for (int32_t e = 1; e <= t.NE; ++e) {
        auto value = [&](int c) -> double& { return v[t.node(e, c) - 1]; };
        if (t.isQuad(e)) {
            // The first number of each row is the mid-side node, the other two its corners. Sides
            // come before the centre, which reads their new values: corners 0, 4, 8, 4 give sides
            // 2, 6, 6, 2 and centre 4.
            for (const auto& s : kQuadSides)
                value(s[0]) = 0.5 * (value(s[1]) + value(s[2]));
            value(9) = 0.25 * (value(5) + value(6) + value(7) + value(8));
        } else {
            for (const auto& s : kTriangleSides)
                value(s[0]) = 0.5 * (value(s[1]) + value(s[2]));
        }
    }
}

int32_t smoothValues(const FiltroFiltravalorArgs& a)
{
    if (int32_t code = checkMesh(a.NE, a.NN, a.Elementos))
        return code;
    if (a.NumNosSel < 0 || a.NumNosFront < 0)
        return FILTRO_BAD_COUNT;
    if (a.NN == 0)
        return FILTRO_OK;
    if (!nodesInRange(a.NosSel, a.NumNosSel, a.NN) || !nodesInRange(a.NosFront, a.NumNosFront, a.NN))
        return FILTRO_NODE_OUT_OF_RANGE;
    const size_t nn = static_cast<size_t>(a.NN);
    // One buffer serves twice: its first nn values are scratch for the count check, then the two
    // halves become the numerator and denominator sums of the passes.
    std::vector<double> work(2 * nn);
    const ElementTable t{a.Elementos, a.NE};
    if (!elementCountsAgree(t, a.NN, a.NumElemNo, work.data()))
        return FILTRO_COUNTS_DISAGREE;
    // Selected and front nodes keep their values during the passes but still feed their
    // neighbours' means.
    std::vector<uint8_t> role(nn, kFreeNode);
    for (int32_t i = 0; i < a.NumNosSel; ++i)
        role[a.NosSel[i] - 1] = kKeptNode;
    for (int32_t i = 0; i < a.NumNosFront; ++i)
        role[a.NosFront[i] - 1] = kKeptNode;

    double lo, hi;
    // The range must be taken before the passes overwrite Valores.
    finiteRange(a.Valores, a.NN, lo, hi);
    if (a.ComLimites == 1) {
        lo = a.ValorMin;
        hi = a.ValorMax;
    }
    smoothingPasses(SmoothingMesh{t, a.NN, a.X, a.Y}, weightsFromSwitch(a.PonderaCoord), 0.5, a.NumPassos, a.Valores,
                    work.data(), work.data() + nn, role.data());
    // Reversed or NaN limits fail this test and leave the values unclamped. Otherwise kept nodes
    // are clamped too, infinities become a limit and a NaN stays NaN.
    if (lo <= hi)
        for (size_t i = 0; i < nn; ++i)
            a.Valores[i] = std::min(std::max(a.Valores[i], lo), hi);
    // This comes last so that the sides are means of the final corner values; it also rewrites
    // mid-side nodes that the passes kept.
    if (a.CampoCoord == 1)
        straightenElements(t, a.Valores);
    return FILTRO_OK;
}

int32_t smoothField(const FiltroFiltravetArgs& a)
{
    if (int32_t code = checkMesh(a.NE, a.NN, a.Elementos))
        return code;
    if (a.NumPassos < 0)
        return FILTRO_BAD_PASSES;
    // Written as a negated range test so that a NaN weight is rejected as well.
    if (!(a.Peso >= 0.0 && a.Peso <= 1.0))
        return FILTRO_BAD_WEIGHT;
    if (a.NN == 0)
        return FILTRO_OK;
    const size_t nn = static_cast<size_t>(a.NN);
    std::vector<double> work(2 * nn);
    const ElementTable t{a.Elementos, a.NE};
    if (!elementCountsAgree(t, a.NN, a.NODREP, work.data()))
        return FILTRO_COUNTS_DISAGREE;
    // The null role leaves every node free, so boundary nodes are smoothed like the others.
    smoothingPasses(SmoothingMesh{t, a.NN, a.X, a.Y}, weightsFromSwitch(a.Modo), a.Peso, a.NumPassos, a.Campo,
                    work.data(), work.data() + nn, nullptr);
    return FILTRO_OK;
}

} // namespace

extern "C" {

CORVANE_EXPORT int32_t INIFLT(int32_t NE, int32_t NN, const int32_t* Elementos, int32_t* Counts)
{
    try {
        if (int32_t code = checkMesh(NE, NN, Elementos))
            return code;
        if (NN == 0)
            return FILTRO_OK;
        // countElementEntries only adds, so the counts must start from zero.
        std::memset(Counts, 0, sizeof(int32_t) * static_cast<size_t>(NN));
        countElementEntries(ElementTable{Elementos, NE}, Counts);
        return FILTRO_OK;
    } catch (...) {
        return FILTRO_OUT_OF_MEMORY;
    }
}

CORVANE_EXPORT int32_t FILTRAVALOR(CORVANE_PARAMS(FILTRO_FILTRAVALOR_ARGS))
{
    try {
        // All working memory is allocated before the first write to Valores, so a failed
        // allocation leaves the caller's values as they were.
        return smoothValues(FiltroFiltravalorArgs{CORVANE_ARG_NAMES(FILTRO_FILTRAVALOR_ARGS)});
    } catch (...) {
        return FILTRO_OUT_OF_MEMORY;
    }
}

CORVANE_EXPORT int32_t FILTRAVET(CORVANE_PARAMS(FILTRO_FILTRAVET_ARGS))
{
    try {
        // As in FILTRAVALOR, an allocation failure comes before any change to Campo.
        return smoothField(FiltroFiltravetArgs{CORVANE_ARG_NAMES(FILTRO_FILTRAVET_ARGS)});
    } catch (...) {
        return FILTRO_OUT_OF_MEMORY;
    }
}

} // extern "C"
