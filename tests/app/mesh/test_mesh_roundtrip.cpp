// Import, export and import again: a hand-written N-layout file (rectangle
// with a square island, mixed elements, shuffled numbers) and meshes gmsh
// makes from a channel with a circular island (triangles, and once
// recombined into quadrilaterals). The two ArgusOne exports are the same
// bytes, the two meshes agree slot by slot, in the C and the Brazilian
// locale; contours keep the domain on their left; a DATANOD export reads
// back with depth and roughness to nine decimals.
#include "MeshExport.h"
#include "MeshFormFixture.h"
#include "MeshImport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

using namespace importacao;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// Plain corner mesh filled by either source before nLayout writes it out. Tags may have gaps: xy
// is then as long as the largest tag, slots of absent tags stay at (0, 0), and tags alone says
// which nodes exist.
struct Corners {
    std::vector<std::pair<double, double>> xy; // by 1-based tag - 1
    std::vector<std::vector<int>> elements;    // corner tags
    std::vector<int> tags;                     // node tags in file order
};

// Shoelace sum over the closed ring of corners, positive when they run counter-clockwise. For (0,
// 0), (10, 0), (10, 10), (0, 10) the terms are 0, 100, 100 and 0, so the result is 100; the
// reversed ring gives -100. The modulo joins the last corner to the first.
double signedArea(const Corners& m, const std::vector<int>& e)
{
    double a = 0;
    for (size_t k = 0; k < e.size(); ++k) {
        const auto [x1, y1] = m.xy[e[k] - 1];
        const auto [x2, y2] = m.xy[e[(k + 1) % e.size()] - 1];
        a += x1 * y2 - x2 * y1;
    }
    return a / 2;
}

// The N layout of the corners, elements turned counter-clockwise.
QString nLayout(Corners m)
{
    QStringList lines;
    // Elements are counted before nodes. The node count comes from tags, since xy may hold unused
    // slots.
    lines << QStringLiteral("%1 %2").arg(m.elements.size()).arg(m.tags.size()) << QString();
    // Seventeen significant digits bring a double back exactly, so writing a coordinate as text
    // does not move it. The node lines keep the order of tags, which need not be ascending.
    for (int t : m.tags)
        lines << QStringLiteral("N %1 %2 %3")
                     .arg(t)
                     .arg(QString::number(m.xy[t - 1].first, 'g', 17), QString::number(m.xy[t - 1].second, 'g', 17));
    int n = 0;
    for (auto e : m.elements) {
        if (signedArea(m, e) < 0)
            std::reverse(e.begin(), e.end());
        QString line = QStringLiteral("E %1").arg(++n);
        for (int c : e)
            line += QLatin1Char(' ') + QString::number(c);
        lines << line;
    }
    return lines.join('\n') + '\n';
}

// A 4 x 3 block of 10 m cells without its cell (1, 1), quadrilaterals and
// triangle pairs in turn, node numbers shuffled.
QString handWritten()
{
    Corners m;
    // Spreads the 20 lattice nodes over the tags 3, 14, ... 212. As 7 and 20 share no factor,
    // multiplying by 7 modulo 20 gives each node its own tag: (1, 0) gets 3 + 7 * 11 = 80 and (0,
    // 1), with 35 % 20 = 15, gets 168. The import thus meets neighbours with distant tags and
    // large gaps.
    auto tag = [](int i, int j) { return 3 + ((j * 5 + i) * 7 % 20) * 11; };
    m.xy.resize(3 + 19 * 11);
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 4; ++i) {
            m.xy[tag(i, j) - 1] = {i * 10.0, j * 10.0};
            m.tags.push_back(tag(i, j));
        }
    std::reverse(m.tags.begin(), m.tags.end());
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            // The skipped cell is the island. Its four corners stay in use by the neighbouring
            // cells, so all 20 nodes remain part of the mesh.
            if (i == 1 && j == 1)
                continue;
            const int a = tag(i, j), b = tag(i + 1, j), c = tag(i + 1, j + 1), d = tag(i, j + 1);
            if ((i + j) % 2 == 0) {
                m.elements.push_back({a, b, c, d});
            } else {
                m.elements.push_back({a, b, c});
                m.elements.push_back({a, c, d});
            }
        }
    return nLayout(m);
}

