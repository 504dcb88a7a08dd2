/*
 * Walks the header of a netCDF classic file and works out where the data of its variables must
 * end, so that a file shorter than its header claims is refused with a text for the user.
 * HeaderReader keeps a cursor over the bytes fetched so far, and readHeader drives it in the fixed
 * order of the format: record count, dimensions, attributes, variables. Offsets are compared with
 * the file size after the last variable, since the record size depends on all of them. Failures
 * inside the walk are thrown and turned into the returned text by readHeader.
 */
#include "NetCdfHeaderCheck.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace corvane::netcdfpacket {

namespace {

// Thrown when the header itself runs past the end of the file. Its text is not shown: readHeader
// catches the type and returns its own message.
struct Truncated : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A size product or sum that does not fit in 64 bits: no file that short
// can hold that much data.
struct TooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The builtin returns true when the result wraps in 64 bits, so a wrapped size is never returned.
// Sizes taken from the header go through here and sum before they are compared with the file size.
std::uint64_t product(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw TooLarge("size");
    return r;
}

std::uint64_t sum(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw TooLarge("size");
    return r;
}

// The 8-byte signature of an HDF5 file, which netCDF-4 files are.
bool isHdf5(const QByteArray& head)
{
    return head.startsWith("\x89HDF\r\n\x1a\n");
}

// Big-endian reads over the start of the file, fetched in blocks as needed.
class HeaderReader {
public:
    // `head`: the bytes from the start of the file already read, the file
    // standing after them.
    HeaderReader(QFile& file, int version, const QByteArray& head)
        : file_(file),
          size_(static_cast<std::uint64_t>(file.size())),
          wide_(version == 5),
          offsets64_(version != 1),
          buffer_(head)
    {
    }

    std::uint64_t u32() { return fetch(4); }
    std::uint64_t count() { return wide_ ? fetch(8) : fetch(4); } // nelems, dim length, vsize
    std::uint64_t offset() { return offsets64_ ? fetch(8) : fetch(4); }
    void skip(std::uint64_t bytes)
    {
        // Refusing a skip longer than the whole file keeps pos_ + bytes from wrapping, and stops
        // need from reading on for a length the file cannot hold.
        if (bytes > size_)
            throw Truncated("header");
        need(pos_ + bytes);
        pos_ += bytes;
    }
    void skipName() { skip(padded(count())); }
    QByteArray name()
    {
        // The length counts the name's own bytes, but the cursor must move over the padding too.
        // skip has brought the bytes into buffer_ by the time mid copies them.
        const std::uint64_t n = count();
        const std::uint64_t start = pos_;
        skip(padded(n));
        return buffer_.mid(static_cast<qsizetype>(start), static_cast<qsizetype>(n));
    }
    std::uint64_t position() const { return pos_; }
    std::uint64_t fileSize() const { return size_; }

    // Rounds up to a multiple of 4, as names, attribute values and record slots are aligned in the
    // file: 5 gives 8, 8 stays 8, 0 stays 0.
    static std::uint64_t padded(std::uint64_t n) { return sum(n, 3) / 4 * 4; }

private:
    std::uint64_t fetch(int bytes)
    {
        need(pos_ + bytes);
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | static_cast<unsigned char>(buffer_[pos_ + i]);
        pos_ += bytes;
        return v;
    }
    void need(std::uint64_t end)
    {
        // Blocks are appended and nothing is dropped, so buffer_ starts at file offset 0 and pos_
        // serves both as file position and as index into it. An empty read means the file ended
        // first.
        while (end > static_cast<std::uint64_t>(buffer_.size())) {
            const QByteArray more = file_.read(4 * 1024);
            if (more.isEmpty())
                throw Truncated("header");
            buffer_.append(more);
        }
    }

