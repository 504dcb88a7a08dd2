#include "EngineBindings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

namespace {

// The program and its engines copied into a scratch folder, so the program
// log, which lies beside the program, lands there; the settings are the
// folder's own, never the user's.
class ProgramCopy {
public:
    ProgramCopy()
    {
        const QFileInfo built(CORVANE_EXE);
        ok_ = dir_.isValid() && QFile::copy(built.filePath(), exe());
        for (const QString& lib : corvane::engineLibraryFiles())
            ok_ = ok_ && QFile::copy(built.dir().filePath(lib), dir_.filePath(lib));
        ok_ = ok_ && QDir(dir_.path()).mkpath("config");
    }
    bool ok() const { return ok_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString exe() const { return dir_.filePath(QFileInfo(CORVANE_EXE).fileName()); }

    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        return env;
    }

    // Starts the program, checks that it sits in its event loop, ends it
    // with SIGTERM and returns what it wrote to stderr.
    std::string runAndTerminate(const QStringList& arguments, int& exitCode)
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(exe(), arguments);
        exitCode = -1;
        if (!p.waitForStarted(10000))
            return "not started";
        // Still running after a while: it started and sits in its event loop.
        EXPECT_FALSE(p.waitForFinished(3000)) << p.readAllStandardError().toStdString();
        // A program already gone has no process id: 0 would signal the
        // whole process group, the test runner with it.
        if (p.processId() > 0)
            ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        EXPECT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        exitCode = p.exitCode();
        return p.readAllStandardError().toStdString();
    }

    QStringList log() const
    {
        QFile f(path(QFileInfo(CORVANE_EXE).completeBaseName() + ".LOG"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

} // namespace

TEST(ProgramStart, WithoutABaseItClosesCleanlyWithAFailureCode)
{
    ProgramCopy program;
    ASSERT_TRUE(program.ok());
    int exitCode = -1;
    const std::string err = program.runAndTerminate({}, exitCode);
    EXPECT_EQ(exitCode, 1) << err;
    EXPECT_NE(err.find("nenhuma base de dados foi aberta"), std::string::npos) << err;
}

// Without a window system the program says so in one line and ends with its
// own code, never by Qt's abort.
TEST(ProgramStart, WithoutADisplayItSaysSoInOneLine)
{
    ProgramCopy program;
    ASSERT_TRUE(program.ok());
    for (const char* display : {"", ":97"}) {
        SCOPED_TRACE(display);
        auto env = program.environment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        if (*display)
            env.insert("DISPLAY", display);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program.exe(), {});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith("corvane: ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("QT_QPA_PLATFORM=offscreen")) << lines[0].toStdString();
    }
}

TEST(ProgramStart, OpensAFreshTemplateCopyAndSavesItsLogOnTermination)
{
    ProgramCopy program;
    ASSERT_TRUE(program.ok());
    const QString base = program.path("Projeto.mdb");
    ASSERT_TRUE(QFile::copy(CORVANE_TEMPLATE_FILE, base));
    int exitCode = -1;
    const std::string err = program.runAndTerminate({"/B", base}, exitCode);
    EXPECT_EQ(exitCode, 0) << err;

    const QStringList log = program.log();
    ASSERT_FALSE(log.isEmpty());
    // "hh:nn:ss 90  - text"
    for (const QString& line : log)
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d 90  - ").match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(log.filter(QString::fromUtf8(" - Criação de form da classe TfrmPrincipal")).size(), 1);
    // The base opened: no failed opening in the log.
    EXPECT_TRUE(log.filter("Erro ao tentar abrir base").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(log.last().endsWith(QString::fromUtf8(" - Gravação de arquivo de log")));
    // Nothing was written to the user's settings: the base came from "/B".
    EXPECT_FALSE(QFileInfo::exists(program.path("config/Corvane")));
}

// An old base that this program cannot convert (a version no step leads on
// from): refused with the reason in the log, ended by SIGTERM while the
// program asks what to do, and left byte for byte as it was.
TEST(ProgramStart, AnOldBaseIsLeftAsItWasWhenTheProgramIsTerminated)
{
    ProgramCopy program;
    ASSERT_TRUE(program.ok());
    const QString base = program.path("Antiga.mdb");
    ASSERT_TRUE(QFile::copy(CORVANE_TEMPLATE_FILE, base));
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(base.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='43.85' WHERE CITIPO='VERSAO BASE';", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    QFile f(base);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    int exitCode = -1;
    const std::string err = program.runAndTerminate({"/B", base}, exitCode);
    EXPECT_EQ(exitCode, 1) << err;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == before);
    EXPECT_FALSE(QFileInfo::exists(base + ".upgrading"));
    const QStringList log = program.log();
    EXPECT_EQ(log.filter("ainda não consegue converter").size(), 2) << log.join('\n').toStdString();
}

TEST(ProgramStart, RefusesToStartWithoutAnEngineLibraryAndNamesIt)
{
    const QFileInfo exe(CORVANE_EXE);
    const QStringList libs = corvane::engineLibraryFiles();
    ASSERT_EQ(libs.size(), 13);
    for (const QString& missing : {libs.front(), libs.at(5), libs.back()}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(exe.filePath(), dir.filePath(exe.fileName())));
        for (const QString& lib : libs) {
            if (lib != missing) {
                ASSERT_TRUE(QFile::copy(exe.dir().filePath(lib), dir.filePath(lib)));
            }
        }
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        p.setProcessEnvironment(env);
        p.start(dir.filePath(exe.fileName()), {});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_NE(p.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(missing)) << missing.toStdString();
        // It refused before opening anything: no program log.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(exe.completeBaseName() + ".LOG")));
    }
}