// A 1000 x 300 rectangle with a hole of radius 60 made of four quarter arcs; the second loop of
// the surface is cut out of the first. Point 5 is the arcs' centre inside the hole, so no surface
// element uses it.
const char* kChannel = R"(lc = 45;
Point(1) = {0, 0, 0, lc}; Point(2) = {1000, 0, 0, lc}; Point(3) = {1000, 300, 0, lc}; Point(4) = {0, 300, 0, lc};
Line(1) = {1, 2}; Line(2) = {2, 3}; Line(3) = {3, 4}; Line(4) = {4, 1};
Point(5) = {480, 150, 0, lc}; Point(6) = {540, 150, 0, lc}; Point(7) = {480, 210, 0, lc};
Point(8) = {420, 150, 0, lc}; Point(9) = {480, 90, 0, lc};
Circle(5) = {6, 5, 7}; Circle(6) = {7, 5, 8}; Circle(7) = {8, 5, 9}; Circle(8) = {9, 5, 6};
Curve Loop(1) = {1, 2, 3, 4}; Curve Loop(2) = {5, 6, 7, 8};
Plane Surface(1) = {1, 2};
)";

// The triangles and quadrilaterals of a gmsh mesh (format 4.1, ASCII).
Corners readMsh(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    Corners m;
    std::map<int, std::pair<double, double>> all;
    while (!in.atEnd()) {
        const QString section = in.readLine().trimmed();
        if (section == "$Nodes") {
            long blocks, count, lo, hi;
            in >> blocks >> count >> lo >> hi;
            for (long b = 0; b < blocks; ++b) {
                int dim, entity, parametric;
                long n;
                in >> dim >> entity >> parametric >> n;
                // A block lists all its tags first and then the coordinates in the same order,
                // hence two loops. Three values are read per node, which fits blocks without
                // parametric coordinates.
                std::vector<int> tags(n);
                for (auto& t : tags)
                    in >> t;
                for (int t : tags) {
                    double x, y, z;
                    in >> x >> y >> z;
                    all[t] = {x, y};
                }
            }
        } else if (section == "$Elements") {
            long blocks, count, lo, hi;
            in >> blocks >> count >> lo >> hi;
            for (long b = 0; b < blocks; ++b) {
                int dim, entity, type;
                long n;
                in >> dim >> entity >> type >> n;
                // Node count by gmsh element type: point, two-node line, triangle, quadrilateral.
                // Points and lines are not kept, but their nodes must still be read to reach the
                // next element.
                const int nodes = type == 15 ? 1 : type == 1 ? 2 : type == 2 ? 3 : type == 3 ? 4 : -1;
                EXPECT_GT(nodes, 0) << "element type " << type;
                for (long e = 0; e < n; ++e) {
                    long tag;
                    in >> tag;
                    std::vector<int> v(nodes);
                    for (auto& t : v)
                        in >> t;
                    if (dim == 2)
                        m.elements.push_back(v);
                }
            }
        }
    }
    // Only the nodes of the surface's elements, renumbered from 1 by tag.
    std::map<int, int> used;
    for (const auto& e : m.elements)
        for (int t : e)
            used[t] = 0;
    // The map runs in ascending tag order, so tags 2, 5 and 9 become 1, 2 and 3, and xy needs one
    // slot per node.
    int k = 0;
    for (auto& [t, n] : used)
        n = ++k;
    m.xy.resize(k);
    for (auto& [t, n] : used) {
        m.xy[n - 1] = all.at(t);
        m.tags.push_back(n);
    }
    for (auto& e : m.elements)
        for (int& t : e)
            t = used[t];
    return m;
}

// What must survive the trip: per element and slot the node's position and
// vertex flag, per contour its title, kind and positions in order.
QStringList snapshot(int malid, bool withDepth = false)
{
    // Node numbers are left out, since the import may renumber. Rows within an element are sorted
    // by position, so this compares which nodes an element has; their order in the slots is left
    // to slotsOf.
    QStringList out = MeshBase::rows(
        QStringLiteral("SELECT E.ELENUMERO, N.NOCOORDENADAX, N.NOCOORDENADAY, N.NOVERTICE%1 FROM ELEMENTO E JOIN [NO] "
                       "N ON N.MALID = E.MALID AND N.NONUMERO IN (E.ELENO1, E.ELENO2, E.ELENO3, E.ELENO4, E.ELENO5, "
                       "E.ELENO6, E.ELENO7, E.ELENO8, E.ELENO9) WHERE E.MALID = %2 ORDER BY E.ELENUMERO, "
                       "N.NOCOORDENADAX, N.NOCOORDENADAY")
            .arg(withDepth ? QStringLiteral(", N.NOCOORDENADAZ, N.NORUGOSIDADE") : QString())
            .arg(malid));
    out << MeshBase::rows(QStringLiteral("SELECT C.CONTITULO, C.CONTIPOCONTORNO, F.FROPOSICAO, F.FROTIPOFRONTEIRA, "
                                         "N.NOCOORDENADAX, N.NOCOORDENADAY FROM CONTORNO C JOIN FRONTEIRA F ON "
                                         "F.CONID = C.CONID JOIN [NO] N ON N.MALID = F.MALID AND N.NONUMERO = "
                                         "F.NONUMERO WHERE C.MALID = %1 ORDER BY C.CONTIPOCONTORNO, C.CONTITULO, "
                                         "F.FROPOSICAO")
                              .arg(malid));
    return out;
}

