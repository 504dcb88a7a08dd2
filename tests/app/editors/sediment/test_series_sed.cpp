// The series files of a finished sediment run: the station builder from
// stored station series and the node builder from spatial results, their
// headers and column counts per model kind, the time columns of each, the
// discharge through a section (0 for one node, kept when the list is reversed
// with the angle given), and the tables of the result window.
#include "ClientDataSet.h"
#include "SeriesSed.h"
#include "TextFileLines.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDia2020 = 43831; // 1 January 2020 as a day number

QStringList le(const QString& f)
{
    QStringList l;
    EXPECT_TRUE(readUserTextLines(f, l));
    return l;
}

class SeriesSed : public ::testing::Test {
protected:
    // Station `e`'s series of one formula: times 0, 3600, 7200 s (stored in
    // ms), Δh -0.1 e, q = (e, 0) kg/(m·s).
    void estacao(int e)
    {
        corvane::ClientDataSet d;
        for (const char* c : {"TEMPO", "HCORR_VR", "QSRX_VR", "QSRY_VR"})
            d.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        d.createDataSet();
        d.appendRows(3);
        for (int i = 0; i < 3; ++i) {
            d.setFloatAt(i, 0, 3600000.0 * i);
            d.setFloatAt(i, 1, -0.1 * e);
            d.setFloatAt(i, 2, e);
            d.setFloatAt(i, 3, 0);
        }
        d.saveToFile(dir.path() + QStringLiteral("/EMS%1.CDS").arg(e, 5, 10, QLatin1Char('0')));
    }
    // Two classes on five nodes: Δh = 0.01 n, class c's q = (c + 1, n) ton/day/m.
    static TResultadoEspacialMS duasClasses(double)
    {
        TResultadoEspacialMS r;
        for (int n = 1; n <= 5; ++n) {
            r.dh.push_back(0.01 * n);
            for (int c = 0; c < 2; ++c) {
                r.qx.push_back(c + 1);
                r.qy.push_back(n);
            }
        }
        return r;
    }
    QTemporaryDir dir;
};

TEST_F(SeriesSed, StationsHeaderTimesAndTable)
{
    estacao(1);
    estacao(2);
    TModeloSerieSed m;
    m.formulas = {7};
    m.t0 = kDia2020;
    const QString f = dir.path() + "/serie.txt";
    const std::vector<TEstacaoMS> e{{1, 0, 0}, {2, 10, 0}};
    EXPECT_EQ(GravaSerieEstacoesSed(f, m, dir.path() + "/", e, {"A", "B"}, true, kSemSecaoSed), 3);
    const QStringList l = le(f);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0],
              "Seg,Hora,dias,Data&Hora,DELTAH_VR_A,DELTAZ_VR_A,QSR_VR_A,QSRX_VR_A,QSRY_VR_A,DELTAH_VR_B,"
              "DELTAZ_VR_B,QSR_VR_B,QSRX_VR_B,QSRY_VR_B");
    EXPECT_EQ(l[3], "7200.00,2.0000,0.083333,43831.083333,-0.1,0.1,86.4,86.4,0,-0.2,0.2,172.8,172.8,0");
    EXPECT_EQ(l[3].count(','), 13);

    // The table of one station.
    const QString cds = dir.path() + "/result.cds";
    GravaSerieEstacoesSed(cds, m, dir.path() + "/", {e[1]}, {"B"}, false, kSemSecaoSed);
    corvane::ClientDataSet t;
    t.loadFromFile(cds);
    ASSERT_EQ(t.fieldCount(), 5);
    EXPECT_EQ(t.field(1).fieldName(), "DELTAH_VR");
    EXPECT_EQ(t.field(4).fieldName(), "QSRY_VR");
    ASSERT_EQ(t.rowCount(), 3u);
    EXPECT_DOUBLE_EQ(t.floatAt(2, 0), 7200);
    EXPECT_NEAR(t.floatAt(2, 2), 172.8, 1e-12);
    // The same table as any netCDF tool reads it: the time and the five
    // fields of the formula in their order, a row per time.
    QProcess ncdump;
    ncdump.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), cds});
    ASSERT_TRUE(ncdump.waitForFinished(30000));
    const QString cabecalho = QString::fromUtf8(ncdump.readAllStandardOutput());
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("row = UNLIMITED ; // (3 currently)"))) << cabecalho.toStdString();
    qsizetype anterior = -1;
    for (int k = 0; k < t.fieldCount(); ++k) {
        const qsizetype p = cabecalho.indexOf(QStringLiteral("cds_name = \"%1\"").arg(t.field(k).fieldName()));
        EXPECT_GT(p, anterior) << t.field(k).fieldName().toStdString();
        anterior = p;
    }

    // A missing station file stops the builder; nothing is written.
    QFile::remove(f);
    EXPECT_ANY_THROW(GravaSerieEstacoesSed(f, m, dir.path() + "/", {{9, 0, 0}}, {"C"}, true, kSemSecaoSed));
    EXPECT_FALSE(QFile::exists(f));
}

