// The field writer of one output time: client-dataset columns per kind, the
// map program's text lines, dry nodes, the discharge choice and the extremes.
#include "CampoResultado.h"
#include "ClientDataSet.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two nodes: node 1 wet (column 10 m, U 0.5), node 2 with its surface at the bottom.
struct CampoTeste {
    std::vector<double> x{100, 200}, y{10, 20}, U{0.5, 1}, V{0, 1}, E{0, -3}, H{10, 3}, eps{0.05, 0.05}, P{50, 25},
        UBM{0.2, 0.3}, DPO{3.14159265358979, 0}, TP{8, 9}, HS{1.5, 2.5};
    // Called anew for each write, so a test may change c.E or c.eps between two writes and the
    // next file follows.
    CampoNos nos() const { return {x, y, U, V, E, H, eps, P, UBM, DPO, TP, HS}; }
};

class Campo : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    CampoTeste c;
    ExtremosCampo extremos;
    QString arquivo() const { return pasta.filePath("result.cds"); }

    // The reference points into ds, which the next call replaces: read what is needed from one
    // result before writing another.
    corvane::ClientDataSet& grava(const OpcoesCampo& o)
    {
        GravaCampoResultado(arquivo(), o, c.nos(), extremos);
        ds = std::make_unique<corvane::ClientDataSet>(arquivo());
        ds->open();
        return *ds;
    }
    QStringList linhas(const OpcoesCampo& o)
    {
        GravaCampoResultado(arquivo(), o, c.nos(), extremos);
        QFile f(arquivo());
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    std::unique_ptr<corvane::ClientDataSet> ds;
};

QStringList nomesCampos(corvane::ClientDataSet& ds)
{
    QStringList n;
    for (const auto& d : ds.fieldDefs())
        n << d.name;
    return n;
}

OpcoesCampo opcoes(bool tresD, bool probabilidade, bool ondas)
{
    OpcoesCampo o;
    o.tresD = tresD;
    o.probabilidade = probabilidade;
    o.ondas = ondas;
    o.rhoG = 1025 * 9.81;
    return o;
}

TEST_F(Campo, ColumnsOfEachKind)
{
    struct Caso {
        bool tresD, probabilidade, ondas;
        QString campos;
    };
    // The 3D and probability cases have waves switched on as well, yet get no wave columns: both
    // kinds take precedence over that option.
    for (const Caso& k : {Caso{false, false, false, "NO,U,V,MODVEL,ELEVACAO,TENSAOFUNDO"},
                          Caso{false, false, true, "NO,U,V,MODVEL,ELEVACAO,TENSAOFUNDO,UBM,DPO,TP,ATO"},
                          Caso{true, false, true, "NO,U,V,MODVEL"}, Caso{false, true, true, "NO,X,Y,PROBABILIDADE"}}) {
        auto& d = grava(opcoes(k.tresD, k.probabilidade, k.ondas));
        EXPECT_EQ(nomesCampos(d).join(','), k.campos);
        EXPECT_EQ(d.rowCount(), 2u);
        // Rows count from 0 and nodes from 1, so row 1 holds node 2.
        EXPECT_EQ(d.integerAt(1, 0), 2);
    }
    const QString ncdump = QStandardPaths::findExecutable("ncdump");
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump not installed";
    // Written again because the loop left the probability file behind, which lacks most of these
    // columns.
    grava(opcoes(false, false, true));
    QProcess p;
    p.start(ncdump, {"-h", arquivo()});
    ASSERT_TRUE(p.waitForFinished());
    const QString cabecalho = QString::fromUtf8(p.readAllStandardOutput());
    qsizetype pos = 0;
    for (const char* nome : {"NO", "U", "V", "MODVEL", "ELEVACAO", "TENSAOFUNDO", "UBM", "DPO", "TP", "ATO"}) {
        // The search starts at the previous match, so the order of the variables is checked as
        // well as their presence.
        const qsizetype achado = cabecalho.indexOf(QRegularExpression(QStringLiteral("\\b%1\\(").arg(nome)), pos);
        EXPECT_GE(achado, 0) << nome << "\n" << cabecalho.toStdString();
        // A name not found gives -1; keeping the larger position lets the remaining names still be
        // searched from the last good place.
        pos = std::max(pos, achado);
    }
}

