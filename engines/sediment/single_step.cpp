/*
 * Advances the bed by one time step for a single sediment, once per transport formula column.
 * stepSingleSediment prepares storage and constants, and advanceColumn takes a column from
 * transport at the nodes through filtering and divergence to a depth change, which updateBed adds
 * to HCORR. The columns share one working set in state(), so they run one after another and each
 * overwrites the previous one's intermediate values. HCORR grows with erosion and falls with
 * deposition.
 */
#include "single_step.h"

#include "step_setup.h"

#include <algorithm>
#include <cmath>

namespace corvane::tolvik {

namespace {

// Constants of a call: A turns a depth change per step into a discharge
// divergence, CE = FAM / A is the Exner coefficient with the morphological
// factor, Ecr = max(3 cm, 100 grain diameters) the erodible thickness below
// which transport is reduced.
struct SingleConstants {
    double D, A, CE, Ecr;
};

// The arrays of formula column k.
struct ColumnArrays {
    double* HCORR;
    double* DSEMANT;
    TransportColumns t;
};

// HCORR, DSEMANT, QSX and QSY lie column after column: with NN = 500, column 3 starts at offset
// 1000. The working arrays and VAZSOL are common to all columns and take no offset.
ColumnArrays columnArrays(const TolvikSediunicoArgs& a, int k)
{
    SingleWorkingSet& w = state().single;
    const std::size_t off = static_cast<std::size_t>(k - 1) * a.NN;
    ColumnArrays c{a.HCORR + off, a.DSEMANT + off, {}};
    c.t = TransportColumns{w.QSMOD.data(),
                           w.QTRANSV.data(),
                           w.SINALT.data(),
                           w.QTX.data(),
                           w.QTY.data(),
                           w.QSXANT.data(),
                           w.QSYANT.data(),
                           w.DIVX.data(),
                           w.DIVY.data(),
                           DoubleColumn{a.QSX + off, 1},
                           DoubleColumn{a.QSY + off, 1},
                           ConstColumn{a.VAZSOL, 1}};
    return c;
}

FormulaPoint formulaPoint(const TolvikSediunicoArgs& a, const StepContext& c, int i, double hcorr, double D)
{
    // Positions count from 1; a node with none gets a prescribed discharge of 0. A null ARREB or
    // NOSNULOS reads as 0.
    const int p = c.boundary.position(i);
    const int16_t zero = 0;
    return FormulaPoint{p,
                        c.boundary.type(i),
                        p > 0 ? a.VAZSOL[p - 1] : 0.0,
                        a.ARREB ? a.ARREB[i - 1] : zero,
                        a.NOSNULOS ? a.NOSNULOS[i - 1] : zero,
                        D,
                        D,
                        a.TOL,
                        a.RHOS,
                        c.nodes.level(i),
                        c.nodes.u(i),
                        c.nodes.v(i),
                        a.RUG[i - 1],
                        a.Z[i - 1],
                        hcorr,
                        a.TP[i - 1],
                        a.UBM[i - 1],
                        a.DPO[i - 1],
                        state().single.GRADHX[i - 1],
                        state().single.GRADHY[i - 1]};
}

// Transport where the erodible layer is almost used up: below Ecr the
// capacity is scaled by (e / Ecr)^3, and while the bed is being eroded it
// is also capped by what last step's erosion can supply.
void reduceForErodibleLayer(const TolvikSediunicoArgs& a, const SingleConstants& k, const ColumnArrays& col, int i)
{
    SingleWorkingSet& w = state().single;
    const double h = col.HCORR[i - 1], delta = h - col.DSEMANT[i - 1];
    // HCORR can end a step past ESPLIM, since updateBed filters and rescales after applying that
    // limit. The floor of one grain diameter keeps the remaining thickness positive. With Ecr =
    // 0.03 and e = 0.015 the factor r is 0.125.
    const double e = std::max(a.ESPLIM[i - 1] - h, k.D), r = std::pow(e / k.Ecr, 3);
    double& qs = w.QSMOD[i - 1];
    double& qt = w.QTRANSV[i - 1];
    if (delta > 0.0 && e < k.Ecr) {
        const double R = k.A * delta;
        // The cross-shore part is served from R first and the part along the current gets the
        // rest. With R = 1, r * qt = 0.4 and r * qs = 0.9, qt becomes 0.4 and qs 0.6.
        qt = std::min(R, r * qt);
        const double q = std::min(R, r * qs);
        qs = q + qt > R ? R - qt : q;
    } else if (delta <= 0.0 && e <= k.Ecr) {
        qt *= r;
        qs *= r;
    }
}

// Solid discharge along the current and cross-shore at every node.
void transportAtNodes(const TolvikSediunicoArgs& a, const StepContext& c, const SingleConstants& k,
                      const FormulaSettings& fs, const ColumnArrays& col)
{
    SingleWorkingSet& w = state().single;
    const int NN = a.NN;
    // Dry or motionless nodes are skipped below, so clearing gives them zero transport. QTX and
    // QTY need it because crossShoreComponents runs only when COMTRANSV is 1. SINALT is not
    // cleared: its old value goes into the formula call.
    std::fill_n(w.QSMOD.begin(), NN, 0.0);
    std::fill_n(w.QTRANSV.begin(), NN, 0.0);
    std::fill_n(w.QTX.begin(), NN, 0.0);
    std::fill_n(w.QTY.begin(), NN, 0.0);
    for (int i = 1; i <= NN; ++i) {
        const double h = col.HCORR[i - 1];
        if (c.wet(i, h) && c.moving(i)) {
            FormulaResult r{0.0, w.QTRANSV[i - 1], w.SINALT[i - 1]};
            VAZAOSOLIDA(fs, formulaPoint(a, c, i, h, k.D), r);
            w.QSMOD[i - 1] = r.qs;
            w.QTRANSV[i - 1] = r.qT;
            w.SINALT[i - 1] = r.sign;
            const int p = c.boundary.position(i), type = c.boundary.type(i);
            const bool inflow =
                (type == 0 || type == 2) && c.boundary.normalVelocity(p, c.nodes.u(i), c.nodes.v(i)) < 0.0;
            if (!inflow)
                reduceForErodibleLayer(a, k, col, i);
            // The floor lets updateBed tell a wet, moving node from a skipped one, as it cancels
            // the change where the discharges sum to exactly zero. An imposed discharge is set
            // last, so neither the floor nor the layer reduction alters it.
            w.QSMOD[i - 1] = std::max(1e-20, w.QSMOD[i - 1]);
            if (BoundaryView::imposesDischarge(type))
                w.QSMOD[i - 1] = a.VAZSOL[p - 1];
        }
        w.QSTOT[i - 1] = w.QSMOD[i - 1] + w.QTRANSV[i - 1];
    }
}

// The step's depth change from the divergence, limited so that deposition
// leaves 3 cm of water, then filtered.
void depthChangeOfStep(const TolvikSediunicoArgs& a, const StepContext& c, const SingleConstants& k,
                       const ColumnArrays& col)
{
    SingleWorkingSet& w = state().single;
    for (int i = 1; i <= a.NN; ++i) {
        double& dh = w.DHPASSO[i - 1];
        dh = k.CE * (w.DIVX[i - 1] + w.DIVY[i - 1]);
        // At a total depth of 0.50 m, Hd is 0.47 and a dh of -0.60 becomes -0.47.
        const double Hd = c.totalDepth(i, col.HCORR[i - 1]) - 0.03;
        if (Hd > 0.0 && dh < -Hd)
            dh = -Hd;
        if (BoundaryView::fixesBed(c.boundary.type(i)))
            dh = 0.0;
    }
    FILTRODISS(c.mesh, c.passesDH, c.PESODFI, a.Z, DoubleColumn{w.DHPASSO.data(), 1},
               FilterMask{{w.QSMOD.data(), 1}, {w.QTRANSV.data(), 1}}, c.TRAB);
}

// The accumulated change with the erosion and deposition limits, its filter
// and the correction that keeps the volume the limits left.
void updateBed(const TolvikSediunicoArgs& a, const StepContext& c, const ColumnArrays& col)
{
    SingleWorkingSet& w = state().single;
    double Vb = 0.0;
    for (int i = 1; i <= a.NN; ++i) {
        const double h = col.HCORR[i - 1];
        // Saved before the update, so that in the next step HCORR - DSEMANT is the change made
        // now, which reduceForErodibleLayer uses to tell erosion from deposition.
        col.DSEMANT[i - 1] = h;
        if (w.QSTOT[i - 1] + w.QSMOD[i - 1] + w.QTRANSV[i - 1] == 0.0)
            w.DHPASSO[i - 1] = 0.0;
        double hn = std::min(h + w.DHPASSO[i - 1], a.ESPLIM[i - 1]);
        if (BoundaryView::fixesBed(c.boundary.type(i)))
            hn = 0.0;
        const double Hn = c.totalDepth(i, hn) - 0.03;
        if (Hn > 0.0 && -hn > Hn)
            hn = -Hn;
        col.HCORR[i - 1] = hn;
        Vb += hn * a.AREANO[i - 1];
    }
    FILTRODISS(c.mesh, c.passesDAH, c.PESODAFI, a.Z, DoubleColumn{col.HCORR, 1},
               FilterMask{{w.QSMOD.data(), 1}, {w.QTRANSV.data(), 1}}, c.TRAB);
    double Va = 0.0;
    for (int i = 0; i < a.NN; ++i)
        Va += col.HCORR[i] * a.AREANO[i];
    // Vb is a divisor and can be close to zero when erosion and deposition balance; the bed then
    // stays as filtered. With Vb = 10 and Va = 9 the factor is 1.1.
    if (std::fabs(Vb) >= 1e-9) {
        const double f = 1.0 + (Vb - Va) / Vb;
        for (int i = 0; i < a.NN; ++i)
            col.HCORR[i] *= f;
    }
    // The filter can carry change into nodes with a fixed bed, so they are reset after it.
    if (a.NPOSFR != 0)
        for (int i = 1; i <= a.NN; ++i)
            if (BoundaryView::fixesBed(c.boundary.type(i)))
                col.HCORR[i - 1] = 0.0;
}

void advanceColumn(const TolvikSediunicoArgs& a, const StepContext& c, const SingleConstants& k, int column)
{
    SingleWorkingSet& w = state().single;
    const ColumnArrays col = columnArrays(a, column);
    const ConstColumn hcorr{col.HCORR, 1};
    // formulaPoint hands these gradients to the formula, so they must be ready before
    // transportAtNodes.
    if (a.COMTRANSV == 1)
        halfDepthGradient(c, hcorr, w.GRADHX.data(), w.GRADHY.data());
    transportAtNodes(a, c, k, makeFormulaSettings(a, a.EQUACAO[column - 1]), col);
    filterAlongCurrent(c, col.t);
    if (a.COMTRANSV == 1)
        crossShoreComponents(c, col.t);
    internalConditions(c, col.t);
    dischargeVectors(c, col.t);
    divergence(c, col.t, hcorr);
    depthChangeOfStep(a, c, k, col);
    *a.VOLFRONT += contourVolume(c, ConstColumn{col.t.QSX.p, 1}, ConstColumn{col.t.QSY.p, 1}, k.CE);
    // Comes last because the gradient, divergence and deposition limit above all work on HCORR as
    // it stood when the step began.
    updateBed(a, c, col);
}

} // namespace

void stepSingleSediment(const TolvikSediunicoArgs& a)
{
    if (a.PRIMEIRO == 1) {
        createSingleSet(a.NN);
        std::copy_n(a.HCORR, static_cast<std::size_t>(a.NN) * a.NEQUACOES, a.DSEMANT);
        fillGeometry(a);
    }
    if (!singleSetFits(a.NN))
        return; // no first step for these sizes: nothing to step with
    // Must follow createSingleSet, which reallocates TRAB and resets the counters: the context
    // keeps a raw pointer to TRAB and hands the counters to filterPasses.
    const StepContext c = makeContext(a, state().singleCounters);
    SingleConstants k;
    // DIAM is in millimetres and D in metres: DIAM = 0.5 gives D = 0.0005 and Ecr = 0.05, while
    // below DIAM = 0.3 the 3 cm minimum applies.
    k.D = 0.001 * a.DIAM;
    k.A = std::fabs(1.0 - a.POROS) * a.RHOS / a.DT;
    k.CE = a.FAM / k.A;
    k.Ecr = std::max(0.03, 0.1 * a.DIAM);
    for (int column = 1; column <= a.NEQUACOES; ++column)
        advanceColumn(a, c, k, column);
}

} // namespace corvane::tolvik