// The slots of every element in order with the node's x, y and vertex flag.
QStringList slotsOf(int malid)
{
    QStringList out;
    // .arg fills both places of %1, so a row carries its slot number k and reads the matching
    // ELENO column. The LEFT JOIN keeps a row with null node fields for a slot without a node, so
    // a slot filled in just one of two meshes shows up as a difference.
    for (int k = 1; k <= 9; ++k)
        out << MeshBase::rows(QStringLiteral("SELECT E.ELENUMERO, %1, N.NOCOORDENADAX, N.NOCOORDENADAY, N.NOVERTICE "
                                             "FROM ELEMENTO E LEFT JOIN [NO] N ON N.MALID = E.MALID AND N.NONUMERO = "
                                             "E.ELENO%1 WHERE E.MALID = %2 ORDER BY E.ELENUMERO")
                                  .arg(k)
                                  .arg(malid));
    return out;
}

class RoundTrip : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        // Mesh 1 takes the source file, mesh 2 the ArgusOne export of mesh 1 and mesh 3 its
        // DATANOD export.
        exec(
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALNIVELAGUAMEDIO, MALUSALONGLAT) VALUES "
            "(1, 1, 'a', 0, 0), (2, 1, 'b', 0, 0), (3, 1, 'c', 0, 0);");
        open();
    }
    void import(int malid, const QString& file)
    {
        TMalhaLida m;
        QString msg;
        // ASSERT_TRUE returns from this helper alone: a refused file is not stored and the test
        // counts as failed, but roundTrip still goes on to its next step.
        ASSERT_TRUE(PreparaMalha(file, false, m, msg)) << msg.toStdString();
        EXPECT_LE(m.renumeracao.banda, m.bandaAntes) << "band after above band before";
        GravaMalha(malid, m, false, estudo);
    }
    // Signed area of each contour through its nodes in position order.
    std::map<QString, double> contourAreas(int malid)
    {
        std::map<QString, std::vector<std::pair<double, double>>> pts;
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT C.CONTITULO, N.NOCOORDENADAX, N.NOCOORDENADAY FROM CONTORNO C JOIN "
                                     "FRONTEIRA F ON F.CONID = C.CONID JOIN [NO] N ON N.MALID = F.MALID AND "
                                     "N.NONUMERO = F.NONUMERO WHERE C.MALID = %1 ORDER BY C.CONID, F.FROPOSICAO")
                          .arg(malid));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            pts[q.Fields(0).AsString()].push_back({q.Fields(1).AsFloat(), q.Fields(2).AsFloat()});
        std::map<QString, double> areas;
        // Same shoelace sum as signedArea, so the sign depends on the FROPOSICAO order. In the
        // hand-written mesh the outer contour gives 40 * 30 = 1200 and the island -100.
        for (auto& [title, p] : pts) {
            double a = 0;
            for (size_t k = 0; k < p.size(); ++k)
                a += p[k].first * p[(k + 1) % p.size()].second - p[(k + 1) % p.size()].first * p[k].second;
            areas[title] = a / 2;
        }
        return areas;
    }
    void roundTrip(const QString& source, const QString& name)
    {
        QByteArray files[2];
        for (bool brazilian : {false, true}) {
            SCOPED_TRACE(brazilian ? "pt_BR" : "C");
            UserLocale locale(brazilian);
            // The second pass reuses meshes 1 and 2, so the nodes left by the first pass go before
            // anything is read in again.
            for (int m : {1, 2})
                module->bdKqzADO.Execute(QStringLiteral("DELETE FROM [NO] WHERE MALID=%1").arg(m));
            import(1, source);
            const QString a1 = scratch.path(name + "_1.exp"), a2 = scratch.path(name + "_2.exp");
            GravaLinhas(LinhasArgusOne(1), a1);
            import(2, a1);
            GravaLinhas(LinhasArgusOne(2), a2);
            // The second export comes from a mesh that was itself read from the first, so equal
            // bytes mean that order, numbers and digits came through the import unchanged.
            EXPECT_EQ(shelltest::readFile(a1), shelltest::readFile(a2));
            files[brazilian] = shelltest::readFile(a1);
            EXPECT_EQ(slotsOf(1), slotsOf(2));
            EXPECT_EQ(snapshot(1), snapshot(2));
            const auto areas = contourAreas(1);
            ASSERT_EQ(areas.size(), 2u);
            EXPECT_GT(areas.at("Margens"), 0) << "external contour counter-clockwise";
            EXPECT_LT(areas.at("Ilha-001"), 0) << "island clockwise";
        }
        EXPECT_EQ(files[0], files[1]) << "the locale changes nothing";

        // DATANOD with depth and roughness, read back in the A layout.
        module->bdKqzADO.Execute(
            "UPDATE [NO] SET NOCOORDENADAZ = NOCOORDENADAX / 7.0 + 0.123456789, NORUGOSIDADE = "
            "0.0123456789 + NOCOORDENADAY / 1e6 WHERE MALID = 1");
        // The depths have more digits than the export keeps: at x = 40 the value is
        // 5.8377425032857..., which becomes 5.837742503 and is off by about 2.9e-10. Rounding to
        // nine decimals errs by at most 5e-10, the tolerance used below.
        const QString d = scratch.path(name + ".inp");
        GravaLinhas(LinhasDatanod(1, 0), d);
        import(3, d);
        // Nodes are paired through slot 5 of the same element, because their numbers in mesh 3 may
        // differ from those in mesh 1.
        TADOQueryZv q(&ProjectConnection(),
                      "SELECT A.NOCOORDENADAX - B.NOCOORDENADAX, A.NOCOORDENADAZ - B.NOCOORDENADAZ, A.NORUGOSIDADE - "
                      "B.NORUGOSIDADE FROM ELEMENTO EA JOIN ELEMENTO EB ON EB.ELENUMERO = EA.ELENUMERO AND EB.MALID "
                      "= 3 JOIN [NO] A ON A.MALID = 1 AND A.NONUMERO = EA.ELENO5 JOIN [NO] B ON B.MALID = 3 AND "
                      "B.NONUMERO = EB.ELENO5 WHERE EA.MALID = 1");
        q.Open();
        // Without rows the loop below would check nothing and pass.
        EXPECT_GT(q.RecordCount(), 0);
        for (q.First(); !q.Eof(); q.Next())
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(q.Fields(k).AsFloat(), 0, 5e-10);
    }
};

} // namespace

