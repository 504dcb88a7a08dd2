// The download of an installer from the update site and the check of its
// detached signature. The file is written as "<name>.part" and becomes
// "<name>" only when the server answered 200, every announced byte arrived
// and the signature "<name>.sig" verifies against the public key of the
// settings; anything else removes it.
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

namespace corvane {

// True when `signature` (DER or raw bytes of an RSA/EC/Ed25519 signature
// over the SHA-256 of the file) verifies with the PEM public key.
bool verifyDetachedSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKeyPem);

class InstallerDownload : public QObject {
    Q_OBJECT
public:
    enum Outcome { Completed, HttpFailed, Incomplete, Cancelled, BadSignature, FileFailed };

    // Downloads `url` into folder/name. `progress` hears (bytes so far, total)
    // while the window's events run.
    Outcome run(const QUrl& url, const QString& folder, const QString& name,
                const std::function<void(qint64, qint64)>& progress);
    // Ends a running transfer (its file is removed).
    void cancel();
    bool running() const { return reply_ != nullptr; }
    // The text of the last failure (no credentials in it).
    const QString& errorText() const { return error_; }

private:
    QByteArray fetchSignature(const QUrl& url);

    QPointer<QNetworkReply> reply_;
    bool cancelled_ = false;
    QString error_;
};

} // namespace corvane
