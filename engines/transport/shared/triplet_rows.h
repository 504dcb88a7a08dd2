// The assembled system of one transport step: coordinate triplets with a
// fixed block of `width` slots per node row (slots of row k are
// (k - 1) * width + 1 .. k * width; a slot with column 0 is empty), packed and
// converted in place to compressed rows before the solve. The width is the
// mesh's largest count of coupled nodes, so a row always has room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::transport {

// Smallest row width; a wider mesh gets wider rows.
inline constexpr int kMinRowWidth = 41;

struct TripletRows {
    int width = kMinRowWidth;
    std::vector<int32_t> LINHAS, COLUNAS;
    std::vector<double> VALORES;
    // Work of the conversion: row starts, then targets (rows x width + 1).
    std::vector<int32_t> IWCSR;

    void allocate(int NN, int rowWidth);
    void release();

    // First slot (0-based) of row i (1-based).
    std::size_t rowStart(int i) const { return static_cast<std::size_t>(i - 1) * width; }

    // Adds v at (i, j): the slot of row i whose column is j, else its first
    // empty slot.
    void add(int i, int j, double v)
    {
        std::size_t k = rowStart(i);
        const std::size_t end = k + width;
        while (k < end && COLUNAS[k] != j && COLUNAS[k] != 0)
            ++k;
        COLUNAS[k] = j;
        LINHAS[k] = i;
        VALORES[k] += v;
    }

    // Clears the three arrays.
    void clear();

    // Moves every slot of non-zero value to the front, in slot order, and
    // clears the rest; returns the number kept.
    int32_t pack(int NN);
};

// Largest number of distinct nodes that share an element with one node (the
// node itself included), at least kMinRowWidth.
int coupledWidth(int NN, int NE, const int32_t* Elementos);

// Converts the first nnz triplets in place to compressed rows: LINHAS(1..n+1)
// the row starts, COLUNAS and (job 1) VALORES row by row, each row keeping
// the order its entries had. With any other job the values stay where they
// were.
void CONVCSRJOB(TripletRows& t, int n, int nnz, int job);

// CONVCSRJOB with the values moved; the job argument is not read.
inline void CONVCSR(TripletRows& t, int n, int nnz, int /*job*/)
{
    CONVCSRJOB(t, n, nnz, 1);
}

} // namespace corvane::transport
