// The graphs and map numbers of the 1D hydrodynamic results: symbol
// frequency and symbols, legend columns, the graph drawn in a recording
// graph program, the isoline quantities and the arrow settings.
#include "GraficosPradun.h"
#include "GraficosResultado.h"

#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Graficos1D, SymbolFrequencySymbolsAndLegendColumns)
{
    // The pairs sit on both sides of each step: up to 31 points every one gets a symbol, 32 to 62
    // every second, and 63 starts every third. Zero points still give 1, so the frequency is never
    // 0 in these cases.
    for (const auto& [n, f] : {std::pair{31, 1}, {32, 2}, {62, 2}, {63, 3}, {0, 1}})
        EXPECT_EQ(FrequenciaSimbolo(n), f) << n;
    // Series numbers start at 1 and the table has 38 symbols, so series 39 takes the symbol of
    // series 1.
    EXPECT_EQ(SimboloSerie1D(1), 35);
    EXPECT_EQ(SimboloSerie1D(14), 59);
    EXPECT_EQ(SimboloSerie1D(15), 32);
    EXPECT_EQ(SimboloSerie1D(38), 143);
    EXPECT_EQ(SimboloSerie1D(39), SimboloSerie1D(1)) << "past the table the symbols start over";
    // The column count changes between 2 and 3 entries and again between 7 and 8; 20 entries still
    // use three columns.
    for (const auto& [e, c] : {std::pair{1, 1}, {2, 1}, {3, 2}, {7, 2}, {8, 3}, {20, 3}})
        EXPECT_EQ(ColunasLegenda1D(e), c) << e << " entries";
    EXPECT_EQ(TituloEixoTempo1D(2), "Tempo (dias)");
    EXPECT_EQ(TituloEixoTempo1D(3), "Data");
}

TEST(Graficos1D, MapQuantitiesArrowsAndMessages)
{
    const TIsolinha1D t = Isolinha1D(3);
    EXPECT_EQ(t.coluna, 8);
    EXPECT_EQ(t.faixa, 5);
    EXPECT_EQ(t.arquivoGrade, "Tensão no fundo.GRD");
    EXPECT_EQ(Isolinha1D(2).arquivoGrade, "Vazão.GRD") << "the item text trimmed";
    EXPECT_EQ(Isolinha1D(0).coluna, 3);
    EXPECT_EQ(SimboloVetor1D(true), 60);
    EXPECT_EQ(SimboloVetor1D(false), 57);
    // With the first flag false, the four limits passed in are ignored: sizes run from 0 to 1 and
    // values from 0 to the last argument, 1.75. With it true, as in the later call, the mode
    // becomes 3.
    const TEscalaVetor1D livre = EscalaVetor1D(false, true, 0.2, 0.8, 0.1, 0.9, 1.75);
    EXPECT_EQ(livre.modo, 2);
    EXPECT_EQ(livre.tamanhoMinimo, 0);
    EXPECT_EQ(livre.tamanhoMaximo, 1);
    EXPECT_EQ(livre.valorMinimo, 0);
    EXPECT_EQ(livre.valorMaximo, 1.75);
    EXPECT_EQ(livre.ultimo, 4);
    EXPECT_EQ(EscalaVetor1D(true, true, 0.2, 0.8, 0.1, 0.9, 1.75).modo, 3);
    EXPECT_EQ(TextoCampoConstante1D(0.5), "Não será gerado os vetores pois o campo é constante e igual a 0.5.");
    EXPECT_TRUE(TextoIsolinhasUniformes1D(QStringLiteral("3600.000")).startsWith("No tempo 3600.000, todos os"));
}

