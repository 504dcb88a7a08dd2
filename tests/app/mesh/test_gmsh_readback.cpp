/*
 * Follows a gmsh mesh from its text file into the editor's nodes and elements. Short hand-written
 * files go through LeMalhaGmsh, which turns node tags into indexes or throws ComponentError;
 * hand-built results then go through IncorporaMalhaGmsh, which appends them and adds shared
 * mid-side nodes and quadrilateral centres. The parameter checks are tried alone, and the last
 * test runs the whole of GeraMalha with the real gmsh program when it is installed. The decimal
 * separator and the message box hook are global, so the tests that change them put them back.
 */
#include "AddressSpaceCap.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ElementValidity.h"
#include "GmshReadBack.h"
#include "ImageMap.h"
#include "MeshGeneration.h"
#include "MessageDlg.h"
#include "mesh_edit_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace meshview;
using namespace meshedittest;

namespace {

// The name is fixed and the file truncated, so a loop of cases can share one folder, each case
// replacing the last. Without text mode the bytes go out unchanged, which the line-end tests
// depend on.
QString escreve(const QTemporaryDir& dir, const QByteArray& texto)
{
    const QString path = dir.filePath("Malha.msh");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(texto);
    return path;
}

// Two triangles over the unit square plus a point entity whose node no
// element uses; tags are not 1..N and come in two blocks.
const QByteArray kDoisTriangulos =
    "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n"
    "$Nodes\n2 5 1 50\n"
    "0 1 0 1\n50\n9.5 9.5 0\n"
    "2 1 0 4\n10\n20\n30\n40\n0 0 0\n1,0 0\n1.0\t1.0 0\n0 1 0\n"
    "$EndNodes\n$Elements\n2 3 1 3\n"
    "0 1 15 1\n1 50\n"
    "2 1 2 2\n2 10 20 30\n3 10 30 40\n"
    "$EndElements\n";

} // namespace

TEST(GmshReadBack, TagsAreLookedUpAndNumbersReadWithAPoint)
{
    const TFormatSettings saved = FormatSettings();
    // A comma separator in the program's settings must not affect the file, whose numbers use a
    // point. In the line "1,0 0" the comma has to act as a separator for the node to have its
    // three coordinates.
    FormatSettings().DecimalSeparator = ',';
    QTemporaryDir dir;
    const TMalhaGmsh m = LeMalhaGmsh(escreve(dir, kDoisTriangulos));
    // Restored before the assertions, since a failing ASSERT leaves the test at once.
    FormatSettings() = saved;
    ASSERT_EQ(m.x.size(), 5u);
    // Indexes follow the order in the file, not the tags: tag 50 comes first and gets 0, then 10,
    // 20, 30 and 40 get 1 to 4.
    EXPECT_EQ(m.x[0], 9.5);
    EXPECT_EQ(m.x[3], 1.0);
    EXPECT_EQ(m.y[3], 1.0);
    ASSERT_EQ(m.elementos.size(), 2u); // the point element is skipped
    // Tags 10, 20 and 30 have become indexes 1, 2 and 3. A triangle leaves its fourth corner at
    // -1.
    EXPECT_EQ(m.elementos[0].canto, (std::array<int, 4>{1, 2, 3, -1}));
    EXPECT_EQ(m.elementos[1].canto, (std::array<int, 4>{1, 3, 4, -1}));
}

