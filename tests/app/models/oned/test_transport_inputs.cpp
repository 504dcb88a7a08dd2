// Boundaries and dispersion of the 1D transport model: distribution kinds,
// series counts and their reach, the three-sample parabola, coupled values,
// the lateral discharges and the constant dispersion per section.
#include "Transp1DFixture.h"

#include <gtest/gtest.h>

using namespace onedtest;

namespace {

// The tests write boundary, series and dispersion rows, build the model from them and look
// straight into its boundary and dispersion objects, without running a step. Several call Recupera
// themselves to load the values for one time and then compare the sample window and the
// interpolated result. Arrays by section are indexed from 0 while the stored ids start at 1, so
// section 11 is column 10. Rows must be in place before criaMT, which reads them during
// construction.
class Transp1DInputs : public Transp1DFixture {
protected:
    void SetUp() override
    {
        Transp1DFixture::SetUp();
        modeloPadrao();
    }
    // Generic-substance boundary `tipo` (0 upstream, 1 open, 2 lateral) with a
    // series of interval dt at the given sections, `passos[k]` steps each,
    // value 10 * step + section.
    void serie(int tipo, double dt, const std::vector<int>& secoes, const std::vector<int>& passos, double cte = 0)
    {
        // The 1 after the kind selects a series; without such a row the boundary keeps its
        // constant value. Sections and step counts go in pairs, so both lists need the same
        // length. Step 3 at section 11 stores 10 * 3 + 11 = 41, which lets a test read step and
        // section from a value.
        sqlf("INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB, FR1INTERVALOTEMPO) VALUES (30, %1, 1, %2)", tipo,
             dt);
        for (std::size_t k = 0; k < secoes.size(); ++k) {
            sqlf(
                "INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1TEMPOTRANSICAO, "
                "CT1TIPODISTRIBACOPLAMENTO) VALUES (%1, 30, %2, %3, 60, 0)",
                secoes[k], tipo, cte);
            for (int p = 1; p <= passos[k]; ++p)
                sqlf(
                    "INSERT INTO CONDFRONTSORVELVARTEMPO (SE1ID, MT1ID, FR1TIPO, CFVPASSOTEMPO, CFVVALOR) VALUES (%1, "
                    "30, %2, %3, %4)",
                    secoes[k], tipo, p, 10.0 * p + secoes[k]);
        }
    }
    void valores(int tipo, int se1id, const std::vector<double>& v)
    {
        // Overwrites rows that serie() has already written; a step beyond that series matches no
        // row and is not added.
        for (std::size_t p = 0; p < v.size(); ++p)
            sqlf("UPDATE CONDFRONTSORVELVARTEMPO SET CFVVALOR=%1 WHERE SE1ID=%2 AND FR1TIPO=%3 AND CFVPASSOTEMPO=%4",
                 v[p], se1id, tipo, static_cast<int>(p) + 1);
    }
};

TEST_F(Transp1DInputs, CoupledOpenBoundaryIsCoupledForEverySubstance)
{
    transporte(1, QStringLiteral("MT1TIPOCALCSALINIDADE=1"));
    // The row asks for a series, and for another kind for OD, yet passing a hydrodynamic model
    // built as coupled makes the open boundary coupled for the ten substances.
    sql(QStringLiteral(
        "INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB, FR1TIPODISTRIB_OD) VALUES (30, 1, 1, 0)"));
    openBase();
    TKelvra1D hidro(&janela, 20, true);
    TModTransporte1D& m = criaMT(&hidro);
    ASSERT_TRUE(m.ErroConstrucao().isEmpty()) << m.ErroConstrucao().toStdString();
    const TFronteiraMT1D& fa = *m.FrontAberta();
    ASSERT_EQ(fa.fTipoDist.size(), 10u);
    for (uint8_t d : fa.fTipoDist)
        EXPECT_EQ(d, TFronteiraMT1D::Acoplada);
    EXPECT_TRUE(fa.temTipoAcoplamento());
    EXPECT_FALSE(m.FrontMontante()->temTipoAcoplamento());

    // The coupled value is the concentration of the pair's central 2DH node.
    TAcoplamento1D acp;
    // The section is a position from 0, but the node number counts from 1.
    acp.secao = {0};
    acp.noCentral = {2};
    const int numNos = 3;
    std::vector<double> conc(12 * numNos, 0.0);
    // Values lie in blocks of numNos, one block per substance code: code 8 at node 2 is at 8 * 3 +
    // 1 = 25.
    conc[static_cast<std::size_t>(8 * numNos + 1)] = 7.5; // DBO at node 2
    // The model hands out its boundaries as const; the cast lets the test call Recupera directly.
    TFronteiraMT1D& aberta = const_cast<TFronteiraMT1D&>(fa);
    aberta.Recupera(m, 0, static_cast<int>(TTipoSubstancia::DBO), &acp, conc.data(), numNos);
    // The first index is the substance's place in the model's own list, not its code, hence the
    // lookup.
    EXPECT_DOUBLE_EQ(fa.fValor[static_cast<std::size_t>(m.IndiceSubstancia(8))][0], 7.5);
}

TEST_F(Transp1DInputs, SeriesCountIsTheShortestAndReachesFromTheModelStart)
{
    transporte();
    serie(1, 3600, {1, 2, 3}, {10, 12, 11});
    TModTransporte1D& m = criaMT();
    const TFronteiraMT1D& fa = *m.FrontAberta();
    // The three sections have 10, 12 and 11 steps, and the count is the smallest, since beyond it
    // one section would have no value. Step 1 is at time 0, so 10 steps reach 9 * 3600 = 32400 s,
    // and one second more is refused.
    EXPECT_EQ(fa.fNumMaxInf, 10);
    EXPECT_TRUE(fa.ExistemValoresSuficientes(12, 32400));
    EXPECT_FALSE(fa.ExistemValoresSuficientes(12, 32401));
    EXPECT_TRUE(m.FrontMontante()->ExistemValoresSuficientes(12, 1e9)); // permanent
}

TEST_F(Transp1DInputs, SeriesOfALaterStartCountFromThatStart)
{
    transporte(0, QStringLiteral("MT1TEMPOINICIAL=86400, MT1TEMPOFINAL=172800"));
    serie(0, 3600, {11}, {25});
    TModTransporte1D& m = criaMT();
    EXPECT_EQ(m.FrontMontante()->fNumMaxInf, 25);
    // 25 steps cover 24 intervals from the start: 86400 + 24 * 3600 = 172800 s, the end of the
    // model. One interval later, 176400 s, is out of reach.
    EXPECT_TRUE(m.FrontMontante()->ExistemValoresSuficientes(12, 172800));
    EXPECT_FALSE(m.FrontMontante()->ExistemValoresSuficientes(12, 176400));
}

TEST_F(Transp1DInputs, FirstRetrievalStartsAtTheElapsedStep)
{
    struct Caso {
        int passos;
        int primeiro; // first step of the window
        double tau;
    };
    // At 7200 s two intervals have passed, so the current step is 3. With 10 steps the window is
    // 3, 4, 5 and tau is 0. With 4 steps that window would run past the end, so it moves back to
    // 2, 3, 4 and tau becomes 3600 s. Both give the value of step 3, 10 * 3 + 1 = 31.
    for (const Caso c : {Caso{10, 3, 0.0}, Caso{4, 2, 3600.0}}) {
        SCOPED_TRACE(c.passos);
        // Each pass builds its rows anew; the dependent rows go before the model row they refer
        // to.
        sql(QStringLiteral("DELETE FROM CONDFRONTSORVELVARTEMPO"));
        sql(QStringLiteral("DELETE FROM CONDFRONTEIRASORVEL"));
        sql(QStringLiteral("DELETE FROM FRONTEIRA1D"));
        sql(QStringLiteral("DELETE FROM CONDICAOINICIALSORVEL"));
        sql(QStringLiteral("DELETE FROM MODTRANSP1D"));
        transporte();
        serie(1, 3600, {1}, {c.passos});
        TModTransporte1D& m = criaMT();
        TFronteiraMT1D& fa = const_cast<TFronteiraMT1D&>(*m.FrontAberta());
        fa.Recupera(m, 7200, 12);
        // The counter holds the last step of the window, not the first.
        EXPECT_EQ(fa.fPassoTempo[0], c.primeiro + 2);
        EXPECT_DOUBLE_EQ(fa.fValT1[0][0], 10.0 * c.primeiro + 1);
        EXPECT_DOUBLE_EQ(fa.fValT2[0][0], 10.0 * (c.primeiro + 1) + 1);
        EXPECT_DOUBLE_EQ(fa.fValT3[0][0], 10.0 * (c.primeiro + 2) + 1);
        // The parabola through the three samples at tau: the sample of step
        // primeiro + tau / 3600.
        EXPECT_NEAR(fa.fValor[0][0], 10.0 * (c.primeiro + c.tau / 3600) + 1, 1e-9);
    }
}

TEST_F(Transp1DInputs, ParabolaStaysWithinItsSamplesAndAddsTheConstant)
{
    struct Caso {
        std::vector<double> amostras;
        double cte, esperado;
    };
    // Half an interval in, the parabola weighs the samples by 0.375, 0.75 and -0.125. For 1, 5, 1
    // that gives 4. For 0, 0, 10 it gives -1.25, which is held at the lowest sample, 0. For 3, 3,
    // 3 the constant 2 is added after the limit, so 5 may exceed the samples.
    for (const Caso& c : {Caso{{1, 5, 1}, 0, 4}, Caso{{0, 0, 10}, 0, 0}, Caso{{3, 3, 3}, 2, 5}}) {
        sql(QStringLiteral("DELETE FROM CONDFRONTSORVELVARTEMPO"));
        sql(QStringLiteral("DELETE FROM CONDFRONTEIRASORVEL"));
        sql(QStringLiteral("DELETE FROM FRONTEIRA1D"));
        sql(QStringLiteral("DELETE FROM CONDICAOINICIALSORVEL"));
        sql(QStringLiteral("DELETE FROM MODTRANSP1D"));
        transporte();
        serie(0, 3600, {11}, {3}, c.cte);
        valores(0, 11, c.amostras);
        TModTransporte1D& m = criaMT();
        TFronteiraMT1D& f = const_cast<TFronteiraMT1D&>(*m.FrontMontante());
        f.Recupera(m, 1800, 12);
        EXPECT_NEAR(f.fValor[0][10], c.esperado, 1e-12)
            << c.amostras[0] << "," << c.amostras[1] << "," << c.amostras[2];
    }
}

TEST_F(Transp1DInputs, LateralDischargeComesFromTheHydrodynamicRow)
{
    transporte();
    sql(QStringLiteral("INSERT INTO FRONTLATERALPRADUN (MH1ID, SE1ID, FLTVAZAO) VALUES (20, 4, 2.5)"));
    // Both sections have a concentration, but just section 4 has a hydrodynamic lateral row.
    // Section 6 therefore counts as a boundary value with discharge 0.
    for (int s : {4, 6})
        sqlf(
            "INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1TIPODISTRIBACOPLAMENTO) VALUES (%1, "
            "30, 2, 1, 0)",
            s);
    TModTransporte1D& m = criaMT();
    const TFronteiraMT1D& lat = *m.FrontLateral();
    EXPECT_EQ(lat.fNumValores, 2);
    EXPECT_DOUBLE_EQ(lat.fVazao[3], 2.5);
    EXPECT_DOUBLE_EQ(lat.fVazao[5], 0.0);
    EXPECT_DOUBLE_EQ(lat.fValor[0][5], 1.0);
    EXPECT_DOUBLE_EQ(lat.fValor[0][4], 0.0);
}

TEST_F(Transp1DInputs, BoundaryRowOutsideTheNetworkEndsTheConstruction)
{
    transporte();
    sql(
        QStringLiteral("INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1TIPODISTRIBACOPLAMENTO) "
                       "VALUES (99, 30, 0, 1, 0)"));
    TModTransporte1D& m = criaMT();
    // Section 99 is not in the network. The constructor does not throw: it keeps the text, and the
    // next Verifica turns it into code 50.
    EXPECT_EQ(m.ErroConstrucao(), QStringLiteral("A condição de fronteira de Montante esta inconsistente."));
    m.Verifica(false);
    EXPECT_EQ(m.codErro(), 50);
}

TEST_F(Transp1DInputs, DispersionIgnoresOtherMeshesAndLeavesTheNetwork)
{
    transporte();
    // Section 50 belongs to another mesh.
    malha(11);
    secao(50, QStringLiteral("X"), 2, 0, retangulo(-2.0), 11);
    // The row for the other mesh stands between two valid ones, so skipping it must not end the
    // reading or shift the later value.
    for (auto [se1id, beta] : {std::pair{3, 0.7}, std::pair{50, 9.0}, std::pair{11, 1.5}})
        sqlf("INSERT INTO DIFUSIVIDADEBETA (MT1ID, SE1ID, DFBBETA) VALUES (30, %1, %2)", se1id, beta);
    TModTransporte1D& m = criaMT();
    // A copy, not a reference, so that the comparison at the end would notice a change in the
    // list's order or positions.
    const std::vector<TSecID> antes = m.Secoes()->fid;
    const std::vector<double>& beta = m.Difusao()->fBeta;
    ASSERT_EQ(beta.size(), 11u);
    EXPECT_DOUBLE_EQ(beta[static_cast<std::size_t>(m.Secoes()->BuscaPosicao(3))], 0.7);
    EXPECT_DOUBLE_EQ(beta[static_cast<std::size_t>(m.Secoes()->BuscaPosicao(11))], 1.5);
    double soma = 0;
    for (double b : beta)
        soma += b;
    // 0.7 + 1.5 = 2.2, so the other nine sections add nothing and the 9.0 of section 50 has not
    // slipped in.
    EXPECT_DOUBLE_EQ(soma, 2.2);
    ASSERT_EQ(m.Secoes()->fid.size(), antes.size());
    for (std::size_t i = 0; i < antes.size(); ++i) {
        EXPECT_EQ(m.Secoes()->fid[i].id, antes[i].id);
        EXPECT_EQ(m.Secoes()->fid[i].pos, antes[i].pos);
    }
}

} // namespace
