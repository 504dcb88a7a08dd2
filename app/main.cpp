// The Corvane program body.
#include "DisplayCheck.h"
#include "EngineBindings.h"
#include "LanguageChoice.h"
#include "ProgramServices.h"
#include "ProgramWindows.h"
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

// A termination request (SIGTERM, SIGINT) ends the event loop like closing the
// window, so everything the program saves at exit is saved.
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
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] auto n = ::read(g_signalPipe[0], &c, 1);
        app.closeAllWindows();
        corvane::requestProgramEnd();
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
    std::optional<QApplication> application;
    corvane::createWithDisplayCheck([&] { application.emplace(argc, argv); });
    QApplication& app = *application;
    QApplication::setApplicationName("Corvane");
    // The standard buttons and dialogs of Qt speak the user's language.
    const auto qtTexts = installQtTranslations(QLocale::system());

    try {
        corvane::bindEngines(QApplication::applicationDirPath());
    } catch (const corvane::EngineBindingError& e) {
        std::fprintf(stderr, "corvane: %s\n", e.what());
        if (QGuiApplication::platformName() != "offscreen")
            QMessageBox::critical(nullptr, "Corvane", QString::fromUtf8(e.what()));
        return 1;
    }

    quitOnTermination(app);
    // The language chosen in the last run.
    corvane::loadChosenLanguage(app, QApplication::applicationFilePath());

    // The application control creates every window by its class name; the
    // main menu reaches the windows of higher layers through entry points.
    const corvane::FormClasses classes = corvane::programFormClasses();
    corvane::registerProgramEntryPoints();
    // The mesh services and the model classes.
    corvane::installModelServices();
    return ProgramaCorvane(app, app.arguments(), classes);
}
