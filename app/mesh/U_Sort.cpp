/*
 * Partitions a block of records around a middle key and repeats on both parts, without writing to
 * the block itself. Keys are compared from two copies, pivot and current, while swaps go through
 * the caller's exchange. That exchange must act on the storage `first` points to, since each later
 * read takes the record from there.
 */
#include "U_Sort.h"

#include <cstring>
#include <vector>

namespace meshview {

namespace {

struct SortState {
    const unsigned char* first;
    int recordSize;
    int keyOffset;
    const TCompareKeys& compare;
    const TExchangeRecords& exchange;
    std::vector<unsigned char> pivot;
    std::vector<unsigned char> current;

    const unsigned char* record(int k) const { return first + static_cast<size_t>(k - 1) * recordSize; }
    void copy(std::vector<unsigned char>& to, int k) const { std::memcpy(to.data(), record(k), recordSize); }
    int compareCurrentToPivot() const { return compare(current.data() + keyOffset, pivot.data() + keyOffset); }

    void sort(int lo, int hi)
    {
        // The left part recurses, the right part loops: the depth stays
        // bounded by the smaller halves on adversarial orders.
        while (hi - lo > 0) {
            // The pivot is a copy because an exchange may move the record it came from. The
            // recursion shares this buffer, so each pass fills it afresh.
            copy(pivot, (lo + hi) / 2);
            int i = lo - 1;
            int j = hi + 1;
            do {
                do {
                    ++i;
                    if (i <= hi)
                        copy(current, i);
                } while (i <= hi && compareCurrentToPivot() < 0);
                if (i > hi)
                    i = hi;
                do {
                    --j;
                    if (j >= 1)
                        copy(current, j);
                } while (j >= 1 && compareCurrentToPivot() > 0);
                if (j < 1)
                    j = 1;
                if (i < j)
                    exchange(i, j);
            } while (i < j);
            int leftHi = j, rightLo = i;
            // Scans that meet stop on a key equal to the pivot, already in place, so it joins
            // neither part. Keys 3 1 2 with pivot 1 become 1 3 2 and the scans cross at i = 2, j =
            // 1, leaving parts 1..1 and 2..3.
            if (i == j) {
                leftHi = j - 1;
                rightLo = i + 1;
            }
            sort(lo, leftHi);
            lo = rightLo;
        }
    }
};

} // namespace

void QuickSortRecords(const void* first, int count, int recordSize, int keyOffset, const TCompareKeys& compare,
                      const TExchangeRecords& exchange)
{
    if (count <= 1)
        return;
    SortState st{static_cast<const unsigned char*>(first),
                 recordSize,
                 keyOffset,
                 compare,
                 exchange,
                 std::vector<unsigned char>(recordSize),
                 std::vector<unsigned char>(recordSize)};
    st.sort(1, count);
}

} // namespace meshview
