// Incomplete LU with one drop tolerance and diagonal compensation.
#include "sparse/ilu_variants.h"

#include "sparse/one_based.h"

#include <cmath>
#include <utility>

namespace corvane::sparse {

void ILUD(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double alph, double tol,
          double* alu, int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* ierr) {
  *ierr = 0;
  int32_t* col = jw;
  int32_t* pos = jw + n;
  for (int32_t j = 0; j < n; ++j) pos[j] = 0;
  int32_t next = n + 2;
  at(jlu, 1) = next;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t len = 0;
    double tnorm = 0.0;
    auto put = [&](int32_t j, double v) {
      col[len] = j;
      w[len] = v;
      pos[j - 1] = ++len;
    };
    put(i, 0.0);
    for (int32_t k = at(ia, i); k < at(ia, i + 1); ++k) {
      const int32_t j = at(ja, k);
      if (j < 1 || j > n) {
        *ierr = kIluBadInput;
        return;
      }
      tnorm += std::abs(at(a, k));
      if (pos[j - 1])
        w[pos[j - 1] - 1] += at(a, k);
      else
        put(j, at(a, k));
    }
    const int32_t count = at(ia, i + 1) - at(ia, i);
    const double limit = count > 0 ? tol * tnorm / count : 0.0;
    double dropped = 0.0;
    // Eliminate in increasing column order; a small L entry is dropped
    // before it is used.
    for (int32_t done = 1;; ++done) {
      int32_t best = -1;
      for (int32_t p = done; p < len; ++p)
        if (col[p] < i && (best < 0 || col[p] < col[best])) best = p;
      if (best < 0) break;
      std::swap(col[done], col[best]);
      std::swap(w[done], w[best]);
      pos[col[done] - 1] = done + 1;
      pos[col[best] - 1] = best + 1;
      const int32_t k = col[done];
      if (std::abs(w[done]) <= limit) {
        dropped += w[done];
        w[done] = 0.0;
        continue;
      }
      const double fact = w[done] * at(alu, k);
      w[done] = fact;
      for (int32_t q = at(ju, k); q < at(jlu, k + 1); ++q) {
        const int32_t j = at(jlu, q);
        if (pos[j - 1])
          w[pos[j - 1] - 1] -= fact * at(alu, q);
        else
          put(j, -fact * at(alu, q));
      }
    }
    for (int32_t p = 1; p < len; ++p)
      if (col[p] < i && w[p] != 0.0) {
        if (next > iwk) {
          *ierr = kIluLFull;
          return;
        }
        at(alu, next) = w[p];
        at(jlu, next) = col[p];
        ++next;
      }
    at(ju, i) = next;
    for (int32_t p = 1; p < len; ++p)
      if (col[p] > i) {
        if (std::abs(w[p]) <= limit) {
          dropped += w[p];
          continue;
        }
        if (next > iwk) {
          *ierr = kIluUFull;
          return;
        }
        at(alu, next) = w[p];
        at(jlu, next) = col[p];
        ++next;
      }
    for (int32_t p = 0; p < len; ++p) pos[col[p] - 1] = 0;
    const double pivot = w[0] + alph * dropped;
    if (pivot == 0.0) {
      *ierr = i;
      return;
    }
    at(alu, i) = 1.0 / pivot;
    at(jlu, i + 1) = next;
  }
}

} // namespace corvane::sparse
