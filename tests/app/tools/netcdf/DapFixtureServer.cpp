/*
 * Answers DAP2 requests for fixture datasets over HTTP, on a free loopback port and from a thread
 * of its own. Constructing the server starts the thread and waits until the port is known. The
 * thread gathers the bytes of each connection until the request head is complete, passes the
 * target to answer() and closes the connection after the reply. The published datasets and the
 * request log are shared with the test's thread, so they are touched only under the mutex. In a
 * data reply one set of index ranges drives both the declaration and the binary values, which have
 * to agree for the client to decode them.
 */
#include "DapFixtureServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <future>
#include <stdexcept>

namespace corvane::test {

namespace {

// Types without a case are declared as Float64. putValue() and fillOf() treat them as doubles in
// their default branches too, and the three must change together.
const char* dapType(nc_type t)
{
    switch (t) {
    case NC_SHORT:
        return "Int16";
    case NC_INT:
        return "Int32";
    case NC_FLOAT:
        return "Float32";
    default:
        return "Float64";
    }
}

// One index range of a hyperslab, stop included.
struct Range {
    size_t start = 0, stride = 1, stop = 0;
    // Number of indices taken, for a stop not before start: 2, 5 and 8 for start 2, stride 3, stop
    // 9, as 7 / 3 + 1 = 3.
    size_t count() const { return (stop - start) / stride + 1; }
};

// Throws for an unknown name; answer() turns that into a 404 reply.
size_t dimSize(const FixtureFile& f, const std::string& name)
{
    for (const auto& [n, size] : f.dims)
        if (n == name)
            return size;
    throw std::runtime_error("no dimension " + name);
}

// The pointer leads into f.vars, so it holds only as long as the dataset is not replaced; answer()
// keeps the mutex locked while it uses it.
const FixtureVar* findVar(const FixtureFile& f, const std::string& name)
{
    for (const FixtureVar& v : f.vars)
        if (v.name == name)
            return &v;
    return nullptr;
}

// One line of the descriptor, such as "Float32 t[time = 3];". Without ranges the full dimension
// sizes are given; with them, the number of values selected, which must match what putSlab()
// writes.
QByteArray declaration(const FixtureFile& f, const FixtureVar& v, const std::vector<Range>* ranges)
{
    QByteArray out = QByteArray("    ") + dapType(v.type) + ' ' + QByteArray::fromStdString(v.name);
    for (size_t d = 0; d < v.dims.size(); ++d) {
        const size_t n = ranges ? (*ranges)[d].count() : dimSize(f, v.dims[d]);
        out += '[' + QByteArray::fromStdString(v.dims[d]) + " = " + QByteArray::number(qulonglong(n)) + ']';
    }
    return out + ";\n";
}

QByteArray quoted(const std::string& text)
{
    QByteArray q = QByteArray::fromStdString(text);
    // Backslashes are doubled first; the other way round, those added in front of the quotes would
    // be doubled as well.
    q.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + q + '"';
}

QByteArray das(const FixtureFile& f)
{
    QByteArray out = "Attributes {\n";
    for (const FixtureVar& v : f.vars) {
        out += "    " + QByteArray::fromStdString(v.name) + " {\n";
        for (const auto& [name, text] : v.text)
            out += "        String " + QByteArray::fromStdString(name) + ' ' + quoted(text) + ";\n";
        // Seventeen significant digits let a double be read back to the same value.
        for (const auto& [name, number] : v.numbers)
            out += "        Float64 " + QByteArray::fromStdString(name) + ' ' + QByteArray::number(number, 'g', 17) +
                   ";\n";
        out += "    }\n";
    }
    return out + "    NC_GLOBAL {\n    }\n}\n";
}

double fillOf(nc_type t)
{
    switch (t) {
    case NC_SHORT:
        return NC_FILL_SHORT;
    case NC_INT:
        return NC_FILL_INT;
    case NC_FLOAT:
        return NC_FILL_FLOAT;
    default:
        return NC_FILL_DOUBLE;
    }
}

// XDR: 32-bit big-endian words, doubles in 8 bytes.
void putValue(QByteArray& out, nc_type t, double v)
{
    char b[8];
    switch (t) {
    case NC_SHORT:
    case NC_INT:
        // DAP2 sends an Int16 as a full 32-bit word. The value is narrowed to 16 bits first and
        // then widened with its sign, so -2 goes out as FF FF FF FE.
        qToBigEndian<qint32>(t == NC_SHORT ? qint32(static_cast<qint16>(v)) : static_cast<qint32>(v), b);
        out.append(b, 4);
        return;
    case NC_FLOAT: {
        const float x = static_cast<float>(v);
        quint32 bits;
        std::memcpy(&bits, &x, 4);
        qToBigEndian<quint32>(bits, b);
        out.append(b, 4);
        return;
    }
    default: {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        qToBigEndian<quint64>(bits, b);
        out.append(b, 8);
    }
    }
}

// The values of a hyperslab in row-major order.
void putSlab(QByteArray& out, const FixtureFile& f, const FixtureVar& v, const std::vector<Range>& ranges)
{
    std::vector<size_t> sizes;
    for (const std::string& d : v.dims)
        sizes.push_back(dimSize(f, d));
    // Stays 1 for a scalar, which has no ranges, so the loop below writes exactly one value.
    size_t total = 1;
    for (const Range& r : ranges)
        total *= r.count();
    // An array is preceded by its element count, which DAP2 sends twice; a scalar goes without.
    if (!v.dims.empty()) {
        char b[4];
        qToBigEndian<quint32>(static_cast<quint32>(total), b);
        out.append(b, 4);
        out.append(b, 4);
    }
    std::vector<size_t> at(ranges.size(), 0);
    for (size_t k = 0; k < total; ++k) {
        size_t offset = 0;
        // Builds the position in the flat array one dimension at a time. With sizes 4 and 5,
        // starts 1 and 2, strides 1 and steps 0 and 1, it goes from 0 to 1 and then to 1 * 5 + 2 +
        // 1 = 8.
        for (size_t d = 0; d < ranges.size(); ++d)
            offset = offset * sizes[d] + ranges[d].start + at[d] * ranges[d].stride;
        // Positions past the given values read as the type's fill value, so a variable without
        // values is served as all fill.
        putValue(out, v.type, offset < v.values.size() ? v.values[offset] : fillOf(v.type));
        // Counts up like an odometer: the last dimension moves fastest, and one that reaches its
        // count returns to 0 and carries into the one before it.
        for (size_t d = ranges.size(); d-- > 0;) {
            if (++at[d] < ranges[d].count())
                break;
            at[d] = 0;
        }
    }
}

// "name[a:b:c][d]..." of one projection.
std::pair<std::string, std::vector<QByteArray>> projection(const QByteArray& item)
{
    // For "grid.temp[0:2:8][3]" the result is "temp" with the slabs "0:2:8" and "3". The part
    // before the last dot of the name is dropped. Without a bracket the position is -1 and the
    // loop does not run.
    const qsizetype bracket = item.indexOf('[');
    QByteArray name = bracket < 0 ? item : item.left(bracket);
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1);
    std::vector<QByteArray> slabs;
    for (qsizetype at = bracket; at >= 0 && at < item.size();) {
        const qsizetype close = item.indexOf(']', at);
        if (close < 0)
            break;
        slabs.push_back(item.mid(at + 1, close - at - 1));
        at = item.indexOf('[', close);
    }
    return {name.trimmed().toStdString(), slabs};
}

Range range(const QByteArray& slab, size_t size)
{
    const QList<QByteArray> parts = slab.split(':');
    Range r;
    // One number selects a single index, two are start and stop, three are start, stride and stop.
    // The stride is raised to at least 1 because count() divides by it.
    r.start = parts[0].toULongLong();
    r.stop = parts.size() == 1 ? r.start : parts.back().toULongLong();
    if (parts.size() == 3)
        r.stride = std::max<qulonglong>(1, parts[1].toULongLong());
    // A stop beyond the dimension is cut to the last index: 0:1:20 on a size of 10 selects 0 to 9.
    r.stop = std::min(r.stop, size - 1);
    return r;
}

QByteArray datasetName(const QString& path)
{
    return path.section('/', -1).toUtf8();
}

} // namespace

