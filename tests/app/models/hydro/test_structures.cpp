// Structures at nodes and surface structures read from a project base: the
// drag rows, the spreading of draughts onto the nodes inside each polygon
// (kinds, nearest vertex, later structure wins, nodes on the x-range ends),
// and Save: renumbered vertices, all or nothing.
#include "../ModelTestSupport.h"
#include "../ProjectFixture.h"
#include "TADOQueryZv.h"
#include "TEstrutura.h"
#include "TEstruturasFlutuantes.h"
#include "TdmKqz.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace modeltest;

namespace {

// Each test gets model 3 on mesh 1, with 25 nodes at x and y from 0 to 4. Tests write their
// structure rows first, then call open() and build a container that reads them back from the base.
class Structures : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The model row below refers to study 1 and mesh 1, so both are put in first; OR IGNORE
        // accepts a base that already has them.
        exec(QStringLiteral("INSERT OR IGNORE INTO ESTUDO (ESTID) VALUES (1)"));
        exec(QStringLiteral("INSERT OR IGNORE INTO MALHA (MALID) VALUES (1)"));
        exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (3, 1, 1)"));
        // A 5 x 5 grid of unit spacing, numbered from the right so that node
        // order and x order differ.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                // Taken before the push_backs, so numbers start at 1: node 1 is (4, 0), node 2 is
                // (4, 1) and node 6 is (3, 0).
                const int n = static_cast<int>(X.size()) + 1;
                X.push_back(4 - i);
                Y.push_back(j);
                exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES "
                                    "(1, %1, %2, %3)")
                         .arg(n)
                         .arg(4 - i)
                         .arg(j));
            }
    }
    // Node number at grid point (x, y).
    size_t no(int x, int y) const { return static_cast<size_t>((4 - x) * 5 + y); }
    // Stores a structure of model 3 with one geometry row per vertex. Without posicoes the
    // vertices get positions 1, 2, 3 and so on; a given list needs an entry for each vertex. An
    // empty polygon leaves a structure row with no geometry. Both %1 in the first statement take
    // esuid, so structure 2 is named E2.
    void superficie(int esuid, int tipo, int distribuicao, const std::vector<TVertEstrut>& poligono,
                    const std::vector<int>& posicoes = {})
    {
        exec(QStringLiteral("INSERT INTO ESTRUTURASUPERFICIE (ESUID, MDHID, ESUTIPO, ESUTIPODISTRIBUICAO, ESUNOME, "
                            "ESUINTERVALOTEMPO) VALUES (%1, 3, %2, %3, 'E%1', 60)")
                 .arg(esuid)
                 .arg(tipo)
                 .arg(distribuicao));
        for (size_t k = 0; k < poligono.size(); ++k)
            exec(QStringLiteral("INSERT INTO GEOMETRIAESTRUTURASUP (ESUID, GESPOSICAO, GESXINICIAL, GESYINICIAL, "
                                "GESCALADO) VALUES (%1, %2, %3, %4, %5)")
                     .arg(esuid)
                     .arg(posicoes.empty() ? static_cast<int>(k + 1) : posicoes[k])
                     .arg(poligono[k].x)
                     .arg(poligono[k].y)
                     .arg(poligono[k].param));
    }
    // The square from (x0, y0) to (x1, y1), counter-clockwise from its lower left corner.
    static std::vector<TVertEstrut> quadrado(double x0, double y0, double x1, double y1, std::vector<double> d)
    {
        // A vertex is filled draught first, then x and y. d needs four values, one for each corner
        // in this order.
        return {{d[0], x0, y0}, {d[1], x1, y0}, {d[2], x1, y1}, {d[3], x0, y1}};
    }
    // Entry i belongs to node i + 1, and no(x, y) gives that zero-based entry: no(1, 1) is 3 * 5 +
    // 1 = 16, the entry of node 17.
    std::vector<double> X, Y;
};

