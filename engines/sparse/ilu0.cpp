// Zero-fill ILU and its modified form.
#include "sparse/ilu0.h"

#include "sparse/one_based.h"

#include <utility>

namespace corvane::sparse {

namespace {

// L part of a factor row in increasing column order (insertion sort: rows
// are short), so that the elimination uses the earlier rows in order.
void sortRow(double* alu, int32_t* jlu, int32_t first, int32_t last)
{
    for (int32_t p = first + 1; p < last; ++p)
        for (int32_t q = p; q > first && at(jlu, q - 1) > at(jlu, q); --q) {
            std::swap(at(jlu, q - 1), at(jlu, q));
            std::swap(at(alu, q - 1), at(alu, q));
        }
}

// Copies row i of A into the factor storage from position `next` on: the
// diagonal into alu(i), L entries, then U entries; iw maps a column to its
// position. Returns the position after the row, or -1 when iwk is exceeded.
int32_t copyRow(int32_t i, const double* a, const int32_t* ja, const int32_t* ia, double* alu, int32_t* jlu,
                int32_t* ju, int32_t iwk, int32_t* iw, int32_t next)
{
    at(alu, i) = 0.0;
    at(iw, i) = i;
    for (int pass = 0; pass < 2; ++pass) { // L entries, then U entries
        for (int32_t k = at(ia, i); k < at(ia, i + 1); ++k) {
            const int32_t j = at(ja, k);
            if (j == i) {
                if (pass == 0)
                    at(alu, i) += at(a, k);
                continue;
            }
            if ((pass == 0) != (j < i))
                continue;
            if (at(iw, j) != 0) {
                at(alu, at(iw, j)) += at(a, k);
                continue;
            }
            if (next > iwk)
                return -1;
            at(alu, next) = at(a, k);
            at(jlu, next) = j;
            at(iw, j) = next++;
        }
        if (pass == 0)
            at(ju, i) = next;
    }
    return next;
}

void zeroFill(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, bool modified, double* alu,
              int32_t* jlu, int32_t* ju, int32_t iwk, int32_t* iw, int32_t* ierr)
{
    *ierr = 0;
    for (int32_t j = 1; j <= n; ++j)
        at(iw, j) = 0;
    int32_t next = n + 2;
    at(jlu, 1) = next;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t first = next;
        next = copyRow(i, a, ja, ia, alu, jlu, ju, iwk, iw, next);
        if (next < 0) {
            *ierr = -2;
            return;
        }
        at(jlu, i + 1) = next;
        sortRow(alu, jlu, first, at(ju, i));
        for (int32_t p = first; p < at(ju, i); ++p)
            at(iw, at(jlu, p)) = p;
        double outside = 0.0;
        for (int32_t p = first; p < at(ju, i); ++p) {
            const int32_t k = at(jlu, p);
            const double l = at(alu, p) * at(alu, k);
            at(alu, p) = l;
            for (int32_t q = at(ju, k); q < at(jlu, k + 1); ++q) {
                const int32_t pos = at(iw, at(jlu, q));
                if (pos != 0)
                    at(alu, pos) -= l * at(alu, q);
                else if (modified)
                    outside += l * at(alu, q);
            }
        }
        const double pivot = at(alu, i) - outside;
        for (int32_t p = first; p < next; ++p)
            at(iw, at(jlu, p)) = 0;
        at(iw, i) = 0;
        if (pivot == 0.0) {
            *ierr = i;
            return;
        }
        at(alu, i) = 1.0 / pivot;
    }
}

} // namespace

void ILU0(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double* alu, int32_t* jlu, int32_t* ju,
          int32_t iwk, int32_t* iw, int32_t* ierr)
{
    zeroFill(n, a, ja, ia, false, alu, jlu, ju, iwk, iw, ierr);
}

void MILU0(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double* alu, int32_t* jlu, int32_t* ju,
           int32_t iwk, int32_t* iw, int32_t* ierr)
{
    zeroFill(n, a, ja, ia, true, alu, jlu, ju, iwk, iw, ierr);
}

} // namespace corvane::sparse
