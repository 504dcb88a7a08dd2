// Restarted GMRES with modified Gram-Schmidt Arnoldi and Givens rotations,
// in reverse communication (see gmres.h for the protocol).
#include "sparse/gmres.h"

#include "sparse/one_based.h"

#include <cfloat>
#include <cmath>

namespace corvane::sparse {

namespace {

// Resume points, kept in ipar(10); each is entered when the caller has
// served the request the solver made before returning.
enum Resume : int32_t {
    kNone = 0,
    kResidualProduct = 1, // y = A sol for the (re)start residual
    kResidualLeft = 2,    // left preconditioner applied to the residual
    kArnoldiRight = 3,    // right preconditioner applied to v_i
    kArnoldiProduct = 4,  // A (preconditioned) v_i
    kArnoldiLeft = 5,     // left preconditioner applied to the new vector
    kUpdateRight = 6,     // right preconditioner applied to V y
};

// How a restart cycle ended, kept in ipar(12) while the update is pending.
// kRetry: the Arnoldi process could not go on after its steps had lowered
// the residual estimate; the cycle's iterate is taken and the solve restarts,
// so that the true residual decides (kept in ipar(12) until the restart
// residual is known).
enum Outcome : int32_t { kRestart = 0, kDone = 1, kLimit = 2, kBroken = 3, kRetry = 4 };

constexpr int32_t request_of(int32_t resume)
{
    switch (resume) {
    case kResidualProduct:
    case kArnoldiProduct:
        return kGmresMatVec;
    case kResidualLeft:
    case kArnoldiLeft:
        return kGmresLeftPrecond;
    case kArnoldiRight:
    case kUpdateRight:
        return kGmresRightPrecond;
    default:
        return 0;
    }
}

// Dot product with four partial sums, so the additions do not wait on one
// another.
double dot(int32_t n, const double* x, const double* y)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t i = 0;
    for (; i + 3 < n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i)
        s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

// u := u - h v, returning u . next (the next projection of modified
// Gram-Schmidt, in the same sweep).
double axpy_dot(int32_t n, double h, const double* v, double* u, const double* next)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t i = 0;
    for (; i + 3 < n; i += 4) {
        const double u0 = u[i] - h * v[i], u1 = u[i + 1] - h * v[i + 1];
        const double u2 = u[i + 2] - h * v[i + 2], u3 = u[i + 3] - h * v[i + 3];
        u[i] = u0;
        u[i + 1] = u1;
        u[i + 2] = u2;
        u[i + 3] = u3;
        s0 += u0 * next[i];
        s1 += u1 * next[i + 1];
        s2 += u2 * next[i + 2];
        s3 += u3 * next[i + 3];
    }
    for (; i < n; ++i) {
        u[i] -= h * v[i];
        s0 += u[i] * next[i];
    }
    return (s0 + s1) + (s2 + s3);
}

// Work-array layout for n unknowns and m Krylov vectors (0-based offsets).
struct Layout {
    int32_t n, m;
    double* w;
    double* v(int32_t k) const { return w + static_cast<int64_t>(k - 1) * n; } // k = 1..m+1
    double* z() const { return w + static_cast<int64_t>(m + 1) * n; }
    double* r() const { return w + static_cast<int64_t>(m + 2) * n; } // packed R
    double* c() const { return r() + m * (m + 1) / 2; }
    double* s() const { return c() + m; }
    double* rs() const { return s() + m; } // m + 1
    // R(row, col), 1-based, row <= col.
    double& rr(int32_t row, int32_t col) const { return r()[col * (col - 1) / 2 + row - 1]; }
    // 1-based position of a vector in w, for ipar(8) and ipar(9).
    int32_t position(const double* p) const { return static_cast<int32_t>(p - w) + 1; }
};

// Where the solve goes on after a stage: into another stage, or back to the
// caller (a request, or the end code, is then in ipar(1)).
enum class Stage {
    Restart,
    ResidualProduct,
    ResidualLeft,
    ResidualReady,
    ArnoldiStep,
    ArnoldiRight,
    ArnoldiProduct,
    ArnoldiLeft,
    Orthogonalise,
    UpdateRight,
    CycleEnd,
    Return,
};

constexpr Stage stage_after(int32_t resume)
{
    switch (resume) {
    case kResidualProduct:
        return Stage::ResidualProduct;
    case kResidualLeft:
        return Stage::ResidualLeft;
    case kArnoldiRight:
        return Stage::ArnoldiRight;
    case kArnoldiProduct:
        return Stage::ArnoldiProduct;
    case kArnoldiLeft:
        return Stage::ArnoldiLeft;
    case kUpdateRight:
        return Stage::UpdateRight;
    default:
        return Stage::Restart;
    }
}

// One call of GMRES: the stages of the algorithm in reading order, each
// running from the point its name gives to the next request or stage. All
// that must survive a return to the caller is in ipar, fpar and w.
class Solve {
public:
    Solve(int32_t n, const double* rhs, double* sol, int32_t* ipar, double* fpar, double* w)
        : n(n),
          rhs(rhs),
          sol(sol),
          ipar(ipar),
          fpar(fpar),
          m(at(ipar, 5) < 2 ? 15 : at(ipar, 5)),
          left(at(ipar, 2) == 1 || at(ipar, 2) == 3),
          right(at(ipar, 2) == 2 || at(ipar, 2) == 3),
          self_test(at(ipar, 3) >= 0),
          L{n, m, w}
    {
    }

