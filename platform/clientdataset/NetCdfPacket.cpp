/*
 * Stores a CdsTable as a netCDF classic file, one record variable per column and one record per
 * row, and reads it back whole, by layout, by row count or by chosen rows. Opening goes through
 * openChecked, which vets the header before the library sees the file, and then inspect, which
 * maps variables to fields and bounds the row count before memory is allocated by it. Writing
 * defines the columns, then fills them in a partial file that replaces the target at the end.
 * Routines that call the library on a file hold libraryLock, which is not recursive, so they must
 * not call one another while holding it.
 */
#include "NetCdfPacket.h"

#include "NetCdfHeaderCheck.h"
#include "PartialFile.h"

#include <QFile>
#include <QFileInfo>

#include <netcdf.h>

#include <dlfcn.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>

namespace corvane::netcdfpacket {

// Columns are read and written without translating empty values, and readRows compares against the
// NC_FILL constants. If these pairs differed, empty cells would come back as ordinary numbers.
static_assert(kEmptyDouble == NC_FILL_DOUBLE);
static_assert(kEmptySmallInt == NC_FILL_SHORT);
static_assert(kEmptyInteger == NC_FILL_INT);

namespace {

// Also reserved in variableNames, so no column variable shares the name of the row dimension.
constexpr const char* kRowDim = "row";
// Holds the field's real name, since the variable name is reduced to ASCII letters, digits and
// underscores and may carry a suffix.
constexpr const char* kNameAttr = "cds_name";
// DateTime and Double columns are both NC_DOUBLE in the file; this attribute is what tells them
// apart on reading.
constexpr const char* kTypeAttr = "cds_type";
constexpr const char* kDateTimeType = "datetime";
constexpr const char* kDateTimeUnits = "days since 1899-12-30 00:00:00";
// Tells netCDF readers (xarray, netCDF4-python) that a text column holds
// UTF-8, so they show text rather than bytes; our reader ignores it.
constexpr const char* kEncodingAttr = "_Encoding";
constexpr const char* kEncoding = "utf-8";
// The library's I/O buffer. Columns of record variables are interleaved in
// the file, so a whole-column transfer walks the whole data section once per
// column; a large buffer makes each pass a few large reads or writes.
constexpr size_t kIoBuffer = 4 * 1024 * 1024;
// The declared width of a text column stored by the text it holds (below).
constexpr const char* kWidthAttr = "cds_width";
// The widest text column stored at 4 bytes per declared character: a wider
// one (a width a few bytes of a file can declare) takes the bytes of its
// longest text, its width kept in kWidthAttr.
constexpr int kMaxFixedStringSize = 1024;
// The most bytes of one text column written in one call.
constexpr size_t kTextBlock = 16 * 1024 * 1024;

QString ncText(int status)
{
    return QString::fromUtf8(nc_strerror(status));
}

[[noreturn]] void failRead(const QString& path, const QString& why)
{
    throw ClientDataSetError(QStringLiteral("O arquivo %1 não é um arquivo de dados válido: %2").arg(path, why));
}

[[noreturn]] void failWrite(const QString& path, const QString& why)
{
    // `path` is the file the user asked for, also while the bytes go to the partial file, so the
    // message names a file the user knows.
    throw ClientDataSetError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, why));
}

// Closes the file on every path out of a routine.
class NcFile {
public:
    NcFile() = default;
    ~NcFile() { close(); }
    // Not copyable: two objects with the same id would close it twice.
    NcFile(const NcFile&) = delete;
    NcFile& operator=(const NcFile&) = delete;
    int* handle() { return &id_; }
    int id() const { return id_; }
    // Forgets the id even when nc_close fails, so a second call, from the destructor or a handler,
    // does nothing. Writers call it themselves and check the status, because closing flushes
    // buffered data and may be where a full disk shows up.
    int close()
    {
        int status = NC_NOERR;
        if (id_ >= 0)
            status = nc_close(id_);
        id_ = -1;
        return status;
    }

private:
    int id_ = -1;
};

int charsPerValue(const FieldDef& def)
{
    // A UTF-8 character takes at most 4 bytes. A size of 0 counts as 1, so the text dimension is
    // never given length 0, which netCDF would take as unlimited. kMaxStringSize keeps the product
    // within an int.
    return 4 * std::max(def.size, 1);
}

