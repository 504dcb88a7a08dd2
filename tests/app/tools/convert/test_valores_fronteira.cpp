// Boundary values from a larger model's results: the time checks, point
// location (edges inside, nodes outside), the weighted means on a
// two-element mesh, the time lines and the stops with what was gathered.
#include "ClientDataSet.h"
#include "ConvertFiles.h"
#include "DelphiFormat.h"
#include "StudyFolders.h"
#include "ValoresFronteira.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

using namespace corvane;
using namespace corvane::convert;
using convert_test::readFile;

namespace {

// The square (0,0)-(10,10) as two linear triangles 1-2-3 and 1-3-4.
MalhaFronteira square()
{
    // Corners are stored as zero-based positions in nos, while numero counts from 1, so corner 2
    // means node 3 at (10,10). Both triangles use the diagonal from (0,0) to (10,10).
    MalhaFronteira m;
    const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        meshview::TNo n;
        n.x = xy[i][0];
        n.y = xy[i][1];
        n.numero = i + 1;
        m.nos.push_back(n);
    }
    for (const auto& corners : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
        meshview::TElemento e;
        for (int k = 0; k < 3; ++k)
            e.vertice[k] = corners[k];
        e.numvertices = 3;
        e.fechado = true;
        m.elementos.push_back(e);
    }
    return m;
}

// The times are in seconds but day is in days: day = 1 moves the model's clock by 86400.
ModeloFronteira model(double start, double end, double interval, double day = 0)
{
    ModeloFronteira m;
    m.tempoInicial = start;
    m.tempoFinal = end;
    m.intTempoResultEsp = interval;
    m.dataInicial = 43831 + day;
    return m;
}

// Row r gets NO = r + 1, so values[0] belongs to node 1, the numbering square() uses.
void writeResult(const QString& path, const std::vector<double>& values, const char* column = "CONCENTRACAO")
{
    ClientDataSet ds;
    ds.addFieldDef("NO", FieldType::Integer);
    ds.addFieldDef(column, FieldType::Double);
    ds.createDataSet();
    ds.appendRows(values.size());
    for (std::size_t r = 0; r < values.size(); ++r) {
        ds.setIntegerAt(r, 0, static_cast<int>(r + 1));
        ds.setFloatAt(r, 1, values[r]);
    }
    ds.saveToFile(path);
}

