// In-place quicksort of a block of fixed-size records by a key inside each
// record, through a caller's comparison and a caller's exchange.
#pragma once

#include <functional>

namespace meshview {

// Receives the addresses of two keys; negative, zero or positive.
using TCompareKeys = std::function<int(const void* keyA, const void* keyB)>;
// Swaps records i and j (1-based positions) in the caller's storage.
using TExchangeRecords = std::function<void(int i, int j)>;

// Sorts records 1..count starting at `first` (Hoare partitioning). The
// working state travels along the recursion, so sorts may run side by side.
void QuickSortRecords(const void* first, int count, int recordSize, int keyOffset, const TCompareKeys& compare,
                      const TExchangeRecords& exchange);

} // namespace meshview
