// Working arrays on large pages: a large array starts on a 2 MiB boundary
// and a small one is an ordinary allocation; contents survive growth across
// the threshold, copies and swaps, and every block is freed the way it was
// taken (the sanitizer build checks the frees).
#include "sparse/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

using corvane::sparse::kLargePage;
using corvane::sparse::LargeVector;

namespace {

bool onLargePage(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) % kLargePage == 0;
}

} // namespace

TEST(LargePages, LargeArraysStartOnALargePageAndKeepTheirValues)
{
    struct Case {
        std::size_t doubles;
        bool large;
    };
    const Case cases[] = {
        {1, false},
        {kLargePage / sizeof(double) - 1, false},
        {kLargePage / sizeof(double), true},
        {3 * kLargePage / sizeof(double) + 7, true}, // not a whole number of large pages
    };
    for (const Case& c : cases) {
        LargeVector<double> v(c.doubles, 0.0);
        EXPECT_EQ(onLargePage(v.data()), c.large) << c.doubles;
        std::iota(v.begin(), v.end(), 1.0);
        EXPECT_EQ(v.front(), 1.0);
        EXPECT_EQ(v.back(), static_cast<double>(c.doubles)) << c.doubles;
    }
}

TEST(LargePages, GrowthCopiesAndSwapsAcrossTheThresholdKeepTheContents)
{
    LargeVector<int32_t> v(1000);
    std::iota(v.begin(), v.end(), 0);
    v.resize(kLargePage, -1); // small block to large
    ASSERT_TRUE(onLargePage(v.data()));
    EXPECT_EQ(v[999], 999);
    EXPECT_EQ(v[1000], -1);
    LargeVector<int32_t> copy = v;
    EXPECT_TRUE(onLargePage(copy.data()));
    EXPECT_EQ(copy, v);
    LargeVector<int32_t> small(10, 5);
    small.swap(v); // each block later freed by the vector that holds it
    EXPECT_EQ(small.size(), kLargePage);
    EXPECT_EQ(v.size(), 10u);
    LargeVector<int32_t>().swap(small);
    EXPECT_TRUE(small.empty());
    v.shrink_to_fit();
    EXPECT_EQ(v[9], 5);
}
