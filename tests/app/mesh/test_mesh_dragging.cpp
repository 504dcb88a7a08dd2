#include "MeshDragging.h"
#include "mesh_edit_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace meshview;
using namespace meshedittest;

namespace {

struct UndoGravado : TRegistroUndo {
    QStringList entradas;
    void Insere(int op, int no, double x, double y) override
    {
        entradas << QStringLiteral("%1 %2 %3 %4").arg(op).arg(no).arg(x).arg(y);
    }
    void Insere(int op, int a, int b) override { entradas << QStringLiteral("%1 %2 %3").arg(op).arg(a).arg(b); }
    void ApagaUltimo() override { entradas << QStringLiteral("apaga"); }
};

// World = window pixels, y up: enough for the 3-pixel merge test.
void janela(double x, double y, int& px, int& py)
{
    px = int(std::lround(x));
    py = int(std::lround(-y));
}

// Triangle A (nodes 0-5) and triangle B, which shares A's corner 2 and has
// a corner of its own (node 6) at A's corner 1 and its own mid-side node
// (node 9) on the side they will share:
//   A: 0 (0,0), 1 (20,0), 2 (0,20); mid-sides 3, 4, 5.
//   B: 6 (20,0), 7 (20,20), 2; mid-sides 8 (6-7), 10 (7-2), 9 (2-6).
struct DoisTriangulos {
    TNos nos =
        nosEm({{0, 0}, {20, 0}, {0, 20}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, 20}, {20, 10}, {10, 10}, {10, 20}});
    TElementos els;
    DoisTriangulos()
    {
        acrescentaElemento(nos, els, 3, {0, 1, 2, 3, 4, 5});
        acrescentaElemento(nos, els, 3, {6, 7, 2, 8, 10, 9});
    }
};

} // namespace

TEST(MeshDragging, MergeReplacesTheCornerAndTheMidSideNodeOfTheSharedSide)
{
    DoisTriangulos m;
    // Node 1 of A lies under the drop; node 6 (same place) is the dragged one.
    EXPECT_EQ(AlvoJuncao(m.nos, m.els, 6, 21, -1, janela), 1);
    UndoGravado undo;
    TIntArray modificados;
    bool otimiza = false;
    const auto subst = JuntaNos(m.nos, m.els, 6, 1, undo, modificados, otimiza);
    ASSERT_EQ(subst.size(), 2u);
    EXPECT_EQ(m.els[1].vertice[0], 1);
    EXPECT_EQ(m.els[1].vertice[5], 4); // B's side 2-6 now uses A's mid-side node of 1-2
    EXPECT_EQ(m.nos[6].indRegiao, -1);
    EXPECT_EQ(m.nos[9].indRegiao, -1);
    EXPECT_TRUE(otimiza);
    EXPECT_EQ(m.nos[1].elemento, (std::vector<int>{0, 1}));
    EXPECT_EQ(m.nos[4].elemento, (std::vector<int>{0, 1}));
    EXPECT_EQ(undo.entradas, (QStringList{"apaga", "2 7 2", "4 10 5"}));
}

TEST(MeshDragging, DropTargets)
{
    DoisTriangulos m;
    // Onto node 1 (the first node, index 0) from B's corner 7: a merge.
    EXPECT_EQ(AlvoJuncao(m.nos, m.els, 7, 0, 0, janela), 0);
    // Onto a node of its own element (node 2 of B): no merge, a move judged
    // where that node lies.
    int proprio = -2;
    EXPECT_EQ(AlvoJuncao(m.nos, m.els, 7, 1, -21, janela, &proprio), -1);
    EXPECT_EQ(proprio, 2);
    // Nowhere near a node, or onto a deleted one.
    EXPECT_EQ(AlvoJuncao(m.nos, m.els, 7, 50, -50, janela, &proprio), -1);
    EXPECT_EQ(proprio, -1);
    m.nos[0].indRegiao = -1;
    EXPECT_EQ(AlvoJuncao(m.nos, m.els, 7, 0, 0, janela), -1);
}

