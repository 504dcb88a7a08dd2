#include "ProgramaCorvane.h"

#include "DelphiFormat.h"
#include "FormZv.h"
#include "MessageDlg.h"
#include "ProgramApplication.h"
#include "ShellState.h"
#include "TdmKqz.h"
#include "TfrmSplash.h"
#include "formCorvane.h"
#include "globalzv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QWindow>
#include <atomic>
#include <cstdio>
#include <memory>
#include <set>

namespace corvane {

namespace {

std::atomic<bool> endRequested{false};
std::atomic<bool> terminating{false};

// The answer of a box nobody is there to see: the negative one it offers.
int unattendedAnswer(const MessageRequest& r)
{
    if (AppControl)
        AppControl->AddLog(QString::fromUtf8("Encerramento: %1").arg(r.text));
    if (r.buttons & mbNo)
        return mrNo;
    if (r.buttons & mbCancel)
        return mrCancel;
    return mrOk;
}

// Why the start was refused (empty while it was not); window thread only.
QString& startRefusal()
{
    static QString reason;
    return reason;
}

QPointer<QWidget>& mainWindowRef()
{
    static QPointer<QWidget> w;
    return w;
}

// Ends the message loop once the main window has really closed (its close
// handler may refuse).
class MainWindowCloseWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Close) {
            QPointer<QWidget> w = qobject_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this,
                [w] {
                    if (!w || !w->isVisible())
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

TdmKqz::Callbacks dataModuleCallbacks(QApplication& app)
{
    TdmKqz::Callbacks cb;
    // The data module writes and saves the program log itself.
    cb.confirm = [](const QString& question) {
        return TFormZv::MessageDlg(question, mtInformation, mbYes | mbNo) == mrYes;
    };
    cb.inform = [](const QString& text) { TFormZv::MessageDlg(text, mtInformation, mbOK); };
    cb.showError = [](const QString& text) { TFormZv::MessageDlg(text, mtError, mbOK); };
    // The loop ends as soon as it starts: the windows are still created.
    cb.terminate = [&app] {
        requestProgramEnd();
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    return cb;
}

// Creates the data module, which opens the project database and brings its
// schema to the current version. An error that escapes it is shown and the
// start goes on without a data module.
std::unique_ptr<TdmKqz> createDataModule(QApplication& app, const QStringList& arguments)
{
    try {
        return std::make_unique<TdmKqz>(arguments, dataModuleCallbacks(app));
    } catch (const std::exception& e) {
        showException(nullptr, e);
    }
    return nullptr;
}

bool logSavedWithEverything()
{
    const QStringList log = AppControl->GetLog();
    return !log.isEmpty() && log.last().endsWith(QString::fromUtf8(" - Gravação de arquivo de log"));
}

} // namespace

const QStringList& startupWindowClasses()
{
    static const QStringList classes = {
        QStringLiteral("TfrmPrincipal"),
        QStringLiteral("TfrmAnimador"),
        QStringLiteral("TdlgImportaCondInicialEuleriano"),
        QStringLiteral("TdlgFiltragem"),
        QStringLiteral("TfrmResultado"),
        QStringLiteral("TfrmCopiaMalhasModelos"),
        QStringLiteral("TfrmChecandoAtualizacao"),
        QStringLiteral("TfrmExtraiValFrontDeResult"),
    };
    return classes;
}

QWidget* programMainWindow()
{
    return mainWindowRef();
}

void requestProgramEnd()
{
    endRequested = true;
    QCoreApplication::quit();
}

bool programEndRequested()
{
    return endRequested;
}

void endOnTermination()
{
    if (!terminating.exchange(true))
        setMessageBoxHook(unattendedAnswer);
    QApplication::closeAllWindows();
    requestProgramEnd();
}

bool terminationRequested()
{
    return terminating;
}

void clearProgramEndRequest()
{
    endRequested = false;
    if (terminating.exchange(false))
        setMessageBoxHook({});
    startRefusal().clear();
}

void refuseStart(const QString& reason)
{
    startRefusal() = reason;
    requestProgramEnd();
}

QWidget* createStartupWindows(const FormClasses& classes)
{
    // The help file beside the program: F1 and the help buttons open it, or
    // say that it is not installed.
    setHelpFile(dmKqz && !dmKqz->HelpFile().isEmpty()
                    ? dmKqz->HelpFile()
                    : QCoreApplication::applicationDirPath() + QStringLiteral("/corvane.chm"));
    std::set<QString> registered;
    for (const FormClass& c : classes) {
        AppControl->RegisterFormClass(c.name, c.create);
        registered.insert(c.name.toUpper());
    }
    // A long-lived window the program does not know is a build fault: the
    // start says so and ends instead of going on without it.
    for (const QString& name : startupWindowClasses()) {
        if (registered.count(name.toUpper()))
            continue;
        const QString reason = QString::fromUtf8("Classe de janela não registrada: %1").arg(name);
        TFormZv::MessageDlg(reason, mtError, mbOK);
        refuseStart(reason);
        return nullptr;
    }
    QWidget* mainWindow = nullptr;
    for (const QString& name : startupWindowClasses()) {
        try {
            QWidget* w = AppControl->CriaForm(name);
            if (!mainWindow && name == startupWindowClasses().front())
                mainWindow = w;
        } catch (const std::exception& e) {
            showException(nullptr, e);
        }
    }
    return mainWindow;
}

} // namespace corvane

int ProgramaCorvane(corvane::ProgramApplication& app, const QStringList& arguments, const corvane::FormClasses& classes)
{
    using namespace corvane;

    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    // Only the main window's closing ends the program (the main window hides
    // while model windows are shown).
    QApplication::setQuitOnLastWindowClosed(false);

    // The splash covers the opening of the project database and its upgrade.
    QPointer<TfrmSplash> splash = new TfrmSplash();
    splash->show();
    // Painted before the database work blocks the window thread.
    QElapsedTimer mapping;
    mapping.start();
    while (splash->windowHandle() && !splash->windowHandle()->isExposed() && mapping.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    splash->repaint();
    QCoreApplication::processEvents();

    // The program's own format for SQL text and exchange files ("." and ",",
    // "HH:mm", "DD/MM/YYYY" for Brazilian Portuguese); the global format
    // keeps the user's settings.
    rebuildFormatoPrograma(QLocale::system());
    // No display name is set: the toolkit would append it to every title,
    // and the windows' captions already name the program ("Corvane 12 ...").

    // The data module creates the application control with the program log.
    std::unique_ptr<TdmKqz> dataModule = createDataModule(app, arguments);
    // Declining the question on a base that is not there ends the start; the
    // base is named so the user knows what was missing.
    if (endRequested && dataModule && !dataModule->bdKqzADO.Connected()) {
        const QString name = dataModule->DatabaseFileName();
        if (!name.isEmpty() && !QFileInfo::exists(name))
            refuseStart(Format(QStringLiteral("A base de dados %s não foi encontrada."), {name}));
    }
    std::unique_ptr<TAppControl> ownAppControl;
    if (!AppControl)
        ownAppControl = std::make_unique<TAppControl>();
    QWidget* mainWindow = createStartupWindows(classes);

    if (splash) {
        splash->hide();
        splash->deleteLater();
    }

    int rc = 1;
    if (mainWindow) {
        mainWindowRef() = mainWindow;
        // Model windows hide the main window while they show, and bring it back.
        TformCorvane::setMainWindow(mainWindow);
        MainWindowCloseWatch watch;
        mainWindow->installEventFilter(&watch);
        if (!endRequested) {
            mainWindow->show();
            rc = app.exec();
        } else {
            rc = 0;
        }
        mainWindow->removeEventFilter(&watch);
    } else {
        std::fprintf(stderr, "corvane: the main window could not be created\n");
    }
    mainWindowRef() = nullptr;
    TformCorvane::setMainWindow(nullptr);
    endRequested = false;
    terminating = false;
    // A refused start did not do its job, and says why.
    if (!startRefusal().isEmpty()) {
        std::fprintf(stderr, "corvane: %s\n", startRefusal().toLocal8Bit().constData());
        startRefusal().clear();
        rc = 1;
    }
    // A run that ends without a project database open did not do its job.
    if (rc == 0 && !(dataModule && dataModule->bdKqzADO.Connected())) {
        std::fprintf(stderr, "corvane: nenhuma base de dados foi aberta\n");
        rc = 1;
    }

    // Shut-down: the program log keeps everything logged since start-up.
    if (!logSavedWithEverything())
        AppControl->SaveLog(DiretorioLog());
    clearShellState();
    // The data module frees the application control, and with it the
    // windows, before it closes the project connection.
    dataModule.reset();
    ownAppControl.reset();
    return rc;
}
