// Particle sources: loading with the particle estimate, the checks of a
// run (each list check of the table made to fail on a valid set), and the
// appended near-field and region sets.
#include "ModeloTeste.h"
#include "ParticleFixture.h"
#include "TFonteLagrangeano.h"
#include "TRegiaoLagrangeano.h"

#include "DatabaseError.h"
#include "SharedRoutines.h"

#include <cmath>
#include <numbers>

using namespace particletest;

namespace {

// Builds a small database of particle sources and a square mesh for the tests below. SetUp writes
// the models and the mesh, a test adds rows with fonte, then open() and modelo() give the mesh and
// model that sources are loaded and checked against. Messages sent by the model collect in window,
// where the tests read them back.
class Fontes : public ParticleFixture {
protected:
    void SetUp() override
    {
        ParticleFixture::SetUp();
        escreveModelos();
        escreveMalhaT6(4, 4, 100, 7); // 400 m × 400 m, depth 7 m
    }
    // Source `fonid` numbered `numero`: release til-tfl, np particles, decay
    // kind `tipo` with constant `t90`, centre (x, y), 10 m × 4 m at `ang` degrees.
    void fonte(int fonid, int numero, double til, double tfl, int np, char tipo = '0', double t90 = 0, double x = 200,
               double y = 200, double ang = 0)
    {
        // QString::arg fills the lowest-numbered marker still left, so the arg calls must follow
        // the order %1 to %10. The fixed values matter to later tests: size 10 m × 4 m,
        // conditioning value 0.001, depth 1 and thickness 2.
        exec(QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID,MALID,MTLID,FONNUMERO,FONCOORDENADAX,FONCOORDENADAY,"
                            "FONTEMPOINICIALLANCAMENTO,FONTEMPOFINALLANCAMENTO,FONDIMENSAOX,FONDIMENSAOY,FONANGULO,"
                            "FONVAZAO,FONCONCENTRACAOINICIAL,FONNUMEROPARTICULAS,FONTIPODEDECAIMENTO,"
                            "FONCONSTANTEDECAIMENTO,FONFORMAREGIAOFONTE,FONVALORCONDICIONANTE,FONVELSEDIMENTACAO,"
                            "FONUSAPROFLOCAL,FONPROFFONTE,FONESPESSURAFONTE,FONTOLERANCIA) VALUES (%1,1,1,%2,%3,%4,%5,"
                            "%6,10,4,%7,0.01,1000,%8,'%9',%10,'0',0.001,0,'1',1,2,10)")
                 .arg(fonid)
                 .arg(numero)
                 .arg(x)
                 .arg(y)
                 .arg(til)
                 .arg(tfl)
                 .arg(ang)
                 .arg(np)
                 .arg(QChar(tipo))
                 .arg(t90));
    }
    // Each call replaces m and so destroys the previous mesh; a reference or pointer to the old
    // one must not be used after it.
    std::unique_ptr<ModeloTeste> modelo(double dt = 600)
    {
        m = malha();
        return std::make_unique<ModeloTeste>(&window, *m, dt);
    }
    int conta(int msg) const
    {
        int n = 0;
        for (const auto& r : window.received)
            n += r.number == msg;
        return n;
    }

    std::unique_ptr<TMalha> m;
    JanelaML window;
};

TEST_F(Fontes, ParticleEstimateTakesTheSmallerOfReleasesAndLifetime)
{
    // With the default step of 600 s, 3600 s of release is 6 steps. The expected 71 agrees with 7
    // releases of 10 particles plus one.
    fonte(1, 1, 0, 3600, 10);
    open();
    auto ml = modelo();
    TFonteLagrangeano f;
    f.CarregaFontes(*ml);
    EXPECT_EQ(f.npm, 71);
    EXPECT_EQ(f.numDecai(), 1);
    EXPECT_GT(f.elemento[0], 0);

    exec(QStringLiteral("DELETE FROM FONTEDRIFTAN"));
    // Kind '1' turns the 600 s constant into a rate of ln(10)/600, so a tenth remains after 600 s.
    // The conditioning value 0.001 is then reached after 1800 s, half the release time, which is
    // why the estimate falls from 71 to 41.
    fonte(2, 2, 0, 3600, 10, '1', 600);
    TFonteLagrangeano g;
    g.CarregaFontes(*ml);
    EXPECT_EQ(g.npm, 41);
    EXPECT_DOUBLE_EQ(g.xk[0], std::log(10.0) / 600);

    exec(QStringLiteral("DELETE FROM FONTEDRIFTAN"));
    fonte(3, 3, 0, 3600, 10, '2', 0, 200, 200, 90);
    // The later point is inserted first, so the expected t of {0, 1200} shows that loading orders
    // the curve by time and not by row.
    exec(QStringLiteral("INSERT INTO DECAIMENTOFONTE VALUES (1,3,1200,0.2),(2,3,0,1)"));
    TFonteLagrangeano h;
    h.CarregaFontes(*ml);
    EXPECT_EQ(h.npm, 20);
    EXPECT_EQ(h.numDecai(), 2);
    EXPECT_EQ(h.t, (std::vector<double>{0, 1200}));
    EXPECT_EQ(h.decai, (std::vector<double>{1, 0.2}));
    EXPECT_DOUBLE_EQ(h.ang[0], std::numbers::pi / 2);
    EXPECT_EQ(conta(ModelMessage::Erro), 0);
}

