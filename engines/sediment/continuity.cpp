/*
 * Takes sediment transport from nodal magnitudes to discharge vectors, their derivatives on the
 * mesh and a volume through the contour. The stages hand data on through the TransportColumns
 * arrays, so order matters: crossShoreComponents fills the QTX and QTY that dischargeVectors adds
 * to QSMOD, internal conditions act on those same arrays before they are combined, and divergence
 * needs both the old and the new vectors. The depth gradient and the divergence share one element
 * loop that averages element derivatives at the nodes.
 */
#include "continuity.h"

#include "filter.h"
#include "shape_tables.h"

#include <cmath>
#include <initializer_list>

namespace corvane::tolvik {

namespace {

// Adds, for every element and each of its wet nodes n, sum_m fx(m) FIX(e,m,n)
// to AX(n) and sum_m fy(m) FIY(e,m,n) to AY(n), then divides by the node's
// element count. Dry nodes and nodes in no element end at 0.
template <class FX, class FY>
void nodalDerivatives(const StepContext& c, ConstColumn hcorr, FX fx, FY fy, double* AX, double* AY)
{
    const MeshView& m = c.mesh;
    for (int i = 0; i < m.NN; ++i)
        AX[i] = AY[i] = 0.0;
    for (int e = 1; e <= m.NE; ++e) {
        const int count = m.nodeCount(e);
        int nd[9];
        double vx[9], vy[9];
        for (int k = 0; k < count; ++k) {
            nd[k] = m.node(e, k + 1);
            vx[k] = fx(nd[k]);
            vy[k] = fy(nd[k]);
        }
        for (int n = 1; n <= count; ++n) {
            const int i = nd[n - 1];
            // A dry node receives nothing, yet its values still count in the sums of its wet
            // neighbours, since vx and vy cover the whole element.
            if (!c.wet(i, hcorr(i)))
                continue;
            double sx = 0.0, sy = 0.0;
            for (int k = 1; k <= count; ++k) {
                const std::size_t at = derivativeIndex(m.NE, e, k, n);
                sx += vx[k - 1] * c.FIX[at];
                sy += vy[k - 1] * c.FIY[at];
            }
            AX[i - 1] += sx;
            AY[i - 1] += sy;
        }
    }
    for (int i = 1; i <= m.NN; ++i) {
        const int n = m.elementCount(i);
        if (n > 0) {
            AX[i - 1] /= n;
            AY[i - 1] /= n;
        } else {
            AX[i - 1] = AY[i - 1] = 0.0;
        }
    }
}

} // namespace

void halfDepthGradient(const StepContext& c, ConstColumn hcorr, double* GX, double* GY)
{
    auto H = [&](int i) { return 0.5 * c.totalDepth(i, hcorr(i)); };
    nodalDerivatives(c, hcorr, H, H, GX, GY);
}

void filterAlongCurrent(const StepContext& c, const TransportColumns& t)
{
    // QSMOD is both field and mask, so elements where it sums to zero are left unfiltered.
    FILTRODISS(c.mesh, c.passesVS, c.PESOVSFI, nullptr, DoubleColumn{t.QSMOD, 1}, FilterMask{{t.QSMOD, 1}, {}}, c.TRAB);
}

void crossShoreComponents(const StepContext& c, const TransportColumns& t)
{
    const int NN = c.mesh.NN;
    for (int i = 0; i < NN; ++i) {
        // SINALT carries the sign: with DPO 0, QTRANSV 2 and SINALT 1, QTX is -2 and QTY is 0.
        const double q = t.QTRANSV[i] * t.SINALT[i];
        t.QTX[i] = -std::cos(c.DPO[i]) * q;
        t.QTY[i] = -std::sin(c.DPO[i]) * q;
    }
    const FilterMask mask{{t.QSMOD, 1}, {t.QTRANSV, 1}};
    FILTRODISS(c.mesh, c.passesVS, c.PESOVSFI, nullptr, DoubleColumn{t.QTX, 1}, mask, c.TRAB);
    FILTRODISS(c.mesh, c.passesVS, c.PESOVSFI, nullptr, DoubleColumn{t.QTY, 1}, mask, c.TRAB);
    // Done after both filters, because QTRANSV is part of their mask and filtering the components
    // separately changes the vector's length.
    for (int i = 0; i < NN; ++i)
        t.QTRANSV[i] = std::sqrt(t.QTX[i] * t.QTX[i] + t.QTY[i] * t.QTY[i]);
}

namespace {

// Whether a coded condition moves the transport from B to A this step.
bool reversed(double code, double b, double cv, double etaA, double etaB)
{
    // Code 102 measures the threshold from b and code 101 takes cv as a level: b 2.0 with cv 0.3
    // asks for etaB above 2.3, as does code 101 with cv 2.3.
    if (code == 102.0)
        return etaB > etaA && etaB > b + cv;
    if (code == 101.0)
        return etaB > etaA && etaB > cv;
    if (code == 100.0 || code == 200.0)
        return etaA > cv && etaA > etaB;
    return false;
}

} // namespace

void internalConditions(const StepContext& c, const TransportColumns& t)
{
    if (c.COMCINT != 1 || c.NNOSCOND <= 0)
        return;
    const int N = c.NNOSCOND;
    for (int k = 0; k < N; ++k) {
        // NCI and PNCI are stored column by column, N values each, with 1-based nodes in NCI. For
        // N = 3 and k = 1 the four nodes sit at indices 1, 4, 7 and 10.
        const int A = c.NCI[k] - 1, B = c.NCI[k + N] - 1, RA = c.NCI[k + 2 * N] - 1, RB = c.NCI[k + 3 * N] - 1;
        const double a = c.PNCI[k], b = c.PNCI[k + N], cv = c.PNCI[k + 2 * N];
        // The first parameter doubles as a selector: below 100 it is the weight of RA, so 0.5, 0.5
        // and 0 give A the mean of its reference nodes. SINALT stays as it was in this case.
        if (a < 100.0) {
            for (double* f : {t.QTRANSV, t.QTX, t.QTY, t.QSMOD})
                f[A] = a * f[RA] + b * f[RB] + cv;
            continue;
        }
        const bool back = reversed(a, b, cv, c.nodes.level(RA + 1), c.nodes.level(RB + 1));
        const int from = back ? B : A, to = back ? A : B;
        for (double* f : {t.QTRANSV, t.QTX, t.QTY, t.QSMOD})
            f[to] = f[from];
        // The sign has to travel with the magnitudes, or QTRANSV at the target node would no
        // longer match its direction.
        t.SINALT[to] = t.SINALT[from];
    }
}

void dischargeVectors(const StepContext& c, const TransportColumns& t)
{
    const int NN = c.mesh.NN;
    for (int i = 1; i <= NN; ++i) {
        // The old vector is kept before it is overwritten, because divergence averages it with the
        // new one.
        t.QSXANT[i - 1] = t.QSX(i);
        t.QSYANT[i - 1] = t.QSY(i);
        const double u = c.nodes.u(i), v = c.nodes.v(i);
        // atan2(0, 0) returns 0, which would send QSMOD along x; a node without current gets no
        // discharge instead, not even its cross-shore part.
        if (u != 0.0 || v != 0.0) {
            const double th = std::atan2(v, u);
            t.QSX(i) = t.QSMOD[i - 1] * std::cos(th) + t.QTX[i - 1];
            t.QSY(i) = t.QSMOD[i - 1] * std::sin(th) + t.QTY[i - 1];
        } else {
            t.QSX(i) = 0.0;
            t.QSY(i) = 0.0;
        }
    }
    if (c.boundary.NPOSFR <= 0)
        return;
    for (int i = 1; i <= NN; ++i) {
        if (!BoundaryView::imposesDischarge(c.boundary.type(i)))
            continue;
        // VAZSOL supplies only the magnitude and the current gives the direction. Running after
        // the main loop, this replaces the vector computed there.
        const double th = std::atan2(c.nodes.v(i), c.nodes.u(i)), q = t.VAZSOL(c.boundary.position(i));
        t.QSX(i) = q * std::cos(th);
        t.QSY(i) = q * std::sin(th);
    }
}

void divergence(const StepContext& c, const TransportColumns& t, ConstColumn hcorr)
{
    auto qx = [&](int i) { return 0.5 * (t.QSXANT[i - 1] + t.QSX(i)); };
    auto qy = [&](int i) { return 0.5 * (t.QSYANT[i - 1] + t.QSY(i)); };
    nodalDerivatives(c, hcorr, qx, qy, t.DIVX, t.DIVY);
}

double contourVolume(const StepContext& c, ConstColumn QSX, ConstColumn QSY, double factor)
{
    const BoundaryView& b = c.boundary;
    if (b.NPOSCONT < 2)
        return 0.0;
    double volume = 0.0;
    for (int s = 1; s <= b.NPOSCONT / 2; ++s) {
        // A side spans positions 2s - 1, 2s and 2s + 1, and the last one closes on position 1:
        // with 8 positions, side 4 uses 7, 8 and 1.
        const int pm = 2 * s, p3 = pm == b.NPOSCONT ? 1 : 2 * s + 1;
        const int n1 = b.NODAPOS[pm - 2], nm = b.NODAPOS[pm - 1], n3 = b.NODAPOS[p3 - 1];
        const double cx = b.CNX[pm - 1], sy = b.SNX[pm - 1], L = b.COMPLADO[pm - 1];
        if (L == 0.0 || std::fabs(cx * c.nodes.u(nm) + sy * c.nodes.v(nm)) <= 1e-5)
            continue;
        // Simpson weights 1, 4, 1 over 6: a uniform normal discharge q gives 6q here, hence factor
        // * L * q for the side.
        const double normal = cx * (QSX(n1) + QSX(n3)) + sy * (QSY(n1) + QSY(n3)) + 4.0 * (cx * QSX(nm) + sy * QSY(nm));
        volume += factor / 6.0 * L * normal;
    }
    return volume;
}

} // namespace corvane::tolvik
