// The open and land boundary lists of a wave-generation model, built from
// the mesh's boundary rows and contours.
#include "TFronteiraAbertaMGO.h"
#include "TFronteiraTerraMGO.h"
#include "WaveFixture.h"

#include <gtest/gtest.h>

using namespace ondatest;

namespace {

class WaveBoundaries : public WaveFixture {
protected:
    // A contour of two inner land nodes, no(2, 1) first along it.
    void contornoDeDoisNos(int conid, const char* titulo, const char* tipo)
    {
        exec(
            QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (%1, 1, '%2', '%3')")
                .arg(conid)
                .arg(QLatin1String(titulo), QLatin1String(tipo)));
        exec(QStringLiteral("INSERT INTO FRONTEIRA (MALID,NONUMERO,CONID,FROPOSICAO,FROPOSICAOCONABERTO,"
                            "FROTIPOFRONTEIRA) VALUES (1,%1,%3,2,0,'TE'),(1,%2,%3,1,0,'TE')")
                 .arg(no(1, 1))
                 .arg(no(2, 1))
                 .arg(conid));
    }
};

TEST_F(WaveBoundaries, OpenSideInOpenOrderAndTheContourWalkedFromItsLandStart)
{
    base();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    const TFronteiraAbertaMGO& fa = *m->FrontAberta();
    const std::vector<int> a = ladoAberto();
    EXPECT_EQ(fa.NN1, static_cast<int>(a.size()));
    EXPECT_EQ(fa.NBV1, std::vector<int32_t>(a.begin(), a.end())) << "by FROPOSICAOCONABERTO";
    std::vector<int32_t> ta(a.size(), 0);
    ta.front() = ta.back() = 1;
    EXPECT_EQ(fa.NOTerraAgua, ta);
    ASSERT_EQ(fa.contornos.size(), 1u);
    EXPECT_EQ(fa.contornos[0].first, QStringLiteral("1"));
    EXPECT_EQ(fa.contornos[0].second, fa.NN1);

    // Land: the contour without its water nodes, from the south-west corner
    // (a transition followed by land) round to the north-west corner.
    const TFronteiraTerraMGO& ft = *m->FrontTerra();
    std::vector<int32_t> terra;
    for (int n : contorno())
        if (std::find(a.begin() + 1, a.end() - 1, n) == a.end() - 1)
            terra.push_back(n);
    EXPECT_EQ(ft.NBV2, terra);
    EXPECT_EQ(ft.NN2, static_cast<int>(terra.size()));
    EXPECT_EQ(ft.nn2c, std::vector<int32_t>{ft.NN2});
    EXPECT_EQ(ft.nn1c, std::vector<int32_t>{fa.NN1});
    // The two transition corners are in both lists, flagged in both.
    for (int canto : {no(0, 0), no(0, 2 * ny)}) {
        const auto it = std::find(ft.NBV2.begin(), ft.NBV2.end(), canto);
        ASSERT_NE(it, ft.NBV2.end()) << canto;
        EXPECT_EQ(ft.NOTerraAgua[it - ft.NBV2.begin()], 1) << canto;
        EXPECT_NE(std::find(fa.NBV1.begin(), fa.NBV1.end(), canto), fa.NBV1.end()) << canto;
    }
}

TEST_F(WaveBoundaries, AnIslandCountsNegativeAndMayHaveTwoNodes)
{
    base();
    contornoDeDoisNos(2, "Ilha", "IU");
    auto m = constroi();
    EXPECT_EQ(m->codErro(), 0);
    const TFronteiraTerraMGO& ft = *m->FrontTerra();
    ASSERT_EQ(ft.nn2c.size(), 2u) << "EX before IU";
    EXPECT_EQ(ft.nn2c[1], -2);
    EXPECT_EQ(ft.nn1c[1], 0);
    const std::vector<int32_t> ilha(ft.NBV2.end() - 2, ft.NBV2.end());
    EXPECT_EQ(ilha, (std::vector<int32_t>{no(2, 1), no(1, 1)})) << "in FROPOSICAO order";
}

TEST_F(WaveBoundaries, ATwoNodeLandContourStopsTheBuildWithItsTitle)
{
    base();
    contornoDeDoisNos(3, "Lago", "IN");
    for (bool acoplado : {false, true}) {
        window.received.clear();
        auto m = constroi(std::nullopt, std::nullopt, 0, acoplado);
        EXPECT_EQ(m->codErro(), 100);
        EXPECT_EQ(m->FrontTerra(), nullptr);
        const modeltest::Received* r = ultima(1050);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->status.msg, acoplado ? QStringLiteral("MGO: Verifique o contorno Lago.")
                                          : QStringLiteral("Verifique o contorno Lago."));
        EXPECT_EQ(r->status.codigoErro, 100);
        // The stop survives a verification and refuses the run.
        window.received.clear();
        if (acoplado)
            EXPECT_THROW(m->Verifica(false, true), corvane::EAbort);
        else
            m->Verifica(true, false);
        EXPECT_EQ(m->codErro(), 100);
        EXPECT_ANY_THROW(m->Inicializa(false));
        EXPECT_EQ(registro().inic, 0);
    }
}

TEST_F(WaveBoundaries, AMeshWithoutOpenNodesHasNoOpenList)
{
    base(false);
    auto m = constroi();
    EXPECT_EQ(m->FrontAberta()->NN1, 0);
    EXPECT_TRUE(m->FrontAberta()->contornos.empty());
    const TFronteiraTerraMGO& ft = *m->FrontTerra();
    EXPECT_EQ(ft.nn1c, std::vector<int32_t>{0});
    const std::vector<int> c = contorno();
    EXPECT_EQ(ft.NBV2, std::vector<int32_t>(c.begin(), c.end())) << "first to last";
    EXPECT_EQ(std::count(ft.NOTerraAgua.begin(), ft.NOTerraAgua.end(), 1), 0);
}

TEST(WaveContourStart, TheWalkStartsWhereTheLandBegins)
{
    const QString TA = QStringLiteral("TA"), TE = QStringLiteral("TE"), X = QStringLiteral("XX");
    struct Case {
        std::vector<QString> tipos;
        bool abertos;
        int inicio;
    };
    const Case cases[] = {
        {{TA, TE, TE, TA}, true, 0},  // a transition followed by land starts there
        {{TE, TA, TA, TE}, true, 2},  // followed by another kind: the next node
        {{TE, TE, TA}, true, 2},      // the last node stays
        {{TE, TE, TE}, true, 0},      // open nodes but no transition among the land nodes
        {{TE, X, TE}, true, 1},       // ... then the first node's neighbour unless it is land
        {{TE, TA, TE, TE}, false, 0}, // no open nodes: from the first node
        {{}, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InicioContornoMGO(c.tipos, c.abertos), c.inicio) << c.tipos.size() << " " << c.abertos;
}

} // namespace
