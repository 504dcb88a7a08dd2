// The band-width renumbering: always a permutation, never a larger band than
// the numbering given, and a band close to the grid's own on shuffled grids,
// disconnected meshes and nodes that no element holds.
#include "Gpskca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using Elements = std::vector<std::vector<int32_t>>; // 1-based node numbers

// The adjacency lists as the mesh import builds them: for every node, the
// nodes of the elements that hold it (itself included), first seen first.
struct Adjacency {
    std::vector<int32_t> degree, start, connec;
};

Adjacency adjacencyOf(int32_t n, const Elements& els)
{
    std::vector<std::vector<int32_t>> holders(n + 1);
    for (size_t e = 0; e < els.size(); ++e)
        for (int32_t v : els[e])
            if (holders[v].empty() || holders[v].back() != static_cast<int32_t>(e))
                holders[v].push_back(static_cast<int32_t>(e));
    Adjacency a;
    for (int32_t v = 1; v <= n; ++v) {
        a.start.push_back(static_cast<int32_t>(a.connec.size()) + 1);
        const size_t first = a.connec.size();
        for (int32_t e : holders[v])
            for (int32_t w : els[e])
                if (std::find(a.connec.begin() + first, a.connec.end(), w) == a.connec.end())
                    a.connec.push_back(w);
        a.degree.push_back(static_cast<int32_t>(a.connec.size() - first));
    }
    return a;
}

int32_t bandOf(const Elements& els, const std::vector<int32_t>& number)
{
    int32_t band = 0;
    for (const auto& e : els) {
        int32_t lo = INT32_MAX, hi = 0;
        for (int32_t v : e) {
            lo = std::min(lo, number[v - 1]);
            hi = std::max(hi, number[v - 1]);
        }
        band = std::max(band, hi - lo);
    }
    return band;
}

struct Result {
    std::vector<int32_t> permut;
    int32_t band = -1, profile = -1, error = -1, space = -1;
};

Result renumber(int32_t n, const Elements& els)
{
    const Adjacency a = adjacencyOf(n, els);
    Result r;
    r.permut.assign(n, 0);
    std::vector<int32_t> work(6 * n + 3, -7);
    GPSKCA(n, a.degree.data(), a.start.data(), a.connec.empty() ? nullptr : a.connec.data(), false, 6 * n + 3,
           r.permut.data(), work.data(), &r.band, &r.profile, &r.error, &r.space);
    return r;
}

