// The update check and the installer download against a local HTTPS server.
#include "HttpsTestServer.h"
#include "MainWindowTestSupport.h"

#include "ProgramaCorvane.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdlgDownloadCorvane.h"
#include "TfrmPrincipal.h"
#include "UpdateCheck.h"
#include "UpdateHttpClient.h"
#include "WindowMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <ctime>

using namespace maintest;
using namespace corvane;

namespace {

const QString kSettings = QStringLiteral("\\Software\\Corvane\\Atualizacao");

// Stands for the main window: records the messages and the notice, in order.
class WindowDouble : public QObject {
    Q_OBJECT
public:
    QStringList seen;
    Q_INVOKABLE void showUpdateNotice(const QString& text) { seen << "notice: " + text; }

protected:
    bool event(QEvent* e) override
    {
        if (WindowMessage::isMessage(e)) {
            auto* m = static_cast<WindowMessage*>(e);
            QString s = QString::number(m->number());
            if (auto file = m->block<QString>())
                s += " " + *file;
            seen << s;
            return true;
        }
        return QObject::event(e);
    }
};

// The machine-wide values an installation of `version` leaves.
void installed(int version, const QString& date, const QString& time, const QString& format,
               const QString& logFolder = QString())
{
    // Machine values are read-only for the program; the test writes them.
    QSettings s(QSettings::NativeFormat, QSettings::SystemScope, "Maltrovo");
    s.beginGroup(QStringLiteral("Corvane/%1").arg(version));
    s.setValue("InstalledVersionDate", date);
    s.setValue("InstalledVersionTime", time);
    s.setValue("InstallDateFormat", format);
    s.endGroup();
    if (!logFolder.isEmpty())
        s.setValue("Corvane/InitialDirectory", logFolder);
}

HttpsTestServer::Route installer(const QByteArray& lastModified, const QByteArray& body = "MZ-installer")
{
    HttpsTestServer::Route r;
    r.body = body;
    r.headers["Last-Modified"] = lastModified;
    return r;
}

class UpdateCheck : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(server.listening());
        RegistrySettings::write(kSettings, "Site", server.root());
        RegistrySettings::write(kSettings, "Usuario", "cliente");
        RegistrySettings::write(kSettings, "Senha", "s3greda!");
        openDataModule(QString());
        module_->IdHTTP.reloadCredentials();
        server.route("/", {200, "<html/>", {}, -1, 0});
        setUpdateEnvironment({[this] { return connected; }, [] { return 24; }});
    }

    int check(QString& file) { return VerificaAtualizacao(file, &window); }

    HttpsTestServer server;
    WindowDouble window;
    bool connected = true;
};

} // namespace

