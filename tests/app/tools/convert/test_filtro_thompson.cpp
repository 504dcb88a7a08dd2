// The Thompson filter tool: the column list and imports, the checks, the
// arguments of each filter call, the filtered span and its times, the
// scratch datasets and the text files of the two graphs.
#include "ClientDataSet.h"
#include "ConvertFiles.h"
#include "DelphiFormat.h"
#include "FiltroThompson.h"
#include "Marquel.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

using namespace corvane;
using namespace corvane::convert;
using convert_test::writeFile;

namespace {

// The arguments of every call of a recording filter, which writes the
// sample values shifted by m (and k into the response).
struct Call {
    // Calls are built by position from the filter's arguments, so the order of these fields must
    // match the push_back in recordingFilter.
    int32_t m, nPeriods, n, nR;
    double tMin, tMax, dt;
    std::vector<double> periods, x;
};
// A plain function has no object to keep its records in, hence the global list. SetUp empties it,
// and a test that counts calls more than once must clear it again.
std::vector<Call> calls;

void recordingFilter(int32_t m, int32_t nP, int32_t n, int32_t nR, double tMin, double tMax, double dt, const double* p,
                     const double* x, double* y, double* f, double* l, double* r)
{
    // The vectors copy what the pointers refer to, so the record stays valid whatever the caller
    // does with its buffers afterwards.
    calls.push_back({m, nP, n, nR, tMin, tMax, dt, std::vector<double>(p, p + nP), std::vector<double>(x, x + n)});
    // m samples are lost at each end, which leaves n - 2m values. With n = 100 and m = 30 there
    // are 40, and the first is x[30].
    for (int32_t j = 0; j < n - 2 * m; ++j)
        y[j] = x[j + m];
    // The multiples 1, 2 and 3 tell the three response arrays apart, so a swap of L and R shows up
    // in the results.
    for (int32_t k = 0; k < nR; ++k) {
        f[k] = k;
        l[k] = 2 * k;
        r[k] = 3 * k;
    }
}

// Row r of column c holds 100c + r, so a value names its own origin: 130 is row 30 of the second
// column.
SerieThompson series(std::size_t n, int columns = 2)
{
    SerieThompson s;
    for (int c = 0; c < columns; ++c) {
        s.titulos << QStringLiteral("h%1").arg(c + 1);
        s.valores.emplace_back();
        for (std::size_t r = 0; r < n; ++r)
            s.valores.back().push_back(100 * c + static_cast<double>(r));
    }
    return s;
}

// The cut-off periods are left at their defaults, which the test of the call arguments checks as
// 90000 and 259200 seconds, or 25 and 72 hours.
ParametrosThompson parameters(double m)
{
    ParametrosThompson p;
    p.numPesos = m;
    p.dt = 60;
    p.periodos = {44714.16, 43200};
    return p;
}

class ThompsonFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormatSettings().DecimalSeparator = '.';
        // Without this, calls recorded by an earlier test would be counted in the next one.
        calls.clear();
    }
    QTemporaryDir dir;
};