// The server and its sockets are created and used in run(), so their signals are handled by this
// thread's event loop. pending_ belongs to that loop alone and needs no lock.
class DapFixtureServer::Thread : public QThread {
public:
    explicit Thread(DapFixtureServer& owner) : owner_(owner) {}
    quint16 port() const { return port_; }
    // Returns only after run() has reported its port, so port() is valid as soon as the owner's
    // constructor is done.
    void startListening()
    {
        std::promise<quint16> ready;
        std::future<quint16> port = ready.get_future();
        ready_ = &ready;
        start();
        port_ = port.get();
    }

protected:
    void run() override
    {
        QTcpServer server;
        // Port 0 lets the system pick a free one, so test programs running at the same time do not
        // collide.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket* s = server.nextPendingConnection())
                serve(s);
        });
        // Reported only after listening has begun and the handler is connected. A client that
        // connects before exec() runs waits in the queue of the listening socket.
        ready_->set_value(server.serverPort());
        exec();
    }

private:
    void serve(QTcpSocket* s)
    {
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
            // A request may arrive in several pieces. They are collected per socket until the
            // empty line that ends the head; until then the handler just returns.
            QByteArray& pending = pending_[s];
            pending += s->readAll();
            const qsizetype end = pending.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> line = pending.left(pending.indexOf("\r\n")).split(' ');
            // The reference pending is invalid from here on; line holds its own copies of the
            // parts. For "GET /a.dds HTTP/1.1" the second part, "/a.dds", is the target.
            pending_.erase(s);
            const Reply r = owner_.answer(line.value(1));
            QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Not Found") +
                              "\r\nContent-Type: " + r.contentType + "\r\nContent-Description: " + r.description +
                              "\r\nXDODS-Server: dods/3.2\r\nContent-Length: " + QByteArray::number(r.body.size()) +
                              "\r\nConnection: close\r\n\r\n";
            s->write(head + r.body);
            // Qt sends what is still waiting to be written before it closes; the disconnected
            // signal then deletes the socket.
            s->disconnectFromHost();
        });
    }

    DapFixtureServer& owner_;
    std::promise<quint16>* ready_ = nullptr;
    quint16 port_ = 0;
    std::map<QTcpSocket*, QByteArray> pending_;
};

