// The wind rose and the wind map: the compass table byte for byte, the
// azimuths of both worksheets, the chart's classes and sectors on the
// recording graph program, a rose with nothing to chart, the centroid vectors
// of a triangle mesh, the sizes of the arrows and the steady field.
#include "GraphProgram.h"
#include "Grapher.h"
#include "HydroFixture.h"
#include "MapProgram.h"
#include "MapaVento.h"
#include "PlotDocument.h"
#include "RosaVentos.h"

#include <QDir>
#include <QFile>

#include <cmath>

using hydrotest::HydroProject;

namespace {

// Fixture for the rose tests. SetUp puts one wind, VENID 50, into the project and hooks the graph
// program's factory, so grafico stays null until the drawing code asks for a graph program. A null
// grafico after a call therefore means that no chart was started.
class WindRose : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        exec(
            QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO) "
                           "VALUES (50, 12, 0, 1)"));
        corvane::GraphProgram::setFactory([this] {
            grafico = std::make_shared<corvane::GraphApplication>();
            return grafico;
        });
    }
    void TearDown() override
    {
        // The factory lambda holds this fixture's this pointer, so it is dropped before the
        // fixture is destroyed; a later call would otherwise write into a dead object.
        corvane::GraphProgram::setFactory({});
        HydroProject::TearDown();
    }
    // A file that can't be opened reads as empty, so a missing worksheet fails the comparison with
    // the expected text.
    QByteArray arquivo(const QString& nome)
    {
        QFile f(base + QStringLiteral("Rascunho/") + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::shared_ptr<corvane::GraphApplication> grafico;
};

TEST_F(WindRose, CompassTableIsWrittenByteForByte)
{
    // One row is enough to get past the empty-series refusal; the compass table doesn't depend on
    // its values.
    exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES (50, 1, 2, 90)"));
    TGrapher app;
    ASSERT_TRUE(DesenhaRosaVentos(app, 50, 0, 0, 21, 0, 0));
    // Whole angles are written as plain integers. The others take 14 decimals and a four-digit
    // exponent, with a leading blank where a minus sign would stand. The header names the column
    // pair twice, but each row fills one pair.
    const QByteArray esperado = QStringLiteral(
                                    "Ângulo_Azimute\tNome\tÂngulo_Azimute\tNome\n"
                                    "0\tN\n 2.25000000000000E+0001\tNNE\n45\tNE\n"
                                    " 6.75000000000000E+0001\tENE\n90\tE\n 1.12500000000000E+0002\tESE\n"
                                    "135\tSE\n 1.57500000000000E+0002\tSSE\n180\tS\n"
                                    " 2.02500000000000E+0002\tSSO\n225\tSO\n"
                                    " 2.47500000000000E+0002\tOSO\n270\tO\n"
                                    " 2.92500000000000E+0002\tONO\n315\tNO\n"
                                    " 3.37500000000000E+0002\tNNO\n")
                                    .toUtf8();
    EXPECT_EQ(arquivo(QStringLiteral("Cardinais.txt")), esperado);
    // One header plus 360 / 22.5 = 16 compass points.
    EXPECT_EQ(LinhasCardinais().size(), 17);
    // Sign place 1, digit 1, point 1, decimals 14, E with its sign 2, exponent 4: 23 characters. A
    // negative number keeps that width because the minus replaces the blank.
    EXPECT_EQ(TextoRealPadrao(22.5).size(), 23);
    EXPECT_EQ(TextoRealPadrao(-0.015), QStringLiteral("-1.50000000000000E-0002"));
}

TEST_F(WindRose, UniformAzimuthsAreNotWrappedBelowZero)
{
    // Stored as AngVento_X with north along X: 90 stays 90, 270 gives -90; 10
    // with north at 200 gives 370, lowered once to 10.
    exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES (50, 1, 2, 90), (50, 2, 13.25, 270)"));
    TGrapher app;
    ASSERT_TRUE(DesenhaRosaVentos(app, 50, 0, 0, 21, 0, 0));
    // Each value is right-aligned in 14 characters with six decimals. The header ends in a tab and
    // the rows don't, and the time of each row is not written.
    EXPECT_EQ(arquivo(QStringLiteral("vento.txt")), QByteArray("Dir-X\tIntensidade\t\n"
                                                               "     90.000000\t      2.000000\n"
                                                               "    -90.000000\t     13.250000\n"));
    // The expected values fit 180 - angle + north: 180 - 90 = 90, 180 - 270 = -90 and 180 - 10 +
    // 200 = 370, which loses 360 once.
    EXPECT_DOUBLE_EQ(AzimuteVento(10, 0, 200), 10);
    // With type 1 the angle is already an azimuth, so 400 only loses one turn.
    EXPECT_DOUBLE_EQ(AzimuteVento(400, 1, 0), 40);
}

TEST_F(WindRose, StationDirectionsComeBackIntoTheHalfTurnAndTheNameIsMadeSafe)
{
    // The station name carries slashes and, through char(9), a tab, none of which may reach the
    // file name unchanged.
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (7, 50, '../a/b' || char(9) || 'c', 1, 2)"));
    exec(QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO VALUES (7, 1, 350, 4), (7, 2, 10, 5)"));
    TGrapher app;
    ASSERT_TRUE(DesenhaRosaVentos(app, 50, 7, 0, 23, 1, 0));
    EXPECT_EQ(NomePlanilhaEstacao(QStringLiteral("../a/b\tc")), QStringLiteral("Vento-.._a_b_c.txt"));
    // The station sheet brings 350 back to 350 - 360 = -10 and leaves 10 alone. Its numbers are
    // unpadded and its header has no trailing tab, unlike vento.txt.
    EXPECT_EQ(arquivo(QStringLiteral("Vento-.._a_b_c.txt")), QByteArray("Dir-X\tIntensidade\n-10\t4\n10\t5\n"));
    EXPECT_TRUE(QDir(base + QStringLiteral("Rascunho")).entryList({QStringLiteral("b*")}).isEmpty());
    ASSERT_TRUE(grafico);
    // Only the file name is altered; the chart title keeps the station name as stored.
    EXPECT_EQ(grafico->Documents().item(1).lastGraph()->text(QStringLiteral("title.text")),
              QString::fromUtf8("Estação: ../a/b\tc"));
}

TEST_F(WindRose, ChartHasTheSevenClassesTheirColoursAndSectorsCentredOnNorth)
{
    exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES (50, 1, 2, 90), (50, 2, 12, 100)"));
    TGrapher app;
    ASSERT_TRUE(DesenhaRosaVentos(app, 50, 0, 0, 21, 1, 0));
    ASSERT_TRUE(grafico);
    corvane::GraphGraph* g = grafico->Documents().item(1).lastGraph();
    ASSERT_NE(g, nullptr);
    corvane::GraphPlot& p = g->plot(1);
    const auto& bins = p.speedBins();
    // A fatal check, because the loop below indexes the bins up to 6.
    ASSERT_EQ(bins.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(bins[i].min, kClassesVento[i].minimo);
        EXPECT_DOUBLE_EQ(bins[i].max, kClassesVento[i].maximo);
        EXPECT_EQ(p.integer(QStringLiteral("speedbinfill(%1).forecolor").arg(i + 1)), kClassesVento[i].cor);
    }
    // The outer ends of the scale are closed: the first class takes its own minimum and the last
    // its own maximum. The last leaves out its minimum, so a speed on that boundary doesn't count
    // in the seventh class.
    EXPECT_TRUE(bins[0].includeMin);
    EXPECT_TRUE(bins[6].includeMax);
    EXPECT_FALSE(bins[6].includeMin);
    EXPECT_DOUBLE_EQ(p.number(QStringLiteral("BinSize")), 22.5);
    // Half a sector before north: 360 - 22.5 / 2 = 348.75, so the first sector runs to 11.25 with
    // north in its middle.
    EXPECT_DOUBLE_EQ(p.number(QStringLiteral("StartAt")), 348.75);
    // This is the value left at the end; the call log below must also hold "AutoBin = false",
    // which the final state alone would not show.
    EXPECT_TRUE(p.flag(QStringLiteral("AutoBin")));
    const QString chamadas = grafico->callTexts().join(QLatin1Char('\n'));
    for (const char* c :
         {"Visible = true", "AddWindChartGraph(", "SetZOrder(2)", "AutoBin = false", "Title.text = Velocidade (m/s)",
          "TickMarks.MajorSpacing = 0.05", "TickLabels.Mode = 2", "WindowState = 1", "ViewFitToWindow()"})
        EXPECT_TRUE(chamadas.contains(QString::fromUtf8(c))) << c << "\n" << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("TickLabels.Worksheet = ") + base + QStringLiteral("Rascunho")))
        << chamadas.toStdString();
}

