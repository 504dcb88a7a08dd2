// Result graphs on the recording graph program, over worksheets the test
// writes in the series writers' layout (four time columns, blocks of 9 + W).
#include "DataPrograma.h"
#include "GraficosResultado.h"

#include "DelphiFormat.h"
#include "GraphProgram.h"
#include "Grapher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Gives each test a temporary folder for its sheets and a TGrapher whose program side is a
// recording application, so a drawing is checked through the graph objects and the call log it
// leaves behind.
class GraficosResultado : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    // Shared with the code that draws, so the recorded documents can still be read after
    // DesenhaGraficoResultados returns. The factory replaces it whenever it is asked for an
    // application.
    std::shared_ptr<corvane::GraphApplication> grapher;
    TGrapher app;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        corvane::GraphProgram::setFactory([this] {
            grapher = std::make_shared<corvane::GraphApplication>();
            return grapher;
        });
    }
    // The factory captures this fixture and is held outside it, so it must be cleared before the
    // fixture is destroyed; a later call would otherwise write through a dangling pointer.
    void TearDown() override { corvane::GraphProgram::setFactory({}); }

    // A time-series worksheet of `linhas` rows every 600 s: n blocks of
    // 9 + W columns (block k holds U = k + cos, V = sin, elevation 0.1 k),
    // and the section discharge last when `vazao`.
    QString planilha(int linhas, int n, int W, bool vazao = false)
    {
        // The name is fixed, so a second sheet in the same test truncates the first. Draw one
        // request before writing the sheet of the next.
        const QString arquivo = pasta.filePath(QStringLiteral("ESTACOES.TXT"));
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList cab{"Seg", "Hora", "Dia", "Data"};
        // Headings start at C5 because the time columns take 1 to 4. With n = 2 and W = 0 they run
        // from C5 to C22, and the discharge adds C23.
        for (int k = 0; k < n * (9 + W) + (vazao ? 1 : 0); ++k)
            cab << QStringLiteral("C%1").arg(k + 5);
        f.write(cab.join(',').toUtf8() + '\n');
        for (int i = 0; i < linhas; ++i) {
            // The angle makes one full turn from the first row to the last, so U and V trace a
            // closed circle. The max keeps a sheet of one row from dividing by zero.
            const double t = 600.0 * i, a = 2 * std::numbers::pi * i / std::max(linhas - 1, 1);
            // The same instant in seconds, hours, days and as a day number. The date needs 15
            // digits: with the default six, 45000.0069 would be written as 45000 and the time of
            // day lost.
            QStringList l{QString::number(t), QString::number(t / 3600), QString::number(t / 86400),
                          QString::number(45000 + t / 86400, 'g', 15)};
            for (int k = 0; k < n; ++k) {
                // Block k starts at column 5 + k * (9 + W) with the elevation, then U, V and the
                // modulus. For W = 0 the second block has U in column 15 and V in 16.
                const double u = k + std::cos(a), v = std::sin(a);
                l << QString::number(0.1 * k) << QString::number(u) << QString::number(v)
                  << QString::number(std::hypot(u, v));
                // Fills the rest of the block with constants that differ by column. The last W of
                // them stand for the waves, so the first wave column of the first block is 5 + 9 =
                // 14.
                for (int c = 4; c < 9 + W; ++c)
                    l << QString::number(c + 0.5 * k);
            }
            if (vazao)
                l << QString::number(100 * std::sin(a));
            f.write(l.join(',').toUtf8() + '\n');
        }
        return arquivo;
    }

    TPedidoGrafico pedido(const QString& arquivo, int linhas, QStringList pontos)
    {
        TPedidoGrafico p;
        p.arquivo = arquivo;
        p.linhas = linhas;
        p.pontos = std::move(pontos);
        return p;
    }

    // Reads the newest document of the current application, so call it after the drawing under
    // test and fetch it again after another one.
    corvane::GraphGraph& grafico() { return *grapher->documents().back()->graphs().front(); }
    QString chamadas() const { return grapher->callTexts().join('\n'); }
};

