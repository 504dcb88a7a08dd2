// Initial particle regions: element regions sized by the engine's count,
// position regions counted directly, decay kinds.
#include "ParticleFixture.h"
#include "TRegiaoLagrangeano.h"

#include "DatabaseError.h"

#include <cmath>

using namespace particletest;

namespace {

// Writes region rows straight into the database and builds TRegiaoLagrangeano from them without a
// whole particle model. A region gets its extent either from elements or from single positions,
// and the third constructor argument selects which.
class Regioes : public ParticleFixture {
protected:
    // Region `regid` numbered `numero`, of decay kind `tipo` with constant `t90`.
    void regiao(int regid, int numero, char tipo = '0', double t90 = 0)
    {
        // Only the key, number and decay vary; the other columns are fixed. The key links
        // elements, positions and curves to the region, while the number orders the regions and
        // names them to the user.
        exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID,MALID,MTLID,REGNUMERO,REGCONCENTRACAO,"
                            "REGTIPODEDECAIMENTO,REGCONSTANTEDECAIMENTO,REGVALORCONDICIONANTE,REGVELSEDIMENTACAO,"
                            "REGUSAPROFLOCAL,REGESPESSURA,REGTOLERANCIA) VALUES (%1,1,1,%2,1000,'%3',%4,0.001,0,'1',2,"
                            "10)")
                 .arg(regid)
                 .arg(numero)
                 .arg(QChar(tipo))
                 .arg(t90));
    }
    void elementoDa(int regid, int e)
    {
        exec(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML VALUES (%1,1,%2)").arg(regid).arg(e));
    }
    void posicaoDa(int regid, double x, double y)
    {
        exec(QStringLiteral("INSERT INTO COMPREGIAOMLPORCONDINICIAL VALUES (%1,%2,%3)").arg(regid).arg(x).arg(y));
    }
};

// One triangle of extents `lado` in X and Y as an element region.
struct CasoNpm {
    // The expected npm is written as the engine's count plus 100, the margin the constructor adds.
    double lado, distancia;
    int npm;
};

class RegiaoElementos : public Regioes, public ::testing::WithParamInterface<CasoNpm> {};

// The real engine gives 9 particles for a triangle of 100 m at a spacing of 30 m. It still gives 4
// when the spacing of 500 m exceeds the triangle, and 256 for 1000 m at 10 m, far fewer than that
// spacing would fit.
TEST_P(RegiaoElementos, RealEngineCountsParticlesPerElementPlusMargin)
{
    const CasoNpm c = GetParam();
    escreveModelos();
    escreveMalhaT6(1, 1, c.lado);
    regiao(1, 1);
    elementoDa(1, 1);
    open();
    // Has to come before the regions are built, because the count is asked for inside their
    // constructor.
    usaMotorReal();
    auto m = malha();
    TRegiaoLagrangeano r(1, *m, 0, 0, c.distancia, c.distancia);
    EXPECT_EQ(r.numRegioes, 1);
    EXPECT_EQ(r.nelem[0], 1);
    EXPECT_EQ(r.egrp[0], 1);
    // The mesh has two triangles and the region holds only the first, so the second entry of its
    // column stays 0 as filler.
    EXPECT_EQ(r.egrp[1], 0);
    EXPECT_EQ(r.npm, c.npm);
    EXPECT_EQ(r.ndecai, 1);
}

INSTANTIATE_TEST_SUITE_P(Triangulo, RegiaoElementos,
                         ::testing::Values(CasoNpm{100, 30, 9 + 100}, CasoNpm{100, 500, 4 + 100},
                                           CasoNpm{1000, 10, 256 + 100}));

// The regions are inserted with key 7 before key 5, but their numbers are 2 and 1. Region 5 must
// therefore fill the first column and key 7 end up in id[1], whatever the order of insertion.
TEST_F(Regioes, EngineReceivesTheRegionColumnsOfTheMesh)
{
    escreveModelos();
    escreveMalhaT6(2, 1, 100);
    regiao(7, 2);
    regiao(5, 1);
    elementoDa(5, 3);
    elementoDa(7, 1);
    elementoDa(7, 4);
    open();
    fake.npmResposta = 40;
    auto m = malha();
    TRegiaoLagrangeano r(1, *m, 0, 1, 25, 50);
    ASSERT_EQ(fake.npm.size(), 1u);
    const auto& a = fake.npm[0];
    EXPECT_EQ(a.args.NumElementos, 4);
    EXPECT_EQ(a.args.numRegioes, 2);
    EXPECT_EQ(a.args.DXMAXGRP, 25);
    EXPECT_EQ(a.args.DYMAXGRP, 50);
    // Regions in REGNUMERO order, each a column of NumElementos entries.
    EXPECT_EQ(a.egrp, (std::vector<int16_t>{3, 0, 0, 0, 1, 4, 0, 0}));
    EXPECT_EQ(a.nelem, (std::vector<int16_t>{1, 2}));
    // The fake's answer of 40 plus the margin of 100.
    EXPECT_EQ(r.npm, 140);
    EXPECT_EQ(r.nome[0], QStringLiteral("1"));
    EXPECT_EQ(r.id[1], 7);
    EXPECT_EQ(r.pfix[0], 1);
    EXPECT_EQ(r.incluiAreasSecas, 1);
}

