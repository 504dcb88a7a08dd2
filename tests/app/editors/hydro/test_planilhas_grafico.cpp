// Result graphs end to end: the series writers write the worksheet from a
// synthetic result folder, the recording graph program plots its columns.
#include "GeraGraficoGrapher.h"
#include "PlanilhasGrafico.h"
#include "SeriesFixture.h"

#include "GraphProgram.h"
#include "Grapher.h"
#include "PlainChoices.h"

#include <QWidget>

namespace {

using seriestest::LinhaE2D;
using seriestest::SeriesFixture;
using seriestest::ValoresM;

// Takes result graphs from synthetic series files to plotted curves without a real graph program
// or a user. The tests write result files and fill the sources, the worksheet writer built from
// those sources supplies the columns, and the generator plots them in a recording application. The
// dialog is accepted at once, so its choices must be set before the generator runs. The recorded
// graph can be read only after that run, because the factory creates the application on demand.
class PlanilhasGrafico : public SeriesFixture {
protected:
    // Declared before the dialog it parents: members are destroyed in reverse order, so the dialog
    // goes first and is not deleted by its parent.
    QWidget janela;
    TDialogoGrapherPerfil d{&janela};
    std::shared_ptr<corvane::GraphApplication> grapher;
    TGrapher app;
    TContextoGrafico c;
    TFontesPlanilha fontes;

    void SetUp() override
    {
        SeriesFixture::SetUp();
        corvane::GraphProgram::setFactory([this] {
            grapher = std::make_shared<corvane::GraphApplication>();
            return grapher;
        });
        fontes.contexto = ctx;
        c.arquivoEstacoes = caminho(QStringLiteral("ESTACOES.TXT"));
        c.arquivoNos = caminho(QStringLiteral("NONODAL.TXT"));
        // Stands in for showing the dialog: it answers OK at once, so the state the test left in
        // it decides the graph.
        c.executa = [](TDialogoGrapherPerfil&) { return TModalResult(mrOk); };
        // Nodes count from 1 and the coordinate vectors from 0, so node 3 reads index 2.
        c.metricoNo = [this](int no) { return std::pair{xc[std::size_t(no - 1)], yc[std::size_t(no - 1)]}; };
        fontes.estacoes = [](const QStringList& nomes) {
            TEstacaoArray e;
            for (const QString& n : nomes) // station "A" on node 1, "B" on node 15
                e.push_back(
                    {n, n == "A" ? 1 : 2, 0, n == "A" ? 1 : 15, 0, n == "A" ? 0.0 : 200.0, n == "A" ? 0.0 : 100.0});
            return e;
        };
    }
    void TearDown() override { corvane::GraphProgram::setFactory({}); }

    // Takes the newest document, so after a second generation in the same test this gives the
    // second graph.
    corvane::GraphGraph& grafico() { return *grapher->documents().back()->graphs().front(); }
    void soVariaveis(std::initializer_list<TCheckBoxZv*> marcadas)
    {
        // All marks are cleared first, so that marks already set cannot add curves and upset the
        // plot count.
        for (TCheckBoxZv* v : d.variaveis())
            v->setChecked(false);
        for (TCheckBoxZv* v : marcadas)
            v->setChecked(true);
    }
};

TEST_F(PlanilhasGrafico, TwoStationsUAndVFromTheirSeriesFiles)
{
    // Row k is at 600 * k seconds. U of A is 0.1 * k, so the last row, k = 5, gives 0.5 at 3000 s,
    // or 0.8333 hours.
    gravaE2D(1, 4, serie(6, 600, [](int k) { return LinhaE2D{0, 0.1, 0.1 * k, -0.2}; }));
    gravaE2D(2, 4, serie(6, 600, [](int k) { return LinhaE2D{0, 0.2, 1.0, 0.05 * k}; }));
    c.linhasEstacoes = {{"A", true}, {"B", true}};
    c.escreve = EscritorPlanilhas(fontes);
    PreparaDialogoGrapher(d, c);
    soVariaveis({d.chkVelocidadeEmX, d.chkVelocidadeEmY});
    ASSERT_TRUE(GeraGraficoGrapher(d, app, c));
    corvane::GraphGraph& g = grafico();
    ASSERT_EQ(g.plotCount(), 4);
    const QString nomes[] = {"U : A", "V : A", "U : B", "V : B"};
    const int simbolos[] = {3, 8, 11, 13};
    // Plots are numbered from 1, the arrays from 0. The curves go station by station, U before V,
    // so two stations with two variables make four.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.plot(i + 1).displayName(), nomes[i]);
        EXPECT_EQ(g.plot(i + 1).integer("symbol.index"), simbolos[i] + 32);
    }
    // The curves read the columns of their meaning: U of A grows by 0.1 a
    // row, V of B by 0.05; hours on X.
    const auto uA = g.plot(1).points();
    ASSERT_EQ(uA.size(), 6u);
    EXPECT_NEAR(uA[5].x(), 5 * 600 / 3600.0, 1e-4) << "hours as the worksheet writes them";
    EXPECT_NEAR(uA[5].y(), 0.5, 1e-9);
    EXPECT_NEAR(g.plot(2).points()[3].y(), -0.2, 1e-9);
    // Index 4 is the fifth row of V of B: 0.05 * 4 = 0.2.
    EXPECT_NEAR(g.plot(4).points()[4].y(), 0.2, 1e-9);
    EXPECT_EQ(g.legend(1).integer("ColumnCount"), 2);
}