TEST(TabelasGrafico, LegendColumnsSymbolsPaletteAndTitles)
{
    // The pairs sit on both sides of each step: two entries still fit one column, three need two,
    // and eight need three.
    const std::pair<int, int> colunas[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {7, 2}, {8, 3}, {30, 3}};
    for (auto [entradas, esperado] : colunas)
        EXPECT_EQ(ColunasLegenda(entradas), esperado) << entradas << " entries";
    EXPECT_EQ(SimboloCurva(1), 3);
    EXPECT_EQ(SimboloCurva(14), 27);
    EXPECT_EQ(SimboloCurva(15), 3) << "beyond the fourteenth the symbols start over";
    // Palette numbers count from 1 and repeat after thirty, so 31 gives the colour of 1.
    EXPECT_EQ(CorPaleta(1), 13260);
    EXPECT_EQ(CorPaleta(30), 13408716);
    EXPECT_EQ(CorPaleta(31), 13260);

    std::array<bool, NumVariaveisSerie> v{};
    v[vsTP] = true;
    EXPECT_EQ(TituloEixoYSeries(v), "") << "Tp adds nothing; the cut leaves nothing";
    v[vsElevacao] = v[vsVelocidadeU] = v[vsModuloVelocidade] = v[vsVazaoV] = true;
    // The title names each quantity once, not each curve: U and the modulus share "Velocidade
    // (m/s)", and Tp, still set from above, adds nothing.
    EXPECT_EQ(TituloEixoYSeries(v), QString::fromUtf8("Elevação (m) &   (m³/s/m) & Velocidade (m/s)"));
    EXPECT_EQ(TituloEixoTempo(utHoras), "Tempo (Hora)");
    EXPECT_EQ(TituloEixoTempo(utData), "Data");

    // The angle comes in radians and is printed in degrees with two decimals, and the point names
    // are trimmed: pi / 2 gives 90.00 and " 5 " gives 5.
    EXPECT_EQ(TituloVazao(std::numbers::pi / 2, true, {"1", " 5 "}),
              QString::fromUtf8("Vazão por seção com ângulo_X = 90.00º\r Entre nós: 1,5"));
    EXPECT_TRUE(TituloVazao(0, false, {"A", "B"}).endsWith(QString::fromUtf8(" Entre estações: A,B")));
    // Nodes from the first to the last; stations from the last to the first.
    EXPECT_NEAR(AnguloSecao(true, 0, 0, 0, 100), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(AnguloSecao(false, 0, 0, 0, 100), -std::numbers::pi / 2, 1e-12);

    // The flag decides what the third wave column holds, and the count cuts the list. Requests
    // below build their list with the W of their sheet so that the columns agree.
    EXPECT_EQ(OndasEscritas(false, 3),
              (std::vector<TColunaOnda>{TColunaOnda::Hs, TColunaOnda::Dp, TColunaOnda::Ubmax}));
    EXPECT_EQ(OndasEscritas(true, 3), (std::vector<TColunaOnda>{TColunaOnda::Hs, TColunaOnda::Dp, TColunaOnda::Tp}));
    EXPECT_TRUE(OndasEscritas(true, 0).empty());
}

TEST_F(GraficosResultado, TwoStationsUAndVCurvesSymbolsAndLegend)
{
    // The trailing blank in "A " must not reach the curve names, which are expected as "U : A" and
    // "V : A".
    TPedidoGrafico p = pedido(planilha(20, 2, 0), 20, {"A ", "B"});
    p.variaveis[vsVelocidadeU] = p.variaveis[vsVelocidadeV] = true;
    DesenhaGraficoResultados(app, p);
    corvane::GraphGraph& g = grafico();
    ASSERT_EQ(g.plotCount(), 4);
    const char* nomes[] = {"U : A", "V : A", "U : B", "V : B"};
    const int simbolos[] = {3, 8, 11, 13};
    // U and V are the second and third columns of a block, so station A has 6 and 7; station B
    // lies nine columns further, at 15 and 16.
    const int y[] = {6, 7, 15, 16};
    for (int i = 0; i < 4; ++i) {
        corvane::GraphPlot& c = g.plot(i + 1);
        EXPECT_EQ(c.displayName(), nomes[i]);
        EXPECT_EQ(c.integer("symbol.index"), simbolos[i] + 32);
        EXPECT_EQ(c.xColumn(), 2) << "hours";
        EXPECT_EQ(c.yColumn(), y[i]);
        // Colour follows the variable and symbol follows the curve: both U curves share one
        // colour, both V curves another, while all four symbols differ.
        EXPECT_EQ(c.integer("line.forecolor"), i % 2 ? 2263842 : 16711680);
    }
    ASSERT_EQ(g.legendCount(), 1);
    EXPECT_EQ(g.legend(1).integer("ColumnCount"), 2) << "four entries";
    EXPECT_EQ(g.legend(1).titleText(), QString::fromUtf8("Séries Temporais"));
    EXPECT_EQ(g.axis(1).text("Title.Text"), "Tempo (Hora)");
    EXPECT_EQ(g.axis(2).text("Title.Text"), "Velocidade (m/s)");
    EXPECT_EQ(g.axis(2).integer("TickLabels.MajorFormat.NumericFormat"), 1) << "decimal";
    const QString c = chamadas();
    EXPECT_TRUE(c.contains("EditAxis(Graph 1:X Axis 1, , , , , , , , , , , 0, 79200)")) << c.toStdString();
    EXPECT_TRUE(c.contains("ViewFitToWindow()"));

    // One station, elevation only: one red curve named after the station, one column.
    TPedidoGrafico e = pedido(planilha(5, 1, 0), 5, {"Barra"});
    e.variaveis[vsElevacao] = true;
    DesenhaGraficoResultados(app, e);
    ASSERT_EQ(grafico().plotCount(), 1);
    EXPECT_EQ(grafico().plot(1).displayName(), "Elev.: Barra");
    EXPECT_EQ(grafico().plot(1).integer("symbol.fillcolor"), 255);
    EXPECT_EQ(grafico().legend(1).integer("ColumnCount"), 1);
}

TEST_F(GraficosResultado, SymbolSpacingTpOnlyAndMissingWaveColumns)
{
    // 300 lines: a symbol every 10th point. Nodes with waves (W 4): only Tp.
    TPedidoGrafico p = pedido(planilha(300, 1, 4), 300, {"5"});
    p.nos = true;
    p.ondas = OndasEscritas(false, 4);
    p.variaveis[vsTP] = true;
    DesenhaGraficoResultados(app, p);
    ASSERT_EQ(grafico().plotCount(), 1);
    EXPECT_EQ(grafico().plot(1).integer("symbolFreq"), 10);
    // The block starts at column 5 and its waves at 14, so the fourth wave column is 17.
    EXPECT_EQ(grafico().plot(1).yColumn(), 17) << "Tp, the fourth wave column";
    EXPECT_EQ(grafico().plot(1).displayName(), QString::fromUtf8("Onda-Tp : Nó 5 "));
    EXPECT_EQ(grafico().axis(2).text("Title.Text"), "");

    // The 3D writer's three wave columns are Hs, Dp_X, Tp: Tp takes the third,
    // Ubmax is not drawn (it would read another station's column).
    TPedidoGrafico q = pedido(planilha(10, 2, 3), 10, {"A", "B"});
    q.ondas = OndasEscritas(true, 3);
    q.variaveis[vsTP] = q.variaveis[vsUbMax] = q.variaveis[vsAlturaOnda] = true;
    DesenhaGraficoResultados(app, q);
    ASSERT_EQ(grafico().plotCount(), 4);
    // Hs is the first wave column, 14, and Tp the third, 16. A block is 9 + 3 = 12 wide, which
    // puts those of B at 26 and 28.
    const int y[] = {14, 16, 26, 28}; // Hs, Tp of A; Hs, Tp of B (B = 12)
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(grafico().plot(i + 1).yColumn(), y[i]);
    // Two wave columns: Tp and Ubmax both absent, nothing left to draw.
    TPedidoGrafico r = pedido(planilha(10, 1, 2), 10, {"A"});
    r.ondas = OndasEscritas(true, 2);
    r.variaveis[vsTP] = r.variaveis[vsUbMax] = true;
    // A request whose chosen variables all lack a column ends in an exception instead of an empty
    // graph.
    EXPECT_THROW(DesenhaGraficoResultados(app, r), std::runtime_error);
}

TEST_F(GraficosResultado, EllipsesHaveSymmetricAxesCrossingAtZero)
{
    TPedidoGrafico p = pedido(planilha(40, 1, 0), 40, {"A"});
    p.tipo = TTipoGrafico::Elipses;
    // Index 1 picks U for the X axis, column 6, and the third flag picks V for Y, column 7.
    p.eixoX = 1;
    p.eixoY = {false, false, true};
    DesenhaGraficoResultados(app, p);
    corvane::GraphGraph& g = grafico();
    ASSERT_EQ(g.plotCount(), 1);
    EXPECT_EQ(g.plot(1).displayName(), "V : A");
    EXPECT_EQ(g.plot(1).integer("line.forecolor"), 13260);
    EXPECT_EQ(g.plot(1).xColumn(), 6);
    EXPECT_EQ(g.plot(1).yColumn(), 7);
    corvane::GraphAxis &x = g.axis(1), &y = g.axis(2);
    EXPECT_GT(x.number("Max"), 0);
    // Both axes hold velocities here, so they must share one range; different ranges would stretch
    // the circle that U and V trace.
    EXPECT_DOUBLE_EQ(x.number("Max"), y.number("Max"));
    EXPECT_DOUBLE_EQ(x.number("Min"), -x.number("Max"));
    EXPECT_DOUBLE_EQ(y.number("Min"), -y.number("Max"));
    EXPECT_DOUBLE_EQ(x.number("TickMarks.MajorSpacing"), x.number("Max") / 4);
    // Each axis is placed on the other one, at its value 0, so the two cross at the centre of the
    // symmetric ranges.
    EXPECT_EQ(x.text("position.axis"), "Y Axis 1");
    EXPECT_EQ(y.text("position.axis"), "X Axis 1");
    EXPECT_EQ(x.number("position.value"), 0.0);
    EXPECT_EQ(x.text("Title.Text"), "Velocidade em X (U)");
    EXPECT_EQ(y.text("Title.Text"), "Velocidade em Y (V)") << "one Y variable: its caption";
    EXPECT_EQ(g.legend(1).titleText(), QString::fromUtf8("Elipses das Estações"));
    EXPECT_EQ(g.legend(1).text("entryname(1)"), "V : A");

    // X = elevation, Y = V: each axis its own range; two nodes.
    TPedidoGrafico e = pedido(planilha(40, 2, 0), 40, {"3", "9"});
    e.tipo = TTipoGrafico::Elipses;
    e.nos = true;
    e.eixoX = 0;
    e.eixoY = {false, false, true};
    DesenhaGraficoResultados(app, e);
    corvane::GraphGraph& h = grafico();
    EXPECT_EQ(h.plotCount(), 2);
    EXPECT_EQ(h.plot(2).integer("line.forecolor"), 3394713);
    // Elevation stays within 0 to 0.1 while V reaches about 1, so a shared range would flatten the
    // curves. Each range still spans four tick spacings on either side of zero.
    EXPECT_NE(h.axis(1).number("Max"), h.axis(2).number("Max"));
    const double s = h.axis(2).number("TickMarks.MajorSpacing");
    EXPECT_DOUBLE_EQ(h.axis(2).number("Max"), 4 * s);
    EXPECT_EQ(h.legend(1).titleText(), QString::fromUtf8("Elipses do Nós"));
}

TEST_F(GraficosResultado, SectionDischargeAndProfile)
{
    TPedidoGrafico p = pedido(planilha(12, 2, 0, true), 12, {"1", "5"});
    p.tipo = TTipoGrafico::Vazao;
    p.nos = true;
    p.unidadeTempoVazao = utSegundos;
    p.angulo = AnguloSecao(true, 0, 0, 0, 100);
    DesenhaGraficoResultados(app, p);
    corvane::GraphGraph& g = grafico();
    ASSERT_EQ(g.plotCount(), 1);
    EXPECT_EQ(g.plot(1).xColumn(), 1);
    // The discharge follows the four time columns and two blocks of nine: 4 + 18 + 1 = 23. It
    // belongs to the whole section, hence one curve for two nodes.
    EXPECT_EQ(g.plot(1).yColumn(), 2 * 9 + 5);
    EXPECT_EQ(g.plot(1).integer("line.forecolor"), 255);
    EXPECT_EQ(g.text("title.text"), QString::fromUtf8("Vazão por seção com ângulo_X = 90.00º\r Entre nós: 1,5"));
    EXPECT_EQ(g.axis(1).text("Title.Text"), "Tempo (Seg)");
    EXPECT_EQ(g.axis(2).text("Title.Text"), QString::fromUtf8("Vazão (m³/s)"));

    // A profile of two stations at a date: x at c + o - 2, y the height column.
    const QString perfil = pasta.filePath(QStringLiteral("PERFIL.TXT"));
    {
        // The inner scope closes the file, so its rows are on disk before the drawing reads it.
        QFile f(perfil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList cab{"z"};
        for (int k = 0; k < 18; ++k)
            cab << QStringLiteral("C%1").arg(k + 2);
        f.write(cab.join(',').toUtf8() + '\n');
        for (int i = 0; i <= 4; ++i) {
            // Heights fall from 1 to 0 in steps of 0.25, and each column grows in proportion to
            // the height.
            QStringList l{QString::number(1 - 0.25 * i)};
            for (int k = 0; k < 18; ++k)
                l << QString::number(0.1 * k * (1 - 0.25 * i));
            f.write(l.join(',').toUtf8() + '\n');
        }
    }
    TPedidoGrafico q = pedido(perfil, 5, {"A", "B"});
    q.perfil = q.rgrTempo = true;
    q.tipoGraficoVisivel = false;
    // One water depth for each point, in the order of pontos. The names print it five characters
    // wide, so 2 becomes " 2.00" beside "12.50".
    q.colunaAgua = {2, 12.5};
    q.variaveis[vsVelocidadeU] = true;
    q.unidadeTempo = utData;
    q.dataInicial = 45000;
    // Seconds after dataInicial: 7200 s past day 45000 is two in the morning of 15 March 2023, the
    // date expected in the legend title.
    q.tempoPerfil = 7200;
    DesenhaGraficoResultados(app, q);
    corvane::GraphGraph& h = grafico();
    ASSERT_EQ(h.plotCount(), 2);
    EXPECT_EQ(h.plot(1).xColumn(), 3);
    // One height column replaces the four time columns, so U moves from 6 to 3, and the second
    // station again lies nine columns on, at 12.
    EXPECT_EQ(h.plot(2).xColumn(), 12);
    EXPECT_EQ(h.plot(1).yColumn(), 1);
    EXPECT_EQ(h.plot(1).displayName(), "U : A (H= 2.00m)");
    EXPECT_EQ(h.plot(2).displayName(), "U : B (H=12.50m)");
    EXPECT_TRUE(h.plot(1).flag("SmoothLine"));
    const QDateTime d = QDateTime(QDate(2023, 3, 15), QTime(2, 0), QTimeZone::utc());
    EXPECT_EQ(h.legend(1).titleText(), "Perfis de Velocidade (t=" + TextoDataPrograma(d, true) + ") ");
    EXPECT_EQ(h.axis(2).number("Max"), 1.0);
    EXPECT_EQ(h.axis(2).number("Min"), 0.0);
    // The request asks for dates as its time unit, yet that may only affect the legend title here.
    EXPECT_FALSE(h.axis(1).flag("TickLabels.UseDateTimeFormat")) << "a profile's X axis is a velocity";
}

} // namespace
