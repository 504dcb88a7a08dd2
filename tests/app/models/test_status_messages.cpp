// Status records and model messages: what the checks report and record, what
// a status record carries, the relay copies, and that every block is freed
// once whoever holds it, also when a worker thread sends.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "TAppControl.h"

#include <gtest/gtest.h>
#include <QThread>

using namespace modeltest;

namespace {

// Runs checks and status sends on a FakeModel and compares what reaches a RecordingWindow with the
// code and text left in the model. Several checks run on one model, because the outcome of a check
// depends on what earlier ones recorded. The block tests watch each record through weak pointers,
// so a record that someone still owns shows as not expired. Without a window there is nothing to
// receive a question, and the tests read the answer from the return value and the log instead.
struct Check {
    bool condicao;
    int codigo;
};

// One row is a run of checks on a single model. sent lists the messages that arrive, in order, so
// a silent check adds no entry, and codErro is the code left after the last check.
struct CheckCase {
    const char* what;
    std::vector<Check> checks; // run in order; an abort goes on with the next
    bool answerYes;
    std::vector<int> sent;
    int codErro;
};

TEST(TestaCondicao, RecordsTheFirstErrorAndStillWarns)
{
    // In the second row, code 12 sends 1026 and is recorded; code 34 then sends nothing and leaves
    // 12 in place. Code 0 still gets through as 1028 after an error. Code 1002 asks with 1035, and
    // a No leaves 10000, not 1002.
    const CheckCase cases[] = {
        {"a false condition", {{false, 12}}, false, {}, 0},
        {"12 then 34", {{true, 12}, {true, 34}}, false, {1026}, 12},
        {"a warning after an error", {{true, 12}, {true, 0}}, false, {1026, 1028}, 12},
        {"a question answered No", {{true, 1002}}, false, {1035}, 10000},
        {"a question answered Yes, then an error", {{true, 1002}, {true, 7}}, true, {1035, 1026}, 7},
        {"a question after an error", {{true, 5}, {true, 1002}}, true, {1026}, 5},
    };
    for (const CheckCase& c : cases) {
        RecordingWindow window;
        window.answerYes = c.answerYes;
        FakeModel m(&window);
        for (const Check& k : c.checks) {
            // A check that stops throws EAbort. Swallowing it here lets the next check meet the
            // state the stopped one left, while a check that returns must return false.
            try {
                EXPECT_FALSE(m.TestaCondicao(k.condicao, 42, k.codigo, QStringLiteral("texto"), 1026, mbNo));
            } catch (const corvane::EAbort&) {
            }
        }
        EXPECT_EQ(window.numbers(), c.sent) << c.what;
        EXPECT_EQ(m.codErro(), c.codErro) << c.what;
        // This loop covers what arrived, so a row that sends nothing is held only by the
        // comparison of numbers above.
        for (const Received& r : window.received) {
            EXPECT_EQ(r.lParam, 42) << c.what;
            EXPECT_EQ(r.status.msg, QStringLiteral("texto")) << c.what;
        }
    }
}

TEST(TestaCondicao, AnErrorKeepsItsTextAndAQuestionCarriesTheDefaultButton)
{
    RecordingWindow window;
    FakeModel m(&window);
    EXPECT_THROW(m.TestaCondicao(true, 0, 1002, QStringLiteral("Continua?"), 1026, mbNo), corvane::EAbort);
    EXPECT_EQ(window.received.at(0).status.DefaultBtnConf, mbNo);
    EXPECT_EQ(m.msgErro(), QStringLiteral("Continua?"));

    // A second model is needed because m already holds the error of its refused question, and a
    // later error would not replace it.
    FakeModel e(&window);
    EXPECT_THROW(e.TestaCondicao(true, 0, 103, QStringLiteral("Erro"), 1026, mbYes), corvane::EAbort);
    EXPECT_EQ(e.msgErro(), QStringLiteral("Erro"));
    // A check that passes also empties the text of the error before it.
    EXPECT_FALSE(e.TestaCondicao(false, 0, 103, QStringLiteral("outro"), 1026, mbYes));
    EXPECT_TRUE(e.msgErro().isEmpty());
}

TEST(EnviaStatus, FillsTimeAndTextFromTheModelWhenNotGiven)
{
    RecordingWindow window;
    FakeModel m(&window);
    m.fTempo = 123.5;
    m.fmsgErro = QStringLiteral("última mensagem");
    m.fDesempenho = 0.25;
    m.EnviaStatus(ModelMessage::Progresso, 10, QString(), 1, 7, mbYes, -1, true);
    // Zero is a given time and arrives as 0; the -1 of the call before is what brings in fTempo.
    // In the same way, a given text wins over fmsgErro.
    m.EnviaStatus(ModelMessage::Progresso, 10, QStringLiteral("outra"), 1, 7, mbYes, 0, true);
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[0].status.tempo, 123.5);
    EXPECT_EQ(window.received[0].status.msg, QStringLiteral("última mensagem"));
    EXPECT_EQ(window.received[0].status.desempenho, 0.25);
    EXPECT_EQ(window.received[0].status.tempoInicial, 7);
    EXPECT_EQ(window.received[1].status.tempo, 0);
    EXPECT_EQ(window.received[1].status.msg, QStringLiteral("outra"));
}