TEST(MeshDragging, MovesAreCheckedByTheElementsAround)
{
    const TIntArray nenhum;
    struct Caso {
        const char* nome;
        double x, y;
        bool geografico, aceito;
    };
    // Corner 1 of A pulled across the opposite side turns A clockwise.
    const Caso casos[] = {{"small move", 25, 2, false, true}, {"clockwise", -5, 30, false, false}};
    for (const Caso& c : casos) {
        DoisTriangulos m;
        TIntArray mod;
        m.els.pop_back(); // A alone
        m.nos[2].elemento = {0};
        TContextoMovimento ctx{m.nos, m.els, nullptr, nenhum, mod, nullptr, marquel()};
        EXPECT_EQ(MoveNo(ctx, 1, c.x, c.y, false), c.aceito) << c.nome;
        if (c.aceito) {
            EXPECT_EQ(m.nos[3].x, (m.nos[0].x + c.x) / 2) << c.nome;
            EXPECT_EQ(m.nos[4].y, (m.nos[2].y + c.y) / 2) << c.nome;
            EXPECT_EQ(mod, (TIntArray{2, 4, 5})) << c.nome;
        } else {
            EXPECT_EQ(m.nos[1].x, 20) << c.nome;
            EXPECT_TRUE(mod.empty()) << c.nome;
        }
    }
    // A triangle of 0.001 degrees: twice its area in degrees is below the
    // tolerance, in metres it is a sound element.
    TNos geo =
        nosEm({{-48, -27}, {-47.999, -27}, {-48, -26.999}, {-47.9995, -27}, {-47.9995, -26.9995}, {-48, -26.9995}});
    TElementos els;
    acrescentaElemento(geo, els, 3, {0, 1, 2, 3, 4, 5});
    const TOrigemGeografica origem{-48, -27};
    EXPECT_FALSE(PosicaoValida(geo, els, -47.999, -27.0001, 1, nullptr, marquel()));
    EXPECT_TRUE(PosicaoValida(geo, els, -47.999, -27.0001, 1, &origem, marquel()));
    EXPECT_FALSE(PosicaoValida(geo, els, -48.0001, -26.998, 1, &origem, marquel()));
}

TEST(MeshDragging, SelectedNodesMoveTogether)
{
    DoisTriangulos m;
    TIntArray mod;
    const TIntArray sel{1, 6, 8}; // nodes 0, 5 and 7 (1-based numbers)
    TContextoMovimento ctx{m.nos, m.els, nullptr, sel, mod, nullptr, marquel()};
    ASSERT_TRUE(MoveNo(ctx, 7, 22, 23, true));
    EXPECT_EQ(m.nos[0].x, 2);
    EXPECT_EQ(m.nos[0].y, 3);
    EXPECT_EQ(m.nos[5].x, 2);
    EXPECT_EQ(m.nos[5].y, 13);
    // Only the dragged node's element gets new mid-side nodes.
    EXPECT_EQ(m.nos[3].x, 10);
    EXPECT_EQ(m.nos[8].y, 11.5);
    EXPECT_EQ(mod[0], 8);
    EXPECT_NE(std::find(mod.begin(), mod.end(), 1), mod.end());
    EXPECT_NE(std::find(mod.begin(), mod.end(), 6), mod.end());
}

TEST(MeshDragging, SectionDroppedOnATerminalOneAbsorbsIt)
{
    // 0 -> 1 (terminal); 2 -> 3 (terminal). Section 2 dropped on section 1.
    TMesh1D rede;
    const double xs[] = {0, 100, 300, 400};
    for (double x : xs) {
        auto s = std::make_unique<TSecao1D>(&rede);
        s->XEsquerda = s->XDireita = x;
        s->YEsquerda = -10;
        s->YDireita = 10;
        rede.secao.push_back(std::move(s));
    }
    rede.secao[0]->Para = {{1, 7}};
    rede.secao[2]->Para = {{3, 8}};
    rede.fsecoesIniciais = {0, 2};
    EXPECT_EQ(AlvoJuncaoSecao(rede, 2, 104, 0, 8, janela), 1);
    EXPECT_EQ(AlvoJuncaoSecao(rede, 2, 120, 0, 8, janela), -1);
    const int fica = JuntaSecoes(rede, 2, 1);
    ASSERT_EQ(rede.NumSecoes(), 3);
    EXPECT_EQ(fica, 1);
    EXPECT_EQ(rede.secao[1]->GetXC(), 300);
    ASSERT_EQ(rede.secao[0]->Para.size(), 1u);
    EXPECT_EQ(rede.secao[0]->Para[0].pos, 1);
    EXPECT_EQ(rede.secao[0]->Para[0].setID, -1);
    // Two linked sections: neither is eligible.
    EXPECT_EQ(AlvoJuncaoSecao(rede, 0, 300, 0, 8, janela), -1);
}
