// Coordinate-to-CSR conversions and CSR products.
#include "sparse/csr.h"

#include "sparse/one_based.h"

namespace corvane::sparse {

namespace {
bool indices_in_range(int32_t n, int32_t nnz, const int32_t* ir, const int32_t* jc)
{
    for (int32_t k = 0; k < nnz; ++k)
        if (ir[k] < 1 || ir[k] > n || jc[k] < 1 || jc[k] > n)
            return false;
    return true;
}
} // namespace

int32_t coo_to_csr_in_place(int32_t n, int32_t nnz, double* aval, int32_t* arow, int32_t* acol, int32_t* work)
{
    if (n < 1 || nnz < 0 || !indices_in_range(n, nnz, arow, acol))
        return -1;

    // work(i): first free position of row i.
    for (int32_t i = 1; i <= n + 1; ++i)
        at(work, i) = 0;
    for (int32_t k = 1; k <= nnz; ++k)
        ++at(work, at(arow, k) + 1);
    at(work, 1) = 1;
    for (int32_t i = 2; i <= n; ++i)
        at(work, i) += at(work, i - 1);

    // Follow the permutation cycles: pick up the triplet at `init`, drop it at
    // its row's next free position while picking up the one found there, until
    // a slot whose triplet was already taken closes the cycle. A taken slot is
    // marked by a negative row number.
    int32_t placed = 0;
    int32_t init = 1;
    while (placed < nnz && init <= nnz) {
        double t = at(aval, init);
        int32_t i = at(arow, init);
        int32_t j = at(acol, init);
        at(arow, init) = -1;
        for (;;) {
            const int32_t ipos = at(work, i);
            const double tnext = at(aval, ipos);
            const int32_t inext = at(arow, ipos);
            const int32_t jnext = at(acol, ipos);
            at(aval, ipos) = t;
            at(acol, ipos) = j;
            ++at(work, i);
            ++placed;
            if (inext < 0)
                break;
            at(arow, ipos) = -1;
            t = tnext;
            i = inext;
            j = jnext;
        }
        while (init <= nnz && at(arow, init) < 0)
            ++init;
    }

    for (int32_t i = n; i >= 1; --i)
        at(arow, i + 1) = at(work, i);
    at(arow, 1) = 1;
    return 0;
}

int32_t coo_to_csr(int32_t n, int32_t nnz, const double* a, const int32_t* ir, const int32_t* jc, double* ao,
                   int32_t* jao, int32_t* iao)
{
    if (n < 1 || nnz < 0 || !indices_in_range(n, nnz, ir, jc))
        return -1;
    for (int32_t i = 1; i <= n + 1; ++i)
        at(iao, i) = 0;
    for (int32_t k = 1; k <= nnz; ++k)
        ++at(iao, at(ir, k) + 1);
    at(iao, 1) = 1;
    for (int32_t i = 2; i <= n + 1; ++i)
        at(iao, i) += at(iao, i - 1);
    // iao(i) now is the start of row i; advance it while placing, then shift back.
    for (int32_t k = 1; k <= nnz; ++k) {
        const int32_t pos = at(iao, at(ir, k))++;
        at(ao, pos) = at(a, k);
        at(jao, pos) = at(jc, k);
    }
    for (int32_t i = n; i >= 1; --i)
        at(iao, i + 1) = at(iao, i);
    at(iao, 1) = 1;
    return 0;
}

void AMUX(int32_t n, const double* x, double* y, const double* a, const int32_t* ja, const int32_t* ia)
{
    // 1-based views: x1[j] is x(j), a1[k] is a(k), ja1[k] is ja(k).
    const double* x1 = x - 1;
    const double* a1 = a - 1;
    const int32_t* ja1 = ja - 1;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t end = ia[i + 1];
        int32_t k = ia[i];
        double s0 = 0.0, s1 = 0.0;
        for (; k + 1 < end; k += 2) {
            s0 += a1[k] * x1[ja1[k]];
            s1 += a1[k + 1] * x1[ja1[k + 1]];
        }
        if (k < end)
            s0 += a1[k] * x1[ja1[k]];
        y[i] = s0 + s1;
    }
}

void ATMUX(int32_t n, const double* x, double* y, const double* a, const int32_t* ja, const int32_t* ia)
{
    for (int32_t i = 0; i < n; ++i)
        y[i] = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        const double xi = at(x, i);
        for (int32_t k = at(ia, i); k < at(ia, i + 1); ++k)
            at(y, at(ja, k)) += at(a, k) * xi;
    }
}

} // namespace corvane::sparse