bool storedByText(const FieldDef& def)
{
    return def.type == FieldType::String && def.size > kMaxFixedStringSize;
}

// The bytes a row of a text column takes in a new file: 4 per declared
// character, or for a wide column its longest text's, in whole characters of 4.
size_t storedChars(const CdsColumn& c)
{
    if (!storedByText(c.def))
        return static_cast<size_t>(charsPerValue(c.def));
    // Starts at 1 so a column without text still gets 4 bytes. A longest text of 1025 bytes gives
    // (1025 + 3) / 4 * 4 = 1028, far below the 8000 that a declared width of 2000 would take.
    size_t longest = 1;
    for (const std::string& s : c.strings)
        longest = std::max(longest, s.size());
    return std::min<size_t>((longest + 3) / 4 * 4, static_cast<size_t>(charsPerValue(c.def)));
}

nc_type ncType(FieldType type)
{
    switch (type) {
    case FieldType::Double:
    case FieldType::DateTime:
        return NC_DOUBLE;
    case FieldType::SmallInt:
        return NC_SHORT;
    case FieldType::Integer:
        return NC_INT;
    case FieldType::String:
        return NC_CHAR;
    }
    return NC_DOUBLE;
}

// Reads a text attribute; `present` becomes false when it is missing, of another type or
// unreadable. One of length 0 is present and empty, so a field with an empty name does not come
// back under its variable's name. Trailing NULs, which some writers store, are cut.
std::string textAttribute(int nc, int var, const char* name, bool* present)
{
    nc_type type;
    size_t len = 0;
    *present = nc_inq_att(nc, var, name, &type, &len) == NC_NOERR && type == NC_CHAR;
    if (!*present)
        return {};
    std::string value(len, '\0');
    if (len > 0 && nc_get_att_text(nc, var, name, value.data()) != NC_NOERR) {
        *present = false;
        return {};
    }
    while (!value.empty() && value.back() == '\0')
        value.pop_back();
    return value;
}

// What a variable of a file means as a column.
struct VarInfo {
    int id = 0;
    nc_type type = NC_DOUBLE;
    // Length of the second dimension of an NC_CHAR variable; 0 for the other types.
    size_t charLen = 0;
    FieldDef def;

    // Bytes one row of the column takes in the file.
    size_t rowBytes() const
    {
        switch (type) {
        case NC_BYTE:
            return 1;
        case NC_CHAR:
            return charLen;
        case NC_SHORT:
            return 2;
        case NC_INT:
        case NC_FLOAT:
            return 4;
        default:
            return 8;
        }
    }
};

// Every row of a classic file is stored in it, so the file's length bounds
// the row count a header may claim; checked before anything is allocated
// by it. A column of zero-byte rows still costs memory per row: it counts
// as one byte.
void checkRowCount(const QString& path, const std::vector<VarInfo>& vars, size_t rows)
{
    const auto fileSize = static_cast<std::uint64_t>(QFileInfo(path).size());
    std::uint64_t widest = 1;
    // The widest column alone sets the bound, which needs no sum and cannot wrap. A 100-byte file
    // with a double column can hold at most 100 / 8 = 12 rows.
    for (const VarInfo& v : vars)
        widest = std::max<std::uint64_t>(widest, v.rowBytes());
    if (rows > fileSize / widest)
        failRead(path, QStringLiteral("o arquivo está incompleto (%1 linhas declaradas em %2 bytes)")
                           .arg(static_cast<qulonglong>(rows))
                           .arg(static_cast<qulonglong>(fileSize)));
}