TEST_F(Fontes, CentreOutsideTheMeshIsReportedWithoutStopping)
{
    // The mesh is 400 m wide, so x = -50 and x = 900 fall on either side of it. Both sources share
    // one message, and each keeps element 0.
    fonte(1, 5, 0, 3600, 10, '0', 0, -50, 200);
    fonte(2, 6, 0, 3600, 10, '0', 0, 900, 200);
    open();
    auto ml = modelo();
    TFonteLagrangeano f;
    f.CarregaFontes(*ml);
    ASSERT_EQ(conta(ModelMessage::Erro), 1);
    EXPECT_EQ(window.received[0].status.msg,
              QStringLiteral("As coordenadas (X, Y) do centro da(s) fonte(s) 5, 6 estão fora da malha."));
    EXPECT_EQ(ml->codErro(), 0);
    EXPECT_EQ(f.elemento, (std::vector<int16_t>{0, 0}));
}

// A valid set of two sources, the second a curve source.
class VerificaFontes : public Fontes {
protected:
    void SetUp() override
    {
        Fontes::SetUp();
        fonte(1, 1, 0, 3600, 10, '1', 600);
        fonte(2, 2, 0, 3600, 10, '2', 0, 100, 100);
        // The curve starts at time 0 with value 1 and its last time is well above three hours, so
        // the unmodified set raises neither an error nor a question.
        exec(QStringLiteral("INSERT INTO DECAIMENTOFONTE VALUES (1,2,0,1),(2,2,36000,0.1)"));
        open();
        ml = modelo();
        f.CarregaFontes(*ml);
    }
    void verifica()
    {
        runChecks([&] { f.Verifica(*ml); });
    }
    // Declared in the derived fixture, so it is destroyed before the mesh and the window it was
    // built with.
    std::unique_ptr<ModeloTeste> ml;
    TFonteLagrangeano f;
};

TEST_F(VerificaFontes, ValidSetPasses)
{
    verifica();
    EXPECT_EQ(ml->codErro(), 0);
    EXPECT_TRUE(window.received.empty());
}

TEST_F(VerificaFontes, EachListCheckNamesTheSourcesThatFailIt)
{
    // A mutation of source 2 (index 1) that fails row r of the table alone.
    const std::map<int, std::function<void(TFonteLagrangeano&, ModeloTeste&)>> falha = {
        {44, [](auto& s, auto&) { s.t[s.inicioCurva(1)] = 5; }},
        {45, [](auto& s, auto&) { s.decai[s.inicioCurva(1)] = 0.9; }},
        {55, [](auto& s, auto&) { s.npc[1] = 1, s.setNumDecai(1); }},
        {56, [](auto& s, auto&) { s.xk[0] = 0; }},
        {1106, [](auto& s, auto&) { s.decai[s.inicioCurva(1) + 1] = 1.5; }},
        {46, [](auto& s, auto&) { s.til[1] = 4000; }},
        {47, [](auto& s, auto&) { s.xf[1] = 0; }},
        {48, [](auto& s, auto&) { s.yf[1] = -1; }},
        {49, [](auto& s, auto&) { s.qe[1] = 0; }},
        {50, [](auto& s, auto&) { s.np[1] = 0; }},
        {51, [](auto& s, auto& m) { s.valcond[1] = 1e-6, m.transp = 1; }},
        {1052, [](auto& s, auto&) { s.velSed[1] = 0.2; }},
        {53, [](auto& s, auto&) { s.xcf[1] = 3; }},
        {1054, [](auto& s, auto& m) { s.qe[1] = 10, m.conc = 1; }},
    };
    // A row added to the table needs a mutation here too; otherwise this stops the test before
    // falha.at would throw for the unknown code.
    ASSERT_EQ(falha.size(), TFonteLagrangeano::verificacoes().size());
    const TFonteLagrangeano valido = f;
    for (const auto& v : TFonteLagrangeano::verificacoes()) {
        SCOPED_TRACE(v.codigo);
        // Restoring the set and taking a new model keeps one row's change, flags or error code
        // from reaching the next.
        f = valido;
        ml = modelo();
        window.received.clear();
        window.answerYes = false;
        falha.at(v.codigo)(f, *ml);
        verifica();
        // Row 56 tests the decay constant, which belongs to source 1; the other mutations change
        // source 2.
        const QString nomes = v.codigo == 56 ? QStringLiteral("1") : QStringLiteral("2");
        ASSERT_FALSE(window.received.empty());
        const auto& r = window.received.back();
        // Codes from 1000 up are questions. With answerYes false they are refused, and the run
        // ends with 10000 instead of the row's own code.
        EXPECT_EQ(r.number, v.codigo >= 1000 ? ModelMessage::Pergunta : ModelMessage::Erro);
        EXPECT_EQ(r.lParam, v.codCtrl);
        EXPECT_EQ(r.status.msg, v.texto.arg(nomes));
        EXPECT_EQ(ml->codErro(), v.codigo >= 1000 ? 10000 : v.codigo);
    }
}

