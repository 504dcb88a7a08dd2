// The isoline data file of the sediment maps: the headers per formula, per
// class and for the probability; the bed quantity of each kind with the
// datum offset; the discharge modules, class shares and total; and the
// columns the layers draw.
#include "IsoVeloSed.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<double> kX{1.0, 2.0}, kY{10.0, 20.0}, kH{4.0, 5.0};

TEST(IsoVeloSed, BedQuantityOfEachKindWithTheDatum)
{
    struct Caso {
        int tipo;
        double valor;
    } casos[] = {{0, 0.1 + 1.5}, {1, -0.1 + 1.5}, {2, 4.1 + 1.5}, {3, -4.1 + 1.5}, {4, 0.1 + 1.5}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ValorIsolinhaSed(c.tipo, 0.1, 4.0, 1.5), c.valor) << c.tipo;
}

TEST(IsoVeloSed, PerFormulaLines)
{
    TResultadoEspacialMS r;
    r.dh = {0.1, -0.2, 0.3, 0.4}; // formula-major: formula 0 nodes 1, 2, then formula 1
    r.qx = {3, 0, 0, 6};
    r.qy = {4, 0, 0, 8};
    TEntradaIsoVeloSed e;
    e.siglas = {QStringLiteral("V7"), QStringLiteral("VR")};
    e.tipoIsolinha = 2;
    e.RN = 1.5;
    e.x = kX;
    e.y = kY;
    e.h = kH;
    e.resultado = &r;
    const QStringList l = LinhasIsoVeloSed(e);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("X,Y,DELTAH_V7,QSR_V7,DELTAH_VR,QSR_VR,NO"));
    EXPECT_EQ(l[1], QStringLiteral("1.000000000E+00,1.000000000E+01,5.6000E+00,5.0000E+00,5.8000E+00,0.0000E+00,1"));
    EXPECT_EQ(l[2], QStringLiteral("2.000000000E+00,2.000000000E+01,6.3000E+00,0.0000E+00,6.9000E+00,1.0000E+01,2"));
}

TEST(IsoVeloSed, PerClassLinesAndProbability)
{
    TResultadoEspacialMS r;
    r.dh = {0.5, 0.25};
    r.qx = {3, 0, 0, 1}; // class-minor: node 1 classes 0, 1, then node 2
    r.qy = {4, 1, 0, 0};
    r.Em = {0.75, 0.25, 0.5, 0.5};
    TEntradaIsoVeloSed e;
    e.porFormula = false;
    e.classes = {QStringLiteral("Areia"), QStringLiteral("Silte d'água")};
    e.tipoIsolinha = 5;
    e.x = kX;
    e.y = kY;
    e.h = kH;
    e.resultado = &r;
    QStringList l = LinhasIsoVeloSed(e);
    EXPECT_EQ(l[0], QStringLiteral("X,Y,DELTAH,QSR_Areia,SE_Areia,QSR_Silte d'água,SE_Silte d'água,QSR_TOTAL,NO"));
    EXPECT_EQ(l[1], QStringLiteral("1.000000000E+00,1.000000000E+01,5.000000000E-01,5.000000000E+00,"
                                   "7.500000000E+01,1.000000000E+00,2.500000000E+01,6.000000000E+00,1"));
    e.tipoIsolinha = 4; // the share as stored
    EXPECT_TRUE(LinhasIsoVeloSed(e)[2].contains(QStringLiteral(",5.000000000E-01,1.000000000E+00,")));

    const std::vector<double> p{50.0, 0.0};
    e.probabilidade = true;
    e.probabilidades = p;
    l = LinhasIsoVeloSed(e);
    EXPECT_EQ(l[0], QStringLiteral("X,Y,Probabilidade,NO"));
    EXPECT_EQ(l[1], QStringLiteral("1.000000000E+00,1.000000000E+01,5.0000E+01,1"));
}

TEST(IsoVeloSed, Columns)
{
    EXPECT_EQ(ColunaIsolinhaSed(true, false, 0, 1, 0), 5); // three formulas, the second selected
    EXPECT_EQ(ColunaIsolinhaSed(true, false, 4, 1, 0), 6);
    EXPECT_EQ(ColunaIsolinhaSed(false, false, 1, 0, 2), 3);
    EXPECT_EQ(ColunaIsolinhaSed(false, false, 4, 0, 3), 10); // the total of three classes
    EXPECT_EQ(ColunaIsolinhaSed(false, true, 4, 0, 3), 3);
    EXPECT_EQ(ColunaClasseIsolinhaSed(4, 0), 4); // classes 1 and 3 of kind 4
    EXPECT_EQ(ColunaClasseIsolinhaSed(4, 2), 8);
    EXPECT_EQ(ColunaClasseIsolinhaSed(5, 1), 7);
}

} // namespace
