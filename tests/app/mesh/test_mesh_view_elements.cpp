// Closing, deleting and taking back elements on the mesh view's arrays.
#include "mesh_edit_fixture.h"

#include "MeshEngines.h"

#include <gtest/gtest.h>

using namespace meshview;
using meshedittest::Vista;

namespace {

// Builds small meshes in memory on a Vista and checks how closing, deleting and undoing elements
// change its node and element arrays. A test adds nodes with no(), lists them in an open element
// with aberto(), then calls FechaElemento or RemoveElemento and reads NosM and Elementos back.
// Array indices and the vertice and elemento lists count from 0, while element arguments,
// selections and undo records count from 1. An indRegiao of -1 marks a deleted entry that keeps
// its place in the array. The engines are installed around each test and share one global pointer.
class Elementos : public ::testing::Test {
protected:
    void SetUp() override { setMeshEngines(&meshedittest::marquel()); }
    void TearDown() override { setMeshEngines(nullptr); }
    // Two unit squares side by side: corners 0-3 and 1, 4, 5, 2.
    void doisQuadrados()
    {
        v.no(0, 0);
        v.no(10, 0);
        v.no(10, 10);
        v.no(0, 10);
        ASSERT_TRUE(v.FechaElemento(v.aberto({0, 1, 2, 3}), true));
        // Closing the first square has already added four mid-side nodes and a centre, so these
        // two corners get indices 9 and 10; use the returned values, not a running corner count.
        const int a = v.no(20, 0), b = v.no(20, 10);
        ASSERT_TRUE(v.FechaElemento(v.aberto({1, a, b, 2}), true));
    }
    Vista v;
};

TEST_F(Elementos, ClockwiseTriangleIsStoredCounterClockwiseWithItsMidSideNodes)
{
    // The corners run clockwise: the cross product of the two sides leaving node 0 is 0*0 - 10*10
    // = -100. Closing must therefore swap the last two, giving 0, 2, 1.
    v.no(0, 0);
    v.no(0, 10);
    v.no(10, 0);
    const int ne = v.aberto({0, 1, 2});
    ASSERT_TRUE(v.FechaElemento(ne, true));
    const TElemento& e = v.Elementos[0];
    EXPECT_TRUE(e.fechado);
    EXPECT_EQ(e.vertice[0], 0);
    EXPECT_EQ(e.vertice[1], 2);
    EXPECT_EQ(e.vertice[2], 1);
    ASSERT_EQ(v.NosM.size(), 6u);
    // Side 0 -> 2, 2 -> 1, 1 -> 0 in slots 3, 4, 5.
    EXPECT_DOUBLE_EQ(v.NosM[e.vertice[3]].x, 5);
    EXPECT_DOUBLE_EQ(v.NosM[e.vertice[3]].y, 0);
    EXPECT_DOUBLE_EQ(v.NosM[e.vertice[4]].x, 5);
    EXPECT_DOUBLE_EQ(v.NosM[e.vertice[4]].y, 5);
    EXPECT_EQ(v.NosM[e.vertice[5]].tipoNoElem, 5);
    EXPECT_EQ(v.ElemsSelecionados, (TIntArray{1}));
    EXPECT_TRUE(v.otimiza);
    EXPECT_EQ(v.undo.qtd, 1);
    EXPECT_FALSE(v.FechaElemento(ne, true)) << "a complete element is not closed again";
}

TEST_F(Elementos, RefusedShapeDropsTheNewestCornerWithABeep)
{
    v.no(0, 0);
    v.no(10, 0);
    v.no(20, 0); // collinear: zero area
    const int ne = v.aberto({0, 1, 2});
    EXPECT_FALSE(v.FechaElemento(ne, true));
    EXPECT_EQ(v.bipes, 1);
    // Only the third corner goes; the element stays open with two, so another corner can be tried.
    EXPECT_EQ(v.Elementos[0].numvertices, 2);
    EXPECT_EQ(v.Elementos[0].vertice[2], -1);
    EXPECT_EQ(v.NosM.size(), 2u) << "the corner's node was the newest";
    EXPECT_EQ(v.doNo, 2);
    EXPECT_EQ(v.undo.qtd, 0);
}

TEST_F(Elementos, QuadrilateralReusesTheNeighboursMidSideNodeAndCentresItsOwn)
{
    doisQuadrados();
    const TElemento& q1 = v.Elementos[0];
    const TElemento& q2 = v.Elementos[1];
    // The shared side 1-2: slot 5 of the first (corner 1 to 2), slot 7 of the second (corner 3 to 0).
    EXPECT_EQ(q2.vertice[7], q1.vertice[5]);
    EXPECT_EQ(v.NosM.size(), 15u) << "4 + 5 for the first, 2 corners + 3 mid-sides + centre for the second";
    const TNo& centro = v.NosM[q2.vertice[8]];
    EXPECT_DOUBLE_EQ(centro.x, 15);
    EXPECT_DOUBLE_EQ(centro.y, 5);
    // The shared node lists both elements by index, 0 and 1, whereas the selection below holds the
    // number 2 for the element at index 1.
    EXPECT_EQ(v.NosM[q1.vertice[5]].elemento, (std::vector<int>{0, 1}));
    EXPECT_EQ(v.ElemsSelecionados, (TIntArray{2}));
    EXPECT_FALSE(v.Elementos[0].Selecionado);
}

TEST_F(Elementos, NodeZeroIsARealMidSideNode)
{
    // Node 0 is the mid-side node of side 1-2 of a complete triangle.
    v.no(5, 0);
    v.no(0, 0);
    v.no(10, 0);
    v.no(5, 10);
    v.no(7.5, 5);
    v.no(2.5, 5);
    TElemento a;
    a.numvertices = 3;
    a.fechado = true;
    // Unused slots hold -1, so 0 is a valid node index and a test such as "greater than 0" would
    // miss it.
    a.vertice = {1, 2, 3, 0, 4, 5, -1, -1, -1};
    v.Elementos.push_back(a);
    for (int k = 0; k < 6; ++k)
        v.NosM[a.vertice[k]].elemento = {0};
    EXPECT_EQ(v.NoMedioAresta(0, 2, 1), 0);
    EXPECT_EQ(v.NoMedioAresta(0, 1, 4), -1);
    const int baixo = v.no(5, -10);
    ASSERT_TRUE(v.FechaElemento(v.aberto({1, baixo, 2}), false));
    EXPECT_EQ(v.Elementos[1].vertice[5], 0) << "side 2 -> 1 takes node 0 instead of a new node";
    // Seven nodes before closing plus two new mid-sides; a third new one, made for the shared
    // side, would give 10.
    EXPECT_EQ(v.NosM.size(), 9u);
}

TEST_F(Elementos, DeletingOneOfTwoKeepsTheSharedNodes)
{
    doisQuadrados();
    // A copy, so the slots can still be read whatever the deletion does to the stored element.
    const TElemento q1 = v.Elementos[0];
    v.RemoveElemento(1, true);
    EXPECT_EQ(v.Elementos[0].indRegiao, -1);
    // Corners 1 and 2 and the mid-side node between them are also used by the second square, so
    // they must stay live.
    for (int k : {1, 2, 5})
        EXPECT_GE(v.NosM[q1.vertice[k]].indRegiao, 0) << "slot " << k;
    for (int k : {0, 3, 4, 6, 7, 8})
        EXPECT_EQ(v.NosM[q1.vertice[k]].indRegiao, -1) << "slot " << k;
    EXPECT_EQ(v.NosM[q1.vertice[5]].elemento, (std::vector<int>{1}));
    EXPECT_EQ(v.Elementos.size(), 2u) << "deleting never renumbers";
}

TEST_F(Elementos, OpenElementAtTheEndIsDroppedButKeepsItsCornersElsewhere)
{
    doisQuadrados();
    const int c = v.no(30, 0);
    const int ne = v.aberto({4, c}); // corner 4 belongs to the second square
    v.RemoveElemento(ne, false);
    // Unlike a closed element, which stays in the array marked as deleted, the open one at the end
    // is taken out: 3 entries become 2.
    EXPECT_EQ(v.Elementos.size(), 2u);
    EXPECT_EQ(v.NosM[c].indRegiao, -1);
    EXPECT_GE(v.NosM[4].indRegiao, 0);
}

TEST_F(Elementos, CornerOfThePendingElementSurvivesDeletingItsOnlyElement)
{
    doisQuadrados();
    const int pendente = v.aberto({0});
    v.RemoveElemento(1, false);
    EXPECT_GE(v.NosM[0].indRegiao, 0) << "the open element still needs its first corner";
    EXPECT_EQ(v.NosM[3].indRegiao, -1);
    EXPECT_EQ(pendente, 3);
}

TEST_F(Elementos, VertexPastTheNodeArrayRaises)
{
    doisQuadrados();
    // The bad index sits in the last slot, so code that checked each slot while already releasing
    // nodes would have changed the corners before reaching it.
    v.Elementos[1].vertice[8] = 99;
    try {
        v.RemoveElemento(2, false);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Não foi possível salvar a malha.");
    }
    // The refusal comes before any change: the element and its corners stay whole.
    EXPECT_GE(v.Elementos[1].indRegiao, 0);
    for (int k = 0; k < 4; ++k) {
        const int no = v.Elementos[1].vertice[k];
        EXPECT_GE(v.NosM[no].indRegiao, 0) << "corner " << k;
        EXPECT_EQ(std::count(v.NosM[no].elemento.begin(), v.NosM[no].elemento.end(), 1), 1) << "corner " << k;
    }
}

TEST_F(Elementos, UndoTakesBackCloseAndDelete)
{
    doisQuadrados();
    // The newest record goes first: two closings were recorded, and one remains.
    v.undo.Desfaz(); // closing of the second square
    EXPECT_EQ(v.Elementos[1].indRegiao, -1);
    EXPECT_EQ(v.undo.qtd, 1);
    EXPECT_TRUE(v.ElemsSelecionados.empty());
    v.RemoveElemento(1, true);
    EXPECT_EQ(v.Elementos[0].indRegiao, -1);
    v.undo.Desfaz();
    const TElemento& q1 = v.Elementos[0];
    EXPECT_GE(q1.indRegiao, 0);
    EXPECT_TRUE(q1.fechado);
    for (int k = 0; k < 9; ++k) {
        EXPECT_GE(v.NosM[q1.vertice[k]].indRegiao, 0) << "slot " << k;
        // Exactly one entry: zero would mean the link was not restored, two that undo added it
        // twice.
        EXPECT_EQ(std::count(v.NosM[q1.vertice[k]].elemento.begin(), v.NosM[q1.vertice[k]].elemento.end(), 0), 1)
            << "slot " << k;
    }
    EXPECT_EQ(v.undo.qtd, 1) << "taking back records nothing";
}

TEST_F(Elementos, OneUndoTakesBackAThreePairJoinAndAnEmptyListDoesNothing)
{
    v.undo.Desfaz();
    EXPECT_EQ(v.undo.qtd, 0);
    // Three triangles whose first corners were joined into node 9.
    for (int t = 0; t < 3; ++t) {
        v.no(10.0 * t, 0);
        v.no(10.0 * t + 5, 0);
        v.no(10.0 * t, 5);
    }
    const int alvo = v.no(50, 50);
    for (int t = 0; t < 3; ++t) {
        TElemento e;
        e.fechado = true;
        e.vertice = {3 * t, 3 * t + 1, 3 * t + 2, -1, -1, -1, -1, -1, -1};
        v.Elementos.push_back(e);
        v.NosM[3 * t].elemento = {t};
        // the join
        v.Elementos[t].vertice[0] = alvo;
        v.NosM[alvo].elemento.push_back(t);
        v.NosM[3 * t].indRegiao = -1;
    }
    // The records hold node numbers 1, 4 and 7, that is indices 0, 3 and 6. JuntaNOCont continues
    // the JuntaNO before it, so a single Desfaz has to go back through all three.
    v.undo.Insere(TOperacoes::JuntaNO, 1, alvo + 1);
    v.undo.Insere(TOperacoes::JuntaNOCont, 4, alvo + 1);
    v.undo.Insere(TOperacoes::JuntaNOCont, 7, alvo + 1);
    v.undo.Desfaz();
    EXPECT_EQ(v.undo.qtd, 0);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(v.Elementos[t].vertice[0], 3 * t);
        EXPECT_GE(v.NosM[3 * t].indRegiao, 0);
    }
    EXPECT_TRUE(v.NosM[alvo].elemento.empty());
}

TEST_F(Elementos, UndoOfAMoveRecentresTheMidSideNodes)
{
    doisQuadrados();
    const int mid = v.Elementos[0].vertice[4]; // side 0-1
    // The old position is recorded before the node moves, since the record is what undo restores
    // from.
    v.undo.Insere(TOperacoes::AlterouPosicaoNO, 1, 0.0, 0.0);
    v.NosM[0].x = -4;
    v.undo.Desfaz();
    EXPECT_DOUBLE_EQ(v.NosM[0].x, 0);
    EXPECT_DOUBLE_EQ(v.NosM[mid].x, 5);
    // Writing x directly moved only the corner, so the mid-side node was still at (0 + 10) / 2 =
    // 5. Its number in nosModificados is what shows that undo handled it too.
    EXPECT_NE(std::find(v.nosModificados.begin(), v.nosModificados.end(), mid + 1), v.nosModificados.end());
}

TEST_F(Elementos, JoinTakenBackWithANegativeNodeOnlyLogs)
{
    v.DesfazUniaoEntreElementos(-1, 0);
    EXPECT_EQ(v.log, QStringList{"Erro - DesfazUniaoEntreElementos - indNo1<0 "});
}

} // namespace