TEST_F(UpdateCheck, ResultCodesOfTheSiteAndTheInstallation)
{
    struct Case {
        const char* name;
        bool connected;
        QString site; // "" = the server
        int status24, status25;
        bool installation;
        int expected;
        QStringList requests;
    };
    const QString before = "Tue, 01 Dec 2026 10:00:00 GMT";
    const Case cases[] = {
        {"no connection", false, "", 200, 404, true, kSemConexao, {}},
        {"no site set", true, "none", 200, 404, true, kSiteIndisponivel, {}},
        {"plain http site", true, "http://localhost:1/", 200, 404, true, kSiteIndisponivel, {}},
        {"site down", true, "https://localhost:1/", 200, 404, true, kSiteIndisponivel, {}},
        {"up to date", true, "", 200, 200, true, kVersaoAtual, {"HEAD /", "HEAD /atualiza/InstallCorvane2464.exe"}},
        {"neither installer",
         true,
         "",
         404,
         404,
         true,
         kInstaladorAusente,
         {"HEAD /", "HEAD /atualiza/InstallCorvane2464.exe", "HEAD /atualiza/InstallCorvane2564.exe"}},
        {"server error",
         true,
         "",
         500,
         200,
         true,
         kErroNaVerificacao,
         {"HEAD /", "HEAD /atualiza/InstallCorvane2464.exe"}},
        {"no installation values",
         true,
         "",
         200,
         404,
         false,
         kVersaoNova,
         {"HEAD /", "HEAD /atualiza/InstallCorvane2464.exe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings(QSettings::NativeFormat, QSettings::SystemScope, "Maltrovo").clear();
        if (c.installation)
            installed(24, "15/12/2026", "09:30", "dd/mm/yyyy");
        connected = c.connected;
        RegistrySettings::write(kSettings, "Site", c.site.isEmpty() ? server.root() : c.site == "none" ? "" : c.site);
        server.route("/atualiza/InstallCorvane2464.exe",
                     {c.status24, "x", {{"Last-Modified", before.toLatin1()}}, -1, 0});
        server.route("/atualiza/InstallCorvane2564.exe",
                     {c.status25, "x", {{"Last-Modified", before.toLatin1()}}, -1, 0});
        server.requests.clear();
        window.seen.clear();
        QString file;
        EXPECT_EQ(check(file), c.expected);
        EXPECT_EQ(server.requests, c.requests);
        const bool probed = !c.requests.isEmpty() || c.site == "https://localhost:1/";
        EXPECT_EQ(window.seen, probed ? QStringList({"1080", "1081"}) : QStringList());
        EXPECT_FALSE(updateBusy());
    }
    // The credentials travel in the header of every request, and nowhere else.
    ASSERT_FALSE(server.authorizations.isEmpty());
    EXPECT_EQ(server.authorizations.front(), "Basic " + QByteArray("cliente:s3greda!").toBase64());
    EXPECT_FALSE(AppControl->GetLog().join('\n').contains("s3greda!"));
}

TEST_F(UpdateCheck, OnlyTheNextVersionOnTheSiteIsOfferedAfterTheNotice)
{
    installed(24, "15/12/2026", "09:30", "dd/mm/yyyy");
    server.route("/atualiza/InstallCorvane2564.exe", installer("Fri, 18 Dec 2026 10:00:00 GMT"));
    QString file;
    EXPECT_EQ(check(file), kVersaoNova);
    EXPECT_EQ(file, "InstallCorvane2564.exe");
    ASSERT_EQ(window.seen.size(), 3);
    EXPECT_EQ(window.seen[1], "1081");
    EXPECT_TRUE(window.seen[2].startsWith("notice: Será instalado a versão 25 no seu computador"));
}

TEST_F(UpdateCheck, InstallationTimeIsLocalAndComparedInUtc)
{
    // At UTC-3 an installation at 10:00 local is 13:00 UTC.
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "BRT+3");
    tzset();
    struct Case {
        const char* lastModified;
        int expected;
    };
    const Case cases[] = {
        {"Sat, 19 Dec 2026 12:30:00 GMT", kVersaoAtual}, // before the installation in UTC
        {"Sat, 19 Dec 2026 13:30:00 GMT", kVersaoNova},
    };
    installed(24, "19/12/2026", "10:00", "dd/mm/yyyy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastModified);
        server.route("/atualiza/InstallCorvane2464.exe", installer(c.lastModified));
        QString file;
        EXPECT_EQ(check(file), c.expected);
    }
    if (savedTz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

TEST(InstallationDate, DateAndTimeJoinedWithABlankAndReadWithTheStoredFormat)
{
    struct Case {
        QString date, time, format;
        QDateTime expected;
    };
    const Case cases[] = {
        {"19/12/2026", "10:05", "dd/mm/yyyy", QDateTime(QDate(2026, 12, 19), QTime(10, 5))},
        {"12/19/2026", "10:05:30", "mm/dd/yyyy", QDateTime(QDate(2026, 12, 19), QTime(10, 5, 30))},
        {"2026-12-19", "7:05", "yyyy-mm-dd", QDateTime(QDate(2026, 12, 19), QTime(7, 5))},
        {"19/12/2026", "0", "dd/mm/yyyy", QDateTime(QDate(2026, 12, 19), QTime(0, 0))},
        {"19/12/2026", "", "0", QDateTime(QDate(2026, 12, 19), QTime(0, 0))},
        {"dezembro", "10:00", "dd/mm/yyyy", QDateTime()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(installationDateTime(c.date, c.time, c.format), c.expected) << c.date.toStdString();
}

TEST_F(UpdateCheck, LogFolderFromTheInstallationOnlyWhenItIsThere)
{
    setDiretorioLog(path("antes"));
    installed(24, "0", "0", "0"); // values of an installation without dates
    server.route("/atualiza/InstallCorvane2464.exe", installer("Fri, 18 Dec 2026 10:00:00 GMT"));
    QString file;
    EXPECT_EQ(check(file), kVersaoNova);
    EXPECT_EQ(DiretorioLog(), path("antes"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("0")));
    installed(24, "0", "0", "0", path("logs"));
    EXPECT_EQ(check(file), kVersaoNova);
    EXPECT_EQ(QDir::cleanPath(DiretorioLog()), path("logs"));
    EXPECT_TRUE(QFileInfo(path("logs")).isDir());
}

TEST_F(UpdateCheck, ACheckDuringACheckIsBusyAndTheThreadReportsByMessages)
{
    installed(24, "15/12/2026", "09:30", "dd/mm/yyyy");
    // The site answers slowly, so the start-up check is still running.
    server.route("/", {200, "<html/>", {}, -1, 400});
    server.route("/atualiza/InstallCorvane2564.exe", installer("Fri, 18 Dec 2026 10:00:00 GMT"));
    TAtualizaCorvane thread(&window);
    thread.start();
    QElapsedTimer t;
    t.start();
    while (!updateBusy() && t.elapsed() < 5000)
        QThread::msleep(1);
    QString file;
    EXPECT_EQ(VerificaAtualizacao(file, &window), kAtualizacaoOcupada);
    EXPECT_TRUE(file.isEmpty());
    while (!thread.isFinished() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    ASSERT_TRUE(thread.isFinished());
    ASSERT_EQ(window.seen.size(), 4) << window.seen.join(" | ").toStdString();
    EXPECT_EQ(window.seen[0], "1080");
    EXPECT_EQ(window.seen[1], "1081");
    EXPECT_TRUE(window.seen[2].startsWith("notice: Será instalado a versão 25"));
    EXPECT_EQ(window.seen[3], "1052 InstallCorvane2564.exe");
}

TEST_F(UpdateCheck, MenuCommandTellsTheOutcome)
{
    installed(24, "15/12/2026", "09:30", "dd/mm/yyyy");
    server.route("/atualiza/InstallCorvane2464.exe", installer("Tue, 01 Dec 2026 10:00:00 GMT"));
    const QString base = path("base.mdb");
    shelltest::copyTemplate(base);
    openDataModule(base);
    module_->IdHTTP.reloadCredentials();
    TfrmPrincipal w;
    // Its own start-up check runs first (its offer is declined).
    ASSERT_NE(w.updateThread(), nullptr);
    // The server answers from this thread: keep its events running.
    while (!w.updateThread()->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    struct Case {
        const char* name;
        bool connected;
        QString site;
        QString message;
    };
    const Case cases[] = {
        {"no connection", false, server.root(), "Não foi possível conectar a internet"},
        {"site down", true, "https://localhost:1/",
         "A página do Corvane não esta disponível no momento. Tente mais tarde."},
        {"up to date", true, server.root(), "Não é necessário atualizar. Continua?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connected = c.connected;
        RegistrySettings::write(kSettings, "Site", c.site);
        boxes.clear();
        w.Atualizao1Click(); // No to the question: no download
        EXPECT_EQ(boxes, QStringList({c.message}));
        EXPECT_FALSE(w.updateWaitingShown());
    }
}

namespace {

class Download : public UpdateCheck {
protected:
    void SetUp() override
    {
        UpdateCheck::SetUp();
        RegistrySettings::write(kSettings, "ChavePublica", QString::fromLatin1(key.publicPem()));
        TdlgDownloadCorvane::setLauncher([this](const QString& f) {
            launched << f;
            return true;
        });
        folder = path("baixados");
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        TdlgDownloadCorvane::setLauncher({});
        corvane::clearProgramEndRequest();
        UpdateCheck::TearDown();
    }
    // The dialog shown for `file`, the folder picked, then the download.
    void runDialog(TdlgDownloadCorvane& dlg, const QString& file)
    {
        onModal([this, &dlg](QWidget*) {
            dlg.txtDirInstall->setText(folder);
            dlg.btnDownloadClick();
            if (dlg.dlgDownloadCorvane->Visible())
                dlg.btnCancelaDownloadClick();
        });
        dlg.Execute(file);
    }
    QStringList files() const { return QDir(folder).entryList(QDir::Files); }

    SigningKey key;
    QStringList launched;
    QString folder;
};

} // namespace

TEST_F(Download, OnlyAWholeSignedInstallerIsKeptAndStarted)
{
    const QByteArray body(200000, 'i');
    struct Case {
        const char* name;
        HttpsTestServer::Route route;
        QByteArray signature;
        bool kept;
        QString message;
    };
    const QByteArray good = key.sign(body);
    QByteArray bad = good;
    bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x55);
    const Case cases[] = {
        {"complete",
         {200, body, {}, -1, 0},
         good,
         true,
         "Download concluído. Clique abaixo para iniciar a instalação."},
        {"cut", {200, body.left(50000), {}, body.size(), 0}, good, false, ""},
        {"bad signature",
         {200, body, {}, -1, 0},
         bad,
         false,
         "A assinatura do instalador não confere; a instalação não será iniciada."},
        {"not found", {404, "no", {}, -1, 0}, good, false, "Não foi possível baixar o instalador."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/atualiza/InstallCorvane2564.exe", c.route);
        server.route("/atualiza/InstallCorvane2564.exe.sig", {200, c.signature, {}, -1, 0});
        boxes.clear();
        launched.clear();
        QWidget owner;
        TdlgDownloadCorvane dlg(&owner);
        runDialog(dlg, "InstallCorvane2564.exe");
        const QString target = QDir(folder).filePath("InstallCorvane2564.exe");
        EXPECT_EQ(QFile::exists(target), c.kept);
        EXPECT_FALSE(QFile::exists(target + ".part"));
        EXPECT_EQ(launched, c.kept ? QStringList({target}) : QStringList());
        EXPECT_EQ(corvane::programEndRequested(), c.kept);
        if (c.message.isEmpty())
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
        else
            EXPECT_TRUE(!boxes.isEmpty() && boxes.front().startsWith(c.message)) << boxes.join(" | ").toStdString();
        if (c.kept) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), body);
            QFile::remove(target);
        }
        corvane::clearProgramEndRequest();
    }
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
}

TEST_F(Download, ExitDuringATransferCancelsItAndLeavesNoFile)
{
    HttpsTestServer::Route slow{200, QByteArray(1000, 'i'), {}, 5000000, 0, true}; // never completes
    server.route("/atualiza/InstallCorvane2464.exe", slow);
    QWidget owner;
    TdlgDownloadCorvane dlg(&owner);
    answer({6 /* Yes, cancel */});
    onModal([this, &dlg](QWidget*) {
        dlg.txtDirInstall->setText(folder);
        QTimer::singleShot(300, &dlg, [&dlg] { dlg.btnCancelaDownloadClick(); });
        dlg.btnDownloadClick();
    });
    EXPECT_EQ(dlg.Execute("InstallCorvane2464.exe"), mrCancel);
    EXPECT_EQ(boxes, QStringList({"Deseja realmente cancelar o download?"}));
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
}

#include "test_update_check.moc"
