/*
 * Prepares the node and element data that the rows, filter and kinetics read from the shared
 * state, and moves the concentration history forward. depthsAndDiffusivities must run before
 * elementCoefficients, which passes its depths and diffusivities to COEFELEM. normalVelocities and
 * historyLevels shift values from one time level to the next, so a second call in the same step
 * would shift them twice.
 */
#include "stages.h"

#include <algorithm>
#include <cmath>

namespace corvane::tarvex {

namespace {

constexpr double kPi = 3.141592653589793;

// Flow-dependent dispersion tensor of one node (longitudinal along the flow).
void dispersion(TarvexState& s, const StepArgs& a, std::size_t i)
{
    const double u = a.U[i], v = a.V[i];
    // Near-zero u gives 90 degrees and near-zero v gives 0. atan is enough without the quadrant,
    // since only products of two sines or cosines are used and opposite flows give the same
    // tensor.
    double theta = std::abs(u) < 1e-5 ? kPi / 2.0 : (std::abs(v) > 1e-5 ? std::atan(v / u) : 0.0);
    if (std::abs(u) < 1e-4 && std::abs(v) < 1e-4)
        theta = 0.0;
    // The floor inside the logarithm keeps C at 10 or more, even where the depth is small or
    // negative. A depth of 1 over a roughness of 0.06 gives 18 * log10(100) = 36.
    const double C = 18.0 * std::log10(std::max(6.0 * (a.ELE[i] + a.HP[i]) / a.RUGOSIDADE[i], 3.5938136638));
    // The velocity floors keep some friction velocity, and so some dispersion, in still water.
    const double us = std::sqrt(a.GRAV) * std::hypot(std::max(std::abs(u), 0.001), std::max(std::abs(v), 0.001)) / C;
    const double EL = s.HT[i] * 5.93 * a.BL * us, ET = s.HT[i] * 0.25 * a.BT * us;
    const double c = std::cos(theta), sn = std::sin(theta);
    // Rotates the tensor from flow axes to x, y. Flow along x (theta = 0) puts EL in DIFXX0 and ET
    // in DIFYY0.
    s.DIFXX0[i] = EL * c * c + ET * sn * sn + a.DXX + 1e-6;
    s.DIFYY0[i] = EL * sn * sn + ET * c * c + a.DYY + 1e-6;
    s.DIFXY0[i] = std::abs((EL - ET) * sn * c) + a.DXY + 1e-6;
}

} // namespace

void nodeKinds(TarvexState& s, const StepArgs& a)
{
    // Clears the tables of all constituents, not just its own column, so the leader's call has to
    // come before the others fill theirs. Kind 8 is left on nodes off the land boundary.
    if (a.leader) {
        std::fill(s.TIPONO.begin(), s.TIPONO.end(), int16_t{8});
        std::fill(s.ELFRONT.begin(), s.ELFRONT.end(), int16_t{0});
    }
    for (int e = 1; e <= a.NE; ++e)
        for (int c = 1; c <= 8; ++c) {
            const int32_t n = a.node(e, c);
            if (n <= 0)
                continue;
            for (int k = 1; k <= a.NN2; ++k)
                if (a.landNode(k) == n) {
                    // A code of 13 is stored as kind 3. The search does not stop at a match, so
                    // for a node listed twice the last code counts.
                    const int32_t code = a.landCode(k);
                    s.ELFRONT[e - 1] = 1;
                    // Codes of 10 or more mark a node next to an open boundary.
                    s.TIPONO[s.at(n, a.p)] = static_cast<int16_t>(code >= 10 ? code - 10 : code);
                }
        }
    // Keeps a copy of the kinds as read, because internalConditionsBefore later overwrites entries
    // of TIPONO with 4.
    const std::size_t first = s.at(1, a.p), count = static_cast<std::size_t>(a.NN);
    std::copy_n(s.TIPONO.begin() + static_cast<std::ptrdiff_t>(first), count,
                s.TIPONO0.begin() + static_cast<std::ptrdiff_t>(first));
}

void depthsAndDiffusivities(TarvexState& s, const StepArgs& a)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.NN); ++i) {
        // The floor of 0.01 keeps dry nodes from giving zero or negative depths, which other
        // stages divide by.
        double h1 = std::max(a.ELE[i] + a.HP[i], 0.01), h0 = std::max(a.ELEOLD[i] + a.HP[i], 0.01);
        if (a.USAESP == 1) {
            h1 = std::min(h1, a.ESP);
            h0 = std::min(h0, a.ESP);
        }
        s.HT[i] = h1;
        s.HTOLD[i] = h0;
        if (a.MDIFF == 1) {
            // Needs HT[i], which is set just above.
            dispersion(s, a, i);
        } else {
            s.DIFXX0[i] = a.DXX;
            s.DIFYY0[i] = a.DYY;
            s.DIFXY0[i] = a.DXY;
        }
    }
}

