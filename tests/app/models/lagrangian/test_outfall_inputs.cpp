// Outfall diffusers, ambient profiles and the given solar radiation.
#include "OutfallFixture.h"
#include "TRadiacaoSolar.h"

using namespace particletest;

namespace {

using Saidas = OutfallFixture;

// Runs the outfall's checks and returns the model's error code, 0 when they pass. A model that has
// already failed keeps its code, so tests take a new one for each check.
int verifica(ModeloParticulas& ml, const TTubulacaoDifusora& e)
{
    runChecks([&] { e.Verifica(ml); });
    return ml.codErro();
}

TEST_F(Saidas, ValidOutfallPassesAndReadsItsRow)
{
    emissario(3, QStringLiteral("Norte"), 4);
    open();
    auto e = emissarios();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->contaminante, 1) << "fecal coliforms decay as E. coli";
    EXPECT_EQ(e[0]->id, 3);
    EXPECT_EQ(e[0]->nome, QStringLiteral("Norte"));
    EXPECT_EQ(e[0]->ts->numProf, 3);
    EXPECT_EQ(e[0]->t90Dado->tipo, 1);
    auto ml = modelo();
    EXPECT_EQ(verifica(*ml, *e[0]), 0);
    EXPECT_TRUE(window.received.empty());
}

TEST_F(Saidas, OutfallDepthAgainstTheProfilesLastDepth)
{
    for (double prof : {20.0, 20.5}) {
        // Both tables are emptied because emissario() inserts the same ids again in the second
        // pass.
        exec(QStringLiteral("DELETE FROM EMISSARIOPROFMEDICAO"));
        exec(QStringLiteral("DELETE FROM EMISSARIO"));
        emissario(1, QStringLiteral("E"), 1, prof);
        // The base is opened once, in the first pass; the later rows are written while it is open.
        if (!module)
            open();
        auto e = emissarios();
        auto ml = modelo();
        window.received.clear();
        const int code = verifica(*ml, *e[0]);
        if (prof == 20) {
            EXPECT_EQ(code, 0);
            continue;
        }
        EXPECT_EQ(code, 308);
        ASSERT_FALSE(window.received.empty());
        EXPECT_EQ(window.received.back().lParam, 42);
        EXPECT_EQ(window.received.back().status.msg,
                  QStringLiteral("A tubulação difusora E deve ter a última profundidade >= a profundidade da tubulação "
                                 "difusora (20.5)."));
    }
}

TEST_F(Saidas, SeriesProfileMustCoverTheRun)
{
    emissario(1);
    exec(QStringLiteral("UPDATE EMISSARIO SET EMITIPOTEMPSAL='2', EMIINTTEMPOTEMPSAL=3600"));
    // Five hourly steps for each of the profile ids 10, 11 and 12 of outfall 1. Salinity is 30 + s
    // at every depth and temperature is 20 - k + s.
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 5; ++s)
            exec(QStringLiteral("INSERT INTO EMISSARIOTEMPSAL VALUES (%1,%2,%3,%4)")
                     .arg(10 + k)
                     .arg(s)
                     .arg(30 + s)
                     .arg(20 - k + s));
    open();
    auto e = emissarios();
    EXPECT_EQ(e[0]->ts->NumMaxInf, (std::vector<int32_t>{5, 5, 5}));
    double prof[3], sal[3], temp[3];
    // 5400 s lies halfway between steps 1 and 2, so salinity is (31 + 32) / 2 = 31.5 and the
    // temperature at the third depth is (19 + 20) / 2 = 19.5.
    e[0]->ts->getSalTemp(5400, prof, sal, temp);
    EXPECT_DOUBLE_EQ(sal[1], 31.5);
    EXPECT_DOUBLE_EQ(temp[2], 19.5);
    EXPECT_EQ(prof[2], 20);

    // Five steps of 3600 s cover 18000 s, as the last value counts for a whole step; one second
    // more is refused.
    auto passa = modelo(0, 18000);
    EXPECT_EQ(verifica(*passa, *e[0]), 0);
    auto falha = modelo(0, 18001);
    EXPECT_EQ(verifica(*falha, *e[0]), 307);
    EXPECT_EQ(window.received.back().status.msg,
              QStringLiteral("A tubulação difusora E não possui dados de temperatura e salinidade suficientes na "
                             "profundidade 0."));
}

