#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "SeriesResampling.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

class Resampling : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Numbers with a decimal point whatever the machine's settings.
        saved = FormatSettings();
        FormatSettings() = formatSettingsOf(QLocale::c());
    }
    void TearDown() override { FormatSettings() = saved; }

    QString run(const QByteArray& input, double interval, int kind, bool title = false)
    {
        const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
        QFile f(in);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(input);
        f.close();
        QFile::remove(out);
        LeArquivoColunas(in, out, interval, kind, title);
        QFile o(out);
        EXPECT_TRUE(o.open(QIODevice::ReadOnly));
        return QString::fromUtf8(o.readAll());
    }
    // The values of column `col` of the output's data lines.
    static std::vector<double> column(const QString& text, int col)
    {
        std::vector<double> v;
        for (const QString& l : text.split('\n', Qt::SkipEmptyParts))
            if (!l.startsWith('#'))
                v.push_back(l.split('\t')[col].toDouble());
        return v;
    }
    QString error(const QByteArray& input, double interval, int kind = 0)
    {
        try {
            run(input, interval, kind);
        } catch (const corvane::ComponentError& e) {
            EXPECT_FALSE(QFile::exists(dir.filePath("out.txt")));
            return e.message();
        }
        return {};
    }

    QTemporaryDir dir;
    TFormatSettings saved;
};

TEST_F(Resampling, LinearAndCosineRamp)
{
    const QByteArray ramp = "0 0\n10 10\n20 20\n";
    EXPECT_EQ(run(ramp, 5, 0), "0\t0\n5\t5\n10\t10\n15\t15\n20\t20\n");
    const auto harmonic = column(run(ramp, 2.5, 1), 1);
    ASSERT_EQ(harmonic.size(), 9u);
    EXPECT_NEAR(harmonic[1], 1.4645, 5e-5);
    EXPECT_NEAR(harmonic[2], 5, 1e-12);
    EXPECT_NEAR(harmonic[4], 10, 1e-12);
}

TEST_F(Resampling, RowsSharingATime)
{
    // The two values at 10 end the first bracket as their mean, the last of
    // them starts the next.
    EXPECT_EQ(column(run("0 0\n10 10\n10 30\n20 20\n", 5, 0), 1), (std::vector<double>{0, 10, 20, 25, 20}));
    // Equal times at the start open no zero-width bracket.
    const QString out = run("0 4\n0 8\n10 8\n20 8\n", 5, 0);
    EXPECT_FALSE(out.contains("nan", Qt::CaseInsensitive));
    EXPECT_EQ(column(out, 1), (std::vector<double>{8, 8, 8, 8, 8}));
}

TEST_F(Resampling, TimesOnTheGridAndSeveralColumns)
{
    // 0.1 accumulated ten times misses 1.0; the times are t0 + k * interval.
    QByteArray in = "# estação 1\n";
    for (int i = 0; i <= 10; ++i)
        in += QByteArray::number(i * 0.1, 'g', 17) + "\t" + QByteArray::number(i) + "\t" + QByteArray::number(-2 * i) +
              "\n";
    const QString out = run(in, 0.1, 0);
    EXPECT_TRUE(out.startsWith(QString::fromUtf8("# estação 1\n")));
    const auto times = column(out, 0);
    ASSERT_EQ(times.size(), 11u);
    EXPECT_DOUBLE_EQ(times.back(), 1.0);
    const auto second = column(out, 2);
    EXPECT_NEAR(second[5], -10, 1e-9);
    // A title line without "#" is skipped and not copied.
    EXPECT_EQ(run("tempo valor\n0 0\n10 10\n20 20\n", 10, 0, true), "0\t0\n10\t10\n20\t20\n");
}

TEST_F(Resampling, Parabolas)
{
    const QByteArray peak = "0 0\n10 10\n20 0\n30 0\n";
    const auto free = column(run(peak, 2.5, 3), 1);
    const auto limited = column(run(peak, 2.5, 2), 1);
    ASSERT_EQ(free.size(), limited.size());
    bool overshoots = false;
    for (std::size_t i = 0; i < free.size(); ++i) {
        EXPECT_GE(limited[i], -1e-12);
        EXPECT_LE(limited[i], 10 + 1e-12);
        overshoots = overshoots || free[i] < -1e-9 || free[i] > 10 + 1e-9;
    }
    EXPECT_TRUE(overshoots);
    EXPECT_NEAR(InterpolaValor(3, 5, 0, 10, 20, 0, 10, 0), 7.5, 1e-12);
}