// Turns the variables of an open file into columns, in file order, and refuses a file with any
// variable that is not one: the first dimension must be the unlimited one, with a second only for
// text. `rows` must not be null; it receives the row count and is read again for the final check.
std::vector<VarInfo> inspect(int nc, const QString& path, size_t* rows)
{
    int ndims = 0, nvars = 0, natts = 0, unlimited = -1;
    int status = nc_inq(nc, &ndims, &nvars, &natts, &unlimited);
    if (status != NC_NOERR)
        failRead(path, ncText(status));
    if (unlimited < 0)
        failRead(path, QStringLiteral("sem a dimensão ilimitada das linhas"));
    status = nc_inq_dimlen(nc, unlimited, rows);
    if (status != NC_NOERR)
        failRead(path, ncText(status));

    std::vector<VarInfo> vars;
    for (int v = 0; v < nvars; ++v) {
        VarInfo info;
        info.id = v;
        char name[NC_MAX_NAME + 1] = {};
        int varDims = 0;
        int dimIds[NC_MAX_VAR_DIMS] = {};
        status = nc_inq_var(nc, v, name, &info.type, &varDims, dimIds, nullptr);
        if (status != NC_NOERR)
            failRead(path, ncText(status));
        const QString varName = QString::fromUtf8(name);
        if (varDims < 1 || dimIds[0] != unlimited)
            failRead(path, QStringLiteral("a variável %1 não é uma coluna").arg(varName));

        bool present = false;
        const std::string fieldName = textAttribute(nc, v, kNameAttr, &present);
        info.def.name = present ? QString::fromUtf8(fieldName) : varName;

        const bool isChar = info.type == NC_CHAR;
        if (varDims != (isChar ? 2 : 1))
            failRead(path, QStringLiteral("a variável %1 não é uma coluna").arg(varName));
        switch (info.type) {
        case NC_DOUBLE: {
            const bool dated = textAttribute(nc, v, kTypeAttr, &present) == kDateTimeType;
            info.def.type = dated ? FieldType::DateTime : FieldType::Double;
            break;
        }
        // Float and byte columns widen to the nearest field type, while info.type keeps the file's
        // type. readColumn needs that to convert the values, and appendInPlace to refuse such a
        // file.
        case NC_FLOAT:
            info.def.type = FieldType::Double;
            break;
        case NC_SHORT:
        case NC_BYTE:
            info.def.type = FieldType::SmallInt;
            break;
        case NC_INT:
            info.def.type = FieldType::Integer;
            break;
        case NC_CHAR: {
            status = nc_inq_dimlen(nc, dimIds[1], &info.charLen);
            if (status != NC_NOERR)
                failRead(path, ncText(status));
            // Must come before the cast to int below, and keeps charsPerValue within an int for
            // the size derived here.
            if (info.charLen > size_t(kMaxStringSize))
                failRead(path, QStringLiteral("a variável %1 tem textos longos demais").arg(varName));
            info.def.type = FieldType::String;
            // Our own files hold 4 bytes per character, or a wide column's
            // width in its attribute; a foreign text column counts one
            // character per byte.
            info.def.size = static_cast<int>(info.charLen % 4 == 0 ? info.charLen / 4 : info.charLen);
            int width = 0;
            nc_type widthType;
            size_t widthLen = 0;
            // The attribute counts only as a single NC_INT in the range defineColumns writes it
            // for, and not below the width the stored bytes imply. Otherwise the size derived from
            // charLen stands. Without it, a column declared 2000 wide and stored in 1028 bytes
            // would come back as 257 wide and fail sameLayout on append.
            if (nc_inq_att(nc, v, kWidthAttr, &widthType, &widthLen) == NC_NOERR && widthType == NC_INT &&
                widthLen == 1 && nc_get_att_int(nc, v, kWidthAttr, &width) == NC_NOERR && width > kMaxFixedStringSize &&
                width <= kMaxStringSize && width >= info.def.size)
                info.def.size = width;
            break;
        }
        default:
            failRead(path, QStringLiteral("a variável %1 tem um tipo não suportado").arg(varName));
        }
        vars.push_back(info);
    }
    // Comes before the return because callers allocate columns by this row count.
    checkRowCount(path, vars, *rows);
    return vars;
}

template <class T>
void replaceFill(std::vector<T>& values, int nc, int var, nc_type type, T ourEmpty)
{
    nc_type attType;
    size_t len = 0;
    // Only a single fill value of the variable's own type is used, since it is read raw into a T.
    // Text columns do not come through here; their empty value is the empty string.
    if (nc_inq_att(nc, var, "_FillValue", &attType, &len) != NC_NOERR || len != 1 || attType != type)
        return;
    T fill{};
    if (nc_get_att(nc, var, "_FillValue", &fill) != NC_NOERR || fill == ourEmpty)
        return;
    // A foreign file may mark empty cells with its own value: with a _FillValue of -999 in a
    // double column, each -999.0 becomes kEmptyDouble, which the dataset takes as empty.
    std::replace(values.begin(), values.end(), fill, ourEmpty);
}

