// The vector table of the result maps: the points of every position button
// on quadratic triangles and quadrilaterals (lattices, the points between
// them, shared sides, centres), the rows' values, the four headers, a
// geographic mesh, and the fast number text against the program's own.
#include "VetoresResultado.h"

#include "ElementGeometry.h"
#include "ResultadosCalculo.h"
#include "SharedRoutines.h"
#include "TextoRealPonto.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

// A mesh with a field linear in x and y: the interpolated values of a
// lattice point are those of its position.
struct Malha {
    // Parallel arrays with one entry per node; node n sits at index n - 1, because the element
    // lists count from 1.
    std::vector<double> x, y, U, V, E, P, rug, rugc, UBM, DPO;
    // Column-major by slot: entry k * ne + e holds slot k of element e. With two elements, the
    // third node of the first is nod[2 * 2 + 0] = nod[4].
    std::vector<int> nod;
    int ne = 0;

    // Appends, so a second call goes on numbering where the first stopped; quadrilateros(2) counts
    // on this for its nodes 10 to 15.
    void nos(std::initializer_list<std::pair<double, double>> pontos)
    {
        for (auto [px, py] : pontos) {
            x.push_back(px);
            y.push_back(py);
            U.push_back(px / 100);
            V.push_back(py / 100);
            E.push_back(0.5);
            P.push_back(10 + px / 100);
            rug.push_back(0.05);
            rugc.push_back(0.04);
            UBM.push_back(0);
            DPO.push_back(0);
        }
    }
    // Elements as lists of node numbers (ELENO1, ELENO2, ...).
    void elementos(std::initializer_list<std::vector<int>> lista)
    {
        // ne has to be set before the loop, since it is the stride of nod. The zero fill leaves 0
        // in the slots an element does not use, such as those past the sixth of a triangle.
        ne = int(lista.size());
        nod.assign(size_t(kColunasConectividade) * size_t(ne), 0);
        int e = 0;
        for (const auto& nos : lista) {
            for (size_t k = 0; k < nos.size(); ++k)
                nod[k * size_t(ne) + size_t(e)] = nos[k];
            ++e;
        }
    }
    // The discharge, 3D, level, layer and geographic settings are not touched here and keep the
    // defaults of TEntradaVetores; a test that wants others changes the returned value.
    TEntradaVetores entrada() const
    {
        TEntradaVetores t;
        t.U = U;
        t.V = V;
        t.elevacao = E;
        t.profundidade = P;
        t.x = x;
        t.y = y;
        t.rugosidade = rug;
        t.rugosidadeCorrigida = rugc;
        t.UBM = UBM;
        t.DPO = DPO;
        t.numElementos = ne;
        t.nod = nod;
        return t;
    }
};

// One 6-node triangle with straight sides: x = 100 ξ, y = 100 η.
Malha umTriangulo()
{
    Malha m;
    // Corners 1 to 3 come first, then the mid-side nodes: 4 between 1 and 2, 5 between 2 and 3, 6
    // between 3 and 1.
    m.nos({{0, 0}, {100, 0}, {0, 100}, {50, 0}, {50, 50}, {0, 50}});
    m.elementos({{1, 2, 3, 4, 5, 6}});
    return m;
}

// Two 6-node triangles sharing the side from node 2 to node 3.
Malha doisTriangulos()
{
    Malha m;
    m.nos({{0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 0}, {50, 50}, {0, 50}, {100, 50}, {50, 100}});
    // Node 6 is the middle of the shared side in both lists: fifth slot of the first triangle,
    // sixth slot of the second.
    m.elementos({{1, 2, 3, 5, 6, 7}, {2, 4, 3, 8, 9, 6}});
    return m;
}

// Nine-node quadrilaterals: one, or two sharing the side x = 100 (15 nodes).
Malha quadrilateros(int quantos)
{
    Malha m;
    m.nos({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 0}, {100, 50}, {50, 100}, {0, 50}, {50, 50}});
    if (quantos == 1) {
        m.elementos({{1, 2, 3, 4, 5, 6, 7, 8, 9}});
        return m;
    }
    // These become nodes 10 to 15. The second element reuses corners 2 and 3 and mid-side node 6
    // of the first, and node 15 is its centre.
    m.nos({{200, 0}, {200, 100}, {150, 0}, {200, 50}, {150, 100}, {150, 50}});
    m.elementos({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 10, 11, 3, 12, 13, 14, 6, 15}});
    return m;
}

using Linha = std::vector<double>;

