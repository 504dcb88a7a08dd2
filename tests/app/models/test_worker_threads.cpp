// The hydrodynamic worker thread with a stand-in model: building and
// verification, solver tuning between steps, the cancel of coupled models and
// the destruction of a thread whose worker waits in a send.
#include "DatabaseError.h"
#include "ExecucoesVivas.h"
#include "ModelTestSupport.h"
#include "TExecBrisol.h"
#include "TExecMH.h"
#include "TExecML.h"
#include "TExecOndas.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>

using namespace modeltest;

namespace {

// Steps until cancelled; between steps it lets the thread apply tuning and,
// when asked, reports each step synchronously.
class FakeHydro : public HydroModel {
public:
    // A negative mdhid makes the check fail. The EAbort is swallowed here so that the constructor
    // completes and the factory still hands over a model; CriaMH then has to take the outcome from
    // the model itself.
    explicit FakeHydro(const TCriaMH& a) : args(a)
    {
        // Set before the check, because a failed check tells its error to the window.
        setWindow(a.windowHnd);
        try {
            TestaCondicao(a.mdhid < 0, 0, 103, QStringLiteral("Modelo inválido"), 1026, mbYes);
        } catch (const corvane::EAbort&) {
        }
    }
    QString TipoModelo() const override { return QStringLiteral("MH"); }
    // Unpacks the settings into TModelo's eight-argument version; otimizaGMRES is kept apart
    // because that version has no argument for it. The run flag goes up here, not in Executa(), so
    // a configured thread counts as running even before start().
    void ConfiguraExecucao(bool Continua, const TParamExecucaoMH& p) override
    {
        TModelo::ConfiguraExecucao(Continua, p.TolConvergenciaMH, p.TolPermanenciaMH, p.ISOLVER, p.ntermosMH,
                                   p.NTMinimo, p.ModoIntegracaoMH, p.modoSolucaoMH);
        fotimizaGMRES = p.otimizaGMRES;
        Setexecutando(true);
    }
    void AlteraParamExecucao(const TParamExecucaoMH&) override {}
    // The step is counted before EntrePassos(), so a test that sees steps above 0 knows that the
    // loop is running. A hold makes the worker wait inside EntrePassos(). When a cancel ends that
    // wait, the loop condition is tested before the next count, so no further step shows.
    void Executa() override
    {
        while (executando()) {
            steps.fetch_add(1);
            EntrePassos();
            if (reportEachStep)
                EnviaStatus(ModelMessage::Progresso, 0, QStringLiteral("passo"), 0, 0, mbYes, -1, true);
            // Keeps the loop from spinning. A step lasts about a millisecond, far less than the
            // sleeps with which the hold test decides that the worker has stopped.
            QThread::msleep(1);
        }
    }
    TCriaMH args;
    // Atomic because the worker adds to it while the test thread polls it.
    std::atomic<int> steps{0};
    // A plain bool that the worker reads in its loop, so it has to be set before start().
    bool reportEachStep = false;
};

// The latest model built, without ownership: the unique_ptr goes to the thread. Use it only while
// that thread keeps its model; after a CriaMH that just verifies, the model is gone.
FakeHydro* built = nullptr;

void registerFake()
{
    // The factory belongs to the thread class, not to one thread object, and the RunThreads test
    // installs another one. Each test that wants FakeHydro therefore calls registerFake() first.
    TExecMH::Fabrica::define([](const TCriaMH& a) {
        auto m = std::make_unique<FakeHydro>(a);
        built = m.get();
        return m;
    });
}

TParamExecucaoMH settings(bool optimise)
{
    // The tuning tests start from these tolerances and expect them moved by a factor of ten: 1e-6
    // becomes 1e-5 or 1e-7, and 1e-4 becomes 1e-3. Changing a value here means changing those
    // expectations.
    TParamExecucaoMH p;
    p.TolConvergenciaMH = 1e-6;
    p.TolPermanenciaMH = 1e-4;
    p.ntermosMH = 20;
    p.NTMinimo = 5;
    p.otimizaGMRES = optimise;
    return p;
}

// Covers both outcomes of a verification without a run, then the arguments as the factory receives
// them for a run.
TEST(TExecMH, BuildingWithoutARunGivesTheVerificationAndLeavesNoModel)
{
    registerFake();
    RecordingWindow window;
    // 7 passes the check in FakeHydro's constructor and -1 fails it; in both cases the thread must
    // end up without a model.
    for (int mdhid : {7, -1}) {
        TExecMH t;
        const bool ok = t.CriaMH({.windowHnd = &window,
                                  .mdhid = mdhid,
                                  .modoIntegeracao = 1,
                                  .TIMLIMC = 3600.0,
                                  .dtc = 2,
                                  .fazVerificacao = true});
        EXPECT_EQ(ok, mdhid > 0);
        EXPECT_EQ(t.modelo(), nullptr);
        EXPECT_FALSE(t.executando());
        // Empty for -1 too: with no model kept, the failure shows in CriaMH's return value and not
        // in the thread's error text.
        EXPECT_TRUE(t.msgErro().isEmpty());
    }
    TExecMH t;
    // With iraExecutar set the thread keeps the model, which is what makes it valid to read
    // `built` below. TIMLIMC and comModelosOndasAcoplados are left out on purpose, so the checks
    // show what the factory gets when a caller does not give them.
    ASSERT_TRUE(t.CriaMH({.windowHnd = &window,
                          .mdhid = 7,
                          .modoIntegeracao = 1,
                          .iraExecutar = true,
                          .Continua = true,
                          .TIMINIC = 10.0,
                          .dtc = 2,
                          .dtMQA = 3,
                          .dtMS = 4}));
    EXPECT_TRUE(built->args.comModelosOndasAcoplados);
    EXPECT_EQ(built->args.TIMINIC, 10.0);
    EXPECT_FALSE(built->args.TIMLIMC.has_value());
    EXPECT_EQ(built->args.dtMS, 4);
    EXPECT_TRUE(built->args.Continua);
}

// One tuning request: the solver state before it, the message and direction sent, and the state
// expected after it.
struct TuningCase {
    const char* what;
    bool optimise;
    int msg;
    bool up;
    // minStart goes into both numTermosMin and numTermosMinLimite.
    int minStart, execStart;
    // Expected afterwards; exec is also the number of terms that the report to the window must
    // carry.
    int min, minLimit, exec;
    // tolConvExec stays 0 in the rows where the tolerance in use must not change.
    double tolConv, tolConvExec;
};

TEST(TExecMH, TuningIsAppliedBetweenStepsAndReported)
{
    registerFake();
    // With optimising on, a request moves the minimum: terms down takes it from 5 to 4 and leaves
    // the 12 in use. Terms up from 12 and 12 gives 13 for the minimum, and the terms in use follow
    // to 13. With optimising off, terms down leaves the minimum at 5 and takes the terms in use
    // from 12 to 11. The tolerance behaves alike: tolConvExec follows tolConvergencia to 1e-7 only
    // in the row without optimising.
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
        ASSERT_TRUE(t.CriaMH({.windowHnd = &window, .mdhid = 1, .modoIntegeracao = 1, .iraExecutar = true, .dtc = 2}));
        t.Configura(false, settings(c.optimise));
        // Refers into the model, which the thread keeps after its run, so it can still be read
        // once wait() has returned.
        TParamGMRES& p = t.modelo()->ParamGMRES();
        // Written after Configura(), which fills the same parameters from the settings, and before
        // start(), while no worker reads them.
        p.numTermosMin = c.minStart;
        p.numTermosMinLimite = c.minStart;
        p.numTermosExec = c.execStart;
        t.start();
        // Wait for a first step: a request made while the model is not running is dropped, as the
        // next test shows.
        ASSERT_TRUE(waitFor([&] { return built->steps.load() > 0; }));
        t.AjustaSolver(c.msg, c.up);
        ASSERT_TRUE(waitFor([&] { return !window.received.empty(); })) << c.what;
        // The worker must have ended before the parameters are read, since it changes them between
        // steps without a lock that the test could take.
        t.Cancel();
        t.wait();
        // Comparing the whole list also proves that one request gives one report, however many
        // steps follow it.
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

// Sends one request too early and two during the run, then checks from the final values which of
// them counted.
TEST(TExecMH, AStepChangeIsRecordedWithoutAReportAndRequestsOutsideARunAreDropped)
{
    registerFake();
    RecordingWindow window;
    TExecMH t;
    ASSERT_TRUE(t.CriaMH({.windowHnd = &window, .mdhid = 1, .modoIntegeracao = 1, .iraExecutar = true, .dtc = 2}));
    t.Configura(false, settings(false));
    t.AjustaSolver(32770, true); // not running yet: dropped
    t.start();
    ASSERT_TRUE(waitFor([&] { return built->steps.load() > 0; }));
    // The step change goes first and brings no report, so the single 1033 awaited below belongs to
    // the tolerance request that follows.
    t.AjustaSolver(32772, false);
    t.AjustaSolver(32770, true);
    ASSERT_TRUE(waitFor([&] { return !window.received.empty(); }));
    t.Cancel();
    t.wait();
    EXPECT_EQ(window.numbers(), std::vector<int>{1033});
    // A change downwards is recorded as -1.
    EXPECT_EQ(t.modelo()->ParamGMRES().mudancaPassoTempo, -1);
    // 1e-4 raised once gives 1e-3. Had the request made before start() counted as well, the value
    // would be 1e-2.
    EXPECT_DOUBLE_EQ(t.modelo()->ParamGMRES().tolPermanencia, 1e-3);
    EXPECT_DOUBLE_EQ(t.modelo()->ParamGMRES().tolPermExec, 1e-3);
}

TEST(TExecMH, CancelClearsTheCoupledModelsToo)
{
    registerFake();
    // Declared before the thread so that they outlive it: its model holds plain pointers to them.
    FakeModel waves, quality;
    waves.Setexecutando(true);
    quality.Setexecutando(true);
    TExecMH t;
    ASSERT_TRUE(t.CriaMH({.mdhid = 1, .modoIntegeracao = 1, .iraExecutar = true, .dtc = 2}));
    t.Configura(false, settings(false));
    t.modelo()->fModGeraOnda = &waves;
    t.modelo()->mqaAcoplado = &quality;
    // True although the thread was never started, because FakeHydro raises the flag when it is
    // configured. The test thus needs no worker and no waiting.
    EXPECT_TRUE(t.executando());
    t.Cancel();
    EXPECT_FALSE(waves.executando());
    EXPECT_FALSE(quality.executando());
    EXPECT_FALSE(t.executando());
}

TEST(TExecMH, AHoldStopsTheStepsUntilReleasedOrCancelled)
{
    registerFake();
    // The same hold is ended once by a release and once by a cancel alone.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        TExecMH t;
        ASSERT_TRUE(t.CriaMH({.mdhid = 1, .modoIntegeracao = 1, .iraExecutar = true, .dtc = 2}));
        t.Configura(false, settings(false));
        FakeHydro* m = built;
        t.start();
        ASSERT_TRUE(waitFor([&] { return m->steps.load() > 0; }));
        t.Segura(true);
        // At most the step under way ends; then the worker waits.
        QThread::msleep(30);
        // The 30 ms before this line let the step under way finish. In the 60 ms after it a free
        // loop would add many steps, so an unchanged count means that the worker really waits.
        const int held = m->steps.load();
        QThread::msleep(60);
        EXPECT_EQ(m->steps.load(), held);
        EXPECT_TRUE(t.isRunning());
        if (cancel) {
            // No Segura(false) first: the cancel itself has to wake the held worker, otherwise
            // wait() runs into its 5 seconds and returns false.
            t.Cancel();
            EXPECT_TRUE(t.wait(5000));
            EXPECT_EQ(m->steps.load(), held) << "no step after the cancel";
        } else {
            // A release must let the same run go on, which shows as a count above the one read
            // during the hold.
            t.Segura(false);
            EXPECT_TRUE(waitFor([&] { return m->steps.load() > held; }));
            t.Cancel();
            EXPECT_TRUE(t.wait(5000));
        }
    }
}

TEST(TExecMH, DestroyingAThreadBlockedInASendEnds)
{
    registerFake();
    RecordingWindow window;
    // On the heap so that reset() runs the destructor at a chosen moment, between the start of the
    // clock and its reading. The window is declared first and outlives the thread.
    auto t = std::make_unique<TExecMH>();
    ASSERT_TRUE(t->CriaMH({.windowHnd = &window, .mdhid = 1, .modoIntegeracao = 1, .iraExecutar = true, .dtc = 2}));
    t->Configura(false, settings(false));
    built->reportEachStep = true;
    t->start();
    // The window thread does not serve events here, so the worker waits in
    // its first send.
    QThread::msleep(50);
    QElapsedTimer clock;
    clock.start();
    // The destructor runs on the window's own thread while the worker waits for that thread to
    // take its message. If it merely waited for the worker, neither would ever go on.
    t.reset();
    EXPECT_LT(clock.elapsed(), 5000);
    // The message that the worker was blocked on has reached the window rather than being lost.
    EXPECT_FALSE(window.received.empty());
}

} // namespace

