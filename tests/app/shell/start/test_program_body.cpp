/*
 * Runs the whole program body inside the test process, on scratch copies of a template base, and
 * checks what it creates, shows, logs and returns. Each case hands over factories for the windows
 * it watches; the fixture's run() adds stubs for the others and calls the case back once the main
 * window is visible. Message boxes go to a hook that records the text and gives a preset answer.
 * The splash flag, log folder, formats and end request are process-wide, so they are set again
 * before a run or cleared after it.
 */
#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "ProgramApplication.h"
#include "ProgramaCorvane.h"
#include "ShellState.h"
#include "StartTestSupport.h"
#include "TdmKqz.h"
#include "TfrmSplash.h"
#include "formCorvane.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// A main window whose first closing is refused, as a window with unsaved
// input may do.
class RefusesFirstClose : public QWidget {
public:
    int closeRequests = 0;

protected:
    // A close event arrives accepted, so only the first needs an answer: request 1 is ignored and
    // the window stays, and from request 2 on it closes.
    void closeEvent(QCloseEvent* e) override
    {
        if (++closeRequests == 1)
            e->ignore();
    }
};

// A splash that exists but is hidden does not count; qobject_cast gives null for the windows of
// other classes.
bool splashShowing()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmSplash*>(w) && w->isVisible())
            return true;
    return false;
}

// The program body in this process: settings and the program log in a
// scratch folder, message boxes answered by the case.
class ProgramBody : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Both formats are redirected, so user settings of either kind land in the scratch folder
        // and not in the tester's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath("settings"));
        savedFormat_ = FormatoPrograma();
        // The creation of a splash clears this static flag. Set again here, it makes the first one
        // of the run the splash and not the about box.
        TfrmSplash::PrimeiraCriacao = true;
        setDiretorioLog(dir_.path());
        // The hook captures this, so TearDown has to remove it before the fixture is destroyed.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes_ << r.text;
            return answer_;
        });
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        FormatoPrograma() = savedFormat_;
        clearShellState();
    }

    // The log is named after the running executable, without its last extension, not after the
    // program under test.
    QString logFile() const
    {
        return dir_.filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".LOG");
    }
    QStringList logLines() const
    {
        QFile f(logFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        // Drops the text before the first " - " and keeps any later one: "10:20 - a - b" becomes
        // "a - b". A line without the separator becomes empty.
        for (QString& l : lines)
            l = l.section(" - ", 1); // without the time
        return lines;
    }

    // Runs the body; `onLoop` is called once the main window shows, and the
    // run is stopped after 20 s whatever happens.
    int run(const QStringList& arguments, const corvane::FormClasses& classes, std::function<void()> onLoop)
    {
        bool called = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* main = corvane::programMainWindow();
            if (!called && main && main->isVisible() && onLoop) {
                // Set before the call, so that a tick delivered while onLoop is still running does
                // not enter it a second time.
                called = true;
                onLoop();
            }
        });
        poll.start();
        QTimer::singleShot(20000, [this] {
            timedOut_ = true;
            QCoreApplication::quit();
        });
        // The cast is to a reference, so a test application of another class throws std::bad_cast
        // here instead of passing a null on.
        auto& app = dynamic_cast<corvane::ProgramApplication&>(*QCoreApplication::instance());
        return ProgramaCorvane(app, arguments, withStartupStubs(classes));
    }

    QTemporaryDir dir_;
    TFormatSettings savedFormat_;
    QStringList boxes_;
    int answer_ = mrNo;
    bool timedOut_ = false;
};

} // namespace

