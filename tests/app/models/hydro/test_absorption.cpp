// Absorbing node groups read from a project base: constant groups and node
// modes, the series window (start value exact, the parabola clamped, a long
// step that spans several stored steps), an interval of 0, and the checks.
#include "../ModelTestSupport.h"
#include "../ProjectFixture.h"
#include "DatabaseError.h"
#include "TAbsorcao.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Gives every test model 3 on mesh 1 of study 1, the parents of the group rows. The tests insert
// groups, nodes and series before open(), then build TAbsorcao from the base; tempos() comes
// before Recupera or Verifica, which are handed the model.
class Absorption : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        exec(QStringLiteral("INSERT OR IGNORE INTO ESTUDO (ESTID) VALUES (1)"));
        exec(QStringLiteral("INSERT OR IGNORE INTO MALHA (MALID) VALUES (1)"));
        exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (3, 1, 1)"));
    }
    // Type '0' is a group with the constant values u, v and e, type '1' one that follows a stored
    // series. The absorbed value is 1 for the level, 2 for the velocities and 3 for both. The
    // title G plus the id is what the refusal texts quote.
    void grupo(int gabid, char tipo, int absorvido, double u = 0.1, double v = 0.2, double e = 0.3)
    {
        exec(QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABVELOCIDADEX, GABVELOCIDADEY, "
                            "GABTIPOABSORCAO, GABELEVACAO, GABTITULO, GABVALORABSORVIDO) VALUES "
                            "(%1, 3, %2, %3, '%4', %5, 'G%1', %6)")
                 .arg(gabid)
                 .arg(u)
                 .arg(v)
                 .arg(QChar::fromLatin1(tipo))
                 .arg(e)
                 .arg(absorvido));
    }
    // The coefficient goes into the SQL as text, so a test can pass NULL to leave it unfilled.
    void nos(int gabid, const std::vector<int>& lista, const QString& coef = QStringLiteral("0.5"))
    {
        for (int n : lista)
            exec(QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, MDHID, NGACOEFICIENTE) VALUES "
                                "(%1, %2, 3, %3)")
                     .arg(gabid)
                     .arg(n)
                     .arg(coef));
    }
    // Step k of the series: elevation e[k-1], U = 10 e, V = -e.
    void serie(int gabid, const std::vector<double>& e)
    {
        // Each column gets its own factor, so a mix-up shows: e = 1 stores U = 10 and V = -1.
        for (size_t k = 0; k < e.size(); ++k)
            exec(QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, VAVELEVACAO, VAVVELOCIDADEX, "
                                "VAVVELOCIDADEY) VALUES (%1, %2, %3, %4, %5)")
                     .arg(gabid)
                     .arg(k + 1)
                     .arg(e[k])
                     .arg(10 * e[k])
                     .arg(-e[k]));
    }
    // The 60 s here is the model's own step; the interval between stored values goes to TAbsorcao.
    void tempos(double inicio, double fim)
    {
        model.DefineTempos(inicio, fim, 60.0, 0, inicio, fim);
        model.fTempo = inicio;
    }
    RecordingWindow window;
    FakeModel model{&window};
};

TEST_F(Absorption, ConstantGroupsAndNodeModes)
{
    grupo(1, '0', 2);
    grupo(2, '0', 3, 1, 2, 3);
    grupo(3, '0', 1);
    grupo(4, '0', 0);
    nos(1, {5, 6});
    nos(2, {7});
    nos(3, {8});
    // Leaves the coefficient column out; the node then reads back as -1 in CABSOR.
    exec(QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, MDHID) VALUES (4, 9, 3)"));
    open();
    const TAbsorcao a(3, 600);
    EXPECT_EQ(a.fNumGrupos, 4);
    EXPECT_EQ(a.fNumNos, 5);
    EXPECT_EQ(a.NNAG, (std::vector<int32_t>{2, 1, 1, 1}));
    EXPECT_EQ(a.LISTA, (std::vector<int32_t>{5, 6, 7, 8, 9}));
    // One mode per node, not per group: absorbed values 2, 3, 1 and 0 become modes 1, 2, 3 and 0,
    // and the first appears twice because group 1 has two nodes.
    EXPECT_EQ(a.fModoAbsorcao, (std::vector<int32_t>{1, 1, 2, 3, 0}));
    EXPECT_EQ(a.CABSOR, (std::vector<double>{0.5, 0.5, 0.5, 0.5, -1}));
    // The node arrays are flat, in group order, so index 2 is node 7, the single node of group 2
    // with constants 1, 2 and 3.
    EXPECT_DOUBLE_EQ(a.UAB[2], 1);
    EXPECT_DOUBLE_EQ(a.VAB[2], 2);
    EXPECT_DOUBLE_EQ(a.EAB[2], 3);
    EXPECT_EQ(a.fNumMaxInf, 0) << "no stored series";
}

