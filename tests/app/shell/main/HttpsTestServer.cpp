/*
 * Runs an HTTPS server inside the test process, with a key and certificate generated by OpenSSL
 * and handed to Qt as PEM text. The constructor adds the certificate to the process-wide default
 * TLS configuration and the destructor takes it out again, so clients must be set up while the
 * server lives. Each connection gets a buffer in serve(), which cuts out a request head, records
 * it and passes it to answer() for the reply from the route table. SigningKey uses the same key
 * and PEM helpers for detached signatures.
 */
#include "HttpsTestServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace {

// Makes a key on the P-256 curve. The caller owns it and must release it with EVP_PKEY_free. The
// curve is set between keygen_init and keygen, since the context has to be initialised first.
EVP_PKEY* newKey()
{
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_EC, nullptr);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_CTX_set_ec_paramgen_curve_nid(ctx, NID_X9_62_prime256v1);
    EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    return key;
}

// Takes over the BIO and frees it. The bytes are copied out first because data points into the
// BIO's own memory.
QByteArray pem(BIO* bio)
{
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray out(data, static_cast<int>(n));
    BIO_free(bio);
    return out;
}

// A self-signed certificate for localhost, valid for a day.
void makeCertificate(QSslCertificate& certificate, QSslKey& key)
{
    EVP_PKEY* pkey = newKey();
    X509* x = X509_new();
    // The stored value counts from zero, so 2 means X.509 version 3, which the extensions below
    // require.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Starts an hour in the past, so a small clock difference does not make the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(x, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, x, x, nullptr, nullptr, 0);
    // Clients match the host against the alternative names, and CA:TRUE lets the certificate act
    // as its own issuer in the trusted list.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        X509_add_ext(x, ext, -1);
        // X509_add_ext stored a copy, so this one is still ours to free.
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the names, dates, key and extensions set
    // above.
    X509_sign(x, pkey, EVP_sha256());
    BIO* cb = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(cb, x);
    BIO* kb = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(kb, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    certificate = QSslCertificate(pem(cb), QSsl::Pem);
    key = QSslKey(pem(kb), QSsl::Ec, QSsl::Pem);
    X509_free(x);
    EVP_PKEY_free(pkey);
}

} // namespace

HttpsTestServer::HttpsTestServer()
{
    makeCertificate(certificate_, key_);
    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(certificate_);
    server.setPrivateKey(key_);
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(server);
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.addCaCertificate(certificate_);
    QSslConfiguration::setDefaultConfiguration(client);
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // Loops until the queue is empty, as several connections may be waiting when the slot
        // runs.
        while (auto* s = qobject_cast<QSslSocket*>(server_.nextPendingConnection()))
            serve(s);
    });
    // Port 0 lets the system pick a free port, which root() then reports.
    server_.listen(QHostAddress::LocalHost, 0);
}

HttpsTestServer::~HttpsTestServer()
{
    // Starts from the current defaults and removes just this certificate, so other settings
    // changed in the meantime survive.
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = client.caCertificates();
    cas.removeAll(certificate_);
    client.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(client);
}

QString HttpsTestServer::root() const
{
    return QStringLiteral("https://localhost:%1/").arg(server_.serverPort());
}

void HttpsTestServer::serve(QSslSocket* socket)
{
    // A request may arrive in pieces, so the bytes are kept between signals; the lambda's copy of
    // the pointer keeps the buffer alive.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        buffer->remove(0, end + 4);
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        QString auth;
        for (const QByteArray& l : lines)
            if (l.toLower().startsWith("authorization:"))
                auth = QString::fromLatin1(l.mid(14).trimmed());
        const QString method = QString::fromLatin1(first.value(0));
        const QString path = QString::fromLatin1(first.value(1));
        requests << method + QLatin1Char(' ') + path;
        // Added even when empty, so that an index refers to the same request in both lists.
        authorizations << auth;
        answer(socket, method, path);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
}

void HttpsTestServer::answer(QSslSocket* socket, const QString& method, const QString& path)
{
    const Route r = routes_.value(path, Route{404, "not found", {}, -1, 0, false});
    // The route is captured by value, because a delayed reply may run after the table has changed.
    auto send = [socket, r, method] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n";
        // With 100 announced and a body of 40 bytes, the client goes on waiting for 60 more.
        const qint64 length = r.announcedLength >= 0 ? r.announcedLength : r.body.size();
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (auto it = r.headers.begin(); it != r.headers.end(); ++it)
            head += it.key() + ": " + it.value() + "\r\n";
        head += "\r\n";
        socket->write(head);
        if (method != QLatin1String("HEAD"))
            socket->write(r.body);
        // HEAD is left out because its reply has no body that could be cut short.
        if (r.announcedLength > r.body.size() && method != QLatin1String("HEAD") && !r.keepOpen) {
            socket->flush();
            socket->disconnectFromHost(); // the transfer is cut
        }
    };
    // With the socket as context, the timer drops the call if the socket is deleted during the
    // delay.
    if (r.delayMs > 0)
        QTimer::singleShot(r.delayMs, socket, send);
    else
        send();
}

SigningKey::SigningKey() : key_(newKey())
{
}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(key_));
}

QByteArray SigningKey::publicPem() const
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(b, static_cast<EVP_PKEY*>(key_));
    return pem(b);
}

// Signs the SHA-256 digest in two steps: the first call, without a buffer, yields the largest
// possible size, and the second writes the signature. An ECDSA signature varies in length, up to
// 72 bytes on this curve, so the array is then shortened to the size really used.
QByteArray SigningKey::sign(const QByteArray& data) const
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, static_cast<EVP_PKEY*>(key_));
    size_t n = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(data.constData());
    EVP_DigestSign(ctx, nullptr, &n, d, static_cast<size_t>(data.size()));
    QByteArray sig(static_cast<int>(n), '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &n, d, static_cast<size_t>(data.size()));
    sig.resize(static_cast<int>(n));
    EVP_MD_CTX_free(ctx);
    return sig;
}
