/*
 * Gives tests a home and scratch folder of their own, database files copied from a template, and a
 * module whose questions and messages are recorded instead of shown. A test usually copies the
 * template, changes it with plain SQL, and then opens it through a Recorder. The locale fixture
 * and the read-only guard change state outside the test and put it back when they end, so they
 * must not outlast what they protect.
 */
#include "ShellTestSupport.h"

#include "ShellState.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace shelltest {

void isolateSettings()
{
    // Test-mode settings live under the home folder; test programs run in
    // parallel, so each process gets a home folder of its own (child programs
    // it starts inherit it).
    static QTemporaryDir home(QDir::tempPath() + "/corvane-test-home-XXXXXX");
    // The folder is static, so it lasts until the process ends, and a second call finds HOME
    // already set and leaves it alone.
    if (home.isValid() && qgetenv("HOME") != home.path().toLocal8Bit())
        qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // The scratch folder is set when the program opens a study; a test that
    // opens none would otherwise have the windows write their scratch files
    // beside the file system's root.
    if (home.isValid() && DiretorioRascunho().isEmpty()) {
        const QString rascunho = home.path() + QStringLiteral("/Rascunho");
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
    }
}

ScratchDir::ScratchDir()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
}

QString ScratchDir::path(const QString& name) const
{
    // Canonical, so comparisons with resolved paths hold under /tmp links.
    const QString root = QDir(dir_.path()).canonicalPath();
    return name.isEmpty() ? root : root + QLatin1Char('/') + name;
}

void copyTemplate(const QString& file)
{
    // QFile::copy does not overwrite, so an older file of that name has to go first.
    QFile::remove(file);
    if (!QFile::copy(QStringLiteral(CORVANE_TEMPLATE_FILE), file))
        throw std::runtime_error("template copy failed: " + std::string(CORVANE_TEMPLATE_FILE));
    // The copy takes over the template's permissions, which may be read-only; the tests need to
    // write to it.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// Foreign keys are switched off so that a test can store rows that break references. A failed
// ASSERT leaves only this function, not the test that called it.
void execRaw(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, ("PRAGMA foreign_keys=OFF;" + sql.toStdString()).c_str(), nullptr, nullptr, &err);
    // The message is copied before SQLite frees it, and the database is closed before the check,
    // so a failure leaves nothing open.
    const std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// The callbacks keep a pointer to this Recorder, so it must outlive the module that uses them.
// Each question is answered with the value answer holds at that moment.
TdmKqz::Callbacks Recorder::callbacks()
{
    TdmKqz::Callbacks cb;
    cb.addLog = [this](const QString& s) { log.append(s); };
    cb.saveLog = [](const QString&) {};
    cb.confirm = [this](const QString& q) {
        questions.append(q);
        return answer;
    };
    cb.inform = [this](const QString& s) { informs.append(s); };
    cb.showError = [this](const QString& s) { errors.append(s); };
    cb.terminate = [this] { terminated = true; };
    return cb;
}

std::unique_ptr<TdmKqz> openModule(const QString& file, Recorder& rec)
{
    return std::make_unique<TdmKqz>(QStringList{QStringLiteral("corvane"), QStringLiteral("/B"), file},
                                    rec.callbacks());
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + file.toStdString());
    f.write(bytes);
}

QByteArray readFile(const QString& file)
{
    // A file that cannot be opened gives the same empty result as an empty file.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void BrazilianLocale::SetUp()
{
    savedUser_ = FormatSettings();
    savedProgram_ = FormatoPrograma();
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    FormatSettings() = formatSettingsOf(ptBR);
    rebuildFormatoPrograma(ptBR);
}

void BrazilianLocale::TearDown()
{
    FormatSettings() = savedUser_;
    FormatoPrograma() = savedProgram_;
}

} // namespace shelltest

namespace shelltest {

ReadOnlyFile::ReadOnlyFile(const QString& file) : file_(file)
{
    // Root may write whatever the permission bits say, so for root the file is made immutable with
    // chattr instead. If that fails, active_ stays false.
    if (::geteuid() != 0) {
        active_ = QFile::setPermissions(file_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return;
    }
    immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file_}) == 0;
    active_ = immutable_;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (immutable_)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file_});
    else if (active_)
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace shelltest
