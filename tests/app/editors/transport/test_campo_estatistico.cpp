// The statistics of a transport run over a window of result times, on result
// files written here: occurrence percentages, means, water age, the time a
// node reaches a target, the bed quantities of the cohesive kind, and the two
// outputs (the map program's text file and the result table).
#include "CampoEstatistico.h"
#include "ClientDataSet.h"
#include "MeshUnit.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

namespace {

using modeltest::doubleColumns;
using modeltest::writeResultFile;

class CampoEstatistico : public ::testing::Test {
protected:
    shelltest::ScratchDir dir;
    QString pasta() const { return dir.path(QStringLiteral("res")); }
    QString saida() const { return dir.path(QStringLiteral("saida.cds")); }
    // Nodes 1..n on a line, depth 10 + k.
    TNosEstatistico nos(int n) const
    {
        TNosEstatistico m;
        for (int k = 0; k < n; ++k) {
            m.x.push_back(100.0 + k);
            m.y.push_back(200.0 + k);
            m.z.push_back(10.0 + k);
        }
        return m;
    }
    // One "CON" file per time with the given concentration per node (and HCORR).
    void escreve(double t, const std::vector<double>& c, const std::vector<double>& h = {})
    {
        std::vector<std::vector<double>> linhas;
        for (std::size_t i = 0; i < c.size(); ++i)
            linhas.push_back({c[i], h.empty() ? 0.0 : h[i]});
        writeResultFile(pasta(), QStringLiteral("CON"), t, doubleColumns({"CONCENTRACAO", "HCORR"}), linhas);
    }
    TEntradaCampoEstatistico entrada(int tipo = 0) const
    {
        TEntradaCampoEstatistico e;
        e.tipoModelo = tipo;
        e.dt = 3600;
        e.pasta = pasta();
        e.saida = saida();
        e.variavel = QStringLiteral("CONCENTRACAO");
        return e;
    }
    // The column `nome` of the written table, by node.
    std::vector<double> coluna(const QString& nome) const
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(saida());
        const int c = ds.fieldIndex(nome);
        EXPECT_GE(c, 0) << nome.toStdString();
        std::vector<double> v;
        for (std::size_t r = 0; c >= 0 && r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, c));
        return v;
    }
};

TEST_F(CampoEstatistico, OccurrenceCountsTheTimesAtWhichTheClausesHoldJoinedLeftToRight)
{
    // Node 1 lies strictly between 1 and 5 at 5 of the 11 times; node 2 never.
    for (int j = 0; j <= 10; ++j)
        escreve(3600.0 * j, {j < 5 ? 3.0 : 7.0, 5.0});
    TEntradaCampoEstatistico e = entrada();
    e.ocorrencia = true;
    e.tFinal = 36000;
    e.clausulas = {{QStringLiteral("Concentração"), QStringLiteral(">"), 1, QStringLiteral("E")},
                   {QStringLiteral("Concentração"), QStringLiteral("<"), 5, QString()}};
    int passos = -1, mensagens = 0;
    TAguardeEstatistico ag;
    ag.abre = [&](int n) { passos = n; };
    ag.passo = [&](const QString& m) {
        if (mensagens++ == 1) {
            EXPECT_EQ(m.toStdString(), "Recuperando valores no tempo: 3600.0000");
        }
    };
    const TExtremosEstatistico r = CalculaCampoEstatistico(e, nos(2), {}, ag);
    EXPECT_EQ(passos, 10);
    EXPECT_EQ(mensagens, 11);
    const auto p = coluna(QStringLiteral("PROBABILIDADE"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0], 5.0 / 11 * 100, 1e-9);
    EXPECT_EQ(p[1], 0.0);
    EXPECT_EQ(r.numNos, 2);
    EXPECT_NEAR(r.maximo, 45.4545, 1e-3);
    EXPECT_EQ(r.minimo, 0.0);
    EXPECT_EQ(coluna(QStringLiteral("NO")), (std::vector<double>{1, 2}));
    EXPECT_EQ(coluna(QStringLiteral("X")), (std::vector<double>{100, 101}));

    // An OR link: above 6 or below 4 holds at every time for node 1.
    e.clausulas = {{QStringLiteral("Concentração"), QStringLiteral(">="), 6, QStringLiteral("OU")},
                   {QStringLiteral("Concentração"), QStringLiteral("<="), 4, QString()}};
    CalculaCampoEstatistico(e, nos(2), {});
    EXPECT_EQ(coluna(QStringLiteral("PROBABILIDADE"))[0], 100.0);
}