TEST(BoundaryValues, TimeChecksInOrder)
{
    // The third case breaks two rules, since 1200 is also past 1000, and the expected text shows
    // that the start is checked before the end. In the last case 0 on day 1 equals the larger
    // model's own start, so an equal start is accepted.
    const struct {
        ModeloFronteira larger, smaller;
        const char* error;
    } cases[] = {
        {model(0, 1000, 100), model(200, 800, 50), ""},
        {model(0, 1000, 100), model(-100, 800, 50),
         "O tempo inicial do modelo menor deve ser maior que o tempo inicial do modelo maior."},
        {model(0, 1000, 100), model(1100, 1200, 50),
         "O tempo inicial do modelo menor deve ser menor que o tempo final do modelo maior."},
        {model(0, 1000, 100), model(200, 1100, 50),
         "O tempo final do modelo menor deve ser menor que o tempo final do modelo maior."},
        {model(0, 1000, 100), model(150, 800, 50),
         "O tempo inicial do modelo menor deve ser um tempo no qual o modelo maior tenha resultados."},
        {model(86400, 200000, 3600), model(0, 3600, 60, 1), ""}, // a day later: 86400 in the larger clock
    };
    // A call that returns must have an empty expected text, so a missing exception fails as
    // clearly as a wrong message.
    for (const auto& c : cases) {
        try {
            VerificaTempos(c.larger, c.smaller);
            EXPECT_STREQ("", c.error);
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(BoundaryValues, LocationAndWeightedMeans)
{
    const MalhaFronteira m = square();
    // The nodes are given as number, x, y. Node 1 lies below the diagonal, node 2 above it, node 3
    // on it, node 4 outside the square and node 5 on a corner.
    std::vector<NoFronteira> nodes = {{1, 7, 2}, {2, 2, 7}, {3, 5, 5}, {4, 20, 20}, {5, 10, 0}};
    QStringList log;
    const std::vector<int> needed = LocalizaNos(m, nodes, [&](const QString& s) { log << s; });
    // These are the larger mesh's nodes, each listed once although both triangles share 1 and 3.
    EXPECT_EQ(needed, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(nodes[0].sobreElemento, 0);
    EXPECT_EQ(nodes[1].sobreElemento, 1);
    EXPECT_GE(nodes[2].sobreElemento, 0); // on the shared edge
    EXPECT_EQ(nodes[3].sobreElemento, -1);
    EXPECT_EQ(log, QStringList{"Nó 4 do modelo menor não esta dentro do domínio modelo maior."});
    // For node 5 the distances are 0, 10 and 10, so the weights are 1, 1/121 and 1/121, and the
    // mean is (5 + 1/121 + 3/121) / (1 + 2/121) = 609/123 = 4.9512.
    const std::vector<double> values = {1, 5, 3, 4};
    // w = 1 / (1 + d)^2, computed by hand for each case.
    EXPECT_NEAR(ValorInterpolado(m, nodes[0], values), 3.8956057599270966, 1e-12);
    EXPECT_NEAR(ValorInterpolado(m, nodes[1], values), 3.247199503054877, 1e-12);
    // On a node: weight 1 there, the others less; not the node's value.
    EXPECT_NEAR(ValorInterpolado(m, nodes[4], values), 4.951219512195122, 1e-12);
}

class BoundaryFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormatSettings().DecimalSeparator = '.';
        QDir(dir.path()).mkdir("res");
        p.maior = model(0, 1000, 100);
        p.menor = model(200, 450, 50);
        p.pastaResultados = dir.filePath("res");
        p.arquivo = dir.filePath("fronteira.txt");
        p.log = [this](const QString& s) { log << s; };
        // goOn is read when the callback runs, so a test can change the answer after SetUp.
        p.continua = [this](const QString&) { return goOn; };
    }
    void result(double t, const std::vector<double>& v)
    {
        writeResult(QDir(p.pastaResultados).filePath(NomeArquivoResultado("CON", t)), v);
    }
    QTemporaryDir dir;
    PedidoFronteira p;
    QStringList log;
    bool goOn = true;
    // Node 11 falls in the first triangle and node 12 outside the mesh, which is why the second
    // column reads N/A.
    std::vector<NoFronteira> nodes = {{11, 7, 2}, {12, 20, 20}};
};

TEST_F(BoundaryFile, OneLinePerOutputTimeBelowTheEnd)
{
    // With the same value on all four nodes the weighted mean is t itself, so the expected text
    // needs no rounding. The lines follow the larger model's step of 100, not the smaller one's
    // 50.
    for (double t : {200.0, 300.0, 400.0})
        result(t, {t, t, t, t});
    ASSERT_TRUE(GeraFronteira(p, square(), nodes));
    // 200, 300, 400: the last t below 450.
    EXPECT_EQ(readFile(p.arquivo), "2\t11\t12\r\n200\t200\tN/A\r\n300\t300\tN/A\r\n400\t400\tN/A\r\n");
}

TEST_F(BoundaryFile, StopsSaveWhatWasGathered)
{
    // Only time 200 has a file, so the run stops at 300.
    result(200, {1, 1, 1, 1});
    try {
        GeraFronteira(p, square(), nodes);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Arquivo " + QDir(p.pastaResultados).filePath(NomeArquivoResultado("CON", 300)) + " não encontrado.");
    }
    // The time is already on its line when the missing file stops the run, so 300 stands there
    // without values.
    EXPECT_EQ(readFile(p.arquivo), "2\t11\t12\r\n200\t1\tN/A\r\n300\r\n");

    // An unreadable file: N/A on its line, then the answer.
    QFile::remove(QDir(p.pastaResultados).filePath(NomeArquivoResultado("CON", 300)));
    convert_test::writeFile(QDir(p.pastaResultados).filePath(NomeArquivoResultado("CON", 300)), "broken");
    // A refusal makes the call return false instead of throwing, and no line for 400 follows.
    goOn = false;
    EXPECT_FALSE(GeraFronteira(p, square(), nodes));
    EXPECT_EQ(readFile(p.arquivo), "2\t11\t12\r\n200\t1\tN/A\r\n300\tN/A\tN/A\r\n");
    EXPECT_FALSE(log.isEmpty());
}

TEST(BoundaryValues, HydrodynamicKindReadsLevelsOfTheMapFiles)
{
    EXPECT_EQ(PrefixoResultado(TipoModeloFronteira::Hidrodinamico), "M");
    EXPECT_EQ(ColunaResultado(TipoModeloFronteira::Hidrodinamico), "ELEVACAO");
    EXPECT_EQ(ColunaResultado(TipoModeloFronteira::Euleriano), "CONCENTRACAO");
    EXPECT_TRUE(SqlModelosFronteira(TipoModeloFronteira::Hidrodinamico).contains("MDHTITULORODADAMH as TITULO"));
}

} // namespace
