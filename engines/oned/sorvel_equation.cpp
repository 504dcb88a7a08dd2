// The Crank-Nicolson equation of one substance: one row per section with
// three entries (stencil rows for transport, the section and its two
// partners for junction mixing rows), the right-hand side in the substance's
// column of fCC0.
#include "sorvel_step.h"

#include "sparse/one_based.h"

#include <cmath>

namespace corvane::sorvel {

using sparse::at;

namespace {

// The time derivative is doubled (2 (c_new - c_old) / dt): the reaction
// source and coefficient take the same weight so that they act at the
// user's rate, as the tracer decay does through its two time levels.
constexpr double kReactionWeight = 2.0;

struct Row {
    int32_t col[3];
    double val[3] = {0.0, 0.0, 0.0};
    double b = 0.0;
};

struct Assembler {
    StepContext& c;
    const double* cOld; // the substance's start-of-step values
    double* rhs;        // the substance's column of fCC0

    // (1/A) d(A D)/dx of section i at one level.
    double gamma(int32_t i, const double* A, const double* D) const
    {
        double g = 0.0;
        for (int32_t j = 1; j <= 3; ++j)
            g += at(A, c.J(i, j)) * at(D, c.J(i, j)) * c.df(i, j);
        const double Ai = at(A, i);
        return Ai != 0.0 ? g / Ai : 0.0;
    }
    double diagonal(int32_t i) const { return 2.0 / c.dt + c.decay - kReactionWeight * at(c.s.Kr.data(), i); }
    Row stencilRow(int32_t i) const
    {
        Row r{{c.J(i, 1), c.J(i, 2), c.J(i, 3)}};
        const double wOld = at(c.a.fUOld, i) - gamma(i, c.a.fAOld, c.a._D1);
        double grad = 0.0;
        for (int32_t j = 1; j <= 3; ++j)
            grad += c.df(i, j) * at(cOld, c.J(i, j));
        const double ci = at(cOld, i);
        r.b = 2.0 * ci / c.dt - c.decay * ci + kReactionWeight * at(c.s.S.data(), i) - wOld * grad;
        return r;
    }
    // Position of section i in its stencil (1 or 3 at the ends).
    int32_t endPosition(int32_t i) const { return i == c.J(i, 1) ? 1 : 3; }

