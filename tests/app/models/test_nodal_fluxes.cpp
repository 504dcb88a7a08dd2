// The hydrodynamic model's nodal fluxes on a project base: units and
// magnitudes, the sum of the two inputs, and the pre-run checks with their
// codes and editor controls.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TFluxosNos.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace modeltest;

namespace {

// Seconds in an hour, used as the sampling interval and as the model step.
constexpr double H = 3600;
// Millimetres per hour to metres per second: 0.001 / 3600. A rate of 36 mm/h is 1e-5 m/s.
constexpr double kMmH = 1.0 / 3600000.0;

using MakeFlux = std::function<std::unique_ptr<TFluxosNosMH>(const TNosMalha&, int mdhid)>;

// Fixture with the same three nodes in memory, for building the fluxes, and in the database as
// mesh 1, for rows that name a node. Tests add flux rows, call open, build a flux with one of the
// factories, and then retrieve values or run the checks.
class NodalFluxes : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        X = {0, 50, 100};
        Y = {0, 0, 0};
        malha.numNos = 3;
        // The mesh only points to the fixture's vectors, which must therefore outlive it and keep
        // their size.
        malha.X = &X;
        malha.Y = &Y;
        exec(
            QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 1, 0, 0), "
                           "(1, 2, 50, 0), (1, 3, 100, 0)"));
    }
    // One FLUXOSPORAREA row of model 1: type, general kind, interval, exponent, rate, node kind.
    void row(int fluid, int tipo, int kind, double interval, const char* potencia, const char* taxa, int nodeKind = 0,
             int mdhid = 1)
    {
        // The markers are filled in numeric order, not in the order of the text: the last arg,
        // mdhid, goes to %9, the second column. Exponent and rate are passed as text so that a
        // test can store NULL.
        exec(QStringLiteral("INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO, FLUTIPODISTGERAL, FLUINTTEMPOGERAL, "
                            "FLUDISTMINIMA, FLUPOTENCIA, FLUTAXA, FLUTIPODISTESPECIFICO, FLUINTTEMPOESPECIFICO) "
                            "VALUES (%1, %9, %2, %3, %4, 0, %5, %6, %7, %8)")
                 .arg(fluid)
                 .arg(tipo)
                 .arg(kind)
                 .arg(interval)
                 .arg(QString::fromLatin1(potencia), QString::fromLatin1(taxa))
                 .arg(nodeKind)
                 .arg(H)
                 .arg(mdhid));
    }
    // Runs the checks; the first code recorded and the control of the last message.
    std::pair<int, std::intptr_t> verify(TFluxosNosMH& f, bool answerYes = false)
    {
        // The reply is set on the shared window before the model can ask anything.
        window.answerYes = answerYes;
        // A new model for this call starts without an error code, but the window keeps the
        // messages of earlier calls.
        FakeModel m(&window);
        // A run of two hours with an hourly step; a series needs three hourly samples to cover it.
        m.DefineTempos(0, 2 * H, H, 0, {}, {});
        try {
            f.Verifica(m);
        } catch (const corvane::EAbort&) {
        }
        // A control of -1 means that the window has received nothing so far in the test.
        return {m.codErro(), window.received.empty() ? -1 : window.received.back().lParam};
    }

    std::vector<double> X, Y;
    TNosMalha malha;
    RecordingWindow window;
};

// One signature for the three classes lets a case table hold the class to build. The type number
// in the row has to agree with it: 3 for precipitation, 2 for evaporation, 1 for infiltration.
const MakeFlux precip = [](const TNosMalha& m, int id) { return std::make_unique<TPrecipitacao>(m, id, 0); };
const MakeFlux evap = [](const TNosMalha& m, int id) { return std::make_unique<TEvaporacao>(m, id, 0); };
const MakeFlux infil = [](const TNosMalha& m, int id) { return std::make_unique<TInfiltracao>(m, id, 0); };

