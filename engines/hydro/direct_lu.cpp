#include "direct_lu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace corvane::kelvra {

namespace {

constexpr double kDropTolerance = 1e-10;
constexpr double kGrowthLimit = 1e16;
constexpr double kPivotFactor = 1e-12;

// Contiguous runs of entries in one storage area (the rows in AVAL/ACOL, or
// the column lists in AROW), free positions marked by index 0.
struct Runs {
    int32_t* idx;   // column numbers (rows) or row numbers (column lists)
    double* val;    // values, or null for the column lists
    long cap;       // capacity
    long last;      // last used position + 1 (0-based end)
    int32_t* start; // per run: first position (0-based)
    int32_t* len;   // per run: entry count
    int32_t* saved; // scratch per run for the compaction
    int n;

    void clearAt(long p)
    {
        idx[p] = 0;
        if (val)
            val[p] = 0.0;
    }
    void move(long from, long to)
    {
        idx[to] = idx[from];
        if (val)
            val[to] = val[from];
    }

    // Removes every free position between the runs, keeping their order.
    void compact()
    {
        for (int i = 1; i <= n; ++i)
            if (len[i - 1] > 0) {
                const long p = start[i - 1];
                saved[i - 1] = idx[p];
                idx[p] = -i;
            }
        long w = 0;
        for (long p = 0; p < last;) {
            if (idx[p] < 0) {
                const int i = -idx[p];
                idx[p] = saved[i - 1];
                const int l = len[i - 1];
                for (int k = 0; k < l; ++k)
                    move(p + k, w + k);
                start[i - 1] = static_cast<int32_t>(w);
                w += l;
                p += l;
            } else {
                ++p;
            }
        }
        for (long p = w; p < last; ++p)
            clearAt(p);
        last = w;
    }

    // Makes room for one more entry in run i; returns the free position,
    // or -1 when the storage is full even after a compaction.
    long grow(int i)
    {
        long s = start[i - 1];
        const long l = len[i - 1];
        if (l > 0 && s > 0 && idx[s - 1] == 0) {
            // Room before the start: shift the first entry there.
            move(s, s - 1);
            start[i - 1] = static_cast<int32_t>(s - 1);
            ++len[i - 1];
            return s;
        }
        if (l > 0 && s + l < cap && idx[s + l] == 0) {
            ++len[i - 1];
            if (s + l + 1 > last)
                last = s + l + 1;
            return s + l;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (last + l + 1 <= cap) {
                const long to = last;
                for (long k = 0; k < l; ++k) {
                    move(s + k, to + k);
                    clearAt(s + k);
                }
                start[i - 1] = static_cast<int32_t>(to);
                ++len[i - 1];
                last = to + l + 1;
                return to + l;
            }
            if (attempt == 0) {
                compact();
                s = start[i - 1];
            }
        }
        return -1;
    }
};

// Sizes that leave the solver nothing to do, or no room to do it.
int checkSizes(int n, int nnz, int nn, int nn1)
{
    if (nn1 < nnz)
        return kLuColumnStorage;
    if (nn < 2L * nnz)
        return kLuRowStorage;
    if (nnz < 1)
        return kLuNoEntries;
    if (n < 2)
        return kLuTooFewUnknowns;
    if (nnz < n)
        return kLuTooFewEntries;
    return 0;
}

// The elimination of one system, stage by stage. The integer work LUW holds,
// n entries each: row starts and counts, column-list starts and counts, the
// count-ordered list of the rows (position of each row, row at each
// position, first and last position of each count's group), the pivot row of
// each stage, the pivot-row marks, the active flags, two compaction
// scratches and the count under which each row is listed.
class Elimination {
public:
    Elimination(double* rhs, int size, int entries, int nn, int nn1, const LuWork& w)
        : b(rhs),
          n(size),
          nnz(entries),
          N(static_cast<std::size_t>(size)),
          A(w.AVAL),
          C(w.ACOL),
          R(w.AROW),
          SOL(w.SOL),
          rowStart(w.LUW),
          rowLen(w.LUW + N),
          colStart(w.LUW + 2 * N),
          colLen(w.LUW + 3 * N),
          position(w.LUW + 4 * N),
          rowAt(w.LUW + 5 * N),
          groupFirst(w.LUW + 6 * N),
          groupLast(w.LUW + 7 * N),
          order(w.LUW + kLuPivotRowColumn * N),
          mark(w.LUW + 9 * N),
          active(w.LUW + 10 * N),
          savedRow(w.LUW + 11 * N),
          savedCol(w.LUW + 12 * N),
          listCount(w.LUW + 13 * N),
          rows{C, A, nn, nnz, rowStart, rowLen, savedRow, n},
          cols{R, nullptr, nn1, nnz, colStart, colLen, savedCol, n}
    {
        std::fill(w.LUW, w.LUW + 14 * N, 0);
    }

