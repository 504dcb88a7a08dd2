/*
 * Tests the application's window registry and log, then two free helpers for menus and window
 * placement. The window tests follow usage numbers and slots from creation through destruction to
 * reuse, and the log tests compare the files left by successive saves. Constructing a TAppControl
 * sets the global AppControl and a second live one is refused, so each test that needs one keeps
 * it as a local.
 */
#include "TAppControl.h"

#include "DatabaseError.h"
#include "QtPrinters.h"
#include "RotformUi.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Compares only the end of each line, so the time and the other leading fields do not matter. The
// case of the text does matter, which lets the callers tell QWidget from qwidget.
int countLines(const QStringList& log, const QString& text)
{
    int n = 0;
    for (const QString& l : log)
        if (l.endsWith(" - " + text))
            ++n;
    return n;
}

// A file that cannot be opened gives an empty list, the same as an empty file. Skipping empty
// parts keeps the final newline from counting as a line.
QStringList fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// The refused constructor must leave the global pointing at the first instance, hence the check
// both before and after the attempt.
TEST(AppControl, OnlyOneInstance)
{
    TAppControl control;
    EXPECT_EQ(AppControl, &control);
    try {
        TAppControl second;
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Impossível instanciar mais de um objeto TAppControl"));
    }
    EXPECT_EQ(AppControl, &control);
}

// Follows one class through a single slot: created, found again, kept while visible, destroyed
// when hidden, then created anew.
TEST(AppControl, OneWindowPerClass)
{
    TAppControl control;
    int made = 0;
    auto factory = [&] {
        ++made;
        return new QWidget;
    };
    QWidget* w = nullptr;
    control.CriaForm("QWidget", factory, w);
    ASSERT_NE(w, nullptr);
    const int firstUsage = control.FormUsage(0);
    QWidget* again = nullptr;
    // The class name is found without regard to case: the factory does not run again, but the
    // usage number still rises. Each call is logged with the spelling it was given.
    control.CriaForm("qwidget", factory, again);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again, w);
    EXPECT_GT(control.FormUsage(0), firstUsage);
    const QStringList log = control.GetLog();
    EXPECT_EQ(countLines(log, "Chamada a CriaForm(QWidget)"), 1);
    EXPECT_EQ(countLines(log, "Chamada a CriaForm(qwidget)"), 1);
    EXPECT_EQ(countLines(log, QString::fromUtf8("Criação de form da classe QWidget")), 1);
    EXPECT_EQ(control.GetFormsList(), QStringList({"QWidget=Criado"}));

    // A visible window is left alone.
    w->show();
    // The unchanged line count shows that the refused destruction is not logged either.
    const int lines = control.GetLog().size();
    control.DestroiForm(w);
    EXPECT_EQ(control.GetLog().size(), lines);
    EXPECT_EQ(control.GetForm(0), w);
    w->hide();

    control.DestroiForm(w);
    EXPECT_EQ(control.GetFormsList(), QStringList({QString::fromUtf8("QWidget=Destruído")}));
    EXPECT_EQ(control.GetForm(0), nullptr);
    EXPECT_EQ(control.FormUsage(0), 0);
    // Destruction cleared the pointer and the usage number but kept the line in the list, so there
    // is no live window to choose and the result is -1.
    EXPECT_EQ(control.DestroiLRU(), -1);
    // No event loop runs in the test, so pending deferred deletions are delivered by hand before
    // the class is created again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QWidget* fresh = nullptr;
    control.CriaForm("QWidget", factory, fresh);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(control.GetFormCount(), 1); // the same line again
    EXPECT_EQ(control.GetFormName(0), "QWidget");
    // Indices outside the list give an empty name or a null window instead of an error.
    EXPECT_EQ(control.GetFormName(5), "");
    EXPECT_EQ(control.GetForm(-1), nullptr);
}

// Uses factories registered by name, so CriaForm needs only the class name. An unregistered name
// throws.
TEST(AppControl, LeastRecentlyUsedAndRegistry)
{
    TAppControl control;
    control.RegisterFormClass("TfrmA", [] { return new QWidget; });
    control.RegisterFormClass("TfrmB", [] { return new QWidget; });
    QWidget* a = control.CriaForm("TfrmA");
    QWidget* b = control.CriaForm("TfrmB");
    EXPECT_NE(a, b);
    // The calls run A, B, A, which leaves B with the lowest usage number although it was created
    // last.
    EXPECT_EQ(control.CriaForm("TfrmA"), a); // A is now the newer
    // Read before the destruction, because DestroiLRU returns the usage number of the window it
    // destroys and that number is cleared afterwards.
    const int usageB = control.FormUsage(1);
    EXPECT_EQ(control.DestroiLRU(), usageB);
    EXPECT_EQ(control.GetForm(1), nullptr);
    EXPECT_EQ(control.GetForm(0), a);
    EXPECT_THROW(control.CriaForm("TfrmNada"), corvane::ComponentError);
    control.KillForms();
    EXPECT_EQ(control.GetForm(0), nullptr);
}