TEST(StatusCopies, RelayCopiesLeaveErrorStartAndParticlesOut)
{
    TStatusModelo s;
    // The fields to be left out get values other than zero, so a 0 in the block proves they were
    // skipped.
    s.codigoErro = 5;
    s.tempoInicial = 10;
    s.NumPartLancadas = 100;
    s.tempo = 3600;
    s.numTermos = 12;
    s.msg = QStringLiteral("progresso");
    TBlocoStatus bloco;
    GravaStatusModelo(s, bloco);
    EXPECT_EQ(bloco->codigoErro, 0);
    EXPECT_EQ(bloco->tempoInicial, 0);
    EXPECT_EQ(bloco->NumPartLancadas, 0);
    EXPECT_EQ(bloco->tempo, 3600);
    EXPECT_EQ(bloco->msg, QStringLiteral("progresso"));

    TStatusModelo d;
    // The target's own 9 and 99 differ from both 0 and the source values, so a write to either
    // field would show.
    d.codigoErro = 9;
    d.tempoInicial = 99;
    // bloco is still in scope when the pointer is tested, so expiry means the read itself released
    // the block. bloco must not be dereferenced after that.
    std::weak_ptr<TStatusModelo> watch = bloco;
    LeStatusModelo(bloco, d, true);
    EXPECT_EQ(d.codigoErro, 9);
    EXPECT_EQ(d.tempoInicial, 99);
    EXPECT_EQ(d.numTermos, 12);
    EXPECT_TRUE(watch.expired());
}

// A window that posts a copy of each progress block on to a second window
// and keeps the block it received until the test lets it go.
TEST(StatusBlocks, AreFreedOnceWhoeverKeepsThem)
{
    // The windows and kept are declared before the thread and are therefore destroyed after it;
    // the handler and the worker's lambda use them by reference.
    RecordingWindow coupled;
    RecordingWindow editor;
    TBlocoStatus kept;
    editor.onMessage = [&](corvane::WindowMessage& msg) {
        kept = msg.block<TStatusModelo>();
        corvane::postMessage(&coupled, 1039, kept, 0, 1);
    };
    FakeModel m(&editor);

    QThread worker;
    // With no receiver object given, the lambda runs in the thread that emits started, which is
    // the worker itself. The send therefore really comes from another thread.
    QObject::connect(&worker, &QThread::started, [&] {
        m.EnviaStatus(ModelMessage::Progresso, 0, QStringLiteral("passo"), 1, 0, mbYes, 60, true);
        worker.quit();
    });
    worker.start();
    // The end of the thread does not mean that the relayed message has arrived, so both are
    // awaited before received[0] is read.
    ASSERT_TRUE(waitFor([&] { return worker.isFinished() && coupled.received.size() == 1; }));
    worker.wait();
    EXPECT_EQ(coupled.received[0].status.tempo, 60);
    // The editor's handler has returned by now; kept is what holds the block, as the reset below
    // shows.
    EXPECT_FALSE(editor.blocks[0].expired());
    kept.reset();
    EXPECT_TRUE(editor.blocks[0].expired());
    EXPECT_TRUE(coupled.blocks[0].expired());
}