TEST_F(PlanilhasGrafico, NodeEllipseAndSectionDischarge)
{
    // The node argument is ignored, so every node gets the same values. Each step is a point on
    // the unit circle, 1.5 radians after the last.
    for (int i = 0; i < 5; ++i)
        gravaM(600.0 * i, false, [i](int) { return ValoresM{0.0, std::cos(i * 1.5), std::sin(i * 1.5)}; });
    // These must be the times of the files written above, and the loop below adds one text per
    // time in the same order.
    fontes.tempos.tempos = {0, 600, 1200, 1800, 2400};
    for (double t : fontes.tempos.tempos)
        fontes.tempos.textosTempos << QString::number(t);
    c.Nodes = true;
    c.noDaPagina = QStringLiteral("3");
    c.escreve = EscritorPlanilhas(fontes);
    d.rgrTipoGrafico->setItemIndex(1); // ellipses: X = U, Y = V
    ASSERT_TRUE(GeraGraficoGrapher(d, app, c));
    corvane::GraphGraph& g = grafico();
    ASSERT_EQ(g.plotCount(), 1);
    EXPECT_EQ(g.plot(1).displayName(), QString::fromUtf8("V : Nó 3 "));
    EXPECT_EQ(g.plot(1).points().size(), 5u);
    // Equal limits, symmetric about zero, on both axes keep the ellipse from being stretched.
    EXPECT_DOUBLE_EQ(g.axis(1).number("Max"), g.axis(2).number("Max"));
    EXPECT_DOUBLE_EQ(g.axis(1).number("Min"), -g.axis(1).number("Max"));
    EXPECT_EQ(g.legend(1).titleText(), QString::fromUtf8("Elipses do Nó 3"));

    // Nodes 3 and 13 lie on the line x = 100, 100 m apart northwards: 90°.
    d.acrescentaNo(QStringLiteral("13"));
    d.rgrTipoGrafico->setItemIndex(2);
    // With the page's node cleared, the section comes from the dialog, which still holds node 3
    // from the first graph and now has 13 as well.
    c.noDaPagina = QString();
    ASSERT_TRUE(GeraGraficoGrapher(d, app, c));
    corvane::GraphGraph& q = grafico();
    ASSERT_EQ(q.plotCount(), 1);
    // Two nodes with nine columns each fill 18, and the discharge is the fifth after them: column
    // 23.
    EXPECT_EQ(q.plot(1).yColumn(), 2 * 9 + 5) << "the discharge after the two blocks";
    EXPECT_EQ(q.plot(1).points().size(), 5u);
    EXPECT_EQ(q.text("title.text"), QString::fromUtf8("Vazão por seção com ângulo_X = 90.00º\r Entre nós: 3,13"));
}

} // namespace
