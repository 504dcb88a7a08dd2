/*
 * Fetches an installer and decides whether it may take its final name. run starts the transfer and
 * waits in a local event loop while its lambdas write the chunks and pass progress on; it then
 * settles on one outcome, with the signature fetched and verified last. cancel can arrive while
 * that loop runs: it only sets a flag and aborts the reply, and run does the clean-up.
 */
#include "InstallerDownload.h"

#include "TdmKqz.h"
#include "UpdateCheck.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace corvane {

namespace {

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest r = dmKqz ? dmKqz->IdHTTP.request(url) : QNetworkRequest(url);
    // Redirects are followed, except from https down to http.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return r;
}

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

} // namespace

bool verifyDetachedSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    // An empty signature is what fetchSignature returns on failure, so a missing ".sig" ends as
    // BadSignature.
    if (signature.isEmpty() || publicKeyPem.isEmpty())
        return false;
    BIO* bio = BIO_new_mem_buf(publicKeyPem.constData(), static_cast<int>(publicKeyPem.size()));
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
    // The parsed key does not depend on the buffer, which is freed before the test so that both
    // paths release it.
    BIO_free(bio);
    if (!key)
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 signs the message itself (no digest); the others its SHA-256.
    const bool oneShot = EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519;
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, oneShot ? nullptr : EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    const auto* sig = reinterpret_cast<const unsigned char*>(signature.constData());
    const auto* msg = reinterpret_cast<const unsigned char*>(data.constData());
    // Only 1 means a match; a mismatch gives 0 and other errors may be negative, so a plain truth
    // test would be wrong.
    return EVP_DigestVerify(ctx.get(), sig, static_cast<size_t>(signature.size()), msg,
                            static_cast<size_t>(data.size())) == 1;
}

QByteArray InstallerDownload::fetchSignature(const QUrl& url)
{
    QNetworkAccessManager nam;
    QNetworkReply* reply = nam.get(requestFor(QUrl(url.toString() + QStringLiteral(".sig"))));
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished sends no second signal, and the loop would never end.
    if (!reply->isFinished())
        loop.exec();
    QByteArray sig;
    if (reply->error() == QNetworkReply::NoError &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        sig = reply->readAll();
    reply->deleteLater();
    return sig;
}

InstallerDownload::Outcome InstallerDownload::run(const QUrl& url, const QString& folder, const QString& name,
                                                  const std::function<void(qint64, qint64)>& progress)
{
    error_.clear();
    cancelled_ = false;
    const QString target = QDir(folder).filePath(name);
    const QString part = target + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error_ = out.errorString();
        return FileFailed;
    }
    QNetworkAccessManager nam;
    reply_ = nam.get(requestFor(url));
    qint64 total = -1, received = 0;
    bool writeFailed = false;
    connect(reply_, &QNetworkReply::readyRead, this, [&] {
        const QByteArray chunk = reply_->readAll();
        if (out.write(chunk) != chunk.size())
            writeFailed = true;
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [&](qint64 got, qint64 all) {
        received = got;
        total = all;
        if (progress)
            progress(got, all);
    });
    QEventLoop loop;
    connect(reply_, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply_->isFinished())
        loop.exec();
    out.write(reply_->readAll());
    out.close();
    // Everything needed is copied before reply_ is reset. From then on running() is false, even
    // while the signature is being fetched.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError err = reply_->error();
    const QString errText = reply_->errorString();
    reply_->deleteLater();
    reply_ = nullptr;

    Outcome outcome = Completed;
    // The order decides. An abort also shows up as a network error, so cancelling is tested first;
    // 400 of 1000 bytes with status 200 counts as Incomplete even if an error was reported.
    if (cancelled_)
        outcome = Cancelled;
    else if (writeFailed)
        outcome = FileFailed;
    else if (status == 200 && total > 0 && received < total)
        outcome = Incomplete; // cut short, whatever the socket reported
    else if (err != QNetworkReply::NoError || status != 200)
        outcome = HttpFailed;
    else if (total >= 0 && (received != total || QFileInfo(part).size() != total))
        outcome = Incomplete;
    else if (!verifyDetachedSignature(part, fetchSignature(url), updatePublicKey().toUtf8()))
        outcome = BadSignature;
    if (outcome != Completed) {
        error_ = outcome == HttpFailed ? errText : QString();
        QFile::remove(part);
        return outcome;
    }
    // QFile::rename does not overwrite, so an older file has to go first.
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return FileFailed;
    }
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    return Completed;
}

void InstallerDownload::cancel()
{
    // Set before abort, whose finished signal ends the loop in run, so that run finds the flag.
    cancelled_ = true;
    if (reply_)
        reply_->abort();
}

} // namespace corvane