template <class T>
void readValues(int nc, const QString& path, const VarInfo& v, size_t rows, std::vector<T>& out)
{
    out.resize(rows);
    if (rows == 0)
        return;
    const size_t start[1] = {0};
    const size_t count[1] = {rows};
    const int status = nc_get_vara(nc, v.id, start, count, out.data());
    if (status != NC_NOERR)
        failRead(path, QStringLiteral("%1 (%2)").arg(ncText(status), v.def.name));
}

CdsColumn readColumn(int nc, const QString& path, const VarInfo& v, size_t rows)
{
    CdsColumn column(v.def);
    switch (v.type) {
    case NC_DOUBLE:
        readValues(nc, path, v, rows, column.doubles);
        replaceFill(column.doubles, nc, v.id, NC_DOUBLE, kEmptyDouble);
        break;
    case NC_FLOAT: {
        std::vector<float> values;
        readValues(nc, path, v, rows, values);
        // Normalises a custom fill to the float default first, so the loop has one value to test.
        // The float default must be mapped by hand: widened to double it need not equal
        // kEmptyDouble.
        replaceFill(values, nc, v.id, NC_FLOAT, NC_FILL_FLOAT);
        column.doubles.resize(rows);
        for (size_t r = 0; r < rows; ++r)
            column.doubles[r] = values[r] == NC_FILL_FLOAT ? kEmptyDouble : values[r];
        break;
    }
    case NC_SHORT:
        readValues(nc, path, v, rows, column.shorts);
        replaceFill(column.shorts, nc, v.id, NC_SHORT, kEmptySmallInt);
        break;
    case NC_BYTE: {
        std::vector<signed char> values;
        readValues(nc, path, v, rows, values);
        replaceFill(values, nc, v.id, NC_BYTE, static_cast<signed char>(NC_FILL_BYTE));
        column.shorts.resize(rows);
        for (size_t r = 0; r < rows; ++r)
            column.shorts[r] = values[r] == NC_FILL_BYTE ? kEmptySmallInt : values[r];
        break;
    }
    case NC_INT:
        readValues(nc, path, v, rows, column.ints);
        replaceFill(column.ints, nc, v.id, NC_INT, kEmptyInteger);
        break;
    case NC_CHAR: {
        // rows * len fits: checkRowCount held it to the file's length.
        const size_t len = v.charLen;
        std::vector<char> block(rows * len);
        if (rows > 0 && len > 0) {
            const size_t start[2] = {0, 0};
            const size_t count[2] = {rows, len};
            const int status = nc_get_vara_text(nc, v.id, start, count, block.data());
            if (status != NC_NOERR)
                failRead(path, QStringLiteral("%1 (%2)").arg(ncText(status), v.def.name));
        }
        column.strings.resize(rows);
        for (size_t r = 0; r < rows; ++r) {
            const char* p = block.data() + r * len;
            // A text ends at its first NUL or, when it fills the whole width, at `len`; strnlen
            // keeps the scan inside the row, as a full row has no terminator.
            column.strings[r].assign(p, strnlen(p, len));
        }
        break;
    }
    default:
        break;
    }
    return column;
}