namespace {

// A stand-in for the transport, particle, sediment and wave models: records
// its verification, configuration and run.
template <class Base>
class Recording : public Base {
public:
    // `failing` decides the outcome of check(); the factories mostly derive it from the sign of
    // the id.
    explicit Recording(bool failing) : failing_(failing) {}
    QString TipoModelo() const override { return QStringLiteral("MQA"); }
    void Executa() override { ran = true; }
    // Calls TModelo's version by name so that ParamGMRES() is really filled, which the transport
    // test reads back, and then notes that the call came and whether it was a continuation.
    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo,
                           int modoInt, int modoSolucao) override
    {
        TModelo::ConfiguraExecucao(Continua, tolConv, tolPerm, ISOLVER, ntermos, NTMinimo, modoInt, modoSolucao);
        continua = Continua;
        configured = true;
    }
    void check(bool iraExecutar)
    {
        // Recorded before the check, because a failing check raises and would skip anything after
        // it. The tests can then tell a failed verification from one that never ran.
        verifiedFor = iraExecutar ? 1 : 0;
        TModelo::TestaCondicao(failing_, 0, 103, QStringLiteral("falhou"), 1026, mbYes);
    }
    // -1 means never verified, 0 verified without a run to follow, 1 verified for a run.
    int verifiedFor = -1;
    bool configured = false, continua = false;
    bool ran = false;

private:
    bool failing_;
};

