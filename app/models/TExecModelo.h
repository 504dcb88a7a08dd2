// The base of the worker threads: each owns one model, built and configured
// in the window thread, and runs the model's time loop in the worker thread.
//
// Destroying a thread that still runs cancels the model and waits for the
// worker to end; while it waits it serves the worker's sends to windows of
// this thread, so a worker blocked in a status message ends instead of
// deadlocking. A derived thread whose Cancel does more calls stopAndWait()
// in its own destructor.
#pragma once

#include "TModelo.h"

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
    // Clears the model's running flag (window thread).
    virtual void Cancel()
    {
        if (fModelo)
            fModelo->Setexecutando(false);
    }
    Modelo* modelo() const { return fModelo.get(); }

protected:
    // The model's run. An exception that escapes it ends the worker.
    void run() override
    {
        if (!fModelo)
            return;
        try {
            fModelo->Executa();
        } catch (...) {
        }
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
