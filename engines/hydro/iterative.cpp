#include "iterative.h"

#include "ordering.h"

#include "sparse/gmres.h"
#include "sparse/ilut.h"

#include "Kelvra.h"

#include <algorithm>
#include <chrono>

namespace corvane::kelvra {

namespace sp = corvane::sparse;

void CONVCSR(HydroState& s, int n, int nnz)
{
    if (s.CSRW.size() < static_cast<std::size_t>(n) + 1)
        s.CSRW.assign(static_cast<std::size_t>(n) + 1, 0);
    int32_t* w = s.CSRW.data(); // w[i - 1] is position i
    double* A = s.AVAL.data();
    int32_t* R = s.AROW.data();
    int32_t* C = s.ACOL.data();
    std::fill(w, w + n + 1, 0);
    for (int k = 0; k < nnz; ++k)
        ++w[R[k]]; // position AROW(k) + 1
    w[0] = 1;
    for (int i = 2; i <= n; ++i)
        w[i - 1] += w[i - 2];

    // Cycle-following placement: each triplet goes to the next free position
    // of its row, displacing the triplet found there.
    int placed = 0;
    int init = 1;
    while (placed < nnz && init <= nnz) {
        double t = A[init - 1];
        int i = R[init - 1], j = C[init - 1];
        R[init - 1] = -1;
        for (;;) {
            const int ipos = w[i - 1];
            const double tn = A[ipos - 1];
            const int in = R[ipos - 1], jn = C[ipos - 1];
            A[ipos - 1] = t;
            C[ipos - 1] = j;
            ++w[i - 1];
            ++placed;
            if (in < 0) {
                // Cycle closed; the position was the one it started from.
                R[ipos - 1] = -1;
                break;
            }
            R[ipos - 1] = -1;
            t = tn;
            i = in;
            j = jn;
        }
        while (init <= nnz && R[init - 1] < 0)
            ++init;
    }
    for (int i = n; i >= 1; --i)
        R[i] = w[i - 1];
    R[0] = 1;
}

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// ILUT of the CSR matrix into PALU/PJLU/PJU; false when it failed.
bool factor(HydroState& s, int n, int NumTermos, double TolPerm)
{
    const auto t0 = Clock::now();
    int32_t ierr = 0;
    const int iwk = static_cast<int>(s.PALU.size());
    gatherPermuted(s);
    sp::ILUT(n, s.PSYSA.data(), s.PSYSJA.data(), s.PSYSIA.data(), NumTermos, TolPerm, s.PALU.data(), s.PJLU.data(),
             s.PJU.data(), iwk, s.GMW.data(), s.PJW.data(), &ierr);
    ++s.reuse.factorisations;
    // The sweeps' copy; a factor that does not fit it is solved in place.
    if (ierr != 0 || !s.sweeps.load(n, s.PALU.data(), s.PJLU.data(), s.PJU.data()))
        s.sweeps.clear();
    s.reuse.factorSeconds += since(t0);
    s.reuse.valid = ierr == 0;
    return ierr == 0;
}

// y := A x for the step's system, node by node, the nodes shared among the
// threads. The three rows of a node hold the three unknowns of each of its
// neighbours in list order, so one neighbour index serves nine values and the
// column indices of the compressed rows are never read: the product streams
// the values and little else. Each row's sum is made in the same order
// whichever thread makes it.
struct ProductJob {
    const double* A;     // values, the rows of node i from SYSIA(3i - 2)
    const int32_t* ia;   // SYSIA
    const int32_t* nviz; // neighbour lists, kNeighbours apart (1-based nodes)
    const int32_t* nnviz;
    const double* x;
    double* y;
    int nodes;
};

// y := A x for nodes [begin, end).
void productOfNodes(const ProductJob& p, int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        const int nv = p.nnviz[i];
        const int32_t* nb = p.nviz + static_cast<std::size_t>(i) * kNeighbours;
        const double* a = p.A + (p.ia[3 * i] - 1);
        // The rows one after the other, as they lie: one forward stream of
        // values (three streams at once defeat the hardware prefetcher).
        for (int r = 0; r < 3; ++r, a += 3 * nv) {
            // Partial sums by the neighbours' component and the parity of
            // their place in the list, so that the additions do not wait on
            // one another.
            double s0 = 0.0, s1 = 0.0, s2 = 0.0, t0 = 0.0, t1 = 0.0, t2 = 0.0;
            int k = 0;
            for (; k + 1 < nv; k += 2) {
                const double* xb = p.x + 3 * (nb[k] - 1);
                const double* xc = p.x + 3 * (nb[k + 1] - 1);
                s0 += a[3 * k] * xb[0];
                s1 += a[3 * k + 1] * xb[1];
                s2 += a[3 * k + 2] * xb[2];
                t0 += a[3 * k + 3] * xc[0];
                t1 += a[3 * k + 4] * xc[1];
                t2 += a[3 * k + 5] * xc[2];
            }
            if (k < nv) {
                const double* xb = p.x + 3 * (nb[k] - 1);
                s0 += a[3 * k] * xb[0];
                s1 += a[3 * k + 1] * xb[1];
                s2 += a[3 * k + 2] * xb[2];
            }
            p.y[3 * i + r] = ((s0 + t0) + (s1 + t1)) + (s2 + t2);
        }
    }
}

