// The hydrodynamic worker thread with a stand-in model: building and
// verification, solver tuning between steps, the cancel of coupled models and
// the destruction of a thread whose worker waits in a send.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "TExecMH.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Steps until cancelled; between steps it lets the thread apply tuning and,
// when asked, reports each step synchronously.
class FakeHydro : public HydroModel {
public:
    explicit FakeHydro(const TCriaMH& a) : args(a)
    {
        setWindow(a.windowHnd);
        try {
            TestaCondicao(a.mdhid < 0, 0, 103, QStringLiteral("Modelo inválido"), 1026, mbYes);
        } catch (const corvane::EAbort&) {
        }
    }
    QString TipoModelo() const override { return QStringLiteral("MH"); }
    void ConfiguraExecucao(bool Continua, const TParamExecucaoMH& p) override
    {
        TModelo::ConfiguraExecucao(Continua, p.TolConvergenciaMH, p.TolPermanenciaMH, p.ISOLVER, p.ntermosMH,
                                   p.NTMinimo, p.ModoIntegracaoMH, p.modoSolucaoMH);
        fotimizaGMRES = p.otimizaGMRES;
        Setexecutando(true);
    }
    void AlteraParamExecucao(const TParamExecucaoMH&) override {}
    void Executa() override
    {
        while (executando()) {
            steps.fetch_add(1);
            EntrePassos();
            if (reportEachStep)
                EnviaStatus(ModelMessage::Progresso, 0, QStringLiteral("passo"), 0, 0, mbYes, -1, true);
            QThread::msleep(1);
        }
    }
    TCriaMH args;
    std::atomic<int> steps{0};
    bool reportEachStep = false;
};

FakeHydro* built = nullptr;

void registerFake()
{
    TExecMH::DefineFabrica([](const TCriaMH& a) {
        auto m = std::make_unique<FakeHydro>(a);
        built = m.get();
        return m;
    });
}

TParamExecucaoMH settings(bool optimise)
{
    TParamExecucaoMH p;
    p.TolConvergenciaMH = 1e-6;
    p.TolPermanenciaMH = 1e-4;
    p.ntermosMH = 20;
    p.NTMinimo = 5;
    p.otimizaGMRES = optimise;
    return p;
}

TEST(TExecMH, BuildingWithoutARunGivesTheVerificationAndLeavesNoModel)
{
    registerFake();
    RecordingWindow window;
    for (int mdhid : {7, -1}) {
        TExecMH t;
        const bool ok = t.CriaMH(&window, mdhid, 1, false, false, true, std::nullopt, 3600.0, 2, 0, 0);
        EXPECT_EQ(ok, mdhid > 0);
        EXPECT_EQ(t.modelo(), nullptr);
        EXPECT_FALSE(t.executando());
        EXPECT_TRUE(t.msgErro().isEmpty());
    }
    TExecMH t;
    ASSERT_TRUE(t.CriaMH(&window, 7, 1, true, true, false, 10.0, std::nullopt, 2, 3, 4));
    EXPECT_TRUE(built->args.comModelosOndasAcoplados);
    EXPECT_EQ(built->args.TIMINIC, 10.0);
    EXPECT_FALSE(built->args.TIMLIMC.has_value());
    EXPECT_EQ(built->args.dtMS, 4);
    EXPECT_TRUE(built->args.Continua);
}

struct TuningCase {
    const char* what;
    bool optimise;
    int msg;
    bool up;
    int minStart, execStart;
    int min, minLimit, exec;
    double tolConv, tolConvExec;
};

