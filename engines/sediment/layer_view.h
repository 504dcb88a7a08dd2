// The layer view of a node of a layered bed and the working of its layers:
// which classes are exposed, in what share, how thin classes are shielded and
// how armouring works the same layer until its classes are saturated.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace corvane::tolvik {

// NIVCLS := the node's class changes sorted from the largest to the smallest,
// ORDCLS := the class (1-based) at each position. Insertion sort placing each
// class before the first entry smaller than its value, so that equal values
// keep class order.
void buildLayerView(const double* dsem, int NCLS, double* NIVCLS, int32_t* ORDCLS);

// Length of the run of equal values in NIVCLS starting at position s (1-based).
int layerLength(const double* NIVCLS, int NCLS, int s);

// One node of the layered step: its bed, the class constants, the per-node
// workspace and where the class transports go. Class k of a node array at
// [k - 1]; of DSEMANT and of the results at [(k - 1) * stride].
struct NodeLayers {
    int NCLS = 0;
    const double* DSEM = nullptr;
    const double* FRACAO = nullptr;
    const double* ESPINIC = nullptr;
    const double* DSEMANT = nullptr;
    std::ptrdiff_t dsemantStride = 1;
    double ESPLIM = 0;
    const double* DIAMCLS = nullptr;
    const double* RHOSCLS = nullptr;
    const double* POROSCLS = nullptr;
    double DT = 0;
    bool breaking = false; // ARREB = 1 and NOSNULOS = 0
    bool outflow = true;   // shielding applies (not an inflow boundary node)
    bool armouring = false;
    int32_t* ORDCLS = nullptr;
    int32_t* CONTSAT = nullptr;
    double* NIVCLS = nullptr;
    double* QSCLS = nullptr; // capacity along the current; < 0 until evaluated
    double* QTCLS = nullptr; // cross-shore capacity
    double* QSMODC = nullptr;
    double* QTRANSVC = nullptr;
    std::ptrdiff_t resultStride = 1;
};

namespace detail {

// One pass over the layer at positions s .. s + t - 1; returns the count m of
// classes that became saturated in it (less those that stopped being).
template <class Capacity>
int passOverLayer(NodeLayers& n, int s, int t, Capacity& capacity)
{
    const int e = s + t - 1;
    double S = 1.0;
    if (e != n.NCLS) {
        S = 0.0;
        for (int p = 1; p <= e; ++p)
            S += n.FRACAO[n.ORDCLS[p - 1] - 1];
    }
    int m = 0;
    for (int p = 1; p <= e; ++p) {
        const int k = n.ORDCLS[p - 1], c = k - 1;
        const double dk = 0.001 * n.DIAMCLS[c];
        const double d =
            s + t <= n.NCLS ? n.NIVCLS[s - 1] - n.NIVCLS[s + t - 1] : std::max(n.ESPLIM * n.FRACAO[c] + n.DSEM[c], dk);
        if (n.QSCLS[c] < 0.0)
            capacity(k);
        const double f = S > 0.0 ? n.FRACAO[c] / S : 0.0;
        if (f <= 0.0)
            continue;
        double qs = f * n.QSCLS[c], qt = f * n.QTCLS[c];
        double qs1 = qs, qt1 = qt;
        if (n.outflow) {
            // A class thinner than R is shielded by the cube of its share of
            // R; one that lost material last step can give at most what that
            // loss (within this layer) supplies in one step.
            const double R = std::max(0.03, 0.1 * n.DIAMCLS[c]);
            const double T = std::max(n.DSEM[c] + n.ESPINIC[c], dk);
            const double ero = n.DSEMANT[c * n.dsemantStride] - n.DSEM[c];
            if (R > T) {
                const double r3 = std::pow(T / R, 3);
                if (ero > 0.0) {
                    const double M = n.RHOSCLS[c] * (1.0 - n.POROSCLS[c]) / n.DT * std::min(ero, d);
                    qt = std::min(M, qt * r3);
                    qs1 = std::max(std::min(M, qs * r3) - qt, 0.0);
                } else {
                    qs1 = qs * r3;
                    qt1 = qt * r3;
                }
            }
        }
        qs1 = std::max(1e-20, qs1);
        if (n.breaking && qt1 < 1e-20)
            qt1 = 0.0;
        double& QS = n.QSMODC[c * n.resultStride];
        double& QT = n.QTRANSVC[c * n.resultStride];
        int32_t& sat = n.CONTSAT[c];
        if (qs1 + qt1 >= qs + qt - QS - QT) {
            // This layer completes the class's capacity.
            QS = qs;
            QT = qt;
            if (d * n.FRACAO[c] >= std::max(0.001, 0.004 * n.DIAMCLS[c]) && qs + qt >= 0.0) {
                if (sat == 0)
                    ++m;
                ++sat;
                continue;
            }
        } else {
            QS += qs1;
            QT += qt;
        }
        if (sat > 0)
            --m;
        sat = 0;
    }
    return m;
}

} // namespace detail

// Works the node's layers from the top down (the layer view must be built,
// QSCLS set to -1, CONTSAT to 0 and the results to 0). capacity(k) fills
// QSCLS and QTCLS of class k; it runs at most once per class. Without
// armouring every layer is worked once; with armouring a layer is worked
// again while some of its classes are saturated and not all, until one is
// saturated twice, and at most 2 NCLS + 2 times. Returns the passes made.
template <class Capacity>
int workLayers(NodeLayers& n, Capacity&& capacity)
{
    const int maxPasses = 2 * n.NCLS + 2;
    int passes = 0;
    for (int s = 1; s <= n.NCLS;) {
        const int t = layerLength(n.NIVCLS, n.NCLS, s), e = s + t - 1;
        for (int again = 0;; ++again) {
            int m = detail::passOverLayer(n, s, t, capacity);
            ++passes;
            if (!n.armouring)
                break;
            bool twice = false, any = false;
            for (int p = 1; p <= e; ++p) {
                const int32_t c = n.CONTSAT[n.ORDCLS[p - 1] - 1];
                twice = twice || c == 2;
                any = any || c > 0;
            }
            if (twice)
                m = e;
            if (m >= e)
                return passes;
            if (!any || again + 1 >= maxPasses)
                break;
        }
        s += t;
    }
    return passes;
}

} // namespace corvane::tolvik