// An nx x ny grid of 4-node cells, nodes numbered with `label` (old number of
// the grid node (i, j) is label[j * (nx + 1) + i]).
Elements grid(int nx, int ny, const std::vector<int32_t>& label, int32_t offset = 0)
{
    Elements els;
    auto id = [&](int i, int j) { return label[j * (nx + 1) + i] + offset; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            els.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
    return els;
}

std::vector<int32_t> shuffledLabels(int count, unsigned seed)
{
    std::vector<int32_t> l(count);
    std::iota(l.begin(), l.end(), 1);
    std::mt19937 rng(seed);
    std::shuffle(l.begin(), l.end(), rng);
    return l;
}

void expectPermutation(const std::vector<int32_t>& p)
{
    std::vector<int32_t> s = p;
    std::sort(s.begin(), s.end());
    for (size_t i = 0; i < s.size(); ++i)
        ASSERT_EQ(s[i], static_cast<int32_t>(i) + 1) << "not a permutation of 1..n";
}

std::vector<int32_t> identity(int32_t n)
{
    std::vector<int32_t> v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

} // namespace

TEST(Gpskca, ShuffledGridGetsTheBandOfItsShortSide)
{
    const int nx = 40, ny = 12, n = (nx + 1) * (ny + 1);
    const Elements els = grid(nx, ny, shuffledLabels(n, 3));
    const Result r = renumber(n, els);
    ASSERT_EQ(r.error, 0);
    expectPermutation(r.permut);
    EXPECT_EQ(r.band, bandOf(els, r.permut)) << "reported band differs from the numbering's";
    EXPECT_LT(bandOf(els, identity(n)), 10 * r.band + 1000);
    // A row-by-row numbering along the long side has band ny + 2; the sweep
    // reaches about that.
    EXPECT_LE(r.band, 2 * (ny + 2));
    EXPECT_EQ(r.space, 6 * n + 3);
}

TEST(Gpskca, DisconnectedMeshAndElementFreeNodes)
{
    // Two shuffled grids side by side in one numbering, and five nodes that no
    // element holds scattered among them.
    const int nx = 8, ny = 5, m = (nx + 1) * (ny + 1), n = 2 * m + 5;
    std::vector<int32_t> all = shuffledLabels(n, 11);
    std::vector<int32_t> first(all.begin(), all.begin() + m), second(all.begin() + m, all.begin() + 2 * m);
    Elements els = grid(nx, ny, first);
    const Elements other = grid(nx, ny, second);
    els.insert(els.end(), other.begin(), other.end());
    const Result r = renumber(n, els);
    ASSERT_EQ(r.error, 0);
    expectPermutation(r.permut);
    EXPECT_LE(r.band, bandOf(els, identity(n)));
    EXPECT_LE(r.band, 2 * (ny + 2));
    // The free nodes come after every node of an element.
    for (int k = 2 * m; k < n; ++k)
        EXPECT_GT(r.permut[all[k] - 1], 2 * m);
}

TEST(Gpskca, NeverLargerBandThanTheInput)
{
    // Already optimal numberings (a strip numbered across) and random small
    // structures: the result's band is at most the input's.
    std::mt19937 rng(5);
    for (int trial = 0; trial < 200; ++trial) {
        const int32_t n = 2 + static_cast<int32_t>(rng() % 30);
        Elements els;
        const int count = static_cast<int>(rng() % 12);
        for (int e = 0; e < count; ++e) {
            std::vector<int32_t> el;
            const int size = 2 + static_cast<int>(rng() % 4);
            for (int k = 0; k < size; ++k)
                el.push_back(1 + static_cast<int32_t>(rng() % n));
            els.push_back(el);
        }
        const Result r = renumber(n, els);
        ASSERT_EQ(r.error, 0);
        expectPermutation(r.permut);
        EXPECT_LE(r.band, bandOf(els, identity(n))) << "trial " << trial;
        EXPECT_EQ(r.band, bandOf(els, r.permut)) << "trial " << trial;
    }
    const Elements strip = grid(200, 2, identity(201 * 3));
    // Numbered along the strip the band is 202; across it 4: the sweep finds
    // a narrow one.
    const Result r = renumber(201 * 3, strip);
    EXPECT_LE(r.band, 8);
}

TEST(Gpskca, RefusedInputKeepsTheIdentity)
{
    struct Case {
        const char* what;
        int32_t n, wrklen;
        std::vector<int32_t> degree, start, connec;
        int32_t error;
    };
    const std::vector<Case> cases = {
        {"work too short", 2, 10, {1, 1}, {1, 2}, {2, 1}, kGpskcaTrabalho},
        {"neighbour beyond n", 2, 15, {1, 1}, {1, 2}, {3, 1}, kGpskcaAdjacencia},
        {"neighbour 0", 2, 15, {1, 1}, {1, 2}, {0, 1}, kGpskcaAdjacencia},
        {"negative degree", 2, 15, {-1, 1}, {1, 2}, {2, 1}, kGpskcaGrau},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> permut(c.n, 0), work(std::max(c.wrklen, 1));
        int32_t band, profile, error, space;
        GPSKCA(c.n, c.degree.data(), c.start.data(), c.connec.data(), false, c.wrklen, permut.data(), work.data(),
               &band, &profile, &error, &space);
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(permut, identity(c.n)) << c.what;
    }
    int32_t band, profile, error, space;
    GPSKCA(0, nullptr, nullptr, nullptr, false, 3, nullptr, nullptr, &band, &profile, &error, &space);
    EXPECT_EQ(error, kGpskcaNumeroNos);
}
