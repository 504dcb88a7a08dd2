// The 2DH mesh object on a small geographic mesh of one 6-node triangle and
// one 9-node quadrilateral: conversion about the mesh's own origin, the
// connectivity layout, element counts per node, and the mesh checks.
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TMalha.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Nodes 1-6 form the triangle (corners 1, 2, 3), nodes 2, 7, 8, 3 the corners
// of the quadrilateral with centre 12; node 13 belongs to no element.
const char* const kNodes[] = {
    "1,-40,-20", "2,-39,-20",   "3,-40,-19",    "4,-39.5,-20", "5,-39.5,-19.5",  "6,-40,-19.5", "7,-38,-20",
    "8,-38,-19", "9,-38.5,-20", "10,-38,-19.5", "11,-39,-19",  "12,-38.7,-19.6", "13,-37,-18",
};

// Fixture for tests that write rows with exec, call open, and then let TMalha read them back. The
// triangle and the quadrilateral share the edge through nodes 2, 5 and 3, so a wrong connectivity
// shows up in the counts per node.
class Mesh : public ProjectFixture {
protected:
    // Mesh `malid` with gravity g, the first roughness at node 1 and the last at
    // every other node ("NULL" allowed).
    void mesh(int malid, double g, const QStringList& roughness, int geographic = 1)
    {
        // The phase is a quarter turn in radians and the period is in seconds; the tide test reads
        // them back as 90 degrees and 3600/44714 per hour.
        exec(QStringLiteral(
                 "INSERT INTO MALHA (MALID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,MALAREABACIAEXTERNA,"
                 "MALFASE,MALPERIODO) VALUES (%1,%2,%3,-20,0,1.5707963267948966,44714);")
                 .arg(malid)
                 .arg(g)
                 .arg(geographic));
        // The bound is the length of kNodes and must follow it when a node is added.
        for (int i = 0; i < 13; ++i) {
            const QStringList p = QString::fromLatin1(kNodes[i]).split(QLatin1Char(','));
            // Node 5 (i = 4) gets a NULL depth on purpose, and the others 10 + i. The coordinates
            // go in as text, so the database receives exactly the digits of kNodes. With a
            // one-entry roughness list, first and last are the same value and the whole mesh is
            // uniform.
            exec(QStringLiteral(
                     "INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,NORUGOSIDADE) "
                     "VALUES (%1,%2,%3,%4,%5,%6);")
                     .arg(malid)
                     .arg(p[0], p[1], p[2])
                     .arg(i == 4 ? QStringLiteral("NULL") : QString::number(10 + i))
                     .arg(i == 0 ? roughness.first() : roughness.last()));
        }
        // After the mesh and element numbers come nine node slots: corners first, then mid-side
        // nodes, then the centre. The triangle fills six and pads with 0. The single arg replaces
        // both occurrences of %1.
        exec(QStringLiteral("INSERT INTO ELEMENTO VALUES (%1,1,1,2,3,4,5,6,0,0,0),(%1,2,2,7,8,3,9,10,11,5,12);")
                 .arg(malid));
    }
};

TEST_F(Mesh, GeographicNodesConvertAboutTheMeshsOwnOrigin)
{
    mesh(1, 9.81, {QStringLiteral("0.02")});
    open();
    TMalha m(1);
    ASSERT_EQ(m.numNos, 13);
    EXPECT_TRUE(m.Georeferencia().geografica);
    // The origin pairs the smallest longitude with the smallest latitude. Here both belong to node
    // 1, which therefore converts to (0, 0).
    EXPECT_DOUBLE_EQ(m.Georeferencia().origem.longitude, -40);
    EXPECT_DOUBLE_EQ(m.Georeferencia().origem.latitude, -20);
    EXPECT_NEAR(m.nos.X[0], 0, 1e-9);
    EXPECT_NEAR(m.nos.Y[0], 0, 1e-9);
    // Node 2 is one degree east of the origin and node 3 one degree north. At latitude -20 the
    // eastward degree is shorter by about the cosine of 20 degrees, 0.94.
    EXPECT_NEAR(m.nos.X[1], 104492.204, 1e-3);
    EXPECT_NEAR(m.nos.Y[1], 0, 1e-9);
    EXPECT_NEAR(m.nos.X[2], 0, 1e-9);
    EXPECT_NEAR(m.nos.Y[2], 111198.941, 1e-3);
    // The stored degrees stay available beside the converted metres.
    EXPECT_EQ(m.nos.XOriginal[1], -39);
    EXPECT_EQ(m.nos.YOriginal[0], -20);
    // The NULL depth of node 5 is read as 0 and leaves its mark in the flag, so a caller can tell
    // that the depths are incomplete.
    EXPECT_TRUE(m.TemProfundidadeNula);
    EXPECT_EQ(m.nos.Profundidade[4], 0);
    EXPECT_FALSE(m.TemRugosidadeNula);
    EXPECT_DOUBLE_EQ(m.xMin, 0);
    EXPECT_DOUBLE_EQ(m.yMin, 0);

    // Stations converted through the mesh's frame.
    exec(
        QStringLiteral("INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,ESTELEMENTO,"
                       "ESTNOME,ESTNUMERO) VALUES (1,1,2,5,-39,-20,1,'Boia',7);"));
    // The station has the stored coordinates of node 2, so with the mesh's frame it must land on
    // the same metres as nos.X[1].
    TEstacoes est(SqlEstacoes::Hidro.arg(5), 0, m.Georeferencia());
    ASSERT_EQ(est.qtd, 1);
    EXPECT_NEAR(est.coordX[0], 104492.204, 1e-3);
    EXPECT_NEAR(est.coordY[0], 0, 1e-9);
    EXPECT_EQ(est.no[0], 2);
    EXPECT_EQ(est.numero[0], 7);
    EXPECT_EQ(est.nome[0], QStringLiteral("Boia"));
}

