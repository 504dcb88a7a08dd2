// Discharge balance at the junctions after the solve: the discharges of the
// three sections of a junction are scaled, signs kept, so that what enters
// the junction leaves it.
#include "pradun_step.h"

#include "sparse/one_based.h"

#include <cmath>

namespace corvane::pradun {

using sparse::at;

namespace {

// Discharges below this size count as zero in the tests.
constexpr double kZeroDischarge = 1e-6;

enum class Flow { In, Out, None, Undefined };

struct Junction {
    const StepContext& c;
    int32_t j[3]; // the junction section, con1, con2

    double q(int i) const { return at(c.a.VAZFIL, j[i]); }
    bool zero(int i) const { return std::abs(q(i)) < kZeroDischarge; }

    // Positive o Q: the flow points from the section's reach into the
    // junction. A zero discharge is None; a nonzero discharge at a section
    // in the middle of its stencil has no direction (Undefined).
    Flow flow(int i) const
    {
        if (zero(i))
            return Flow::None;
        const auto& a = c.a;
        const int32_t s = j[i];
        const double o = at(a.fX, s) - 0.5 * (at(a.fX, at(a.fJ1, s)) + at(a.fX, at(a.fJ3, s)));
        const double v = o * q(i);
        return v > 0 ? Flow::In : v < 0 ? Flow::Out : Flow::Undefined;
    }

    // The velocity follows in the solution vector (entry 2j).
    void setDischarge(int i, double value) const
    {
        const auto& a = c.a;
        at(a.VAZFIL, j[i]) = value;
        const double area = at(a.AHF, j[i]);
        if (area != 0.0)
            c.s.rhs[static_cast<std::size_t>(2 * j[i] - 1)] = value / area;
    }

    // Section x carries |Q_p| + |Q_q|.
    void oneScale(int x, int p, int r) const
    {
        setDischarge(x, q(x) * (std::abs(q(p)) + std::abs(q(r))) / std::abs(q(x)));
    }
    // Sections x and y together carry |Q_p|.
    void twoScale(int x, int y, int p) const
    {
        const double f = std::abs(q(p)) / (std::abs(q(x)) + std::abs(q(y)));
        const double qx = q(x) * f, qy = q(y) * f;
        setDischarge(x, qx);
        setDischarge(y, qy);
    }
    // Mean discharge over the stencil of section i.
    double stencilMean(int i) const
    {
        const auto& a = c.a;
        const int32_t s = j[i];
        return (at(a.VAZFIL, at(a.fJ1, s)) + at(a.VAZFIL, at(a.fJ2, s)) + at(a.VAZFIL, at(a.fJ3, s))) / 3.0;
    }
    void zeroAll() const
    {
        for (int i = 0; i < 3; ++i) {
            at(c.a.VAZFIL, j[i]) = 0.0;
            c.s.rhs[static_cast<std::size_t>(2 * j[i] - 1)] = 0.0;
        }
    }
};

// The junction section brings water in.
void balanceInflow(const Junction& J, Flow f1, Flow f2)
{
    if (f1 == Flow::Out && f2 == Flow::In)
        J.oneScale(1, 0, 2);
    else if (f1 == Flow::In && f2 == Flow::Out)
        J.oneScale(2, 0, 1);
    else if ((f1 == Flow::Out && f2 == Flow::Out) || (f1 == Flow::None && f2 != Flow::None) ||
             (f1 != Flow::None && f2 == Flow::None))
        J.twoScale(1, 2, 0);
}

// The junction section takes water away. Both partners leaving too, or
// both without discharge, has no balance to restore: nothing changes.
void balanceOutflow(const Junction& J, Flow f1, Flow f2)
{
    if (f1 == Flow::Out && f2 == Flow::In)
        J.twoScale(0, 1, 2);
    else if (f1 == Flow::In && f2 == Flow::In)
        J.oneScale(0, 1, 2);
    else if (f1 == Flow::In && f2 == Flow::Out)
        J.twoScale(0, 2, 1);
    else if (f1 == Flow::None && f2 != Flow::None)
        J.twoScale(0, 1, 2);
    else if (f1 != Flow::None && f2 == Flow::None)
        J.twoScale(0, 2, 1);
}

// The junction section carries nothing. Scaling its zero discharge has no
// sign to keep, so both partners flowing the same way change nothing.
void balanceStill(const Junction& J, Flow f1, Flow f2)
{
    if (f1 == Flow::Out && f2 == Flow::In)
        J.twoScale(0, 1, 2);
    else if (f1 == Flow::In && f2 == Flow::Out)
        J.twoScale(0, 2, 1);
    else if (f1 == Flow::None || f2 == Flow::None) {
        const double sum = std::abs(J.stencilMean(0)) + std::abs(J.stencilMean(1)) + std::abs(J.stencilMean(2));
        if (sum < 1e-10)
            J.zeroAll();
    }
}

} // namespace

void balanceJunctions(StepContext& c)
{
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        const int32_t type = at(a.fTipo, k);
        if (type != 3 && type != 5)
            continue;
        const Junction J{c, {k, at(a.fCon1, k), at(a.fCon2, k)}};
        const Flow fk = J.flow(0), f1 = J.flow(1), f2 = J.flow(2);
        if (fk == Flow::In)
            balanceInflow(J, f1, f2);
        else if (fk == Flow::Out)
            balanceOutflow(J, f1, f2);
        else if (fk == Flow::None)
            balanceStill(J, f1, f2);
    }
}

} // namespace corvane::pradun