// A result file read back: the header apart from the rows, and crlf true as long as no line lacked
// its carriage return.
struct Tabela {
    QString cabecalho;
    std::vector<Linha> linhas;
    bool crlf = true;
};

// Splits the file on line feeds. A file whose last line is ended leaves one empty piece at the
// end, which is checked and dropped so that it does not count as a row.
Tabela le(const QString& arquivo)
{
    QFile f(arquivo);
    // EXPECT and not ASSERT, because gtest's fatal checks can't be used in a function that returns
    // a value.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    Tabela t;
    QList<QByteArray> linhas = bytes.split('\n');
    EXPECT_TRUE(linhas.last().isEmpty()); // every line ended
    linhas.removeLast();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // Has to look at the raw bytes: trimmed() below takes the carriage return away.
        t.crlf = t.crlf && linhas[i].endsWith('\r');
        const QString l = QString::fromUtf8(linhas[i]).trimmed();
        if (i == 0) {
            t.cabecalho = l;
            continue;
        }
        Linha v;
        for (const QString& c : l.split(','))
            v.push_back(TextoParaReal(c));
        t.linhas.push_back(v);
    }
    return t;
}

// gtest builds a new fixture for each test, so each has its own folder. Within a test, every
// gera() writes to the same path and replaces the previous table.
class Vetores : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath("vetores.dat"); }
    // The mesh argument is unnamed and not read: the rows come from e alone, so a test that
    // changes the input must pass the changed entry.
    Tabela gera(const Malha&, TPosicaoVetores p, TEntradaVetores e)
    {
        extremos = GeraArquivoVetores(arquivo(), p, e);
        return le(arquivo());
    }
    Tabela gera(const Malha& m, TPosicaoVetores p) { return gera(m, p, m.entrada()); }
    // The speed range returned by the latest gera(); a later call overwrites it.
    TExtremosVelocidade extremos;
};

// The positions of the rows, rounded to 1e-6.
std::vector<std::pair<double, double>> posicoes(const Tabela& t, size_t de = 0, size_t ate = SIZE_MAX)
{
    // The range is half open, from de up to but not including ate, and is cut at the number of
    // rows. The rounding lets points computed from different elements compare equal despite their
    // last digits.
    std::vector<std::pair<double, double>> p;
    for (size_t i = de; i < std::min(ate, t.linhas.size()); ++i)
        p.emplace_back(std::round(t.linhas[i][0] * 1e6) / 1e6, std::round(t.linhas[i][1] * 1e6) / 1e6);
    return p;
}

} // namespace

// The 3D kinds lack the elevation and bottom stress columns, so their rows have 6 values instead
// of 8. Position A on one triangle gives its 6 nodes, whatever the kind.
TEST_F(Vetores, HeadersOfTheFourKinds)
{
    const Malha m = umTriangulo();
    struct Caso {
        bool vazao, tresD;
        const char* cabecalho;
        size_t colunas;
    };
    for (const Caso& c :
         {Caso{false, false, "X,Y,Mod-Vel,Dir-Vel,Elevação,TensaoFundo,Vel-X,Vel-Y", 8},
          Caso{true, false, "X,Y,Mod-Q,Dir-Q,Elevação,TensaoFundo,Q-X,Q-Y", 8},
          Caso{false, true, "X,Y,Mod-Vel,Dir-Vel,Vel-X,Vel-Y", 6}, Caso{true, true, "X,Y,Mod-Q,Dir-Q,Q-X,Q-Y", 6}}) {
        TEntradaVetores e = m.entrada();
        e.vazao = c.vazao;
        e.tresD = c.tresD;
        const Tabela t = gera(m, TPosicaoVetores::A, e);
        EXPECT_EQ(t.cabecalho, QString::fromUtf8(c.cabecalho));
        EXPECT_TRUE(t.crlf);
        ASSERT_EQ(t.linhas.size(), 6u);
        for (const Linha& l : t.linhas)
            EXPECT_EQ(l.size(), c.colunas);
    }
}

