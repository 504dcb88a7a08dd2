// Runs work on the project connection from any thread: the connection (and
// every query and model input built on it) belongs to the thread of the data
// module, so a worker hands the work to that thread and waits for it. An
// exception the work raises comes back to the caller.
#pragma once

#include "TdmKqz.h"

#include <QMetaObject>
#include <QThread>

#include <exception>
#include <functional>

inline void NaLinhaDaConexaoDoProjeto(const std::function<void()>& trabalho)
{
    QObject* dono = dmKqz;
    if (!dono || QThread::currentThread() == dono->thread()) {
        trabalho();
        return;
    }
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        dono,
        [&] {
            try {
                trabalho();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro)
        std::rethrow_exception(erro);
}
