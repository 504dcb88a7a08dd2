/*
 * Wraps one netCDF dataset and turns its time axis and coordinates into instants and text. Each
 * library call goes through netcdfApi(), which holds the process-wide lock for that one
 * expression, and a refused call becomes either an exception or an "absent" result. readAxis
 * builds on the smaller queries (name, dimensions, length, fill values) and checks values as they
 * arrive. For a time axis, diasPorUnidade and referenciaDasUnidades interpret the units text, and
 * instantesDoEixo combines their results with the values read.
 */
#include "NetcdfFile.h"

#include "DataPrograma.h"
#include "NetCdfHeaderCheck.h"
#include "NetcdfAccess.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "u_str.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace corvane::netcdf {

QString textoFalhaAbertura(const QString& path)
{
    return QString("Não foi possível abrir o arquivo %1.").arg(path);
}

QString textoEixoInvalido(const QString& path, const QString& variable)
{
    // The two-argument form of arg replaces both markers in one pass, so a "%2" inside the path is
    // left as it is.
    return QString("O arquivo %1 tem valores inválidos na variável %2.").arg(path, variable);
}

QString textoSemEixo(const QString& path, const QString& axis)
{
    return QString("O arquivo %1 não tem o eixo %2.").arg(path, axis);
}

QString textoEixoLongo(const QString& path, const QString& variable, size_t length)
{
    return QString("O arquivo %1 declara %2 valores na variável %3, mais do que um eixo pode ter.")
        .arg(path)
        .arg(static_cast<qulonglong>(length))
        .arg(variable);
}

// An exception leaving a destructor would end the program. close() can still raise if the binding
// is emptied between its test and its call.
NcDataset::~NcDataset()
{
    try {
        close();
    } catch (...) {
        // The library was released under us: nothing left to close.
    }
}

namespace {

// A local netCDF classic file is checked before the library parses it: a
// damaged header can make netCDF-C read past its buffers. netCDF-4 files and
// remote addresses go to the library as they are.
bool classicoDanificado(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false; // the library says it cannot open it
    // A classic file starts with "CDF" and a version byte of 1, 2 or 5. Fewer than four bytes, or
    // another signature such as the HDF5 one of netCDF-4, gives false and leaves the verdict to
    // the library.
    const QByteArray magic = f.read(4);
    const bool classico = magic.size() == 4 && magic.startsWith("CDF") &&
                          (magic[3] == '\x01' || magic[3] == '\x02' || magic[3] == '\x05');
    return classico && !netcdfpacket::classicFileProblem(path).isEmpty();
}

} // namespace

void NcDataset::open(const QString& path)
{
    close();
    if (classicoDanificado(path))
        throw ComponentError(textoFalhaAbertura(path));
    int id = -1;
    const QByteArray utf8 = path.toUtf8();
    // The lock ends with this statement, so the failure below is raised without holding it.
    const int status = netcdfApi()->nc_open(utf8.constData(), NC_NOWRITE, &id);
    if (status != NC_NOERR)
        throw ComponentError(textoFalhaAbertura(path));
    // Set only after success: a refused open leaves the dataset closed, with id_ at -1 from the
    // close() above.
    id_ = id;
    path_ = path;
}

void NcDataset::close()
{
    if (id_ < 0)
        return;
    const int id = id_;
    // The id is forgotten before the library is called, so a call that raises cannot lead to a
    // second close of the same id.
    id_ = -1;
    // With the binding emptied or released there is no routine to call, and the id is simply
    // dropped.
    if (netcdfCarregada())
        netcdfApi()->nc_close(id);
}

// Callers evaluate this inside the expression that holds the netCDF lock. The mutex is not
// recursive, so calling the library from here would deadlock.
void NcDataset::check(int status) const
{
    if (status != NC_NOERR)
        throw ComponentError(textoFalhaAbertura(path_));
}

int NcDataset::variableCount() const
{
    int ndims = 0, nvars = 0, natts = 0, unlimited = 0;
    check(netcdfApi()->nc_inq(id_, &ndims, &nvars, &natts, &unlimited));
    return nvars;
}

std::vector<int> NcDataset::variableIds() const
{
    // variableCount() takes and releases the lock in its own statement, before the next call takes
    // it again.
    std::vector<int> ids(static_cast<size_t>(variableCount()));
    int n = 0;
    check(netcdfApi()->nc_inq_varids(id_, &n, ids.data()));
    ids.resize(static_cast<size_t>(n));
    return ids;
}

QString NcDataset::variableName(int var) const
{
    // The library writes the name and dimension ids with no regard to buffer size, so both arrays
    // have the largest size it allows, plus one byte for the terminator.
    char name[NC_MAX_NAME + 1] = {};
    nc_type type = 0;
    int rank = 0, natts = 0;
    int dims[NC_MAX_VAR_DIMS] = {};
    check(netcdfApi()->nc_inq_var(id_, var, name, &type, &rank, dims, &natts));
    return QString::fromUtf8(name);
}