TEST_F(Vetores, NodeRowValues)
{
    Malha m = umTriangulo();
    // With the elevation of -0.5 below, the water column at node 2 is 0.2 - 0.5 = -0.3, which is
    // not positive.
    m.P[1] = 0.2;
    m.E[1] = -0.5; // dry: the column falls back to the roughness
    m.U[2] = 1e-21;
    TEntradaVetores e = m.entrada();
    e.RN = 2;
    e.rhoG = 1025 * 9.81;
    const Tabela t = gera(m, TPosicaoVetores::A, e);
    ASSERT_EQ(t.linhas.size(), 6u);
    const Linha& no2 = t.linhas[1]; // U 1, V 0
    EXPECT_DOUBLE_EQ(no2[2], 1);
    EXPECT_DOUBLE_EQ(no2[3], 0);
    // The elevation column is the node's elevation plus RN: -0.5 + 2 = 1.5.
    EXPECT_DOUBLE_EQ(no2[4], -0.5 + 2);
    EXPECT_NEAR(no2[5], CalculaTensaoFundo(false, e.rhoG, 1, 0, 0.05, 0.04, 0, 0), 1e-9);
    const Linha& no3 = t.linhas[2]; // U below 1e-20: 0, V 1
    // The tiny component is written as exactly 0, hence EXPECT_EQ. The direction then comes out as
    // 90, degrees counted from +X towards +Y.
    EXPECT_EQ(no3[6], 0);
    EXPECT_DOUBLE_EQ(no3[3], 90);
    const Linha& no5 = t.linhas[4]; // (0.5, 0.5)
    EXPECT_NEAR(no5[3], 45, 1e-12);
    // Node 1 is at rest. Nodes 2 and 3 have speed 1, and node 5 stays below them with about 0.707.
    EXPECT_DOUBLE_EQ(extremos.minimo, 0);
    EXPECT_DOUBLE_EQ(extremos.maximo, 1);

    // Discharge: components times the column over numVert - 1.
    e.vazao = true;
    e.numVert = 3;
    const Tabela q = gera(m, TPosicaoVetores::A, e);
    // Node 5 has depth 10 + 50 / 100 = 10.5 and elevation 0.5, a column of 11; over 3 - 1 = 2 this
    // gives 0.5 * 11 / 2 = 2.75 for each component.
    EXPECT_NEAR(q.linhas[4][6], 0.5 * (10.5 + 0.5) / 2, 1e-12);
    EXPECT_NEAR(q.linhas[4][7], 0.5 * (10.5 + 0.5) / 2, 1e-12);
    // Node 2 is dry, so its roughness of 0.05 stands in for the column: 1 * 0.05 / 2 = 0.025.
    EXPECT_NEAR(q.linhas[1][6], 1 * 0.05 / 2, 1e-12);
}

TEST_F(Vetores, EqualSpeedsGiveOneValue)
{
    Malha m = quadrilateros(1);
    // Both components are zero at every node, so the smallest and largest speeds coincide and the
    // range has no width.
    std::fill(m.U.begin(), m.U.end(), 0.0);
    std::fill(m.V.begin(), m.V.end(), 0.0);
    gera(m, TPosicaoVetores::Cc);
    EXPECT_EQ(extremos.minimo, 0);
    EXPECT_EQ(extremos.maximo, 0);
}

TEST_F(Vetores, LatticeOfOneIntermediateOnQuadraticTriangles)
{
    const Tabela t = gera(doisTriangulos(), TPosicaoVetores::B);
    // Four steps per side give 5 + 4 + 3 + 2 + 1 = 15 points in each of the two triangles.
    ASSERT_EQ(t.linhas.size(), 30u);
    // Element 1 maps x = 100 ξ, y = 100 η: step 0.25 from its corner.
    const auto p = posicoes(t, 0, 15);
    std::set<std::pair<double, double>> esperados;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; i + j <= 4; ++j)
            esperados.insert({25.0 * i, 25.0 * j});
    EXPECT_EQ(std::set(p.begin(), p.end()), esperados);
    EXPECT_EQ(p.front(), std::make_pair(0.0, 0.0));
    // The shared side's five points come once from each triangle.
    int noLado = 0;
    for (auto [px, py] : posicoes(t))
        noLado += std::fabs(px + py - 100) < 1e-6;
    EXPECT_EQ(noLado, 10);
    // Values interpolated: U is x / 100 at every point.
    for (const Linha& l : t.linhas)
        EXPECT_NEAR(l[6], l[0] / 100, 1e-12);
}