TEST_F(RoundTrip, HandWrittenNLayout)
{
    const QString f = scratch.path("mao.exp");
    shelltest::writeFile(f, handWritten().toUtf8());
    roundTrip(f, "mao");
    // Of 12 cells one is the island. Five have an even i + j and stay quadrilaterals, six are
    // split into 12 triangles: 5 + 12 = 17.
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM ELEMENTO WHERE MALID=1"), "17");
    EXPECT_EQ(ConsultaValor("SELECT MALNUMELEMQUAD FROM MALHA WHERE MALID=1"), "5");
}

TEST_F(RoundTrip, GmshChannelWithCircularIsland)
{
    const QString gmsh = QStandardPaths::findExecutable("gmsh");
    ASSERT_FALSE(gmsh.isEmpty()) << "gmsh is installed by scripts/setup";
    for (bool recombined : {false, true}) {
        SCOPED_TRACE(recombined ? "recombined" : "triangles");
        const QString name = recombined ? "quad" : "tri";
        const QString geo = scratch.path(name + ".geo"), msh = scratch.path(name + ".msh");
        shelltest::writeFile(geo, QByteArray(kChannel) + (recombined ? "Recombine Surface{1};\n" : ""));
        QProcess p;
        p.start(gmsh, {"-2", "-format", "msh41", "-v", "0", "-o", msh, geo});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const Corners m = readMsh(msh);
        ASSERT_GT(m.elements.size(), 50u);
        const QString n = scratch.path(name + ".exp");
        shelltest::writeFile(n, nLayout(m).toUtf8());
        roundTrip(n, name);
        // Recombining may leave some triangles, so the quadrilaterals have to exceed half the
        // elements rather than make up all of them.
        const int quads = ConsultaValor("SELECT MALNUMELEMQUAD FROM MALHA WHERE MALID=1").toInt();
        if (recombined)
            EXPECT_GT(quads, int(m.elements.size()) / 2);
        else
            EXPECT_EQ(quads, 0);
    }
}
