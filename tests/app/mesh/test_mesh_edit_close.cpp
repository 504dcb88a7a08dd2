/*
 * Checks what closing a mesh edit hands back to the view. The tests build a small mesh in memory,
 * put pointers to its nodes and elements in a TEstadoEdicao, and let FechaEdicaoMalha fill a
 * TEdicaoVista; the last test goes through the callback made by CriaAlteraMalha instead. The edit
 * log is looked for in a temporary folder. Node lists passed in and out count from 1 while the
 * vectors count from 0, hence the + 1 and - 1 in the checks. The closing works on the caller's own
 * vectors, so a comparison with the earlier state needs a copy taken first.
 */
#include "MeshEditClose.h"
#include "MeshRenumbering.h"
#include "MessageDlg.h"
#include "mesh_edit_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace meshview;
using namespace meshedittest;

namespace {

// A file that cannot be opened gives a null string, in which contains() finds nothing.
QString leTexto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A strip of 6-node triangles along x, numbered so that the band is wide:
// corners first (bottom row, then top row), then every mid-side node.
struct Faixa {
    TNos nos;
    TElementos els;
    explicit Faixa(int colunas)
    {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c <= colunas; ++c)
                nos.push_back(no(c, r));
        // With 2 columns the bottom row is 0, 1, 2 and the top row 3, 4, 5, so canto(1, 1) is 1 *
        // 3 + 1 = 4.
        auto canto = [&](int c, int r) { return r * (colunas + 1) + c; };
        for (int c = 0; c < colunas; ++c) {
            triangulo(canto(c, 0), canto(c + 1, 0), canto(c + 1, 1));
            triangulo(canto(c, 0), canto(c + 1, 1), canto(c, 1));
        }
    }
    // The depth follows x, so a depth that ends up at another node after renumbering can be told
    // from the right one.
    static TNo no(double x, double y)
    {
        TNo n;
        n.x = x;
        n.y = y;
        n.z = 10 + x;
        n.rugosidade = 0.02;
        return n;
    }
    // Gives the mid-side node of a-b, creating it at the first request. Neighbouring triangles
    // therefore share it, as a later request finds it by position. Exact comparison works because
    // the corners are whole numbers and their midpoints are exact halves.
    int meio(int a, int b)
    {
        for (size_t i = 0; i < nos.size(); ++i)
            if (nos[i].tipoNoElem == 5 && nos[i].x == (nos[a].x + nos[b].x) / 2 &&
                nos[i].y == (nos[a].y + nos[b].y) / 2)
                return int(i);
        TNo n = no((nos[a].x + nos[b].x) / 2, (nos[a].y + nos[b].y) / 2);
        n.tipoNoElem = 5;
        nos.push_back(n);
        return int(nos.size()) - 1;
    }
    void triangulo(int a, int b, int c)
    {
        // Mid-side nodes follow the corners in side order a-b, b-c, c-a, so vertice[3] of a
        // column's first triangle lies on the bottom row.
        const int m0 = meio(a, b), m1 = meio(b, c), m2 = meio(c, a);
        acrescentaElemento(nos, els, 3, {a, b, c, m0, m1, m2});
    }
};

struct Fechamento : ::testing::Test {
    QTemporaryDir dir;
    QStringList perguntas, logPrograma;
    bool resposta = true;
    TOpcoesFechamento opcoes()
    {
        TOpcoesFechamento o;
        o.arquivoLog = ArquivoLogEdicao(dir.path(), 7);
        // The lambdas keep a pointer to the fixture; resposta is read when the question comes, so
        // a test may set it up to the moment it closes the edit.
        o.confirma = [this](const QString& p) {
            perguntas << p;
            return resposta;
        };
        o.logPrograma = [this](const QString& l) { logPrograma << l; };
        return o;
    }
};

} // namespace

// Numbers 5 and 2 are nos[4] and nos[1]. The results keep that order instead of sorting it: node 5
// has the depth 99 set here, node 2 its original 10 + 1 = 11.
TEST_F(Fechamento, NodeOnlyEditsGiveTheChangedNodesInFirstChangeOrder)
{
    Faixa f(2);
    f.nos[4].z = 99;
    f.nos[1].x = 1.25;
    TEstadoEdicao e{&f.nos, &f.els, false, {5, 2}, {1, 3}};
    TEdicaoVista v;
    FechaEdicaoMalha(e, opcoes(), v);
    EXPECT_FALSE(v.edicaoMalha);
    EXPECT_FALSE(v.otimizaMalha);
    EXPECT_EQ(v.NosAlterados, (TIntArray{5, 2}));
    EXPECT_EQ(v.NosSel, (TIntArray{1, 3}));
    EXPECT_EQ(v.h, (TRealArray{99, 11}));
    EXPECT_EQ(v.x, (TRealArray{f.nos[4].x, 1.25}));
    EXPECT_EQ(v.rh.size(), 2u);
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_FALSE(QFile::exists(ArquivoLogEdicao(dir.path(), 7)));
}

