/*
 * Carries a message number, two integers and a shared block in a Qt event, delivered through the
 * event queue or synchronously. A sent message lives on the sender's stack, and its result is read
 * after the handler returns.
 */
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <stdexcept>

namespace corvane {

WindowMessage::WindowMessage(int number, std::shared_ptr<void> block, std::intptr_t wParam, std::intptr_t lParam)
    : QEvent(static_cast<QEvent::Type>(number)), block_(std::move(block)), wParam_(wParam), lParam_(lParam)
{
    // The number becomes the event type, so one below QEvent::User would pass for an event of Qt's
    // own.
    if (number < QEvent::User || number > QEvent::MaxUser)
        throw std::out_of_range("número de mensagem fora da faixa");
}

bool WindowMessage::isMessage(const QEvent* e)
{
    // Other custom events can share this number range, so the type alone does not settle it.
    return e && e->type() >= QEvent::User && e->type() <= QEvent::MaxUser && dynamic_cast<const WindowMessage*>(e);
}

void postMessage(QObject* window, int number, std::shared_ptr<void> block, std::intptr_t wParam, std::intptr_t lParam)
{
    // Qt's event queue takes ownership of the heap event and deletes it after delivery.
    QCoreApplication::postEvent(window, new WindowMessage(number, std::move(block), wParam, lParam));
}

std::intptr_t sendMessage(QObject* window, int number, std::shared_ptr<void> block, std::intptr_t wParam,
                          std::intptr_t lParam)
{
    WindowMessage msg(number, std::move(block), wParam, lParam);
    if (QThread::currentThread() == window->thread()) {
        QCoreApplication::sendEvent(window, &msg);
    } else {
        // Capturing `msg` by reference relies on the blocking call, which holds this frame until
        // the lambda has run. The window's thread must be processing events, or the wait does not
        // end.
        QMetaObject::invokeMethod(
            window, [window, &msg] { QCoreApplication::sendEvent(window, &msg); }, Qt::BlockingQueuedConnection);
    }
    return msg.result();
}

} // namespace corvane