// The single way in for files that already exist. The header check must precede nc__open, because
// the library itself would accept a file cut short and read zeros for what is missing.
void openChecked(NcFile& file, const QString& path, int mode)
{
    if (!QFileInfo::exists(path))
        throw ClientDataSetError(QStringLiteral("O arquivo %1 não foi encontrado.").arg(path));
    const QString problem = classicFileProblem(path);
    if (!problem.isEmpty())
        failRead(path, problem);
    size_t buffer = kIoBuffer;
    const int status = nc__open(QFile::encodeName(path).constData(), mode, &buffer, file.handle());
    if (status != NC_NOERR)
        failRead(path, ncText(status));
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void check(int status, const QString& path)
{
    if (status != NC_NOERR)
        failWrite(path, ncText(status));
}

// Defines the row dimension and one variable per column while the file is in define mode, and
// fills `ids` in column order, the order putRows relies on. The caller must call nc_enddef before
// writing values.
void defineColumns(int nc, const QString& path, const std::vector<CdsColumn>& columns, std::vector<int>& ids)
{
    int rowDim = -1;
    check(nc_def_dim(nc, kRowDim, NC_UNLIMITED, &rowDim), path);
    std::vector<FieldDef> defs;
    for (const CdsColumn& c : columns)
        defs.push_back(c.def);
    const std::vector<std::string> names = variableNames(defs);
    ids.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        const FieldDef& def = columns[i].def;
        int dims[2] = {rowDim, -1};
        int ndims = 1;
        if (def.type == FieldType::String) {
            const size_t len = storedChars(columns[i]);
            const std::string dimName = "chars" + std::to_string(len);
            // Text columns of equal width share one dimension: two columns of 10 characters both
            // use chars40. Defining it a second time would fail, as the name is already in use.
            if (nc_inq_dimid(nc, dimName.c_str(), &dims[1]) != NC_NOERR)
                check(nc_def_dim(nc, dimName.c_str(), len, &dims[1]), path);
            ndims = 2;
        }
        int var = -1;
        check(nc_def_var(nc, names[i].c_str(), ncType(def.type), ndims, dims, &var), path);
        const QByteArray name = def.name.toUtf8();
        check(nc_put_att_text(nc, var, kNameAttr, static_cast<size_t>(name.size()), name.constData()), path);
        switch (def.type) {
        case FieldType::Double:
            check(nc_put_att_double(nc, var, "_FillValue", NC_DOUBLE, 1, &kEmptyDouble), path);
            break;
        case FieldType::DateTime:
            check(nc_put_att_double(nc, var, "_FillValue", NC_DOUBLE, 1, &kEmptyDouble), path);
            check(nc_put_att_text(nc, var, kTypeAttr, std::strlen(kDateTimeType), kDateTimeType), path);
            check(nc_put_att_text(nc, var, "units", std::strlen(kDateTimeUnits), kDateTimeUnits), path);
            break;
        case FieldType::SmallInt:
            check(nc_put_att_short(nc, var, "_FillValue", NC_SHORT, 1, &kEmptySmallInt), path);
            break;
        case FieldType::Integer:
            check(nc_put_att_int(nc, var, "_FillValue", NC_INT, 1, &kEmptyInteger), path);
            break;
        case FieldType::String: {
            const char fill = '\0';
            check(nc_put_att_text(nc, var, "_FillValue", 1, &fill), path);
            check(nc_put_att_text(nc, var, kEncodingAttr, std::strlen(kEncoding), kEncoding), path);
            // Needed only where the byte width no longer reveals the declared size; for narrower
            // columns inspect gets it back as charLen / 4.
            if (storedByText(def))
                check(nc_put_att_int(nc, var, kWidthAttr, NC_INT, 1, &def.size), path);
            break;
        }
        }
        ids.push_back(var);
    }
}

// Writes rows [first, last) of a text column at file rows starting at `at`,
// `len` bytes a row, in blocks of at most kTextBlock bytes (one row at least).
void putText(int nc, const QString& path, const CdsColumn& c, int id, size_t len, size_t first, size_t last, size_t at)
{
    // With 40 bytes a row a block holds 16777216 / 40 = 419430 rows. A row wider than the block
    // gives 0, raised to 1 so the loop advances.
    const size_t perBlock = std::max<size_t>(1, kTextBlock / std::max<size_t>(len, 1));
    std::vector<char> block;
    for (size_t from = first; from < last; from += perBlock) {
        const size_t n = std::min(perBlock, last - from);
        // The block is zeroed for each pass because a text shorter than `len` leaves the rest of
        // its row untouched, and those NULs are what readColumn stops at.
        block.assign(n * len, '\0');
        for (size_t r = 0; r < n; ++r) {
            const std::string& s = c.strings[from + r];
            // Cuts a text longer than the column's bytes. appendInPlace therefore checks wide
            // columns first and gives up on writing in place instead of losing the end of a text.
            std::memcpy(block.data() + r * len, s.data(), std::min(s.size(), len));
        }
        const size_t start[2] = {at + (from - first), 0};
        const size_t count[2] = {n, len};
        check(nc_put_vara_text(nc, id, start, count, block.data()), path);
    }
}

