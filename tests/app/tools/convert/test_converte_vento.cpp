// The wind file conversion: forms in and out, the header, the rows copied,
// the rows that fail and the checks before anything is written.
#include "ConvertFiles.h"
#include "ConverteDadosVento.h"
#include "DelphiFormat.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

using namespace corvane::convert;
using convert_test::readFile;
using convert_test::writeFile;

namespace {

// Each test gets a new directory and an empty record, but several conversions within one test
// share `in`, `out` and `record`.
class WindConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormatSettings().DecimalSeparator = '.';
        in = dir.filePath("vento.txt");
        out = dir.filePath("saida.txt");
    }
    // Converts `input`, returns the error text ("" on success).
    QString convert(const QByteArray& input, const OpcoesConversaoVento& o)
    {
        // The input is rewritten on each call, while the output of the call before is left for the
        // conversion to replace. No question is asked at this level.
        writeFile(in, input);
        try {
            // When the conversion throws, the assignment does not happen and `record` keeps what
            // the last successful call gave.
            record = ConverteDadosVento(in, out, o);
        } catch (const std::exception& e) {
            // The messages carry accented letters as UTF-8 bytes, so they must be decoded as such
            // before they are compared.
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QTemporaryDir dir;
    QString in, out;
    RegistroVento record;
};

TEST_F(WindConversion, EachFormBecomesTheOther)
{
    const struct {
        TipoVento from, to;
        QByteArray row;
        QByteArray written;
        // The record holds azimuths whatever form is written. An angle X converts as 270 minus the
        // angle, brought back within one turn: -100 gives 370 and so 10.
        double azimuthKept;
    } cases[] = {
        {TipoVento::UV, TipoVento::Azimute, "7\t0\t-5\n", "7\t5.00000000E+00\t360.00\t\n", 360},
        {TipoVento::AnguloX, TipoVento::Azimute, "7\t3\t-100\n", "7\t3.00000000E+00\t10.00\t\n", 10},
        {TipoVento::Azimute, TipoVento::AnguloX, "7\t2\t400\n", "7\t2.00000000E+00\t-130.00\t\n", 40},
        {TipoVento::Azimute, TipoVento::UV, "7\t2\t90\n", "7\t-2.00000000E+00\t2.44929360E-16\t\n", 90},
        {TipoVento::UV, TipoVento::AnguloX, "7\t-1\t0\n", "7\t1.00000000E+00\t180.00\t\n", 90},
    };
    // For azimuth 90 the angle X is 180, so speed 2 gives u = -2 and v = 2 sin 180°, which in
    // floating point is 2.449E-16 and not zero. The expected text depends on that rounding.
    for (const auto& c : cases) {
        OpcoesConversaoVento o;
        o.entrada = c.from;
        o.saida = c.to;
        // Columns count from 0, so these are the second and third. Column 0, the 7, is copied
        // through unchanged.
        o.primeira = 1;
        o.segunda = 2;
        ASSERT_EQ(convert(c.row, o), QString()) << c.row.constData();
        const QByteArray text = readFile(out);
        // Everything up to the first line end is the header, which has its own test.
        EXPECT_EQ(text.mid(text.indexOf('\n') + 1), c.written) << c.row.constData();
        // The size is asserted first because the next line reads element 0.
        ASSERT_EQ(record.azimutes.size(), 1u);
        EXPECT_NEAR(record.azimutes[0], c.azimuthKept, 1e-9) << c.row.constData();
    }
}

TEST_F(WindConversion, HeaderNamesTheColumnsWithAndWithoutTitles)
{
    OpcoesConversaoVento o;
    o.primeira = 1;
    o.segunda = 2;
    // Columns without titles are named COL1 and COL4 by position counted from 1. The two wind
    // columns are named after the output form, and the text column is copied as it stands.
    ASSERT_EQ(convert("1\t0\t-5\tx\n2\t3\t0\ty\n", o), QString());
    EXPECT_EQ(readFile(out),
              "COL1\tModulo da Velocidade\tAzimute\tCOL4\t\n"
              "1\t5.00000000E+00\t360.00\tx\t\n"
              "2\t3.00000000E+00\t270.00\ty\t\n");
    o.comTitulos = true;
    o.saida = TipoVento::AnguloX;
    ASSERT_EQ(convert("data\tu\tv\tobs\n1\t0\t-5\tx\n", o), QString());
    // Titles replace the COL names, but "u" and "v" give way to the names of the output form. The
    // accent is compared as UTF-8 bytes.
    EXPECT_EQ(readFile(out), "data\tModulo da Velocidade\tÂngulo X\tobs\t\n1\t5.00000000E+00\t-90.00\tx\t\n");
    EXPECT_EQ(TextoVentoDominante(record), "Vento Dominante N. Vento Reinante N.");
}

// A file whose columns are separated by blanks is converted as its
// TAB-separated twin: its columns offered, its fields read.
TEST_F(WindConversion, BlanksSeparateTheColumnsAsTabsDo)
{
    OpcoesConversaoVento o;
    o.comTitulos = true;
    o.primeira = 1;
    o.segunda = 2;
    // The input mixes single blanks, runs of blanks and leading blanks. A run counts as one
    // separator, and the two blanks before "2" must not create an empty first column.
    ASSERT_EQ(convert("data  u   v   obs\n1 0 -5 x\n  2   3  0 y\n", o), QString());
    EXPECT_EQ(readFile(out),
              "data\tModulo da Velocidade\tAzimute\tobs\t\n"
              "1\t5.00000000E+00\t360.00\tx\t\n"
              "2\t3.00000000E+00\t270.00\ty\t\n");
    ASSERT_EQ(record.azimutes.size(), 2u);
}

// Old-Mac (CR), Unix (LF) and Windows (CR LF) line ends, alone or mixed,
// end the lines alike: every record of the file is converted, and the
// output is that of the LF file.
TEST_F(WindConversion, EveryLineEndEndsARecord)
{
    OpcoesConversaoVento o;
    o.comTitulos = true;
    o.entrada = TipoVento::Azimute;
    o.saida = TipoVento::AnguloX;
    o.primeira = 1;
    o.segunda = 2;
    ASSERT_EQ(convert("hora\tvel\tdir\n0\t3\t0\n1\t4\t90\n2\t5\t180\n", o), QString());
    const QByteArray esperado = readFile(out);
    // Four line ends mean the header and three rows. This guards the comparison below, where a
    // wrong reference could otherwise agree with equally wrong outputs.
    EXPECT_EQ(esperado.count('\n'), 4) << esperado.constData();
    // The third input mixes CR, LF and CR LF and has no end after its last row, which must still
    // be converted.
    for (const QByteArray& arquivo : {QByteArray("hora\tvel\tdir\r0\t3\t0\r1\t4\t90\r2\t5\t180\r"),
                                      QByteArray("hora\tvel\tdir\r\n0\t3\t0\r\n1\t4\t90\r\n2\t5\t180\r\n"),
                                      QByteArray("hora\tvel\tdir\r0\t3\t0\n1\t4\t90\r\n2\t5\t180")}) {
        ASSERT_EQ(convert(arquivo, o), QString()) << arquivo.toStdString();
        EXPECT_EQ(readFile(out), esperado) << arquivo.toStdString();
        // An azimuth of 0 is recorded as 0 when it is read from the file, while a north wind
        // computed from U and V is recorded as 360.
        EXPECT_EQ(record.azimutes, (std::vector<double>{0, 90, 180})) << arquivo.toStdString();
    }
}

TEST_F(WindConversion, FailingRowEndsTheRunAfterTheRowsBefore)
{
    const struct {
        bool titles;
        QByteArray input;
        const char* error;
        QByteArray writtenRows;
    } cases[] = {
        {false, "3\t800\n", "Valor da direção na linha 1 esta errado.", ""},
        {true, "s\ta\n3\t10\n3\t800\n", "Valor da direção na linha 3 esta errado.", "3.00000000E+00\t-100.00\t\n"},
        {false, "3\t10\n\n", "Erro durante a leitura na linha 2 do arquivo %1.", "3.00000000E+00\t-100.00\t\n"},
        {false, "3\t10\n3\tnorte\n", "Erro durante a leitura na linha 2 do arquivo %1.", "3.00000000E+00\t-100.00\t\n"},
    };
    for (const auto& c : cases) {
        OpcoesConversaoVento o;
        o.entrada = TipoVento::Azimute;
        o.comTitulos = c.titles;
        o.saida = TipoVento::AnguloX;
        const QString error = convert(c.input, o);
        // arg() puts the input path in place of %1. The direction messages have no %1 and come
        // through unchanged.
        EXPECT_EQ(error, QString::fromUtf8(c.error).arg(in)) << c.input.constData();
        // The output is not undone on failure: the header and the rows before the bad one remain,
        // and in the first case only the header.
        const QByteArray text = readFile(out);
        EXPECT_EQ(text.mid(text.indexOf('\n') + 1), c.writtenRows) << c.input.constData();
    }
}

TEST_F(WindConversion, ChecksRefuseBeforeWriting)
{
    writeFile(out, "old");
    OpcoesConversaoVento same;
    same.entrada = same.saida = TipoVento::Azimute;
    // The defaults read columns 0 and 1 and use different forms in and out, so only the column
    // count or the output name can be refused.
    OpcoesConversaoVento oneColumn;
    const struct {
        QByteArray input;
        OpcoesConversaoVento o;
        QString output;
        const char* error;
    } cases[] = {
        {"3\t10\n", same, out, "Nada a fazer. Selecione tipos de entrada e saída de dados diferentes."},
        {"3\n4\n", oneColumn, out, "O arquivo deve ter pelo menos duas colunas."},
        {"3\t10\n", oneColumn, QString(), "Defina um arquivo de saída."},
    };
    for (const auto& c : cases) {
        writeFile(in, c.input);
        try {
            // The function is called directly because the output path varies, and convert() would
            // pass `out` each time.
            ConverteDadosVento(in, c.output, c.o);
            ADD_FAILURE() << c.error;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // The old text must survive every refusal, so the checks have to come before the output is
        // opened.
        EXPECT_EQ(readFile(out), "old");
    }
    try {
        ConverteDadosVento(dir.filePath("nenhum.txt"), out, {});
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "O arquivo " + dir.filePath("nenhum.txt") + " não foi encontrado");
    }
}

} // namespace