TEST_F(NodalFluxes, RatesInMetresPerSecondAndMagnitudes)
{
    row(1, 3, 11, 0, "NULL", "-2");
    row(2, 1, 11, 0, "NULL", "-2");
    open();
    auto p = precip(malha, 1);
    auto i = infil(malha, 1);
    auto e = evap(malha, 1); // no row: zero everywhere, no check fails
    for (auto* f : {p.get(), i.get(), e.get()})
        f->Recupera(malha, 0, 0);
    // Both rows store -2 mm/h. Precipitation uses the magnitude, while infiltration keeps its
    // sign, so -2 stays -2.
    EXPECT_EQ(p->Valor(), std::vector<double>(3, 2 * kMmH));
    EXPECT_EQ(i->Valor(), std::vector<double>(3, -2 * kMmH));
    EXPECT_EQ(e->Valor(), std::vector<double>(3, 0.0));
    EXPECT_EQ(verify(*p).first, 0) << "kind 11 has no negative-rate check";
    EXPECT_EQ(verify(*e).first, 0);
}

TEST_F(NodalFluxes, GeneralAndNodeInputsAddUp)
{
    // General kind 11 gives 3 mm/h to all nodes, and node kind 14 makes the flux read the rates of
    // chosen nodes as well.
    row(1, 1, 11, 0, "NULL", "3", 14);
    exec(QStringLiteral(
        "INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES (1, 1, 1, 2, 4)"));
    open();
    auto f = infil(malha, 1);
    f->Recupera(malha, 0, 0);
    // The chosen node adds to the general rate and does not replace it: node 2 gets 3 + 4 = 7, its
    // neighbours stay at 3.
    EXPECT_EQ(f->Valor(), (std::vector<double>{3 * kMmH, 7 * kMmH, 3 * kMmH}));
}

TEST_F(NodalFluxes, ZeroIntervalAndMissingExponentStopWithTheirCodes)
{
    // One faulty row and the stop it must cause. The control is the lParam of the last message.
    struct Case {
        const char* name;
        int tipo;
        MakeFlux make;
        int kind;
        double interval;
        int code;
        std::intptr_t control;
    };
    // A zero interval has its own code for each flux: 33, 30 and 36. A missing exponent gives 34
    // for all of them, so there the control alone tells which input is at fault: 44 for the
    // infiltration series against 43 for its fixed rates.
    const Case cases[] = {
        {"precipitation interval", 3, precip, 21, 0, 33, 25}, {"evaporation interval", 2, evap, 21, 0, 30, 22},
        {"infiltration interval", 1, infil, 23, 0, 36, 29},   {"precipitation exponent", 3, precip, 13, H, 34, 41},
        {"evaporation exponent", 2, evap, 13, H, 34, 39},     {"infiltration exponent", 1, infil, 13, H, 34, 43},
        {"exponent of a series", 1, infil, 23, H, 34, 44},
    };
    int fluid = 0;
    for (const Case& cs : cases) {
        ++fluid;
        // The case number serves as both flux and model number, so a flux built for one case finds
        // no row of another.
        row(fluid, cs.tipo, cs.kind, cs.interval, "NULL", "NULL", 0, fluid);
        // Enough samples that coverage never decides.
        exec(QStringLiteral("INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY, EFLTAXA) "
                            "VALUES (%1, %1, 'E', 0, 0, 1)")
                 .arg(fluid));
        // Five hourly samples span four hours, twice the length of the run. Both sample tables are
        // filled, whichever of them the case's kind reads.
        for (int k = 1; k <= 5; ++k) {
            exec(QStringLiteral("INSERT INTO FLUXOVARIAVELNOTEMPO (FLUID, FVTPASSOTEMPO, FVTTAXA) VALUES (%1, %2, 1)")
                     .arg(fluid)
                     .arg(k));
            exec(QStringLiteral("INSERT INTO ESTACAOFLUXOVARTEMPO (EFLID, EFTPASSOTEMPO, EFTTAXA) VALUES (%1, %2, 1)")
                     .arg(fluid)
                     .arg(k));
        }
    }
    open();
    fluid = 0;
    for (const Case& cs : cases) {
        ++fluid;
        auto f = cs.make(malha, fluid);
        // Messages pile up over the loop, so the control belongs to this case because its stop
        // sends the latest one.
        const auto [code, control] = verify(*f);
        EXPECT_EQ(code, cs.code) << cs.name;
        EXPECT_EQ(control, cs.control) << cs.name;
    }
}

