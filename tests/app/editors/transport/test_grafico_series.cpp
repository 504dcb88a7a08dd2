// The series graphs of the transport editor on the graph program's recorded
// document: the columns, colours, symbols and names of each kind's series,
// the vertical title, the export options, the legend's columns and the node
// order.
#include "GraficoSeriesTransporte.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Runs the drawing code against a recorded graph application and reads the result back from the
// recording. SetUp installs a factory that keeps the application it makes in `grafico`; desenha
// writes a series file, draws it and returns the graph the tests inspect. Other tests call the
// column, option, legend and ordering functions directly, with no drawing.
class GraficoSeries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory is installed through a static call and its lambda captures this fixture, so
        // TearDown has to replace it before the fixture is destroyed.
        corvane::GraphProgram::setFactory([this] {
            grafico = std::make_shared<corvane::GraphApplication>();
            return grafico;
        });
    }
    void TearDown() override { corvane::GraphProgram::setFactory({}); }
    // Draws `p` from a series file of 12 columns and 3 rows.
    corvane::GraphGraph& desenha(TPedidoGraficoSeries p)
    {
        // `p` is a copy, so the caller's request never receives this path and can still be used
        // for labels and options afterwards.
        p.arquivo = dir.path(QStringLiteral("ESTACOES.TXT"));
        QFile f(p.arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Seg,Hora,dias,Data&Hora,a,b,c,d,e,f,g,h\n");
        // Each row has the header's 12 fields; only the first changes, giving 0, 3600 and 7200.
        for (int r = 0; r < 3; ++r)
            f.write(QByteArray::number(r * 3600) + ",1,2,3,4,5,6,7,8,9,10,11\n");
        f.close();
        TGrapher app;
        DesenhaGraficoSeries(app, p);
        // `grafico` stays null until the drawing code asks for an application. It also keeps the
        // recording alive once the local TGrapher is gone.
        EXPECT_TRUE(grafico);
        return grafico->Documents().item(1).Shapes().item(QStringLiteral("Graph 1"));
    }
    static QString tituloY(corvane::GraphGraph& g)
    {
        // The axes may come in either order: if axis 1 has axistype 1 the vertical one is axis 2,
        // otherwise it is axis 1 itself.
        const bool primeiroX = g.axis(1).integer(QStringLiteral("axistype")) == 1;
        return g.axis(primeiroX ? 2 : 1).text(QStringLiteral("title.text"));
    }
    std::shared_ptr<corvane::GraphApplication> grafico;
    shelltest::ScratchDir dir;
};

TEST_F(GraficoSeries, CohesiveStationsWithTheConcentrationOnly)
{
    TPedidoGraficoSeries p;
    p.tipoModelo = 20;
    p.rotulos = {QStringLiteral("Foz"), QStringLiteral("Barra")};
    p.linhas = 100;
    corvane::GraphGraph& g = desenha(p);
    ASSERT_EQ(g.plotCount(), 2);
    // This kind has three columns per station starting at 5, so the second station's concentration
    // is at 5 + 3 = 8.
    const int colunas[] = {5, 8}, cores[] = {6710886, 255}, simbolos[] = {35, 40};
    for (int k = 1; k <= 2; ++k) {
        corvane::GraphPlot& s = g.plot(k);
        EXPECT_EQ(s.yColumn(), colunas[k - 1]);
        EXPECT_EQ(s.xColumn(), 2); // hours
        EXPECT_EQ(s.integer(QStringLiteral("line.forecolor")), cores[k - 1]);
        EXPECT_EQ(s.integer(QStringLiteral("symbol.index")), simbolos[k - 1]);
        EXPECT_EQ(s.text(QStringLiteral("symbol.set")), QStringLiteral("GSI Default Symbols"));
        EXPECT_EQ(s.integer(QStringLiteral("symbolfreq")), 4); // Trunc(100 / 31.1 + 1)
        EXPECT_EQ(s.text(QStringLiteral("name")), p.rotulos[k - 1]);
    }
    EXPECT_EQ(tituloY(g).toStdString(), "Concentração");
    EXPECT_EQ(OpcoesGraficoSeries(p), 1);
}

TEST_F(GraficoSeries, TwoVariablesNameTheirSeriesAndLeaveTheVerticalTitleEmpty)
{
    TPedidoGraficoSeries p;
    p.tipoModelo = 20;
    p.deltaH = true;
    // One station with two variables still gives two plots, one per variable.
    p.rotulos = {QStringLiteral("Foz")};
    corvane::GraphGraph& g = desenha(p);
    ASSERT_EQ(g.plotCount(), 2);
    EXPECT_EQ(g.plot(1).text(QStringLiteral("name")).toStdString(), "Concentração: Foz");
    EXPECT_EQ(g.plot(2).text(QStringLiteral("name")).toStdString(), "Delta-H: Foz");
    EXPECT_EQ(g.plot(1).yColumn(), 5);
    EXPECT_EQ(g.plot(2).yColumn(), 6);
    EXPECT_EQ(tituloY(g), QString());
    // The options add up: 1 is the base and delta-H adds 2.
    EXPECT_EQ(OpcoesGraficoSeries(p), 3);
}

