// The Corvane program body.
#include "DisplayCheck.h"
#include "EngineBindings.h"
#include "EngineThreads.h"
#include "LanguageChoice.h"
#include "ProgramApplication.h"
#include "ProgramStart.h"
#include "ProgramaCorvane.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// A termination request (SIGTERM, SIGINT) ends the program like closing its
// main window, so everything the program saves at exit is saved, with nobody
// asked anything.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
}

void quitOnTermination(QApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] auto n = ::read(g_signalPipe[0], &c, 1);
        corvane::endOnTermination();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (const QString reason = corvane::missingDisplayMessage(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
        return corvane::kNoDisplayExitCode;
    }
    // The program's application object catches what a window lets escape.
    std::optional<corvane::ProgramApplication> application;
    corvane::createWithDisplayCheck([&] { application.emplace(argc, argv); });
    corvane::ProgramApplication& app = *application;
    QApplication::setApplicationName("Corvane");
    // The language chosen in the last run; the standard buttons and dialogs
    // of Qt speak it too, whatever the desktop's language.
    const bool english = corvane::loadChosenLanguage(app, QApplication::applicationFilePath());
    const auto qtTexts = installQtTranslations(programTextsLocale(english));

    corvane::applyEngineThreadSetting();
    try {
        corvane::bindEngines(QApplication::applicationDirPath());
    } catch (const corvane::EngineBindingError& e) {
        std::fprintf(stderr, "corvane: %s\n", e.what());
        if (QGuiApplication::platformName() != "offscreen")
            QMessageBox::critical(nullptr, "Corvane", QString::fromUtf8(e.what()));
        return 1;
    }

    quitOnTermination(app);
    // Window classes, entry points, services and model classes.
    return ProgramaCorvane(app, app.arguments(), corvane::installProgram());
}
