// The base of the worker threads: each owns one model, built and configured
// in the window thread, and runs the model's time loop in the worker thread.
//
// Whatever stops a run, the window hears of it: an exception that escapes
// the model's run goes to the window as the run's error, and the end message
// follows when the model did not send it (RelataFalhaExecucao), so that no
// window waits for the end of a run that is over.
//
// Destroying a thread that still runs cancels the model and waits for the
// worker to end; while it waits it serves the worker's sends to windows of
// this thread, so a worker blocked in a status message ends instead of
// deadlocking. A derived thread whose Cancel does more calls stopAndWait()
// in its own destructor.
#pragma once

#include "DatabaseError.h"
#include "TModelo.h"
#include "UnknownException.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>

template <class Modelo>
class TExecModelo : public QThread {
public:
    ~TExecModelo() override
    {
        stopAndWait();
        fModelo.reset();
    }

    // The model exists and its running flag is set.
    bool executando() const { return fModelo && fModelo->executando(); }
    // The model's last message; empty without a model.
    QString msgErro() const { return fModelo ? fModelo->msgErro() : QString(); }
    // Cancels the model's run (window thread): its running flag stays clear.
    virtual void Cancel()
    {
        if (fModelo)
            fModelo->Cancela();
    }
    Modelo* modelo() const { return fModelo.get(); }

protected:
    // The model's run, told to its window however it ends.
    void run() override
    {
        if (fModelo)
            executaRelatando([this] { fModelo->Executa(); });
    }

    // Runs `corpo` (the model's run) in the worker; what stops it is told
    // to the window.
    template <class F>
    void executaRelatando(F&& corpo)
    {
        fModelo->IniciaRelatoExecucao();
        QString falha;
        try {
            corpo();
            return;
        } catch (const corvane::EAbort&) {
            // A check stopped the run and told the window its text.
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what()).trimmed();
        } catch (...) {
            falha = corvane::unknownExceptionText();
        }
        fModelo->RelataFalhaExecucao(falha);
    }

    void stopAndWait()
    {
        if (!isRunning())
            return;
        Cancel();
        while (!wait(QDeadlineTimer(10)))
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    std::unique_ptr<Modelo> fModelo;
};