// A node has eight others in the element, so the degree of 9 counts the node itself. The order
// inside the element is free, hence the sort; the band is 9 - 1 = 8 whatever the numbering.
TEST_F(Fechamento, OneQuadrilateralListsAllNineNodes)
{
    TNos nos = nosEm({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}, {1, 1}});
    TElementos els;
    acrescentaElemento(nos, els, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    TEstadoEdicao e{&nos, &els, true, {}, {}};
    TEdicaoVista v;
    FechaEdicaoMalha(e, opcoes(), v);
    ASSERT_EQ(v.conecNova.size(), 1u);
    ASSERT_EQ(v.conecNova[0].size(), 9u);
    const importacao::TAdjacencia a = importacao::AdjacenciaNos(9, v.conecNova);
    EXPECT_EQ(a.grau, TIntArray(9, 9));
    TIntArray todos = v.conecNova[0];
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(todos, (TIntArray{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(v.bandwd, 8);
}

TEST_F(Fechamento, DeletedElementAnsweredNoKeepsTheCompactOrder)
{
    Faixa f(2);
    // Element 1 deleted: of its nodes only the mid-side node of its bottom
    // side is used by no other element.
    const int meioBaixo = f.els[0].vertice[3];
    // The deletion is marked by hand: -1 as region for the element and for the node left without
    // one, whose element list is emptied too.
    f.els[0].indRegiao = -1;
    f.nos[meioBaixo].indRegiao = -1;
    std::erase(f.nos[meioBaixo].elemento, 0);
    resposta = false;
    TEstadoEdicao e{&f.nos, &f.els, true, {}, {}};
    TEdicaoVista v;
    FechaEdicaoMalha(e, opcoes(), v);
    EXPECT_FALSE(v.edicaoMalha);
    EXPECT_TRUE(v.otimizaMalha);
    EXPECT_EQ(perguntas.size(), 1);
    // The strip has 6 corners and 9 mid-side nodes, and meioBaixo is index 6. Of the 14 live
    // nodes, positions 0 to 5 hold numbers 1 to 6, and position 6 holds number 8.
    const int n = int(f.nos.size()) - 1;
    ASSERT_EQ(int(v.NumNoNova.size()), n);
    for (int k = 0; k < n; ++k) // the live view nodes in order, without the gap
        EXPECT_EQ(v.NumNoNova[k], k + 1 + (k >= meioBaixo ? 1 : 0));
    // The deleted element keeps its place in f.els and is left out of the new connectivity, 3
    // elements against 4.
    EXPECT_EQ(v.conecNova.size(), f.els.size() - 1);
    EXPECT_EQ(v.conecNova[0].size(), 6u);
    const QString log = leTexto(ArquivoLogEdicao(dir.path(), 7));
    EXPECT_TRUE(log.contains("---DEPOIS DE REMOVER ELEMENTOS FECHADOS"));
    EXPECT_FALSE(log.contains(QString::fromUtf8("---DEPOIS DE RECALCULAR OS NOS INTERMEDIÁRIOS")));
    EXPECT_TRUE(log.contains(QString::fromUtf8("MALHA APÓS OTIMIZAÇAO")));
}

TEST_F(Fechamento, RenumberedMeshIsConsistentAndNarrower)
{
    Faixa f(12);
    // An unfinished last element whose third corner is a node of its own.
    f.nos.push_back(Faixa::no(30, 30));
    TElemento aberto;
    aberto.numvertices = 3;
    aberto.vertice = {0, 1, int(f.nos.size()) - 1, -1, -1, -1, -1, -1, -1};
    aberto.indRegiao = 0;
    f.els.push_back(aberto);
    for (int v : {0, 1, int(f.nos.size()) - 1})
        f.nos[v].elemento.push_back(int(f.els.size()) - 1);
    // A mid-side node dragged off its side goes back to the midpoint.
    const int m = f.els[3].vertice[4];
    f.nos[m].x += 0.3;
    // The closing moves the dragged node back in f.nos itself, so the positions and depths before
    // it are kept here.
    const TNos antes = f.nos;
    importacao::Telem original;
    // The loop stops before the unfinished element. The widest of the others is the last one, with
    // nodes 12 and 75, a band of 63.
    for (size_t i = 0; i + 1 < f.els.size(); ++i) {
        TIntArray l;
        for (int k = 0; k < 6; ++k)
            l.push_back(f.els[i].vertice[k] + 1);
        original.push_back(l);
    }
    TEstadoEdicao e{&f.nos, &f.els, true, {}, {}};
    TEdicaoVista v;
    FechaEdicaoMalha(e, opcoes(), v);
    EXPECT_TRUE(v.edicaoMalha);
    EXPECT_EQ(f.els.size(), 24u); // the unfinished element is gone, its own node not counted
    const int n = int(antes.size()) - 1;
    ASSERT_EQ(int(v.NumNoNova.size()), n);
    // Sorted, the new order must be 1 to n: no live node lost or repeated.
    TIntArray vistos = v.NumNoNova;
    std::sort(vistos.begin(), vistos.end());
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(vistos[k], k + 1);
    EXPECT_LT(v.bandwd, importacao::BandaElementos(original));
    EXPECT_EQ(v.bandwd, importacao::BandaElementos(v.conecNova));
    for (size_t i = 0; i < v.conecNova.size(); ++i)
        for (int k = 0; k < 6; ++k) {
            // NumNoNova leads from the new number to the old one, so looking up each new vertex
            // must give back the vertex the element had.
            const int novo = v.conecNova[i][k];
            EXPECT_EQ(v.NumNoNova[novo - 1], f.els[i].vertice[k] + 1);
            EXPECT_EQ(v.h[novo - 1], antes[f.els[i].vertice[k]].z);
        }
    // Searching for the old number gives the opposite direction, the node's new position.
    const int novoM = int(std::find(v.NumNoNova.begin(), v.NumNoNova.end(), m + 1) - v.NumNoNova.begin());
    EXPECT_NEAR(v.x[novoM], antes[m].x - 0.3, 1e-12);
    const QString log = leTexto(ArquivoLogEdicao(dir.path(), 7));
    EXPECT_TRUE(log.contains(QString::fromUtf8("---DEPOIS DE RECALCULAR OS NOS INTERMEDIÁRIOS")));
    EXPECT_TRUE(logPrograma.isEmpty());
}

TEST_F(Fechamento, RenumberingErrorKeepsTheCompactOrderAndIsLogged)
{
    // Every element deleted: no live node is left, and GPSKCA refuses n = 0.
    Faixa f(1);
    for (TElemento& el : f.els)
        el.indRegiao = -1;
    for (TNo& no : f.nos)
        no.indRegiao = -1;
    TEstadoEdicao e{&f.nos, &f.els, true, {}, {}};
    TEdicaoVista v;
    FechaEdicaoMalha(e, opcoes(), v);
    EXPECT_TRUE(v.edicaoMalha);
    EXPECT_TRUE(v.NumNoNova.empty());
    // The error is reported twice, to the program's log and to the edit log.
    ASSERT_EQ(logPrograma.size(), 1);
    EXPECT_TRUE(logPrograma[0].startsWith("GPSKCA: erro 1"));
    EXPECT_TRUE(leTexto(ArquivoLogEdicao(dir.path(), 7)).contains("GPSKCA: erro 1"));
}

TEST_F(Fechamento, AnUnwritableLogEndsInAnErrorBox)
{
    Faixa f(1);
    QStringList caixas;
    // The hook is global and holds a reference to the local caixas, so it has to be removed before
    // the test returns.
    corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
        caixas << r.text;
        return int(mrYes);
    });
    const TAlteraMalha altera = CriaAlteraMalha(
        [&](int malid, const TIntArray& sel, TEstadoEdicao& estado) {
            EXPECT_EQ(malid, 7);
            estado = {&f.nos, &f.els, true, {}, sel};
        },
        [&] { return dir.filePath("no-such-folder"); });
    // The callback gets its outputs by reference. After the failure the selection still holds node
    // 2, the edit flag is false and there is no new numbering.
    TIntArray alterados, sel{2}, numNova;
    TRealArray x, y, h, rh;
    bool edicao = false, otimiza = false;
    importacao::Telem conec;
    int banda = 0;
    altera(7, alterados, sel, x, y, h, rh, edicao, otimiza, numNova, conec, banda);
    corvane::setMessageBoxHook({});
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].contains("MalhaAlt7.bak"));
    EXPECT_EQ(sel, (TIntArray{2}));
    EXPECT_FALSE(edicao);
    EXPECT_TRUE(numNova.empty());
}