// Serves the transport threads and the particle thread alike, as the factories of both accept a
// CheckedModel.
class FakeChecked : public Recording<CheckedModel> {
public:
    using Recording::Recording;
    // Ends as a model's verification does: OK exactly when nothing failed.
    void Verifica(bool iraExecutar) override
    {
        check(iraExecutar);
        // Comes after check(), so that codErro() already speaks for this verification.
        SetisOK(codErro() == 0);
    }
};

class FakeWaveGeneration : public Recording<WaveGenerationModel> {
public:
    using Recording::Recording;
    void Verifica(bool iraExecutar, bool acoplado) override
    {
        coupled = acoplado;
        check(iraExecutar);
    }
    // Starts as true so that the false expected by the test can only come from a call of
    // Verifica().
    bool coupled = true;
};

// Adds 1 when prepared, 10 when run and 100 when destroyed, so one number counts the three events:
// 111 means once each, 112 would mean prepared twice. The sum does not show their order.
class FakeWavePropagation : public Recording<WavePropagationModel> {
public:
    explicit FakeWavePropagation(std::atomic<int>* log) : Recording(false), log_(log) {}
    void Verifica(bool iraExecutar, bool) override { check(iraExecutar); }
    void Inicializa() override { log_->fetch_add(1); }
    void Executa() override { log_->fetch_add(10); }
    ~FakeWavePropagation() override { log_->fetch_add(100); }

private:
    // Lives outside the model, since the thread frees the model before the test reads the count;
    // it has to outlive the thread.
    std::atomic<int>* log_;
};

