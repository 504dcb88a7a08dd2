#include "EngineBindings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment offscreen()
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

} // namespace

TEST(ProgramStart, StartsAndClosesCleanly)
{
    QProcess p;
    p.setProcessEnvironment(offscreen());
    p.start(CORVANE_EXE, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Still running after a while: it started and sits in its event loop.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(ProgramStart, RefusesToStartWithoutAnEngineLibraryAndNamesIt)
{
    const QFileInfo exe(CORVANE_EXE);
    const QStringList libs = corvane::engineLibraryFiles();
    ASSERT_EQ(libs.size(), 12);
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
        p.setProcessEnvironment(offscreen());
        p.start(dir.filePath(exe.fileName()), {});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_NE(p.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(missing)) << missing.toStdString();
    }
}