TEST_F(VerificaFontes, CurvesBelowThreeHoursAskWhetherLifetimesAreSeconds)
{
    // One second below three hours (10800 s), on the last point of the curve.
    f.t[f.inicioCurva(1) + 1] = 10799;
    verifica();
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].number, ModelMessage::Pergunta);
    EXPECT_EQ(ml->codErro(), 10000);
}

TEST_F(VerificaFontes, RotatedSourceWithACornerOutsideIsListed)
{
    // At 30 degrees the half-width in x is 5·cos 30° + 2·sin 30° = 5.33 m, so a centre at x = 4
    // puts a corner at -1.33. Unrotated at x = 6, the nearest edge is at x = 1 and the source
    // passes.
    f.xcf[1] = 4, f.ycf[1] = 50, f.ang[1] = std::numbers::pi / 6;
    verifica();
    EXPECT_EQ(ml->codErro(), 53);
    f.ang[1] = 0, f.xcf[1] = 6;
    ml = modelo();
    verifica();
    EXPECT_EQ(ml->codErro(), 0);
}

TEST_F(VerificaFontes, SourceBelowTheBottomIsBroughtUpWhenTheUserAgrees)
{
    f.Prof[0] = 10;
    ml->nivel = 0.384; // water column 7.384 m
    window.answerYes = true;
    verifica();
    EXPECT_EQ(ml->codErro(), 0);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].lParam, 46);
    EXPECT_TRUE(window.received[0].status.msg.contains(QStringLiteral("é     7.38. Ajusta")));
    // The depth becomes the 7.384 m column to two decimals, the same figure the message shows, and
    // it is also written to the database. Source 2, at depth 1, is left alone.
    EXPECT_DOUBLE_EQ(f.Prof[0], 7.38);
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT FONPROFFONTE FROM FONTEDRIFTAN WHERE FONID=1")).toDouble(), 7.38);
    EXPECT_DOUBLE_EQ(f.Prof[1], 1);

    // Without an open-boundary level the current field's level is used.
    f.Prof[0] = 7.2;
    ml = modelo();
    // The column is now 7 + 0.5 = 7.5 m, so a depth of 7.2 raises no question; against the bare 7
    // m it would be too deep.
    ml->elevacao = 0.5;
    window.received.clear();
    verifica();
    EXPECT_TRUE(window.received.empty());
}

TEST_F(VerificaFontes, CentreOutsideIsCaughtByTheCornerCheckFirst)
{
    f.xcf[0] = -500;
    // Even a 0.1 m source has its corners outside when centred at x = -500, so shrinking it does
    // not avoid the corner check.
    f.xf[0] = 0.1, f.yf[0] = 0.1;
    auto& t = f;
    t.xcf[1] = 50; // inside
    ml = modelo();
    // Corners outside report first (53); without them, the centre check.
    verifica();
    EXPECT_EQ(ml->codErro(), 53);
}

TEST_F(VerificaFontes, AppendedSetsKeepTheirCurvesAndRegionsBecomeSources)
{
    TFonteLagrangeano todos;
    todos.IncluiFontes(f);
    // An empty set must leave the counts and the particle estimate unchanged.
    todos.IncluiFontes(TFonteLagrangeano{});
    EXPECT_EQ(todos.numFontes(), 2);
    EXPECT_EQ(todos.numDecai(), 2);
    EXPECT_EQ(todos.npm, f.npm);
    todos.IncluiFontes(f);
    EXPECT_EQ(todos.numFontes(), 4);
    // Source 1 has a constant rate and adds no points here; the second copy's curve follows the
    // first with its times intact.
    EXPECT_EQ(todos.t, (std::vector<double>{0, 36000, 0, 36000}));
    EXPECT_EQ(todos.NumFonte[2], 1);
    EXPECT_EQ(todos.xcf[3], 100);

    exec(
        QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID,MTLID,REGNUMERO,REGTIPODEDECAIMENTO,REGCONCENTRACAO,"
                       "REGESPESSURA) VALUES (9,1,12,'0',5,3)"));
    exec(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML VALUES (9,1,1)"));
    TRegiaoLagrangeano r(1, *m, 0, 0, 30, 30);
    // The region becomes the fifth source: its number 12 serves as both number and name, it takes
    // one decay entry, and its particles are added to the estimate.
    todos.IncluiRegioes(r);
    EXPECT_EQ(todos.numFontes(), 5);
    EXPECT_EQ(todos.NumFonte[4], 12);
    EXPECT_EQ(todos.nome[4], QStringLiteral("12"));
    EXPECT_EQ(todos.ci[4], 5);
    EXPECT_EQ(todos.hc[4], 3);
    EXPECT_EQ(todos.xcf[4], 0);
    EXPECT_EQ(todos.numDecai(), 5);
    EXPECT_EQ(todos.npm, 2 * f.npm + r.npm);
}

} // namespace