// How a stand-in model's run stops: what escapes it, and what it told its
// window before.
enum class Parada {
    Excecao,      // a std::exception with a text
    Desconhecida, // something that is no std::exception
    Verificacao,  // a failed check (it tells its error, then stops silently)
    JaRelatada,   // the model told its error and its end, then raised
};

template <class Base>
class QueFalha : public Base {
public:
    // `this->` is needed because Base is a template parameter, and the compiler does not look into
    // such a base for unqualified names.
    QueFalha(QObject* window, Parada como) : como_(como) { this->setWindow(window); }
    QString TipoModelo() const override { return QStringLiteral("MX"); }
    void ConfiguraExecucao(bool, double, double, int, int, int, int, int) override {}
    void Executa() override { para(); }
    void para()
    {
        switch (como_) {
        case Parada::Excecao:
            // The blank at the end is deliberate: the expected text has none, so the thread must
            // trim it. The accents check that the bytes are read as UTF-8.
            throw std::runtime_error("Dados inadequados após a filtragem. ");
        case Parada::Desconhecida:
            // An int passes by any handler for std::exception, so the thread needs a handler for
            // everything else and a text of its own.
            throw 42;
        case Parada::Verificacao:
            this->TestaCondicao(true, 7, 103, QStringLiteral("Falhou a verificação"), ModelMessage::Erro, mbYes);
            return;
        case Parada::JaRelatada:
            // Both messages are sent before the throw, with the same synchronous flag as in
            // FakeHydro. The thread must notice that error and end were told and drop the
            // exception's text. MensagemFimExecucao() supplies the end number of the model's kind,
            // as wave generation ends with a different one.
            this->EnviaStatus(ModelMessage::Erro, 0, QStringLiteral("contado"), 0, 0, mbOK, -1, true);
            this->EnviaStatus(this->MensagemFimExecucao(), 0, QString(), 0, 0, mbYes, -1, true);
            throw std::runtime_error("depois do fim");
        }
    }

private:
    Parada como_;
};

