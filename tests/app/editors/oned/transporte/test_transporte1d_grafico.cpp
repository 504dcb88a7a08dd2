// The 1D transport time-series graph in a recording graph program: the
// call sequence, the series' columns from the output column list, their
// colours, symbols and names, the legend and the page set-up's fallback.
#include "GraficoTransp1D.h"

#include "CoresSeries.h"
#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class GraficoTransp1D : public ::testing::Test {
protected:
    void SetUp() override
    {
        corvane::GraphProgram::setFactory([this] {
            grapher = std::make_shared<corvane::GraphApplication>();
            return grapher;
        });
        // A worksheet wide enough for every column a test asks for.
        p.arquivo = pasta.filePath(QStringLiteral("ESTACOES1D.TXT"));
        QFile f(p.arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList cab{"Seg", "Hora", "dias", "Data&Hora"};
        for (int k = 0; k < 60; ++k)
            cab << QStringLiteral("C%1").arg(k);
        f.write(cab.join(',').toUtf8() + "\n");
        for (int r = 0; r < 40; ++r) {
            QStringList l;
            for (int k = 0; k < 64; ++k)
                l << QString::number(r + k);
            f.write(l.join(',').toUtf8() + "\n");
        }
    }
    void TearDown() override { corvane::GraphProgram::setFactory({}); }
    corvane::GraphGraph& grafico() { return *grapher->documents().back()->graphs().front(); }
    std::vector<std::pair<int, int>> colunas()
    {
        std::vector<std::pair<int, int>> r;
        for (int i = 1; i <= grafico().plotCount(); ++i)
            r.emplace_back(grafico().plot(i).xColumn(), grafico().plot(i).yColumn());
        return r;
    }
    // The items of a kind's value-type list in list order, each ticked as asked.
    static std::vector<TItemTipoValor1D> itens(const char* codigos, const char* marcados)
    {
        std::vector<TItemTipoValor1D> r;
        for (int i = 0; codigos[i]; ++i)
            r.push_back({QStringLiteral("V%1").arg(QLatin1Char(codigos[i])), QLatin1Char(codigos[i]), true,
                         QByteArray(marcados).contains(codigos[i])});
        return r;
    }

    QTemporaryDir pasta;
    TPedidoGraficoTransp1D p;
    std::shared_ptr<corvane::GraphApplication> grapher;
    TGrapher app;
};

TEST_F(GraficoTransp1D, GenericKindWithWaterAgeDrawsTheCallSequence)
{
    p.opcoes = {0, 0, 0, true};
    p.nomes = {" A ", "Ponte B"};
    p.tipoTempo = 1;
    p.linhas = 40;
    p.tempoInicial = 3600;
    GraficoGrapherTransp1D(app, p);

    using C = std::vector<std::pair<int, int>>;
    EXPECT_EQ(colunas(), (C{{2, 5}, {2, 6}, {2, 7}, {2, 8}}));
    const int cores[] = {6710886, 255, 6684774, 3381708};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(grafico().plot(i).integer("line.forecolor"), cores[i - 1]) << "series " << i;
    EXPECT_EQ(grafico().plot(1).displayName(), QString::fromUtf8("Concentração (mg/L) A"));
    EXPECT_EQ(grafico().plot(4).displayName(), QString::fromUtf8("Idade da Água - Concentração (mg/L) Ponte B"));
    EXPECT_EQ(grafico().plot(3).integer("symbol.index"), 32 + 8) << "the second row's symbol";
    EXPECT_EQ(grafico().plot(1).integer("symbolFreq"), 2);

    // The calls in their order, the page first and the document shown last.
    const QStringList c = grapher->callTexts();
    const QString todas = c.join('\n');
    QStringList ordem = {"PageUnits",
                         "Orientation",
                         "AddLinePlotGraph",
                         "AddLinePlot",
                         "symbolFreq",
                         "Reloadworksheets",
                         "addLegend",
                         "EditAxis(Graph 1:Y Axis 1)",
                         "EditAxis(Graph 1:X Axis 1, , , , , , , , , , , 3600, 79200)",
                         "clipping",
                         "Maximize",
                         "ViewFitToWindow"};
    qsizetype de = 0;
    for (const QString& o : ordem) {
        const qsizetype em = todas.indexOf(o, de);
        EXPECT_GE(em, 0) << o.toStdString() << " missing or out of order in\n" << todas.toStdString();
        if (em >= 0)
            de = em;
    }
    EXPECT_TRUE(todas.contains("GSI Default Symbols")) << todas.toStdString();
    EXPECT_EQ(grafico().legend(1).integer("ColumnCount"), 2) << "four entries";
}