TEST_F(Resampling, Errors)
{
    EXPECT_EQ(error("0\n1\n2\n", 1), "O arquivo deve ter mais de 2 colunas.");
    EXPECT_EQ(error("0 1\n1 2\nx 3\n4 5\n", 1), "Arquivo com formato incorreto. Erro encontrado na linha 3.");
    EXPECT_EQ(error("0 1\n\n4 5\n6 7\n", 1), "Arquivo com formato incorreto. Erro encontrado na linha 2.");
    EXPECT_EQ(error("0 1\n1 2\n2 3\n", 0), "O intervalo deve ser maior que zero.");
    EXPECT_EQ(error("0 1\n1 2\n2 3\n", -1), "O intervalo deve ser maior que zero.");
    EXPECT_EQ(error("0 1\n1 2\n", 1), QString::fromUtf8("O arquivo deve ter pelo menos três linhas de dados."));
}

// Each refusal says what is wrong: three rows of one time (the kind needs
// two different times, the parabolas three), a leading value that is no
// number (it read as a file of too few columns), and a last time before the
// first (it wrote an empty file and reported success).
TEST_F(Resampling, WhatIsWrongWithASeriesIsSaid)
{
    const QString in = dir.filePath("in.txt");
    const auto tempos = [&](int diferentes, int linhas, int precisa) {
        return QString::fromUtf8(
                   "Número de tempos diferentes no arquivo %1: %2, em %3 linhas de dados; a interpolação "
                   "escolhida precisa de pelo menos %4.")
            .arg(in)
            .arg(diferentes)
            .arg(linhas)
            .arg(precisa);
    };
    const auto decresce = [&](const char* ultimo, const char* primeiro) {
        return QString::fromUtf8("Os tempos do arquivo %1 devem crescer: o último (%2) é menor que o primeiro (%3).")
            .arg(in, ultimo, primeiro);
    };
    const struct {
        const char* serie;
        int tipo;
        QString recusa;
    } casos[] = {
        {"5 1\n5 2\n5 3\n", 0, tempos(1, 3, 2)},
        {"5 1\n5 2\n5 3\n", 3, tempos(1, 3, 3)},
        {"0 1\n1 2\n1 3\n", 3, tempos(2, 3, 3)},
        {"0 1\n1 2\n1 3\n", 2, tempos(2, 3, 3)},
        {"0 nan\n1 2\n2 3\n", 0,
         QString::fromUtf8("Arquivo com formato incorreto. Erro encontrado na linha 1: \"nan\" "
                           "não é um número.")},
        {"# estação\nx 1\n1 2\n2 3\n", 0,
         QString::fromUtf8("Arquivo com formato incorreto. Erro encontrado na linha 2: \"x\" não é um número.")},
        {"20 1\n10 2\n0 3\n", 0, decresce("0", "20")},
        {"20 1\n10 2\n0 3\n", 2, decresce("0", "20")},
        {"1e308 1\n0 2\n-1e308 3\n", 1, decresce("-1E308", "1E308")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.serie) + " kind " + std::to_string(c.tipo));
        EXPECT_EQ(error(c.serie, 1e300, c.tipo), c.recusa);
    }
    // Two different times are enough for the linear kind, a time column
    // with a text column after the values too.
    EXPECT_EQ(run("0 1\n0 3\n10 5\n", 5, 0), "0\t3\n5\t4\n10\t5\n");
    EXPECT_EQ(run("0 1 nan\n10 2 x\n20 3 y\n", 10, 0), "0\t1\n10\t2\n20\t3\n");
}

// The bound is on the values written, rows times columns: 3 lines of 500
// columns at an interval of 5 over 10 million seconds wrote 1 GB in 81 s.
TEST_F(Resampling, AnIntervalThatWouldMakeTooManyValuesIsRefusedBeforeAnyIsMade)
{
    const QString refused = QString::fromUtf8(
        "O intervalo dado geraria mais de 10000000 valores (linhas vezes colunas) no "
        "arquivo de saída. Use um intervalo maior.");
    QByteArray largas;
    for (const char* t : {"0", "5", "9999990"}) {
        largas += t;
        for (int c = 1; c < 500; ++c)
            largas += " " + QByteArray::number(c);
        largas += "\n";
    }
    QByteArray umaLinhaAMais = largas;
    umaLinhaAMais.replace("9999990", "100000"); // 20,001 rows of 500 columns
    for (int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(error("0 1\n1 2\n1e300 3\n", 1, kind), refused);
        EXPECT_EQ(error("-1e308 1\n0 2\n1e308 3\n", 1e300, kind), refused);
        EXPECT_EQ(error(largas, 5, kind), refused);
        EXPECT_EQ(error(umaLinhaAMais, 5, kind), refused);
        // Times 0 to 5,000,000 make 5,000,001 rows of 2 columns.
        EXPECT_EQ(error("0 1\n1 2\n5000000 3\n", 1, kind), refused);
    }
}