TEST_F(ProgramBody, OpensTheBaseBehindTheSplashShowsTheMainWindowAndSavesTheLogAtTheEnd)
{
    const QString base = dir_.filePath("Projeto.mdb");
    ASSERT_TRUE(QFile::copy(CORVANE_TEMPLATE_FILE, base));

    QStringList created;
    bool splashAtMain = false, connectedAtMain = false;
    // Becomes null when the window is destroyed, which is how the end of the case sees that the
    // body deleted it.
    QPointer<RefusesFirstClose> main;
    // TfrmPrincipal stands last here but must be created first: the body, not this list, sets the
    // order. TfrmNaoIniciada is registered only to show that a class the start does not ask for is
    // left alone.
    corvane::FormClasses classes = {
        {"TfrmNaoIniciada",
         [&] {
             created << "TfrmNaoIniciada";
             return new QWidget();
         }},
        {"TfrmAnimador",
         [&] {
             created << "TfrmAnimador";
             return new QWidget();
         }},
        {"TfrmPrincipal",
         [&] {
             created << "TfrmPrincipal";
             splashAtMain = splashShowing();
             // Sampled inside the factory, since the connection is gone by the time run() returns.
             // dmKqz is tested first because it is null while no data module exists.
             connectedAtMain = dmKqz && dmKqz->bdKqzADO.Connected();
             main = new RefusesFirstClose();
             return main.data();
         }},
    };
    // Each flag starts at the value the case must not end with, so a callback that never ran fails
    // the expectations.
    bool splashInLoop = true, stillRunningAfterRefusal = false, modelWindowsKnowMain = false;
    const int rc = run({"corvane", "/B", base}, classes, [&] {
        splashInLoop = splashShowing();
        modelWindowsKnowMain = TformCorvane::mainWindow() == main.data();
        main->close(); // refused
        // The delay gives the event loop turns in which it could wrongly end after the refused
        // close. Only then is the window checked and closed for good.
        QTimer::singleShot(100, [&] {
            stillRunningAfterRefusal = main && main->isVisible();
            main->close();
        });
    });

    EXPECT_FALSE(timedOut_);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(created, QStringList({"TfrmPrincipal", "TfrmAnimador"}));
    EXPECT_TRUE(splashAtMain);
    EXPECT_TRUE(connectedAtMain);
    EXPECT_FALSE(splashInLoop);
    EXPECT_TRUE(stillRunningAfterRefusal);
    // Model windows hide and restore the main window the body created.
    EXPECT_TRUE(modelWindowsKnowMain);
    EXPECT_EQ(TformCorvane::mainWindow(), nullptr);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(" | ").toStdString();
    EXPECT_EQ(QCoreApplication::applicationName(), "Corvane");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Corvane");
    // The version record carries the build: major.minor.release.build.
    const QStringList version = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    ASSERT_EQ(version.size(), 4) << QCoreApplication::applicationVersion().toStdString();
    for (const QString& part : version)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(part).hasMatch()) << part.toStdString();
    // Shut-down: windows, application control and data module are gone, the
    // log is saved and the program's folders are cleared.
    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(dmKqz, nullptr);
    EXPECT_EQ(AppControl, nullptr);
    EXPECT_TRUE(DiretorioLog().isEmpty());
    const QStringList log = logLines();
    ASSERT_FALSE(log.isEmpty()) << logFile().toStdString();
    // indexOf gives -1 for a missing line, so this comparison alone would pass with no
    // TfrmPrincipal line at all (-1 < 5). The next check rules that out.
    EXPECT_EQ(log.indexOf(QString::fromUtf8("Criação de form da classe TfrmPrincipal")) <
                  log.indexOf(QString::fromUtf8("Criação de form da classe TfrmAnimador")),
              true);
    EXPECT_GE(log.indexOf(QString::fromUtf8("Criação de form da classe TfrmPrincipal")), 0);
    EXPECT_EQ(log.filter("TfrmNaoIniciada").size(), 0);
    EXPECT_EQ(log.last(), QString::fromUtf8("Gravação de arquivo de log"));
    // Saved once: no older copy from a second save.
    EXPECT_FALSE(QFile::exists(dir_.filePath(QFileInfo(logFile()).completeBaseName() + "_001.LOG")));
}

// A long-lived window the program does not register stops the start with
// its name: no main window shows and the run fails.
TEST_F(ProgramBody, AStartUpWindowWithoutItsClassRefusesTheStart)
{
    const QString base = dir_.filePath("Projeto.mdb");
    ASSERT_TRUE(QFile::copy(CORVANE_TEMPLATE_FILE, base));
    corvane::FormClasses classes = withStartupStubs({});
    // Starts from the full set of stubs and takes out one class, so that the missing window is the
    // only cause of the refusal.
    classes.erase(std::remove_if(classes.begin(), classes.end(),
                                 [](const corvane::FormClass& c) { return c.name == "TdlgFiltragem"; }),
                  classes.end());
    bool shown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Should the main window show after all, the loop is ended here, and the case fails on
        // `shown` instead of hanging.
        if (corvane::programMainWindow() && corvane::programMainWindow()->isVisible()) {
            shown = true;
            QCoreApplication::quit();
        }
    });
    poll.start();
    auto& app = dynamic_cast<corvane::ProgramApplication&>(*QCoreApplication::instance());
    // Called directly, because run() passes the classes through withStartupStubs, which would
    // supply the erased class again.
    const int rc = ProgramaCorvane(app, {"corvane", "/B", base}, classes);
    EXPECT_EQ(rc, 1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(boxes_, QStringList{QString::fromUtf8("Classe de janela não registrada: TdlgFiltragem")});
    // The end request is process-wide; cleared so that the next case starts without one.
    corvane::clearProgramEndRequest();
}