TEST_F(CampoEstatistico, OccurrenceOfOneTimeGivesAllOrNothingAndAnEmptyFilterIsRefusedFirst)
{
    escreve(7200, {2, 9});
    TEntradaCampoEstatistico e = entrada();
    e.ocorrencia = true;
    e.tInicial = e.tFinal = 7200;
    e.clausulas = {{QStringLiteral("Concentração"), QStringLiteral("<"), 5, QString()}};
    CalculaCampoEstatistico(e, nos(2), {});
    EXPECT_EQ(coluna(QStringLiteral("PROBABILIDADE")), (std::vector<double>{100, 0}));

    // No clause: the message before any file is read (the window's times
    // have no files here).
    e.clausulas.clear();
    e.tInicial = e.tFinal = 99999;
    try {
        CalculaCampoEstatistico(e, nos(2), {});
        FAIL() << "an empty filter was accepted";
    } catch (const std::exception& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()), QString::fromUtf8(textos_estatistico::kSemClausulas));
    }
    // A missing result file fails with its error.
    e.clausulas = {{QStringLiteral("Concentração"), QStringLiteral("<"), 5, QString()}};
    EXPECT_ANY_THROW(CalculaCampoEstatistico(e, nos(2), {}));
}

TEST_F(CampoEstatistico, WaterAgeAndMeanOverTheWindow)
{
    // Node 1: mean 0.1 (one tenfold decay); node 2: mean 0 stays 0.
    escreve(0, {0.05, 0});
    escreve(3600, {0.15, 0});
    TEntradaCampoEstatistico e = entrada();
    e.media = true;
    e.tFinal = 3600;
    e.tipoResultado = treIdadeAgua;
    e.T90 = 86400;
    e.unidade = 3600;
    CalculaCampoEstatistico(e, nos(2), {});
    const auto v = coluna(QStringLiteral("IDADEAGUA"));
    EXPECT_NEAR(v[0], 24.0, 1e-5);
    EXPECT_EQ(v[1], 0.0);

    // Without the mean: the value of the first time alone.
    e.media = false;
    e.tipoResultado = treValor;
    CalculaCampoEstatistico(e, nos(2), {});
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CS"))[0], 0.05);
}

TEST_F(CampoEstatistico, TimeToTargetInterpolatesTheCrossingBetweenTwoResultTimes)
{
    // Node 1 rises 40 -> 60 across 50 between 3600 and 7200 s; node 2 never
    // reaches 50; node 3 is past it at the window's first time; node 4 starts
    // at 0 (no division by its value).
    escreve(3600, {40, 10, 55, 0});
    escreve(7200, {60, 20, 70, 100});
    TEntradaCampoEstatistico e = entrada();
    e.tInicial = 3600;
    e.tFinal = 7200;
    e.tipoResultado = treTempoAlvo;
    e.alvo = 50;
    e.unidade = 3600;
    CalculaCampoEstatistico(e, nos(4), {});
    const auto t = coluna(QStringLiteral("TEMPO"));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(t[0], 5400.0 / 3600, 1e-12);
    EXPECT_NEAR(t[1], (7200.0 + 3600) / 3600, 1e-12);
    EXPECT_NEAR(t[2], 1.0, 1e-12);
    EXPECT_NEAR(t[3], (3600 + 0.5 * 3600) / 3600.0, 1e-12);

    // Falling to 50: node 2 never (stays below) ... it is below from the start.
    e.subindo = false;
    CalculaCampoEstatistico(e, nos(4), {});
    const auto f = coluna(QStringLiteral("TEMPO"));
    EXPECT_NEAR(f[0], 3600.0 / 3600, 1e-12); // 40 is already at or below 50
    EXPECT_NEAR(f[2], 3.0, 1e-12);           // 55 and 70 never fall to 50
}

TEST_F(CampoEstatistico, CohesiveBedQuantitiesUseEachNodesDepthAndDryMass)
{
    escreve(0, {1, 2, 3}, {0.1, -0.2, 1e-9});
    escreve(3600, {1, 2, 3}, {0.3, -0.4, 2e-9});
    TEntradaCampoEstatistico e = entrada(20);
    e.texto = true;
    e.media = true;
    e.tFinal = 3600;
    e.referencia = 1;
    const auto massa = [](int no) { return no == 1 ? 1000.0 : 0.0; }; // node 2 lies in no region
    struct Caso {
        int tipo;
        double no1, no2;
    };
    // Means over the two times: H of node 1 is 0.2, of node 2 -0.3; depth 10, 11.
    const Caso casos[] = {
        {treDeltaH, 0.2 + 1, -0.3 + 1},       {treDeltaZ, -0.2 + 1, 0.3 + 1}, {treBatimetria, 10.2 + 1, 10.7 + 1},
        {treCotaFundo, -10.2 + 1, -10.7 + 1}, {treMassaDepositada, -200, 0},
    };
    e.saida = dir.path(QStringLiteral("campo.txt"));
    for (const Caso& c : casos) {
        e.tipoResultado = c.tipo;
        const TExtremosEstatistico r = CalculaCampoEstatistico(e, nos(3), massa);
        QFile f(e.saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(l.size(), 4) << "type " << c.tipo;
        EXPECT_EQ(l[0].toStdString(), "X,Y,C");
        EXPECT_NEAR(l[1].section(QLatin1Char(','), 2).toDouble(), c.no1, 1e-3) << "type " << c.tipo;
        EXPECT_NEAR(l[2].section(QLatin1Char(','), 2).toDouble(), c.no2, 1e-3) << "type " << c.tipo;
        EXPECT_NEAR(r.maximo, std::max({c.no1, c.no2, l[3].section(QLatin1Char(','), 2).toDouble()}), 1e-3);
    }
    // The deposited mass of node 3 (1.5e-9 m in no region) is 0, printed as 0.
    e.tipoResultado = treDeltaH;
    e.referencia = 0;
    CalculaCampoEstatistico(e, nos(3), massa);
    QFile f(e.saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))[3].toStdString(),
              "1.0200000000E+02,2.0200000000E+02,0.0000E+00");
}