TEST(GmshReadBack, MalformedFilesAreErrors)
{
    // A valid section of three nodes with tags 1 to 3, put before the element sections so that the
    // fault lies elsewhere. Tag 4 is then unknown, and a section announcing two elements but
    // giving one ends too early.
    const QByteArray nos = "$Nodes\n1 3 1 3\n2 1 0 3\n1\n2\n3\n0 0 0\n1 0 0\n0 1 0\n$EndNodes\n";
    const struct {
        const char* caso;
        QByteArray texto;
    } casos[] = {
        {"no node section", "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n"},
        {"no element section", nos},
        {"ends inside the nodes", "$Nodes\n1 3 1 3\n2 1 0 3\n1\n2\n3\n0 0 0\n"},
        {"ends inside the elements", nos + "$Elements\n1 2 1 2\n2 1 2 2\n1 1 2 3\n"},
        {"an unknown tag", nos + "$Elements\n1 1 1 1\n2 1 2 1\n1 1 2 4\n$EndElements\n"},
        {"a comma as decimal mark", "$Nodes\n1 1 1 1\n2 1 0 1\n1\n0;5 0 0\n$EndNodes\n$Elements\n0 0 0 0\n"},
        {"a tag defined twice", "$Nodes\n1 2 1 2\n2 1 0 2\n1\n1\n0 0 0\n1 0 0\n$EndNodes\n$Elements\n0 0 0 0\n"},
        {"a binary file", "$MeshFormat\n4.1 1 8\n$EndMeshFormat\n" + nos + "$Elements\n0 0 0 0\n"},
        {"format 2", "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n" + nos + "$Elements\n0 0 0 0\n"},
    };
    QTemporaryDir dir;
    for (const auto& c : casos)
        EXPECT_THROW(LeMalhaGmsh(escreve(dir, c.texto)), corvane::ComponentError) << c.caso;
    // A file that does not exist gives the same exception type as a malformed one, so callers need
    // a single handler.
    EXPECT_THROW(LeMalhaGmsh(dir.filePath("missing.msh")), corvane::ComponentError);
    // The counterpart that must pass: no elements at all is a valid mesh, and the format header
    // may be absent.
    EXPECT_NO_THROW(LeMalhaGmsh(escreve(dir, nos + "$Elements\n0 0 0 0\n$EndElements\n")));
}

// The file read whatever its line ends: LF, CR LF or CR alone.
TEST(GmshReadBack, EveryLineEndIsTaken)
{
    QTemporaryDir dir;
    // LF alone is already covered by the first test, which reads the same text unchanged.
    for (const char* fim : {"\r\n", "\r"}) {
        // Comparing through std::string compares the characters; two const char pointers would
        // compare addresses.
        SCOPED_TRACE(fim == std::string("\r") ? "CR" : "CR LF");
        QByteArray texto = kDoisTriangulos;
        texto.replace("\n", fim);
        const TMalhaGmsh m = LeMalhaGmsh(escreve(dir, texto));
        ASSERT_EQ(m.x.size(), 5u);
        EXPECT_EQ(m.x[3], 1.0);
        ASSERT_EQ(m.elementos.size(), 2u);
        EXPECT_EQ(m.elementos[1].canto, (std::array<int, 4>{1, 3, 4, -1}));
    }
}

// A coordinate that is no finite number is refused naming the file and its
// line, under every line end.
TEST(GmshReadBack, NonFiniteCoordinatesAreRefusedNamingTheFileAndLine)
{
    QTemporaryDir dir;
    for (const char* valor : {"nan", "NaN", "-nan", "inf", "-Infinity"})
        for (int coluna : {1, 2})
            for (const char* fim : {"\n", "\r"}) {
                SCOPED_TRACE(std::string(valor) + " " + std::to_string(coluna));
                QByteArray no = coluna == 1 ? QByteArray(valor) + " 1 0" : "1 " + QByteArray(valor) + " 0";
                QByteArray texto =
                    "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n$Nodes\n1 3 1 3\n2 1 0 3\n1\n2\n3\n0 0 "
                    "0\n" +
                    no + "\n0 1 0\n$EndNodes\n$Elements\n1 1 1 1\n2 1 2 1\n1 1 2 3\n$EndElements\n";
                // With CR alone the line number must still be 11, so the count cannot rest on LF.
                texto.replace("\n", fim);
                const QString arquivo = escreve(dir, texto);
                try {
                    LeMalhaGmsh(arquivo);
                    ADD_FAILURE() << "read";
                } catch (const corvane::ComponentError& e) {
                    EXPECT_EQ(e.message(), QString::fromUtf8("O arquivo \"%1\" tem na linha 11 uma coordenada que "
                                                             "não é um número finito.")
                                               .arg(arquivo));
                }
            }
}