// Writes rows [first, last) of every column at file rows starting at `at`;
// `lens` holds the bytes a row of each text column takes in the file.
void putRows(int nc, const QString& path, const std::vector<CdsColumn>& columns, const std::vector<int>& ids,
             const std::vector<size_t>& lens, size_t first, size_t last, size_t at)
{
    // Besides skipping empty work, this keeps last - first, an unsigned difference, from wrapping.
    if (last <= first)
        return;
    const size_t n = last - first;
    for (size_t i = 0; i < columns.size(); ++i) {
        const CdsColumn& c = columns[i];
        size_t start[2] = {at, 0};
        // Numeric variables have one dimension, so the library reads just the first element of
        // start and count; text goes to putText, which builds its own pairs.
        size_t count[2] = {n, 0};
        switch (c.def.type) {
        case FieldType::Double:
        case FieldType::DateTime:
            check(nc_put_vara_double(nc, ids[i], start, count, c.doubles.data() + first), path);
            break;
        case FieldType::SmallInt:
            check(nc_put_vara_short(nc, ids[i], start, count, c.shorts.data() + first), path);
            break;
        case FieldType::Integer:
            check(nc_put_vara_int(nc, ids[i], start, count, c.ints.data() + first), path);
            break;
        case FieldType::String:
            putText(nc, path, c, ids[i], lens[i], first, last, at);
            break;
        }
    }
}

} // namespace

// Gives each field a distinct netCDF variable name, in field order. Bytes outside ASCII letters,
// digits and underscore become underscores, one per UTF-8 byte: "Vazão" gives "Vaz__o".
std::vector<std::string> variableNames(const std::vector<FieldDef>& fields)
{
    std::set<std::string> used{kRowDim};
    std::vector<std::string> names;
    for (const FieldDef& f : fields) {
        std::string base;
        for (char c : f.name.toUtf8().toStdString())
            base += isNameChar(c) ? c : '_';
        if (base.empty())
            base = "field";
        // Leaves 8 bytes for a suffix, so the name stays within the library's limit.
        if (base.size() > NC_MAX_NAME - 8)
            base.resize(NC_MAX_NAME - 8);
        std::string name = base;
        // Fields "a b" and "a-b" both reduce to a_b; the second becomes a_b_2. A field called
        // "row" becomes row_2, as the dimension's name is already in the set.
        for (int k = 2; used.count(name); ++k)
            name = base + "_" + std::to_string(k);
        used.insert(name);
        names.push_back(name);
    }
    return names;
}

// Columns must agree in order as well as in name and type, because append pairs them by position.
// Sizes matter only for text.
bool sameLayout(const std::vector<FieldDef>& a, const std::vector<FieldDef>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!sameFieldName(a[i].name, b[i].name) || a[i].type != b[i].type)
            return false;
        if (a[i].type == FieldType::String && a[i].size != b[i].size)
            return false;
    }
    return true;
}

CdsTable read(const QString& path)
{
    // Declared before `file`, so it is destroyed after it: the file is closed while the lock is
    // still held, even when an exception leaves the function. The other routines keep the same
    // order.
    std::lock_guard lock(libraryLock());
    NcFile file;
    openChecked(file, path, NC_NOWRITE);
    size_t rows = 0;
    const std::vector<VarInfo> vars = inspect(file.id(), path, &rows);
    CdsTable table;
    table.rows = rows;
    table.columns.reserve(vars.size());
    for (const VarInfo& v : vars)
        table.columns.push_back(readColumn(file.id(), path, v, rows));
    return table;
}

// Same checks as a full read, but no column data is loaded. `rows` must point to a valid object,
// since inspect writes the count through it.
std::vector<FieldDef> readLayout(const QString& path, std::size_t* rows)
{
    std::lock_guard lock(libraryLock());
    NcFile file;
    openChecked(file, path, NC_NOWRITE);
    std::vector<FieldDef> defs;
    for (const VarInfo& v : inspect(file.id(), path, rows))
        defs.push_back(v.def);
    return defs;
}

