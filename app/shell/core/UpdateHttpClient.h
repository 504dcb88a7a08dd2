// The HTTP client of the update check: requests to the product site with the
// client's accept and user-agent headers, basic authentication from the
// settings and TLS 1.2 with the server's certificate verified against the
// system's trusted roots.
//
// The user name and password are read from the user's settings
// ("\Software\Corvane\Atualizacao", values "Usuario" and "Senha") and never
// leave this class except inside the authorisation header of a request: no
// accessor returns them and nothing here logs them.
#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QObject;

namespace corvane {

class UpdateHttpClient {
public:
    static const QString kSettingsKey; // "\Software\Corvane\Atualizacao"

    UpdateHttpClient();
    ~UpdateHttpClient();
    UpdateHttpClient(const UpdateHttpClient&) = delete;
    UpdateHttpClient& operator=(const UpdateHttpClient&) = delete;

    // Reads the credentials from the settings again.
    void reloadCredentials();
    bool hasCredentials() const { return !userName_.isEmpty(); }

    QString accept() const { return QStringLiteral("text/html, */*"); }
    QString userAgent() const { return QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"); }

    // A request for `url` with the headers, the credentials and the TLS settings.
    QNetworkRequest request(const QUrl& url) const;

    // The network access of the window thread (made at first use).
    QNetworkAccessManager& manager();

private:
    QString userName_;
    QString password_;
    QNetworkAccessManager* manager_ = nullptr;
};

} // namespace corvane