// Node counts far beyond what the file holds, in a few dozen bytes: the
// section's total only bounds the nodes (a file with fewer reads), a block
// that claims more than the rest of the file is malformed; nothing is sized
// from either (under the capped address space a reservation from them fails).
TEST(GmshReadBack, NodeCountsAreBoundedByTheFileLength)
{
    // Completes a node header with three nodes and one triangle. The closing $EndElements is left
    // out, and the cases marked true must still be read.
    const QByteArray tres = "1\n2\n3\n0 0 0\n1 0 0\n0 1 0\n$EndNodes\n$Elements\n1 1 1 1\n2 1 2 1\n1 1 2 3\n";
    const struct {
        const char* caso;
        QByteArray texto;
        // True when the file must be read, false when it must be refused. A total of 10^8 with a
        // block of 3 is accepted; a total of 2 with a block of 3 is not.
        bool le;
    } casos[] = {
        {"a total of 10^8", "$Nodes\n1 100000000 1 3\n2 1 0 3\n" + tres, true},
        {"a total of 4e18", "$Nodes\n1 4000000000000000000 1 3\n2 1 0 3\n" + tres, true},
        {"the largest total", "$Nodes\n1 9223372036854775807 1 3\n2 1 0 3\n" + tres, true},
        {"a block of 10^8", "$Nodes\n1 100000000 1 3\n2 1 0 100000000\n" + tres, false},
        {"a block of 4e18", "$Nodes\n1 4000000000000000000 1 3\n2 1 0 4000000000000000000\n" + tres, false},
        {"a block beyond the total", "$Nodes\n1 2 1 3\n2 1 0 3\n" + tres, false},
    };
    QTemporaryDir dir;
    // The limit is 256 MiB. Coordinates for 10^8 nodes would take 800 MB for x alone, so reserving
    // from the count fails here even on a machine with plenty of memory.
    AddressSpaceCap cap(std::size_t(256) << 20);
    for (const auto& c : casos) {
        try {
            const TMalhaGmsh m = LeMalhaGmsh(escreve(dir, c.texto));
            EXPECT_TRUE(c.le) << c.caso;
            EXPECT_EQ(m.x.size(), 3u) << c.caso;
            EXPECT_EQ(m.elementos.size(), 1u) << c.caso;
        } catch (const corvane::ComponentError&) {
            EXPECT_FALSE(c.le) << c.caso;
        } catch (const std::exception& e) {
            // An exception of another type, such as bad_alloc from an oversized reservation, is a
            // failure even for the cases that must be refused.
            ADD_FAILURE() << c.caso << ": " << e.what();
        }
    }
}

TEST(GmshReadBack, AppendedAfterAnExistingMeshWithSharedMidSideNodes)
{
    // 100 existing nodes: the first kept file node becomes index 100.
    TNos nos(100);
    TElementos els;
    TMalhaGmsh m;
    // Node 0 at (7, 7) belongs to no element. Nodes 1 to 6 are the corners of two unit squares
    // side by side: the left one is split into two triangles and the right one is the
    // quadrilateral.
    m.x = {7, 0, 1, 1, 0, 2, 2};
    m.y = {7, 0, 0, 1, 1, 0, 1};
    m.elementos.push_back({3, {1, 2, 3, -1}}); // triangle
    m.elementos.push_back({3, {1, 3, 4, -1}}); // triangle sharing 1-3
    m.elementos.push_back({4, {2, 5, 6, 3}});  // quadrilateral sharing 2-3
    // The result is the number of elements added. File node i, for i from 1 to 6, becomes node 99
    // + i, because node 0 is dropped.
    ASSERT_EQ(IncorporaMalhaGmsh(nos, els, m, {}), 3);
    EXPECT_EQ(els[0].vertice[0], 100); // file node 0 (tag of the point) dropped
    EXPECT_EQ(nos[100].x, 0);
    EXPECT_EQ(nos[100].numero, 100);
    // 6 kept + 1 centre + 8 distinct sides.
    ASSERT_EQ(nos.size(), 100u + 6 + 1 + 8);
    // Corners fill the first slots of vertice, mid-side nodes follow from slot numvertices on, and
    // slot 8 is the centre of a quadrilateral. A triangle uses slots 0 to 5 and leaves the rest at
    // -1. The ten sides of the three elements, less the two shared ones, give the eight mid-side
    // nodes counted above.
    EXPECT_EQ(els[0].vertice[6], -1);
    EXPECT_EQ(els[0].vertice[8], -1);
    const TElemento& quad = els[2];
    // The centre is the mean of the corners (1, 0), (2, 0), (2, 1) and (1, 1).
    EXPECT_EQ(nos[quad.vertice[8]].x, 1.5);
    EXPECT_EQ(nos[quad.vertice[8]].y, 0.5);
    // Side 0-2 of triangle 0 (slot 5, corners 2 -> 0) is side 0 of triangle 1 (slot 3).
    EXPECT_EQ(els[0].vertice[5], els[1].vertice[3]);
    // Each node lists the elements that use it. A shared mid-side node must name both, or a later
    // change to one element would miss its neighbour.
    EXPECT_EQ(nos[els[0].vertice[5]].elemento, (std::vector<int>{0, 1}));
    // Side 1-2 of triangle 0 is side 3-0 of the quadrilateral.
    EXPECT_EQ(els[0].vertice[4], quad.vertice[7]);
    EXPECT_EQ(nos[els[0].vertice[3]].elemento, (std::vector<int>{0})); // an outline side
    const TNo& meio = nos[els[0].vertice[3]];
    EXPECT_EQ(meio.tipoNoElem, 5);
    EXPECT_EQ(meio.x, 0.5);
    // Node 101 is file node 2 at (1, 0), a corner of the first triangle and of the quadrilateral
    // but not of the second triangle.
    EXPECT_EQ(nos[101].elemento, (std::vector<int>{0, 2}));
    for (const TElemento& e : els)
        EXPECT_TRUE(e.fechado && e.indRegiao == 1);
}