TEST_F(WindRose, NothingToChartStartsNoGraphProgram)
{
    TGrapher app;
    EXPECT_FALSE(DesenhaRosaVentos(app, 50, 0, 0, 21, 1, 0)); // empty uniform series
    EXPECT_FALSE(DesenhaRosaVentos(app, 50, 0, 0, 23, 1, 0)); // no station selected
    EXPECT_FALSE(DesenhaRosaVentos(app, 50, 0, 0, 13, 1, 0));
    EXPECT_FALSE(grafico);
}

// ---- the map

// Two 2 x 2 blocks of the 5 x 3 node grid, each cut into two quadratic
// triangles (corners first, then the mid-side nodes 1-2, 2-3, 3-1).
TDadosMapaVento malhaTriangulos()
{
    // Node numbers start at 1 and run along X first: n(2, 1) = 1 * 5 + 2 + 1 = 8.
    const auto n = [](int i, int j) { return j * 5 + i + 1; };
    std::vector<std::array<int, 6>> e;
    for (int b = 0; b < 4; b += 2) {
        e.push_back({n(b, 0), n(b + 2, 0), n(b + 2, 2), n(b + 1, 0), n(b + 2, 1), n(b + 1, 1)});
        e.push_back({n(b, 0), n(b + 2, 2), n(b, 2), n(b + 1, 1), n(b + 1, 2), n(b, 1)});
    }
    TDadosMapaVento d;
    d.numElementos = static_cast<int>(e.size());
    // Eleven places are kept per element, and the five that a six-node triangle doesn't use stay
    // zero.
    d.nod.assign(e.size() * 11, 0);
    // The table is stored by column: node c of element k lies at k + c * 4, so the neighbours in
    // memory are the same node of different elements.
    for (std::size_t k = 0; k < e.size(); ++k)
        for (int c = 0; c < 6; ++c)
            d.nod[k + c * e.size()] = e[k][c];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            d.x.push_back(i * 10.0);
            d.y.push_back(j * 10.0);
        }
    d.velocidadeGeral.assign(15, 3.0);
    // Directions go in as radians, while the vectors come out in degrees.
    d.direcaoGeral.assign(15, std::atan(1.0)); // 45°
    d.velocidadeEspecifica.assign(15, 0.0);
    d.direcaoEspecifica.assign(15, 0.0);
    return d;
}