// Answers from the header bytes without opening the file in the library, so it takes no lock.
// `path` serves the messages only. Its rules repeat those of inspect and must change along with
// them, or a file could be counted here and refused by read.
std::size_t rowCount(const QString& path, QFile& file, const QByteArray& head)
{
    ClassicHeader header;
    const QString problem = classicHeader(file, head, header);
    if (!problem.isEmpty())
        failRead(path, problem);
    // The layout rules of `inspect`, told by the header alone.
    if (!header.hasRecordDimension)
        failRead(path, QStringLiteral("sem a dimensão ilimitada das linhas"));
    std::uint64_t widest = 1;
    for (const ClassicVariable& v : header.variables) {
        const bool isChar = v.type == NC_CHAR;
        if (!v.record || v.inner.size() != (isChar ? 1u : 0u))
            failRead(path, QStringLiteral("a variável %1 não é uma coluna").arg(v.name));
        // The classic types have the consecutive codes NC_BYTE (1) to NC_DOUBLE (6), so a range
        // test covers the types inspect accepts.
        if (v.type < NC_BYTE || v.type > NC_DOUBLE)
            failRead(path, QStringLiteral("a variável %1 tem um tipo não suportado").arg(v.name));
        if (isChar && v.inner[0] > std::uint64_t(kMaxStringSize))
            failRead(path, QStringLiteral("a variável %1 tem textos longos demais").arg(v.name));
        widest = std::max(widest, v.recordBytes);
    }
    // Dividing avoids a product that could wrap. Because widest is at least 1, an all-ones record
    // count is refused even in a file without variables.
    if (header.records > header.fileSize / widest)
        failRead(path, QStringLiteral("o arquivo está incompleto (%1 linhas declaradas em %2 bytes)")
                           .arg(static_cast<qulonglong>(header.records))
                           .arg(static_cast<qulonglong>(header.fileSize)));
    return static_cast<std::size_t>(header.records);
}

void write(const QString& path, const CdsTable& table)
{
    // The new content goes to a partial file, so an error before the commit leaves an existing
    // file at `path` as it was.
    const QString temp = partialFileName(path);
    std::lock_guard lock(libraryLock());
    {
        NcFile file;
        size_t buffer = kIoBuffer;
        int status =
            nc__create(QFile::encodeName(temp).constData(), NC_CLOBBER | NC_64BIT_OFFSET, 0, &buffer, file.handle());
        if (status != NC_NOERR)
            failWrite(path, ncText(status));
        try {
            int oldFill = 0;
            // Turns off the library's prefilling, which would write the cells twice. In exchange
            // putRows must write every row of every column, padding included, as an unwritten cell
            // would hold undefined bytes.
            check(nc_set_fill(file.id(), NC_NOFILL, &oldFill), path);
            std::vector<int> ids;
            defineColumns(file.id(), path, table.columns, ids);
            check(nc_enddef(file.id()), path);
            std::vector<size_t> lens;
            for (const CdsColumn& c : table.columns)
                lens.push_back(c.def.type == FieldType::String ? storedChars(c) : 0);
            // `lens` must equal the widths given to defineColumns; both come from storedChars over
            // the same unchanged columns.
            putRows(file.id(), path, table.columns, ids, lens, 0, table.rows, 0);
            check(file.close(), path);
        } catch (...) {
            // Closed before the removal so the library no longer holds the file, then the original
            // exception goes on to the caller. The status of this close is ignored, as the write
            // has already failed.
            file.close();
            QFile::remove(temp);
            throw;
        }
    }
    // Runs after the inner block, with the file closed and its data flushed, but still under the
    // lock.
    commitPartialFile(temp, path);
}

namespace {

// Appends in place; false, with nothing written, when a text of a wide
// column is longer than the file's rows of that column hold.
bool appendInPlace(const QString& path, const CdsTable& table, std::size_t firstRow)
{
    std::lock_guard lock(libraryLock());
    NcFile file;
    openChecked(file, path, NC_WRITE);
    size_t rows = 0;
    const std::vector<VarInfo> vars = inspect(file.id(), path, &rows);
    std::vector<FieldDef> fileDefs, ourDefs;
    std::vector<int> ids;
    std::vector<size_t> lens;
    for (const VarInfo& v : vars) {
        fileDefs.push_back(v.def);
        ids.push_back(v.id);
        lens.push_back(v.charLen);
        // Values are written without converting the layout, so the file must have exactly the
        // types and text widths that write would give. A float column, or a foreign text column of
        // 10 bytes (size 10, expected 40), is refused here.
        if (v.type != ncType(v.def.type) ||
            (v.type == NC_CHAR && !storedByText(v.def) && v.charLen != size_t(charsPerValue(v.def))))
            failWrite(path, QStringLiteral("a coluna %1 tem outro tipo").arg(v.def.name));
    }
    for (const CdsColumn& c : table.columns)
        ourDefs.push_back(c.def);
    if (!sameLayout(fileDefs, ourDefs))
        failWrite(path, QStringLiteral("as colunas do arquivo são outras"));
    // All new texts of wide columns are measured before the first row goes out, which is what lets
    // a false result mean that the file is unchanged.
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (storedByText(table.columns[i].def))
            for (size_t r = firstRow; r < table.rows; ++r)
                if (table.columns[i].strings[r].size() > lens[i])
                    return false;
    // The new rows start at the file's current row count; writing past it makes the unlimited
    // dimension grow.
    putRows(file.id(), path, table.columns, ids, lens, firstRow, table.rows, rows);
    check(file.close(), path);
    return true;
}

} // namespace

