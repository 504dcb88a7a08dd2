// Assembly of the step's linear system: for section k the continuity row
// 2k-1 and the momentum row 2k, six coordinate entries each, at entries
// 12k-11 .. 12k (level and velocity of the three stencil sections, or of the
// junction's sections); boundary and junction rows replace them.
#include "pradun_step.h"

#include "sparse/one_based.h"

#include <cstddef>

namespace corvane::pradun {

using sparse::at;

namespace {

template <class T>
T& sv(std::vector<T>& v, int32_t k)
{
    return v[static_cast<std::size_t>(k - 1)];
}

// The six entries of one row, written in place.
class RowSlots {
public:
    RowSlots(PradunState& s, int32_t section, bool momentum, int32_t row)
        : a_(&s.aval[static_cast<std::size_t>(section - 1) * kEntriesPerSection + (momentum ? 6 : 0)]),
          r_(&s.arow[static_cast<std::size_t>(section - 1) * kEntriesPerSection + (momentum ? 6 : 0)]),
          c_(&s.acol[static_cast<std::size_t>(section - 1) * kEntriesPerSection + (momentum ? 6 : 0)]),
          row_(row)
    {
    }
    // Slot 2i: level of section j; slot 2i+1: its velocity.
    void set(int i, int32_t j, double level, double velocity)
    {
        put(2 * i, 2 * j - 1, level);
        put(2 * i + 1, 2 * j, velocity);
    }
    void put(int slot, int32_t column, double value)
    {
        a_[slot] = value;
        r_[slot] = row_;
        c_[slot] = column;
    }
    void clear()
    {
        for (int i = 0; i < 6; ++i)
            a_[i] = 0.0;
    }

private:
    double* a_;
    int32_t *r_, *c_;
    int32_t row_;
};

struct Stencil {
    int32_t j[3];
    double d[3];
};

Stencil stencilOf(const StepContext& c, int32_t k)
{
    return {{at(c.a.fJ1, k), at(c.a.fJ2, k), at(c.a.fJ3, k)}, {c.s.d1[k - 1], c.s.d2[k - 1], c.s.d3[k - 1]}};
}

void continuityRow(StepContext& c, int32_t k, const Stencil& st)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    RowSlots row(s, k, false, 2 * k - 1);
    const double b = sv(s.storageWidth, k);
    double rhs = at(a.QL, k) + at(a.QLF, k) + (2 / c.dt) * at(a.E1, k) * b;
    for (int i = 0; i < 3; ++i) {
        const int32_t j = st.j[i];
        const double uj = at(a.u, j);
        double level = st.d[i] * uj * sv(s.convSlope, j);
        if (j == k)
            level += (2 / c.dt) * b;
        row.set(i, j, level, st.d[i] * sv(s.areaStart, j));
        rhs -= st.d[i] * uj * sv(s.convOffset, j);
    }
    sv(s.rhs, 2 * k - 1) = rhs;
}

void momentumRow(StepContext& c, int32_t k, const Stencil& st)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    RowSlots row(s, k, true, 2 * k);
    const double uk = at(a.u, k), lat = sv(s.lateral, k), fr = sv(s.friction, k);
    double diag = 2 / c.dt - lat + fr, slope = 0.0;
    for (int i = 0; i < 3; ++i) {
        diag += st.d[i] * at(a.u, st.j[i]);
        slope += st.d[i] * at(a.E1, st.j[i]);
    }
    for (int i = 0; i < 3; ++i) {
        const int32_t j = st.j[i];
        row.set(i, j, c.g * st.d[i], st.d[i] * uk + (j == k ? diag : 0.0));
    }
    sv(s.rhs, 2 * k) = (2 / c.dt + lat - fr) * uk - c.g * slope;
}

// Upstream boundary: the momentum row imposes the velocity of the discharge,
// corrected by the bank storage of the level change.
void upstreamRow(StepContext& c, int32_t k)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    RowSlots row(s, k, true, 2 * k);
    row.clear();
    row.put(1, 2 * k, 1.0);
    const double ap = sv(s.areaPredicted, k);
    const double storage = at(a.tmf, k) * sv(s.upstreamDepth, k) * (ap - sv(s.areaStart, k)) / c.dt;
    sv(s.rhs, 2 * k) = ap != 0.0 ? (at(a.qf, k) + storage) / ap : storage;
}

void openBoundaryRow(StepContext& c, int32_t k)
{
    RowSlots row(c.s, k, false, 2 * k - 1);
    row.clear();
    row.put(0, 2 * k - 1, 1.0);
    sv(c.s.rhs, 2 * k - 1) = at(c.a.EF, k);
}

// Discharge balance of the junction: Q_k = Q_con1 + Q_con2, each discharge
// u A(eta) + A v linearised around the start state.
void dischargeBalanceRow(StepContext& c, int32_t k, int32_t type)
{
    PradunState& s = c.s;
    const auto& a = c.a;
    RowSlots row(s, k, false, 2 * k - 1);
    const int32_t js[3] = {k, at(a.fCon1, k), at(a.fCon2, k)};
    const double own = type == 3 ? 1.0 : -1.0;
    const double signs[3] = {own, -own, -own};
    double rhs = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int32_t j = js[i];
        const double uj = at(a.u, j);
        row.set(i, j, signs[i] * uj * sv(s.convSlope, j), signs[i] * sv(s.areaStart, j));
        rhs -= signs[i] * uj * sv(s.convOffset, j);
    }
    sv(s.rhs, 2 * k - 1) = rhs;
}

// Secondary junction section: its level equals the junction section's.
void levelEqualityRow(StepContext& c, int32_t k)
{
    const auto& a = c.a;
    sv(c.s.rhs, 2 * k - 1) = 0.0;
    const int32_t con1 = at(a.fCon1, k), con2 = at(a.fCon2, k);
    if (con2 == k)
        return;
    int32_t self = 0, other = 0;
    if (at(a.fTipo, con1) == 3) {
        self = k < con2 ? k : at(a.fJ1, k);
        other = con1;
    } else if (at(a.fTipo, con2) == 5 && con1 != k) {
        self = k;
        other = con2;
    } else {
        return;
    }
    RowSlots row(c.s, k, false, 2 * k - 1);
    row.clear();
    row.put(0, 2 * self - 1, 1.0);
    row.put(2, 2 * other - 1, -1.0);
}

} // namespace

void assembleRows(StepContext& c)
{
    const auto& a = c.a;
    for (int32_t k = 1; k <= c.n; ++k) {
        const Stencil st = stencilOf(c, k);
        continuityRow(c, k, st);
        momentumRow(c, k, st);
        const int32_t type = at(a.fTipo, k);
        const bool end = k == st.j[0] || k == st.j[2];
        if (type == 6 && end)
            upstreamRow(c, k);
        else if (type == 1 && end)
            openBoundaryRow(c, k);
        else if (type == 3 || type == 5)
            dischargeBalanceRow(c, k, type);
        else if (type == 4 || type == 7)
            levelEqualityRow(c, k);
    }
}

} // namespace corvane::pradun
