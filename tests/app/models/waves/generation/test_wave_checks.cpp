// The checks of a wave-generation model as a table of changes to a valid
// model: the code recorded, the control and text reported, the question
// asked, and what goes to the window alone and coupled.
#include "TVento.h"
#include "WaveFixture.h"

#include <gtest/gtest.h>

using namespace ondatest;

namespace {

// Runs the checks alone on a model built from rows the test has already changed. A test applies
// its SQL before calling verifica, because constroi opens the module there if it isn't open yet.
class WaveChecks : public WaveFixture {
protected:
    // Both pointers point into window.received, so they hold only until that list is cleared or
    // the fixture is set up again. Read them before either happens. Null means no such message
    // came.
    struct Resultado {
        int codigo = 0;
        std::vector<int> mensagens;
        const modeltest::Received* erro = nullptr;     // the 1050
        const modeltest::Received* pergunta = nullptr; // the last 1035
    };
    Resultado verifica(std::optional<double> inicio = std::nullopt, double dtc = 0, bool sim = true)
    {
        // The answer has to be in place before Verifica runs, since the questions are asked inside
        // that call.
        window.answerYes = sim;
        auto m = constroi(inicio, std::nullopt, dtc);
        // Drops whatever the build sent, so the first message left is the first one of the
        // verification.
        window.received.clear();
        m->Verifica(true, false);
        return {m->codErro(), mensagens(), ultima(1050), ultima(1035)};
    }
};

TEST_F(WaveChecks, EachFailureStopsWithItsCodeControlAndText)
{
    // inicio and dtc go to the constructor instead of the rows, so a case can break the model
    // without SQL. controle is matched against the lParam of message 1050.
    struct Case {
        const char* mudanca; // SQL on the valid base
        std::optional<double> inicio;
        double dtc;
        int codigo, controle;
        const char* texto;
    };
    // The base has a wind duration of 1 h, which makes the time step 3600 s. An end at 1800 s lies
    // after the start at 0 but before 0 + 3600, so it gives code 5, while an end of 50 s before a
    // start of 100 s gives code 4.
    const Case cases[] = {
        {"", -1, 0, 1, 6, "O instante inicial da simulação deve ser maior que 0."},
        {"UPDATE MODGERACAOONDA SET MGOPASSOTEMPO=0", {}, 0, 3, 4, "A duração do vento deve ser maior que 0."},
        {"UPDATE MODGERACAOONDA SET MGOTEMPOINICIAL=100, MGOTEMPOFINAL=50",
         {},
         0,
         4,
         5,
         "O instante final da simulação deve ser superior ao instante inicial da simulação."},
        {"UPDATE MODGERACAOONDA SET MGOTEMPOFINAL=1800",
         {},
         0,
         5,
         5,
         "O instante final da simulação deve ser superior a soma do instante inicial com um passo de tempo."},
        {"UPDATE MODGERACAOONDA SET MGOINTTEMPORESULT=0",
         {},
         0,
         3,
         3,
         "O intervalo de saída dos resultados deve ser maior que 0."},
        {"",
         {},
         -60,
         6,
         3,
         "O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo do modelo."},
        // 1.0E-5 fails before the question about small steps is reached.
        {"UPDATE MODGERACAOONDA SET MGODELTAPISTA=1.0E-5",
         {},
         0,
         8,
         2,
         "O delta da pista deve ser preenchido com um valor maior que 1.0E-5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        // GoogleTest calls SetUp and TearDown once per test, so the loop renews the fixture by
        // hand. The first TearDown closes the framework's SetUp, and the last SetUp is closed by
        // the framework's TearDown.
        TearDown();
        SetUp();
        base();
        if (*c.mudanca)
            exec(QString::fromUtf8(c.mudanca));
        const Resultado r = verifica(c.inicio, c.dtc);
        EXPECT_EQ(r.codigo, c.codigo);
        ASSERT_NE(r.erro, nullptr);
        EXPECT_EQ(r.erro->lParam, c.controle);
        EXPECT_EQ(r.erro->status.msg, QString::fromUtf8(c.texto));
        // A failed check stops the verification before anything is asked.
        EXPECT_EQ(r.pergunta, nullptr);
        EXPECT_EQ(r.mensagens.front(), 1037);
        EXPECT_EQ(r.mensagens.back(), 1034);
        // wParam 1 says that no run follows; it is 0 when one does. lParam is 1 after this stop,
        // but 0 in the verification that passes without a run.
        EXPECT_EQ(window.received.back().wParam, 1);
        EXPECT_EQ(window.received.back().lParam, 1);
    }
}

TEST_F(WaveChecks, QuestionsAskAndARefusalStopsWith10000)
{
    struct Case {
        const char* mudanca;
        const char* pergunta; // null: nothing is asked
    };
    // The end time is raised to 90000 s so that the long wind durations don't fail first with code
    // 5: 24.5 h is 88200 s, still below it. The limits are tested on both sides: 24 h passes and
    // 24.5 h asks, a delta of 0.001 asks and 0.0011 passes.
    const Case cases[] = {
        {"UPDATE MODGERACAOONDA SET MGOPASSOTEMPO=24, MGOTEMPOFINAL=90000", nullptr}, // exactly 86400 s
        {"UPDATE MODGERACAOONDA SET MGOPASSOTEMPO=24.5, MGOTEMPOFINAL=90000",
         "A duração do vento definida é maior que 24 horas. Confirma?"},
        {"UPDATE MODGERACAOONDA SET MGODELTAPISTA=0.001",
         "Com este valor de DP o cálculo pode ser muito demorado. Confirma?"},
        {"UPDATE MODGERACAOONDA SET MGODELTAPISTA=0.0011", nullptr},
        {"UPDATE VENTO SET VENTIPODIRECAOGERAL=1, VENANGULO=-30",
         "A direção do campo de vento está como Azimute, mas há dados com direção negativa. Continua ?"},
        {"UPDATE VENTO SET VENINTENSIDADE=-1",
         "Há intensidades de campo de vento com valor negativo, isso ocasionará "
         "mudança de sentido na direção do vento. Continua ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mudanca);
        for (bool sim : {true, false}) {
            TearDown();
            SetUp();
            base();
            exec(QString::fromUtf8(c.mudanca));
            const Resultado r = verifica(std::nullopt, 0, sim);
            if (!c.pergunta) {
                EXPECT_EQ(r.pergunta, nullptr);
                EXPECT_EQ(r.codigo, 0);
                EXPECT_EQ(window.received.back().wParam, 0) << "a run follows";
                // With no question asked, the answer can't matter, so the second pass is skipped.
                break;
            }
            ASSERT_NE(r.pergunta, nullptr);
            EXPECT_EQ(r.pergunta->status.msg, QString::fromUtf8(c.pergunta));
            EXPECT_EQ(r.pergunta->status.DefaultBtnConf, static_cast<uint8_t>(mbYes));
            // Yes leaves the code at 0 and lets the model pass; no records 10000.
            EXPECT_EQ(r.codigo, sim ? 0 : 10000);
        }
    }
}

TEST_F(WaveChecks, DryNodesAreListedUpToSixtyCharacters)
{
    base();
    // Nodes 1 to 30 at -1 m, node 31 at -2.5 m: with the mean level of 0.5 m all are dry.
    exec(QStringLiteral("UPDATE [NO] SET NOCOORDENADAZ=-1 WHERE NONUMERO<=30"));
    // Node 31 sets the minimum level quoted in the message: 2.5 m is what brings the lowest node
    // up to zero.
    exec(QStringLiteral("UPDATE [NO] SET NOCOORDENADAZ=-2.5 WHERE NONUMERO=31"));
    const Resultado r = verifica();
    ASSERT_NE(r.pergunta, nullptr);
    QStringList nos;
    for (int n = 1; n <= 31; ++n)
        nos << QString::number(n);
    // Nodes 1 to 9 take 27 characters with their separators and 10 to 17 take 32, so the 60th
    // character is the 1 of 18. The cut is by length and may split a number: the list ends in "17,
    // 1...".
    const QString lista = nos.join(QStringLiteral(", ")).left(60) + QStringLiteral("...");
    EXPECT_EQ(r.pergunta->status.msg,
              QStringLiteral("A profundidade do(s) nó(s) %1 somada ao nível médio deveria ser maior que 0. Para não "
                             "existirem nós secos o nível médio deve ser no mínimo 2.5. Deseja continuar?")
                  .arg(lista));

    // A short list is whole.
    TearDown();
    SetUp();
    base();
    // -0.5 m plus the mean level of 0.5 m is exactly 0, which still counts as dry because the sum
    // must be greater than 0.
    exec(QStringLiteral("UPDATE [NO] SET NOCOORDENADAZ=-0.5 WHERE NONUMERO IN (3, 12)"));
    const Resultado curta = verifica();
    ASSERT_NE(curta.pergunta, nullptr);
    EXPECT_TRUE(curta.pergunta->status.msg.contains(QStringLiteral("nó(s) 3, 12 somada")))
        << curta.pergunta->status.msg.toStdString();
    EXPECT_TRUE(curta.pergunta->status.msg.contains(QStringLiteral("no mínimo 0.5.")));
}

TEST_F(WaveChecks, StationWindsMustCoverTheRunAndGiveTheirExponent)
{
    // Renews the fixture and gives wind 7 two stations at opposite corners of the mesh, each with
    // the same number of time samples. potencia is pasted in as SQL text, so that "NULL" can stand
    // for a missing exponent.
    auto estacoes = [this](int tipo, int amostras, const char* potencia) {
        TearDown();
        SetUp();
        base();
        exec(QStringLiteral("UPDATE VENTO SET VENTIPODISTGERAL=%1, VENPOTENCIA=%2")
                 .arg(tipo)
                 .arg(QLatin1String(potencia)));
        exec(
            QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID,EVHESTACAO,EVHCOORDX,EVHCOORDY,EVHANGULO,EVHINTENSIDADE,"
                           "VENID) VALUES (71,'A',0,0,0,10,7),(72,'B',4000,2000,0,10,7)"));
        for (int k = 1; k <= amostras; ++k)
            exec(QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID,EVTPASSOTEMPO,EVTANGULO,EVTINTENSIDADE) "
                                "VALUES (71,%1,0,10),(72,%1,0,10)")
                     .arg(k));
    };
    const QString cobertura = QStringLiteral("A lista de dados de vento é insuficiente para a duração da simulação.");
    const QString potencia = QStringLiteral("A potência da vento é de preencimento obrigatório.");
    // 7200 s at 600 s needs 13 samples.
    struct Case {
        int tipo, amostras;
        const char* potencia;
        int codigo;
        QString texto;
    };
    // 7200 / 600 is 12 intervals, and the start needs a sample too, so 12 samples fail and 13
    // pass. Type 13 passes with no time samples at all, but both types need the exponent.
    const Case cases[] = {
        {23, 12, "2", 28, cobertura}, {23, 13, "NULL", 34, potencia},
        {23, 13, "2", 0, {}},         {13, 0, "NULL", 34, potencia},
        {13, 0, "2", 0, {}},
    };
    for (const Case& c : cases) {
        // Type and sample count in one number: 2312 is type 23 with 12 samples.
        SCOPED_TRACE(c.tipo * 100 + c.amostras);
        estacoes(c.tipo, c.amostras, c.potencia);
        const Resultado r = verifica();
        EXPECT_EQ(r.codigo, c.codigo);
        if (c.codigo == 0)
            continue;
        ASSERT_NE(r.erro, nullptr);
        EXPECT_EQ(r.erro->status.msg, c.texto);
        // These stops name no control, unlike those in the first table.
        EXPECT_EQ(r.erro->lParam, 0);
    }
    // Coupled, the hydrodynamic wind replaces this one: not checked.
    estacoes(23, 2, "NULL");
    // Two samples and a missing exponent would each stop the model when it runs alone.
    auto m = constroi(std::nullopt, std::nullopt, 0, true);
    m->Verifica(false, true);
    EXPECT_EQ(m->codErro(), 0);
}

