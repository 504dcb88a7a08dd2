/*
 * Advances the bed by one step in two sweeps. The first goes node by node, since the layers of a
 * node couple its classes, and leaves the discharges of each class in the working set. The second
 * goes class by class, since filters and divergence couple the nodes, and turns those discharges
 * into bed changes. It also gathers the contour, deposited and eroded volumes, which the closing
 * balance needs complete before the fractions and the total depth change are formed. The sweeps
 * communicate through state().layered, which a first step must have created.
 */
#include "layered_step.h"

#include "bookkeeping.h"
#include "layer_view.h"
#include "step_setup.h"

#include <algorithm>
#include <cmath>

namespace corvane::tolvik {

namespace {

using Args = TolvikSedicamadaArgs;

BedState bedState(const Args& a)
{
    return BedState{a.NN, a.NCLS, a.DSEM, a.FRACAO, a.HCORR, a.ESPINIC, a.CONDINIC, a.ESPLIM};
}

// Offset in a class-fastest array: with NCLS = 3, class 2 of node 4 is at 10. VAZSOL is indexed
// the same way, with a boundary position in place of n.
std::size_t classNode(const Args& a, int k, int n)
{
    return static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(n - 1) * a.NCLS;
}

// Shielding applies except at an inflow node of a free boundary (types 0, 2).
bool outflowNode(const StepContext& c, int n)
{
    const int p = c.boundary.position(n), type = c.boundary.type(n);
    if (type != 0 && type != 2)
        return true;
    // p is positive here, because an interior node has type -1. A normal speed below 1e-5 in
    // magnitude comes back as 0 and counts as outflow.
    return c.boundary.normalVelocity(p, c.nodes.u(n), c.nodes.v(n)) >= 0.0;
}

// The class capacities of node n, worked through its layers.
void transportOfNode(const Args& a, const StepContext& c, const FormulaSettings& fs, int n)
{
    LayeredWorkingSet& w = state().layered;
    const int NCLS = a.NCLS;
    const double* dsem = a.DSEM + classNode(a, 1, n);
    const double* fracao = a.FRACAO + classNode(a, 1, n);
    buildLayerView(dsem, NCLS, w.NIVCLS.data(), w.ORDCLS.data());
    // Cleared before the wet and moving test, so a dry or still node does not keep the discharges
    // of an earlier step.
    for (int k = 1; k <= NCLS; ++k)
        w.ofClass(w.QSMODC, k)[n - 1] = w.ofClass(w.QTRANSVC, k)[n - 1] = 0.0;
    const int16_t arreb = a.ARREB ? a.ARREB[n - 1] : 0, nulos = a.NOSNULOS ? a.NOSNULOS[n - 1] : 0;
    double dm = 0.0;
    // Fraction-weighted mean diameter in metres, shared by all classes for the settling velocity:
    // equal parts of 0.2 and 0.4 mm give 0.0003.
    if (arreb == 1 && a.COMTRANSV == 1)
        for (int k = 1; k <= NCLS; ++k)
            dm += 0.001 * a.DIAMCLS[k - 1] * fracao[k - 1];
    const double hcorr = a.HCORR[n - 1];
    if (c.wet(n, hcorr) && c.moving(n)) {
        // QTCLS restarts at 0 with QSCLS, so a formula that sets no
        // cross-shore transport at this node leaves none from another node.
        std::fill(w.QSCLS.begin(), w.QSCLS.end(), -1.0);
        std::fill(w.QTCLS.begin(), w.QTCLS.end(), 0.0);
        std::fill(w.CONTSAT.begin(), w.CONTSAT.end(), 0);
        NodeLayers nl;
        nl.NCLS = NCLS;
        nl.DSEM = dsem;
        nl.FRACAO = fracao;
        nl.ESPINIC = a.ESPINIC + classNode(a, 1, n);
        // DSEMANT is node-fastest, unlike DSEM, so the pointer starts at node n and steps by NN to
        // reach the next class.
        nl.DSEMANT = a.DSEMANT + (n - 1);
        nl.dsemantStride = a.NN;
        nl.ESPLIM = a.ESPLIM[n - 1];
        nl.DIAMCLS = a.DIAMCLS;
        nl.RHOSCLS = a.RHOSCLS;
        nl.POROSCLS = a.POROSCLS;
        nl.DT = a.DT;
        nl.breaking = arreb == 1 && nulos == 0;
        nl.outflow = outflowNode(c, n);
        nl.armouring = a.COMENCOURACAMENTO == 1;
        nl.ORDCLS = w.ORDCLS.data();
        nl.CONTSAT = w.CONTSAT.data();
        nl.NIVCLS = w.NIVCLS.data();
        nl.QSCLS = w.QSCLS.data();
        nl.QTCLS = w.QTCLS.data();
        nl.QSMODC = w.QSMODC.data() + (n - 1);
        nl.QTRANSVC = w.QTRANSVC.data() + (n - 1);
        nl.resultStride = a.NN;
        const int p = c.boundary.position(n);
        FormulaPoint pt{p,
                        c.boundary.type(n),
                        0.0,
                        arreb,
                        nulos,
                        0.0,
                        dm,
                        0.0,
                        0.0,
                        c.nodes.level(n),
                        c.nodes.u(n),
                        c.nodes.v(n),
                        a.RUG[n - 1],
                        a.Z[n - 1],
                        hcorr,
                        a.TP[n - 1],
                        a.UBM[n - 1],
                        a.DPO[n - 1],
                        w.GRADHXC[n - 1],
                        w.GRADHYC[n - 1]};
        workLayers(nl, [&](int k) {
            pt.imposedDischarge = p > 0 ? a.VAZSOL[classNode(a, k, p)] : 0.0;
            pt.D = 0.001 * a.DIAMCLS[k - 1];
            pt.TOL = a.TOLCLS[k - 1];
            pt.RHOS = a.RHOSCLS[k - 1];
            int16_t& sign = w.signOfClass(k)[n - 1];
            // Seeded with the stored values because VAZAOSOLIDA may return without writing qT and
            // sign; an unset sign then keeps its stored value.
            FormulaResult r{0.0, w.QTCLS[k - 1], sign};
            VAZAOSOLIDA(fs, pt, r);
            w.QSCLS[k - 1] = r.qs;
            w.QTCLS[k - 1] = r.qT;
            sign = r.sign;
        });
    }
    // Done last, so that the imposed discharge replaces the share worked out by the layers and
    // also reaches nodes that are dry or still.
    if (BoundaryView::imposesDischarge(c.boundary.type(n))) {
        const int p = c.boundary.position(n);
        for (int k = 1; k <= NCLS; ++k)
            w.ofClass(w.QSMODC, k)[n - 1] = a.VAZSOL[classNode(a, k, p)];
    }
}

TransportColumns classColumns(const Args& a, int k)
{
    // QTXC, QTYC, DIVXC and DIVYC are single columns reused by all classes, so one class must be
    // finished before the next starts.
    LayeredWorkingSet& w = state().layered;
    const std::ptrdiff_t s = a.NCLS;
    return TransportColumns{w.ofClass(w.QSMODC, k),
                            w.ofClass(w.QTRANSVC, k),
                            w.signOfClass(k),
                            w.QTXC.data(),
                            w.QTYC.data(),
                            w.ofClass(w.QSXANTC, k),
                            w.ofClass(w.QSYANTC, k),
                            w.DIVXC.data(),
                            w.DIVYC.data(),
                            DoubleColumn{a.QSX + (k - 1), s},
                            DoubleColumn{a.QSY + (k - 1), s},
                            ConstColumn{a.VAZSOL + (k - 1), s}};
}

// Transport, divergence and the step's change of class k (steps up to the
// depth-change filter).
void classChangeOfStep(const Args& a, const StepContext& c, int k, const TransportColumns& t)
{
    LayeredWorkingSet& w = state().layered;
    const int NN = a.NN;
    for (int i = 0; i < NN; ++i) {
        t.QSMOD[i] = std::fabs(t.QSMOD[i]);
        t.QTRANSV[i] = std::fabs(t.QTRANSV[i]);
        // Total taken before filtering. updateClass adds it to the later values, so a node can
        // count as transporting even where only the unfiltered discharge was non-zero.
        w.QSTOTC[i] = t.QSMOD[i] + t.QTRANSV[i];
    }
    filterAlongCurrent(c, t);
    if (a.COMTRANSV == 1)
        crossShoreComponents(c, t);
    internalConditions(c, t);
    dischargeVectors(c, t);
    divergence(c, t, ConstColumn{a.HCORR, 1});
    double* dh = w.ofClass(w.DHPASSOC, k);
    // Turns a divergence in kg/(m2 s) into metres of bed, pores included: DT = 60, porosity 0.4
    // and density 2650 give 60 / 1590 = 0.0377. A positive divergence lowers the bed.
    const double factor = a.DT / ((1.0 - a.POROSCLS[k - 1]) * a.RHOSCLS[k - 1]);
    for (int i = 1; i <= NN; ++i)
        dh[i - 1] = BoundaryView::fixesBed(c.boundary.type(i)) ? 0.0 : -(t.DIVX[i - 1] + t.DIVY[i - 1]) * factor;
    FILTRODISS(c.mesh, c.passesDH, c.PESODFI, a.Z, DoubleColumn{dh, 1}, FilterMask{{t.QSMOD, 1}, {t.QTRANSV, 1}},
               c.TRAB);
}

// Class update, accumulated-change filter, contour volume and volume totals of class k.
void updateClass(const Args& a, const StepContext& c, int k, const TransportColumns& t, double& Vdep, double& Vero)
{
    LayeredWorkingSet& w = state().layered;
    const BedState b = bedState(a);
    double* dh = w.ofClass(w.DHPASSOC, k);
    double* before = a.DSEMANT + static_cast<std::size_t>(k - 1) * a.NN;
    for (int n = 1; n <= a.NN; ++n) {
        const double hcorr = a.HCORR[n - 1];
        const ClassUpdateNode node{c.totalDepth(n, hcorr), c.wet(n, hcorr) && c.moving(n),
                                   BoundaryView::fixesBed(c.boundary.type(n)),
                                   w.QSTOTC[n - 1] + t.QSMOD[n - 1] + t.QTRANSV[n - 1] != 0.0};
        classUpdate(b, k, n, node, dh[n - 1], before[n - 1]);
    }
    FILTRODISS(c.mesh, c.passesDAH, c.PESODAFI, a.Z, DoubleColumn{a.DSEM + (k - 1), a.NCLS},
               FilterMask{{t.QSMOD, 1}, {t.QTRANSV, 1}}, c.TRAB);
    // The filter writes straight into DSEM after classUpdate has run, so the limits have to be
    // applied again to the smoothed values.
    if (state().layeredCounters.CONTDAFI > 0)
        relimitAfterFilter(b, k, [&](int n) { return BoundaryView::fixesBed(c.boundary.type(n)); });
    const double factor = a.DT / ((1.0 - a.POROSCLS[k - 1]) * a.RHOSCLS[k - 1]);
    *a.VOLFRONT += contourVolume(c, ConstColumn{t.QSX.p, t.QSX.stride}, ConstColumn{t.QSY.p, t.QSY.stride}, factor);
    addVolumeTotals(b, k, a.AREANO, Vdep, Vero);
}

} // namespace

void stepLayeredBed(const Args& a)
{
    if (a.PRIMEIRO == 1) {
        createLayeredSet(a.NN, a.NCLS);
        // A first step has no earlier changes to compare with, so the previous values start at 0.
        std::fill_n(a.DSEMANT, static_cast<std::size_t>(a.NN) * a.NCLS, 0.0);
        fillGeometry(a);
    }
    if (!layeredSetFits(a.NN, a.NCLS))
        return; // no first step for these sizes: nothing to step with
    LayeredWorkingSet& w = state().layered;
    // Built after the size check, so a rejected call leaves the filter counters alone, and once
    // per step, so every class gets the same passes.
    const StepContext c = makeContext(a, state().layeredCounters);
    // Must come before the node loop, which copies these gradients into each formula point.
    if (a.COMTRANSV == 1)
        halfDepthGradient(c, ConstColumn{a.HCORR, 1}, w.GRADHXC.data(), w.GRADHYC.data());
    const FormulaSettings fs = makeFormulaSettings(a, a.EQUACAO1);
    // All nodes must be done before the first updateClass, because that call filters DSEM, from
    // which the layers are sorted.
    for (int n = 1; n <= a.NN; ++n)
        transportOfNode(a, c, fs, n);
    double Vdep = 0.0, Vero = 0.0;
    for (int k = 1; k <= a.NCLS; ++k) {
        const TransportColumns t = classColumns(a, k);
        classChangeOfStep(a, c, k, t);
        updateClass(a, c, k, t, Vdep, Vero);
    }
    const BedState b = bedState(a);
    // The factors rest on sums over all classes, so no class can be corrected inside the loop
    // above.
    applyBalance(b, balanceFactors(*a.VOLFRONT, Vero, Vdep));
    newFractions(b);
    totalDepthChange(b, a.FAM, [&](int n) { return BoundaryView::fixesBed(c.boundary.type(n)); });
}

} // namespace corvane::tolvik