void normalVelocities(TarvexState& s, const StepArgs& a)
{
    auto update = [&](int32_t n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // The first step has no earlier QN and takes the old velocities; later steps reuse the
        // previous QN.
        s.QNOLD[i] = a.first() ? a.UOLD[i] * a.CNX[i] + a.VOLD[i] * a.SNX[i] : s.QN[i];
        const double q = a.U[i] * a.CNX[i] + a.V[i] * a.SNX[i];
        // Tiny normal velocities become exactly 0, so rounding noise does not count as flow
        // through the boundary.
        s.QN[i] = std::abs(q) < 1e-5 ? 0.0 : q;
    };
    for (int k = 1; k <= a.NN2; ++k) {
        const int32_t n = a.landNode(k);
        // A land node without flow is a closed wall at both time levels, whatever its velocities
        // are.
        if (a.NOSCOMVAZAO[k - 1] == 0)
            s.QN[n - 1] = s.QNOLD[n - 1] = 0.0;
        else
            update(n);
    }
    for (int j = 1; j <= a.NN1; ++j)
        update(a.NBV1[j - 1]);
}

void elementCoefficients(TarvexState& s, const StepArgs& a)
{
    // The values are matched by position, so their order must follow the fields of CoefelemInput.
    const transport::CoefelemInput in{a.NN,
                                      a.NE,
                                      a.ISFI,
                                      a.ITFI,
                                      a.DT,
                                      *a.CSFWX,
                                      *a.CSFWY,
                                      a.DT * a.DT * *a.CSFWT,
                                      a.PEC,
                                      a.ELEMENTOS,
                                      a.NODREP,
                                      a.X,
                                      a.Y,
                                      a.UOLD,
                                      a.VOLD,
                                      a.U,
                                      a.V,
                                      a.AREA,
                                      s.DIFXX0.data(),
                                      s.DIFXY0.data(),
                                      s.DIFYY0.data(),
                                      s.HT.data()};
    transport::COEFELEM(s.coef, s.tables, in);
}

void historyLevels(const StepArgs& a)
{
    for (int k = 1; k <= a.NSUBATIVAS; ++k) {
        const int col = a.ISUBST[k - 1];
        for (int i = 1; i <= a.NN; ++i) {
            // All three levels are read first because the lines below overwrite them. Values 4, 2,
            // 0 (newest first) give a prediction of 5 + 1 - 0 = 6, c1 = 4 and c2 = 1 + 1 = 2, so a
            // linear trend is carried on exactly and a constant stays constant.
            const double c = a.conc(i, col), c1 = a.c1(i, col), c2 = a.c2(i, col);
            a.c1(i, col) = c;
            // A steep fall would extrapolate below zero: 1, 4, 6 gives -1.25, which is cut to 0.
            a.conc(i, col) = std::max(0.0, 1.25 * c + 0.5 * c1 - 0.75 * c2);
            a.c2(i, col) = 0.5 * c1 + 0.25 * (c + c2);
        }
    }
}

} // namespace corvane::tarvex
