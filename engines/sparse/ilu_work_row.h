// Working row of the row-by-row incomplete factorisations (ILUK, ILUD,
// ILUTP): the values, column numbers and, for ILUK, fill levels of the row's
// entries in positions 0 .. len - 1, and the position of each column
// (pos[j - 1] = 1 + position, 0 when the column is absent).
#ifndef CORVANE_SPARSE_ILU_WORK_ROW_H
#define CORVANE_SPARSE_ILU_WORK_ROW_H

#include "sparse/one_based.h"

#include <cstdint>
#include <utility>

namespace corvane::sparse {

struct IluWorkRow {
    double* w;
    int32_t* col;
    int32_t* pos;
    int32_t* lev = nullptr;
    int32_t len = 0;

    void put(int32_t j, double v, int32_t l = 0)
    {
        col[len] = j;
        w[len] = v;
        if (lev)
            lev[len] = l;
        pos[j - 1] = ++len;
    }
    void swap(int32_t p, int32_t q)
    {
        std::swap(col[p], col[q]);
        std::swap(w[p], w[q]);
        if (lev)
            std::swap(lev[p], lev[q]);
        pos[col[p] - 1] = p + 1;
        pos[col[q] - 1] = q + 1;
    }
    // Adds v to column j, creating the entry (with level l) when absent.
    void add(int32_t j, double v, int32_t l = 0)
    {
        if (pos[j - 1])
            w[pos[j - 1] - 1] += v;
        else
            put(j, v, l);
    }
    // Brings to position `from` the entry of smallest rank among positions
    // from .. len - 1 whose rank is below `limit`; false when there is none.
    // rank(j) orders the columns (the column itself, or its pivoted position).
    template <class Rank>
    bool bringNext(int32_t from, int32_t limit, Rank rank)
    {
        int32_t best = -1;
        for (int32_t p = from; p < len; ++p)
            if (rank(col[p]) < limit && (best < 0 || rank(col[p]) < rank(col[best])))
                best = p;
        if (best < 0)
            return false;
        swap(from, best);
        return true;
    }
    // Adds row i of the CSR matrix (columns checked) to the row; *sumAbs gets
    // the sum of the magnitudes of its entries. False on a column outside 1..n.
    bool load(int32_t n, int32_t i, const double* a, const int32_t* ja, const int32_t* ia, double* sumAbs)
    {
        *sumAbs = 0.0;
        for (int32_t k = at(ia, i); k < at(ia, i + 1); ++k) {
            const int32_t j = at(ja, k);
            if (j < 1 || j > n) {
                clearPositions();
                return false;
            }
            *sumAbs += at(a, k) < 0.0 ? -at(a, k) : at(a, k);
            add(j, at(a, k));
        }
        return true;
    }
    // Starts row i: the diagonal at position 0, then the matrix row added.
    bool begin(int32_t n, int32_t i, const double* a, const int32_t* ja, const int32_t* ia, double* sumAbs)
    {
        len = 0;
        put(i, 0.0);
        return load(n, i, a, ja, ia, sumAbs);
    }
    // Clears the positions of all n columns and starts the factors: returns
    // the first free factor position n + 2, which jlu(1) receives.
    int32_t startFactors(int32_t n, int32_t* jlu)
    {
        for (int32_t j = 0; j < n; ++j)
            pos[j] = 0;
        at(jlu, 1) = n + 2;
        return n + 2;
    }
    void clearPositions()
    {
        for (int32_t p = 0; p < len; ++p)
            pos[col[p] - 1] = 0;
    }
    // Stores the entry at position p as factor entry *next (levels too when
    // levs is given); false when the factors are full.
    bool store(int32_t p, double* alu, int32_t* jlu, int32_t* levs, int32_t* next, int32_t iwk) const
    {
        if (*next > iwk)
            return false;
        at(alu, *next) = w[p];
        at(jlu, *next) = col[p];
        if (levs)
            at(levs, *next) = lev[p];
        ++*next;
        return true;
    }
};

} // namespace corvane::sparse

#endif