TEST_F(Absorption, SeriesWindowFromTheStart)
{
    grupo(1, '1', 3);
    nos(1, {5, 6, 7});
    serie(1, {1.0, 4.0, 2.0, 2.0, 2.0});
    open();
    tempos(0, 3000);
    TAbsorcao a(3, 600);
    EXPECT_EQ(a.fNumMaxInf, 5);
    a.Recupera(model, 0);
    // A parabola needs three stored values, so the first call already reaches step 3, and 300 s
    // still lies in the same window.
    EXPECT_EQ(a.PassoTempo, 3) << "steps 1 and 2, then step 3";
    EXPECT_EQ(a.EAB, (std::vector<double>{1.0, 1.0, 1.0})) << "step 1 exactly";
    EXPECT_DOUBLE_EQ(a.UAB[2], 10.0);
    EXPECT_DOUBLE_EQ(a.VAB[1], -1.0);
    // With h = 600 s between values a, b and c, the parabola is a + (-3a + 4b - c) t / 2h + (a -
    // 2b + c) t² / 2h². For 1, 4, 2 at 300 s that is 1 + 2.75 - 0.625 = 3.125.
    a.Recupera(model, 300);
    EXPECT_EQ(a.PassoTempo, 3);
    // The parabola through 1, 4, 2 at a quarter of its span, inside [1, 4].
    EXPECT_DOUBLE_EQ(a.EAB[0], 1 + (-3 + 16 - 2) / 1200.0 * 300 + (1 - 8 + 2) / 720000.0 * 90000);
    a.Recupera(model, 900); // the parabola's top lies above 4: clamped
    EXPECT_LE(a.EAB[0], 4.0);
    EXPECT_GE(a.EAB[0], 1.0);
}

TEST_F(Absorption, AStepLongerThanTheIntervalKeepsUp)
{
    grupo(1, '1', 3);
    nos(1, {5});
    std::vector<double> linear;
    // Step k stands at 600 (k - 1) s, so 3000 s falls on step 6 (3.0) and 3300 s halfway to step 7
    // (3.25). Three points on a line give back the line, so a wrong value means a wrong window:
    // steps 1 to 3 reach no more than 1.5.
    for (int k = 1; k <= 12; ++k)
        linear.push_back(0.5 * k);
    serie(1, linear);
    open();
    tempos(0, 6000);
    TAbsorcao a(3, 600);
    a.Recupera(model, 0);
    a.Recupera(model, 3000); // five stored intervals in one step
    EXPECT_DOUBLE_EQ(a.EAB[0], 0.5 * 6) << "a linear series comes out exact";
    a.Recupera(model, 3300);
    EXPECT_DOUBLE_EQ(a.EAB[0], 0.5 * 6.5);
}

TEST_F(Absorption, ZeroIntervalChangesNothing)
{
    grupo(1, '1', 3);
    nos(1, {5});
    serie(1, {1, 2, 3});
    open();
    tempos(0, 600);
    // An interval of 0 gives the window no span, so Recupera loads no step and the levels keep
    // their initial 0.
    TAbsorcao a(3, 0);
    a.Recupera(model, 0);
    a.Recupera(model, 600);
    EXPECT_EQ(a.PassoTempo, 0);
    EXPECT_DOUBLE_EQ(a.EAB[0], 0);
}

struct CheckCase {
    const char* nome;
    double intervalo;
    int passos;        // stored steps of the series group
    bool semNos;       // a second group without nodes
    bool coefNulo;     // a node without coefficient
    double fim;        // simulated span, s
    const char* texto; // the refusal, or "" for none
};

class AbsorptionChecks : public Absorption, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(AbsorptionChecks, StopWithError44)
{
    const CheckCase& c = GetParam();
    grupo(1, '1', 3);
    nos(1, {5, 6}, c.coefNulo ? QStringLiteral("NULL") : QStringLiteral("0.5"));
    // The values are all equal because the checks depend on how many steps are stored.
    serie(1, std::vector<double>(static_cast<size_t>(c.passos), 1.0));
    if (c.semNos)
        grupo(2, '0', 3);
    open();
    tempos(0, c.fim);
    const TAbsorcao a(3, c.intervalo);
    try {
        // EAbort may end the check early; the outcome is read from the model's error code and the
        // first message in the window.
        a.Verifica(model);
    } catch (const corvane::EAbort&) {
    }
    // The expected texts hold accented letters, so they are decoded as UTF-8.
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(model.codErro(), texto.isEmpty() ? 0 : 44) << c.nome;
    if (!texto.isEmpty()) {
        ASSERT_FALSE(window.received.empty());
        EXPECT_EQ(window.received[0].status.msg, texto) << c.nome;
        EXPECT_EQ(window.received[0].lParam, 36);
    }
}

// Coverage counts stored steps times the interval: 30 x 1800 = 54000 s covers 36000 but not 54001,
// and 30 x 1200 = 36000 s falls one second short of 36001. The cases with a 600 s interval cover
// 18000 s, so only their own fault can refuse them. With an interval of 0 the coverage is 0 too,
// so the missing interval must be reported first.
INSTANTIATE_TEST_SUITE_P(
    Checks, AbsorptionChecks,
    ::testing::Values(CheckCase{"covered", 1800, 30, false, false, 36000, ""},
                      CheckCase{"short", 1800, 30, false, false, 54001,
                                "Existe um ou mais grupos com  valores insuficentes para cobrir toda a simulação."},
                      CheckCase{"ten hours", 1200, 30, false, false, 36001,
                                "Existe um ou mais grupos com  valores insuficentes para cobrir toda a simulação."},
                      CheckCase{"no nodes", 600, 30, true, false, 600,
                                "A composição do grupo G2 de absorção não foi definida."},
                      CheckCase{"no interval", 0, 30, false, false, 600,
                                "O intervalo de tempo entre valores de absorção do grupo G1 é de preenchimento "
                                "obrigatório."},
                      CheckCase{"null coefficient", 600, 30, false, true, 600,
                                "Existem coeficientes de nós que não foram preenchidos."}));

} // namespace