TEST_F(ProgramBody, MissingBaseAsksAndEndsOrGoesOnAsTheUserAnswers)
{
    const QString missing = dir_.filePath("naoexiste.mdb");
    struct Case {
        int answer;
        bool endsByItself;
        QStringList boxes;
    };
    // No gives one box and the program ends by itself. Yes gives a second box naming the file, and
    // the program stays up until the case closes its window.
    const Case cases[] = {
        {mrNo, true, {TdmKqz::kOpenQuestion}},
        {mrYes,
         false,
         {TdmKqz::kOpenQuestion, QString::fromUtf8("A base de dados %1 não foi encontrada.").arg(missing)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        boxes_.clear();
        answer_ = c.answer;
        timedOut_ = false;
        // The previous pass used up the flag, and shut-down empties the log folder, so both are
        // set again for each pass.
        TfrmSplash::PrimeiraCriacao = true;
        setDiretorioLog(dir_.path());
        QPointer<QWidget> main;
        corvane::FormClasses classes = {{"TfrmPrincipal", [&] { return (main = new QWidget()).data(); }}};
        bool loopRan = false;
        const int rc = run({"corvane", "/B", missing}, classes, [&] {
            loopRan = true;
            if (!c.endsByItself)
                main->close();
        });
        EXPECT_FALSE(timedOut_);
        EXPECT_EQ(rc, 1); // no base was opened
        EXPECT_EQ(boxes_, c.boxes);
        // The windows are created in both cases.
        EXPECT_TRUE(main.isNull());
        // One in the second pass too: the log that is read must hold the lines of the latest run
        // alone.
        EXPECT_EQ(logLines().filter(QString::fromUtf8("Criação de form da classe TfrmPrincipal")).size(), 1);
        EXPECT_EQ(logLines().filter(QString::fromUtf8("Erro ao tentar abrir base.")).size(), 1);
        if (c.endsByItself) {
            EXPECT_FALSE(loopRan);
        }
    }
}

TEST_F(ProgramBody, EndRequestedDuringTheStartIsNotLost)
{
    const QString base = dir_.filePath("Projeto.mdb");
    ASSERT_TRUE(QFile::copy(CORVANE_TEMPLATE_FILE, base));
    bool loopRan = false;
    corvane::FormClasses classes = {
        {"TfrmPrincipal", [] { return new QWidget(); }},
        // A termination request (SIGTERM) while the windows are created.
        {"TfrmAnimador",
         [] {
             // Comes before the event loop runs, when a plain quit() would have no effect, so the
             // body has to remember the request and skip the loop.
             corvane::requestProgramEnd();
             return new QWidget();
         }},
    };
    const int rc = run({"corvane", "/B", base}, classes, [&] { loopRan = true; });
    EXPECT_FALSE(timedOut_);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(loopRan);
    // value() yields an empty string for an empty list (index -1), so a missing log fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(logLines().value(logLines().size() - 1), QString::fromUtf8("Gravação de arquivo de log"));
}

namespace {

// What the body writes on the standard error while `body` runs.
std::string standardErrorOf(const std::function<void()>& body)
{
    // Text already buffered goes to the real standard error first, so it does not end up in the
    // capture.
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* capture = std::tmpfile();
    ::dup2(::fileno(capture), 2);
    body();
    // Has to come before descriptor 2 is switched back, or text still buffered would miss the
    // capture.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    // Descriptor 2 shares the capture's file position, which the writing has moved to the end.
    std::rewind(capture);
    // `ch` is an int, so that EOF stays distinct from a byte of value 255.
    for (int ch; (ch = std::fgetc(capture)) != EOF;)
        text += static_cast<char>(ch);
    std::fclose(capture);
    return text;
}

} // namespace

TEST_F(ProgramBody, ARefusedStartSaysWhyAndEndsWithAFailureCode)
{
    const QString base = dir_.filePath("Projeto.mdb");
    ASSERT_TRUE(QFile::copy(CORVANE_TEMPLATE_FILE, base));
    const QString missing = dir_.filePath("naoexiste.mdb");
    struct Case {
        const char* name;
        QString file;
        bool mainRefuses; // the main window ends the start at its first show
        std::string reason;
    };
    // Two ways to fail: the user declines at the question, or the main window refuses once it
    // shows. In the first, the text that a Yes would put in a box must reach the standard error.
    const Case cases[] = {
        {"declined missing base", missing, false,
         QString::fromUtf8("A base de dados %1 não foi encontrada.").arg(missing).toStdString()},
        {"study not configured", base, true, "O projeto não foi configurado; o programa termina."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer_ = mrNo;
        timedOut_ = false;
        TfrmSplash::PrimeiraCriacao = true;
        setDiretorioLog(dir_.path());
        QPointer<QWidget> main;
        corvane::FormClasses classes = {{"TfrmPrincipal", [&] { return (main = new QWidget()).data(); }}};
        int rc = -1;
        const std::string err = standardErrorOf([&] {
            rc = run({"corvane", "/B", c.file}, classes, [&] {
                if (c.mainRefuses) {
                    // The reason is given before the close, because closing the window ends the
                    // run that has to report it.
                    corvane::refuseStart(QString::fromUtf8(c.reason.c_str()));
                    main->close();
                }
            });
        });
        EXPECT_FALSE(timedOut_);
        EXPECT_EQ(rc, 1);
        // Searched for anywhere in the captured text, since libraries may write on the same
        // stream.
        EXPECT_NE(err.find("corvane: " + c.reason), std::string::npos) << err;
        // The next start is not refused by what this one said.
        EXPECT_FALSE(corvane::programEndRequested());
    }
}