int NcDataset::variableRank(int var) const
{
    int rank = 0;
    check(netcdfApi()->nc_inq_varndims(id_, var, &rank));
    return rank;
}

int NcDataset::variableType(int var) const
{
    char name[NC_MAX_NAME + 1] = {};
    nc_type type = 0;
    int rank = 0, natts = 0;
    int dims[NC_MAX_VAR_DIMS] = {};
    check(netcdfApi()->nc_inq_var(id_, var, name, &type, &rank, dims, &natts));
    return type;
}

std::vector<int> NcDataset::variableDims(int var) const
{
    char name[NC_MAX_NAME + 1] = {};
    nc_type type = 0;
    int rank = 0, natts = 0;
    int dims[NC_MAX_VAR_DIMS] = {};
    check(netcdfApi()->nc_inq_var(id_, var, name, &type, &rank, dims, &natts));
    // Only the first rank entries were written; a scalar variable gives an empty vector.
    return std::vector<int>(dims, dims + rank);
}

int NcDataset::variableId(const QString& name) const
{
    int var = -1;
    const QByteArray utf8 = name.toUtf8();
    // A failed lookup is an ordinary answer here, so the status is turned into -1 instead of going
    // through check().
    return netcdfApi()->nc_inq_varid(id_, utf8.constData(), &var) == NC_NOERR ? var : -1;
}

int NcDataset::dimensionId(const QString& name) const
{
    int dim = -1;
    const QByteArray utf8 = name.toUtf8();
    return netcdfApi()->nc_inq_dimid(id_, utf8.constData(), &dim) == NC_NOERR ? dim : -1;
}

size_t NcDataset::dimensionLength(int dim) const
{
    size_t len = 0;
    check(netcdfApi()->nc_inq_dimlen(id_, dim, &len));
    return len;
}

std::optional<QString> NcDataset::textAttribute(int var, const char* name) const
{
    size_t len = 0;
    if (netcdfApi()->nc_inq_attlen(id_, var, name, &len) != NC_NOERR)
        return std::nullopt;
    // netCDF text attributes carry no terminator of their own, hence the extra zero byte. A stored
    // "m\0" has length 2 and comes out as "m".
    std::string text(len + 1, '\0');
    if (netcdfApi()->nc_get_att_text(id_, var, name, text.data()) != NC_NOERR)
        return std::nullopt;
    text.resize(len);
    // Some writers count the terminating zero in the length.
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return QString::fromUtf8(text.c_str());
}

std::optional<double> NcDataset::doubleAttribute(int var, const char* name) const
{
    size_t len = 0;
    if (netcdfApi()->nc_inq_attlen(id_, var, name, &len) != NC_NOERR || len == 0)
        return std::nullopt;
    // The library writes all the values of the attribute, so the buffer must hold len of them
    // although only the first is returned. A text attribute is refused by the numeric read and
    // gives nullopt.
    std::vector<double> values(len);
    if (netcdfApi()->nc_get_att_double(id_, var, name, values.data()) != NC_NOERR)
        return std::nullopt;
    return values[0];
}

namespace {

// What the library gives for values never written, by type.
std::optional<double> preenchimentoPadrao(int type)
{
    // clang-format off
    switch (type) {
    case NC_BYTE: return NC_FILL_BYTE;
    case NC_SHORT: return NC_FILL_SHORT;
    case NC_INT: return NC_FILL_INT;
    case NC_FLOAT: return NC_FILL_FLOAT;
    case NC_DOUBLE: return NC_FILL_DOUBLE;
    case NC_UBYTE: return NC_FILL_UBYTE;
    case NC_USHORT: return NC_FILL_USHORT;
    case NC_UINT: return NC_FILL_UINT;
    // A double is exact only up to 2^53, so the 64-bit fills are rounded here. Data read as double
    // is rounded too, which lets the equality test in readAxis still match.
    case NC_INT64: return static_cast<double>(NC_FILL_INT64);
    case NC_UINT64: return static_cast<double>(NC_FILL_UINT64);
    // Characters, strings and user-defined types have no numeric default, so fillValues adds none
    // for them.
    default: return std::nullopt;
    }
    // clang-format on
}

} // namespace

// The type's default is used only when no numeric `_FillValue` can be read; `missing_value` is
// added independently. The result therefore holds zero to two values, possibly equal.
std::vector<double> NcDataset::fillValues(int var) const
{
    std::vector<double> out;
    if (const std::optional<double> fill = doubleAttribute(var, "_FillValue"))
        out.push_back(*fill);
    else if (const std::optional<double> fill = preenchimentoPadrao(variableType(var)))
        out.push_back(*fill);
    if (const std::optional<double> missing = doubleAttribute(var, "missing_value"))
        out.push_back(*missing);
    return out;
}

namespace {

// Values of an axis read at once: a few hundred kilobytes.
constexpr size_t kBlocoEixo = 32768;

// Comparisons with NaN are false and infinities exceed the limits, so non-finite values fail in
// each case. This also covers a NaN fill value, which the equality search in readAxis could not
// find.
bool dentroDaFaixa(double v, Eixo eixo)
{
    switch (eixo) {
    case Eixo::Latitude:
        return std::abs(v) <= 90.0;
    case Eixo::Longitude:
        return std::abs(v) <= 360.0;
    default:
        return std::isfinite(v);
    }
}

} // namespace

