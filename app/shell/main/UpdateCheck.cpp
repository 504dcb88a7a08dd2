#include "UpdateCheck.h"

#include "DelphiFormat.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TdmKqz.h"
#include "UpdateHttpClient.h"
#include "WindowMessages.h"
#include "globalzv.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QRegularExpression>
#include <atomic>

namespace corvane {

namespace {

std::atomic<bool> g_busy{false};

UpdateEnvironment& environment()
{
    static UpdateEnvironment env;
    return env;
}

bool reachable()
{
    if (environment().connected)
        return environment().connected();
    // Loaded by the window thread (loadReachability); a worker never creates it.
    QNetworkInformation* ni = QNetworkInformation::instance();
    // No backend, or a state it cannot tell: taken for connected.
    return !ni || ni->reachability() != QNetworkInformation::Reachability::Disconnected;
}

int majorVersion()
{
    if (environment().majorVersion)
        return environment().majorVersion();
    quint16 major = 0, minor = 0, build = 0;
    GetExeVersion(major, minor, build);
    return major;
}

bool inThreadOf(QObject* window)
{
    return window && window->thread() == QThread::currentThread();
}

// 1080 and 1081: a direct call in the window's thread, posted from elsewhere.
void notify(QObject* window, int message, const std::atomic<bool>* abandoned)
{
    if (!window || (abandoned && *abandoned))
        return;
    if (inThreadOf(window))
        sendMessage(window, message);
    else
        postMessage(window, message);
}

struct HeadResult {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QDateTime lastModified;
};

constexpr int kTimeoutMs = 12000;

HeadResult head(QNetworkAccessManager& nam, const QUrl& url)
{
    QNetworkRequest request = dmKqz ? dmKqz->IdHTTP.request(url) : QNetworkRequest(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = nam.head(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    HeadResult r;
    r.error = reply->error();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    reply->deleteLater();
    return r;
}

// Delphi date patterns ("dd/mm/yyyy", "m/d/yy") as Qt patterns.
QString qtDatePattern(const QString& delphi)
{
    QString out;
    for (int i = 0; i < delphi.size();) {
        const QChar c = delphi[i].toLower();
        int n = 1;
        while (i + n < delphi.size() && delphi[i + n].toLower() == c)
            ++n;
        if (c == QLatin1Char('d'))
            out += QString(qMin(n, 2), QLatin1Char('d'));
        else if (c == QLatin1Char('m'))
            out += QString(qMin(n, 4), QLatin1Char('M'));
        else if (c == QLatin1Char('y'))
            out += QString(n <= 2 ? 2 : 4, QLatin1Char('y'));
        else
            out += QString(n, delphi[i]);
        i += n;
    }
    return out;
}

struct Installation {
    QString date, time, format, logFolder;
};

Installation readInstallation(int major, int probed)
{
    const QString root = QStringLiteral("\\Software\\Maltrovo\\Corvane");
    auto machine = [](const QString& key, const char* name) {
        return RegistrySettings::readMachine(key, QString::fromLatin1(name), 0).toString();
    };
    Installation in;
    if (major <= 11) {
        in.date = machine(root, "dataDaVersao");
        in.format = QStringLiteral("dd/mm/yyyy");
        in.logFolder = machine(root, "DiretorioInicial");
    } else {
        const QString key = root + QStringLiteral("\\%1").arg(probed);
        in.date = machine(key, "InstalledVersionDate");
        in.time = machine(key, "InstalledVersionTime");
        in.format = machine(key, "InstallDateFormat");
        in.logFolder = machine(root, "InitialDirectory");
    }
    return in;
}

// One probe of the installer of version v; the result code.
int probe(QNetworkAccessManager& nam, const QString& site, const QString& installFile, int major, int v)
{
    const HeadResult h = head(nam, QUrl(site + QStringLiteral("atualiza/") + installFile));
    if (h.error == QNetworkReply::ContentNotFoundError || h.status == 404)
        return kInstaladorAusente;
    if (h.error != QNetworkReply::NoError || h.status != 200)
        return kErroNaVerificacao;
    const Installation in = readInstallation(major, v);
    // A missing value reads as 0: the log folder stays as it was.
    if (!in.logFolder.isEmpty() && in.logFolder != QLatin1String("0")) {
        setDiretorioLog(in.logFolder);
        QDir().mkpath(in.logFolder);
    }
    if (in.date.isEmpty() || in.date == QLatin1String("0") || !h.lastModified.isValid())
        return kVersaoNova;
    const QDateTime installed = installationDateTime(in.date, in.time, in.format);
    if (installed.isValid() && installed.toUTC() >= h.lastModified.toUTC())
        return kVersaoAtual;
    return kVersaoNova;
}

} // namespace

void loadReachability()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
}

QString updateSiteRoot()
{
    return RegistrySettings::readString(UpdateHttpClient::kSettingsKey, QStringLiteral("Site"));
}

QString updatePublicKey()
{
    return RegistrySettings::readString(UpdateHttpClient::kSettingsKey, QStringLiteral("ChavePublica"));
}

void setUpdateEnvironment(UpdateEnvironment env)
{
    environment() = std::move(env);
}

void clearUpdateBusy()
{
    g_busy = false;
}

bool updateBusy()
{
    return g_busy;
}

QDateTime installationDateTime(const QString& date, const QString& time, const QString& format)
{
    const QString d =
        qtDatePattern(format.isEmpty() || format == QLatin1String("0") ? QStringLiteral("dd/mm/yyyy") : format);
    const QString t = time.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return QDateTime(QDate::fromString(date.trimmed(), d), QTime(0, 0));
    for (const char* tp : {"HH:mm:ss", "HH:mm", "H:mm:ss", "H:mm"}) {
        const QDateTime dt =
            QDateTime::fromString(date.trimmed() + QLatin1Char(' ') + t, d + QLatin1Char(' ') + QLatin1String(tp));
        if (dt.isValid())
            return dt;
    }
    return QDateTime();
}

int VerificaAtualizacao(QString& installFile, QObject* window, const std::atomic<bool>* abandoned)
{
    bool expected = false;
    if (!g_busy.compare_exchange_strong(expected, true))
        return kAtualizacaoOcupada;
    struct ClearBusy {
        ~ClearBusy() { g_busy = false; }
    } clearBusy;

    if (inThreadOf(window))
        loadReachability();
    if (!reachable())
        return kSemConexao;
    const int major = majorVersion();
    int v = major - 1;
    const QString site = updateSiteRoot();
    // Only a secure site: the installer it names gets started.
    if (site.isEmpty() || !site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return kSiteIndisponivel;

    notify(window, WM_MOSTRA_ESPERA, abandoned);
    int result = kSemConexao;
    {
        QNetworkAccessManager nam;
        const HeadResult root = head(nam, QUrl(site));
        if (root.error != QNetworkReply::NoError && root.status == 0) {
            result = kSiteIndisponivel;
        } else {
            do {
                ++v;
                installFile = Format(QStringLiteral("InstallCorvane%d64.exe"), {v});
                result = probe(nam, site, installFile, major, v);
            } while (v < major + 1 && result != kVersaoAtual && result != kVersaoNova && result != kErroNaVerificacao);
        }
    }
    notify(window, WM_ESCONDE_ESPERA, abandoned);
    if (v > major && result == kVersaoNova && window && !(abandoned && *abandoned)) {
        const QString notice =
            Format(QCoreApplication::translate("Corvane",
                                               "Será instalado a versão %d no seu computador, a versão anterior "
                                               "não será removida. Se quiser remover-la, faça-o através do "
                                               "windows."),
                   {v});
        QMetaObject::invokeMethod(window, "showUpdateNotice",
                                  inThreadOf(window) ? Qt::DirectConnection : Qt::BlockingQueuedConnection,
                                  Q_ARG(QString, notice));
    }
    return result;
}

TAtualizaCorvane::TAtualizaCorvane(QObject* window) : window_(window)
{
}

void TAtualizaCorvane::run()
{
    QString file;
    const int r = VerificaAtualizacao(file, window_, &abandoned_);
    if (r == kVersaoNova && window_ && !abandoned_)
        postMessage(window_, WM_ATUALIZACAO_NOVA, std::make_shared<QString>(file));
}

} // namespace corvane