DapFixtureServer::DapFixtureServer() : thread_(std::make_unique<Thread>(*this))
{
    // Started in the body and not in the initializer list: the thread uses mutex_ and datasets_,
    // which are declared after thread_ and exist only by now.
    thread_->startListening();
}

DapFixtureServer::~DapFixtureServer()
{
    // quit() ends the event loop, and wait() holds the destruction of the members until no
    // answer() can be running.
    thread_->quit();
    thread_->wait();
}

void DapFixtureServer::publish(const QString& path, const FixtureFile& file)
{
    // Stores a copy, so the caller's file may change or go away; publishing the same path again
    // replaces the dataset.
    const std::lock_guard lock(mutex_);
    datasets_[path] = file;
}

QString DapFixtureServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(thread_->port());
}

QStringList DapFixtureServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

DapFixtureServer::Reply DapFixtureServer::answer(const QByteArray& target)
{
    const std::lock_guard lock(mutex_);
    // Logged before the lookup, so requests that end in a 404 are listed as well.
    requests_ << QString::fromUtf8(target);
    const qsizetype q = target.indexOf('?');
    const QString path = QString::fromUtf8(q < 0 ? target : target.left(q));
    const QByteArray constraint = QUrl::fromPercentEncoding(q < 0 ? QByteArray() : target.mid(q + 1)).toUtf8();
    const QString suffix = path.section('.', -1);
    // "/d/x.nc.dds" splits at the last dot into the suffix "dds" and the dataset path "/d/x.nc".
    const auto dataset = datasets_.find(path.left(path.size() - suffix.size() - 1));
    Reply r;
    // A path without a dot is its own suffix, which makes the length above -1, and left(-1)
    // returns the whole path. Without the second test a bare dataset path would count as found.
    if (dataset == datasets_.end() || !path.contains('.'))
        return r;
    const FixtureFile& f = dataset->second;
    const QByteArray name = datasetName(dataset->first);
    try {
        if (suffix == QLatin1String("dds")) {
            QByteArray dds = "Dataset {\n";
            for (const FixtureVar& v : f.vars)
                dds += declaration(f, v, nullptr);
            r = {200, "text/plain", "dods_dds", dds + "} " + name + ";\n"};
        } else if (suffix == QLatin1String("das")) {
            r = {200, "text/plain", "dods_das", das(f)};
        } else if (suffix == QLatin1String("dods")) {
            QByteArray dds = "Dataset {\n", data;
            std::vector<std::pair<const FixtureVar*, std::vector<Range>>> wanted;
            const QList<QByteArray> items =
                constraint.trimmed().isEmpty() ? QList<QByteArray>() : constraint.split(',');
            // Without a constraint all variables are wanted; their empty ranges are filled with
            // the whole dimensions further down.
            if (items.isEmpty())
                for (const FixtureVar& v : f.vars)
                    wanted.push_back({&v, {}});
            for (const QByteArray& item : items) {
                const auto [var, slabs] = projection(item);
                const FixtureVar* v = findVar(f, var);
                // One unknown variable refuses the whole request: r still holds its default 404.
                if (!v)
                    return r;
                wanted.push_back({v, {}});
                for (size_t d = 0; d < v->dims.size(); ++d) {
                    const size_t size = dimSize(f, v->dims[d]);
                    // Dimensions without a slab of their own are sent whole, so "t[0]" on two
                    // dimensions takes index 0 of the first and all of the second.
                    wanted.back().second.push_back(d < slabs.size() ? range(slabs[d], size) : Range{0, 1, size - 1});
                }
            }
            for (auto& [v, ranges] : wanted) {
                if (ranges.empty())
                    for (const std::string& d : v->dims)
                        ranges.push_back(Range{0, 1, dimSize(f, d) - 1});
                dds += declaration(f, *v, &ranges);
                putSlab(data, f, *v, ranges);
            }
            r = {200, "application/octet-stream", "dods_data", dds + "} " + name + ";\nData:\n" + data};
        }
    } catch (const std::exception&) {
        // Back to the default 404 with no body, for instance when a variable names a dimension the
        // dataset lacks.
        r = {};
    }
    return r;
}

} // namespace corvane::test
