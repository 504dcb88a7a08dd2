/*
 * Sorts blocks of records in place through two callbacks and checks the order of the keys against
 * known results or std::sort. The sort receives the record size and the key's offset; its
 * comparison gets the addresses of two keys, and its exchange gets two positions counted from 1.
 * The helper joins both to a vector and returns how often they were called.
 */
#include "U_Sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using meshview::QuickSortRecords;

namespace {
struct Rec {
    // Position before sorting, which tells records with equal keys apart.
    int tag;
    int key;
    double payload;
};

int sortRecords(std::vector<Rec>& recs)
{
    int calls = 0;
    QuickSortRecords(
        recs.data(), static_cast<int>(recs.size()), sizeof(Rec), offsetof(Rec, key),
        [&calls](const void* a, const void* b) {
            ++calls;
            int ka, kb;
            std::memcpy(&ka, a, sizeof ka);
            std::memcpy(&kb, b, sizeof kb);
            // Compared rather than subtracted, since a difference of two ints can overflow.
            return ka < kb ? -1 : (ka > kb ? 1 : 0);
        },
        [&recs, &calls](int i, int j) {
            ++calls;
            // Whole records are exchanged, so the payload follows its key.
            std::swap(recs[i - 1], recs[j - 1]);
        });
    return calls;
}
} // namespace

TEST(RecordSort, TenKeysWithTwoFives)
{
    std::vector<Rec> recs;
    int tag = 0;
    for (int k : {5, 3, 9, 1, 5, 7, 2, 8, 6, 4})
        recs.push_back({tag++, k, k * 0.5});
    sortRecords(recs);
    std::vector<int> keys;
    for (const Rec& r : recs) {
        keys.push_back(r.key);
        EXPECT_EQ(r.payload, r.key * 0.5) << "records move whole";
    }
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 5, 6, 7, 8, 9}));
    // The two fives must be different records, not one copied twice; their order is left open.
    EXPECT_NE(recs[4].tag, recs[5].tag);
}

TEST(RecordSort, NoneOrOneRecordCallsNothing)
{
    std::vector<Rec> none;
    EXPECT_EQ(sortRecords(none), 0);
    std::vector<Rec> one{{0, 7, 0}};
    EXPECT_EQ(sortRecords(one), 0);
}

TEST(RecordSort, RandomAndOrderedBlocksMatchStdSort)
{
    std::mt19937 rng(11);
    for (int n : {2, 3, 17, 1000}) {
        for (int mode = 0; mode < 3; ++mode) {
            std::vector<Rec> recs;
            for (int i = 0; i < n; ++i) {
                // Mode 0 draws from 50 values, so 1000 records hold many duplicates; mode 1 is
                // already ascending and mode 2 descending.
                const int key = mode == 0 ? static_cast<int>(rng() % 50) : (mode == 1 ? i : n - i);
                recs.push_back({i, key, 0});
            }
            std::vector<int> expected;
            for (const Rec& r : recs)
                expected.push_back(r.key);
            std::sort(expected.begin(), expected.end());
            sortRecords(recs);
            std::vector<int> got;
            for (const Rec& r : recs)
                got.push_back(r.key);
            EXPECT_EQ(got, expected) << "n=" << n << " mode=" << mode;
        }
    }
}