TEST_F(Mesh, ConnectivityIsColumnMajorWithElementCountsPerNode)
{
    mesh(1, 9.81, {QStringLiteral("0.02")}, 0);
    open();
    TMalha m(1);
    ASSERT_EQ(m.NumElementos, 2);
    // Two elements times eleven columns: nine node slots and two more that read 0 here.
    ASSERT_EQ(m.Elementos.size(), 22u);
    EXPECT_FALSE(m.Georeferencia().geografica);
    EXPECT_EQ(m.nos.X[1], -39) << "a metric mesh keeps its coordinates";
    EXPECT_EQ(m.elemento(1, 1), 1);
    EXPECT_EQ(m.elemento(1, 6), 6);
    // The seventh slot tells the shapes apart: 0 for a six-node triangle, a node number for a
    // quadrilateral.
    EXPECT_EQ(m.elemento(1, 7), 0) << "a triangle";
    EXPECT_NE(m.elemento(2, 7), 0) << "a quadrilateral";
    EXPECT_EQ(m.elemento(2, 9), 12);
    // Column-major means index = element + slot * NumElementos, all from 0. The second element's
    // ninth slot is 1 + 8 * 2 = 17.
    EXPECT_EQ(m.Elementos[1 + 8 * 2], 12);
    EXPECT_EQ(m.elemento(2, 10), 0);
    EXPECT_EQ(m.elemento(2, 11), 0);
    // Nodes 2, 3 and 5 lie on the shared edge and count 2; node 13 belongs to no element and
    // counts 0.
    const std::vector<int32_t> expected = {1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(m.NODREP, expected);
}

// Node n sits at n - 1 in a mesh numbered without gaps; the stored numbers
// still find every node where the numbering has gaps.
TEST_F(Mesh, StoredNumbersFindTheNodesWithOrWithoutGaps)
{
    mesh(1, 9.81, {QStringLiteral("0.02")}, 0);
    // Mesh 2 skips node numbers 3, 4, 6, 7 and 8, and its elements are numbered 4 and 8, so
    // neither kind of number can serve as an index.
    exec(
        QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY) VALUES (2,1,0,0),(2,2,5,0),"
                       "(2,5,0,5),(2,9,5,5);"
                       "INSERT INTO ELEMENTO VALUES (2,4,1,2,5,0,0,0,0,0,0),(2,8,2,9,5,0,0,0,0,0,0);"));
    open();
    const TMalha inteira(1);
    for (int n = 1; n <= inteira.numNos; ++n)
        EXPECT_EQ(inteira.IndiceNo(n), n - 1) << n;
    EXPECT_EQ(inteira.NumeroElemento, (std::vector<int32_t>{1, 2}));

    const TMalha m(2);
    EXPECT_EQ(m.nos.Numero, (std::vector<int32_t>{1, 2, 5, 9}));
    EXPECT_EQ(m.NumeroElemento, (std::vector<int32_t>{4, 8}));
    // Besides the four stored numbers, the cases try two inside a gap, one below the first and one
    // above the last; an unknown number gives -1.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {5, 2}, {9, 3}, {3, -1}, {4, -1}, {0, -1}, {10, -1}};
    for (const auto& [numero, indice] : cases)
        EXPECT_EQ(m.IndiceNo(numero), indice) << numero;
    // Node 9 is at index 3; taking 9 - 1 = 8 would run past the four nodes.
    EXPECT_EQ(m.nos.XOriginal[m.IndiceNo(9)], 5);
    EXPECT_EQ(TMalha().IndiceNo(1), -1) << "an empty mesh";
}

// One mesh to check, with the reply its user gives and the outcome expected.
struct CheckCase {
    const char* what;
    double gravity;
    // First entry for node 1, last entry for the other twelve.
    QStringList roughness;
    bool answerYes;
    // Message numbers expected at the window, in order; empty when the checks pass silently.
    std::vector<int> sent;
    int codErro;
};