TEST_F(Vetores, CentroidsThenNodesForAa)
{
    const Malha m = doisTriangulos();
    const Tabela t = gera(m, TPosicaoVetores::Aa);
    // The mid-side nodes cut each triangle into four smaller ones, giving 2 * 4 centroids; the 9
    // nodes follow, each once.
    ASSERT_EQ(t.linhas.size(), 2 * 4 + 9u);
    const auto p = posicoes(t, 0, 4);
    // The small triangle at the origin has its centroid at 50 / 3 = 16.67 in x and y. The last
    // point, twice that, belongs to the middle triangle (50,0), (50,50), (0,50).
    const double s = 50, terco = s / 3;
    EXPECT_EQ(p, (std::vector<std::pair<double, double>>{
                     {std::round(terco * 1e6) / 1e6, std::round(terco * 1e6) / 1e6},
                     {std::round(terco * 1e6) / 1e6, std::round(4 * terco * 1e6) / 1e6},
                     {std::round(4 * terco * 1e6) / 1e6, std::round(terco * 1e6) / 1e6},
                     {std::round(2 * terco * 1e6) / 1e6, std::round(2 * terco * 1e6) / 1e6}}));
    // The node rows start after the 8 centroids and keep the mesh's node order.
    const auto nos = posicoes(t, 8);
    for (size_t i = 0; i < m.x.size(); ++i)
        EXPECT_EQ(nos[i], std::make_pair(m.x[i], m.y[i]));
    // "A" alone: the nodes.
    EXPECT_EQ(gera(m, TPosicaoVetores::A).linhas.size(), 9u);
}

// For two elements, C gives 2 * 49 - 7 = 91 points and B gives 2 * 25 - 5 = 45, the shared side
// being taken off once. The in-between points of c are 6 x 6 per element and touch no side, so
// nothing is taken off: 72, and Cc is the sum, 163.
TEST_F(Vetores, QuadrilateralSidesWrittenOnce)
{
    struct Caso {
        int elementos;
        TPosicaoVetores p;
        size_t linhas;
    };
    for (const Caso& c :
         {Caso{1, TPosicaoVetores::C, 49}, Caso{2, TPosicaoVetores::C, 91}, Caso{2, TPosicaoVetores::B, 25 + 20},
          Caso{2, TPosicaoVetores::c, 2 * 36}, Caso{2, TPosicaoVetores::Cc, 2 * 36 + 91}}) {
        const Tabela t = gera(quadrilateros(c.elementos), c.p);
        EXPECT_EQ(t.linhas.size(), c.linhas) << c.elementos << " " << int(c.p);
        const auto p = posicoes(t);
        // The count alone would miss one point repeated and another left out; the set of rounded
        // positions shows the repeat.
        EXPECT_EQ(std::set(p.begin(), p.end()).size(), p.size()) << "a point written twice";
    }
    // "C": the 7 x 7 lattice from (0, 0) in steps of 100/6.
    const auto p = posicoes(gera(quadrilateros(1), TPosicaoVetores::C));
    EXPECT_EQ(p.front(), std::make_pair(0.0, 0.0));
    // The second row moves in y, so the lattice runs along y first and then steps in x.
    EXPECT_NEAR(p[1].second, 100.0 / 6, 1e-6);
    EXPECT_NEAR(p.back().first, 100, 1e-6);
}

TEST_F(Vetores, ElementCentres)
{
    Malha q = quadrilateros(2);
    q.U[8] = 7; // the centre node's own value, not an interpolation
    const Tabela tq = gera(q, TPosicaoVetores::Centro);
    ASSERT_EQ(tq.linhas.size(), 2u);
    // The linear field would give 50 / 100 = 0.5 here, so 7 can come only from node 9 itself.
    EXPECT_DOUBLE_EQ(tq.linhas[0][6], 7);
    EXPECT_EQ(posicoes(tq), (std::vector<std::pair<double, double>>{{50, 50}, {150, 50}}));
    const Tabela tt = gera(umTriangulo(), TPosicaoVetores::Centro);
    ASSERT_EQ(tt.linhas.size(), 1u);
    EXPECT_NEAR(tt.linhas[0][0], 33.3333333333, 1e-6);
    // A 6-node triangle has no centre node: the value is interpolated at its centroid, 33.33 /
    // 100.
    EXPECT_NEAR(tt.linhas[0][6], 0.333333333333, 1e-9);
}

