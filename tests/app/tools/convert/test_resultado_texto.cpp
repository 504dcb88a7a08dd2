// Result files as text: the number patterns, the PONTO and NO columns by the
// file's columns and name, TEMPO and NIVEL in their units, the empty file,
// the masks and the command-line choice of the file to convert.
#include "ClientDataSet.h"
#include "ConvertFiles.h"
#include "DelphiFormat.h"
#include "ResultadoParaTexto.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

using namespace corvane;
using namespace corvane::convert;
using convert_test::readFile;
using convert_test::writeFile;

namespace {

// The tests build result datasets in memory, save them under names such as E2D00001.CDS, convert
// them and compare the whole text file. Column describes the input, writeResult turns a list of
// them into a dataset file, and the fixture's convert runs the conversion and reads the text back.
// The file name is part of the input, because the same kind of column can come out differently
// under another name. Further tests cover the format checks, unreadable input, file masks and the
// choice of a file from the command line.
struct Column {
    const char* name;
    FieldType type;
    // Values are held as double whatever the field type; writeResult casts them for integer fields
    // and prints them for text fields, so 3 in a String column becomes "3".
    std::vector<double> values;
};

// A result file with the given columns (all of the same length).
void writeResult(const QString& path, const std::vector<Column>& columns)
{
    ClientDataSet ds;
    for (const Column& c : columns)
        ds.addFieldDef(QString::fromLatin1(c.name), c.type, c.type == FieldType::String ? 8 : 0);
    ds.createDataSet();
    // The first column sets the row count and the others are indexed without a check, so a shorter
    // column would be read past its end.
    const std::size_t rows = columns.empty() ? 0 : columns.front().values.size();
    // The rows must exist before the loop, since the setters address them by row and column index.
    ds.appendRows(rows);
    for (std::size_t r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const double v = columns[c].values[r];
            switch (columns[c].type) {
            case FieldType::Integer:
            case FieldType::SmallInt:
                ds.setIntegerAt(r, c, static_cast<int>(v));
                break;
            case FieldType::String:
                ds.setStringAt(r, c, QString::number(v));
                break;
            default:
                ds.setFloatAt(r, c, v);
            }
        }
    ds.saveToFile(path);
}

class ResultToText : public ::testing::Test {
protected:
    // The expected texts are written with a decimal point, so the shared setting is fixed before
    // each test.
    void SetUp() override { FormatSettings().DecimalSeparator = '.'; }
    // Both files go to the fixture's folder, and the text name is derived from the dataset name.
    // Converting the same name again replaces the earlier pair, which the table of column cases
    // relies on.
    QByteArray convert(const char* name, const std::vector<Column>& columns, bool noColumn = true)
    {
        const QString cds = dir.filePath(QString::fromLatin1(name));
        writeResult(cds, columns);
        ConverteResultadoParaTexto(cds, NomeArquivoTexto(cds), format, noColumn);
        return readFile(NomeArquivoTexto(cds));
    }
    QTemporaryDir dir;
    // Left untouched, this gives reals as "%012.004e", integers as "%005d" and a tab between
    // columns. googletest builds a new fixture for each test, so a changed separator does not
    // reach the next one.
    FormatoNumeros format;
};

TEST_F(ResultToText, NumberPatterns)
{
    // With e the precision counts significant digits, so 4 turns 1234.5678 into 1.235E+003. With f
    // it counts decimals and the same 4 gives 1234.5678. The zeros inside the pattern only fill
    // its numbers to three places; the output itself is padded with blanks.
    const struct {
        bool exponent;
        int width, precision;
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {true, 12, 4, 1234.5678, "%012.004e", "  1.235E+003"},
        {false, 12, 4, 1234.5678, "%012.004f", "   1234.5678"},
        {true, 12, 4, -0.000123456, "%012.004e", " -1.235E-004"},
        {false, 5, 2, 123456.789, "%005.002f", "123456.79"}, // wider than W: written whole
    };
    for (const auto& c : cases) {
        FormatoNumeros f;
        f.exponencial = c.exponent;
        f.larguraReal = c.width;
        f.precisao = c.precision;
        EXPECT_EQ(PadraoReal(f), c.pattern);
        EXPECT_EQ(Format(PadraoReal(f), {c.value}), c.text) << c.pattern;
    }
    EXPECT_EQ(PadraoInteiro(format), "%005d");
    EXPECT_EQ(Format(PadraoInteiro(format), {42}), "   42");
}

TEST_F(ResultToText, ChecksOfWidthsAndPrecision)
{
    // Each row breaks a single rule, so the message shows which check fired. The limits are
    // strict: a real width of 3, an integer width of 1 and a precision equal to the width are all
    // refused.
    const struct {
        int w, p, wi;
        const char* error;
    } cases[] = {{3, 1, 5, "A largura dos números reais deve ser > 3."},
                 {12, 4, 1, "A largura dos números inteiros deve ser > 1."},
                 {6, 6, 5, "A largura dos números reais deve ser maior que a precisão."}};
    for (const auto& c : cases) {
        FormatoNumeros f;
        f.larguraReal = c.w;
        f.precisao = c.p;
        f.larguraInteiro = c.wi;
        try {
            VerificaFormato(f);
            ADD_FAILURE() << c.error;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    EXPECT_NO_THROW(VerificaFormato(format));
}

TEST_F(ResultToText, ColumnsByTheFilesColumnsAndName)
{
    format.separador = QLatin1Char(';');
    const Column tempo{"TEMPO", FieldType::Integer, {1500, 3000}};
    const Column elev{"ELEVACAO", FieldType::Double, {0.25, -1}};
    const Column x{"POSICAOX", FieldType::Double, {1, 2}};
    const Column secao{"SECAO", FieldType::Integer, {7, 8}};
    const Column nome{"NOME", FieldType::String, {3, 4}};
    // TEMPO is divided by 1000 and written as a real even when it is stored as an integer (1500
    // becomes 1.500E+000), while SECAO keeps the integer pattern and NOME is written without
    // padding. The flag alone does not decide on NO: PART0001 and E1D00001 go without it although
    // the flag is true.
    const struct {
        const char* file;
        std::vector<Column> columns;
        bool noColumn;
        QByteArray text;
    } cases[] = {
        {"E2D00001.CDS",
         {tempo, elev},
         true,
         "NO;TEMPO;ELEVACAO\r\n    1;  1.500E+000;  2.500E-001\r\n    2;  3.000E+000; -1.000E+000\r\n"},
        {"E2D00001.CDS",
         {tempo, elev},
         false,
         "TEMPO;ELEVACAO\r\n  1.500E+000;  2.500E-001\r\n  3.000E+000; -1.000E+000\r\n"},
        {"PART0001.CDS", {x, nome}, true, "POSICAOX;NOME\r\n  1.000E+000;3\r\n  2.000E+000;4\r\n"},
        {"EPART001.CDS", {x}, true, "NO;POSICAOX\r\n    1;  1.000E+000\r\n    2;  2.000E+000\r\n"},
        {"E1D00001.CDS", {secao, elev}, true, "SECAO;ELEVACAO\r\n    7;  2.500E-001\r\n    8; -1.000E+000\r\n"},
        {"E2D00009.CDS", {}, true, "NO\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convert(c.file, c.columns, c.noColumn), c.text) << c.file;
}

TEST_F(ResultToText, LevelsGivePontoAndRestartNo)
{
    // NIVEL in hundred-thousandths: rows of the first level are counted by
    // PONTO; a row of another level sets NO back to 1.
    const QByteArray text = convert("N0000001.CDS", {{"NIVEL", FieldType::Integer, {100000, 100000, 250000, 100000}},
                                                     {"TEMPO", FieldType::Double, {2000, 2000, 2000, 2000}}});
    // 100000 is written as 1.0 and 250000 as 2.5. The third row leaves PONTO at 2 and sets NO to
    // 1; the fourth returns to the first level, so PONTO goes on to 3 while NO continues from the
    // reset with 2.
    EXPECT_EQ(text,
              "PONTO\tNO\tNIVEL\tTEMPO\r\n"
              "    1\t    1\t  1.000E+000\t  2.000E+000\r\n"
              "    2\t    2\t  1.000E+000\t  2.000E+000\r\n"
              "    2\t    1\t  2.500E+000\t  2.000E+000\r\n"
              "    3\t    2\t  1.000E+000\t  2.000E+000\r\n");
    // Without rows the header is still written, with both counters in it.
    EXPECT_EQ(convert("M0000001.CDS", {{"PLANO", FieldType::Integer, {}}}), "PONTO\tNO\tPLANO\r\n");
}

TEST_F(ResultToText, LargeFileKeepsRowOrderAndNumbering)
{
    // Enough rows to be formatted in many pieces: every line must still be
    // its row, and PONTO and NO must run on across the pieces.
    const int rows = 40000;
    Column nivel{"NIVEL", FieldType::Integer, {}};
    Column valor{"VALOR", FieldType::Double, {}};
    for (int r = 0; r < rows; ++r) {
        // Rows 3, 10, 17 and so on carry the other level. As 7 shares no factor with 2 or 10, the
        // resets would fall at changing places within pieces of a round size.
        nivel.values.push_back(r % 7 == 3 ? 250000 : 100000);
        valor.values.push_back(r * 0.001 - 7);
    }
    const QList<QByteArray> lines = convert("N0000002.CDS", {nivel, valor}).split('\n');
    ASSERT_EQ(lines.size(), rows + 2); // the header, the rows and the empty rest after the last CR LF
    // This repeats the numbering independently of the converter. Rows 0 to 4 give PONTO 1, 2, 3,
    // 3, 4 and NO 1, 2, 3, 1, 2, since NO is raised after use and set to 1 at row 3.
    int ponto = 0, no = 1;
    for (int r = 0; r < rows; ++r) {
        const bool first = nivel.values[r] == 100000;
        ponto += first ? 1 : 0;
        no = first ? no : 1;
        // The split at LF leaves the CR on each line, so the expected text ends with it.
        const QString expected =
            Format("%005d\t%005d\t%012.004e\t%012.004e\r", {ponto, no++, nivel.values[r] / 100000.0, valor.values[r]});
        ASSERT_EQ(QString::fromUtf8(lines[r + 1]), expected) << "row " << r;
    }
}

TEST_F(ResultToText, EmptyValuesAreWrittenAsZero)
{
    ClientDataSet ds;
    ds.addFieldDef("TEMPO", FieldType::Integer);
    ds.addFieldDef("NIVEL", FieldType::Integer);
    ds.addFieldDef("U", FieldType::Double);
    ds.addFieldDef("K", FieldType::Integer);
    ds.createDataSet();
    ds.appendRows(1); // every value empty
    const QString cds = dir.filePath("N0000003.CDS");
    ds.saveToFile(cds);
    ConverteResultadoParaTexto(cds, NomeArquivoTexto(cds), format);
    // The empty NIVEL counts as level 0 and still gets PONTO 1, so the first level need not be
    // 1.0. K shows that an empty integer keeps the integer pattern.
    EXPECT_EQ(readFile(NomeArquivoTexto(cds)),
              "PONTO\tNO\tTEMPO\tNIVEL\tU\tK\r\n"
              "    1\t    1\t  0.000E+000\t  0.000E+000\t  0.000E+000\t    0\r\n");
}

TEST_F(ResultToText, UnreadableResultRaisesAndWritesNothing)
{
    const QString cds = dir.filePath("M0000002.CDS");
    writeFile(cds, "not a dataset");
    EXPECT_THROW(ConverteResultadoParaTexto(cds, NomeArquivoTexto(cds), format), std::exception);
    // The dataset has to be read before the text file is created; the other way round, a failed
    // run would leave an empty text behind.
    EXPECT_FALSE(QFileInfo::exists(NomeArquivoTexto(cds)));
}

TEST_F(ResultToText, MasksAndCommandLine)
{
    // Matching ignores case and must cover the whole name, so "*.CDS" does not accept X.CDS_. The
    // third row depends on the order of FiltrosResultado(): entry 5 has to hold a mask that fits
    // con0001.CDS.
    const struct {
        const char* name;
        QStringList masks;
        bool match;
    } cases[] = {{"e2d00001.cds", {"E2D*.CDS"}, true},
                 {"M0000001.txt", {"M*.*"}, true},
                 {"con0001.CDS", FiltrosResultado()[5].mascaras, true},
                 {"E3D00001.CDS", {"E2D*.CDS"}, false},
                 {"X.CDS_", {"*.CDS"}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CasaMascara(QString::fromLatin1(c.name), c.masks), c.match) << c.name;

    const QString cds = dir.filePath("E2D00001.cds"), base = dir.filePath("base.mdb");
    writeFile(cds, "x");
    writeFile(base, "x");
    // A parameter is taken only if it names an existing result file, so the missing nenhum.CDS and
    // the existing base.mdb both give an empty name. The one-letter content is enough, as the
    // choice does not need a readable dataset.
    const struct {
        QStringList parameters;
        QString file;
    } lines[] = {{{}, {}},     {{"/B", base}, {}},      {{base}, {}}, {{dir.filePath("nenhum.CDS")}, {}},
                 {{cds}, cds}, {{cds, "/B", base}, cds}};
    for (const auto& l : lines)
        EXPECT_EQ(ResultadoDaLinhaDeComando(l.parameters), l.file) << l.parameters.join(' ').toStdString();
    // The extension is replaced by an upper-case .TXT, whatever the case of the original one.
    EXPECT_EQ(NomeArquivoTexto(cds), dir.filePath("E2D00001.TXT"));
}

} // namespace
