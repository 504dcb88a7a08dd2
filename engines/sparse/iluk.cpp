// Incomplete LU with level of fill.
#include "sparse/ilu_variants.h"

#include "sparse/one_based.h"

#include <cmath>
#include <utility>

namespace corvane::sparse {

// Working row: columns jw(1..len), values w(1..len), levels jw(2n + 1..2n +
// len); jw(n + j) is the position of column j, 0 when absent. L entries are
// kept in positions 1..lenl, the diagonal at ii = 1 and U after it is not
// needed here: the row is split when it is stored.
void ILUK(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, int32_t lfil, double* alu,
          int32_t* jlu, int32_t* ju, int32_t* levs, int32_t iwk, double* w, int32_t* jw, int32_t* ierr) {
  if (lfil < 0) {
    *ierr = kIluBadFill;
    return;
  }
  *ierr = 0;
  int32_t* col = jw;
  int32_t* pos = jw + n;
  int32_t* lev = jw + 2 * n;
  for (int32_t j = 0; j < n; ++j) pos[j] = 0;
  int32_t next = n + 2;
  at(jlu, 1) = next;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t len = 0;
    bool nonzero = false;
    auto put = [&](int32_t j, double v, int32_t l) {
      col[len] = j;
      w[len] = v;
      lev[len] = l;
      pos[j - 1] = ++len;
    };
    put(i, 0.0, 0);
    for (int32_t k = at(ia, i); k < at(ia, i + 1); ++k) {
      const int32_t j = at(ja, k);
      if (j < 1 || j > n) {
        *ierr = kIluBadInput;
        return;
      }
      if (at(a, k) != 0.0) nonzero = true;
      if (pos[j - 1])
        w[pos[j - 1] - 1] += at(a, k);
      else
        put(j, at(a, k), 0);
    }
    if (!nonzero) {
      *ierr = kIluZeroRow;
      return;
    }
    // Eliminate with the previous rows in increasing column order; the L
    // entries are the columns below i, found by selection each time.
    for (int32_t done = 1;; ++done) {
      int32_t best = -1;
      for (int32_t p = done; p < len; ++p)
        if (col[p] < i && (best < 0 || col[p] < col[best])) best = p;
      if (best < 0) break;
      std::swap(col[done], col[best]);
      std::swap(w[done], w[best]);
      std::swap(lev[done], lev[best]);
      pos[col[done] - 1] = done + 1;
      pos[col[best] - 1] = best + 1;
      const int32_t k = col[done];
      const double fact = w[done] * at(alu, k);
      w[done] = fact;
      for (int32_t q = at(ju, k); q < at(jlu, k + 1); ++q) {
        const int32_t j = at(jlu, q), l = lev[done] + at(levs, q) + 1;
        if (l > lfil) continue;
        if (pos[j - 1]) {
          const int32_t p = pos[j - 1] - 1;
          w[p] -= fact * at(alu, q);
          if (l < lev[p]) lev[p] = l;
        } else {
          put(j, -fact * at(alu, q), l);
        }
      }
    }
    // Store L (positions with column < i), then the pivot, then U.
    for (int32_t p = 1; p < len; ++p)
      if (col[p] < i) {
        if (next > iwk) {
          *ierr = kIluLFull;
          return;
        }
        at(alu, next) = w[p];
        at(jlu, next) = col[p];
        at(levs, next) = lev[p];
        ++next;
      }
    at(ju, i) = next;
    for (int32_t p = 1; p < len; ++p)
      if (col[p] > i) {
        if (next > iwk) {
          *ierr = kIluUFull;
          return;
        }
        at(alu, next) = w[p];
        at(jlu, next) = col[p];
        at(levs, next) = lev[p];
        ++next;
      }
    for (int32_t p = 0; p < len; ++p) pos[col[p] - 1] = 0;
    if (w[0] == 0.0) {
      *ierr = i;
      return;
    }
    at(alu, i) = 1.0 / w[0];
    at(jlu, i + 1) = next;
  }
}

} // namespace corvane::sparse