// Rank and length are checked before any value is read. An axis of length zero skips the loop and
// returns an empty vector without raising, so a caller that needs values has to test for that.
std::vector<double> NcDataset::readAxis(int var, Eixo eixo, const QString& falhaLeitura) const
{
    const QString name = variableName(var);
    const std::vector<int> dims = variableDims(var);
    if (dims.size() != 1)
        throw ComponentError(textoEixoInvalido(path_, name));
    const size_t len = dimensionLength(dims[0]);
    if (len > kMaxValoresEixo)
        throw ComponentError(textoEixoLongo(path_, name, len));
    const std::vector<double> fills = fillValues(var);
    // The direction is set by the first two values; every later step keeps it.
    int direction = 0;
    std::vector<double> values;
    // An axis of 70000 values is read as blocks of 32768, 32768 and 4464. The vector grows with
    // each block, so a file that declares far more than it can deliver fails before the whole size
    // is allocated.
    for (size_t first = 0; first < len; first += kBlocoEixo) {
        const size_t count = std::min(kBlocoEixo, len - first);
        values.resize(first + count);
        // Passing the address of a single start and a single count is valid only because the rank
        // was checked to be 1.
        if (netcdfApi()->nc_get_vara_double(id_, var, &first, &count, values.data() + first) != NC_NOERR)
            throw ComponentError(falhaLeitura.isEmpty() ? textoFalhaAbertura(path_) : falhaLeitura);
        for (size_t i = first; i < first + count; ++i) {
            const double v = values[i];
            if (!dentroDaFaixa(v, eixo) || std::find(fills.begin(), fills.end(), v) != fills.end())
                throw ComponentError(textoEixoInvalido(path_, name));
            if (i == 0)
                continue;
            // Earlier blocks stay in values, so the first value of a block is compared with the
            // last of the one before. For 10, 9, 9 the steps are -1 and 0, and the second one
            // raises.
            const int step = v > values[i - 1] ? 1 : v < values[i - 1] ? -1 : 0;
            if (direction == 0)
                direction = step;
            if (step == 0 || step != direction || (eixo == Eixo::Tempo && step < 0))
                throw ComponentError(textoEixoInvalido(path_, name));
        }
    }
    return values;
}

// The result 0 marks an unknown unit and has to be tested by the caller: passed on to
// instantesDoEixo, it would place every value at the reference instant.
double diasPorUnidade(const QString& units)
{
    const QString u = units.toUpper();
    if (u.contains("HOURS SINCE"))
        return 1.0 / 24.0;
    if (u.contains("MINUTES SINCE"))
        return 1.0 / 1440.0;
    if (u.contains("SECONDS SINCE"))
        return 1.0 / 86400.0;
    return 0;
}

QDateTime referenciaDasUnidades(const QString& units)
{
    // "since" then year-month-day, optionally hour:minute:seconds (the seconds
    // may carry decimals, which are dropped).
    static const QRegularExpression re(
        R"(since\s+(\d{1,4})-(\d{1,2})-(\d{1,2})(?:[T ]+(\d{1,2})(?::(\d{1,2})(?::(\d{1,2})(?:[.,]\d*)?)?)?)?)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(units);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that did not match are empty and toInt() gives 0 for them, so a units text with only
    // a date means midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

std::vector<QDateTime> instantesDoEixo(const std::vector<double>& values, double perUnit, const QDateTime& reference,
                                       const QString& path, const QString& variable)
{
    // Beyond some 300,000 years either way no instant is representable at all.
    constexpr double kMaxMs = 1e16;
    static const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    static const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    std::vector<QDateTime> times;
    times.reserve(values.size());
    for (double v : values) {
        // With hours (1/24), a value of 1.5 gives 5400000 ms, one hour and a half after the
        // reference.
        const double ms = v * perUnit * 86400000.0;
        // Written as a negated "less than" so that NaN is refused too. The limit also keeps
        // llround within 64 bits.
        if (!(std::abs(ms) < kMaxMs))
            throw ComponentError(textoEixoInvalido(path, variable));
        // 1/24 and the like are not exact in binary; rounding brings the product back to the whole
        // millisecond.
        const QDateTime t = reference.addMSecs(std::llround(ms));
        if (t < first || t > last)
            throw ComponentError(textoEixoInvalido(path, variable));
        times.push_back(t);
    }
    return times;
}

QString textoCoordenada(const QString& pattern, double value)
{
    // The pattern pads to its width and the trim removes the padding: -23.5 under "%12.4f" becomes
    // "-23.5000" where the decimal separator is a point.
    return AllTrim(Format(pattern, {value}, FormatSettings()));
}

QString textoInstante(const QDateTime& t)
{
    return TextoDataPrograma(t, true, true);
}

} // namespace corvane::netcdf