TEST_F(Mesh, ChecksOfGravityAndRoughness)
{
    // Message 1026 comes with code 103 whatever the reply. Message 1035 leaves the outcome to the
    // reply: 0 when accepted, 10000 when refused. In the last case the mean is (0.5 + 12 * 0.001)
    // / 13, about 0.039, and the question is still asked.
    const CheckCase cases[] = {
        {"usual values", 9.81, {QStringLiteral("0.02")}, true, {}, 0},
        {"gravity 9.7", 9.7, {QStringLiteral("0.02")}, true, {1026}, 103},
        {"mean roughness 0.1, accepted", 9.81, {QStringLiteral("0.1")}, true, {1035}, 0},
        {"mean roughness 0.1, refused", 9.81, {QStringLiteral("0.1")}, false, {1035}, 10000},
        {"one roughness 0", 9.81, {QStringLiteral("0"), QStringLiteral("0.02")}, true, {1026}, 103},
        {"a null roughness", 9.81, {QStringLiteral("NULL"), QStringLiteral("0.02")}, true, {1026}, 103},
        {"one roughness 0.5", 9.81, {QStringLiteral("0.5"), QStringLiteral("0.001")}, true, {1035}, 0},
    };
    int malid = 0;
    for (const CheckCase& c : cases)
        mesh(++malid, c.gravity, c.roughness);
    open();
    // Restarting the count pairs the cases with the meshes written for them in the same order.
    malid = 0;
    for (const CheckCase& c : cases) {
        TMalha m(++malid);
        RecordingWindow window;
        window.answerYes = c.answerYes;
        FakeModel model(&window);
        // Verifica may stop by throwing EAbort; swallowing it lets the recorded messages and code
        // be compared.
        try {
            m.Verifica(model);
        } catch (const corvane::EAbort&) {
        }
        EXPECT_EQ(window.numbers(), c.sent) << c.what;
        EXPECT_EQ(model.codErro(), c.codErro) << c.what;
    }
}

TEST_F(Mesh, MeteorologicalTideAndTideStationPhases)
{
    mesh(1, 9.81, {QStringLiteral("0.02")});
    exec(
        QStringLiteral("INSERT INTO ESTACOESDEMARE (EDMID,EDMNOME,MALID,EDMCOORDENADAX,EDMCOORDENADAY) VALUES "
                       "(3,'Porto',1,-39,-20);"
                       "INSERT INTO CONSTANTEDEMARE VALUES (3,44714.164313,1,7.0,42);"));
    open();
    TMalha m(1);
    EXPECT_EQ(m.estacoesMare, nullptr) << "read only by the models that drive a tide";
    // The stations have to be read before their constants can be retrieved below.
    m.LeEstacoesMare();
    ASSERT_NE(m.estacoesMare, nullptr);
    ASSERT_EQ(m.estacoesMare->qtd(), 1);
    EXPECT_NEAR(m.estacoesMare->coordX[0], 104492.204, 1e-3);
    EXPECT_TRUE(m.TemMareMeteorologica);
    m.RecuperaConstantesMare(nullptr, true, false, false, true);
    EXPECT_DOUBLE_EQ(m.freqMareMet, 3600 / 44714.0);
    EXPECT_NEAR(m.phaMareMet, 90, 1e-12);
    // The stored phase of 7.0 is more than a full turn in radians, about 6.283.
    EXPECT_FALSE(m.estacoesMare->FaseConstantesMareEhConsistente());

    // A radians project asks about the 7.0 rad phase.
    module->SetTipoFase(0);
    RecordingWindow window;
    window.answerYes = true;
    FakeModel model(&window);
    // There is no try block here: the accepted question must let Verifica return normally.
    m.Verifica(model);
    ASSERT_EQ(window.numbers(), std::vector<int>{1035});
    EXPECT_TRUE(window.received[0].status.msg.contains(QStringLiteral("radianos")));
}

// A window's read of the mesh never touches the tide stations: it loads
// even where their table cannot be read.
TEST_F(Mesh, WindowLoadReadsNoTideStations)
{
    mesh(1, 9.81, {QStringLiteral("0.02")});
    exec(QStringLiteral("DROP TABLE ESTACOESDEMARE;"));
    open();
    TMalha m;
    int cache = 0;
    // The result reports completeness, not whether anything was read: the nodes and elements are
    // loaded although it is false.
    EXPECT_FALSE(CarregaMalha(1, cache, m)) << "incomplete: node 5 has no depth";
    EXPECT_EQ(m.numNos, 13);
    EXPECT_EQ(m.NumElementos, 2);
    EXPECT_EQ(m.estacoesMare, nullptr);
    // Asking for the stations does fail, which proves that the load above never needed their
    // table.
    EXPECT_THROW(m.LeEstacoesMare(), std::exception);
}

} // namespace
