// Boundary series exports.
#include "FronteiraFixture.h"
#include "ImportaFronteira.h"

using namespace hydrotest;

namespace {

// Fixture that starts every test with a fresh model 12 on mesh 1 whose boundary tables hold no
// series, so an export shows just the rows that valores adds.
class Exporta : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        LancaLinhasModeloNovo(conn(), 12, 1);
    }
    // Stores steps 1 to n for one node, each valued no + k/8: node 5 at step 2 gives 5.25. Eighths
    // are exact in binary, so the expected texts stay short and exact. n must be at least 1, or
    // the INSERT has no rows.
    void valores(const char* tabela, int no, int n)
    {
        QStringList v;
        for (int k = 1; k <= n; ++k)
            v << QStringLiteral("(12, 1, %1, %2, %3)").arg(no).arg(k).arg(no + k / 8.0, 0, 'g', 17);
        exec(QStringLiteral("INSERT INTO %1 VALUES ").arg(tabela) + v.join(QLatin1Char(',')));
    }
};

TEST_F(Exporta, LandSeriesRoundTrip)
{
    EXPECT_TRUE(TextoExportacao(SeriesTerra(12)).isEmpty());
    for (int no : {1, 2, 3})
        valores("VALORFRONTEIRATERRA", no, 24);
    const QByteArray texto = TextoExportacao(SeriesTerra(12));
    const QList<QByteArray> linhas = texto.split('\n');
    ASSERT_EQ(linhas.size(), 26); // 25 lines, each ended by CR LF
    EXPECT_EQ(linhas[0], "3\t1\t2\t3\r");
    EXPECT_EQ(linhas[1], "1\t1.125\t2.125\t3.125\r");
    const QString arquivo = scratch.path(QStringLiteral("terra.txt"));
    GravaExportacao(arquivo, texto);
    QStringList lidas;
    // trimmed drops the CR, and the empty piece after the last LF is skipped.
    for (const QByteArray& l : linhas)
        if (!l.isEmpty())
            lidas << QString::fromLatin1(l).trimmed();
    ASSERT_TRUE(ImportaSeriesTerra(12, 1, lidas).ok());
    EXPECT_EQ(TextoExportacao(SeriesTerra(12)), texto);
}

TEST_F(Exporta, LinesRunToTheLongestSeries)
{
    valores("ELEVACAOFRONTEIRAABERTA", 5, 2);
    valores("ELEVACAOFRONTEIRAABERTA", 10, 3);
    // Node 15 has no rows but keeps a blank column; node 5 ends at step 2.
    EXPECT_EQ(TextoExportacao(SeriesAbertas(12, 1, false, 5)),
              "3\t5\t10\t15\r\n1\t5.125\t10.125\t\r\n2\t5.25\t10.25\t\r\n3\t\t10.375\t\r\n");
    EXPECT_EQ(TextoExportacao(SeriesAbertas(12, 1, true, 5)), "1\t5\r\n1\t5.125\r\n2\t5.25\r\n");
}

} // namespace