void productShare(void* context, int index, int count)
{
    const ProductJob& p = *static_cast<const ProductJob*>(context);
    int begin, end;
    shareOf(p.nodes, index, count, begin, end);
    productOfNodes(p, begin, end);
}

// z := M^-1 v in the mesh's numbering through the sweeps of the permuted
// factor, the parts of the numbering shared among the participants: the
// forward sweeps of the parts, then (first participant) the separators'
// forward and backward sweeps, then the parts' backward sweeps; the input
// is gathered and the output scattered inside the sweeps. With `product`,
// the participants go on with its product of z. Each row is swept by one
// participant in the same order whoever it is, so the bits do not depend
// on the count.
struct PreconditionJob {
    const sparse::LuSweeps* sweeps;
    const int32_t* oldOf;   // UOLD
    const int32_t* partRow; // PARTROW: parts + 1 starts
    int parts, n;
    const double* v;
    double* t; // PT
    double* z;
    StepThreads* threads;
    const ProductJob* product;                   // or null
    double sweepSeconds = 0, productSeconds = 0; // the first participant's
};

void preconditionShare(void* context, int index, int count)
{
    PreconditionJob& j = *static_cast<PreconditionJob*>(context);
    const auto t0 = Clock::now();
    int first, last;
    shareOf(j.parts, index, count, first, last);
    for (int p = first; p < last; ++p)
        j.sweeps->forward(j.partRow[p], j.partRow[p + 1], j.v, j.oldOf, j.t);
    j.threads->barrier();
    if (index == 0) {
        j.sweeps->forward(j.partRow[j.parts], j.n, j.v, j.oldOf, j.t);
        j.sweeps->backward(j.partRow[j.parts], j.n, j.t, j.oldOf, j.z);
    }
    j.threads->barrier();
    for (int p = last - 1; p >= first; --p)
        j.sweeps->backward(j.partRow[p], j.partRow[p + 1], j.t, j.oldOf, j.z);
    if (index == 0)
        j.sweepSeconds = since(t0);
    if (j.product) {
        j.threads->barrier();
        const auto t1 = Clock::now();
        productShare(const_cast<ProductJob*>(j.product), index, count);
        if (index == 0)
            j.productSeconds = since(t1);
    }
}

// z := M^-1 v with the factor in place (no room for the sweeps' copy).
void preconditionInPlace(HydroState& s, int n, const double* v, double* z, bool transposed)
{
    double* t = s.PT.data();
    const int32_t* oldOf = s.UOLD.data();
    for (int k = 0; k < n; ++k)
        t[k] = v[oldOf[k]];
    if (transposed)
        sp::LUTSOL(n, t, t, s.PALU.data(), s.PJLU.data(), s.PJU.data());
    else
        sp::LUSOL(n, t, t, s.PALU.data(), s.PJLU.data(), s.PJU.data());
    for (int k = 0; k < n; ++k)
        z[oldOf[k]] = t[k];
}

