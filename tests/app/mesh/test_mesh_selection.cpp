/*
 * Checks node and element selection and the distance trail on small data built in memory.
 * Selection lists hold 1-based numbers while indexes passed in and returned are 0-based, so index
 * 4 is listed as 5. Node clicks and polygons keep their list ascending and add nothing twice;
 * element clicks with Ctrl append in click order. A trail is started with Inicia and fed by
 * Pressiona, and Texto turns the stored points into lines, taking the cursor as the end while
 * there is just one point.
 */
#include "DelphiFormat.h"
#include "MeshSelection.h"
#include "MeshTrail.h"
#include "mesh_edit_fixture.h"

#include <gtest/gtest.h>

using namespace meshview;
using namespace meshedittest;

namespace {

// A 3 x 3 grid of nodes 10 apart with types: land along y = 0, open along
// y = 20, both at (0, 0); two triangles over the lower-left square.
struct Grade {
    TNos nos;
    TElementos els;
    Grade()
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                TNo n;
                n.x = 10 * c;
                n.y = 10 * r;
                n.tipo = r == 0 ? 1 : r == 2 ? 2 : 0;
                nos.push_back(n);
            }
        nos[0].tipo = 3;
        acrescentaElemento(nos, els, 3, {0, 1, 4});
        acrescentaElemento(nos, els, 3, {0, 4, 3});
    }
};

} // namespace

TEST(MeshSelection, ClickTogglesAndKeepsTheListAscending)
{
    Grade g;
    // The list starts with numbers on both sides of 5, so the insertion has to land in the middle.
    // The result tells whether the node is now selected, in step with its flag.
    TIntArray sel{2, 9};
    EXPECT_TRUE(AlternaNoSelecionado(g.nos, sel, 4));
    EXPECT_EQ(sel, (TIntArray{2, 5, 9}));
    EXPECT_TRUE(g.nos[4].Selecionado);
    EXPECT_FALSE(AlternaNoSelecionado(g.nos, sel, 4)); // back to its boundary colour
    EXPECT_EQ(sel, (TIntArray{2, 9}));
    EXPECT_FALSE(g.nos[4].Selecionado);
}

TEST(MeshSelection, WhichClicksToggleANode)
{
    // The frontTerra rows need region 0 together with type 1 or 3, and each refused one breaks
    // just one of the two conditions. porClique alone does not make a click count.
    const struct {
        int regiao;
        bool porClique, selNos, frontTerra;
        int tipo;
        bool conta;
    } casos[] = {
        {0, false, true, false, 0, true},  // node tool, interior node
        {5, false, true, false, 0, true},  // node tool, generated node
        {0, true, false, false, 1, false}, // click selection with another tool
        {0, false, false, true, 1, true},  // land-boundary tool: land node
        {0, false, false, true, 3, true},  // land and open
        {0, false, false, true, 0, false}, // interior refused
        {0, false, false, true, 2, false}, // open boundary refused
        {5, false, false, true, 1, false}, // generated node region
        {3, false, true, false, 0, false}, // a barrier vertex
    };
    for (const auto& c : casos)
        EXPECT_EQ(CliqueAlternaNo(c.regiao, c.porClique, c.selNos, c.frontTerra, c.tipo), c.conta)
            << c.regiao << " " << c.tipo;
}