TEST_F(Vetores, EightAndFourNodeQuadrilaterals)
{
    // Two 8-node elements sharing x = 100: centre from the shape functions,
    // sides written once.
    Malha m8;
    m8.nos({{0, 0},
            {100, 0},
            {100, 100},
            {0, 100},
            {50, 0},
            {100, 50},
            {50, 100},
            {0, 50},
            {200, 0},
            {200, 100},
            {150, 0},
            {200, 50},
            {150, 100}});
    m8.elementos({{1, 2, 3, 4, 5, 6, 7, 8}, {2, 9, 10, 3, 11, 12, 13, 6}});
    EXPECT_EQ(posicoes(gera(m8, TPosicaoVetores::Centro)),
              (std::vector<std::pair<double, double>>{{50, 50}, {150, 50}}));
    // Same count as with nine nodes: the missing centre node does not change the lattice or the
    // sharing of sides.
    EXPECT_EQ(gera(m8, TPosicaoVetores::C).linhas.size(), 91u);

    // Two 4-node elements: no mid-side nodes, so no side bookkeeping.
    Malha m4;
    m4.nos({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {200, 0}, {200, 100}});
    m4.elementos({{1, 2, 3, 4}, {2, 5, 6, 3}});
    EXPECT_EQ(posicoes(gera(m4, TPosicaoVetores::Centro)),
              (std::vector<std::pair<double, double>>{{50, 50}, {150, 50}}));
    const Tabela c = gera(m4, TPosicaoVetores::C);
    // Linear elements get a coarser lattice: C is 4 x 4 and B is 3 x 3 points per element. With
    // nothing shared that is 2 * 16 = 32 and 2 * 9 = 18, the points on x = 100 coming twice.
    EXPECT_EQ(c.linhas.size(), 32u);
    EXPECT_EQ(gera(m4, TPosicaoVetores::B).linhas.size(), 18u);
}

TEST_F(Vetores, GeographicMeshWritesLongitudes)
{
    Malha m = umTriangulo();
    TEntradaVetores e = m.entrada();
    e.geografica = true;
    e.origem = {-48.5, -27.6};
    const Tabela t = gera(m, TPosicaoVetores::A, e);
    for (size_t i = 0; i < m.x.size(); ++i) {
        double lon = m.x[i], lat = m.y[i];
        // Converts lon and lat in place, from metres relative to the origin to degrees, so they
        // have to start as the node's mesh coordinates.
        MetricoParaGeo(e.origem, lon, lat);
        EXPECT_NEAR(t.linhas[i][0], lon, 1e-12);
        EXPECT_NEAR(t.linhas[i][1], lat, 1e-12);
    }
    // Node 1 is at (0, 0) in the mesh and therefore falls on the origin's own longitude.
    EXPECT_DOUBLE_EQ(t.linhas[0][0], -48.5);
}

TEST_F(Vetores, UnwritableFileKeepsTheOldOne)
{
    const Malha m = umTriangulo();
    EXPECT_THROW(GeraArquivoVetores(pasta.filePath("nao/existe/v.dat"), TPosicaoVetores::A, m.entrada()),
                 std::runtime_error);
    Malha ruim = m;
    ruim.nod[2] = 99; // node 3 of element 1 outside the mesh
    // Writes a good table first, so that the failing call below has something to spoil. Its 6 rows
    // must still be there afterwards.
    gera(m, TPosicaoVetores::A);
    EXPECT_THROW(GeraArquivoVetores(arquivo(), TPosicaoVetores::B, ruim.entrada()), std::runtime_error);
    EXPECT_EQ(le(arquivo()).linhas.size(), 6u);
}

TEST(TextoRealPonto, AgreesWithTheProgramsText)
{
    // The fixed seed gives the same sequence on every run, so a failing value can be found again.
    std::mt19937_64 gerador(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> expoente(-25, 25);
    // Edge cases: both signs of zero, neighbours of round powers of ten, values with 15 or more
    // digits, and the ends of the range, down to the smallest subnormal 5e-324.
    std::vector<double> casos{0,
                              -0.0,
                              1,
                              -1,
                              0.1,
                              0.0001,
                              0.00001,
                              1e-5,
                              1e15,
                              1e14,
                              123456789012345.0,
                              999999999999999.9,
                              0.3333333333333333,
                              1e-20,
                              2.5e-7,
                              1.5E-5,
                              1E20,
                              -45.5,
                              3600.5,
                              100,
                              1e300,
                              5e-324,
                              9.99999999999999999e-5};
    for (int i = 0; i < 20000; ++i)
        casos.push_back(mantissa(gerador) * std::pow(10.0, expoente(gerador)));
    // Short decimals, at most three places between -10 and 10, which the products above hardly
    // ever give.
    for (int i = 0; i < 2000; ++i)
        casos.push_back(std::round(mantissa(gerador) * 1000) / 1000);
    char buf[kTamanhoTextoReal];
    for (double x : casos) {
        // The text is taken by the returned length n, so the test does not count on a terminating
        // zero in buf.
        const int n = TextoRealPonto(x, buf);
        ASSERT_EQ(QString::fromLatin1(buf, n), RealParaTexto(x)) << x;
    }
}