// One right-preconditioned GMRES solve from GUESS, at most maxProducts
// products; the iterate is left in SOL. Returns the solver's end code and
// sets products.
int krylov(HydroState& s, int n, const double* rhs, double TolConv, int maxProducts, int& products)
{
    const auto t0 = Clock::now();
    int32_t* ipar = s.IPAR;
    double* fpar = s.FPAR;
    std::fill(ipar, ipar + 16, 0);
    std::fill(fpar, fpar + 16, 0.0);
    ipar[1] = 2; // right preconditioning
    ipar[2] = 2; // ||r|| <= fpar(1) ||rhs|| + fpar(2)
    // The solver's work space, and after it the product made with the
    // sweeps until the solver asks for it.
    const std::size_t work = s.GMW.size() - static_cast<std::size_t>(n);
    ipar[3] = static_cast<int>(std::min<std::size_t>(work, 0x7fffffff));
    ipar[4] = 10; // Krylov vectors per cycle
    ipar[5] = maxProducts;
    fpar[0] = TolConv;
    fpar[1] = 2.22e-16;

    const double* A = s.SYSA.data();
    const int32_t* ia = s.SYSIA.data();
    const int32_t* ja = s.SYSJA.data();
    double* sol = s.SOL.data();
    std::copy(s.GUESS.begin(), s.GUESS.begin() + n, sol);
    double* w = s.GMW.data();
    double* made = w + work;        // A z made with the sweeps
    const double* madeOf = nullptr; // its z, until the solver takes it
    const int participants = std::min(participantsFor(n, s.rowsPerThread), s.threads.count());
    const int parts = static_cast<int>(s.PARTROW.size()) - 1;
    const int sweepers = std::min(participants, parts);
    for (;;) {
        sp::GMRES(n, rhs, sol, ipar, fpar, w);
        const int req = ipar[0];
        if (req <= 0)
            break;
        const double* x = w + (ipar[7] - 1);
        double* y = w + (ipar[8] - 1);
        const double* pending = madeOf;
        madeOf = nullptr;
        switch (req) {
        case 1: {
            if (pending == x) {
                std::copy(made, made + n, y);
                break;
            }
            const auto t1 = Clock::now();
            ProductJob job{A, ia, s.NVIZ.data(), s.NNVIZ.data(), x, y, n / 3};
            s.threads.run(&productShare, &job, participants);
            s.reuse.productSeconds += since(t1);
            break;
        }
        case 2:
            std::fill(y, y + n, 0.0);
            for (int i = 1; i <= n; ++i)
                for (int k = ia[i - 1]; k < ia[i]; ++k)
                    y[ja[k - 1] - 1] += A[k - 1] * x[i - 1];
            break;
        case 3:
        case 5: {
            if (!s.sweeps.loaded()) {
                preconditionInPlace(s, n, x, y, false);
                break;
            }
            // The product of z that follows is made by the same job.
            const ProductJob next{A, ia, s.NVIZ.data(), s.NNVIZ.data(), y, made, n / 3};
            const bool follows = sweepers == participants && sp::gmres_product_follows(ipar) && x != y;
            PreconditionJob job{&s.sweeps, s.UOLD.data(), s.PARTROW.data(),         parts, n, x, s.PT.data(),
                                y,         &s.threads,    follows ? &next : nullptr};
            s.threads.run(&preconditionShare, &job, sweepers);
            s.reuse.sweepSeconds += job.sweepSeconds;
            s.reuse.productSeconds += job.productSeconds;
            if (follows)
                madeOf = y;
            break;
        }
        case 4:
        case 6:
            preconditionInPlace(s, n, x, y, true);
            break;
        default:
            break;
        }
    }
    products = ipar[6];
    s.reuse.products += products;
    s.reuse.krylovSeconds += since(t0);
    return ipar[0];
}

// Products allowed to a solve with a new factor.
constexpr int kProductLimit = 300;

} // namespace

void SOLVEGMRES(HydroState& s, int n, double* GRHS, int32_t& codErro, double TolConv, double TolPerm, int NumTermos,
                int32_t& NumIteracoes)
{
    allocateIterative(s);
    PreconditionerReuse& r = s.reuse;
    ++r.solves;
    const bool kept = r.valid && r.refactorProducts > 0;
    if (!kept && !factor(s, n, NumTermos, TolPerm)) {
        codErro = KELVRA_FACTOR_FAILED;
        return;
    }
    int products = 0;
    int end = krylov(s, n, GRHS, TolConv, kept ? r.freshProducts + r.stallProducts : kProductLimit, products);
    int spent = products;
    if (kept && end != 0) {
        // The kept factor no longer fits the matrix: renew it and solve the
        // same system again, as if it had never been kept.
        ++r.redone;
        if (!factor(s, n, NumTermos, TolPerm)) {
            NumIteracoes = spent;
            codErro = KELVRA_FACTOR_FAILED;
            return;
        }
        end = krylov(s, n, GRHS, TolConv, kProductLimit, products);
        spent += products;
        r.freshProducts = products;
    } else if (!kept) {
        r.freshProducts = products;
    } else if (end == 0 && products > r.freshProducts + r.refactorProducts) {
        r.valid = false; // converged, but the next step starts with a new factor
    }
    NumIteracoes = spent;
    switch (end) {
    case -1:
        codErro = KELVRA_GMRES_NO_CONVERGENCE;
        break;
    case -2:
        codErro = KELVRA_GMRES_WORKSPACE;
        break;
    case -3:
        codErro = KELVRA_GMRES_BREAKDOWN;
        break;
    case 0:
        break;
    default:
        // Rejected tolerances or a stopped solve: the iterate is no solution
        // and must not be returned as one.
        codErro = KELVRA_INTERNAL_FAILURE;
        break;
    }
    std::copy(s.SOL.begin(), s.SOL.begin() + n, GRHS);
}

} // namespace corvane::kelvra