TEST_F(Saidas, MiddleOfTheLineOutsideTheMeshIsRefused)
{
    emissario(1);
    // Both ends inside, the middle in the notch cut out of the mesh.
    exec(
        QStringLiteral("UPDATE EMISSARIO SET EMICOORDXINICIAL=10, EMICOORDYINICIAL=390, EMICOORDXFINAL=390, "
                       "EMICOORDYFINAL=10, EMIQTDDIFUSORES=2"));
    // Elements are numbered up each column of squares, two per square, so these eight are the four
    // central squares, from 100 to 300 m both ways. The middle of the line, (200, 200), falls
    // there while its ends lie in corner squares that remain.
    exec(QStringLiteral("DELETE FROM ELEMENTO WHERE ELENUMERO IN (11,12,13,14,19,20,21,22)"));
    open();
    auto e = emissarios();
    auto ml = modelo();
    EXPECT_EQ(verifica(*ml, *e[0]), 305);
    EXPECT_EQ(window.received.back().lParam, 41);
    EXPECT_EQ(window.received.back().status.msg,
              QStringLiteral("O ponto médio da tubulação difusora E esta fora da malha."));
}

TEST_F(Saidas, LineShorterThanItsDiffusersAndZeroDischarge)
{
    emissario(1);
    exec(QStringLiteral("UPDATE EMISSARIO SET EMIQTDDIFUSORES=100"));
    open();
    auto e = emissarios();
    auto ml = modelo();
    EXPECT_EQ(verifica(*ml, *e[0]), 305);
    // Restoring the 10 diffusers removes the first error, so that the zero discharge is what the
    // check reports. The outfall is built again because it read its row at construction, and the
    // new model drops the earlier code.
    exec(QStringLiteral("UPDATE EMISSARIO SET EMIQTDDIFUSORES=10, EMIVAZAO=0"));
    e = emissarios();
    ml = modelo();
    EXPECT_EQ(verifica(*ml, *e[0]), 301);
    EXPECT_EQ(window.received.back().status.msg,
              QStringLiteral("O valor da vazão da tubulação difusora E deve ser maior que 0."));
}

TEST_F(Saidas, RadiationBelow150WattsAsks)
{
    // The largest of the three values decides: 149.9 brings the question and exactly 150 does not.
    for (double maior : {149.9, 150.0}) {
        exec(QStringLiteral("DELETE FROM EMISSARIORADSOLAR"));
        exec(QStringLiteral("INSERT INTO EMISSARIORADSOLAR VALUES (1,0,10),(1,1,%1),(1,2,20)").arg(maior));
        if (!module)
            open();
        TRadiacaoSolar r(1, 3600);
        double v = 0;
        r.getValor(3600, v, 1);
        // Values are stored in W/m² and returned divided by 11.626, so 150 gives about 12.9.
        EXPECT_DOUBLE_EQ(v, maior / 11.626);
        auto ml = modelo(0, 10800);
        window.received.clear();
        // The window answers the question with 1, so the check can go on after it.
        window.answerYes = true;
        runChecks([&] { r.Verifica(*ml); });
        if (maior < 150) {
            ASSERT_EQ(window.received.size(), 1u);
            EXPECT_EQ(window.received[0].number, ModelMessage::Pergunta);
            EXPECT_EQ(window.received[0].lParam, 51);
        } else {
            EXPECT_TRUE(window.received.empty());
        }
        // Three hourly values cover 10800 s, so a run of 10801 s is refused.
        auto longo = modelo(0, 10801);
        runChecks([&] { r.Verifica(*longo); });
        EXPECT_EQ(longo->codErro(), 321);
    }
}

} // namespace