TEST_F(GraficoTransp1D, ValueTypesPlotTheColumnsOfTheList)
{
    struct Caso {
        const char* nome;
        int tipo, sal, temp;
        bool porSecao;
        const char* codigos;
        const char* marcados;
        std::vector<std::pair<int, int>> esperado; // (x, y) per series
        std::vector<int> cores;
    };
    const Caso casos[] = {
        // Salinity not computed: its item draws nothing; temperature of station i on 5 + (i − 1).
        {"kind 5, stations", 5, 0, 1, false, "ST", "ST", {{2, 5}, {2, 6}, {2, 7}}, {255, 255, 255}},
        // The section file keeps both: temperature of section i on 5 + 2(i − 1) + 1.
        {"kind 5, sections", 5, 0, 1, true, "ST", "T", {{2, 6}, {2, 8}, {2, 10}}, {255, 255, 255}},
        // Kind 8 lists chlorophyll before zooplankton; the file holds zooplankton first (10 columns).
        {"kind 8",
         8,
         0,
         0,
         false,
         "ANGKLIFPCZ",
         "CZ",
         {{2, 14}, {2, 24}, {2, 34}, {2, 13}, {2, 23}, {2, 33}},
         {3381504, 3381504, 3381504, 16750950, 16750950, 16750950}},
        // Kind 1: OD minus saturation after OD and DBO; the sums by their own colour.
        {"kind 1",
         1,
         1,
         1,
         false,
         "STODXANGKLIFPZC",
         "XK",
         {{2, 9}, {2, 24}, {2, 39}, {2, 13}, {2, 28}, {2, 43}},
         {128, 128, 128, 128, 128, 128}},
    };
    for (const Caso& c : casos) {
        p.opcoes = {c.tipo, c.sal, c.temp, false};
        p.porSecao = c.porSecao;
        p.nomes = {"E1", "E2", "E3"};
        p.itens = itens(c.codigos, c.marcados);
        if (c.sal != 1 && QByteArray(c.codigos).startsWith('S'))
            p.itens[0].habilitado = false;
        const auto series = SeriesGraficoTransp1D(p);
        std::vector<std::pair<int, int>> xy;
        std::vector<int> cores;
        for (const auto& s : series) {
            xy.emplace_back(s.x, s.y);
            cores.push_back(s.cor);
        }
        EXPECT_EQ(xy, c.esperado) << c.nome;
        EXPECT_EQ(cores, c.cores) << c.nome;
    }
    p.porSecao = true;
    p.opcoes = {5, 0, 1, false};
    p.itens = itens("ST", "T");
    p.nomes = {"S 2"};
    ASSERT_EQ(SeriesGraficoTransp1D(p).size(), 1u);
    EXPECT_EQ(SeriesGraficoTransp1D(p)[0].nome, QString::fromUtf8("VT (°C) Seção S 2"));
}

TEST_F(GraficoTransp1D, LegendColumnsAndThePageSetupFallback)
{
    // Nine series (three types, three stations) ask for three legend columns; three for two.
    p.opcoes = {1, 1, 1, false};
    p.nomes = {"E1", "E2", "E3"};
    p.itens = itens("STODXANGKLIFPZC", "SOA");
    GraficoGrapherTransp1D(app, p);
    EXPECT_EQ(grafico().plotCount(), 9);
    EXPECT_EQ(grafico().legend(1).integer("ColumnCount"), 3);

    p.itens = itens("STODXANGKLIFPZC", "T");
    // A program that refuses the page's properties gets the set-up methods.
    GraficoGrapherTransp1D(app, p, [](corvane::GraphObject&, const QString&, const QVariant&) {
        throw std::runtime_error("no such property");
    });
    EXPECT_EQ(grafico().legend(1).integer("ColumnCount"), 2);
    const QString c = grapher->callTexts().join('\n');
    EXPECT_TRUE(c.contains("PageSetup(1, 9, 2.5, 2.5, 2.5, 2.5, true)")) << c.toStdString();
    EXPECT_TRUE(c.contains("PageSetup(1, -1, 2.5, 2.5, 2.5, 2.5, true, 21, 29.7)")) << c.toStdString();
}

TEST_F(GraficoTransp1D, MissingGraphProgramRaisesItsMessage)
{
    corvane::GraphProgram::setFactory([] { return std::shared_ptr<corvane::GraphApplication>(); });
    p.nomes = {"E1"};
    try {
        GraficoGrapherTransp1D(app, p);
        FAIL() << "a graph without the program";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("O Programa Grapher não esta instalado."));
    }
}

TEST(CoresSeries, TheTableStartsOverAfterFiftyColours)
{
    EXPECT_EQ(CoresSeries(0), 6710886);
    EXPECT_EQ(CoresSeries(49), 16751052);
    EXPECT_EQ(CoresSeries(50), CoresSeries(0));
    EXPECT_EQ(CoresSeries(53), 3381708);
}

} // namespace
