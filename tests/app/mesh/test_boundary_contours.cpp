// Contours from the connectivity: two 9-node quadrilaterals give one
// external contour of 12 nodes, a hole gives an island, island numbers
// follow the list wherever the external contour stands, a gap in the
// boundary is reported, and a bad node number writes nothing.
#include "BoundaryContours.h"
#include "MeshFormFixture.h"

#include <gtest/gtest.h>

using meshformtest::MeshBase;

namespace {

// An 11-column connectivity from element rows of up to 9 slots.
TIntArray connectivity(const std::vector<TIntArray>& els)
{
    const int n = int(els.size());
    TIntArray nod(size_t(11) * n, 0);
    for (int e = 0; e < n; ++e)
        for (size_t k = 0; k < els[e].size(); ++k)
            nod[e + size_t(n) * k] = els[e][k];
    return nod;
}

// The contours of a list: each as its node numbers without the closing repeat.
std::vector<TIntArray> contoursOf(const TIntArray& list)
{
    std::vector<TIntArray> out;
    size_t p = 2;
    for (int c = 0; c < list[1]; ++c) {
        const int n = list[p];
        EXPECT_EQ(list[p + 1], list[p + n]) << "closing repeat";
        out.emplace_back(list.begin() + p + 1, list.begin() + p + n);
        p += n + 1;
    }
    EXPECT_EQ(p, list.size());
    return out;
}

// Two 9-node quadrilaterals side by side on a 5 x 3 grid of nodes numbered
// row by row from 1 (x = column, y = row).
const std::vector<TIntArray> kTwoQuads = {{1, 3, 13, 11, 2, 8, 12, 6, 7}, {3, 5, 15, 13, 4, 10, 14, 8, 9}};

// A 3 x 3 block of 4-node cells with the middle cell missing (a hole), on a
// 4 x 4 grid numbered row by row.
std::vector<TIntArray> ringOfCells(int offset = 0)
{
    std::vector<TIntArray> els;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (i != 1 || j != 1) {
                const int a = offset + j * 4 + i + 1;
                els.push_back({a, a + 1, a + 5, a + 4});
            }
    return els;
}

} // namespace

TEST(BoundaryContours, TwoQuadrilateralsGiveOneContourOfTwelve)
{
    TIntArray list;
    ASSERT_TRUE(MontaContornos(2, connectivity(kTwoQuads), list));
    const auto c = contoursOf(list);
    ASSERT_EQ(c.size(), 1u);
    // The direction of the first element's first side, counter-clockwise.
    EXPECT_EQ(c[0], (TIntArray{1, 2, 3, 4, 5, 10, 15, 14, 13, 12, 11, 6}));
}

TEST(BoundaryContours, HoleGivesTwoContoursRunningWithTheDomainOnTheLeft)
{
    TIntArray list;
    ASSERT_TRUE(MontaContornos(8, connectivity(ringOfCells()), list));
    const auto c = contoursOf(list);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].size(), 12u);
    EXPECT_EQ(c[1], (TIntArray{7, 6, 10, 11})) << "the hole, clockwise";
}

TEST(BoundaryContours, GapIsReported)
{
    // A second triangle claims the first one's mid-side node 5 on a side of
    // other corners: the sides left free do not close.
    TIntArray list;
    EXPECT_FALSE(MontaContornos(2, connectivity({{1, 2, 3, 4, 5, 6}, {2, 7, 8, 9, 10, 5}}), list));
    const auto c = contoursOf(list);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0], (TIntArray{1, 4, 2, 9, 7, 10, 8}));
}

namespace {

class Contours : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        exec(
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'a');");
        QStringList sql;
        for (int n = 1; n <= 64; ++n)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, %1, "
                       "%2, 0);")
                       .arg(n)
                       .arg(n);
        exec(sql.join(QString()));
        open();
    }
    QStringList contours() const
    {
        return rows(
            "SELECT C.CONTITULO, C.CONTIPOCONTORNO, COUNT(F.NONUMERO), MIN(F.FROPOSICAO), "
            "MAX(F.FROPOSICAO) FROM CONTORNO C LEFT JOIN FRONTEIRA F ON F.CONID = C.CONID GROUP BY "
            "C.CONID, C.CONTITULO, C.CONTIPOCONTORNO ORDER BY C.CONTITULO");
    }
};

// A contour list of `counts` contours over the nodes from `first` on.
TIntArray listOf(const std::vector<std::pair<int, int>>& contours)
{
    TIntArray l{0, int(contours.size())};
    for (auto [first, count] : contours) {
        l.push_back(count + 1);
        for (int k = 0; k < count; ++k)
            l.push_back(first + k);
        l.push_back(first);
    }
    return l;
}

} // namespace

TEST_F(Contours, TwoQuadrilateralsWriteMargensWithTwelveLandRows)
{
    TIntArray list;
    ASSERT_TRUE(MontaContornos(2, connectivity(kTwoQuads), list));
    GravaContornos(1, list, int(list.size()) - 1);
    EXPECT_EQ(contours(), QStringList{"Margens EX 12 1 12"});
    EXPECT_EQ(rows("SELECT DISTINCT FROTIPOFRONTEIRA, FROCONTORNOMALHA FROM FRONTEIRA"), QStringList{"TE T"});
}

TEST_F(Contours, IslandsNumberedWhereverMargensStands)
{
    // x of node n is n: the contour holding the smallest node number is external.
    struct Case {
        std::vector<std::pair<int, int>> contours;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {{{1, 5}, {10, 3}}, {"Ilha-001 IM 3 1 3", "Margens EX 5 1 5"}},
        {{{10, 3}, {1, 5}}, {"Ilha-001 IM 3 1 3", "Margens EX 5 1 5"}},
        {{{10, 3}, {1, 8}, {20, 4}, {30, 3}},
         {"Ilha-001 IM 3 1 3", "Ilha-002 IM 4 1 4", "Ilha-003 IM 3 1 3", "Margens EX 8 1 8"}},
    };
    for (const Case& c : cases) {
        module->bdKqzADO.Execute("DELETE FROM CONTORNO");
        const TIntArray l = listOf(c.contours);
        GravaContornos(1, l, int(l.size()) - 1);
        EXPECT_EQ(contours(), c.expected);
    }
    // Ilha-002 is the contour that came third in the list.
    EXPECT_EQ(rows("SELECT MIN(F.NONUMERO) FROM FRONTEIRA F JOIN CONTORNO C ON C.CONID=F.CONID WHERE "
                   "C.CONTITULO='Ilha-002'"),
              QStringList{"20"});
}

TEST_F(Contours, BadNodeWritesNothing)
{
    TIntArray l = listOf({{1, 5}, {10, 3}});
    l[l.size() - 2] = 0;
    EXPECT_THROW(GravaContornos(1, l, int(l.size()) - 1), std::exception);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM CONTORNO"), "0");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA"), "0");
}