TEST_F(Resampling, TimesThatAStepOfTheIntervalCannotChangeAreRefusedNamingTheFile)
{
    // 1e308 + 5 is 1e308: the output time never passed the last one. Times
    // are written with 15 significant digits, so at 1e17 a step under 1000
    // would write two equal times.
    const struct {
        const char* serie;
        double intervalo;
        bool recusada;
    } casos[] = {
        {"1e308 1\n0 2\n1e308 3\n", 5, true},
        {"1e308 1\n0 2\n1e308 3\n", 60, true},
        {"-1e308 1\n0 2\n-1e308 3\n", 5, true},
        {"1e17 1\n1.00000000000005e17 2\n1.0000000000001e17 3\n", 1, true},
        {"1e17 1\n1.00000000000005e17 2\n1.0000000000001e17 3\n", 1000, false},
    };
    const QString refused = QString::fromUtf8(
                                "Os tempos do arquivo %1 são grandes demais para o intervalo dado: dois "
                                "tempos seguidos da saída seriam iguais. Use um intervalo maior.")
                                .arg(dir.filePath("in.txt"));
    for (const auto& c : casos)
        for (int kind : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(c.serie) + " at " + std::to_string(c.intervalo) + ", kind " +
                         std::to_string(kind));
            if (c.recusada) {
                EXPECT_EQ(error(c.serie, c.intervalo, kind), refused);
                continue;
            }
            const auto times = column(run(c.serie, c.intervalo, kind), 0);
            ASSERT_EQ(times.size(), 11u);
            for (std::size_t k = 1; k < times.size(); ++k)
                EXPECT_GT(times[k], times[k - 1]);
        }
}

// The progress is told every 65536 values; told to stop, the resampling
// raises an abort and leaves no output (a file already there stays as it was).
TEST_F(Resampling, ALongSeriesReportsItsProgressAndStopsWhenTold)
{
    const QString in = dir.filePath("longa.txt"), out = dir.filePath("longa-saida.txt");
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0 0 0 0\n40000 1 1 1\n80000 2 2 2\n");
    f.close();
    std::vector<std::pair<long, long>> reports;
    LeArquivoColunas(in, out, 1, 0, false, FormatSettings(), [&](long done, long total) {
        reports.emplace_back(done, total);
        return true;
    });
    EXPECT_EQ(reports,
              (std::vector<std::pair<long, long>>{{16384, 80001}, {32768, 80001}, {49152, 80001}, {65536, 80001}}));
    QFile o(out);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(o.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 80001);
    EXPECT_EQ(lines.back(), "80000\t2\t2\t2");
    o.close();

    for (bool existia : {false, true}) {
        SCOPED_TRACE(existia);
        QFile::remove(out);
        if (existia) {
            QFile antigo(out);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
        }
        reports.clear();
        EXPECT_THROW(LeArquivoColunas(in, out, 1, 0, false, FormatSettings(),
                                      [&](long done, long total) {
                                          reports.emplace_back(done, total);
                                          return reports.size() < 2;
                                      }),
                     corvane::EAbort);
        EXPECT_EQ(reports.size(), 2u);
        QFile saida(out);
        EXPECT_EQ(saida.exists(), existia);
        if (existia && saida.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(saida.readAll(), "antigo");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), existia ? 2 : 1) << "a partial output was left";
    }
}

TEST_F(Resampling, TimesOutOfOrderKeepTheirBrackets)
{
    // Each time is bracketed by the first row at or after it, as the rows
    // stand in the file.
    const QString out = run("0 0\n20 40\n10 10\n30 30\n", 5, 0);
    EXPECT_EQ(column(out, 1), (std::vector<double>{0, 10, 20, 30, 40, 25, 30}));
}

} // namespace