TEST_F(Structures, DragRowsInTheirArrays)
{
    exec(
        QStringLiteral("INSERT INTO ESTRUTURASMH (MDHID, ETRID, MALID, NONUMERO, ETRCOEFARRASTO, ETRQUANTIDADE, "
                       "ETRAREASECAO, ETRALTURA, ETRLARGURA) VALUES (3, 1, 1, 7, 1.2, 4, 0.8, 3.5, 0.4)"));
    open();
    const TEstrutura e(3);
    ASSERT_EQ(e.fNumeroTotal, 1);
    EXPECT_EQ(e.fNo[0], 7);
    EXPECT_EQ(e.fQuantidade[0], 4);
    EXPECT_DOUBLE_EQ(e.fCoefArrasto[0], 1.2);
    EXPECT_DOUBLE_EQ(e.fAreaSecao[0], 0.8);
    EXPECT_DOUBLE_EQ(e.fAltura[0], 3.5);
    EXPECT_DOUBLE_EQ(e.fLargura[0], 0.4);
    EXPECT_EQ(TEstrutura(4).fNumeroTotal, 0);
}

TEST_F(Structures, FixedDraughtFromTheNearestVertex)
{
    // Four nodes lie inside, one near each corner. Node (1, 1) is about 0.71 from the vertex with
    // 2.5 and 1.58 from the next nearest, so it takes 2.5. The four draughts differ, so a wrong
    // choice of vertex shows.
    superficie(1, 1, 0, quadrado(0.5, 0.5, 2.5, 2.5, {2.5, 1.0, 1.5, 2.0}));
    open();
    const TEstruturasFlutuantes ef(3, X, Y);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(1, 1)], 2.5);
    EXPECT_DOUBLE_EQ(ef.fDfe[no(1, 1)], 0.0);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(2, 1)], 1.0);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(2, 2)], 1.5);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(1, 2)], 2.0);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(3, 3)], 0.0) << "outside the polygon";
    EXPECT_DOUBLE_EQ(ef.fZfix[no(0, 0)], 0.0);
}

// The draught goes to fZfix for tipo 1 with distribuicao 0 or 1, to fDfe for tipo 0 with
// distribuicao 1, and to neither array for tipo 0 with 0 or 2.
struct KindCase {
    int tipo, distribuicao;
    double zfix, dfe;
};

class SurfaceKinds : public Structures, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SurfaceKinds, WhichArrayTakesTheDraught)
{
    const KindCase& c = GetParam();
    // Node (1, 1) is the one node inside, and equal draughts keep the choice of vertex out of the
    // result.
    superficie(1, c.tipo, c.distribuicao, quadrado(0.5, 0.5, 1.5, 1.5, {3, 3, 3, 3}));
    open();
    const TEstruturasFlutuantes ef(3, X, Y);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(1, 1)], c.zfix);
    EXPECT_DOUBLE_EQ(ef.fDfe[no(1, 1)], c.dfe);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SurfaceKinds,
                         ::testing::Values(KindCase{1, 0, 3, 0}, KindCase{1, 1, 3, 0}, KindCase{0, 1, 0, 3},
                                           KindCase{0, 0, 0, 0}, KindCase{0, 2, 0, 0}));

TEST_F(Structures, LaterStructureWinsAndRangeEndsAreCandidates)
{
    superficie(1, 1, 0, quadrado(0.5, 0.5, 3.5, 3.5, {1, 1, 1, 1}));
    // This square holds just node (2, 2), where 4 must replace the 1 of the first structure; node
    // (1, 1) keeps its 1.
    superficie(2, 1, 0, quadrado(1.5, 1.5, 2.5, 2.5, {4, 4, 4, 4}));
    // Its right side runs through the five nodes at x = 2, the end of its x-range.
    superficie(3, 0, 1, {{7, 0, -1}, {7, 2, -1}, {7, 2, 5}, {7, 0, 5}});
    superficie(4, 1, 0, {}); // no vertices: skipped
    open();
    const TEstruturasFlutuantes ef(3, X, Y);
    // The structure without vertices still counts.
    EXPECT_EQ(ef.Count(), 4);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(2, 2)], 4);
    EXPECT_DOUBLE_EQ(ef.fZfix[no(1, 1)], 1);
    for (int y = 0; y < 5; ++y) {
        EXPECT_DOUBLE_EQ(ef.fDfe[no(2, y)], 7) << "x = 2, y = " << y;
        EXPECT_DOUBLE_EQ(ef.fDfe[no(1, y)], 7) << "x = 1, y = " << y;
        EXPECT_DOUBLE_EQ(ef.fDfe[no(3, y)], 0) << "x = 3, y = " << y;
    }
}

