/*
 * Keeps the stored user name and password in memory and writes them into the requests it builds.
 * The constructor loads them, reloadCredentials() replaces them, and a request keeps the values it
 * was built with.
 */
#include "UpdateHttpClient.h"

#include "RegistrySettings.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

namespace corvane {

const QString UpdateHttpClient::kSettingsKey = QStringLiteral("\\Software\\Corvane\\Atualizacao");

UpdateHttpClient::UpdateHttpClient()
{
    reloadCredentials();
}

UpdateHttpClient::~UpdateHttpClient()
{
    delete manager_;
    password_.fill(QLatin1Char(' '));
}

void UpdateHttpClient::reloadCredentials()
{
    userName_ = RegistrySettings::readString(kSettingsKey, QStringLiteral("Usuario"));
    password_ = RegistrySettings::readString(kSettingsKey, QStringLiteral("Senha"));
}

QNetworkRequest UpdateHttpClient::request(const QUrl& url) const
{
    QNetworkRequest r(url);
    r.setRawHeader("Accept", accept().toLatin1());
    r.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // An empty user name means no Authorization header, even when a password is stored.
    if (hasCredentials())
        r.setRawHeader("Authorization", "Basic " + (userName_ + QLatin1Char(':') + password_).toUtf8().toBase64());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    r.setSslConfiguration(tls);
    return r;
}

QNetworkAccessManager& UpdateHttpClient::manager()
{
    // The manager has no Qt parent; this object owns it and the destructor deletes it.
    if (!manager_)
        manager_ = new QNetworkAccessManager();
    return *manager_;
}

} // namespace corvane
