// What the mesh view's node, boundary, station and section dialogs do to the
// view's arrays: empty fields are not applied, each changed node is listed
// once in the order of its first change, smoothing holds the boundary, and
// the section dialog stores what was typed.
#include "MeshEngines.h"
#include "MeshFormFixture.h"
#include "MeshViewNodeEdits.h"
#include "mesh_edit_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace meshview;

namespace {

// An n x n grid of nine-node quadrilaterals of side 10 (nodes row by row,
// (2n+1)^2 of them); the outer frame's nodes are land boundary.
struct GradeQuadratica {
    TNos nos;
    TElementos els;
    int lado = 0; // nodes per row
    // Gives a zero-based index into nos. The edit functions take node numbers counted from 1, so
    // tests add 1 before passing one on.
    int no(int i, int j) const { return j * lado + i; }
    explicit GradeQuadratica(int n) : lado(2 * n + 1)
    {
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) {
                TNo p;
                p.x = 5.0 * i;
                p.y = 5.0 * j;
                p.z = 1;
                p.tipo = (i == 0 || j == 0 || i == lado - 1 || j == lado - 1) ? 1 : 0;
                // An odd i or j means a mid-side or centre node, marked 5. Element corners sit
                // where both are even and keep 0.
                p.tipoNoElem = (i % 2 == 1 || j % 2 == 1) ? 5 : 0;
                nos.push_back(p);
            }
        for (int b = 0; b < n; ++b)
            for (int a = 0; a < n; ++a) {
                const int i = 2 * a, j = 2 * b;
                // Vertex order is the four corners, then the four mid-sides starting from the side
                // between the first two corners, then the centre. For n = 1 that is 0, 2, 8, 6, 1,
                // 5, 7, 3, 4.
                meshedittest::acrescentaElemento(nos, els, 4,
                                                 {no(i, j), no(i + 2, j), no(i + 2, j + 2), no(i, j + 2), no(i + 1, j),
                                                  no(i + 2, j + 1), no(i + 1, j + 2), no(i, j + 1), no(i + 1, j + 1)});
            }
    }
};

class NodeEdits : public ::testing::Test {
protected:
    // The engine pointer outlives a single test, so it is set before each one and cleared after
    // it.
    void SetUp() override { setFiltroEngines(&meshformtest::linkedFiltro()); }
    void TearDown() override { setFiltroEngines(nullptr); }
};

TEST_F(NodeEdits, DepthAndRoughnessAddToTheScaledValueAndEmptyFieldsStay)
{
    GradeQuadratica g(1);
    g.nos[3].z = 2;
    g.nos[3].rugosidade = 0.01;
    g.nos[5].z = 4;
    // Node 6 is already listed before the edit, which lets the test show that a second change
    // neither repeats nor moves it.
    TIntArray mod = {6};
    TEdicaoNo e;
    e.cotaDoFundo = 1.5;
    e.fatorZfundo = 2;
    // Nodes 4 and 6 are indices 3 and 5. Each depth becomes old value times factor plus typed
    // value: 2 * 2 + 1.5 = 5.5 and 4 * 2 + 1.5 = 9.5.
    AplicaEdicaoNo(g.nos, g.els, {4, 6}, e, mod);
    EXPECT_DOUBLE_EQ(g.nos[3].z, 5.5);
    EXPECT_DOUBLE_EQ(g.nos[5].z, 9.5);
    EXPECT_DOUBLE_EQ(g.nos[3].rugosidade, 0.01) << "an empty roughness is not applied";
    EXPECT_EQ(mod, (TIntArray{6, 4})) << "node 6 listed once, in the order of its first change";
    // A smoothed field takes no typed value; nine nodes are not smoothed.
    e.suavizaH = true;
    e.rugosidade = 0.5;
    // A zero factor discards the stored roughness, so the result is the typed value itself: 0.01 *
    // 0 + 0.5 = 0.5.
    e.fatorRugosidade = 0;
    AplicaEdicaoNo(g.nos, g.els, {4, 6}, e, mod);
    // The depth and its factor are still filled in from the first call; applied again they would
    // give 5.5 * 2 + 1.5 = 12.5.
    EXPECT_DOUBLE_EQ(g.nos[3].z, 5.5);
    EXPECT_DOUBLE_EQ(g.nos[3].rugosidade, 0.5);
}