TEST_F(NodalFluxes, NegativeSeriesSampleAsksAndTheMagnitudeIsUsed)
{
    row(1, 3, 21, H, "NULL", "NULL");
    // The samples are 36, -36 and 36 mm/h: enough for two hours, with the negative one exactly at
    // one hour.
    for (int k = 1; k <= 3; ++k)
        exec(QStringLiteral("INSERT INTO FLUXOVARIAVELNOTEMPO (FLUID, FVTPASSOTEMPO, FVTTAXA) VALUES (1, %1, %2)")
                 .arg(k)
                 .arg(k == 2 ? -36 : 36));
    open();
    auto f = precip(malha, 1);
    // Refusing the question ends the checks with 10000; accepting it below leaves the code at 0.
    EXPECT_EQ(verify(*f, false).first, 10000);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().number, ModelMessage::Pergunta);
    EXPECT_TRUE(window.received.back().status.msg.startsWith(QStringLiteral("Há valores de taxas de Precipitação")));
    EXPECT_EQ(verify(*f, true).first, 0);
    // At one hour the value is that of the second sample, stored as -36, and it must come out as
    // +36.
    f->Recupera(malha, H, H);
    EXPECT_NEAR(f->Valor()[0], 36 * kMmH, 1e-15);
}

TEST_F(NodalFluxes, SubstanceInfiltrationAsStoredAndItsChecks)
{
    // Model 1, salinity: uniform -2 (factor 1), a chosen node with a zero rate.
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST, INFTIPODISTGERAL, INFINTTEMPOGERAL, "
                       "INFTAXA, INFTIPODISTESPECIFICO, INFINTTEMPOESPECIFICO) VALUES (1, 1, 'S', 11, 0, -2, 14, 0)"));
    // The zero rate at node 3 changes no sum, but it is what the check asks about.
    exec(
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, INFID, MALID, NONUMERO, EIETAXA) VALUES "
                       "(1, 1, 1, 3, 0)"));
    // Model 2, temperature: a series with no interval.
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST, INFTIPODISTGERAL, INFINTTEMPOGERAL, "
                       "INFTIPODISTESPECIFICO) VALUES (2, 2, 'T', 21, 0, 0)"));
    open();
    TInfiltracaoMQA sal(malha, 1, TTipoSubstancia::Sal, 0, 1);
    sal.Recupera(malha, 0, 0);
    // The substance rate is neither converted from mm/h nor made positive: -2 goes through the
    // factor 1 unchanged, and node 3 gets -2 + 0.
    EXPECT_EQ(sal.Valor(), std::vector<double>(3, -2.0));
    FakeModel m(&window);
    m.DefineTempos(0, 2 * H, H, 0, {}, {});
    try {
        sal.Verifica(m, 0, true);
    } catch (const corvane::EAbort&) {
    }
    // This is the code of a refused question, as with the negative sample of precipitation.
    EXPECT_EQ(m.codErro(), 10000);
    EXPECT_EQ(window.received.back().lParam, 230);
    // The text is compared whole, including the two spaces before "da".
    EXPECT_EQ(window.received.back().status.msg,
              QStringLiteral("Há valores de taxas (Salinidade)  da infiltração permanente em nós específicos iguais "
                             "a 0. Continua?"));
    TInfiltracaoMQA temp(malha, 2, TTipoSubstancia::Temp, 0, 1);
    // A second model is needed because the first already holds 10000.
    FakeModel m2(&window);
    m2.DefineTempos(0, 2 * H, H, 0, {}, {});
    try {
        temp.Verifica(m2, 1, false);
    } catch (const corvane::EAbort&) {
    }
    // The same code as for a zero interval in the water infiltration, but with a control of its
    // own.
    EXPECT_EQ(m2.codErro(), 36);
    EXPECT_EQ(window.received.back().lParam, 171);
}

} // namespace