    QFile& file_;
    std::uint64_t size_; // asked of the system once: every name and value is measured by it
    bool wide_;
    bool offsets64_;
    QByteArray buffer_;
    std::uint64_t pos_ = 0;
};

// Bytes per value for a netCDF type code, 0 for an unknown one, which the callers report as
// invalid. Codes 7 to 11 pass here, but rowCount and inspect in the packet code refuse them as
// columns.
std::uint64_t typeSize(std::uint64_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 7:
        return 1; // byte, char, ubyte
    case 3:
    case 8:
        return 2; // short, ushort
    case 4:
    case 5:
    case 9:
        return 4; // int, float, uint
    case 6:
    case 10:
    case 11:
        return 8; // double, int64, uint64
    default:
        return 0;
    }
}

void skipAttributes(HeaderReader& h)
{
    const std::uint64_t tag = h.u32();
    const std::uint64_t n = h.count();
    // An absent list is written as a zero tag and a zero count; readHeader treats the dimension
    // and variable lists the same way.
    if (tag == 0 && n == 0)
        return;
    if (tag != 0x0C)
        throw std::runtime_error("lista de atributos inválida");
    // The count needs no bound of its own: each round consumes header bytes, so a count that is
    // too large ends in Truncated.
    for (std::uint64_t i = 0; i < n; ++i) {
        h.skipName();
        const std::uint64_t size = typeSize(h.u32());
        if (size == 0)
            throw std::runtime_error("tipo de atributo inválido");
        const std::uint64_t values = h.count();
        if (values > h.fileSize())
            throw Truncated("header");
        h.skip(HeaderReader::padded(product(values, size)));
    }
}

// What the bounds check needs of a variable, kept until the whole list is read because the record
// size sums over all record variables.
struct Var {
    bool record = false;
    std::uint64_t bytes = 0; // data of one record (or of the whole variable)
    std::uint64_t vsize = 0;
    std::uint64_t begin = 0;
};

} // namespace