TEST_F(NodeEdits, SmoothingTenNodesMovesOnlyTheSelectedInnerNodes)
{
    GradeQuadratica g(3); // 49 nodes
    const int centro = g.no(3, 3);
    // The centre node belongs at (15, 15) and now stands at (18, 13), about 3.61 away. Smoothing
    // has to shorten that distance, not remove it.
    g.nos[centro].x += 3;
    g.nos[centro].y -= 2;
    const int borda = g.no(0, 2);
    g.nos[borda].y += 1;
    const int fora = g.no(4, 4);
    g.nos[fora].x += 2;
    TIntArray sel;
    // Five rows of three columns select 15 nodes, above the ten that smoothing needs. Column 4 is
    // left out, so the displaced node at (4, 4) stays unselected.
    for (int j = 0; j <= 4; ++j)
        for (int i : {0, 2, 3})
            sel.push_back(g.no(i, j) + 1);
    std::sort(sel.begin(), sel.end());
    ASSERT_GE(sel.size(), 10u);
    // Copied after the displacements, so a node that keeps its place is compared with its shifted
    // position: y = 11 for the boundary node, not 10.
    const TNos antes = g.nos;
    TEdicaoNo e;
    e.suavizaXY = true;
    e.passos = 3;
    TIntArray mod;
    AplicaEdicaoNo(g.nos, g.els, sel, e, mod);
    EXPECT_LT(std::hypot(g.nos[centro].x - 15, g.nos[centro].y - 15), std::hypot(3, 2))
        << "the displaced inner node moves back towards its place";
    EXPECT_DOUBLE_EQ(g.nos[borda].y, antes[borda].y) << "a selected land-boundary node keeps its place";
    EXPECT_DOUBLE_EQ(g.nos[fora].x, antes[fora].x) << "an unselected node keeps its place";
    // All 15 selected nodes are listed, including the land-boundary ones that smoothing did not
    // move.
    EXPECT_EQ(mod.size(), sel.size());
    // Nine selected nodes: no smoothing.
    GradeQuadratica h(3);
    h.nos[centro].x += 3;
    AplicaEdicaoNo(h.nos, h.els, TIntArray(sel.begin(), sel.begin() + 9), e, mod);
    EXPECT_DOUBLE_EQ(h.nos[centro].x, 18);
}

TEST_F(NodeEdits, HydrodynamicBoundaryTakesTheWaterAngleForOpenNodes)
{
    TNos nos(3);
    nos[0].tipo = 2;
    nos[1].tipo = 3;
    nos[2].tipo = 1;
    nos[2].talude = 7;
    TEdicaoFronteiraHidro e;
    e.angulo = 10;
    e.anguloAgua = 80;
    // 2.5 is the value that tells the rounding rules apart: half to even gives 2, half up would
    // give 3. 3.5 gives 4 under both.
    e.tipoNoTerra = 2.5;
    e.tipoNoAgua = 3.5;
    e.difFase = 1.25;
    TIntArray mod;
    AplicaFronteiraHidro(nos, {1, 2, 3}, e, mod);
    EXPECT_DOUBLE_EQ(nos[0].angulo, 80) << "tipo 2: the water page's angle";
    EXPECT_DOUBLE_EQ(nos[1].angulo, 10) << "tipo 3: the land page's angle";
    EXPECT_EQ(nos[2].TipoNo, "2") << "rounded half to even";
    EXPECT_EQ(nos[2].TipoNoAberto, "4");
    EXPECT_DOUBLE_EQ(nos[2].talude, 7) << "an empty field is not applied";
    EXPECT_DOUBLE_EQ(nos[0].diffase, 1.25);
    EXPECT_EQ(mod, (TIntArray{1, 2, 3}));
}

TEST_F(NodeEdits, TransportBoundaryPerValueKindAndTheLandTransitionTimePrevails)
{
    TNosT nos(2);
    TEdicaoFronteiraEuleriano e;
    // The entries of tipoNo, valor and limite run parallel to the list of value kinds in the call:
    // with {1, 4}, the first entry goes to subst[1] and the second to subst[4].
    e.tipoNo = {1.0, std::nullopt};
    e.valor = {35.0, 20.0};
    e.limite = {std::nullopt, 12.0};
    e.periodo = 100;
    e.tempoTransicaoTerra = 300;
    TIntArray mod;
    AplicaFronteiraEuleriano(nos, {1, 4}, {2}, e, mod);
    EXPECT_EQ(nos[1].subst[1].TipoNo, "1");
    EXPECT_DOUBLE_EQ(nos[1].subst[1].valor, 35);
    EXPECT_DOUBLE_EQ(nos[1].subst[4].valor, 20);
    EXPECT_DOUBLE_EQ(nos[1].subst[4].limite, 12);
    EXPECT_TRUE(nos[1].subst[4].TipoNo.isEmpty());
    EXPECT_DOUBLE_EQ(nos[1].tempoTransicao, 300);
    // With no land transition time the period of 100 is what reaches tempoTransicao.
    e.tempoTransicaoTerra.reset();
    AplicaFronteiraEuleriano(nos, {1, 4}, {1}, e, mod);
    EXPECT_DOUBLE_EQ(nos[0].tempoTransicao, 100);
    // Node 2 was edited in the first call and node 1 in the second, so the list follows the edits
    // and not the node numbers.
    EXPECT_EQ(mod, (TIntArray{2, 1}));
}