void append(const QString& path, const CdsTable& table, std::size_t firstRow)
{
    // The lock and the file are released when this returns, which the read and write below depend
    // on: both take the same lock again.
    if (appendInPlace(path, table, firstRow))
        return;
    // A wide text column holds its longest text's bytes: a longer text makes
    // the file anew, its rows and the new ones.
    CdsTable whole = read(path);
    const size_t before = whole.rows;
    // A table of 5 rows with firstRow 3 appended to a file of 10 gives 12 rows, table rows 3 and 4
    // landing at 10 and 11. The subtraction cannot wrap: a false result came from a row between
    // firstRow and table.rows.
    whole.rows += table.rows - firstRow;
    for (size_t i = 0; i < whole.columns.size(); ++i) {
        CdsColumn& c = whole.columns[i];
        c.resize(whole.rows);
        // Pairing columns by index is valid because appendInPlace has already found both layouts
        // the same. write then measures the texts again and widens the column.
        for (size_t r = firstRow; r < table.rows; ++r)
            c.copyValue(before + (r - firstRow), table.columns[i], r);
    }
    write(path, whole);
}

} // namespace corvane::netcdfpacket

namespace corvane::netcdfpacket {

// Reads chosen rows value by value, in the order asked and with repeats kept, without loading
// whole columns. Each result row has one number per field, so text columns hold their place with
// 0.0.
RowValues readRows(const QString& path, const std::vector<std::size_t>& rows)
{
    std::lock_guard lock(libraryLock());
    NcFile file;
    openChecked(file, path, NC_NOWRITE);
    size_t count = 0;
    const std::vector<VarInfo> vars = inspect(file.id(), path, &count);
    RowValues out;
    for (const VarInfo& v : vars)
        out.fields.push_back(v.def);
    for (size_t row : rows) {
        // Rows count from 0 here, but from 1 in the message.
        if (row >= count)
            failRead(path, QStringLiteral("a linha %1 não existe (o arquivo tem %2)").arg(row + 1).arg(count));
        std::vector<double> values(vars.size(), 0.0);
        for (size_t c = 0; c < vars.size(); ++c) {
            const VarInfo& v = vars[c];
            if (v.type == NC_CHAR)
                continue;
            double d = 0;
            // The library converts the stored type to double, which represents 16- and 32-bit
            // integers exactly, so the comparisons with the fill values below are exact.
            const int status = nc_get_var1_double(file.id(), v.id, &row, &d);
            if (status != NC_NOERR)
                failRead(path, ncText(status));
            const bool empty = (v.type == NC_DOUBLE && d == NC_FILL_DOUBLE) ||
                               (v.type == NC_INT && d == double(NC_FILL_INT)) ||
                               (v.type == NC_SHORT && d == double(NC_FILL_SHORT));
            // An empty value becomes 0.0, so the caller cannot tell it from a stored zero.
            values[c] = empty ? 0.0 : d;
        }
        out.values.push_back(std::move(values));
    }
    return out;
}

// One lock for the whole process, as netCDF-C is not thread-safe even across different files. The
// local static is created on first use, so it is ready even for calls made during static
// initialisation.
std::mutex& libraryLock()
{
    static std::mutex m;
    return m;
}

// Asks the dynamic loader which loaded object contains a netCDF function and returns that file's
// name without its directory; the plain library name is the fallback when the loader cannot tell.
std::string libraryFileName()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&nc_inq_libvers), &info) == 0 || info.dli_fname == nullptr)
        return "libnetcdf.so";
    return std::filesystem::path(info.dli_fname).filename().string();
}

} // namespace corvane::netcdfpacket
