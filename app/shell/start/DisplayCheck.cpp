/*
 * Holds back Qt's log messages while the application object is built, then replays them in order
 * to the handler that was in force before. A fatal message is not replayed: it prints one line and
 * ends the process. The handler is a plain function without state, so it finds the queue through a
 * file-level pointer that is set only while createWithDisplayCheck runs.
 */
#include "DisplayCheck.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace corvane {

namespace {

const char* const kHint = "para rodar sem tela, use QT_QPA_PLATFORM=offscreen";

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QList<HeldMessage>* g_held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt aborts once a handler returns from a fatal message, so the process must end here. _Exit
    // runs no destructors and need not flush streams, hence the fflush before it.
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "corvane: não foi possível abrir a tela%s%s%s; %s\n",
                     display.isEmpty() ? "" : " (DISPLAY=", display.constData(), display.isEmpty() ? "" : ")", kHint);
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    // The category is copied because the context's pointers need not outlive this call.
    g_held->append({type, context.category ? context.category : "", text});
}

} // namespace

QString missingDisplayMessage()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return QString();
    return QStringLiteral("corvane: não há tela (DISPLAY e WAYLAND_DISPLAY vazios); ") + QString::fromUtf8(kHint);
}

void createWithDisplayCheck(const std::function<void()>& create)
{
    QList<HeldMessage> held;
    g_held = &held;
    g_previous = qInstallMessageHandler(holdMessage);
    create();
    qInstallMessageHandler(g_previous);
    g_held = nullptr;
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        if (g_previous)
            g_previous(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
    }
}

} // namespace corvane
