// Merging station series: rows of the interval replaced by position, rows
// appended past the main series' end, the rest unchanged; stations paired by
// node or coordinates; the checks in order; the time list.
#include "ArquivosEstacao.h"
#include "ClientDataSet.h"
#include "CombinaEstacoes.h"
#include "ConvertFiles.h"
#include "DelphiFormat.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

using namespace corvane;
using namespace corvane::convert;
using convert_test::readFile;

namespace {

// A station series: TEMPO (ms) and one value per row, plus `extra` columns.
void writeSeries(const QString& path, const std::vector<std::pair<int, double>>& rows, int extra = 0)
{
    ClientDataSet ds;
    ds.addFieldDef("TEMPO", FieldType::Integer);
    ds.addFieldDef("ELEVACAO", FieldType::Double);
    for (int e = 0; e < extra; ++e)
        ds.addFieldDef(QStringLiteral("V%1").arg(e), FieldType::Double);
    ds.createDataSet();
    ds.appendRows(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Columns are addressed by position: 0 is the time, 1 the value, and the extra ones start
        // at 2. Their constant 7 does not matter, as the tests use them just to change the column
        // count.
        ds.setIntegerAt(r, 0, rows[r].first);
        ds.setFloatAt(r, 1, rows[r].second);
        for (int e = 0; e < extra; ++e)
            ds.setFloatAt(r, 2 + e, 7);
    }
    ds.saveToFile(path);
}

// Reads back the first two columns only, so a difference in any extra column would not show up in
// a comparison.
std::vector<std::pair<int, double>> readSeries(const QString& path)
{
    ClientDataSet ds;
    ds.loadFromFile(path);
    std::vector<std::pair<int, double>> rows;
    for (std::size_t r = 0; r < ds.rowCount(); ++r)
        rows.emplace_back(ds.integerAt(r, 0), ds.floatAt(r, 1));
    return rows;
}

using Rows = std::vector<std::pair<int, double>>;

TEST(StationMerge, SeriesRowsReplacedAndAppendedByPosition)
{
    QTemporaryDir dir;
    const QString main = dir.filePath("main.CDS"), sec = dir.filePath("sec.CDS"), out = dir.filePath("out.CDS_");
    // Times are in milliseconds, like TEMPO. In the second case the row at 5000 is left out
    // because it lies past tFin. In the third the interval starts at main row 1, which takes the
    // secondary row whole, its time 1500 included; the secondary series then has no more rows, so
    // the main row at 2000 stays although it lies inside the interval.
    const struct {
        const char* what;
        Rows main, secondary;
        double tIni, tFin;
        Rows merged;
    } cases[] = {
        {"interval replaced, rows before and after unchanged",
         {{0, 0}, {1000, 1}, {2000, 2}, {3000, 3}, {4000, 4}},
         {{1000, 91}, {2000, 92}, {3000, 93}, {4000, 94}},
         2000,
         3000,
         {{0, 0}, {1000, 1}, {2000, 92}, {3000, 93}, {4000, 4}}},
        {"start beyond the main series appends",
         {{0, 0}, {1000, 1}},
         {{3000, 93}, {4000, 94}, {5000, 95}},
         3000,
         4000,
         {{0, 0}, {1000, 1}, {3000, 93}, {4000, 94}}},
        {"replaced by position, not by time",
         {{0, 0}, {1000, 1}, {2000, 2}},
         {{1500, 95}},
         1000,
         2000,
         {{0, 0}, {1500, 95}, {2000, 2}}},
    };
    for (const auto& c : cases) {
        writeSeries(main, c.main);
        writeSeries(sec, c.secondary);
        // The bytes are kept to prove that the merge leaves the main file alone and puts its
        // result in the separate output file.
        const QByteArray before = readFile(main);
        std::vector<double> steps;
        CombinaSerie(main, sec, out, c.tIni, c.tFin, [&](double t) { steps.push_back(t); });
        EXPECT_EQ(readSeries(out), c.merged) << c.what;
        EXPECT_EQ(readFile(main), before) << c.what;
    }
}

TEST(StationMerge, SecondaryWithFewerColumnsRefusedBeforeWriting)
{
    QTemporaryDir dir;
    const QString main = dir.filePath("main.CDS"), sec = dir.filePath("sec.CDS"), out = dir.filePath("out.CDS_");
    // The extra column gives the main file three columns against two in the secondary one.
    writeSeries(main, {{0, 0}, {1000, 1}}, 1);
    writeSeries(sec, {{1000, 9}});
    try {
        CombinaSerie(main, sec, out, 0, 1000);
        // Reached only when nothing was thrown; without it a merge that wrongly succeeds would
        // pass this block.
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Os arquivos das estações possuem colunas diferentes.");
    }
    // The columns are compared before the output is created, so a refusal leaves no partial file.
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(StationMerge, StationsPairedByNodeOrCoordinates)
{
    // The station to be paired has node 10 and coordinates (5, 6).
    const EstacaoCombinacao main{1, "A", 10, 5.0, 6.0, 7};
    // The result is a position in the list, or -1 without a match. Equal nodes or equal
    // coordinates suffice, but both x and y must agree. In the third case both stations qualify,
    // one by node and one by coordinates, and the earlier entry wins.
    const struct {
        const char* what;
        std::vector<EstacaoCombinacao> secondary;
        int index;
    } cases[] = {
        {"same node, other coordinates", {{2, "X", 99, 0, 0, 1}, {3, "Y", 10, 1, 1, 2}}, 1},
        {"same coordinates, other node", {{2, "X", 11, 5.0, 6.0, 1}}, 0},
        {"first match by name order", {{2, "B", 10, 0, 0, 1}, {3, "C", 11, 5.0, 6.0, 2}}, 0},
        {"only x equal", {{2, "X", 11, 5.0, 0, 1}}, -1},
        {"none", {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EstacaoCorrespondente(main, c.secondary), c.index) << c.what;
}

TEST(StationMerge, TimeListAndItsInterval)
{
    // The separator is a global setting; fixing it here keeps the expected texts independent of
    // the machine's locale.
    FormatSettings().DecimalSeparator = '.';
    ModeloCombinacao m;
    m.tempoInicial = 0;
    m.tempoFinal = 10;
    m.intTempoResultTemp = 5;
    EXPECT_EQ(TemposDeSaida(m), (QStringList{"0.000", "5.000", "10.000"}));
    // An end a hair below a multiple of the interval still lists it.
    m.intTempoResultTemp = 0.1;
    // The tolerance is small: 0.3 - 1e-8 still lists 0, 0.1, 0.2 and 0.3, while 0.29 below stops
    // at 0.2.
    m.tempoFinal = 0.3 - 1e-8;
    EXPECT_EQ(TemposDeSaida(m).size(), 4);
    m.tempoFinal = 0.29;
    EXPECT_EQ(TemposDeSaida(m).size(), 3);
    // Stepping by 0 or by a negative interval would not reach the final time, so such a value is
    // refused with an exception before any list is returned.
    for (double interval : {0.0, -5.0}) {
        m.intTempoResultTemp = interval;
        try {
            TemposDeSaida(m);
            ADD_FAILURE() << interval;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "O intervalo de tempo temporal do modelo secundário deve ser maior que 0.");
        }
    }
    // The file name is the prefix of the model kind, the station number padded to five digits and
    // the extension: E2D and 7 give E2D00007.CDS.
    EXPECT_EQ(NomeArquivoSerieEstacao(PrefixoEstacoes(TipoModeloCombinacao::Hidrodinamico), 7), "E2D00007.CDS");
    EXPECT_EQ(PrefixoEstacoes(TipoModeloCombinacao::SedimentosNaoCoesivos), "EMS");
    EXPECT_TRUE(SqlModelos(TipoModeloCombinacao::SedimentosCoesivos).contains("MT2TIPOMODELO=20"));
}

// Holds a request that passes the checks on models, stations and times, so that a test can spoil
// one part of it and know which check answered. The series files are left for the test to write.
class MergeRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormatSettings().DecimalSeparator = '.';
        QDir(dir.path()).mkpath("principal");
        QDir(dir.path()).mkpath("secundario");
        // The two models differ just in id, name and folder. Their interval and mesh agree, as the
        // merge demands.
        ModeloCombinacao a{1, "Principal", "principal", 1, 0, 4, 3};
        ModeloCombinacao b{2, "Rerodada", "secundario", 1, 0, 4, 3};
        p.principal = a;
        p.secundario = b;
        // Porto and Cais have different coordinates and are paired through node 10. Their last
        // values, 7 and 3, are the station numbers that name the series files.
        p.marcadas = {{11, "Porto", 10, 1, 2, 7}};
        p.secundarias = {{21, "Cais", 10, 0, 0, 3}};
        p.tempoInicial = "1.000";
        p.tempoFinal = "2.000";
        p.pastaPrincipal = dir.filePath("principal");
        p.pastaSecundaria = dir.filePath("secundario");
        p.prefixo = "E2D";
    }
    // Runs the merge on the current request and returns the exception's message, or an empty text
    // when it went through.
    QString error()
    {
        try {
            CombinaEstacoes(p);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QTemporaryDir dir;
    PedidoCombinacao p;
};

TEST_F(MergeRequest, ChecksInOrder)
{
    // Each entry breaks one thing in an otherwise valid request. In the last one the node no
    // longer matches, and the coordinates (0, 0) differ from (1, 2) as well, so no station is left
    // to pair.
    const struct {
        std::function<void(PedidoCombinacao&)> change;
        const char* error;
    } cases[] = {
        {[](PedidoCombinacao& r) { r.principal.reset(); }, "Selecione um modelo principal."},
        {[](PedidoCombinacao& r) { r.secundario.reset(); }, "Selecione um modelo secundário."},
        {[](PedidoCombinacao& r) { r.marcadas.clear(); }, "Selecione uma estação do modelo principal."},
        {[](PedidoCombinacao& r) { r.tempoInicial.clear(); }, "O tempo inícial é de preenchimento obrigatório."},
        {[](PedidoCombinacao& r) { r.tempoFinal.clear(); }, "O tempo final é de preenchimento obrigatório."},
        {[](PedidoCombinacao& r) { r.secundario->id = 1; }, "Os modelos selecionados são iguais."},
        {[](PedidoCombinacao& r) { r.secundario->intTempoResultTemp = 2; },
         "O intervalo de tempo temporal dos modelos são diferentes."},
        {[](PedidoCombinacao& r) { r.secundario->malId = 4; },
         "Esses modelos não podem ser combinados pois as malhas são diferentes."},
        {[](PedidoCombinacao& r) { r.secundarias.front().no = 9; },
         "Não foi encontrado no modelo secundário uma estação na mesma posição que a estação Porto"},
    };
    const PedidoCombinacao base = p;
    for (const auto& c : cases) {
        // Starting again from the untouched copy keeps the changes from adding up; otherwise the
        // first missing model would answer for all later cases.
        p = base;
        c.change(p);
        EXPECT_EQ(error(), QString::fromUtf8(c.error));
    }
}

TEST_F(MergeRequest, WritesOnlyTheMergedFileOfEachStation)
{
    const QString main = dir.filePath("principal/E2D00007.CDS"), sec = dir.filePath("secundario/E2D00003.CDS");
    // Neither file exists yet, and the main one is reported first. Once it is written, the message
    // moves on to the secondary file.
    EXPECT_EQ(error(), "O arquivo " + main + " não foi encontrado");
    writeSeries(main, {{0, 0}, {1000, 1}, {2000, 2}, {3000, 3}});
    EXPECT_EQ(error(), "O arquivo " + sec + " não foi encontrado");
    writeSeries(sec, {{0, 90}, {1000, 91}, {2000, 92}, {3000, 93}});
    QStringList steps;
    // The request gives its times in seconds and the series holds milliseconds, so "1.000" to
    // "2.000" covers the rows at 1000 and 2000. The progress text shows the milliseconds.
    CombinaEstacoes(p, [&](const QString& s) { steps << s; });
    EXPECT_EQ(steps, (QStringList{"Combinando a estação Porto - tempo: 1000.0000",
                                  "Combinando a estação Porto - tempo: 2000.0000"}));
    EXPECT_EQ(readSeries(main + "_"), (Rows{{0, 0}, {1000, 91}, {2000, 92}, {3000, 3}}));
    // The full listings show that the merged file is the single addition and that no temporary
    // file stays in either folder.
    EXPECT_EQ(QDir(dir.filePath("principal")).entryList(QDir::Files), (QStringList{"E2D00007.CDS", "E2D00007.CDS_"}));
    EXPECT_EQ(QDir(dir.filePath("secundario")).entryList(QDir::Files), QStringList{"E2D00003.CDS"});
}

} // namespace