TEST_F(ThompsonFilter, ColumnsOfTheFileAndImports)
{
    const QString file = dir.filePath("serie.txt");
    writeFile(file, "t\th1\th2\n0\t1.5\tx\n# comment\n\n1\t2.5\t3\n");
    const struct {
        bool titles;
        std::vector<QString> texts;
        std::vector<bool> enabled;
    } cases[] = {{true, {"t", "h1", "h2"}, {true, true, false}},
                 {false, {"Valor_1", "Valor_2", "Valor_3"}, {true, true, false}}};
    // Both cases expect the same flags: the column with "x" on the first data line is disabled,
    // although the next data line has a number there.
    for (const auto& c : cases) {
        const std::vector<ColunaSerie> cols = ColunasDoArquivo(file, c.titles);
        ASSERT_EQ(cols.size(), c.texts.size());
        for (std::size_t i = 0; i < cols.size(); ++i) {
            EXPECT_EQ(cols[i].texto, c.texts[i]);
            EXPECT_EQ(cols[i].habilitada, c.enabled[i]) << i;
        }
        // The first column usually holds the time, so the second is offered. With a single column,
        // index 1 would be out of range and 0 is given.
        EXPECT_EQ(ColunaInicial(cols.size()), 1);
    }
    EXPECT_EQ(ColunaInicial(1), 0);
    // A file that cannot be found gives an empty list and no exception.
    EXPECT_TRUE(ColunasDoArquivo(dir.filePath("nenhum.txt"), true).empty());

    // "#" lines and empty lines are skipped; the third column is not a
    // number on the first data line.
    const SerieThompson s = ImportaSerie(file, true, {1}, {"h1"});
    EXPECT_EQ(s.valores, (std::vector<std::vector<double>>{{1.5, 2.5}}));
    try {
        ImportaSerie(file, true, {1, 2}, {"h1", "h2"});
        ADD_FAILURE() << "imported";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Linha 2: 'x' não é um valor real válido."));
    }

    writeFile(dir.filePath("p.txt"), "# periods\n44714.16\tM2\n\n43200\n");
    // Only the first field of a line is taken, so the text after the TAB is ignored.
    EXPECT_EQ(ImportaPeriodos(dir.filePath("p.txt")), (std::vector<double>{44714.16, 43200}));
}