TEST_F(Structures, EditorContainerHasNoDraughts)
{
    superficie(1, 1, 0, quadrado(0.5, 0.5, 2.5, 2.5, {1, 2, 3, 4}));
    superficie(2, 0, 1, quadrado(0, 0, 1, 1, {1, 1, 1, 1}));
    open();
    TEstruturasFlutuantes ef(3);
    EXPECT_TRUE(ef.fZfix.empty());
    EXPECT_TRUE(ef.fDfe.empty());
    // The argument is not the index that GetItems takes: 2 marks the item at index 1.
    ef.Selecionado(2);
    EXPECT_FALSE(ef.GetItems(0).editou);
    EXPECT_TRUE(ef.GetItems(1).editou);
    EXPECT_EQ(ef.GetItems(1).nome, QStringLiteral("E2"));
    EXPECT_DOUBLE_EQ(ef.GetItems(0).Poligono[3].param, 4);
}

TEST_F(Structures, SaveRenumbersTheVertices)
{
    superficie(1, 1, 0, {{1, 0, 0}, {2, 3, 0}, {3, 3, 3}}, {5, 10, 20});
    open();
    TEstruturasFlutuantes ef(3);
    TEstruturaFlutuante e = ef.GetItems(0);
    e.nome = QStringLiteral("Cais");
    e.Poligono.push_back({4, 0, 3});
    ef.SetItems(0, e);
    ef.Save();
    // A second container reads the base afresh, so the checks see what was stored and not what ef
    // holds.
    const TEstruturasFlutuantes lida(3);
    EXPECT_EQ(lida.GetItems(0).nome, QStringLiteral("Cais"));
    ASSERT_EQ(lida.GetItems(0).Poligono.size(), 4u);
    EXPECT_DOUBLE_EQ(lida.GetItems(0).Poligono[3].param, 4);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT GESPOSICAO FROM GEOMETRIAESTRUTURASUP WHERE ESUID=1 "
                                                       "ORDER BY GESPOSICAO"));
    q.Open();
    std::vector<int> posicoes;
    for (; !q.Eof(); q.Next())
        posicoes.push_back(q.Fields(0).AsInteger());
    EXPECT_EQ(posicoes, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Structures, FailedSaveChangesNothing)
{
    superficie(1, 1, 0, quadrado(0, 0, 1, 1, {1, 1, 1, 1}));
    superficie(2, 1, 0, quadrado(2, 2, 3, 3, {2, 2, 2, 2}));
    // The base refuses a vertex far out, so the second structure fails after the first is written.
    exec(
        QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON GEOMETRIAESTRUTURASUP WHEN NEW.GESXINICIAL > 1e6 "
                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    open();
    TEstruturasFlutuantes ef(3);
    TEstruturaFlutuante a = ef.GetItems(0);
    a.nome = QStringLiteral("Novo");
    // With one vertex less, a count of 4 after the failure shows that the geometry was restored as
    // well as the name.
    a.Poligono.pop_back();
    ef.SetItems(0, a);
    TEstruturaFlutuante b = ef.GetItems(1);
    // Past the trigger's limit of 1e6. In SQLite, RAISE(ABORT) undoes the failing statement but
    // keeps the earlier ones of the transaction, so the first structure comes back only if the
    // whole save is rolled back.
    b.Poligono[2].x = 2e6;
    ef.SetItems(1, b);
    EXPECT_ANY_THROW(ef.Save());
    const TEstruturasFlutuantes lida(3);
    EXPECT_EQ(lida.GetItems(0).nome, QStringLiteral("E1"));
    EXPECT_EQ(lida.GetItems(0).Poligono.size(), 4u);
    EXPECT_EQ(lida.GetItems(1).Poligono.size(), 4u);
    EXPECT_DOUBLE_EQ(lida.GetItems(1).Poligono[2].x, 3);
}

} // namespace