TEST_F(CampoEstatistico, CohesiveTableCarriesTheLastBedChangeAndItsMass)
{
    escreve(0, {1e-9, 2, 3}, {0.5, 0.5, 0.5});
    escreve(3600, {4e-9, 2, 3}, {0.25, -3e-9, 0.5});
    TEntradaCampoEstatistico e = entrada(20);
    e.media = true;
    e.tFinal = 3600;
    const auto massa = [](int no) { return no == 3 ? 0.0 : 800.0; };
    CalculaCampoEstatistico(e, nos(3), massa);
    EXPECT_EQ(coluna(QStringLiteral("CS"))[0], 0.0); // mean 2.5e-9 prints as 0
    EXPECT_EQ(coluna(QStringLiteral("DELTAH")), (std::vector<double>{0.25, 0, 0.5}));
    EXPECT_EQ(coluna(QStringLiteral("MASSA")), (std::vector<double>{-200, 0, 0}));
}

TEST_F(CampoEstatistico, TextFileWritesTheThreeMasksWithADecimalPoint)
{
    escreve(0, {1234.5, -0.000012345});
    TEntradaCampoEstatistico e = entrada();
    e.texto = true;
    e.saida = dir.path(QStringLiteral("CONCENTRACAO.TXT"));
    TNosEstatistico m = nos(2);
    m.x[0] = 345678.125;
    m.y[0] = -7456123.5;
    CalculaCampoEstatistico(e, m, {});
    QFile f(e.saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(),
              "X,Y,C\n3.4567812500E+05,-7.4561235000E+06,1.2345E+03\n1.0100000000E+02,2.0100000000E+02,-1.2345E-05\n");
}

TEST_F(CampoEstatistico, WaterQualityClausesTestTheSubstanceOfTheirItem)
{
    // Kind 9: the third item (code 11) is organic carbon, the fourth (code
    // 16) the oxygen below saturation.
    const auto campos = doubleColumns({"CONC_SALINIDADE", "CONC_TEMPERATURA", "CONC_OD", "CONC_CARBORG"});
    writeResultFile(pasta(), QStringLiteral("CON"), 0, campos, {{30, 20, 8, 3}, {30, 20, 4, 12}});
    TEntradaCampoEstatistico e = entrada(9);
    e.ocorrencia = true;
    e.tiposClausula = {QStringLiteral("Salinidade"), QStringLiteral("Temperatura"), QStringLiteral("COD"),
                       QStringLiteral("OD - ODsat")};
    e.substanciasClausula = {TTipoSubstancia::Sal, TTipoSubstancia::Temp, TTipoSubstancia::CarbonoOrganico,
                             TTipoSubstancia::ODSat};
    e.altitude = 0;
    e.clausulas = {{QStringLiteral("COD"), QStringLiteral(">"), 10, QString()}};
    CalculaCampoEstatistico(e, nos(2), {});
    EXPECT_EQ(coluna(QStringLiteral("PROBABILIDADE")), (std::vector<double>{0, 100}));

    const double deficit = ODSaturacao(8, 20, 30, 0);
    e.clausulas = {{QStringLiteral("OD - ODsat"), QStringLiteral(">="), deficit, QString()}};
    CalculaCampoEstatistico(e, nos(2), {});
    EXPECT_EQ(coluna(QStringLiteral("PROBABILIDADE")), (std::vector<double>{100, 0}));

    // The value of a summed substance and of the deficit as a variable.
    e.ocorrencia = false;
    e.variavel = QStringLiteral("CONC_OD-ODSAT");
    CalculaCampoEstatistico(e, nos(2), {});
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CS"))[0], deficit); // the node value in the third column
}

} // namespace
