// Open and land boundaries, barrier polylines and containment booms as the
// particle run receives them.
#include "ParticleFixture.h"
#include "TBarreira.h"
#include "TBarreiraContencao.h"
#include "TFronteiraAbertaML.h"
#include "TFronteiraTerraML.h"

using namespace particletest;

namespace {

// Both tests read the same contour set. Each land node has its own absorption value, so a node
// taken from the wrong contour or in the wrong order shows up in coefAbs as well as in NBV2.
class Fronteiras : public ParticleFixture {
protected:
    // A 2 × 2 mesh; the outer contour 1 holds nodes 1, 2, 3 (absorption 0.1,
    // 0.2, 0.3), the island contour 2 nodes 10, 11, 12 (0.5, 0.6, 0.7), the
    // contour 3 of kind "IU" node 20; nodes 4 and 5 form the open boundary
    // when `comAberta`.
    void escreveContornos(bool comAberta)
    {
        escreveModelos();
        escreveMalhaT6(2, 2, 100);
        exec(QStringLiteral("INSERT INTO CONTORNO VALUES (1,'EX','Externo',1),(2,'IL','Ilha',1),(3,'IU','Interno',1)"));
        // Each land node needs two rows: CONDICOESFRONTEIRA holds its normal angle and contour,
        // CONDFRONTTERRALAGRANGEANO its position and absorption. The positions passed below run
        // from 1 to 7 across all contours and do not restart at each one.
        auto terra = [&](int conid, int no, int pos, double abs, double ang) {
            exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CFRANGNORMALXCALCTERRA,"
                                "CFRTIPOFRONTEIRA,CONID) VALUES (1,1,%1,%2,'TE',%3)")
                     .arg(no)
                     .arg(ang)
                     .arg(conid));
            exec(QStringLiteral("INSERT INTO CONDFRONTTERRALAGRANGEANO VALUES (1,%1,1,%2,%3)")
                     .arg(no)
                     .arg(pos)
                     .arg(abs));
        };
        terra(1, 1, 1, 0.1, 1.5);
        terra(1, 2, 2, 0.2, 1.5);
        terra(1, 3, 3, 0.3, 1.5);
        terra(2, 10, 4, 0.5, 0.25);
        terra(2, 11, 5, 0.6, 0.5);
        terra(2, 12, 6, 0.7, 0.75);
        terra(3, 20, 7, 0.9, 0);
        // Node 5 is inserted first with position 2 and node 4 second with position 1, so a reader
        // that kept the insertion order would return 5, 4.
        if (comAberta)
            for (int k : {5, 4})
                exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CFRANGNORMALXCALCABERTA,"
                                    "CFRTIPOFRONTEIRA,CFRPOSICAOCONABERTO,CONID) VALUES (1,1,%1,%2,'AB',%3,1)")
                         .arg(k)
                         .arg(k * 0.1)
                         .arg(k == 4 ? 1 : 2));
        open();
    }
};

TEST_F(Fronteiras, OpenBoundaryInItsOrderAlongTheBoundary)
{
    escreveContornos(true);
    TFronteiraAbertaML fa(1);
    EXPECT_EQ(fa.NN1, 2);
    EXPECT_EQ(fa.NBV1, (std::vector<int16_t>{4, 5}));
    EXPECT_DOUBLE_EQ(fa.anx1[1], 0.5);
}

TEST_F(Fronteiras, IslandsCloseAndTheOuterContourOnlyWithoutOpenBoundary)
{
    escreveContornos(true);
    // The last argument is 2, the same as NN1 of this open boundary. The outer contour then stays
    // open as 1, 2, 3, while the island repeats its first node: 3 + 3 + 1 = 7 entries. Node 20 of
    // the "IU" contour does not appear.
    TFronteiraTerraML aberta(1, 1, 1, 2);
    EXPECT_EQ(aberta.NN2, 7);
    EXPECT_EQ(aberta.NBV2, (std::vector<int16_t>{1, 2, 3, 10, 11, 12, 10}));
    EXPECT_EQ(aberta.coefAbs, (std::vector<double>{0.1, 0.2, 0.3, 0.5, 0.6, 0.7, 0.5}));
    // The closing entry repeats the node and its absorption (0.5) but has angle 0, not the 0.25 of
    // node 10.
    EXPECT_EQ(aberta.anx2, (std::vector<double>{1.5, 1.5, 1.5, 0.25, 0.5, 0.75, 0}));

    TFronteiraTerraML fechada(1, 1, 1, 0);
    // With 0 as the last argument the outer contour closes too, so index 3 is node 1 again and the
    // island starts at index 4.
    EXPECT_EQ(fechada.NBV2, (std::vector<int16_t>{1, 2, 3, 1, 10, 11, 12, 10}));
    EXPECT_EQ(fechada.anx2[3], 0);
    EXPECT_EQ(fechada.coefAbs[3], 0.1);
}

class Barreiras : public ParticleFixture {
protected:
    // Points go in from last to first, and X is barid × 100 + k, so every expected X tells both
    // the barrier and the place in it: 203 is point 3 of barrier 2.
    void barreira(int barid, int pontos)
    {
        exec(QStringLiteral("INSERT INTO BARREIRA VALUES (%1,'b',1)").arg(barid));
        for (int k = pontos; k >= 1; --k)
            exec(QStringLiteral("INSERT INTO PONTOSDABARREIRA VALUES (%1,%2,%3,%4)")
                     .arg(barid)
                     .arg(barid * 100 + k)
                     .arg(k)
                     .arg(k));
    }
    void boom(int cttid, double parada, double espessura)
    {
        exec(QStringLiteral("INSERT INTO CONTENCAODRIFTAN VALUES (%1,1,50,'eq',%2,0.2,%3)")
                 .arg(cttid)
                 .arg(parada)
                 .arg(espessura));
    }
    // Only X of corner A varies. The fixed values 1 to 7 are Y of A, then B (2, 3), C (4, 5) and D
    // (6, 7).
    void posicao(int cttid, double t, double ax)
    {
        exec(QStringLiteral("INSERT INTO POSICAOBARREIRACONTENCAO VALUES (%1,%2,%3,1,2,3,4,5,6,7)")
                 .arg(cttid)
                 .arg(t)
                 .arg(ax));
    }
};