// Covers the form of a log line, the chain of numbered copies, the default folder and a folder
// that cannot be written.
TEST(AppControl, LogLinesAndTheFileChain)
{
    TAppControl control;
    control.AddLog("texto");
    const QString line = control.GetLog().back();
    EXPECT_TRUE(QRegularExpression("^\\d\\d.\\d\\d.\\d\\d 90  - texto$").match(line).hasMatch()) << line.toStdString();

    QTemporaryDir dir;
    // The log is named after the running test program, so the expected paths are built from its
    // base name and not from a fixed one.
    const QString base = dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    auto exists = [&](const char* suffix) { return QFileInfo::exists(base + suffix); };
    control.SaveLog(dir.path());
    control.SaveLog(dir.path());
    control.SaveLog(dir.path());
    // Three saves leave the current file and two older copies; the fourth fills _003, the last
    // place in the chain.
    EXPECT_TRUE(exists(".LOG") && exists("_001.LOG") && exists("_002.LOG"));
    EXPECT_FALSE(exists("_003.LOG"));
    control.SaveLog(dir.path());
    EXPECT_TRUE(exists("_003.LOG"));
    // Each save writes the whole log; the newest copy holds the save before.
    const QStringList now = fileLines(base + ".LOG");
    const QStringList before = fileLines(base + "_001.LOG");
    // Every save logs itself before writing, so each file is one line longer than the save before
    // it and begins with the same lines.
    EXPECT_EQ(now.size(), before.size() + 1);
    EXPECT_TRUE(now.back().endsWith(QString::fromUtf8("Gravação de arquivo de log")));
    EXPECT_EQ(now.mid(0, before.size()), before);
    const QStringList oldest = fileLines(base + "_003.LOG");
    control.SaveLog(dir.path());
    EXPECT_EQ(fileLines(base + "_003.LOG"), fileLines(base + "_003.LOG"));
    // Before the fifth save _003 held the first save; after it, _003 holds the second, which has
    // one line more.
    EXPECT_EQ(fileLines(base + "_003.LOG").size(), oldest.size() + 1); // the oldest copy dropped

    // Without a folder the log lies beside the program.
    const QString beside = QCoreApplication::applicationDirPath() + "/" +
                           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    control.SaveLog("");
    EXPECT_TRUE(QFileInfo::exists(beside + ".LOG"));
    // These files lie outside the temporary folder, so nothing else would remove them.
    for (const char* s : {".LOG", "_001.LOG", "_002.LOG", "_003.LOG"})
        QFile::remove(beside + s);
    // A folder that cannot be written is no failure for the caller.
    control.SaveLog("/proc/nao/existe");
}

TEST(AppControl, LogFolderFallsBackToTheUsersDataFolder)
{
    QTemporaryDir program, data;
    // A null array means the variable was not set, which differs from set but empty. The end of
    // the test uses this to restore the exact state, since the environment is shared by the whole
    // process.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    EXPECT_EQ(TAppControl::LogFolder("/pasta/dada", "/proc"), "/pasta/dada"); // a folder given is kept
    EXPECT_EQ(TAppControl::LogFolder("", program.path()), program.path());
    // Finding out whether the folder can be written must leave no trial file behind, hidden ones
    // included.
    EXPECT_TRUE(QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // A program folder where no file can be made, not even by root.
    const QString fallback = TAppControl::LogFolder("", "/proc");
    EXPECT_EQ(fallback, data.path() + "/Corvane");
    // The fallback folder did not exist in the new temporary folder, so LogFolder must have
    // created it.
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
}

TEST(SystemRoutines, MenuSearchAndCentring)
{
    QMenuBar bar;
    QMenu* file = bar.addMenu("Arquivo");
    file->setObjectName("mnuArquivo");
    QMenu* tools = file->addMenu("Ferramentas");
    QAction* deep = tools->addAction("Malha");
    deep->setObjectName("mnuMalha");
    QAction* twin = bar.addAction("Outra");
    twin->setObjectName("MNUMALHA");
    // Both names match without regard to case. The entry inside Arquivo / Ferramentas wins over
    // the top-level twin because the first menu is searched to its full depth before the next
    // item.
    EXPECT_EQ(FindMenuItem(&bar, "mnumalha"), deep); // depth first, in item order
    EXPECT_EQ(FindMenuItem(&bar, "mnuArquivo"), file);
    EXPECT_EQ(FindMenuItem(&bar, "nada"), nullptr);
    QWidget notAMenu;
    // A widget that is not a menu gives null, as does a name that is not found.
    EXPECT_EQ(FindMenuItem(&notAMenu, "mnuMalha"), nullptr);

    QWidget w;
    w.resize(200, 100);
    CentralizaForm(&w);
    const QRect s = w.screen()->geometry();
    // The expected position comes from the screen's size alone: a width of 1920 gives (1920 - 200)
    // / 2 = 860.
    EXPECT_EQ(w.x(), (s.width() - 200) / 2);
    EXPECT_EQ(w.y(), (s.height() - 100) / 2);
}