    int countEntries();
    int placeRowsAndColumns();
    void buildCountList();
    int eliminateStage(int stage);
    int lastPivot();
    void backSubstitute();
    long usedSlots() const { return std::max(rows.last, cols.last); }

private:
    void swapPositions(int p1, int p2);
    void moveRow(int i, int count);
    // Counts of n or more cannot occur in an active row after the first stage
    // only if fill stays below n; cap the list index for safety.
    int listIndex(int count) const { return std::min(count, n - 1); }
    int takePivot(int stage);
    void removeFromColumn(int k, int i);
    long findInRow(int i, int c) const;
    void dropFromRowStart(int i, long q);
    int eliminateFromRow(int i, int r, double piv, int tag);
    int addFillIn(int i, int r, double m, int tag);

    double* b;
    const int n, nnz;
    const std::size_t N;
    double* A;   // row values
    int32_t* C;  // row columns
    int32_t* R;  // column lists
    double* SOL; // pivots, and the scatter of the pivot row
    int32_t *rowStart, *rowLen, *colStart, *colLen;
    // Count-ordered list of the rows: the rows by position, grouped by their
    // count in increasing order; positions before the stage hold the pivots.
    int32_t* position;   // list position of each row (0-based)
    int32_t* rowAt;      // row at each position
    int32_t* groupFirst; // first position + 1 of the rows of each count (0: none), counts 0..n-1
    int32_t* groupLast;  // last position + 1 of the same group
    int32_t* order;      // row pivoted at each stage
    int32_t* mark;       // pivot-row membership of each column
    int32_t *active, *savedRow, *savedCol;
    int32_t* listCount; // count under which each row is listed
    Runs rows, cols;
    double amax = 0.0, gmax = 0.0, t = 0.0;
};

// Counts per row and column, copies behind the triplets, largest magnitude.
int Elimination::countEntries()
{
    int code = 0;
    for (int k = 0; k < nnz; ++k) {
        const int r = R[k], c = C[k];
        A[nnz + k] = A[k];
        C[nnz + k] = c;
        amax = std::max(amax, std::fabs(A[k]));
        const bool badCol = c < 1 || c > n, badRow = r < 1 || r > n;
        if (badCol)
            code = kLuBadColumn;
        if (badRow)
            code = kLuBadRow;
        if (!badCol && !badRow) {
            ++rowLen[r - 1];
            ++colLen[c - 1];
        }
    }
    if (code != 0)
        return code;
    for (int i = 0; i < n; ++i) {
        if (rowLen[i] == 0)
            return kLuRowWithoutEntries;
        if (colLen[i] == 0)
            return kLuColumnWithoutEntries;
    }
    t = kPivotFactor * amax;
    gmax = amax;
    return 0;
}

// Rows into place (entries of a row in input order), then the column lists,
// walking the rows in order; duplicates are refused.
int Elimination::placeRowsAndColumns()
{
    long p = 0;
    for (int i = 0; i < n; ++i) {
        rowStart[i] = static_cast<int32_t>(p);
        p += rowLen[i];
    }
    p = 0;
    for (int i = 0; i < n; ++i) {
        colStart[i] = static_cast<int32_t>(p);
        p += colLen[i];
    }
    std::fill(rowLen, rowLen + N, 0);
    for (int k = 0; k < nnz; ++k) {
        const int r = R[k];
        const long to = rowStart[r - 1] + rowLen[r - 1]++;
        A[to] = A[nnz + k];
        C[to] = C[nnz + k];
    }
    for (long q = nnz; q < 2L * nnz; ++q) {
        A[q] = 0.0;
        C[q] = 0;
    }
    std::fill(colLen, colLen + N, 0);
    std::fill(R, R + nnz, 0);
    for (int i = 1; i <= n; ++i)
        for (long q = rowStart[i - 1]; q < rowStart[i - 1] + rowLen[i - 1]; ++q) {
            const int c = C[q];
            if (mark[c - 1] == i)
                return kLuDuplicate;
            mark[c - 1] = i;
            R[colStart[c - 1] + colLen[c - 1]++] = i;
        }
    std::fill(mark, mark + N, 0);
    return 0;
}

// Initial count-ordered list: increasing count, rows of equal count in
// increasing order.
void Elimination::buildCountList()
{
    for (int i = 1; i <= n; ++i) {
        active[i - 1] = 1;
        listCount[i - 1] = listIndex(rowLen[i - 1]);
        ++groupLast[listCount[i - 1]];
    }
    int at = 0;
    for (int c = 0; c < n; ++c) {
        const int size = groupLast[c];
        groupFirst[c] = size ? at + 1 : 0;
        groupLast[c] = size ? at + size : 0;
        at += size;
    }
    for (int i = 1; i <= n; ++i) {
        const int c = listCount[i - 1];
        const int q = groupFirst[c] - 1 + mark[c]++;
        rowAt[q] = i;
        position[i - 1] = q;
    }
    std::fill(mark, mark + N, 0);
}

void Elimination::swapPositions(int p1, int p2)
{
    const int a = rowAt[p1], b2 = rowAt[p2];
    rowAt[p1] = b2;
    rowAt[p2] = a;
    position[b2 - 1] = p1;
    position[a - 1] = p2;
}

// A row whose count changes moves group by group: going up it trades places
// with the last row of each group it passes and becomes the first row of the
// next one; going down it trades places with the first row of each group and
// becomes the last row of the one below. The order of the rows of equal count
// decides the ties of the pivot choice, so these exchanges shape the fill.
void Elimination::moveRow(int i, int count)
{
    int g = listCount[i - 1];
    int at = position[i - 1];
    while (g < count) {
        const int last = groupLast[g] - 1;
        swapPositions(at, last);
        if (groupFirst[g] - 1 == last)
            groupFirst[g] = groupLast[g] = 0;
        else
            --groupLast[g];
        if (groupFirst[g + 1] == 0)
            groupLast[g + 1] = last + 1;
        groupFirst[g + 1] = last + 1;
        at = last;
        ++g;
    }
    while (g > count) {
        const int first = groupFirst[g] - 1;
        swapPositions(at, first);
        if (groupLast[g] - 1 == first)
            groupFirst[g] = groupLast[g] = 0;
        else
            ++groupFirst[g];
        if (groupFirst[g - 1] == 0)
            groupFirst[g - 1] = first + 1;
        groupLast[g - 1] = first + 1;
        at = first;
        --g;
    }
    listCount[i - 1] = count;
}

// The row at the stage's position leaves the list as the pivot.
int Elimination::takePivot(int stage)
{
    const int q = stage - 1;
    const int r = rowAt[q];
    const int g = listCount[r - 1];
    if (groupLast[g] - 1 == q)
        groupFirst[g] = groupLast[g] = 0;
    else
        ++groupFirst[g];
    return r;
}

void Elimination::removeFromColumn(int k, int i)
{
    const long s = colStart[k - 1];
    const long l = colLen[k - 1];
    for (long q = s; q < s + l; ++q)
        if (R[q] == i) {
            R[q] = R[s + l - 1];
            R[s + l - 1] = 0;
            --colLen[k - 1];
            return;
        }
}

// Position of column c in row i, or -1.
long Elimination::findInRow(int i, int c) const
{
    const long s = rowStart[i - 1], l = rowLen[i - 1];
    for (long q = s; q < s + l; ++q)
        if (C[q] == c)
            return q;
    return -1;
}

// Removes position q of row i by moving the row start past it.
void Elimination::dropFromRowStart(int i, long q)
{
    const long s = rowStart[i - 1];
    A[q] = A[s];
    C[q] = C[s];
    A[s] = 0.0;
    C[s] = 0;
    ++rowStart[i - 1];
    --rowLen[i - 1];
}

// One stage: the pivot row r leaves the list, its entries are scattered into
// SOL (marked with the stage), column r is eliminated from the other active
// rows of its list, and r leaves the column lists of its remaining entries.
int Elimination::eliminateStage(int stage)
{
    const int r = takePivot(stage);
    active[r - 1] = 0;
    order[stage - 1] = r;

    const long dq = findInRow(r, r);
    if (dq < 0)
        return kLuNoDiagonal;
    const double piv = A[dq];
    if (std::fabs(piv) < t)
        return kLuPivotTooSmall;
    dropFromRowStart(r, dq);
    SOL[r - 1] = piv;
    const int tag = stage;
    for (long q = rowStart[r - 1]; q < rowStart[r - 1] + rowLen[r - 1]; ++q) {
        mark[C[q] - 1] = tag;
        SOL[C[q] - 1] = A[q];
    }

    for (long cq = 0; cq < colLen[r - 1]; ++cq) {
        const int i = R[colStart[r - 1] + cq];
        if (i == r || !active[i - 1])
            continue;
        if (const int code = eliminateFromRow(i, r, piv, tag); code != 0)
            return code;
    }

    for (long q = rowStart[r - 1]; q < rowStart[r - 1] + rowLen[r - 1]; ++q) {
        const int k = C[q];
        removeFromColumn(k, r);
        if (colLen[k - 1] == 0)
            return kLuEmptyColumn;
    }
    if (gmax / amax >= kGrowthLimit)
        return kLuGrowth;
    return 0;
}

// Row i := row i - m (pivot row r): the entries it shares with the pivot row
// are updated (and dropped when they vanish), then the fill-in is added.
int Elimination::eliminateFromRow(int i, int r, double piv, int tag)
{
    const long iq = findInRow(i, r);
    if (iq < 0)
        return 0;
    const double m = A[iq] / piv;
    const int before = rowLen[i - 1];
    dropFromRowStart(i, iq);
    b[i - 1] -= m * b[r - 1];

    // The largest magnitude is tracked in a local: the stores into A could
    // otherwise alias it.
    double grown = gmax;
    for (long q = rowStart[i - 1]; q < rowStart[i - 1] + rowLen[i - 1];) {
        const int k = C[q];
        if (mark[k - 1] == tag) {
            A[q] -= m * SOL[k - 1];
            mark[k - 1] = -tag;
            grown = std::max(grown, std::fabs(A[q]));
            if (std::fabs(A[q]) <= kDropTolerance) {
                const long e = rowStart[i - 1] + rowLen[i - 1] - 1;
                A[q] = A[e];
                C[q] = C[e];
                A[e] = 0.0;
                C[e] = 0;
                --rowLen[i - 1];
                removeFromColumn(k, i);
                continue;
            }
        }
        ++q;
    }
    gmax = grown;
    if (const int code = addFillIn(i, r, m, tag); code != 0)
        return code;
    if (rowLen[i - 1] == 0)
        return kLuEmptyRow;
    if (rowLen[i - 1] != before)
        moveRow(i, listIndex(rowLen[i - 1]));
    return 0;
}

// Fill-in from the pivot row entries not met in row i. The pivot row is read
// by offset: a compaction may move it.
int Elimination::addFillIn(int i, int r, double m, int tag)
{
    double grown = gmax;
    for (long off = 0; off < rowLen[r - 1]; ++off) {
        const int k = C[rowStart[r - 1] + off];
        if (mark[k - 1] == -tag) {
            mark[k - 1] = tag;
            continue;
        }
        const double fill = -m * SOL[k - 1];
        if (std::fabs(fill) < kDropTolerance)
            continue;
        const long at = rows.grow(i);
        if (at < 0)
            return kLuRowStorage;
        A[at] = fill;
        C[at] = k;
        grown = std::max(grown, std::fabs(fill));
        const long ca = cols.grow(k);
        if (ca < 0)
            return kLuColumnStorage;
        R[ca] = i;
    }
    gmax = grown;
    return 0;
}

int Elimination::lastPivot()
{
    const int r = rowAt[n - 1];
    const long dq = findInRow(r, r);
    if (dq < 0)
        return kLuNoDiagonal;
    if (std::fabs(A[dq]) <= t)
        return kLuPivotTooSmall;
    SOL[r - 1] = A[dq];
    dropFromRowStart(r, dq);
    order[n - 1] = r;
    return 0;
}

// Back substitution in the reverse pivot order.
void Elimination::backSubstitute()
{
    for (int stage = n; stage >= 1; --stage) {
        const int i = order[stage - 1];
        double sum = b[i - 1];
        for (long q = rowStart[i - 1]; q < rowStart[i - 1] + rowLen[i - 1]; ++q)
            sum -= A[q] * b[C[q] - 1];
        b[i - 1] = sum / SOL[i - 1];
    }
}

} // namespace

int SOLVELU(double* b, int n, int nnz, int nn, int nn1, const LuWork& w, long& usedSlots)
{
    usedSlots = 0;
    if (const int code = checkSizes(n, nnz, nn, nn1); code != 0)
        return code;
    Elimination lu(b, n, nnz, nn, nn1, w);
    if (const int code = lu.countEntries(); code != 0)
        return code;
    if (const int code = lu.placeRowsAndColumns(); code != 0)
        return code;
    lu.buildCountList();
    for (int stage = 1; stage < n; ++stage)
        if (const int code = lu.eliminateStage(stage); code != 0)
            return code;
    if (const int code = lu.lastPivot(); code != 0)
        return code;
    usedSlots = lu.usedSlots();
    lu.backSubstitute();
    return 0;
}

} // namespace corvane::kelvra