TEST_F(Regioes, NonPositiveSpacingOrNoRegionMakesNoEngineCall)
{
    escreveModelos();
    escreveMalhaT6(1, 1, 100);
    open();
    auto m = malha();
    TRegiaoLagrangeano vazio(1, *m, 0, 0, 30, 30);
    EXPECT_EQ(vazio.numRegioes, 0);
    EXPECT_EQ(vazio.npm, 100);
    EXPECT_EQ(vazio.ndecai, 1);
    exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID,MTLID,REGNUMERO,REGTIPODEDECAIMENTO) VALUES (1,1,1,'0')"));
    exec(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML VALUES (1,1,1)"));
    // Only the X spacing is bad here and Y stays 30, so one bad direction is enough to skip the
    // engine. npm is then the bare margin of 100.
    for (double d : {0.0, -5.0}) {
        TRegiaoLagrangeano r(1, *m, 0, 0, d, 30);
        EXPECT_EQ(r.npm, 100) << d;
    }
    EXPECT_TRUE(fake.npm.empty());
}

// The positions of all regions are stored one after another, so index 3 is the first position of
// region 2 after the three of region 1. npm is the largest count, max(3, 5) = 5, with no margin
// added.
TEST_F(Regioes, PositionRegionsCountTheirPositionsWithoutTheEngine)
{
    escreveModelos();
    escreveMalhaT6(1, 1, 100);
    regiao(1, 1);
    regiao(2, 2);
    for (int k = 0; k < 3; ++k)
        posicaoDa(1, 10 + k, 20);
    for (int k = 0; k < 5; ++k)
        posicaoDa(2, 30 + k, 40);
    open();
    auto m = malha();
    TRegiaoLagrangeano r(1, *m, 1, 0, 30, 30);
    EXPECT_EQ(r.numParticulas, (std::vector<int32_t>{3, 5}));
    ASSERT_EQ(r.coordX.size(), 8u);
    EXPECT_EQ(r.coordX[3], 30);
    EXPECT_EQ(r.coordY[3], 40);
    EXPECT_EQ(r.npm, 5);
    EXPECT_TRUE(fake.npm.empty());
}

// Kind 1 turns the time for a tenfold loss into a rate, ln(10) / 3600. Kind 2 takes a curve: the
// points were inserted out of time order, yet come back by region and then by time, and ndecai is
// their total, 0 + 2 + 3 = 5.
TEST_F(Regioes, DecayKindsGiveRatesAndCurves)
{
    escreveModelos();
    escreveMalhaT6(1, 1, 100);
    regiao(1, 1, '1', 3600);
    regiao(2, 2, '2');
    regiao(3, 12, '2');
    exec(
        QStringLiteral("INSERT INTO DECAIMENTOREGIAO VALUES (1,2,3600,0.5),(2,2,0,1),(3,3,0,1),(4,3,7200,0.1),"
                       "(5,3,3600,0.4)"));
    open();
    auto m = malha();
    TRegiaoLagrangeano r(1, *m, 0, 0, 30, 30);
    EXPECT_DOUBLE_EQ(r.xk[0], std::log(10.0) / 3600);
    EXPECT_EQ(r.xk[1], 0);
    EXPECT_EQ(r.npc, (std::vector<int16_t>{0, 2, 3}));
    EXPECT_EQ(r.ndecai, 5);
    EXPECT_EQ(r.t, (std::vector<double>{0, 3600, 0, 3600, 7200}));
    EXPECT_EQ(r.decai, (std::vector<double>{1, 0.5, 1, 0.4, 0.1}));
    EXPECT_EQ(r.nome[2], QStringLiteral("12"));
}

// The rate is ln(10) divided by this constant, so 0 must be refused before the division. The
// message names the region by its number, 4, and not by its key, 1. The exception is caught by
// hand because its text is compared.
TEST_F(Regioes, FirstOrderRegionWithZeroT90IsRefusedByName)
{
    escreveModelos();
    escreveMalhaT6(1, 1, 100);
    regiao(1, 4, '1', 0);
    open();
    auto m = malha();
    try {
        TRegiaoLagrangeano r(1, *m, 0, 0, 30, 30);
        FAIL() << "no error";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("A constante de decaimento da região 4 não pode ser 0."));
    }
}

} // namespace
