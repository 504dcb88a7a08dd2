/*
 * Builds the storage of an assembled system and turns it in place into compressed rows.
 * coupledWidth finds how many slots a row needs, allocate sizes the arrays, and element
 * contributions then go in through add. After that pack closes the gaps and CONVCSRJOB sorts the
 * entries by row, reusing LINHAS for the row starts. Both steps destroy the slot layout, so clear
 * must run before the next assembly.
 */
#include "triplet_rows.h"

#include "element_tables.h"

#include <algorithm>
#include <utility>

namespace corvane::transport {

void TripletRows::allocate(int NN, int rowWidth)
{
    width = rowWidth;
    const std::size_t n = static_cast<std::size_t>(NN) * static_cast<std::size_t>(width);
    LINHAS.assign(n, 0);
    COLUNAS.assign(n, 0);
    VALORES.assign(n, 0.0);
    IWCSR.assign(std::max<std::size_t>(n, static_cast<std::size_t>(NN)) + 1, 0);
}

void TripletRows::release()
{
    std::vector<int32_t>().swap(LINHAS);
    std::vector<int32_t>().swap(COLUNAS);
    std::vector<double>().swap(VALORES);
    std::vector<int32_t>().swap(IWCSR);
}

void TripletRows::clear()
{
    std::fill(LINHAS.begin(), LINHAS.end(), 0);
    std::fill(COLUNAS.begin(), COLUNAS.end(), 0);
    std::fill(VALORES.begin(), VALORES.end(), 0.0);
}

// Entry k is read and zeroed before slot kept is written, and kept is at most k, so no unread slot
// is overwritten. Values 3, 0, 5 become 3, 5, 0 with 2 returned. A diagonal that is exactly zero
// is dropped as well.
int32_t TripletRows::pack(int NN)
{
    const std::size_t total = static_cast<std::size_t>(NN) * width;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < total; ++k) {
        const double v = VALORES[k];
        const int32_t r = LINHAS[k], c = COLUNAS[k];
        LINHAS[k] = 0;
        COLUNAS[k] = 0;
        VALORES[k] = 0.0;
        if (v != 0.0) {
            LINHAS[kept] = r;
            COLUNAS[kept] = c;
            VALORES[kept] = v;
            ++kept;
        }
    }
    return static_cast<int32_t>(kept);
}

int coupledWidth(int NN, int NE, const int32_t* Elementos)
{
    // Elements of each node as compressed lists, then a stamp per node.
    std::vector<int32_t> start(static_cast<std::size_t>(NN) + 2, 0), list, stamp(static_cast<std::size_t>(NN) + 1, 0);
    // Counts go one place past their node, so the running sums make start[i] the first list
    // position of node i.
    for (int e = 1; e <= NE; ++e)
        for (int c = 1; c <= nodesOf(Elementos, NE, e); ++c)
            ++start[nodeOf(Elementos, NE, e, c) + 1];
    for (int i = 1; i <= NN + 1; ++i)
        start[i] += start[i - 1];
    list.assign(static_cast<std::size_t>(start[NN + 1]), 0);
    std::vector<int32_t> fill(start.begin(), start.end() - 1);
    for (int e = 1; e <= NE; ++e)
        for (int c = 1; c <= nodesOf(Elementos, NE, e); ++c)
            list[fill[nodeOf(Elementos, NE, e, c)]++] = e;
    int width = kMinRowWidth;
    for (int i = 1; i <= NN; ++i) {
        int count = 0;
        for (int32_t k = start[i]; k < start[i + 1]; ++k) {
            const int e = list[k];
            for (int c = 1; c <= nodesOf(Elementos, NE, e); ++c) {
                const int32_t j = nodeOf(Elementos, NE, e, c);
                // The stamp holds the last node i that counted j; since i grows, the array needs
                // no reset between nodes.
                if (stamp[j] != i) {
                    stamp[j] = i;
                    ++count;
                }
            }
        }
        width = std::max(width, count);
    }
    return width;
}

void CONVCSRJOB(TripletRows& t, int n, int nnz, int job)
{
    if (n < 1 || nnz < 0)
        return;
    int32_t* rowp = t.IWCSR.data(); // rowp[r]: entries of row r, then where row r goes
    std::fill(rowp, rowp + n + 1, 0);
    for (int k = 0; k < nnz; ++k)
        ++rowp[t.LINHAS[k]];
    // Exclusive prefix sums: rowp[r] = first position (0-based) of row r.
    int32_t sum = 0;
    // Rows 2, 1, 2 give counts 0, 1, 2 and so starts 0, 0, 1; the next loop turns LINHAS into the
    // targets 2, 1, 3.
    for (int r = 0; r <= n; ++r)
        std::swap(rowp[r], sum), sum += rowp[r];
    // Stable targets into LINHAS (the row of each entry is no longer needed),
    // counting from 1 so that a placed entry is marked by its negation.
    for (int k = 0; k < nnz; ++k)
        t.LINHAS[k] = ++rowp[t.LINHAS[k]];
    for (int k = 0; k < nnz; ++k) {
        // Follows one cycle of the permutation: slot k keeps receiving entries until its own
        // arrives.
        while (t.LINHAS[k] > 0 && t.LINHAS[k] - 1 != k) {
            const int32_t to = t.LINHAS[k] - 1;
            std::swap(t.COLUNAS[k], t.COLUNAS[to]);
            if (job == 1)
                std::swap(t.VALORES[k], t.VALORES[to]);
            std::swap(t.LINHAS[k], t.LINHAS[to]);
            t.LINHAS[to] = -t.LINHAS[to];
        }
        if (t.LINHAS[k] > 0)
            t.LINHAS[k] = -t.LINHAS[k];
    }
    // rowp[r] now holds the 1-based last position of row r.
    t.LINHAS[0] = 1;
    // In that example rowp ends as 0, 1, 3 and the row starts become 1, 2, 4.
    for (int r = 1; r <= n; ++r)
        t.LINHAS[r] = rowp[r] + 1;
}

} // namespace corvane::transport