TEST_F(Barreiras, PolylinesInOrderWithTheirFirstPointIndex)
{
    escreveModelos();
    escreveMalhaT6(1, 1, 100);
    barreira(2, 4);
    barreira(1, 3);
    open();
    auto m = malha();
    TBarreira b(1, *m);
    EXPECT_EQ(b.qtd, 2);
    EXPECT_EQ(b.numPontos, 7);
    // The first-point indices count from 1: barrier 1 has 3 points, so barrier 2 starts at 4
    // although it was written first.
    EXPECT_EQ(b.numPtos, (std::vector<int16_t>{1, 4}));
    EXPECT_EQ(b.X, (std::vector<double>{101, 102, 103, 201, 202, 203, 204}));
    EXPECT_EQ(b.Y, (std::vector<double>{1, 2, 3, 1, 2, 3, 4}));
}

TEST_F(Barreiras, GeographicMeshConvertsBarrierPointsAndBoomCorners)
{
    escreveModelos(true);
    escreveMalhaT6(1, 1, 0.01, 10, -40, -20);
    exec(QStringLiteral("INSERT INTO BARREIRA VALUES (1,'b',1)"));
    exec(QStringLiteral("INSERT INTO PONTOSDABARREIRA VALUES (1,-40,-20,1),(1,-39.99,-19.99,2)"));
    boom(1, 1, 1);
    exec(
        QStringLiteral("INSERT INTO POSICAOBARREIRACONTENCAO VALUES (1,0,-40,-20,-39.99,-20,-39.99,-19.99,-40,"
                       "-19.99)"));
    open();
    auto m = malha();
    ASSERT_TRUE(m->Georeferencia().geografica);
    double x = -39.99, y = -19.99;
    // ParaMetrico converts x and y in place, and its result is the expected value below. If it
    // left the degrees untouched, x would still be -39.99 and the next assertion would end the
    // test.
    m->Georeferencia().ParaMetrico(x, y);
    ASSERT_GT(x, 500); // about a kilometre from the origin
    TBarreira b(1, *m);
    EXPECT_NEAR(b.X[0], 0, 1e-6);
    EXPECT_NEAR(b.X[1], x, 1e-6);
    EXPECT_NEAR(b.Y[1], y, 1e-6);
    TBarreiraContencao c(1, *m);
    std::vector<double> pos;
    c.RecuperaPosicao(0, pos);
    // X of A, B, C, D, A then Y of the same corners.
    EXPECT_NEAR(pos[0], 0, 1e-6);
    EXPECT_NEAR(pos[2], x, 1e-6);
    EXPECT_NEAR(pos[7], y, 1e-6);
    EXPECT_NEAR(pos[4], 0, 1e-6);
}

TEST_F(Barreiras, BoomsConvertUnitsAndMoveLinearlyBetweenRecords)
{
    escreveModelos();
    escreveMalhaT6(1, 1, 100);
    boom(1, 2, 5);
    boom(2, 0, 0);
    // The later record goes in first, so the reader has to order the records by time.
    posicao(1, 3600, 100);
    posicao(1, 0, 0);
    open();
    auto m = malha();
    TBarreiraContencao c(1, *m);
    ASSERT_EQ(c.fNumBarreiras, 2);
    // The stored 2 becomes 7200 (× 3600) and the thickness 5 becomes 0.005 (÷ 1000); volume and
    // maximum rate keep their stored values.
    EXPECT_EQ(c.fTempoParada[0], 7200);
    EXPECT_DOUBLE_EQ(c.fEspMeiaSaturacao[0], 0.005);
    EXPECT_EQ(c.fVolume[0], 50);
    EXPECT_DOUBLE_EQ(c.fVazaoMaxima[0], 0.2);

    struct Caso {
        double t, ax;
    };
    // At 1800, halfway between the records at 0 and 3600, X of A is 50. Before the first record
    // and after the last one the nearest record holds. The times jump backwards here, hence a new
    // object for each.
    for (const Caso k : {Caso{1800, 50}, Caso{-100, 0}, Caso{7200, 100}, Caso{0, 0}, Caso{3600, 100}}) {
        TBarreiraContencao novo(1, *m); // each time asked in a first call
        std::vector<double> pos;
        novo.RecuperaPosicao(k.t, pos);
        ASSERT_EQ(pos.size(), 20u);
        EXPECT_DOUBLE_EQ(pos[0], k.ax) << k.t;
        EXPECT_DOUBLE_EQ(pos[4], k.ax) << k.t; // A again closes the boom
        EXPECT_DOUBLE_EQ(pos[1], 2) << k.t;
        EXPECT_DOUBLE_EQ(pos[5], 1) << k.t;
        // Each boom takes ten values, so index 10 is the first X of boom 2.
        EXPECT_EQ(pos[10], 0) << "a boom without records reads zeros";
    }
    // Times in non-decreasing order through one object.
    std::vector<double> pos;
    for (const Caso k : {Caso{-100, 0}, Caso{900, 25}, Caso{3600, 100}, Caso{5000, 100}}) {
        c.RecuperaPosicao(k.t, pos);
        EXPECT_DOUBLE_EQ(pos[0], k.ax) << k.t;
    }
}

} // namespace
