// Shared helpers of the model framework tests: a window that records every
// model message and answers questions, a model with the base class's
// behaviour only, and waiting on the event loop.
#pragma once

#include "ModelMessages.h"
#include "TModelo.h"
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace modeltest {

struct Received {
    int number;
    std::intptr_t wParam;
    std::intptr_t lParam;
    TStatusModelo status; // a copy, when a status block came
    bool hadBlock;
};

// Records the messages it receives; answers questions with `answerYes`.
class RecordingWindow : public QObject {
public:
    std::vector<Received> received;
    std::vector<std::weak_ptr<void>> blocks;
    bool answerYes = false;
    std::function<void(corvane::WindowMessage&)> onMessage;

    bool event(QEvent* e) override
    {
        if (!corvane::WindowMessage::isMessage(e))
            return QObject::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        Received r{m->number(), m->wParam(), m->lParam(), {}, false};
        if (m->number() != ModelMessage::ListaNos && m->rawBlock()) {
            auto s = m->block<TStatusModelo>();
            if (EhPergunta(m->number()))
                s->tempo = answerYes ? 1.0 : 0.0;
            r.status = *s;
            r.hadBlock = true;
        }
        blocks.push_back(m->rawBlock());
        received.push_back(r);
        if (onMessage)
            onMessage(*m);
        return true;
    }

    std::vector<int> numbers() const
    {
        std::vector<int> n;
        for (const Received& r : received)
            n.push_back(r.number);
        return n;
    }
    // How many messages `msg` came, and the first of them (null: none).
    int count(int msg) const
    {
        int n = 0;
        for (const Received& r : received)
            n += r.number == msg ? 1 : 0;
        return n;
    }
    const Received* first(int msg) const
    {
        for (const Received& r : received)
            if (r.number == msg)
                return &r;
        return nullptr;
    }
};

// A model with nothing of its own; the tests reach the protected fields.
class FakeModel : public TModelo {
public:
    explicit FakeModel(QObject* window = nullptr) { setWindow(window); }
    QString TipoModelo() const override { return QStringLiteral("MH"); }
    void Executa() override {}

    using TModelo::DefineDiretorios;
    using TModelo::DefineResultados;
    using TModelo::DefineTempos;
    using TModelo::fDesempenho;
    using TModelo::findPassoTempoAnt;
    using TModelo::fIntResultEspacial;
    using TModelo::fmsgErro;
    using TModelo::fPrefixoArq;
    using TModelo::fTempo;
    using TModelo::fTempoInicialResultEspacial;
};

// Runs the event loop until `done` holds or the time runs out.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace modeltest
