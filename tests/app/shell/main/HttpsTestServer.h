// A small HTTPS server on localhost for the update tests: a throw-away key
// and certificate made at start (trusted by the client's default TLS
// settings while it lives), routes answered from a table, and every request
// recorded.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QStringList>

class HttpsTestServer : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QMap<QByteArray, QByteArray> headers;
        qint64 announcedLength = -1; // > body size: the transfer is cut
        int delayMs = 0;
        bool keepOpen = false; // a short body then silence: a transfer that hangs
    };

    HttpsTestServer();
    ~HttpsTestServer() override;

    bool listening() const { return server_.isListening(); }
    // "https://localhost:<port>/"
    QString root() const;
    void route(const QString& path, Route r) { routes_[path] = std::move(r); }

    // "HEAD /atualiza/x" ... in arrival order, and their Authorization headers.
    QStringList requests;
    QStringList authorizations;

private:
    void serve(QSslSocket* socket);
    void answer(QSslSocket* socket, const QString& method, const QString& path);

    QSslServer server_;
    QSslCertificate certificate_;
    QSslKey key_;
    QMap<QString, Route> routes_;
};

// A signing key made for the test: its public key as PEM and a detached
// signature of some bytes.
class SigningKey {
public:
    SigningKey();
    ~SigningKey();
    QByteArray publicPem() const;
    QByteArray sign(const QByteArray& data) const;

private:
    void* key_;
};