TEST(MeshSelection, PolygonsAddOnlyWhatLiesInsideAndNothingTwice)
{
    Grade g;
    // Around the lower-left square's corners 0, 1, 3 but not 4 (10, 10).
    const TPoligono canto{{-5, -5}, {15, -5}, {-5, 15}};
    TIntArray elems{2};
    // Corner 4 lies at x + y = 20, beyond the slanted edge x + y = 10, and both triangles use it,
    // so neither is taken.
    EXPECT_EQ(SelecionaElementosPoligono(g.nos, g.els, canto, elems), 0);
    const TPoligono quadrado{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
    EXPECT_EQ(SelecionaElementosPoligono(g.nos, g.els, quadrado, elems), 1);
    EXPECT_EQ(elems, (TIntArray{1, 2}));
    EXPECT_EQ(SelecionaElementosPoligono(g.nos, g.els, quadrado, elems), 0);
    // An indRegiao of -1 keeps an element out although it lies inside; the same holds for node 1
    // below.
    g.els[0].indRegiao = -1;
    TIntArray outra;
    EXPECT_EQ(SelecionaElementosPoligono(g.nos, g.els, quadrado, outra), 1);
    EXPECT_EQ(outra, (TIntArray{2}));

    TIntArray nos{9};
    // The new nodes come back as indexes 0, 1, 3, 4 and are stored as 1, 2, 4, 5. Number 9, at
    // (20, 20), lies outside the polygon and stays listed.
    EXPECT_EQ(SelecionaNosPoligono(g.nos, quadrado, nos, false), (TIntArray{0, 1, 3, 4}));
    EXPECT_EQ(nos, (TIntArray{1, 2, 4, 5, 9}));
    EXPECT_TRUE(SelecionaNosPoligono(g.nos, quadrado, nos, false).empty());
    EXPECT_EQ(nos, (TIntArray{1, 2, 4, 5, 9}));
    // Land-boundary mode: only types 1 and 3 (nodes 0, 1, 2), never open ones.
    const TPoligono tudo{{-5, -5}, {25, -5}, {25, 25}, {-5, 25}};
    TIntArray terra;
    g.nos[1].indRegiao = -1;
    EXPECT_EQ(SelecionaNosPoligono(g.nos, tudo, terra, true), (TIntArray{0, 2}));
    EXPECT_EQ(terra, (TIntArray{1, 3}));
    EXPECT_TRUE(SelecionaNosPoligono(g.nos, {}, terra, true).empty());
}

TEST(MeshSelection, ElementClicksReplaceOrAddWithCtrl)
{
    Grade g;
    TIntArray sel;
    // The call returns the elements that lost their selection: none at first, then index 0 when a
    // click without Ctrl replaces it.
    EXPECT_TRUE(SelecionaElementoClique(g.els, sel, 0, false).empty());
    EXPECT_EQ(SelecionaElementoClique(g.els, sel, 1, false), (TIntArray{0}));
    EXPECT_EQ(sel, (TIntArray{2}));
    EXPECT_FALSE(g.els[0].Selecionado);
    SelecionaElementoClique(g.els, sel, 0, true);
    EXPECT_EQ(sel, (TIntArray{2, 1}));
    EXPECT_TRUE(g.els[0].Selecionado && g.els[1].Selecionado);
}

namespace {

QString fmt(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

} // namespace

TEST(MeshTrail, SegmentBetweenTwoNodesNamesThem)
{
    TTrilhaDistancia t;
    t.Inicia();
    // The node's own position (0, 0) counts, not the click at (1, 1): to the cursor at (3, 4) that
    // makes 5.
    EXPECT_FALSE(t.Pressiona(true, 12, {0, 0}, {1, 1}));
    // One point: the distance from it to the cursor, the cursor as the end.
    QStringList s = t.Texto(true, {3, 4}, nullptr);
    EXPECT_EQ(s[0], QString::fromUtf8("  De   :  Nó: 12"));
    EXPECT_EQ(s[3], QStringLiteral("  Para : "));
    EXPECT_EQ(s[4], QStringLiteral("         X = ") + fmt(3));
    EXPECT_EQ(s[6], QString::fromUtf8("Distância: ") + fmt(5));
    t.Pressiona(true, 40, {30, 40}, {31, 41});
    EXPECT_EQ(t.EstadoCalcDist, TerminouSeg);
    t.Pressiona(true, 7, {9, 9}, {9, 9}); // a third press adds nothing
    ASSERT_EQ(t.SeqPosCalcDist.size(), 2u);
    // The segment is closed, so the cursor at (100, 100) no longer matters: legs of 30 and 40 give
    // 50, and atan(40 / 30) is 53.13 degrees.
    s = t.Texto(true, {100, 100}, nullptr);
    ASSERT_EQ(s.size(), 9);
    EXPECT_EQ(s[0], QString::fromUtf8("  De   :  Nó: 12"));
    EXPECT_EQ(s[3], QString::fromUtf8("  Para :  Nó: 40"));
    EXPECT_EQ(s[4], QStringLiteral("         X = ") + fmt(30));
    EXPECT_EQ(s[6], QString::fromUtf8("Distância: ") + fmt(50));
    EXPECT_EQ(s[7], QString::fromUtf8("Distância Total: ") + fmt(50));
    EXPECT_EQ(s[8], QString::fromUtf8("Ângulo_X:  ") + fmt(53.13) + QString::fromUtf8("°"));
}

TEST(MeshTrail, TrailOfSeveralPointsAndGeographicLengths)
{
    TTrilhaDistancia t;
    t.Inicia();
    for (TPosicao p : {TPosicao{0, 0}, TPosicao{3, 4}, TPosicao{3, 0}})
        t.Pressiona(false, 0, {}, p);
    t.DuploClique();
    EXPECT_EQ(t.EstadoCalcDist, TerminouSeg);
    QStringList s = t.Texto(false, {50, 50}, nullptr);
    EXPECT_TRUE(s.contains(QString::fromUtf8("Distância Total: ") + fmt(9)));
    // The colon right after the word keeps the total line out of the filter, which leaves the two
    // segments; their lengths 5 and 4 make the 9 above.
    EXPECT_EQ(s.filter(QString::fromUtf8("Distância: ")).size(), 2);

    // 0.001 degree of latitude is about 111 m; coordinates stay in degrees.
    TTrilhaDistancia g;
    g.Inicia();
    g.Pressiona(false, 0, {}, {-48, -27});
    g.Pressiona(false, 0, {}, {-48, -26.999});
    const TOrigemGeografica origem{-48, -27};
    s = g.Texto(false, {0, 0}, &origem);
    EXPECT_EQ(s[1], QStringLiteral("         Longitude = ") + FormatFloat("0.00000000", -48));
    const QString total = s.filter(QString::fromUtf8("Distância Total: ")).value(0);
    const double metros = StrToFloat(total.mid(QString::fromUtf8("Distância Total: ").size()));
    EXPECT_NEAR(metros, 111.2, 0.5);
    EXPECT_TRUE(s.last().contains(fmt(90)));

    // A new press after entering the tool again starts a new trail.
    g.EstadoCalcDist = EmEsperaDePos;
    EXPECT_TRUE(g.Pressiona(false, 0, {}, {1, 1}));
    EXPECT_EQ(g.SeqPosCalcDist.size(), 1u);
    // With the state set by hand and no point stored, Texto has nothing to start from and throws.
    TTrilhaDistancia vazia;
    vazia.EstadoCalcDist = EmEsperaAtePos;
    EXPECT_THROW(vazia.Texto(false, {}, nullptr), std::exception);
}