TEST(StatusBlocks, AQuestionIsAnsweredThroughItsBlockAndFreedAfterTheCall)
{
    RecordingWindow window;
    FakeModel m(&window);
    window.answerYes = false;
    // The default is No in both calls, so the true of the second can only come from the window's
    // answer.
    EXPECT_FALSE(m.EnviaStatus(ModelMessage::Pergunta, 0, QStringLiteral("?"), 0, 0, mbNo, -1, true));
    window.answerYes = true;
    EXPECT_TRUE(m.EnviaStatus(ModelMessage::PerguntaOndas, 0, QStringLiteral("?"), 0, 0, mbNo, -1, true));
    for (const auto& b : window.blocks)
        EXPECT_TRUE(b.expired());
}

TEST(StatusBlocks, AQuestionWithoutAWindowTakesItsDefaultAnswerWhateverTheTime)
{
    // The log is read through the global AppControl, so one is made if none exists; own removes it
    // again when the test ends.
    std::unique_ptr<TAppControl> own;
    if (!AppControl)
        own = std::make_unique<TAppControl>();
    const struct {
        int msgId;
        TMsgDlgBtn defaultBtn;
        double tempo;
        bool answer;
    } cases[] = {
        {ModelMessage::Pergunta, mbNo, 1.0, false}, // the time once answered Yes
        {ModelMessage::Pergunta, mbYes, 0.0, true}, // and No
        {ModelMessage::Pergunta, TMsgDlgBtn(0), 3600.0, true},
        {ModelMessage::PerguntaOndas, mbNo, 1.0, false},
    };
    for (const auto& c : cases) {
        FakeModel m; // no window
        m.fTempo = c.tempo;
        // The log carries over from case to case, so each case checks that it grew by exactly one
        // line.
        QStringList before;
        AppControl->GetLog(before);
        EXPECT_EQ(m.EnviaStatus(c.msgId, 0, QStringLiteral("Continua?"), 0, 0, c.defaultBtn, -1, true), c.answer)
            << c.msgId << " " << c.defaultBtn;
        QStringList after;
        AppControl->GetLog(after);
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_TRUE(after.last().endsWith(QStringLiteral("MH: Continua? - respondida sem janela com o botão padrão: ") +
                                          (c.answer ? "Sim" : "Não")))
            << after.last().toStdString();
    }
    // A check's question follows its default too: No stops the check.
    FakeModel m;
    m.fTempo = 1.0;
    EXPECT_THROW(m.TestaCondicao(true, 0, 1002, QStringLiteral("Continua?"), 1026, mbNo), corvane::EAbort);
    EXPECT_EQ(m.codErro(), 10000);
}

TEST(EnviaListaNos, SendsACopyOfTheNodesEvenWhenEmpty)
{
    RecordingWindow window;
    std::vector<std::vector<int>> lists;
    // The nodes are copied out inside the handler because the blocks are gone once the send is
    // over, as the last loop checks.
    window.onMessage = [&](corvane::WindowMessage& msg) { lists.push_back(*msg.block<std::vector<int>>()); };
    FakeModel m(&window);
    // An empty list still sends 1075, so the receiver gets an empty list and not silence.
    m.EnviaListaNos({}, 1);
    m.EnviaListaNos({4, 8, 15}, 0);
    ASSERT_EQ(window.numbers(), (std::vector<int>{1075, 1075}));
    EXPECT_EQ(window.received[0].lParam, 1);
    EXPECT_TRUE(lists[0].empty());
    EXPECT_EQ(lists[1], (std::vector<int>{4, 8, 15}));
    for (const auto& b : window.blocks)
        EXPECT_TRUE(b.expired());
}

} // namespace