TEST_F(SeriesSed, NodesOfTwoClassesWithASection)
{
    TModeloSerieSed m;
    m.unico = false;
    m.formulas = {3};
    m.classes = {"fina", "grossa"};
    m.t0 = kDia2020;
    const QString f = dir.path() + "/nos.txt";
    // One node: 4 + 11 columns, 3 more with a section, whose discharge is 0.
    const std::vector<TNoSerieSed> um{{"3", 3, 20, 0}};
    EXPECT_EQ(GravaSerieNosSed(f, m, {0, 7200}, um, true, kSemSecaoSed, duasClasses), 1);
    QStringList l = le(f);
    EXPECT_EQ(l[0].count(',') + 1, 15);
    EXPECT_TRUE(l[2].startsWith("7200.00,2.00000,0.08333,43831.08333,")) << l[2].toStdString();
    GravaSerieNosSed(f, m, {0, 7200}, um, true, M_PI / 2, duasClasses);
    l = le(f);
    EXPECT_EQ(l[0].count(',') + 1, 18);
    EXPECT_TRUE(l[0].endsWith(",Q_fina,Q_grossa,Q"));
    EXPECT_TRUE(l[1].endsWith(",0.0000E+00,0.0000E+00,0.0000E+00")) << l[1].toStdString();

    // Two nodes 10 m apart along X, a section along X: q across is qy = n.
    const std::vector<TNoSerieSed> dois{{"1", 1, 0, 0}, {"2", 2, 10, 0}};
    GravaSerieNosSed(f, m, {0}, dois, true, 0, duasClasses);
    const QString ida = le(f)[1].section(',', -3);
    // (qn1 + qn2) / 2 * 10 with qn = |q| sin(0 - atan2(n, c + 1)) = -n per class.
    EXPECT_EQ(ida, "-1.5000E+01,-1.5000E+01,-3.0000E+01");
    // Reversed with the same angle: the same discharge.
    GravaSerieNosSed(f, m, {0}, {dois[1], dois[0]}, true, 0, duasClasses);
    EXPECT_EQ(le(f)[1].section(',', -3), ida);
    // Reversed with the angle turned by 180 degrees: the sign changes.
    GravaSerieNosSed(f, m, {0}, {dois[1], dois[0]}, true, M_PI, duasClasses);
    EXPECT_EQ(le(f)[1].section(',', -3), "1.5000E+01,1.5000E+01,3.0000E+01");

    // The table: one row per time and class, the first formula's two fields.
    const QString cds = dir.path() + "/result.cds";
    EXPECT_EQ(GravaSerieNosSed(cds, m, {0, 7200}, um, false, kSemSecaoSed, duasClasses), 0);
    corvane::ClientDataSet t;
    t.loadFromFile(cds);
    ASSERT_EQ(t.fieldCount(), 4);
    EXPECT_EQ(t.field(1).fieldName(), "CAMADA");
    EXPECT_EQ(t.field(2).fieldName(), "DELTAH_V7");
    ASSERT_EQ(t.rowCount(), 4u);
    EXPECT_EQ(t.stringAt(1, 1), "grossa");
    EXPECT_NEAR(t.floatAt(1, 3), std::hypot(2, 3), 1e-12);
}

TEST_F(SeriesSed, NodesOfOneSedimentAndACancel)
{
    TModeloSerieSed m;
    m.formulas = {3, 7};
    const auto dois = [](double) {
        TResultadoEspacialMS r;
        r.dh.assign(10, 0.5); // 2 formulas x 5 nodes
        r.qx.assign(10, 3);
        r.qy.assign(10, 4);
        return r;
    };
    const QString f = dir.path() + "/nos.txt";
    int passos = 0;
    TEsperaSerieSed espera;
    espera.passo = [&](const QString& texto) {
        EXPECT_TRUE(texto.startsWith("Recuperando valores no tempo: "));
        return ++passos == 2;
    };
    GravaSerieNosSed(f, m, {0, 3600, 7200}, {{"4", 4, 0, 0}}, true, kSemSecaoSed, dois, espera);
    const QStringList l = le(f);
    EXPECT_EQ(l[0],
              "Seg,Hora,dias,Data&Hora,DELTAH_V7_4,DELTAZ_V7_4,QSR_V7_4,QSRX_V7_4,QSRY_V7_4,DELTAH_VR_4,"
              "DELTAZ_VR_4,QSR_VR_4,QSRX_VR_4,QSRY_VR_4");
    EXPECT_EQ(l.size(), 3) << "saved up to the cancel";
    EXPECT_EQ(l[1],
              "0.00,0.00000,0.00000,0.00000,5.0000E-01,-5.0000E-01,5.0000E+00,3.0000E+00,4.0000E+00,"
              "5.0000E-01,-5.0000E-01,5.0000E+00,3.0000E+00,4.0000E+00");
}

} // namespace