TEST_F(GraficoSeries, ColumnsOfEachKindAndTheExportOptions)
{
    // Kind 0 with the water age in days: station 2's concentration and age.
    TPedidoGraficoSeries p;
    p.idade = true;
    p.indiceTempo = 2;
    // Water age adds 16 to the base of 1 for time index 2 or 3, but 4 for index 0.
    EXPECT_EQ(OpcoesGraficoSeries(p), 17);
    p.indiceTempo = 3;
    EXPECT_EQ(OpcoesGraficoSeries(p), 17);
    p.indiceTempo = 0;
    EXPECT_EQ(OpcoesGraficoSeries(p), 5);
    // With age each station takes two columns: 5 + (2 - 1) * 2 = 7 for the concentration, and the
    // age follows at 8. Without age there is one per station, so station 3 is also at 7.
    EXPECT_EQ(ColunaSerieTransporte(0, true, 2, 0, 0), 7);
    EXPECT_EQ(ColunaSerieTransporte(0, true, 2, 3, 0), 8);
    EXPECT_EQ(ColunaSerieTransporte(0, false, 3, 0, 0), 7);
    EXPECT_EQ(ColunaSerieTransporte(20, false, 2, 2, 0), 10);
    // Five substances with the third disabled: four enabled columns per
    // station, the fourth substance at position 2 of them.
    EXPECT_EQ(ColunaSerieTransporte(5, false, 2, 2, 4), 11);
}

TEST_F(GraficoSeries, WaterQualitySeriesTakeTheColourAndUnitOfTheirSubstance)
{
    TPedidoGraficoSeries p;
    p.tipoModelo = 2;
    p.itens = {QStringLiteral("Salinidade"), QStringLiteral("OD")};
    p.substancias = {TTipoSubstancia::Sal, TTipoSubstancia::OD};
    // The unmarked substance gets no plot but keeps its column, so the two plots are OD at
    // stations A and B.
    p.marcados = {false, true};
    p.rotulos = {QStringLiteral("A"), QStringLiteral("B")};
    corvane::GraphGraph& g = desenha(p);
    ASSERT_EQ(g.plotCount(), 2);
    EXPECT_EQ(g.plot(2).text(QStringLiteral("name")).toStdString(), "OD (mg/L) B");
    EXPECT_EQ(g.plot(2).yColumn(), 8); // (2 - 1) * 2 + 1 + 5
    EXPECT_EQ(g.plot(2).integer(QStringLiteral("line.forecolor")), 16711680);
    EXPECT_EQ(tituloY(g).toStdString(), "OD");
}

TEST_F(GraficoSeries, LegendColumnsSymbolsAndNodeOrder)
{
    // The pairs sit on both sides of a step: 7 entries still fit two columns, 8 need three.
    const std::pair<int, int> legenda[] = {{2, 1}, {4, 2}, {7, 2}, {8, 3}, {12, 3}};
    for (const auto& [entradas, colunas] : legenda)
        EXPECT_EQ(ColunasLegendaSeries(entradas), colunas) << entradas;
    EXPECT_EQ(SimboloLinha(1), 3);
    EXPECT_EQ(SimboloLinha(38), 111);
    EXPECT_EQ(SimboloLinha(39), SimboloLinha(1));
    EXPECT_EQ(SimboloLinha(77), SimboloLinha(1));
    // Sorted as numbers: a node of seven digits after those of four.
    EXPECT_EQ(OrdenaNos({12, 7, 1003}), (std::vector<int>{7, 12, 1003}));
    // Sorted as text, 1234567 would come before 999999.
    EXPECT_EQ(OrdenaNos({1234567, 999999, 12}), (std::vector<int>{12, 999999, 1234567}));
}

TEST_F(GraficoSeries, TheProgramMissingRaisesItsMessage)
{
    // A factory that returns null plays the part of a program that is not installed, replacing the
    // one from SetUp.
    corvane::GraphProgram::setFactory([] { return std::shared_ptr<corvane::GraphApplication>(); });
    TGrapher app;
    TPedidoGraficoSeries p;
    try {
        DesenhaGraficoSeries(app, p);
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const std::exception& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()).toStdString(), "O Programa Grapher não esta instalado.");
    }
}

} // namespace