TEST(WindMapField, TriangleVectorsSitAtTheCentroidWithCornerAndMidSideWeights)
{
    TDadosMapaVento d = malhaTriangulos();
    const TCampoVento uniforme = CampoVentoElementos(d, 1);
    ASSERT_EQ(uniforme.vetores.size(), 4u);
    // Mean of the corners 1, 3 and 13: x = (0 + 20 + 20) / 3, y = (0 + 0 + 20) / 3.
    EXPECT_NEAR(uniforme.vetores[0].x, 40.0 / 3, 1e-12);
    EXPECT_NEAR(uniforme.vetores[0].y, 20.0 / 3, 1e-12);
    EXPECT_NEAR(uniforme.vetores[0].velocidade, 3, 1e-12);
    EXPECT_NEAR(uniforme.vetores[0].direcao, 45, 1e-12);
    EXPECT_DOUBLE_EQ(uniforme.minimo, uniforme.maximo);
    // One node blowing east: a corner weighs −1/9, a mid-side node 4/9.
    d.velocidadeEspecifica[0] = 9; // corner of element 1
    d.velocidadeEspecifica[1] = 9; // mid-side node 1-2 of element 1
    const TCampoVento um = CampoVentoElementos(d, 2);
    EXPECT_NEAR(um.vetores[0].u, 9 * (-1.0 / 9 + 4.0 / 9), 1e-12);
    // Element 2 has node 1 as a corner but not node 2, so only 9 * (-1/9) remains.
    EXPECT_NEAR(um.vetores[1].u, -1.0, 1e-12); // the corner alone: pointing west
    EXPECT_NEAR(um.vetores[1].direcao, 180, 1e-12);
    // The limits are of speed, not of u: element 2 counts as 1, and elements 3 and 4 touch neither
    // node and give 0.
    EXPECT_DOUBLE_EQ(um.minimo, 0);
    EXPECT_DOUBLE_EQ(um.maximo, 3);
}