// Declaring the overload for TParamExecucaoMH would hide the inherited eight-argument one, hence
// the using declaration for it.
class HidroQueFalha : public QueFalha<HydroModel> {
public:
    using QueFalha::ConfiguraExecucao;
    using QueFalha::QueFalha;
    void ConfiguraExecucao(bool, const TParamExecucaoMH&) override {}
    void AlteraParamExecucao(const TParamExecucaoMH&) override {}
};
// Its verification succeeds, so the thread accepts the model and the failure comes from the run.
class VerificadoQueFalha : public QueFalha<CheckedModel> {
public:
    using QueFalha::QueFalha;
    void Verifica(bool) override { SetisOK(true); }
};
class GeracaoQueFalha : public QueFalha<WaveGenerationModel> {
public:
    using QueFalha::QueFalha;
    void Verifica(bool, bool) override {}
};
// The propagation run fails in its preparation (the gridding of its depths).
class PropagacaoQueFalha : public QueFalha<WavePropagationModel> {
public:
    using QueFalha::QueFalha;
    void Verifica(bool, bool) override {}
    // Stops here instead of in Executa(), which must then not be reached; it fails the test if it
    // is.
    void Inicializa() override { para(); }
    void Executa() override { ADD_FAILURE() << "the run goes on after its preparation failed"; }
};

// Builds a thread of one kind over a stand-in that stops `como`, runs it and
// serves its messages until it ends.
using RodaThread = std::function<void(RecordingWindow&, Parada)>;

template <class T>
void rodaAteOFim(T& t)
{
    t.start();
    // Polls with waitFor(), which serves events, instead of calling wait() at once: a synchronous
    // send needs this thread to take the message, and a plain wait() would block both sides.
    ASSERT_TRUE(waitFor([&] { return t.isFinished(); }, 10000));
    t.wait();
    // Delivers what is still queued, so that the caller compares the complete list of messages.
    QCoreApplication::processEvents();
}

