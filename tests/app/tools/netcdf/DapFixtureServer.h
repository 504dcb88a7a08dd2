// A small OPeNDAP (DAP2) server on the loopback interface for the tests of
// the remote datasets: it publishes fixture datasets under a path and
// answers the descriptor (.dds), the attributes (.das) and data requests
// (.dods, with projections and hyperslabs) from its own thread, so that the
// netCDF library of the test reads it as it reads a remote data server.
#pragma once

#include "NetcdfFixture.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>

namespace corvane::test {

class DapFixtureServer {
public:
    DapFixtureServer();
    ~DapFixtureServer();
    DapFixtureServer(const DapFixtureServer&) = delete;
    DapFixtureServer& operator=(const DapFixtureServer&) = delete;

    // Publishes `file` as the dataset at `path` ("/thredds/dodsC/...").
    void publish(const QString& path, const FixtureFile& file);
    // "http://127.0.0.1:<port>".
    QString baseUrl() const;
    // The request targets answered so far, in order.
    QStringList requests() const;

    // The answer to a request target (for the server's own thread).
    struct Reply {
        int status = 404;
        QByteArray contentType, description, body;
    };
    Reply answer(const QByteArray& target);

private:
    class Thread;
    std::unique_ptr<Thread> thread_;
    mutable std::mutex mutex_;
    std::map<QString, FixtureFile> datasets_;
    QStringList requests_;
};

} // namespace corvane::test