TEST_F(NodeEdits, SedimentTypeOutsideZeroToThreeStopsWithEarlierNodesChanged)
{
    TNosFMS nos(3);
    TIntArray mod;
    AplicaNoSedimento(nos, {1, 2}, 0.75, QStringLiteral("3"), mod);
    EXPECT_EQ(nos[1].TipoNo, "3");
    EXPECT_DOUBLE_EQ(nos[1].limiteErosao, 0.75);
    try {
        AplicaNoSedimento(nos, {1, 3}, 0.5, QStringLiteral("4"), mod);
        FAIL() << "a type of 4 is refused";
    } catch (const std::exception& x) {
        EXPECT_STREQ(x.what(), "O tipo do nó deve ser um valor entre 0 e 3");
    }
    // The erosion limit is stored before the type is checked, so node 1 ends with the new 0.5
    // beside the type 3 of the earlier call.
    EXPECT_DOUBLE_EQ(nos[0].limiteErosao, 0.5) << "the node before the refusal keeps its change";
    EXPECT_EQ(nos[0].TipoNo, "3");
    // Solid discharges: null classes are not applied.
    AplicaFronteiraSedimento(nos, {3}, 1.0, {QVariant(), QVariant(0.25)}, mod);
    // The list grows to one entry per class given, and the null class leaves its entry at 0.
    EXPECT_EQ(nos[2].vazao, (TRealArray{0, 0.25}));
    EXPECT_EQ(nos[2].TipoNo, "1");
    EXPECT_EQ(mod, (TIntArray{1, 2, 3}));
}

TEST_F(NodeEdits, MarkingKeepsTheListAscendingAndStationNamesCountFromA)
{
    TIntArray sel = {3, 9};
    EXPECT_TRUE(MarcaNoLista(sel, 5));
    EXPECT_FALSE(MarcaNoLista(sel, 9));
    EXPECT_TRUE(MarcaNoLista(sel, 1));
    EXPECT_EQ(sel, (TIntArray{1, 3, 5, 9}));
    EXPECT_EQ(NomeNovaEstacao(0), "A");
    EXPECT_EQ(NomeNovaEstacao(3), "D");
    // The name is the character at 'A' plus the count, with no wrap after Z: 65 + 26 = 91 is '['.
    EXPECT_EQ(NomeNovaEstacao(26), "[");
    // Node 1 is a frame corner of type 1 and node 5 the inner centre of type 0, so the selection
    // touches land only.
    const TTiposSelecao t = TiposFronteiraSelecao(GradeQuadratica(1).nos, {1, 5});
    EXPECT_TRUE(t.terra);
    EXPECT_FALSE(t.agua);
}

// The section dialog's accept, on a section centred at (10, 20).
TEST_F(NodeEdits, SectionAcceptStoresWhatWasTypedAndPlacesTheEnds)
{
    TMesh1D malha;
    TSecao1D s(&malha);
    // The centre is the midpoint of the two ends: x = (0 + 20) / 2 = 10, with y = 20 at both.
    s.XEsquerda = 0;
    s.XDireita = 20;
    s.YEsquerda = s.YDireita = 20;
    s.perfil = {{0, 2, 0.03}, {5, 3, 0.03}};
    struct Caso {
        const char* nome;
        std::vector<TPerfil1D> perfil;
        int tpModificacao;
    };
    const Caso casos[] = {
        {"unchanged", {{0, 2, 0.03}, {5, 3, 0.03}}, 1},
        {"a depth typed equal to its distance is stored", {{0, 2, 0.03}, {5, 5, 0.03}}, 2},
        {"the last row removed", {{0, 2, 0.03}}, 2},
        {"a row of zeros added", {{0, 2, 0.03}, {0, 0, 0}}, 2},
    };
    // The section is not reset between cases, so each one starts from the profile the case before
    // it stored. The order of the rows in casos therefore matters.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared each time so that the 1 expected below must come from this call.
        malha.tipoAlteracao = 0;
        AplicaEdicaoSecao(s, malha, {QStringLiteral("S-1"), 8, 90, c.perfil});
        EXPECT_EQ(s.tpModificacao, c.tpModificacao);
        ASSERT_EQ(s.perfil.size(), c.perfil.size());
        EXPECT_DOUBLE_EQ(s.perfil.back().h, c.perfil.back().h);
        EXPECT_EQ(malha.tipoAlteracao, 1);
        // At 90 degrees both ends lie on the vertical through the centre.
        EXPECT_NEAR(s.XDireita, 10, 1e-12);
        EXPECT_NEAR(s.XEsquerda, 10, 1e-12);
        // Half of the length 8 lies on each side of the centre: 20 + 4 and 20 - 4.
        EXPECT_DOUBLE_EQ(s.YDireita, 24);
        EXPECT_DOUBLE_EQ(s.YEsquerda, 16);
        EXPECT_EQ(s.nome, "S-1");
    }
    malha.tipoAlteracao = 2;
    AplicaEdicaoSecao(s, malha, {QStringLiteral("S-1"), 8, 0, s.perfil});
    EXPECT_EQ(malha.tipoAlteracao, 2) << "a changed network stays marked as such";
    EXPECT_DOUBLE_EQ(s.XDireita, 14);
}

} // namespace