TEST_F(WaveChecks, CoupledTheStopReachesTheCallerWithThePrefixAndNoEndMessage)
{
    base();
    exec(QStringLiteral("UPDATE MODGERACAOONDA SET MGODELTAPISTA=0"));
    auto m = constroi(std::nullopt, std::nullopt, 0, true);
    window.received.clear();
    // Coupled, the stop is thrown to the caller, yet the code stays readable on the model
    // afterwards.
    EXPECT_THROW(m->Verifica(false, true), corvane::EAbort);
    EXPECT_EQ(m->codErro(), 8);
    EXPECT_EQ(mensagens(), (std::vector<int>{1037, 1050}));
    EXPECT_EQ(window.received.back().status.msg,
              QStringLiteral("MGO: O delta da pista deve ser preenchido com um valor maior que 1.0E-5."));

    // A warning the caller raises through the override takes the prefix too.
    window.received.clear();
    // The warning is passed as 1026 but reaches the window as 1028, and the call returns without
    // throwing.
    m->TestaCondicao(true, 9, 0, QStringLiteral("aviso"), 1026, mbNo);
    ASSERT_EQ(mensagens(), std::vector<int>{1028});
    EXPECT_EQ(window.received.back().status.msg, QStringLiteral("MGO: aviso"));
}

TEST_F(WaveChecks, AVerificationWithoutARunReportsOne)
{
    base();
    auto m = constroi();
    window.received.clear();
    // Neither a run nor a coupling is requested, so a valid model sends just the opening and
    // closing messages.
    m->Verifica(false, false);
    EXPECT_EQ(mensagens(), (std::vector<int>{1037, 1034}));
    EXPECT_EQ(window.received.back().wParam, 1);
    EXPECT_EQ(window.received.back().lParam, 0);
}

} // namespace