// Every kind of run thread tells its window what stopped the run: an
// exception that escapes the model becomes the run's error with its text,
// followed by the end message, each once; what the model told already is not
// told again.
TEST(RunThreads, WhatStopsARunIsToldToItsWindowOnce)
{
    // One row per kind of thread; each is run with each way of stopping, 6 x 4 = 24 combinations.
    const struct {
        const char* tipo;
        // The number of the end message: wave generation has its own, the other kinds share
        // FimExecucao.
        int fim;
        RodaThread roda;
    } tipos[] = {
        {"MH", ModelMessage::FimExecucao,
         [](RecordingWindow& w, Parada c) {
             // Holds references to this row's window and case, so it is meant for the thread built
             // right below; other tests install their own factory.
             TExecMH::Fabrica::define([&](const TCriaMH&) { return std::make_unique<HidroQueFalha>(&w, c); });
             TExecMH t;
             ASSERT_TRUE(t.CriaMH({.windowHnd = &w, .mdhid = 1, .iraExecutar = true}));
             rodaAteOFim(t);
         }},
        {"ME, MQA, MSC", ModelMessage::FimExecucao,
         [](RecordingWindow& w, Parada c) {
             // One lambda serves the three classes, because they all build from a TCriaBrisol.
             const auto f = [&](const TCriaBrisol&) { return std::make_unique<VerificadoQueFalha>(&w, c); };
             TExecME::Fabrica::define(f);
             TExecMQA::Fabrica::define(f);
             TExecMSC::Fabrica::define(f);
             // These numbers give an ME, an MSC and an MQA thread in turn, as the TransportThreads
             // test checks.
             for (int tipo : {0, 20, 3}) {
                 std::unique_ptr<TExecBrisol> t = CriaExecTransporte(tipo);
                 TCriaBrisol a;
                 a.mt2Id = 5;
                 ASSERT_TRUE(t->CriaBrisol(a));
                 rodaAteOFim(*t);
             }
         }},
        {"ML", ModelMessage::FimExecucao,
         [](RecordingWindow& w, Parada c) {
             TExecML::Fabrica::define([&](const TCriaML&) { return std::make_unique<VerificadoQueFalha>(&w, c); });
             TExecML t;
             ASSERT_TRUE(t.criaML(&w, 1, true, true, std::nullopt, std::nullopt, 1));
             rodaAteOFim(t);
         }},
        {"MS", ModelMessage::FimExecucao,
         [](RecordingWindow& w, Parada c) {
             TExecMS::Fabrica::define([&](const TCriaMS&) { return std::make_unique<QueFalha<TModelo>>(&w, c); });
             TExecMS t;
             ASSERT_TRUE(t.CriaModSed(&w, 1, true, false, false, std::nullopt, std::nullopt, 1));
             rodaAteOFim(t);
         }},
        {"MGO", ModelMessage::FimExecucaoOndas,
         [](RecordingWindow& w, Parada c) {
             TExecMGO::Fabrica::define([&](const TCriaMGO&) { return std::make_unique<GeracaoQueFalha>(&w, c); });
             TExecMGO t;
             ASSERT_TRUE(t.criaMGO(&w, 1, true, false, false, std::nullopt, std::nullopt, 60));
             rodaAteOFim(t);
         }},
        {"MPO", ModelMessage::FimExecucao,
         [](RecordingWindow& w, Parada c) {
             TExecMPO::Fabrica::define([&](const TCriaMPO&) { return std::make_unique<PropagacaoQueFalha>(&w, c); });
             TExecMPO t;
             ASSERT_TRUE(t.CriaMPO(&w, 1, true, false, false, false));
             rodaAteOFim(t);
             // Checked for this kind alone, as the transport threads keep their model after the
             // run.
             EXPECT_EQ(t.modelo(), nullptr) << "the propagation thread frees its model";
         }},
    };
    const struct {
        Parada como;
        // For JaRelatada this is the text the model sent itself; "depois do fim", raised later,
        // must not appear.
        const char* erro; // the error's text the window gets
    } paradas[] = {
        {Parada::Excecao, "Dados inadequados após a filtragem."},
        {Parada::Desconhecida, "Erro inesperado."},
        {Parada::Verificacao, "Falhou a verificação"},
        {Parada::JaRelatada, "contado"},
    };
    for (const auto& t : tipos) {
        for (const auto& p : paradas) {
            SCOPED_TRACE(std::string(t.tipo) + " / " + p.erro);
            // A fresh window per combination, so that the messages compared belong to this row and
            // case.
            RecordingWindow window;
            t.roda(window, p.como);
            // The transport kinds run three threads, one after the other.
            const int vezes = std::string(t.tipo) == "ME, MQA, MSC" ? 3 : 1;
            // Error and then end for each thread run: two numbers for most kinds, six for the
            // transport row. Comparing whole lists catches a missing, doubled or misplaced
            // message.
            std::vector<int> esperadas;
            for (int i = 0; i < vezes; ++i) {
                esperadas.push_back(ModelMessage::Erro);
                esperadas.push_back(t.fim);
            }
            EXPECT_EQ(window.numbers(), esperadas);
            for (const Received& r : window.received) {
                if (r.number == ModelMessage::Erro) {
                    EXPECT_EQ(r.status.msg, QString::fromUtf8(p.erro));
                }
            }
        }
    }
}

