// The series graphs of a sediment run: which data column each curve reads,
// its name, colour and symbol, the section graphs' columns, and the drawing
// as recorded by our graph program.
#include "GraficoSerieSed.h"
#include "GraficosResultado.h"
#include "GraphProgram.h"
#include "Grapher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GraficoSerieSed, CurvesOfTheTimeSeries)
{
    // Formulas 3 and 7, stations A and B, Delta h and the modulus, only van Rijn (1984).
    TModeloSerieSed m;
    m.formulas = {3, 7};
    TOpcoesGraficoSed o;
    o.deltaH = o.modulo = true;
    o.formulas = {7};
    std::vector<TCurvaSed> c = CurvasSerieSed(m, {" :A", " :B"}, o);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].nome, "Delta-h_vRijn-84 :A");
    EXPECT_EQ(c[0].yCol, 10);
    EXPECT_EQ(c[1].nome, "Qs_vRijn-84 :A");
    EXPECT_EQ(c[1].yCol, 12);
    EXPECT_EQ(c[2].yCol, 20);
    EXPECT_EQ(c[3].yCol, 22);
    EXPECT_EQ(c[0].cor, c[1].cor) << "one colour per station";
    EXPECT_NE(c[1].cor, c[2].cor);
    EXPECT_EQ(c[0].cor, 204 + 256 * 51);
    EXPECT_NE(c[0].simbolo, c[1].simbolo) << "a symbol per curve";
    EXPECT_EQ(c[0].simbolo, 3 + 32);
    EXPECT_EQ(c[0].xCol, 1);

    // Two classes, Delta Z only: the second point reads column 17.
    TModeloSerieSed dois;
    dois.unico = false;
    dois.classes = {"fina", "grossa"};
    TOpcoesGraficoSed z;
    z.deltaH = false;
    z.deltaZ = true;
    z.tempo = 1;
    c = CurvasSerieSed(dois, {" :Nó 1", " :Nó 2"}, z);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].yCol, 17);
    EXPECT_EQ(c[1].xCol, 2);
    EXPECT_EQ(c[1].nome, "Delta-Z_ :Nó 2");

    // A section of three stations, one formula: column 20.
    TModeloSerieSed um;
    um.formulas = {7};
    TOpcoesGraficoSed s;
    s.secao = true;
    s.formulas = {7};
    c = CurvasSecaoSed(um, 3, s);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].yCol, 20);
    // Two classes, two nodes, the second class ticked: its column then the total.
    s.classes = {1};
    c = CurvasSecaoSed(dois, 2, s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].yCol, 11 * 2 + 5 + 1);
    EXPECT_EQ(c[0].nome, "Vazãogrossa");
    EXPECT_EQ(c[1].yCol, 11 * 2 + 5 + 2);

    // Colours wrap at 30, symbols at 38; about 31 symbols per curve.
    EXPECT_EQ(CorGraficoSed(30), CorGraficoSed(0));
    EXPECT_EQ(SimboloGraficoSed(39), SimboloGraficoSed(1));
    EXPECT_EQ(FrequenciaSimbolo(10), 1);
    EXPECT_EQ(FrequenciaSimbolo(100), 4);
}

TEST(GraficoSerieSed, DrawingAsRecorded)
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + "/ESTACOES.TXT";
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "Seg,Hora,dias,Data&Hora,DELTAH_VR_A,DELTAZ_VR_A,QSR_VR_A,QSRX_VR_A,QSRY_VR_A\n"
            "0.00,0.0000,0.000000,43831.000000,0,0,1,1,0\n3600.00,1.0000,0.041667,43831.041667,-0.1,0.1,2,2,0\n");
    }
    TModeloSerieSed m;
    m.formulas = {7};
    TOpcoesGraficoSed o;
    o.deltaH = o.modulo = true;
    o.formulas = {7};
    std::shared_ptr<corvane::GraphApplication> feito;
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    TGrapher g;
    DesenhaGraficoSerieSed(g, arquivo, m, {" :A"}, o, 2, 0, 0, 3600, QString());
    corvane::GraphProgram::setFactory({});
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join('\n');
    EXPECT_TRUE(chamadas.contains("YCol = 5")) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains("YCol = 7"));
    EXPECT_TRUE(chamadas.contains("Name = Delta-h_vRijn-84 :A"));
    EXPECT_TRUE(chamadas.contains("titleText = Séries Temporais"));
    EXPECT_TRUE(chamadas.contains("text = Delta h (m) & Qs (ton/d/m)")) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains("text = Tempo (s)"));
    EXPECT_LT(chamadas.indexOf("PageSetup"), chamadas.indexOf("AddLinePlotGraph"));
}

} // namespace