TEST(GmshReadBack, HorizontalSideSharedWhenTheUpperElementSortsFirst)
{
    // The upper triangle reaches further left, so it comes first in the
    // order of the boxes although it lies above the shared side y = 1.
    TNos nos;
    TElementos els;
    TMalhaGmsh m;
    m.x = {0, 2, -1, 1};
    m.y = {1, 1, 2, 0};
    m.elementos.push_back({3, {0, 1, 2, -1}});
    m.elementos.push_back({3, {0, 3, 1, -1}});
    IncorporaMalhaGmsh(nos, els, m, {});
    // Side 0-1 is the first side of the upper triangle, slot 3, and the last side of the lower
    // one, slot 5, walked the other way. Sharing it leaves 3 + 3 - 1 = 5 mid-side nodes besides
    // the 4 corners.
    EXPECT_EQ(els[0].vertice[3], els[1].vertice[5]);
    EXPECT_EQ(nos.size(), 4u + 5u);
}

TEST(GmshReadBack, GenerationChecksRefuseBeforeAnyChange)
{
    const struct {
        TParametrosGeracao p;
        // Null marks parameters that must be accepted. After the type come the minimum, the
        // maximum and the average side. Equal limits pass, as 10 and 10 do, and so does an average
        // of 5 below that minimum.
        const char* mensagem;
    } casos[] = {
        {{1, 0, 10, 0, 1.2}, "O valor do lado médio não pode ser 0."},
        {{1, 20, 10, 5, 1.2}, "O tamanho mínimo do elemento não pode ser maior que o máximo."},
        {{1, 10, 10, 5, 1.2}, nullptr},
    };
    for (const auto& c : casos) {
        if (!c.mensagem) {
            EXPECT_NO_THROW(VerificaParametrosGeracao(c.p));
            continue;
        }
        try {
            VerificaParametrosGeracao(c.p);
            ADD_FAILURE() << c.mensagem;
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

namespace {

// The map has one pixel per unit on a 1000 x 1000 area, with y running from 1000 at the top to 0
// at the bottom, so contour coordinates are easy to recognise in the resulting mesh.
struct RealGmsh : ::testing::Test {
    TImageMap map;
    QStringList mensagens;
    void SetUp() override
    {
        map.resize(1000, 1000);
        map.setOriginalWidth(1000);
        map.setOriginalHeight(1000);
        map.SetRealXI(0);
        map.SetRealYI(1000);
        map.SetRealXF(1000);
        map.SetRealYF(0);
        map.ClearTransformation();
        // Messages are kept and answered with OK, so no dialog stops the run, and their text
        // explains a failed generation. The hook captures this fixture and must be cleared in
        // TearDown before the object goes.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            mensagens << r.text;
            return int(mrOk);
        });
    }
    void TearDown() override { corvane::setMessageBoxHook({}); }
    // A contour still open is closed first, so the new points form one of their own instead of
    // extending it.
    static void fechado(TContornos& c, std::initializer_list<TPosicao> pts)
    {
        if (!c.SelecionadoFechado())
            c.Fecha();
        for (const TPosicao& p : pts)
            c.AcrescentaPonto(p.x, p.y);
        c.Fecha();
    }
};

} // namespace

TEST_F(RealGmsh, SquareWithAnIslandBecomesAConformingQuadraticMesh)
{
    if (QStandardPaths::findExecutable("gmsh").isEmpty())
        GTEST_SKIP() << "gmsh is not installed";
    QTemporaryDir dir;
    TContornosMalha c(&map);
    TAdensadores a(&map);
    fechado(c, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    fechado(c, {{400, 400}, {600, 400}, {600, 600}, {400, 600}});
    // Type 0 must give triangles only, while type 1 must give at least one quadrilateral.
    for (int tipo : {0, 1}) {
        TNos nos;
        TElementos els;
        bool otimiza = false;
        const TParametrosGeracao p{tipo, 0, 0, 100, 1.2};
        // Captures the same vectors that GeraMalha fills, so the element index it receives refers
        // to the mesh being built.
        auto orienta = [&](int e) { OrientaElemento(nos, els, e, nullptr, marquel()); };
        ASSERT_TRUE(GeraMalha(c, a, p, dir.path(), {nos, els, otimiza}, orienta)) << mensagens.join('\n').toStdString();
        // The flag started false, so the generation itself must have raised it.
        EXPECT_TRUE(otimiza);
        // Also keeps the loops below from passing on an empty mesh.
        ASSERT_GT(els.size(), 20u);
        // Every side of the mesh has one mid-side node; interior ones are in
        // exactly two elements, outline ones (outer square and island) in one.
        std::map<std::pair<int, int>, std::set<int>> lados;
        std::map<int, std::set<int>> usoMeio;
        int quads = 0;
        for (int ie = 0; ie < int(els.size()); ++ie) {
            const TElemento& e = els[ie];
            const int nv = e.numvertices;
            quads += nv == 4;
            double x[4], y[4];
            CoordenadasCantos(nos, e, nullptr, x, y);
            EXPECT_TRUE(CantosValidos(x, y, nv, marquel())) << ie;
            for (int p2 = 0; p2 < nv; ++p2) {
                const int u = e.vertice[p2], v = e.vertice[(p2 + 1) % nv];
                // Neighbours walk a common side in opposite directions; ordering the pair gives
                // both the same key. If each had made its own mid-side node, the set would hold
                // two and the side would be cracked.
                lados[{std::min(u, v), std::max(u, v)}].insert(e.vertice[nv + p2]);
                usoMeio[e.vertice[nv + p2]].insert(ie);
                EXPECT_EQ(nos[e.vertice[nv + p2]].x, (nos[u].x + nos[v].x) / 2);
            }
            EXPECT_EQ(e.vertice[8] >= 0, nv == 4);
        }
        int contorno = 0;
        for (const auto& [lado, meios] : lados) {
            ASSERT_EQ(meios.size(), 1u) << "a cracked side";
            // Counts the elements that use the mid-side node: two for an interior side, one on the
            // outline.
            const size_t uso = usoMeio[*meios.begin()].size();
            EXPECT_TRUE(uso == 1 || uso == 2);
            if (uso == 1) {
                ++contorno;
                const TNo &u = nos[lado.first], &v = nos[lado.second];
                // Both ends must lie on the same border line, so a side that cuts across a corner
                // does not count as outline.
                const bool fora =
                    (u.x == v.x && (u.x == 0 || u.x == 1000)) || (u.y == v.y && (u.y == 0 || u.y == 1000));
                const bool ilha =
                    (u.x == v.x && (u.x == 400 || u.x == 600)) || (u.y == v.y && (u.y == 400 || u.y == 600));
                EXPECT_TRUE(fora || ilha) << u.x << "," << u.y << " " << v.x << "," << v.y;
            }
        }
        // At least five sides on each edge of the outer square and one on each edge of the island,
        // 24 in all. Without the island's sides an unmeshed hole would go unnoticed.
        EXPECT_GE(contorno, 4 * 5 + 4);
        EXPECT_EQ(tipo == 1, quads > 0);
        // A node without elements would be a leftover from the file, such as one that belongs only
        // to a point entity.
        for (const TNo& no : nos)
            EXPECT_FALSE(no.elemento.empty());
    }
}