TEST_F(Campo, WetAndDryNodes)
{
    auto& d = grava(opcoes(false, false, true));
    const int tau = d.fieldIndex("TENSAOFUNDO");
    // Wet: deep, slow water gives about 0.82 N/m² with waves against the current.
    EXPECT_GT(d.floatAt(0, tau), 0.8183);
    // The stored direction is in radians and the column in degrees: π becomes 180.
    EXPECT_NEAR(d.floatAt(0, d.fieldIndex("DPO")), 180.0, 1e-9);
    EXPECT_DOUBLE_EQ(d.floatAt(0, d.fieldIndex("ATO")), 1.5);
    // Dry (column 0): no current, no stress, column min(0.5, ε) = ε.
    EXPECT_DOUBLE_EQ(d.floatAt(1, d.fieldIndex("U")), 0);
    EXPECT_DOUBLE_EQ(d.floatAt(1, d.fieldIndex("MODVEL")), 0);
    EXPECT_DOUBLE_EQ(d.floatAt(1, tau), 0);
    EXPECT_DOUBLE_EQ(extremos.minimos[3], 0.05);
    auto semOndas = opcoes(false, false, false);
    // This write destroys the dataset behind d. The index tau stays valid because the wave columns
    // come after TENSAOFUNDO. The value without waves is the bound used above, so that check shows
    // that waves add stress.
    EXPECT_NEAR(grava(semOndas).floatAt(0, tau), 0.8183, 1e-4);
    // A roughness of 2 m: the dry column is 0.5 m.
    c.eps = {2, 2};
    // Node 1 has a 10 m column, so the minimum comes from dry node 2: min(0.5, 2) = 0.5.
    grava(semOndas);
    EXPECT_DOUBLE_EQ(extremos.minimos[3], 0.5);
}

TEST_F(Campo, DischargeChoiceShowsUTimesColumn)
{
    auto o = opcoes(false, false, false);
    o.vazao = true;
    c.E = {0, 1}; // node 2 wet, column 4 m
    auto& d = grava(o);
    // The column is depth plus elevation: 10 + 0 for node 1, 3 + 1 = 4 for node 2. The modulus is
    // scaled like the components.
    EXPECT_DOUBLE_EQ(d.floatAt(0, d.fieldIndex("U")), 0.5 * 10);
    EXPECT_DOUBLE_EQ(d.floatAt(1, d.fieldIndex("V")), 1 * 4);
    EXPECT_DOUBLE_EQ(d.floatAt(1, d.fieldIndex("MODVEL")), std::sqrt(2.0) * 4);
    // Five points enclose four intervals, so the divisor used is 5 - 1: 1 * 4 / 4 = 1.
    o.divisor = 5; // 3D: the spacing of five vertical points
    EXPECT_DOUBLE_EQ(grava(o).floatAt(1, 1), 1 * 4 / 4.0);
}

TEST_F(Campo, MapProgramTextAndExtremes)
{
    auto o = opcoes(false, false, true);
    o.texto = true;
    o.deslocamento = 0.25;
    QStringList l = linhas(o);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "X,Y,E,Mod,TensaoFundo,Profundidade,Hs,Ubmax");
    // The offset moves only the elevation shown, -3 + 0.25 = -2.75. Node 2 stays dry, with its
    // 0.05 m column, because wetness comes from the stored elevation. Wave height and Ubmax are
    // written even for a dry node.
    EXPECT_EQ(l[2],
              "2.00000000000E+02,2.00000000000E+01,-2.7500000E+00,0.0000000E+00,0.0000000E+00,"
              "5.0000000E-02,2.50000000000E+00,3.00000000000E-01");
    // The extremes follow the text columns after X and Y: slot 0 is E, slot 4 Hs and slot 5 Ubmax.
    EXPECT_DOUBLE_EQ(extremos.maximos[0], 0.25);
    EXPECT_DOUBLE_EQ(extremos.minimos[0], -2.75);
    EXPECT_DOUBLE_EQ(extremos.maximos[4], 2.5);
    EXPECT_DOUBLE_EQ(extremos.maximos[5], 0.3);

    o.tresD = true;
    l = linhas(o);
    EXPECT_EQ(l[0], "X,Y,E,ModVel,U,V");
    EXPECT_EQ(l[1],
              "1.00000000000E+02,1.0000000000E+01,2.500000000E-01,5.000000000E-01,5.000000000E-01,0.000000000E+00");
    // In the 3D layout slot 2 is U. Dry node 2 counts with 0, not its stored 1, so the maximum is
    // node 1's 0.5.
    EXPECT_DOUBLE_EQ(extremos.maximos[2], 0.5);
    EXPECT_DOUBLE_EQ(extremos.maximos[4], 0); // unused by 3D: start values
    EXPECT_DOUBLE_EQ(extremos.minimos[4], 1e100);

    // tresD is still set, so this also shows probability winning over 3D. Slot 0 now holds the
    // percentage, and slot 1 is back at its start value: each write begins the extremes afresh.
    o.probabilidade = true;
    l = linhas(o);
    EXPECT_EQ(l[0], "X,Y,Probabilidade");
    EXPECT_EQ(l[2], "2.000000000E+02,2.000000000E+01,2.5000E+01");
    EXPECT_DOUBLE_EQ(extremos.maximos[0], 50);
    EXPECT_DOUBLE_EQ(extremos.minimos[0], 25);
    EXPECT_DOUBLE_EQ(extremos.maximos[1], 0);
}

} // namespace
