// Bed bookkeeping of a layered bed: the class update with its limits, the
// re-limiting after the accumulated-change filter, the volume totals and the
// global balance against the sediment through the contour, the new class
// fractions and the total depth change handed back to the caller.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane::tolvik {

// The caller's bed state (class k of node n at (k - 1) + (n - 1) NCLS).
struct BedState {
    int NN = 0, NCLS = 0;
    double* DSEM = nullptr;
    double* FRACAO = nullptr;
    double* HCORR = nullptr;
    const double* ESPINIC = nullptr;
    const double* CONDINIC = nullptr;
    const double* ESPLIM = nullptr;

    std::size_t at(int k, int n) const
    {
        return static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(n - 1) * NCLS;
    }
};

// What the class update of node n reads besides the bed.
struct ClassUpdateNode {
    double depth;   // total water depth h(n) before the step's update
    bool moving;    // wet and with a current (else the class does not change)
    bool fixedBed;  // boundary type 2 or 3
    bool transport; // QSTOTC + QSMODC + QTRANSVC of the class is not 0
};

// Class update of class k at node n: DSEMANT := DSEM, then Δ from the step's
// change DHPASSOC (kept there as applied), DSEM >= -ESPINIC and, where more
// than 3 cm of water stand, DSEM <= h - 0.03.
void classUpdate(const BedState& b, int k, int n, const ClassUpdateNode& node, double& DHPASSOC, double& DSEMANT);

// After an accumulated-change filter that passed with a positive code:
// DSEM >= -ESPINIC again, and 0 at fixed-bed nodes (fixedBed(n) true).
template <class FixedBed>
void relimitAfterFilter(const BedState& b, int k, FixedBed fixedBed)
{
    for (int n = 1; n <= b.NN; ++n) {
        double& d = b.DSEM[b.at(k, n)];
        const double lo = -b.ESPINIC[b.at(k, n)];
        if (d < lo)
            d = lo;
        if (fixedBed(n))
            d = 0.0;
    }
}

// Volumes deposited (Vdep <= 0) and eroded (Vero >= 0) of class k, added up.
void addVolumeTotals(const BedState& b, int k, const double* AREANO, double& Vdep, double& Vero);

// Factors of the balance that matches the bed's net erosion to the contour
// volume V: one of them moves to meet V, never below 0.9.
struct BalanceFactors {
    double fero = 1.0, fdep = 1.0;
};
BalanceFactors balanceFactors(double V, double Vero, double Vdep);

// Scales every deposit by fdep and every loss by fero, then keeps each class
// at or above -ESPINIC (a factor above 1 must not take more than was there).
void applyBalance(const BedState& b, const BalanceFactors& f);

// FRACAO := each class's share of the node's thickness, where it is positive.
void newFractions(const BedState& b);

// HCORR := min(ESPLIM, -(C + FAM (D - C))) with D, C the sums of DSEM and
// CONDINIC; 0 below 4e-6 in magnitude and at fixed-bed nodes.
template <class FixedBed>
void totalDepthChange(const BedState& b, double FAM, FixedBed fixedBed)
{
    for (int n = 1; n <= b.NN; ++n) {
        double D = 0.0, C = 0.0;
        for (int k = 1; k <= b.NCLS; ++k) {
            D += b.DSEM[b.at(k, n)];
            C += b.CONDINIC[b.at(k, n)];
        }
        double h = -(C + FAM * (D - C));
        if (b.ESPLIM[n - 1] < h)
            h = b.ESPLIM[n - 1];
        if ((h < 0 ? -h : h) < 4e-6 || fixedBed(n))
            h = 0.0;
        b.HCORR[n - 1] = h;
    }
}

} // namespace corvane::tolvik