class Grafico1DPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory keeps a shared pointer to the program it creates, so a test can inspect the
        // documents and recorded calls after drawing. The pointer stays null until a graph asks
        // for the program.
        corvane::GraphProgram::setFactory([this] {
            grapher = std::make_shared<corvane::GraphApplication>();
            return grapher;
        });
        planilha = pasta.filePath(QStringLiteral("ESTACOES1D.TXT"));
        QFile f(planilha);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Four time columns come first, then six quantities for each of 15 stations, 94 columns in
        // all. The plot column numbers expected in the tests depend on this layout.
        QStringList cab{"Seg", "Hora", "dias", "Data&Hora"};
        for (int k = 0; k < 15 * 6; ++k)
            cab << QStringLiteral("C%1").arg(k);
        f.write(cab.join(',').toUtf8() + "\n");
        // Forty data rows, each cell holding row plus column, so every column is numeric and rises
        // steadily.
        for (int r = 0; r < 40; ++r) {
            QStringList l;
            for (int k = 0; k < 4 + 15 * 6; ++k)
                l << QString::number(r + k);
            f.write(l.join(',').toUtf8() + "\n");
        }
    }
    // The factory captures this fixture, so it must be cleared before the fixture is destroyed.
    void TearDown() override { corvane::GraphProgram::setFactory({}); }
    // Gives the first graph of the newest document; call it only after a graph has been drawn,
    // since grapher is null before that.
    corvane::GraphGraph& grafico() { return *grapher->documents().back()->graphs().front(); }

    QTemporaryDir pasta;
    QString planilha;
    std::shared_ptr<corvane::GraphApplication> grapher;
    TGrapher app;
};

TEST_F(Grafico1DPrograma, StationsPlotTheirQuantitiesWithTheirSymbolsAndTheTimeAxis)
{
    TPedidoGrafico1D p;
    p.planilha = planilha;
    // The names carry blanks on both sides, and the expected "E14" shows that they are trimmed for
    // the legend.
    for (int j = 1; j <= 15; ++j)
        p.nomes << QStringLiteral(" E%1 ").arg(j);
    // Switches on the first and third of the six quantities, so 15 stations give the 30 plots
    // expected below.
    p.quantidades = {true, false, true, false, false, false};
    p.linhas = 40;
    p.tempoInicial = 3600;
    GraficoGrapher1D(app, p);
    corvane::GraphGraph& g = grafico();
    ASSERT_EQ(g.plotCount(), 30);
    // Plots go station by station, elevation then discharge, so station 14 starts at 2 * 13 + 1 =
    // 27.
    corvane::GraphPlot& e14 = g.plot(27); // elevation of the fourteenth station
    EXPECT_EQ(e14.displayName(), "Elevação : E14");
    EXPECT_EQ(e14.integer("symbol.index"), 59);
    // Four time columns precede the data and columns count from 1, so station 14's elevation is in
    // 6 * 13 + 5 = 83. The discharge of station 1 lies two further than its elevation, in 7.
    EXPECT_EQ(e14.yColumn(), 6 * 13 + 5);
    EXPECT_EQ(e14.xColumn(), 2) << "hours";
    // The 40 rows fall in the 32 to 62 band, so every second point is marked.
    EXPECT_EQ(e14.integer("symbolFreq"), 2);
    EXPECT_EQ(g.plot(29).integer("symbol.index"), 32);
    EXPECT_EQ(g.plot(2).displayName(), "Vazão : E1");
    EXPECT_EQ(g.plot(2).yColumn(), 7);
    EXPECT_EQ(g.plot(1).integer("line.forecolor"), 128 * 256 + 64 * 65536);
    ASSERT_EQ(g.legendCount(), 1);
    EXPECT_EQ(g.legend(1).titleText(), "Séries Temporais");
    // The axis limits are checked through the recorded calls: the time axis must start at the
    // request's initial time of 3600, while the Y axis is edited without limits.
    const QString c = grapher->callTexts().join('\n');
    EXPECT_TRUE(c.contains("EditAxis(Graph 1:X Axis 1, , , , , , , , , , , 3600, 79200)")) << c.toStdString();
    EXPECT_TRUE(c.contains("EditAxis(Graph 1:Y Axis 1)"));
}

TEST_F(Grafico1DPrograma, SectionsNameTheirSeriesBySection)
{
    TPedidoGrafico1D p;
    p.planilha = planilha;
    p.nomes = {"S3"};
    // By section, the series name gains "Seção" before the section's own name. Quantities are left
    // at their default, which draws the elevation alone.
    p.porSecao = true;
    // Time type 0 reads the first column, seconds, where the default used in the test above reads
    // the second.
    p.tipoTempo = 0;
    p.linhas = 10;
    GraficoGrapher1D(app, p);
    ASSERT_EQ(grafico().plotCount(), 1);
    EXPECT_EQ(grafico().plot(1).displayName(), "Elevação : Seção S3");
    EXPECT_EQ(grafico().plot(1).xColumn(), 1);
    EXPECT_EQ(grafico().legend(1).integer("ColumnCount"), 1);
}

} // namespace
