// Derivative weights, longitudinal dispersion and the extrapolation of the
// active substances.
#include "sorvel_step.h"

#include "sparse/one_based.h"

#include <algorithm>
#include <cmath>

namespace corvane::sorvel {

using sparse::at;

// Weights of the parabola through three points spaced h1 and h2 apart, with the slope taken at
// point `pos`; its second derivative is the same at the three points. Both spacings and their sum
// must be non-zero. With h1 = 1, h2 = 2 and pos 2, d1 is -2/3, 1/2, 1/6 and d2 is 2/3, -1, 1/3;
// both sum to zero, so a constant field has no gradient.
void derivativeWeights(double h1, double h2, int32_t pos, double d1[3], double d2[3])
{
    const double s = h1 + h2;
    if (pos == 1) {
        d1[0] = -(2 * h1 + h2) / (h1 * s);
        d1[1] = s / (h1 * h2);
        d1[2] = -h1 / (s * h2);
    } else if (pos == 2) {
        d1[0] = -h2 / (h1 * s);
        d1[1] = (h2 - h1) / (h1 * h2);
        d1[2] = h1 / (h2 * s);
    } else {
        d1[0] = h2 / (h1 * s);
        d1[1] = -s / (h1 * h2);
        d1[2] = (h2 + s) / (h2 * s);
    }
    d2[0] = 2 / (h1 * s);
    d2[1] = -2 / (h1 * h2);
    d2[2] = 2 / (h2 * s);
}

// Only the first listed substance of the first step may arrive without arrays; other calls must
// find Kr filled and the same section count.
bool argumentsValid(const SorvelSorvelmcArgs& a, const SorvelState& s)
{
    auto codeValid = [](int32_t code) { return code >= 1 && code <= 13; };
    if (a.fNSecoes < 1 || a.fNSubAtivas < 1 || !codeValid(a.fSubst))
        return false;
    for (int32_t k = 1; k <= a.fNSubAtivas; ++k)
        if (!codeValid(at(a.fISubst, k)))
            return false;
    const bool allocating = a.primeiroPasso == 1 && a.fSubst == a.fISubst[0];
    return allocating || (s.n == a.fNSecoes && !s.Kr.empty());
}

void prepareRun(StepContext& c)
{
    const double* x = c.a.fX;
    for (int32_t i = 1; i <= c.n; ++i) {
        const double h1 = at(x, c.J(i, 2)) - at(x, c.J(i, 1)), h2 = at(x, c.J(i, 3)) - at(x, c.J(i, 2));
        const int32_t pos = i == c.J(i, 1) ? 1 : i == c.J(i, 2) ? 2 : 3;
        double d1[3], d2[3];
        derivativeWeights(h1, h2, pos, d1, d2);
        for (int32_t j = 0; j < 3; ++j) {
            // Stored by stencil point: n weights for the first point, then n for the second, then
            // n for the third.
            c.a._dfidx[j * c.n + i - 1] = d1[j];
            c.a._d2fidx2[j * c.n + i - 1] = d2[j];
        }
    }
}

namespace {

// Top width of section i at level eta.
double topWidth(const StepContext& c, int32_t i, double eta)
{
    const int32_t first = at(c.a.fPerfilInic, i), count = at(c.a.fPerfil, i);
    double w = 0.0;
    // A run of count points makes count - 1 segments: 5 points from 11 end with segment 14-15.
    for (int32_t p = first; p < first + count - 1; ++p) {
        const oned::Segment seg{at(c.a.fDistancia, p), at(c.a.fProfundidade, p), at(c.a.fDistancia, p + 1),
                                at(c.a.fProfundidade, p + 1)};
        w += oned::wetWidth(seg, eta);
    }
    return w;
}

} // namespace

// Reads the H that dispersion() writes, so the section's depth must have been set there first.
bool sectionWet(const StepContext& c, int32_t i)
{
    const double H = at(c.s.H.data(), i);
    const double threshold = std::min(oned::meanPointRoughness(i, c.profiles, c.a.fRugosidade), 0.05);
    return H > 0.0 && H + at(c.a.fE, i) >= threshold;
}

bool dispersion(StepContext& c)
{
    const auto& a = c.a;
    // The previous coefficients become the old time level before _D is overwritten.
    std::copy(a._D, a._D + c.n, a._D1);
    for (int32_t i = 1; i <= c.n; ++i) {
        const double dx = (at(a.fX, c.J(i, 3)) - at(a.fX, c.J(i, 1))) / 2;
        const double W = topWidth(c, i, at(a.fE, i));
        double& H = at(c.s.H.data(), i);
        H = W > 0.0 ? at(a.fA, i) / W : 0.0;
        const double U = at(a.fU, i), K = at(a.fBeta, i);
        // Leaving here also keeps a zero ustar or H out of the divisions below.
        if (a.fModo != 1 || U == 0.0 || !sectionWet(c, i)) {
            at(a._D, i) = K;
            continue;
        }
        const double rough = oned::RUGOSIDADESEC1D(i, c.profiles, a.fRugosidade, at(a.fE, i));
        const double C = oned::chezyCoefficient(at(a.fRaioHidOld, i), rough);
        const double ustar = 3.1305 * std::fabs(U) / C;
        double D;
        if (a.fTipoEquacao == 1) {
            double dudx = 0.0;
            for (int32_t j = 1; j <= 3; ++j)
                dudx += at(a.fU, c.J(i, j)) * c.df(i, j);
            D = a.fALFA * (std::fabs(dudx) * dx * dx / 3 + 5.93 * H * ustar);
        } else {
            D = 0.011 * a.fALFA * (U * W) * (U * W) / (H * ustar);
        }
        D += K;
        // Raises D until |U| dx / D equals fNumPeclet: U = 1, dx = 100 and a limit of 4 lift 10 to
        // 25. A negative D is left alone so that the check below reports it.
        if (a.fNumPeclet > 0.0 && D >= 0.0 && std::fabs(U) * dx > a.fNumPeclet * D)
            D = std::fabs(U) * dx / a.fNumPeclet;
        if (D < 0.0) {
            at(a._D, i) = D;
            *a.codErro = SORVEL_NEGATIVE_DISPERSION;
            *a.status = i;
            return false;
        }
        // This cap comes last, so it wins over the Peclet minimum.
        at(a._D, i) = std::min(D, dx * W / c.dt);
    }
    if (c.firstStep)
        std::copy(a._D, a._D + c.n, a._D1);
    return true;
}

void extrapolate(StepContext& c)
{
    for (int32_t k = 1; k <= c.a.fNSubAtivas; ++k) {
        const int32_t code = at(c.a.fISubst, k);
        double *c0 = c.column(c.a.fCC0, code), *c1 = c.column(c.a.fcc1, code), *c2 = c.column(c.a.fcc2, code);
        for (int32_t i = 0; i < c.n; ++i) {
            // The weights sum to one and continue a linear history: 1, 2, 3 (oldest first) give 4.
            // v is computed first because the lines below overwrite its inputs, c2 before c1 and
            // c1 before c0.
            const double v = std::max(1.25 * c0[i] + 0.5 * c1[i] - 0.75 * c2[i], 0.0);
            c2[i] = 0.5 * c1[i] + 0.25 * (c2[i] + c0[i]);
            c1[i] = c0[i];
            c0[i] = v;
        }
    }
}

} // namespace corvane::sorvel