TEST_F(ThompsonFilter, ChecksInOrder)
{
    // Comparisons with NaN are false, so a check that asks whether a value is too small would let
    // it through. The cases require it to be refused, both as a cut-off and as a period.
    const double nan = std::nan("");
    const struct {
        double m, dt, lower, upper;
        std::size_t rows;
        const char* error;
        // The default lets the cases that do not concern periods leave the list out, since an
        // empty list is valid.
        std::vector<double> periods = {};
    } cases[] = {
        {0, 60, 10, 20, 5, "O número de pesos deve ser maior que 0."},
        {-3, 60, 10, 20, 5, "O número de pesos deve ser maior que 0."},
        {3, 0, 10, 20, 5, "O intervalo de aquisição de dados deve ser maior que 0."},
        {3, -60, 10, 20, 5, "O intervalo de aquisição de dados deve ser maior que 0."},
        {3, 60, 0, 20, 5, "O período menor de corte deve ser maior que 0."},
        {3, 60, -10, 20, 5, "O período menor de corte deve ser maior que 0."},
        {3, 60, 30, 20, 5, "O período maior de corte deve ser maior que o período menor."},
        {3, 60, 20, nan, 5, "O período maior de corte deve ser maior que o período menor."},
        {3, 60, 20, 20, 5, "Os períodos a serem removidos devem ser maiores que 0.", {43200, 0}},
        {3, 60, 20, 20, 5, "Os períodos a serem removidos devem ser maiores que 0.", {-3600}},
        {3, 60, 20, 20, 5, "Os períodos a serem removidos devem ser maiores que 0.", {nan}},
        {3, 60, 20, 20, 0, "Não foi definido nenhum nível"},
        {3, 60, 20, 20, 5, ""}, // equal cut-offs pass
        {3, 60, 20, 20, 5, "", {44714.16, 43200}},
    };
    // Each refused case breaks a single rule, so the message alone tells which check stopped it.
    for (const auto& c : cases) {
        ParametrosThompson p;
        p.numPesos = c.m;
        p.dt = c.dt;
        p.menor = c.lower;
        p.maior = c.upper;
        p.periodos = c.periods;
        try {
            VerificaFiltro(p, c.rows);
            // This line is reached only when nothing was thrown, so it fails for any case that
            // expects a message.
            EXPECT_STREQ("", c.error);
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(ThompsonFilter, EachColumnFilteredWithItsArguments)
{
    // The value 30.5 separates the roundings: 31 would leave 38 filtered rows where 40 are
    // expected.
    ParametrosThompson p = parameters(30.5); // rounded half to even: 30
    const ResultadoThompson r = ExecutaFiltro(series(100), p, recordingFilter);
    ASSERT_EQ(calls.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(calls[c].m, 30);
        EXPECT_EQ(calls[c].nPeriods, 2);
        EXPECT_EQ(calls[c].n, 100);
        EXPECT_EQ(calls[c].nR, 1000);
        EXPECT_EQ(calls[c].tMin, 90000);
        EXPECT_EQ(calls[c].tMax, 259200);
        EXPECT_EQ(calls[c].dt, 60);
        EXPECT_EQ(calls[c].periods, p.periodos);
        // The first sample shows which column was passed: 0 for the first and 100 for the second.
        EXPECT_EQ(calls[c].x.front(), 100 * c);
    }
    ASSERT_EQ(r.linhas(), 40u);
    // Filtered row j belongs to series row j + m. The times thus run from 30 x 60 = 1800 s to 69 x
    // 60 = 4140 s, not from zero.
    EXPECT_EQ(r.tempos.front(), 30 * 60);
    EXPECT_EQ(r.tempos.back(), 69 * 60);
    EXPECT_EQ(r.temposTexto.size(), 40);
    EXPECT_EQ(r.temposTexto.front(), "1800.00");
    EXPECT_EQ(r.filtrada[1].front(), 130); // sample j + m
    EXPECT_EQ(r.x.size(), 1000u);
    EXPECT_EQ(r.r[2], 6);
    EXPECT_EQ(r.l[2], 4);

    // With 60 rows, n - 2m is exactly 0, and with 10 rows it is negative. The row count is
    // unsigned, so the test must come before any subtraction that could wrap around.
    for (std::size_t n : {60u, 10u}) { // n <= 2m: no call, nothing filtered
        calls.clear();
        const ResultadoThompson empty = ExecutaFiltro(series(n), p, recordingFilter);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(empty.linhas(), 0u);
        EXPECT_TRUE(empty.temposTexto.isEmpty());
        EXPECT_TRUE(empty.x.empty());
    }
}

TEST_F(ThompsonFilter, RealFilterKeepsAConstantAndRemovesATide)
{
    // Unit gain at zero frequency; a 12.42 h tide sampled hourly is removed
    // by the 25 h / 72 h cut-offs.
    ParametrosThompson p = parameters(60);
    // One sample an hour lets the row number stand for hours in the sine below, whose period is
    // 12.42.
    p.dt = 3600;
    // With no single periods to remove, the cut-offs alone must take the tide out.
    p.periodos.clear();
    SerieThompson s;
    s.titulos << "h";
    s.valores.emplace_back();
    for (int r = 0; r < 500; ++r)
        s.valores[0].push_back(2 + std::sin(2 * M_PI * r / 12.42));
    const ResultadoThompson r = ExecutaFiltro(s, p, &FILTHOMPSON);
    // 500 rows less 60 at each end. The size is asserted so that the loop below cannot pass on an
    // empty result.
    ASSERT_EQ(r.linhas(), 380u);
    // The tide has amplitude 1, so the tolerance allows 2 percent of it to remain around the
    // constant 2.
    for (double v : r.filtrada[0])
        EXPECT_NEAR(v, 2, 0.02);
}

TEST_F(ThompsonFilter, ScratchDatasetsNameTheirFields)
{
    const SerieThompson s = series(100);
    const ResultadoThompson r = ExecutaFiltro(s, parameters(30), recordingFilter);
    GravaSerie(dir.filePath("SERIEFINAL.cds"), s);
    GravaSerieFiltrada(dir.filePath("SERIEFILTRADA.cds"), s, r);
    GravaPeriodos(dir.filePath("PERIODOSAZERAR.cds"), {43200});
    ClientDataSet a, b, c;
    a.loadFromFile(dir.filePath("SERIEFINAL.cds"));
    b.loadFromFile(dir.filePath("SERIEFILTRADA.cds"));
    c.loadFromFile(dir.filePath("PERIODOSAZERAR.cds"));
    EXPECT_EQ(a.fieldIndex("@NUMREG@"), 0);
    EXPECT_EQ(a.fieldIndex("@VALOR1"), 1);
    // The record number counts from 1, so row 99 holds 100.
    EXPECT_EQ(a.integerAt(99, 0), 100);
    EXPECT_EQ(b.fieldIndex("@VALOR2"), 1);
    // The first filtered row has the time of series row 30, at 60 s a row.
    EXPECT_EQ(b.floatAt(0, b.fieldIndex("@TEMPO@")), 1800);
    EXPECT_EQ(b.rowCount(), 40u);
    EXPECT_EQ(c.floatAt(0, 0), 43200);

    // Any netCDF tool reads them and finds the field names.
    const QString ncdump = QStandardPaths::findExecutable("ncdump");
    // The skip ends the test at this point, so the checks that need no outside program come before
    // it.
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    QProcess p;
    p.start(ncdump, {"-h", dir.filePath("SERIEFINAL.cds")});
    // waitForFinished() also returns false when the program could not start, so the header is read
    // only after a complete run.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString header = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(header.contains("\"@NUMREG@\"")) << header.toStdString();
    EXPECT_TRUE(header.contains("\"@VALOR1\"")) << header.toStdString();
}

TEST_F(ThompsonFilter, SeriesGraphFileRowsAndResponseFile)
{
    const SerieThompson s = series(100);
    const ResultadoThompson r = ExecutaFiltro(s, parameters(30), recordingFilter);
    // The last two arguments choose filtered rows 0 to 9, both ends included, which makes ten
    // rows.
    const QStringList lines = TextoSerieFiltrada(s, r, 60, EixoTempo::Segundos, {}, 0, 9).split("\r\n");
    ASSERT_EQ(lines.size(), 12); // header, 10 rows, the empty rest after the last line end
    EXPECT_EQ(lines[0], "Segundos\tHoras\tDias\tData/Hora\th1\th1_Filtrado\th2\th2_Filtrado");
    // 1800 s is 0.5 h and 0.020833 days, and with the axis in seconds the fourth column repeats
    // the seconds. Raw and filtered values agree because the recording filter only shifts its
    // input.
    EXPECT_EQ(lines[1], "1800.00\t0.5000\t0.020833\t1800.000000000\t30\t30\t130\t130");
    EXPECT_TRUE(lines[10].startsWith("2340.00\t"));
    EXPECT_EQ(lines[11], "");

    // Without a choice: from series row o - 1 (no filtered value) to the end.
    const QStringList all = TextoSerieFiltrada(s, r, 60, EixoTempo::Segundos, {}, -1, -1).split("\r\n");
    // The rows run from 29, one before the first filtered value, to 99, the last of the series: 71
    // rows, plus the header and the empty rest.
    EXPECT_EQ(all.size(), 1 + 71 + 1);
    // Rows outside the filtered span keep their raw values and leave the filtered fields empty, so
    // the columns stay aligned.
    EXPECT_TRUE(all[1].endsWith("\t29\t\t129\t"));
    EXPECT_TRUE(all[71].endsWith("\t99\t\t199\t"));
    // The same start and end: one row.
    EXPECT_EQ(TextoSerieFiltrada(s, r, 60, EixoTempo::Segundos, {}, 4, 4).count("\r\n"), 2);
    // Dates from 1 Jan 2020 (day 43831).
    const QStringList dated = TextoSerieFiltrada(s, r, 3600, EixoTempo::DataHora, 43831.0, 0, 0).split("\r\n");
    // The time comes from the interval passed here, 3600 s, not from the 60 s the filter ran with:
    // 30 hours are 1.25 days, and 43831 + 1.25 = 43832.25.
    EXPECT_TRUE(dated[1].startsWith("43832.25\t")) << dated[1].toStdString();

    const QStringList rl = TextoResposta(r).split("\r\n");
    // A header, the 1000 response points and the empty rest after the last line end.
    ASSERT_EQ(rl.size(), 1002);
    EXPECT_EQ(rl[0], "XOmega\tR\tL");
    EXPECT_EQ(rl[3], "2\t6\t4");
}

} // namespace