    Stage entry();
    Stage run(Stage stage);

private:
    int32_t& ip(int32_t k) const { return at(ipar, k); }
    double& fp(int32_t k) const { return at(fpar, k); }
    void request(int32_t resume, const double* x, const double* y);
    void finish(int32_t code);
    bool limit_reached() const { return ip(6) > 0 && ip(7) >= ip(6); }

    Stage restart();
    Stage residual_product();
    Stage residual_left();
    Stage residual_ready();
    Stage arnoldi_step();
    Stage arnoldi_right();
    Stage arnoldi_product();
    Stage arnoldi_left();
    Stage orthogonalise();
    void gram_schmidt(double& before, double& hnext);
    bool rotate(double before, double hnext);
    Stage update(int32_t steps);
    Stage update_right();
    Stage cycle_end();

    const int32_t n;
    const double* rhs;
    double* sol;
    int32_t* ipar;
    double* fpar;
    const int32_t m;        // Krylov vectors per cycle
    const bool left, right; // preconditioning sides
    const bool self_test;   // negative ipar(3): never declare convergence
    const Layout L;
    int32_t i = 0; // current Krylov step of the cycle
};

void Solve::request(int32_t resume, const double* x, const double* y)
{
    ip(10) = resume;
    ip(1) = request_of(resume);
    ip(8) = L.position(x);
    ip(9) = L.position(y);
    if (ip(1) == kGmresMatVec)
        ++ip(7);
}

void Solve::finish(int32_t code)
{
    ip(1) = code;
    ip(10) = kNone;
    fp(6) = fp(5);
    if (fp(6) > 0.0 && fp(3) > 0.0 && ip(7) > 0)
        fp(7) = std::log10(fp(3) / fp(6)) / ip(7);
}

// A new solve is checked and its state cleared; a resumed one goes on after
// the request it made, if the caller answers the request pending.
Stage Solve::entry()
{
    if (ip(1) == 0) {
        if (n < 1) {
            ip(1) = kGmresStopped;
            return Stage::Return;
        }
        const int64_t need = gmres_work_size(n, m);
        if (ip(4) < need) {
            ip(1) = kGmresWorkTooSmall;
            ip(4) = need > INT32_MAX ? INT32_MAX : static_cast<int32_t>(need);
            return Stage::Return;
        }
        if (!(fp(1) >= 0.0 && fp(1) < 1.0) || !(fp(2) >= 0.0) || (fp(1) == 0.0 && fp(2) == 0.0)) {
            ip(1) = kGmresBadTolerance;
            return Stage::Return;
        }
        for (int32_t k = 7; k <= 13; ++k)
            ip(k) = 0;
        for (int32_t k = 3; k <= 11; ++k)
            fp(k) = 0.0;
        i = ip(11);
        return Stage::Restart;
    }
    const int32_t resume = ip(10);
    if (ip(1) < 0 || resume == kNone || request_of(resume) != ip(1) || n < 1) {
        ip(1) = kGmresStopped;
        ip(10) = kNone;
        return Stage::Return;
    }
    i = ip(11);
    return stage_after(resume);
}

Stage Solve::run(Stage stage)
{
    switch (stage) {
    case Stage::Restart:
        return restart();
    case Stage::ResidualProduct:
        return residual_product();
    case Stage::ResidualLeft:
        return residual_left();
    case Stage::ResidualReady:
        return residual_ready();
    case Stage::ArnoldiStep:
        return arnoldi_step();
    case Stage::ArnoldiRight:
        return arnoldi_right();
    case Stage::ArnoldiProduct:
        return arnoldi_product();
    case Stage::ArnoldiLeft:
        return arnoldi_left();
    case Stage::Orthogonalise:
        return orthogonalise();
    case Stage::UpdateRight:
        return update_right();
    case Stage::CycleEnd:
        return cycle_end();
    case Stage::Return:
        break;
    }
    return Stage::Return;
}

// r = rhs - A sol
Stage Solve::restart()
{
    for (int32_t k = 0; k < n; ++k)
        L.z()[k] = sol[k];
    request(kResidualProduct, L.z(), L.v(1));
    return Stage::Return;
}

Stage Solve::residual_product()
{
    double* v1 = L.v(1);
    for (int32_t k = 0; k < n; ++k)
        v1[k] = rhs[k] - v1[k];
    fp(11) += n;
    if (left) {
        request(kResidualLeft, v1, L.z());
        return Stage::Return;
    }
    return Stage::ResidualReady;
}

Stage Solve::residual_left()
{
    for (int32_t k = 0; k < n; ++k)
        L.v(1)[k] = L.z()[k];
    return Stage::ResidualReady;
}

// The (re)start residual: convergence, breakdown and product limit tests,
// then v1 = r / ||r|| starts the cycle.
Stage Solve::residual_ready()
{
    double* v1 = L.v(1);
    const double beta = std::sqrt(dot(n, v1, v1));
    fp(11) += 2.0 * n;
    if (ip(13) == 0) { // first residual: fix the threshold
        fp(3) = beta;
        const double ref = (ip(3) == 2 || ip(3) == -2) ? std::sqrt(dot(n, rhs, rhs)) : beta;
        fp(4) = fp(1) * ref + fp(2);
    }
    ++ip(13);
    fp(5) = beta;
    // An infinite residual would pass the test against an infinite threshold
    // (a right-hand side that overflowed): it is never a converged solve.
    if (!std::isfinite(beta)) {
        finish(kGmresBreakdown);
        return Stage::Return;
    }
    if (self_test && beta <= fp(4)) {
        finish(kGmresConverged);
        return Stage::Return;
    }
    // After a cycle that ended in a breakdown, the restart goes on only when
    // that cycle lowered the true residual: otherwise the next cycle would
    // build the same Krylov space again.
    const bool stalled = ip(12) == kRetry && !(beta < fp(8));
    ip(12) = kRestart;
    if (!(beta > 0.0) || stalled) {
        finish(kGmresBreakdown);
        return Stage::Return;
    }
    if (limit_reached()) {
        finish(kGmresProductLimit);
        return Stage::Return;
    }
    const double inv = 1.0 / beta;
    for (int32_t k = 0; k < n; ++k)
        v1[k] *= inv;
    L.rs()[0] = beta;
    fp(8) = beta;
    fp(11) += n;
    i = 0;
    return Stage::ArnoldiStep;
}

Stage Solve::arnoldi_step()
{
    ++i;
    ip(11) = i;
    if (right) {
        request(kArnoldiRight, L.v(i), L.z());
        return Stage::Return;
    }
    request(kArnoldiProduct, L.v(i), left ? L.z() : L.v(i + 1));
    return Stage::Return;
}

Stage Solve::arnoldi_right()
{
    request(kArnoldiProduct, L.z(), L.v(i + 1));
    return Stage::Return;
}

Stage Solve::arnoldi_product()
{
    if (left) {
        request(kArnoldiLeft, right ? L.v(i + 1) : L.z(), right ? L.z() : L.v(i + 1));
        return Stage::Return;
    }
    return Stage::Orthogonalise;
}

Stage Solve::arnoldi_left()
{
    if (right)
        for (int32_t k = 0; k < n; ++k)
            L.v(i + 1)[k] = L.z()[k];
    return Stage::Orthogonalise;
}

// Modified Gram-Schmidt of the new vector u = v(i+1) against v(1..i), column
// i of the Hessenberg matrix into R; the update with v_k and the product with
// v_(k+1) share one sweep over u. before and hnext: ||u|| before and after.
void Solve::gram_schmidt(double& before, double& hnext)
{
    double* u = L.v(i + 1);
    double h = dot(n, u, L.v(1));
    before = std::sqrt(dot(n, u, u));
    for (int32_t k = 1; k <= i; ++k) {
        L.rr(k, i) = h;
        const double* vk = L.v(k);
        if (k < i) {
            h = axpy_dot(n, h, vk, u, L.v(k + 1));
        } else {
            for (int32_t q = 0; q < n; ++q)
                u[q] -= h * vk[q];
        }
    }
    hnext = std::sqrt(dot(n, u, u));
    fp(11) += 2.0 * n + 4.0 * n * i + 2.0 * n;
}

// Rotates the new column of the Hessenberg matrix into R. A new column that
// is numerically dependent on the previous ones (its rotated diagonal
// vanishes against its own size) is left out of the update; returns whether
// it was.
bool Solve::rotate(double before, double hnext)
{
    double* c = L.c();
    double* s = L.s();
    double* rs = L.rs();
    for (int32_t k = 1; k < i; ++k) {
        const double a = L.rr(k, i), b = L.rr(k + 1, i);
        L.rr(k, i) = c[k - 1] * a + s[k - 1] * b;
        L.rr(k + 1, i) = -s[k - 1] * a + c[k - 1] * b;
    }
    const double diag = L.rr(i, i);
    const double rho = std::hypot(diag, hnext);
    const bool dependent = !(rho > 4.0 * DBL_EPSILON * before) || !std::isfinite(rho);
    if (!dependent) {
        c[i - 1] = diag / rho;
        s[i - 1] = hnext / rho;
        L.rr(i, i) = rho;
        rs[i] = -s[i - 1] * rs[i - 1];
        rs[i - 1] = c[i - 1] * rs[i - 1];
        fp(5) = std::abs(rs[i]);
    }
    return dependent;
}

// The new Arnoldi vector, and how the cycle goes on: a vanishing new
// direction ends the Arnoldi process (like a dependent column, the iterate
// of the steps so far is then the best in the Krylov space). The residual
// estimate of such a cycle can stall at rounding level of a large start
// residual while the iterate is already as good as the tolerance asks, so a
// cycle whose accepted steps lowered the estimate restarts and lets the true
// residual decide. A cycle without progress is a breakdown and leaves the
// iterate alone: its steps lower nothing, and their correction, taken from
// a nearly singular triangle, may be large.
Stage Solve::orthogonalise()
{
    double before = 0.0, hnext = 0.0;
    gram_schmidt(before, hnext);
    const bool dependent = rotate(before, hnext);
    const bool broken = dependent || !(hnext > DBL_EPSILON * before);
    int32_t steps = dependent ? i - 1 : i;
    const bool progress = steps > 0 && fp(5) < fp(8);

    int32_t outcome;
    if (!dependent && self_test && fp(5) <= fp(4))
        outcome = kDone;
    else if (broken && !progress) {
        outcome = kBroken;
        steps = 0;
    } else if (limit_reached())
        outcome = kLimit;
    else if (broken)
        outcome = kRetry;
    else if (i == m)
        outcome = kRestart;
    else {
        double* u = L.v(i + 1);
        const double inv = 1.0 / hnext;
        for (int32_t q = 0; q < n; ++q)
            u[q] *= inv;
        fp(11) += n;
        return Stage::ArnoldiStep;
    }
    ip(12) = outcome;
    return update(steps);
}

// y = R^-1 rs, then the correction V y (through the right preconditioner).
Stage Solve::update(int32_t steps)
{
    double* rs = L.rs();
    for (int32_t k = steps; k >= 1; --k) {
        double t = rs[k - 1];
        for (int32_t q = k + 1; q <= steps; ++q)
            t -= L.rr(k, q) * rs[q - 1];
        rs[k - 1] = t / L.rr(k, k);
    }
    double* target = right ? L.z() : sol;
    if (right)
        for (int32_t q = 0; q < n; ++q)
            target[q] = 0.0;
    for (int32_t k = 1; k <= steps; ++k) {
        const double yk = rs[k - 1];
        const double* vk = L.v(k);
        for (int32_t q = 0; q < n; ++q)
            target[q] += yk * vk[q];
    }
    fp(11) += 2.0 * n * steps;
    if (right) {
        request(kUpdateRight, L.z(), L.v(1));
        return Stage::Return;
    }
    return Stage::CycleEnd;
}

Stage Solve::update_right()
{
    for (int32_t q = 0; q < n; ++q)
        sol[q] += L.v(1)[q];
    fp(11) += n;
    return Stage::CycleEnd;
}

Stage Solve::cycle_end()
{
    switch (ip(12)) {
    case kDone:
        finish(kGmresConverged);
        return Stage::Return;
    case kLimit:
        finish(kGmresProductLimit);
        return Stage::Return;
    case kBroken:
        finish(kGmresBreakdown);
        return Stage::Return;
    default:
        return Stage::Restart;
    }
}

} // namespace

void GMRES(int32_t n, const double* rhs, double* sol, int32_t* ipar, double* fpar, double* w)
{
    Solve solve(n, rhs, sol, ipar, fpar, w);
    for (Stage stage = solve.entry(); stage != Stage::Return;)
        stage = solve.run(stage);
}

bool gmres_product_follows(const int32_t* ipar)
{
    return ipar[0] == kGmresRightPrecond && ipar[9] == kArnoldiRight;
}

} // namespace corvane::sparse
