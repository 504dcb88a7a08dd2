// The largest sampling-grid particle count of the regions, through the
// library's export.
#include "particle_case.h"

#include <gtest/gtest.h>

using driftan_test::Kind;
using driftan_test::TestMesh;

namespace {

int32_t largestRegion(const TestMesh& m, const std::vector<std::vector<int>>& regions, double spacing = 10)
{
    // At least one column is allocated, so the case without regions still passes a non-empty
    // table.
    std::vector<int16_t> egrp(static_cast<std::size_t>(m.NE) * std::max<std::size_t>(regions.size(), 1), 0), nelem;
    for (std::size_t r = 0; r < regions.size(); ++r) {
        nelem.push_back(static_cast<int16_t>(regions[r].size()));
        // Each region fills the top of its own column of NE rows and the rest stays 0: with NE =
        // 3, the lists {1} and {1, 2, 3} give 1 0 0 1 2 3, with counts 1 and 3 in nelem.
        for (std::size_t j = 0; j < regions[r].size(); ++j)
            egrp[j + r * m.NE] = static_cast<int16_t>(regions[r][j]);
    }
    DriftanCalculanpmmaxgrupoArgs a{};
    // Starting at -1 tells a result of 0 from an output that was never written.
    int32_t npm = -1;
    a.NumElementos = m.NE;
    a.numNos = m.NN;
    a.numRegioes = static_cast<int32_t>(regions.size());
    a.npm = &npm;
    a.DXMAXGRP = a.DYMAXGRP = spacing;
    a.Elementos = m.Elementos.data();
    a.egrp = egrp.data();
    a.nelem = nelem.data();
    a.X = m.X.data();
    a.Y = m.Y.data();
    a.callWith(CALCULANPMMAXGRUPO);
    return npm;
}

} // namespace

TEST(DriftanGroupSizing, PerElementRuleAndLargestRegion)
{
    // At spacing 10 a 100 x 30 element gives 10 x 3 = 30. In the mixed mesh each triangle counts
    // its full 100 x 100 box, so the second region's 300 beats the first one's 100; regions are
    // compared, not added up.
    struct Case {
        TestMesh mesh;
        std::vector<std::vector<int>> regions;
        int expected;
        const char* what;
    } cases[] = {
        {TestMesh(Kind::Quadrilaterals, 1, 1, 4, 4), {{1}}, 4, "below half a spacing: 2 x 2"},
        {TestMesh(Kind::Quadrilaterals, 1, 1, 1000, 100), {{1}}, 400, "100 x 10 becomes 25 x 16"},
        {TestMesh(Kind::Quadrilaterals, 1, 1, 100, 30), {{1}}, 30, "one per spacing"},
        {TestMesh::single({0, 40, 0}, {0, 0, 40}), {{1}}, 16, "a triangle counts its whole box"},
        {TestMesh(Kind::Mixed, 2, 1, 200, 100), {{1}, {1, 2, 3}}, 100 + 2 * 100, "largest of two regions"},
        {TestMesh(Kind::Quadrilaterals, 2, 1, 20, 10), {{}}, 0, "a region without elements"},
        {TestMesh(Kind::Quadrilaterals, 2, 1, 20, 10), {}, 0, "no region"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(largestRegion(c.mesh, c.regions), c.expected) << c.what;
}
