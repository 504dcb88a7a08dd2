// The 1D run threads: a verification-only call leaves no model, a cancelled
// run ends after the current step, and releasing a thread releases its
// model and the engine's arrays once.
#include "TExecPradun.h"
#include "TExecSorvel.h"
#include "Transp1DFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace onedtest;

namespace {

// Each test stores a model, lets the thread object build and check it, then starts the worker and
// serves its messages from the test's own thread until it ends. The fixture's engines record their
// step calls and releases, so the tests can count the steps run and tell when the arrays were
// given back. Creation must come before Configura and start, and the release is counted once the
// thread object is gone.
class RunThreads : public Transp1DFixture {
protected:
    // Serves the worker's messages until it ends.
    static void espera(QThread& t)
    {
        QElapsedTimer relogio;
        relogio.start();
        // Waiting without processing events would stall a worker that waits for its message to be
        // handled here. The 60 s limit keeps a stuck run from hanging the tests.
        while (!t.isFinished() && relogio.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Fails when the limit ran out with the worker still busy. A fatal check in a helper
        // leaves the helper, not the test that called it.
        ASSERT_TRUE(t.wait(1000));
        // One more pass delivers what the worker queued just before it ended.
        QCoreApplication::processEvents();
    }
};

TEST_F(RunThreads, VerificationOnlyLeavesNoModel)
{
    hidrodinamica();
    transporte();
    flush();
    TExecSorvel s;
    EXPECT_TRUE(s.criaSorvel(&janela, nullptr, 30, true, false));
    EXPECT_EQ(s.fMT1D(), nullptr);
    EXPECT_FALSE(s.executando());
    // No model is held and nothing runs, so Cancel has to cope with having nothing to stop.
    s.Cancel();
    EXPECT_EQ(janela.conta(ModelMessage::FimVerificacao), 1);

    // An empty Peclet number fails a check, so the same object now reports false and again keeps
    // no model.
    sql(QStringLiteral("UPDATE MODTRANSP1D SET MT1NUMPECLETMAX=NULL"));
    flush();
    EXPECT_FALSE(s.criaSorvel(&janela, nullptr, 30, true, false));
    EXPECT_EQ(s.fMT1D(), nullptr);

    TExecPradun p;
    EXPECT_TRUE(p.CriaPradun(&janela, 20, true, false, false));
    EXPECT_EQ(p.fPradun(), nullptr);
    EXPECT_FALSE(p.executando());
    p.Cancel();
}

TEST_F(RunThreads, CancelEndsTheRunAfterOneStep)
{
    hidrodinamica();
    transporte();
    flush();
    // Held by pointer so that the test can destroy it at a chosen point and count the release
    // afterwards.
    auto s = std::make_unique<TExecSorvel>();
    ASSERT_TRUE(s->criaSorvel(&janela, nullptr, 30, true, true));
    s->Configura(false, 1e-6, 1e-7, 10);
    TExecSorvel* t = s.get();
    // The first step's progress report arrives while the worker waits.
    janela.aoReceber = [t](int numero) {
        if (numero == ModelMessage::Progresso)
            t->Cancel();
    };
    s->start();
    espera(*s);
    // The callback holds a raw pointer to the thread object, so it is removed before that object
    // is destroyed.
    janela.aoReceber = nullptr;
    // A full run makes 60 calls, as the next test shows; one call proves that the cancel took
    // effect at the first report.
    EXPECT_EQ(sorvel().chamadas.size(), 1u);
    EXPECT_EQ(janela.conta(ModelMessage::FimExecucao), 1);
    EXPECT_FALSE(s->executando());
    // The end of the run does not free the model; that happens with the thread object below.
    ASSERT_NE(s->fMT1D(), nullptr);
    s.reset();
    EXPECT_EQ(sorvel().liberacoes, 1);
}

TEST_F(RunThreads, ReleasingAThreadReleasesItsModelAndEngineOnce)
{
    hidrodinamica();
    transporte();
    flush();
    {
        TExecSorvel s;
        ASSERT_TRUE(s.criaSorvel(&janela, nullptr, 30, false, true));
        s.Configura(false, 1e-6, 1e-7, 10);
        s.start();
        espera(s);
        EXPECT_EQ(sorvel().chamadas.size(), 60u);
        for (const auto& r : janela.recebidas)
            if (r.numero == ModelMessage::Erro)
                ADD_FAILURE() << r.status.msg.toStdString();
    }
    EXPECT_EQ(sorvel().liberacoes, 1);
    // A model that never ran leaves the engine alone.
    {
        TExecSorvel s;
        ASSERT_TRUE(s.criaSorvel(&janela, nullptr, 30, false, true));
    }
    // Still 1 from the block before: building a model without starting it adds no release.
    EXPECT_EQ(sorvel().liberacoes, 1);

    // Clears the recorded hydrodynamic calls, so the counts below belong to this block.
    motor().zera();
    {
        TExecPradun p;
        ASSERT_TRUE(p.CriaPradun(&janela, 20, true, false, true));
        p.Configura(false, 1e-8, 1e-10, 0, 30);
        p.start();
        espera(p);
        EXPECT_EQ(motor().chamadas.size(), 60u);
    }
    EXPECT_EQ(motor().liberacoes, 1);
}

} // namespace