TEST(TExecMH, TuningIsAppliedBetweenStepsAndReported)
{
    registerFake();
    const TuningCase cases[] = {
        {"terms down, optimising", true, 32771, false, 5, 12, 4, 4, 12, 1e-6, 0},
        {"terms up, optimising", true, 32771, true, 12, 12, 13, 13, 13, 1e-6, 0},
        {"terms down", false, 32771, false, 5, 12, 5, 5, 11, 1e-6, 0},
        {"convergence up, optimising", true, 32769, true, 5, 12, 5, 5, 12, 1e-5, 0},
        {"convergence down", false, 32769, false, 5, 12, 5, 5, 12, 1e-7, 1e-7},
    };
    for (const TuningCase& c : cases) {
        RecordingWindow window;
        TExecMH t;
        ASSERT_TRUE(t.CriaMH(&window, 1, 1, true, false, false, std::nullopt, std::nullopt, 2, 0, 0));
        t.Configura(false, settings(c.optimise));
        TParamGMRES& p = t.modelo()->ParamGMRES();
        p.numTermosMin = c.minStart;
        p.numTermosMinLimite = c.minStart;
        p.numTermosExec = c.execStart;
        t.start();
        ASSERT_TRUE(waitFor([&] { return built->steps.load() > 0; }));
        t.AjustaSolver(c.msg, c.up);
        ASSERT_TRUE(waitFor([&] { return !window.received.empty(); })) << c.what;
        t.Cancel();
        t.wait();
        EXPECT_EQ(window.numbers(), std::vector<int>{1033}) << c.what;
        EXPECT_EQ(window.received[0].lParam, 0);
        EXPECT_EQ(window.received[0].status.numTermos, c.exec) << c.what;
        EXPECT_EQ(p.numTermosMin, c.min) << c.what;
        EXPECT_EQ(p.numTermosMinLimite, c.minLimit) << c.what;
        EXPECT_EQ(p.numTermosExec, c.exec) << c.what;
        EXPECT_DOUBLE_EQ(p.tolConvergencia, c.tolConv) << c.what;
        EXPECT_DOUBLE_EQ(p.tolConvExec, c.tolConvExec) << c.what;
    }
}

TEST(TExecMH, AStepChangeIsRecordedWithoutAReportAndRequestsOutsideARunAreDropped)
{
    registerFake();
    RecordingWindow window;
    TExecMH t;
    ASSERT_TRUE(t.CriaMH(&window, 1, 1, true, false, false, std::nullopt, std::nullopt, 2, 0, 0));
    t.Configura(false, settings(false));
    t.AjustaSolver(32770, true);  // not running yet: dropped
    t.start();
    ASSERT_TRUE(waitFor([&] { return built->steps.load() > 0; }));
    t.AjustaSolver(32772, false);
    t.AjustaSolver(32770, true);
    ASSERT_TRUE(waitFor([&] { return !window.received.empty(); }));
    t.Cancel();
    t.wait();
    EXPECT_EQ(window.numbers(), std::vector<int>{1033});
    EXPECT_EQ(t.modelo()->ParamGMRES().mudancaPassoTempo, -1);
    EXPECT_DOUBLE_EQ(t.modelo()->ParamGMRES().tolPermanencia, 1e-3);
    EXPECT_DOUBLE_EQ(t.modelo()->ParamGMRES().tolPermExec, 1e-3);
}

TEST(TExecMH, CancelClearsTheCoupledModelsToo)
{
    registerFake();
    FakeModel waves, quality;
    waves.Setexecutando(true);
    quality.Setexecutando(true);
    TExecMH t;
    ASSERT_TRUE(t.CriaMH(nullptr, 1, 1, true, false, false, std::nullopt, std::nullopt, 2, 0, 0));
    t.Configura(false, settings(false));
    t.modelo()->fModGeraOnda = &waves;
    t.modelo()->mqaAcoplado = &quality;
    EXPECT_TRUE(t.executando());
    t.Cancel();
    EXPECT_FALSE(waves.executando());
    EXPECT_FALSE(quality.executando());
    EXPECT_FALSE(t.executando());
}

TEST(TExecMH, DestroyingAThreadBlockedInASendEnds)
{
    registerFake();
    RecordingWindow window;
    auto t = std::make_unique<TExecMH>();
    ASSERT_TRUE(t->CriaMH(&window, 1, 1, true, false, false, std::nullopt, std::nullopt, 2, 0, 0));
    t->Configura(false, settings(false));
    built->reportEachStep = true;
    t->start();
    // The window thread does not serve events here, so the worker waits in
    // its first send.
    QThread::msleep(50);
    QElapsedTimer clock;
    clock.start();
    t.reset();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(window.received.empty());
}

} // namespace