// Fixture for the map tests. It installs a recording map server as the module's own, so
// DesenhaCampoVento can be called directly and the number of grids it makes can be read
// afterwards.
class WindMap : public HydroProject {
protected:
    class Gravador : public corvane::MapApplication {
    public:
        // Counts the call and passes it on, so the grid is still handled by the base class.
        bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
        {
            ++grades;
            return MapApplication::GridData(m, a);
        }
        int grades = 0;
    };
    void SetUp() override
    {
        HydroProject::SetUp();
        servidor = std::make_shared<Gravador>();
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
    }
    void TearDown() override
    {
        // The installed TAppSurfer holds a lambda that uses this fixture, so it is released first.
        DefineSurferDoModulo(nullptr);
        HydroProject::TearDown();
    }
    QStringList tabela()
    {
        QFile f(rascunho + QStringLiteral("/Vetor.TXT"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }
    std::shared_ptr<Gravador> servidor;
    QString rascunho;
};

TEST_F(WindMap, VaryingFieldScalesTheArrowsByTheSpeedAndDrawsIsolines)
{
    TDadosMapaVento d = malhaTriangulos();
    // Speed grows with the column, from 1 at x = 0 to 5 at x = 40, and is the same in every row.
    for (int k = 0; k < 15; ++k)
        d.velocidadeGeral[k] = 1 + k % 5;
    const TCampoVento c = CampoVentoElementos(d, 1);
    TConfigMapaVento config;
    config.metodo = 9;
    config.isolinhas.gradeXMax = 40;
    config.isolinhas.gradeYMax = 20;
    config.isolinhas.subDivisoesX = 9;
    config.isolinhas.subDivisoesY = 5;
    const auto camada = DesenhaCampoVento(nullptr, c, rascunho, QString(), config, 40, 20, 15);
    const QStringList t = tabela();
    // A header and one row for each of the four triangles.
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0], QStringLiteral("X\tY\tMod-Vento\tDir-Vento\tVento-X\tVento-Y"));
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("13.3333333333333\t6.66666666666667\t"))) << t[1].toStdString();
    EXPECT_EQ(camada->Symbol.Set, "GS CENTERED");
    EXPECT_EQ(camada->Symbol.Index, 60);
    EXPECT_EQ(camada->name, "Vento");
    // Columns count from 1: 4 is Dir-Vento, and the scaling column 3 below is Mod-Vento.
    EXPECT_EQ(camada->angleCol, 4);
    EXPECT_EQ(camada->scaling.method, 2);
    EXPECT_DOUBLE_EQ(camada->scaling.minHeight, 0);
    EXPECT_DOUBLE_EQ(camada->scaling.maxHeight, 1);
    // The range starts at zero and not at c.minimo, so height 0 stands for calm and height 1 for
    // the fastest vector.
    EXPECT_DOUBLE_EQ(camada->scaling.minValue, 0);
    EXPECT_DOUBLE_EQ(camada->scaling.maxValue, c.maximo);
    EXPECT_EQ(camada->scaling.column, 3);
    EXPECT_EQ(servidor->grades, 1);
}

TEST_F(WindMap, SteadyUniformWindKeepsOneSizeAndDrawsNoIsolines)
{
    const TCampoVento c = CampoVentoElementos(malhaTriangulos(), 1);
    const auto camada = DesenhaCampoVento(nullptr, c, rascunho, QString(), {}, 40, 20, 15);
    const QStringList t = tabela();
    ASSERT_EQ(t.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(t[i].section('\t', 2), QStringLiteral("3\t45\t2.12132034355964\t2.12132034355964"));
    // Minimum and maximum are equal here, so there is no speed range to scale by, and no isoline
    // to grid for.
    EXPECT_EQ(camada->scaling.method, 1);
    EXPECT_EQ(servidor->grades, 0);
}

TEST(WindMapTime, OkCheckRefusesTimesOutsideTheSeries)
{
    // Three records 3600 apart from 100: the last is at 100 + 2 * 3600 = 7300.
    EXPECT_DOUBLE_EQ(UltimoTempoVento(3, 3600, 100), 7300);
    // The time of the last record is itself accepted; without a last time, as on the next line,
    // there is no upper limit.
    EXPECT_NO_THROW(ChecaTempoMapaVento(7300, 100, 7300.0));
    EXPECT_NO_THROW(ChecaTempoMapaVento(1e9, 100, std::nullopt));
    try {
        ChecaTempoMapaVento(50, 100, 7300.0);
        // Reached only if nothing was thrown; it ends the test as failed.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O tempo deve ser maior que o tempo inicial da simulação");
    }
    try {
        ChecaTempoMapaVento(7400, 100, 7300.0);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(),
                     "O tempo deve ser menor que o tempo 7300 ,que é o tempo da última informação de vento do modelo.");
    }
}

} // namespace