TEST(TransportThreads, TheKindChoosesTheThreadAndTheModelIsVerifiedAndKept)
{
    // The id and the model of the latest build; the model belongs to the thread that asked for it.
    struct Built {
        int mt2Id = 0;
        FakeChecked* model = nullptr;
    } built;
    auto factory = [&built](const TCriaBrisol& a) {
        // A negative id gives a model whose verification fails.
        auto m = std::make_unique<FakeChecked>(a.mt2Id < 0);
        built = {a.mt2Id, m.get()};
        return m;
    };
    TExecME::Fabrica::define(factory);
    TExecMQA::Fabrica::define(factory);
    TExecMSC::Fabrica::define(factory);
    // 0, 20 and 3 must give three different classes. The pointer is compared while the temporary
    // that owns the thread still exists.
    EXPECT_NE(dynamic_cast<TExecME*>(CriaExecTransporte(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TExecMSC*>(CriaExecTransporte(20).get()), nullptr);
    EXPECT_NE(dynamic_cast<TExecMQA*>(CriaExecTransporte(3).get()), nullptr);

    for (int id : {4, -4}) {
        std::unique_ptr<TExecBrisol> t = CriaExecTransporte(1);
        TCriaBrisol a;
        a.mt2Id = id;
        a.Verifica = true;
        a.iraExecutar = false;
        EXPECT_EQ(t->CriaBrisol(a), id > 0);
        // Unlike the hydrodynamic thread, this one keeps a model that was verified without a run
        // or even failed, so its error text can still be read.
        ASSERT_NE(t->modelo(), nullptr) << "the model stays with the thread";
        EXPECT_EQ(built.model->verifiedFor, 0);
        EXPECT_EQ(t->msgErro(), id > 0 ? QString() : QStringLiteral("falhou"));
    }
    std::unique_ptr<TExecBrisol> t = CriaExecTransporte(0);
    TCriaBrisol a;
    a.mt2Id = 9;
    ASSERT_TRUE(t->CriaBrisol(a));
    EXPECT_EQ(built.model->verifiedFor, -1) << "no verification asked";
    // Continuation, convergence and permanence tolerances, number of terms and integration mode.
    // There is no argument for the minimum number of terms, which therefore is expected as 0.
    t->Configura(true, 1e-5, 1e-3, 15, 2);
    const TParamGMRES& p = t->modelo()->ParamGMRES();
    EXPECT_TRUE(built.model->continua);
    EXPECT_EQ(p.numTermos, 15);
    EXPECT_EQ(p.numTermosMin, 0);
    EXPECT_EQ(p.ModoIntegracao, 2);
    EXPECT_DOUBLE_EQ(p.tolConvergencia, 1e-5);
    t->start();
    t->wait();
    EXPECT_TRUE(built.model->ran);
}

// A transport worker marks its model's run live from its building to the
// thread's end; a key held twice stays live until both holders go.
TEST(TransportThreads, AWorkerKeepsItsModelRunLiveUntilItEnds)
{
    const QString tabela = QStringLiteral("MODELOTRANSPORTE2DH");
    TExecMQA::Fabrica::define([](const TCriaBrisol&) { return std::make_unique<FakeChecked>(false); });
    {
        // The thread is never started: the mark begins with CriaBrisol(), not with the
        // construction, and ends when the block destroys the thread.
        std::unique_ptr<TExecBrisol> t = CriaExecTransporte(2);
        EXPECT_FALSE(ExecucaoViva(tabela, 77));
        TCriaBrisol a;
        a.mt2Id = 77;
        ASSERT_TRUE(t->CriaBrisol(a));
        EXPECT_TRUE(ExecucaoViva(tabela, 77));
        EXPECT_TRUE(ExecucaoViva(QStringLiteral("modelotransporte2dh"), 77)) << "tables compare without case";
        EXPECT_FALSE(ExecucaoViva(QStringLiteral("MODELOHIDRODINAMICO"), 77));
        {
            TExecucaoViva acoplado(tabela, 77);
            // Two holders of one key still give a single entry in the list.
            EXPECT_EQ(ChavesVivas(tabela), QList<int>{77});
        }
        EXPECT_TRUE(ExecucaoViva(tabela, 77)) << "the worker still holds it";
    }
    EXPECT_FALSE(ExecucaoViva(tabela, 77));
    EXPECT_TRUE(ChavesVivas(tabela).isEmpty());
}

TEST(ParticleAndSedimentThreads, VerificationOnlyFreesTheParticleModel)
{
    FakeChecked* particles = nullptr;
    TExecML::Fabrica::define([&](const TCriaML& a) {
        auto m = std::make_unique<FakeChecked>(a.mtlid < 0);
        particles = m.get();
        return m;
    });
    TExecML ml;
    // Fails its check and is not meant to run, so the thread must drop the model.
    EXPECT_FALSE(ml.criaML(nullptr, -1, false, true, std::nullopt, std::nullopt, 1));
    EXPECT_EQ(ml.modelo(), nullptr);
    EXPECT_FALSE(ml.estaCorreto());
    ASSERT_TRUE(ml.criaML(nullptr, 1, true, true, std::nullopt, std::nullopt, 1));
    // `particles` now points to the second model, which the thread keeps because a run is to
    // follow.
    EXPECT_EQ(particles->verifiedFor, 1);
    ml.setEstaCorreto(true);
    EXPECT_TRUE(ml.estaCorreto());
    ml.setExecutando(true);
    EXPECT_TRUE(ml.executando());
    ml.Cancel();
    EXPECT_FALSE(ml.executando());

    Recording<TModelo>* sediment = nullptr;
    TExecMS::Fabrica::define([&](const TCriaMS& a) {
        // CriaModSed() is given no formula below, so -1 is the value it passes on.
        EXPECT_EQ(a.formulaUsadaPeloMH, -1);
        EXPECT_TRUE(a.fazVerificacao);
        auto m = std::make_unique<Recording<TModelo>>(false);
        sediment = m.get();
        return m;
    });
    TExecMS ms;
    EXPECT_TRUE(ms.CriaModSed(nullptr, 3, false, true, true, std::nullopt, 7200.0, 5));
    ASSERT_NE(ms.modelo(), nullptr);
    // The test makes no call to configure the model: the sediment thread does it while building.
    EXPECT_TRUE(sediment->configured);
    EXPECT_TRUE(sediment->continua);
}

TEST(WaveThreads, GenerationIsVerifiedAloneAndPropagationFreesItsModelAfterItsRun)
{
    FakeWaveGeneration* generation = nullptr;
    TExecMGO::Fabrica::define([&](const TCriaMGO& a) {
        EXPECT_FALSE(a.acoplado);
        auto m = std::make_unique<FakeWaveGeneration>(false);
        generation = m.get();
        return m;
    });
    TExecMGO mgo;
    EXPECT_TRUE(mgo.criaMGO(nullptr, 2, true, false, true, std::nullopt, std::nullopt, 60));
    EXPECT_EQ(generation->verifiedFor, 1);
    // The thread passes its model as not coupled, both to the factory and to the verification.
    EXPECT_FALSE(generation->coupled);
    EXPECT_TRUE(generation->configured);

    // Declared before the thread because the model's destructor still adds to it.
    std::atomic<int> log{0};
    TExecMPO::Fabrica::define([&](const TCriaMPO& a) {
        EXPECT_EQ(a.mdhid, 0);
        return std::make_unique<FakeWavePropagation>(&log);
    });
    TExecMPO mpo;
    ASSERT_TRUE(mpo.CriaMPO(nullptr, 8, true, false, false, true));
    mpo.start();
    // After wait() the model has been run and freed, so the count is final.
    mpo.wait();
    EXPECT_EQ(log.load(), 111) << "initialised, run, then freed";
    EXPECT_EQ(mpo.modelo(), nullptr);
    EXPECT_FALSE(mpo.executando());
}

// A propagation model whose preparation (the bathymetry's gridding) lasts
// until the window's cancel, then starts its loop as a model does: the
// cancel that came first is kept, and no step runs.
struct Preparacao {
    // A handshake: the worker raises `preparando` once it is inside the preparation, and the test
    // raises `cancelado` to let it leave.
    std::atomic<bool> preparando{false}, cancelado{false};
    // Kept outside the model because the propagation thread frees its model when the run ends,
    // before the test reads the count.
    std::atomic<int> passos{0};
};

class PropagacaoLenta : public Recording<WavePropagationModel> {
public:
    explicit PropagacaoLenta(Preparacao& p) : Recording(false), p_(p) {}
    void Verifica(bool iraExecutar, bool) override { check(iraExecutar); }
    void Inicializa() override
    {
        p_.preparando.store(true);
        while (!p_.cancelado.load())
            QThread::msleep(1);
    }
    void Executa() override
    {
        // Tries to raise the run flag after the cancel, as a starting model does. This must have
        // no effect, so that the loop below ends at its first test.
        Setexecutando(true);
        // The bound lets the run end even if the cancel were lost; the test would then read up to
        // 1000 steps instead of hanging.
        for (int k = 0; k < 1000 && executando(); ++k)
            p_.passos.fetch_add(1);
    }

private:
    Preparacao& p_;
};

TEST(WaveThreads, ACancelDuringThePreparationStopsTheRunBeforeItsFirstStep)
{
    Preparacao p;
    TExecMPO::Fabrica::define([&](const TCriaMPO&) { return std::make_unique<PropagacaoLenta>(p); });
    TExecMPO mpo;
    ASSERT_TRUE(mpo.CriaMPO(nullptr, 8, true, false, false, true));
    mpo.start();
    while (!p.preparando.load())
        QThread::msleep(1);
    // The cancel has to come before `cancelado`. The other way round, the worker could leave the
    // preparation and take steps before the cancel arrives.
    mpo.Cancel();
    p.cancelado.store(true);
    mpo.wait();
    EXPECT_EQ(p.passos.load(), 0);
}

} // namespace