namespace {

// The header of the open file `file` into `out`; why it cannot be taken
// (empty when it can).
QString readHeader(QFile& file, QByteArray head, ClassicHeader& out)
{
    // A caller may pass fewer than 8 bytes; the HDF5 signature needs 8 to match. A shorter file
    // simply yields a shorter magic, which the size test below handles before at(3) is used.
    if (head.size() < 8)
        head.append(file.read(8 - head.size()));
    const QByteArray magic = head.left(8);
    if (isHdf5(magic))
        return QStringLiteral(
            "é um arquivo netCDF-4 (HDF5), formato que o programa não lê; "
            "grave-o como netCDF clássico");
    if (magic.size() < 4)
        return QStringLiteral("o cabeçalho está incompleto");
    if (!magic.startsWith("CDF"))
        return QStringLiteral("não é um arquivo netCDF clássico");
    const int version = magic.at(3);
    if (version != 1 && version != 2 && version != 5)
        return QStringLiteral("versão de netCDF desconhecida");
    try {
        HeaderReader h(file, version, head);
        h.skip(4);
        // The library takes the record count as it stands, the all-ones
        // "streaming" value included, and sizes its reads by it.
        const std::uint64_t numrecs = h.count();

        std::vector<std::uint64_t> dims;
        std::uint64_t tag = h.u32();
        std::uint64_t n = h.count();
        if (!(tag == 0 && n == 0)) {
            if (tag != 0x0A || n > h.fileSize())
                return QStringLiteral("lista de dimensões inválida");
            for (std::uint64_t i = 0; i < n; ++i) {
                h.skipName();
                dims.push_back(h.count());
            }
        }
        skipAttributes(h);

        std::vector<Var> vars;
        tag = h.u32();
        n = h.count();
        if (!(tag == 0 && n == 0)) {
            if (tag != 0x0B || n > h.fileSize())
                return QStringLiteral("lista de variáveis inválida");
            for (std::uint64_t i = 0; i < n; ++i) {
                ClassicVariable shape;
                shape.name = QString::fromUtf8(h.name());
                const std::uint64_t rank = h.count();
                // 1024 is also netCDF's NC_MAX_VAR_DIMS, the length of the array that inspect
                // hands to the library for the dimension ids.
                if (rank > 1024)
                    return QStringLiteral("variável com dimensões demais");
                Var v;
                std::uint64_t values = 1;
                for (std::uint64_t k = 0; k < rank; ++k) {
                    const std::uint64_t id = h.count();
                    if (id >= dims.size())
                        return QStringLiteral("dimensão inexistente");
                    // The unlimited dimension is stored with length 0 and counts as the row only
                    // in first place. With dimensions row = 0 and chars12 = 12, a variable (row,
                    // chars12) becomes a record variable with values = 12 and inner = {12}.
                    if (k == 0 && dims[id] == 0)
                        v.record = true;
                    else {
                        values = product(values, dims[id]);
                        shape.inner.push_back(dims[id]);
                    }
                }
                // A value takes at least one byte, so more values than file bytes cannot be
                // stored. A record variable without records stores nothing and is let through.
                if (values > h.fileSize() && (!v.record || numrecs > 0))
                    return QStringLiteral("o arquivo está incompleto");
                skipAttributes(h);
                const std::uint64_t type = h.u32();
                const std::uint64_t size = typeSize(type);
                if (size == 0)
                    return QStringLiteral("tipo de variável inválido");
                v.bytes = product(values, size);
                v.vsize = h.count();
                v.begin = h.offset();
                vars.push_back(v);
                shape.record = v.record;
                shape.type = static_cast<int>(type);
                shape.recordBytes = v.bytes;
                out.variables.push_back(std::move(shape));
            }
        }
        out.records = numrecs;
        out.fileSize = h.fileSize();
        out.hasRecordDimension = std::find(dims.begin(), dims.end(), 0) != dims.end();

        const std::uint64_t headerEnd = h.position();
        const std::uint64_t fileSize = h.fileSize();
        std::uint64_t records = 0, recordSize = 0;
        for (const Var& v : vars)
            if (v.record) {
                ++records;
                recordSize = sum(recordSize, HeaderReader::padded(v.bytes));
            }
        // With a single record variable the format packs records without padding: a lone short
        // column takes 2 bytes a row, not 4.
        if (records == 1)
            for (const Var& v : vars)
                if (v.record)
                    recordSize = v.bytes;
        for (const Var& v : vars) {
            if (v.begin < headerEnd)
                return QStringLiteral("cabeçalho inválido");
            // Without records the record variables' offsets may lie past the
            // end of the file: nothing of them is stored.
            if (v.record && numrecs == 0)
                continue;
            // The last record ends after the variable's own bytes, without trailing padding. With
            // 3 records, a double at 200 and a short at 208, recordSize is 8 + 4 = 12 and the
            // short ends at 208 + 2 * 12 + 2 = 234.
            std::uint64_t end = v.begin;
            if (!v.record)
                end = sum(end, v.bytes);
            else if (numrecs > 0)
                end = sum(end, sum(product(numrecs - 1, recordSize), v.bytes));
            if (end > fileSize)
                return QStringLiteral("o arquivo está incompleto (%1 bytes, esperados %2)").arg(fileSize).arg(end);
        }
    } catch (const Truncated&) {
        // The two specific types derive from std::runtime_error, so they must be caught before
        // std::exception. The last handler passes on the texts thrown by skipAttributes, which are
        // written for the user.
        return QStringLiteral("o cabeçalho está incompleto");
    } catch (const TooLarge&) {
        return QStringLiteral("o arquivo está incompleto (o cabeçalho declara mais dados do que cabem nele)");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

QString classicFileProblem(const QString& path)
{
    ClassicHeader header;
    return classicHeader(path, header);
}

QString classicHeader(const QString& path, ClassicHeader& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("não foi possível abrir o arquivo (%1)").arg(file.errorString());
    return classicHeader(file, file.read(4 * 1024), out);
}

QString classicHeader(QFile& file, const QByteArray& head, ClassicHeader& out)
{
    // Variables are appended while the header is read, so a reused `out` would otherwise keep
    // those of an earlier file.
    out = ClassicHeader();
    return readHeader(file, head, out);
}

} // namespace corvane::netcdfpacket