    Row interior(int32_t i) const;
    Row boundary(int32_t i) const;
    Row advectiveOutflow(int32_t i, bool ownVelocity) const;
    Row junction(int32_t i) const;
    Row mixing(int32_t i, int32_t s1, int32_t s2, bool split) const;
    Row fixed(int32_t i, double b) const
    {
        Row r{{i, i, i}};
        r.val[0] = 1.0;
        r.b = b;
        return r;
    }
};

Row Assembler::interior(int32_t i) const
{
    const auto& a = c.a;
    Row r = stencilRow(i);
    const double wNew = at(a.fU, i) - gamma(i, a.fA, a._D);
    double curv = 0.0;
    for (int32_t j = 1; j <= 3; ++j) {
        r.val[j - 1] = wNew * c.df(i, j) - at(a._D, i) * c.d2f(i, j);
        curv += c.d2f(i, j) * at(cOld, c.J(i, j));
    }
    r.val[1] += diagonal(i);
    r.b += at(a._D1, i) * curv;
    const double qNew = at(a.fVazaoLat, i);
    if (qNew >= 0.0) {
        const double dx = (at(a.fX, c.J(i, 3)) - at(a.fX, c.J(i, 1))) / 2;
        const double qOld = at(a.fVazaoLatOld, i), ci = at(cOld, i);
        r.val[1] += qNew / (dx * at(a.fA, i));
        r.b += ((at(a.fValorLatOld, i) - ci) * qOld / at(a.fAOld, i) + at(a.fValorLat, i) * qNew / at(a.fA, i)) / dx;
    }
    return r;
}

Row Assembler::advectiveOutflow(int32_t i, bool ownVelocity) const
{
    Row r = stencilRow(i);
    const double g = gamma(i, c.a.fA, c.a._D);
    for (int32_t j = 1; j <= 3; ++j) {
        const double u = ownVelocity ? at(c.a.fU, i) : at(c.a.fU, c.J(i, j));
        r.val[j - 1] = (u - g) * c.df(i, j);
    }
    r.val[endPosition(i) - 1] += diagonal(i);
    return r;
}

Row Assembler::boundary(int32_t i) const
{
    const auto& a = c.a;
    const bool open = at(a.fTipo, i) == 1;
    const int32_t pos = endPosition(i);
    const double u = at(a.fUOld, i), t = a.fTempo;
    double& T0 = at(open ? a._T0Mar : a._T0Rio, i);
    double& C0 = at(open ? a._C0Mar : a._C0Rio, i);
    const bool outflow = pos == 3 ? u > 0.0 : u < 0.0;
    if (c.firstStep || outflow) {
        T0 = t;
        C0 = at(cOld, i);
    }
    if (outflow)
        return advectiveOutflow(i, open);
    const double Cb = at(open ? a.fValorAberta : a.fValorMontante, i), Tt = at(a.fTempoTransicao, i);
    if (T0 > 0.0 && Tt > 0.0 && t - T0 <= Tt)
        return fixed(i, C0 + (Cb - C0) * 0.5 * (1.0 - std::cos(M_PI * (t - T0) / Tt)));
    T0 = 0.0;
    return fixed(i, Cb);
}

// Mixing row of a junction section over (i, s1, s2): split is true for the
// rows of a section beside a split (types 4 and 7), whose s1 is the feeding
// section of type 3.
Row Assembler::mixing(int32_t i, int32_t s1, int32_t s2, bool split) const
{
    const auto& a = c.a;
    const double sigma = at(a.fUOld, i) >= 0.0 ? 1.0 : -1.0;
    const double u1 = sigma * at(a.fUOld, s1), u2 = sigma * at(a.fUOld, s2);
    const double Q1 = at(a.fQOld, s1), Q2 = at(a.fQOld, s2);
    Row r{{i, s1, s2}};
    auto copyOf = [&](int32_t k) {
        r.val[0] = 1.0;
        r.val[k == s1 ? 1 : 2] = -1.0;
    };
    if (split) {
        if (u1 <= 0.0)
            copyOf(s2);
        else if (u2 >= 0.0)
            copyOf(s1);
        else
            r.val[0] = (Q1 - Q2) * sigma, r.val[1] = -Q1 * sigma, r.val[2] = Q2 * sigma;
    } else if (u1 > 0.0) {
        r.val[0] = (Q1 + Q2) * sigma, r.val[1] = -Q1 * sigma, r.val[2] = -Q2 * sigma;
    } else if (u1 < 0.0 || u2 >= 0.0) {
        // The second branch alone feeds the section (or neither flows).
        copyOf(s2);
    } else {
        copyOf(s1);
    }
    return r;
}

Row Assembler::junction(int32_t i) const
{
    const auto& a = c.a;
    const int32_t type = at(a.fTipo, i);
    const double u = at(a.fUOld, i);
    if (u == 0.0) // no flow through the junction: the section keeps its prediction
        return fixed(i, at(c.s.guess.data(), i));
    const bool endsReach = type == 3 || type == 4;
    if ((endsReach && u > 0.0) || (!endsReach && u < 0.0))
        return advectiveOutflow(i, false);
    const int32_t con1 = at(a.fCon1, i), con2 = at(a.fCon2, i);
    if (type == 3 || type == 5)
        return mixing(i, con1, con2, false);
    const bool firstFeeds = at(a.fTipo, con1) == 3;
    return mixing(i, firstFeeds ? con1 : con2, firstFeeds ? con2 : con1, true);
}

} // namespace

void assemble(StepContext& c)
{
    Assembler as{c, c.column(c.a.fcc1, c.a.fSubst), c.column(c.a.fCC0, c.a.fSubst)};
    double* a = c.s.aval.data();
    int32_t *row = c.s.arow.data(), *col = c.s.acol.data();
    for (int32_t i = 1; i <= c.n; ++i) {
        const int32_t type = at(c.a.fTipo, i);
        const bool junction = type == 3 || type == 4 || type == 5 || type == 7;
        const Row r = type == 1 || type == 6 ? as.boundary(i)
                      : type == 2            ? as.interior(i)
                      : junction             ? as.junction(i)
                                             : as.fixed(i, at(c.s.guess.data(), i));
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t k = 3 * (i - 1) + j;
            row[k] = i;
            col[k] = r.col[j];
            a[k] = r.val[j];
        }
        at(as.rhs, i) = r.b;
    }
}

} // namespace corvane::sorvel
