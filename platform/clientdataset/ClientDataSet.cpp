/*
 * Holds one table of typed columns in memory, read from a netCDF or XML packet file, and gives
 * access to it by current record or by stored row. A row is an index into table_; a record is an
 * index into view_, the rows the filter lets through, or the row itself when no filter is
 * compiled. Edits go straight into table_ while state_ is Edit or Insert, and moving, saving or
 * closing posts them first. Changes are marked as they happen, so that close() can leave the file
 * alone, append to it or write it whole.
 */
#include "ClientDataSet.h"

#include "DateTimeDays.h"
#include "NetCdfPacket.h"
#include "XmlPacket.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

namespace corvane {

namespace {

// Compares absolute paths as text, without resolving symbolic links. An empty path matches
// nothing, not even another empty one, so a table that was never stored is never taken for the
// content of a file.
bool samePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

[[noreturn]] void failValue(const QString& text, const FieldDef& def)
{
    throw ClientDataSetError(QStringLiteral("'%1' não é um valor válido para o campo %2.").arg(text, def.name));
}

// A double as an integer of the field's range, rounded half to even.
long long toWhole(double v, const FieldDef& def, long long low, long long high)
{
    // The range is tested after rounding: for a SmallInt, 32767.4 becomes 32767 and is accepted,
    // while 32767.5 becomes 32768 and is refused. The finite test catches NaN, for which both
    // comparisons would be false.
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < double(low) || r > double(high))
        throw ClientDataSetError(QStringLiteral("O valor %1 está fora do intervalo do campo %2 (%3 a %4).")
                                     .arg(v, 0, 'g', 15)
                                     .arg(def.name)
                                     .arg(low)
                                     .arg(high));
    return static_cast<long long>(r);
}

double parseNumber(const QString& text, const FieldDef& def)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        failValue(text, def);
    return v;
}

// A date with an optional time and no zone is a wall-clock value: read in UTC,
// so that no daylight-saving gap of the local zone makes it invalid.
QDateTime wallClockDateTime(const QString& text)
{
    // indexOf gives -1 for a missing separator, so the larger result is the one that is present,
    // or -1 for a date alone, which then means midnight.
    const qsizetype sep = std::max(text.indexOf(u' '), text.indexOf(u'T'));
    const QDate date = QDate::fromString(sep < 0 ? text : text.left(sep), Qt::ISODate);
    const QTime time = sep < 0 ? QTime(0, 0) : QTime::fromString(text.mid(sep + 1), Qt::ISODateWithMs);
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

double parseDateTime(const QString& text, const FieldDef& def)
{
    // The wall-clock reading has precedence; the later forms are tried only while dt is still
    // invalid. Text that fits none of them is reported by failValue as it was given, untrimmed.
    QDateTime dt = wallClockDateTime(text.trimmed());
    if (!dt.isValid())
        dt = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid())
        failValue(text, def);
    return daysFromDateTime(dt);
}

QString numberText(double v)
{
    // Fifteen significant digits hide binary noise (0.1 + 0.2 reads 0.3), but a double may need
    // seventeen to survive the trip through text unchanged.
    return QString::number(v, 'g', 15);
}

} // namespace

// --- CdsField -------------------------------------------------------------

const QString& CdsField::fieldName() const
{
    // A field holds no data of its own, only its dataset and column index. The reference returned
    // here points into table_ and ends when close() or a load replaces the table.
    return dataSet_->table_.columns[index_].def.name;
}
FieldType CdsField::dataType() const
{
    return dataSet_->table_.columns[index_].def.type;
}
int CdsField::size() const
{
    return dataSet_->table_.columns[index_].def.size;
}

// Without a current record a field reads as empty.
#define CDS_FIELD_READ(expr, empty) \
    if (!dataSet_->hasRecord())     \
        return empty;               \
    return expr;

bool CdsField::isNull() const
{
    CDS_FIELD_READ(dataSet_->isNullAt(dataSet_->currentRow(), index_), true)
}

double CdsField::asFloat() const
{
    CDS_FIELD_READ(dataSet_->floatAt(dataSet_->currentRow(), index_), 0.0)
}
int CdsField::asInteger() const {
    CDS_FIELD_READ(dataSet_->integerAt(dataSet_->currentRow(), index_), 0)} QString CdsField::asString() const
{
    CDS_FIELD_READ(dataSet_->stringAt(dataSet_->currentRow(), index_), QString())
}
double CdsField::asDateTime() const {
    CDS_FIELD_READ(dataSet_->dateTimeAt(dataSet_->currentRow(), index_), 0.0)} QVariant CdsField::value() const {
    CDS_FIELD_READ(dataSet_->valueAt(dataSet_->currentRow(), index_), QVariant())}
#undef CDS_FIELD_READ

QDateTime CdsField::asQDateTime() const
{
    // asDateTime() gives 0.0 both for null and for a stored zero, so null has to be told apart
    // before the conversion.
    return isNull() ? QDateTime() : dateTimeFromDays(asDateTime());
}

void CdsField::setAsFloat(double v)
{
    // The check must come first: editRow_ names the row being changed only in the Edit and Insert
    // states. The other setters of this class follow the same order.
    dataSet_->checkEditing();
    dataSet_->setFloatAt(dataSet_->editRow_, index_, v);
}

void CdsField::setAsInteger(int v)
{
    dataSet_->checkEditing();
    dataSet_->setIntegerAt(dataSet_->editRow_, index_, v);
}

void CdsField::setAsString(const QString& v)
{
    dataSet_->checkEditing();
    dataSet_->setStringAt(dataSet_->editRow_, index_, v);
}

void CdsField::setAsDateTime(double days)
{
    dataSet_->checkEditing();
    dataSet_->setDateTimeAt(dataSet_->editRow_, index_, days);
}

void CdsField::setAsQDateTime(const QDateTime& v)
{
    dataSet_->checkEditing();
    // An invalid date-time has no day number to store, so it clears the field.
    if (v.isValid())
        dataSet_->setDateTimeAt(dataSet_->editRow_, index_, daysFromDateTime(v));
    else
        dataSet_->setNullAt(dataSet_->editRow_, index_);
}

void CdsField::setValue(const QVariant& v)
{
    dataSet_->checkEditing();
    dataSet_->setValueAt(dataSet_->editRow_, index_, v);
}

void CdsField::clear()
{
    dataSet_->checkEditing();
    dataSet_->setNullAt(dataSet_->editRow_, index_);
}

// --- ClientDataSet: life and files ---------------------------------------

ClientDataSet::ClientDataSet() = default;

ClientDataSet::ClientDataSet(const QString& fileName) : fileName_(fileName)
{
}

ClientDataSet::~ClientDataSet()
{
    // close() may write the file and so may throw, and an exception leaving a destructor ends the
    // program. A failure here is only logged; a caller that must know whether the data was stored
    // calls close() itself.
    try {
        close();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

void ClientDataSet::clearFieldDefs()
{
    // Affects only the next createDataSet(); a table already open has its own copy of the
    // definitions in its columns.
    fieldDefs_.clear();
}

void ClientDataSet::addFieldDef(const QString& name, FieldType type, int size)
{
    if (name.trimmed().isEmpty())
        throw ClientDataSetError(QStringLiteral("Nome de campo vazio."));
    for (const FieldDef& d : fieldDefs_)
        if (sameFieldName(d.name, name))
            throw ClientDataSetError(QStringLiteral("O campo %1 já foi definido.").arg(name));
    // The size counts only for text: a String given 0 gets 20, while an Integer given 8 is
    // recorded with 0.
    if (type == FieldType::String && (size < 0 || size > kMaxStringSize))
        throw ClientDataSetError(QStringLiteral("Tamanho inválido para o campo %1.").arg(name));
    // A text field defined without a size holds 20 characters.
    fieldDefs_.push_back({name, type, type == FieldType::String ? (size > 0 ? size : 20) : 0});
}

void ClientDataSet::createDataSet()
{
    // Closing stores the old rows but keeps fieldDefs_, from which the new table is built. The
    // empty path given to adopt() makes store() see no matching file, so close() writes the new
    // table even if no row was added.
    if (active())
        close();
    CdsTable table;
    for (const FieldDef& d : fieldDefs_)
        table.columns.emplace_back(d);
    // Nothing is stored yet: the file is written whole at close, so a run
    // killed while it fills the table leaves no empty file under its name.
    adopt(std::move(table), QString(), DataFormat::NetCdf);
}

void ClientDataSet::open()
{
    // An open dataset is left as it is; the file is not read again.
    if (active())
        return;
    if (fileName_.isEmpty())
        throw ClientDataSetError(QStringLiteral("Nenhum arquivo definido para o conjunto de dados."));
    loadFromFile(fileName_);
}

namespace {

// Opens `file` to read, with the dataset's messages for a missing or
// unreadable file.
void openToRead(QFile& file, const QString& path, QIODevice::OpenMode extra = {})
{
    if (file.open(QIODevice::ReadOnly | extra))
        return;
    // Existence is asked only after a failed open, to choose the message.
    if (!file.exists())
        throw ClientDataSetError(QStringLiteral("O arquivo %1 não foi encontrado.").arg(path));
    throw ClientDataSetError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
}

// The format told by the first bytes `head` of the file at `path`.
DataFormat formatOf(const QString& path, const QByteArray& head)
{
    if (head.isEmpty())
        throw ClientDataSetError(QStringLiteral("O arquivo %1 está vazio.").arg(path));
    // The size test guards head[3], the version byte of the classic netCDF formats.
    if (head.size() >= 4 && head.startsWith("CDF") && (head[3] == 1 || head[3] == 2 || head[3] == 5))
        return DataFormat::NetCdf;
    // netCDF-4 files are HDF5 files, so the HDF5 signature counts as netCDF too.
    if (head.startsWith("\x89HDF\r\n\x1a\n"))
        return DataFormat::NetCdf;
    // XML may begin with a UTF-8 byte order mark and blanks, so the first character after them
    // decides. Callers pass at most 256 bytes; a file with nothing but blanks in that stretch is
    // reported as unknown.
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t' || head[i] == '\r' || head[i] == '\n'))
        ++i;
    if (i < head.size() && head[i] == '<')
        return DataFormat::XmlPacket;
    throw ClientDataSetError(
        QStringLiteral("O arquivo %1 não é um arquivo de dados válido: formato desconhecido.").arg(path));
}

} // namespace

DataFormat ClientDataSet::detectFormat(const QString& path)
{
    QFile file(path);
    openToRead(file, path);
    return formatOf(path, file.read(256));
}

std::size_t ClientDataSet::storedRowCount(const QString& path)
{
    // One open of the file, and of a netCDF file only its header is read.
    QFile file(path);
    openToRead(file, path, QIODevice::Unbuffered);
    // formatOf() gets the same 256 bytes as in detectFormat(), so both reach the same verdict; the
    // longer head goes on to rowCount(). An XML packet has to be read in full to be counted.
    const QByteArray head = file.read(4 * 1024);
    if (formatOf(path, head.left(256)) == DataFormat::XmlPacket)
        return xmlpacket::read(path).rows;
    return netcdfpacket::rowCount(path, file, head);
}

// Replaces the open table without storing it, so changes to be kept need a close() first.
// fileName_ does not change: after loading from another path, close() writes the table whole, as
// netCDF, under fileName_ if that is set.
void ClientDataSet::loadFromFile(const QString& path)
{
    if (active())
        postPending();
    const DataFormat format = detectFormat(path);
    CdsTable table;
    // The read goes into a local table, so a failure leaves the open one untouched. Standard
    // containers report an impossible size as length_error instead of bad_alloc, hence two
    // handlers with one message.
    try {
        table = format == DataFormat::NetCdf ? netcdfpacket::read(path) : xmlpacket::read(path);
    } catch (const std::bad_alloc&) {
        throw ClientDataSetError(QStringLiteral("Não há memória para ler o arquivo %1.").arg(path));
    } catch (const std::length_error&) {
        throw ClientDataSetError(QStringLiteral("Não há memória para ler o arquivo %1.").arg(path));
    }
    adopt(std::move(table), path, format);
}

void ClientDataSet::adopt(CdsTable&& table, const QString& path, DataFormat format)
{
    // A filter naming a field the new table lacks fails before anything changes.
    std::optional<CdsFilter> compiled;
    if (filtered_ && !filter_.trimmed().isEmpty())
        compiled = CdsFilter::compile(filter_, table);

    // From here the order matters: the fields are built from the new columns, the view from the
    // new rows, afterStore() records the new row count, and first() needs an active state and a
    // finished view.
    table_ = std::move(table);
    fieldDefs_.clear();
    for (const CdsColumn& c : table_.columns)
        fieldDefs_.push_back(c.def);
    rebuildFields();
    state_ = State::Browse;
    compiled_ = std::move(compiled);
    view_.clear();
    if (compiled_)
        for (std::size_t r = 0; r < table_.rows; ++r)
            if (compiled_->matches(table_, r))
                view_.push_back(r);
    afterStore(path, format);
    first();
}

void ClientDataSet::rebuildFields()
{
    // Destroys the old CdsField objects, so pointers and references obtained from field() or
    // findField() before a load are no longer valid.
    fields_.clear();
    for (std::size_t i = 0; i < table_.columns.size(); ++i)
        fields_.push_back(std::unique_ptr<CdsField>(new CdsField(this, static_cast<int>(i))));
}

// Sets the baseline that later changes are measured against: the rows below storedRows_ are those
// the file already has, and onlyAppended_ stays true while none of them is touched.
void ClientDataSet::afterStore(const QString& path, DataFormat format)
{
    storedPath_ = path;
    storedFormat_ = format;
    storedRows_ = table_.rows;
    onlyAppended_ = true;
    modified_ = false;
}

void ClientDataSet::store()
{
    // Without a file name the dataset lives in memory only, and closing it drops the rows.
    if (fileName_.isEmpty())
        return;
    const bool sameFile = samePath(storedPath_, fileName_);
    if (sameFile && !modified_)
        return;
    // Appending is enough when the file's own rows are untouched. With 100 rows loaded and 5
    // added, only rows 100 to 104 are handed over; a change to row 7 clears onlyAppended_ and
    // leads to the full write below. A file stored without rows is also written whole.
    if (sameFile && storedFormat_ == DataFormat::NetCdf && onlyAppended_ && storedRows_ > 0 &&
        QFileInfo::exists(fileName_)) {
        try {
            netcdfpacket::append(fileName_, table_, storedRows_);
            afterStore(fileName_, DataFormat::NetCdf);
            return;
        } catch (const ClientDataSetError& e) {
            // The file is no longer the one we read: write it whole.
            qWarning("%s", e.what());
        }
    }
    // A changed XML file stays XML; a file under a new name becomes netCDF.
    const DataFormat format = sameFile ? storedFormat_ : DataFormat::NetCdf;
    if (format == DataFormat::NetCdf)
        netcdfpacket::write(fileName_, table_);
    else
        xmlpacket::write(fileName_, table_);
    afterStore(fileName_, format);
}

void ClientDataSet::close()
{
    if (!active())
        return;
    // Everything that can fail comes before the state changes, so if store() throws, the dataset
    // is still open with its rows and the caller can try again. The file name, filter and field
    // definitions outlive the close.
    postPending();
    store();
    state_ = State::Inactive;
    fields_.clear();
    table_ = CdsTable();
    compiled_.reset();
    view_.clear();
    pos_ = 0;
    eof_ = bof_ = true;
    storedPath_.clear();
    modified_ = false;
}

// Writes all stored rows, including those the filter hides.
void ClientDataSet::saveToFile(const QString& path, DataFormat format)
{
    checkActive();
    postPending();
    if (format == DataFormat::NetCdf)
        netcdfpacket::write(path, table_);
    else
        xmlpacket::write(path, table_);
    // Only a save to the dataset's own file resets the change marks; after a copy to another path,
    // close() still has the changes to store.
    if (samePath(path, fileName_))
        afterStore(path, format);
}

void ClientDataSet::appendToFile(const QString& path)
{
    checkActive();
    postPending();
    if (!QFileInfo::exists(path)) {
        saveToFile(path, DataFormat::NetCdf);
        return;
    }
    if (detectFormat(path) != DataFormat::NetCdf)
        throw ClientDataSetError(QStringLiteral("Só se acrescentam linhas a arquivos netCDF: %1").arg(path));
    // Starting at row 0 sends the whole table, whereas store() starts at the first row the file
    // lacks.
    netcdfpacket::append(path, table_, 0);
}

// --- filter ---------------------------------------------------------------

void ClientDataSet::setFilter(const QString& text)
{
    // While the dataset is closed or filtering is off, the text is only kept. An error in it then
    // shows up when the filter is first compiled, in adopt() or through setFiltered(true).
    if (text == filter_)
        return;
    const QString old = filter_;
    filter_ = text;
    if (!active())
        return;
    // rebuildView() throws on a filter that does not compile; restoring the old text keeps filter_
    // in step with the view still in use.
    try {
        rebuildView();
    } catch (...) {
        filter_ = old;
        throw;
    }
}

void ClientDataSet::setFiltered(bool on)
{
    if (on == filtered_)
        return;
    filtered_ = on;
    if (!active())
        return;
    try {
        rebuildView();
    } catch (...) {
        // The early return above ensures that the previous value was the opposite of on.
        filtered_ = !on;
        throw;
    }
}

void ClientDataSet::rebuildView()
{
    // A pending edit is posted under the old filter, while pos_ and view_ still belong together.
    // The new filter is then compiled into a local, so an error leaves the old view in place.
    postPending();
    std::optional<CdsFilter> compiled;
    if (filtered_ && !filter_.trimmed().isEmpty())
        compiled = CdsFilter::compile(filter_, table_);
    compiled_ = std::move(compiled);
    view_.clear();
    if (compiled_)
        for (std::size_t r = 0; r < table_.rows; ++r)
            if (compiled_->matches(table_, r))
                view_.push_back(r);
    first();
}

// --- fields ---------------------------------------------------------------

CdsField& ClientDataSet::field(int index)
{
    checkActive();
    checkColumn(index);
    return *fields_[static_cast<std::size_t>(index)];
}

CdsField* ClientDataSet::findField(const QString& name)
{
    // A closed dataset yields -1 here, so findField() returns null and fieldByName() reports the
    // field as not found.
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : fields_[static_cast<std::size_t>(i)].get();
}

CdsField& ClientDataSet::fieldByName(const QString& name)
{
    CdsField* f = findField(name);
    if (!f)
        throw ClientDataSetError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    return *f;
}

int ClientDataSet::fieldIndex(const QString& name) const
{
    return active() ? table_.find(name) : -1;
}

// --- records --------------------------------------------------------------

int ClientDataSet::recordCount() const
{
    // With a filter compiled, this counts the matching rows, not the stored ones.
    if (!active())
        return 0;
    return static_cast<int>(compiled_ ? view_.size() : table_.rows);
}

std::size_t ClientDataSet::rowOfRecord(int recordIndex) const
{
    if (recordIndex < 0 || recordIndex >= recordCount())
        throw ClientDataSetError(QStringLiteral("Registro %1 inexistente.").arg(recordIndex + 1));
    // With view_ = {2, 5, 9}, record 1 is row 5; without a filter, record 1 is row 1.
    return compiled_ ? view_[static_cast<std::size_t>(recordIndex)] : static_cast<std::size_t>(recordIndex);
}

std::size_t ClientDataSet::currentRow() const
{
    checkActive();
    // During an edit the row is known directly, so the position and the view are not consulted.
    if (state_ == State::Edit || state_ == State::Insert)
        return editRow_;
    if (isEmpty())
        throw ClientDataSetError(QStringLiteral("O conjunto de dados está vazio."));
    return rowOfRecord(pos_);
}

void ClientDataSet::setRecordIndex(int index)
{
    checkActive();
    // Posting comes before the range check because it can remove the edited record from the view
    // and so shorten the valid range.
    postPending();
    rowOfRecord(index); // range check
    pos_ = index;
    eof_ = bof_ = false;
}

void ClientDataSet::first()
{
    checkActive();
    postPending();
    pos_ = 0;
    bof_ = true;
    // On an empty dataset eof_ is set at once, so a loop that runs until the end does not start.
    eof_ = isEmpty();
}

void ClientDataSet::next()
{
    checkActive();
    postPending();
    // The position never runs past the last record. With three records, two calls take pos_ from 0
    // to 2, and the third leaves it at 2 and sets eof_.
    if (pos_ + 1 < recordCount()) {
        ++pos_;
        bof_ = false;
    } else {
        eof_ = true;
    }
}

void ClientDataSet::prior()
{
    checkActive();
    postPending();
    if (pos_ > 0 && !isEmpty()) {
        --pos_;
        eof_ = false;
    } else {
        bof_ = true;
    }
}

void ClientDataSet::last()
{
    checkActive();
    postPending();
    pos_ = std::max(0, recordCount() - 1);
    eof_ = true;
    bof_ = isEmpty();
}

void ClientDataSet::append()
{
    checkActive();
    postPending();
    const std::size_t row = table_.rows;
    // This row lies past the stored ones, so the mark alone does not rule out storing by append.
    touchRow(row);
    for (CdsColumn& c : table_.columns)
        c.resize(row + 1);
    table_.rows = row + 1;
    // The new record joins the view untested, since its values are still to come; post() applies
    // the filter to it.
    if (compiled_)
        view_.push_back(row);
    pos_ = recordCount() - 1;
    editRow_ = row;
    state_ = State::Insert;
    eof_ = bof_ = false;
}

void ClientDataSet::insert()
{
    checkActive();
    postPending();
    // Empty means no visible record. If the filter hides every row there is no row to insert
    // before, so the new one goes to the end of the table.
    if (isEmpty()) {
        append();
        return;
    }
    const std::size_t row = rowOfRecord(pos_);
    // Inserting before a row that is already in the file shifts the stored rows, so the next
    // store() has to write the file whole.
    touchRow(row);
    for (CdsColumn& c : table_.columns)
        c.insertEmpty(row);
    ++table_.rows;
    // The view keeps row numbers, so those at or after the new row move up. With view_ = {2, 5, 9}
    // and pos_ = 1, row 5 is inserted: the entries become {2, 6, 10}, then {2, 5, 6, 10}, and pos_
    // already points at the new record.
    if (compiled_) {
        for (std::size_t& r : view_)
            if (r >= row)
                ++r;
        view_.insert(view_.begin() + pos_, row);
    }
    editRow_ = row;
    state_ = State::Insert;
    eof_ = bof_ = false;
}

void ClientDataSet::edit()
{
    checkActive();
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    const std::size_t row = currentRow();
    touchRow(row);
    // Setters overwrite table_ directly, so the old values are copied into a one-row table from
    // which cancel() restores them.
    saved_ = CdsTable();
    for (const CdsColumn& c : table_.columns) {
        saved_.columns.emplace_back(c.def);
        saved_.columns.back().resize(1);
        saved_.columns.back().copyValue(0, c, row);
    }
    saved_.rows = 1;
    editRow_ = row;
    state_ = State::Edit;
}

void ClientDataSet::post()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    // The values are already in table_; posting ends the edit and tests the filter again. pos_
    // must still be the edited record here, which is why the moving methods post before they
    // change it.
    state_ = State::Browse;
    if (compiled_ && !compiled_->matches(table_, editRow_)) {
        // The record left the filter.
        view_.erase(view_.begin() + pos_);
        // Otherwise pos_ now names the record that followed the removed one.
        if (pos_ >= recordCount()) {
            pos_ = std::max(0, recordCount() - 1);
            eof_ = true;
        }
    }
}

void ClientDataSet::cancel()
{
    if (state_ == State::Edit) {
        for (std::size_t i = 0; i < table_.columns.size(); ++i)
            table_.columns[i].copyValue(editRow_, saved_.columns[i], 0);
        state_ = State::Browse;
    } else if (state_ == State::Insert) {
        // The state must leave Insert first, or deleteRows() would post the row it is about to
        // remove.
        state_ = State::Browse;
        deleteRows(editRow_, 1);
    }
}

void ClientDataSet::deleteRecord()
{
    checkActive();
    // Cancelling an insertion already removes its row; going on would delete a second record.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    // deleteRows() may clamp pos_, so the old position is kept to set the flags. Deleting record 2
    // of records 0 to 2 gives pos_ = 1 with eof_ true; deleting record 1 leaves pos_ = 1, on the
    // former record 2, with eof_ false.
    const int pos = pos_;
    deleteRows(currentRow(), 1);
    const int count = recordCount();
    pos_ = std::min(pos, std::max(0, count - 1));
    eof_ = count == 0 || pos >= count;
    bof_ = count == 0;
}

void ClientDataSet::postPending()
{
    if (state_ == State::Edit || state_ == State::Insert)
        post();
}

// --- stored rows ----------------------------------------------------------

void ClientDataSet::checkActive() const
{
    if (!active())
        throw ClientDataSetError(QStringLiteral("O conjunto de dados não está aberto."));
}

void ClientDataSet::checkEditing() const
{
    if (state_ != State::Edit && state_ != State::Insert)
        throw ClientDataSetError(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
}

void ClientDataSet::checkColumn(int column) const
{
    if (column < 0 || column >= static_cast<int>(table_.columns.size()))
        throw ClientDataSetError(QStringLiteral("Campo %1 inexistente.").arg(column));
}

void ClientDataSet::checkRow(std::size_t row) const
{
    if (row >= table_.rows)
        throw ClientDataSetError(QStringLiteral("Linha %1 inexistente.").arg(row + 1));
}

void ClientDataSet::touchRow(std::size_t row)
{
    modified_ = true;
    // With storedRows_ = 100, touching row 99 rules out an append and touching row 100 does not.
    // The flag stays false until the next afterStore().
    if (row < storedRows_)
        onlyAppended_ = false;
}

void ClientDataSet::appendRows(std::size_t count)
{
    checkActive();
    postPending();
    if (count == 0)
        return;
    const std::size_t first = table_.rows;
    touchRow(first);
    table_.rows += count;
    for (CdsColumn& c : table_.columns)
        c.resize(table_.rows);
    // The filter sees the rows as resize() leaves them. Values written later by row number do not
    // update view_; rebuildView() does. Unlike append(), this starts no edit and leaves pos_ where
    // it was.
    if (compiled_)
        for (std::size_t r = first; r < table_.rows; ++r)
            if (compiled_->matches(table_, r))
                view_.push_back(r);
    eof_ = isEmpty();
}

void ClientDataSet::reserveRows(std::size_t count)
{
    for (CdsColumn& c : table_.columns)
        c.reserve(count);
}

void ClientDataSet::deleteRows(std::size_t first, std::size_t count)
{
    checkActive();
    if (count == 0)
        return;
    // Comparing count with the rows left after first avoids the sum first + count, which could
    // wrap; the first test keeps the subtraction itself from wrapping.
    if (first >= table_.rows || count > table_.rows - first)
        throw ClientDataSetError(QStringLiteral("Linha %1 inexistente.").arg(std::min(first, table_.rows) + count));
    // Posting waits until the range is accepted, so a refused call leaves the edit open.
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    touchRow(first);
    for (CdsColumn& c : table_.columns)
        c.erase(first, count);
    table_.rows -= count;
    if (compiled_) {
        std::vector<std::size_t> kept;
        kept.reserve(view_.size());
        // Rows after the gap move down by count. Deleting rows 5 and 6 turns {2, 5, 9} into {2,
        // 7}.
        for (std::size_t r : view_)
            if (r < first)
                kept.push_back(r);
            else if (r >= first + count)
                kept.push_back(r - count);
        view_ = std::move(kept);
    }
    const int records = recordCount();
    if (pos_ >= records) {
        pos_ = std::max(0, records - 1);
        eof_ = true;
    }
    if (records == 0)
        eof_ = bof_ = true;
}

void ClientDataSet::emptyDataSet()
{
    checkActive();
    // A pending edit is cancelled, not posted, since its row is about to go. All rows are then
    // deleted, including those the filter hides.
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    if (table_.rows > 0)
        deleteRows(0, table_.rows);
}

const CdsColumn& ClientDataSet::storedColumn(int column) const
{
    checkColumn(column);
    return table_.columns[static_cast<std::size_t>(column)];
}

// The accessors ending in At take stored row numbers, not record indexes, and ignore the filter.
bool ClientDataSet::isNullAt(std::size_t row, int column) const
{
    checkColumn(column);
    checkRow(row);
    return table_.columns[static_cast<std::size_t>(column)].isNull(row);
}

double ClientDataSet::floatAt(std::size_t row, int column) const
{
    checkColumn(column);
    checkRow(row);
    const CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    // Null reads as 0.0, so a caller that must tell it from a stored zero asks isNullAt() first.
    if (c.isNull(row))
        return 0.0;
    switch (c.def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        return c.doubles[row];
    case FieldType::SmallInt:
        return c.shorts[row];
    case FieldType::Integer:
        return c.ints[row];
    case FieldType::String:
        // Text is parsed on each read, and text that is not a number throws.
        return parseNumber(QString::fromStdString(c.strings[row]), c.def);
    }
    return 0.0;
}

int ClientDataSet::integerAt(std::size_t row, int column) const
{
    checkColumn(column);
    checkRow(row);
    const CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    if (c.isNull(row))
        return 0;
    switch (c.def.type) {
    case FieldType::SmallInt:
        return c.shorts[row];
    case FieldType::Integer:
        return c.ints[row];
    default:
        // Doubles, dates and text are read by floatAt() and rounded: 2.5 gives 2, and a date of
        // 10.75 days gives 11.
        return static_cast<int>(
            toWhole(floatAt(row, column), c.def, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

QString ClientDataSet::stringAt(std::size_t row, int column) const
{
    checkColumn(column);
    checkRow(row);
    const CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    if (c.isNull(row))
        return QString();
    switch (c.def.type) {
    case FieldType::Double:
        return numberText(c.doubles[row]);
    case FieldType::DateTime:
        // Whole seconds only; a fraction of a second is lost in the text.
        return dateTimeFromDays(c.doubles[row]).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FieldType::SmallInt:
        return QString::number(c.shorts[row]);
    case FieldType::Integer:
        return QString::number(c.ints[row]);
    case FieldType::String:
        return QString::fromStdString(c.strings[row]);
    }
    return QString();
}

double ClientDataSet::dateTimeAt(std::size_t row, int column) const
{
    checkColumn(column);
    checkRow(row);
    const CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    // Text has to be read as a date here, because floatAt() would expect a plain number. The
    // numeric types pass as a count of days.
    if (c.def.type == FieldType::String && !c.isNull(row))
        return parseDateTime(QString::fromStdString(c.strings[row]), c.def);
    return floatAt(row, column);
}

QVariant ClientDataSet::valueAt(std::size_t row, int column) const
{
    checkColumn(column);
    checkRow(row);
    const CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    if (c.isNull(row))
        return QVariant();
    switch (c.def.type) {
    case FieldType::Double:
        return c.doubles[row];
    case FieldType::DateTime:
        return dateTimeFromDays(c.doubles[row]);
    case FieldType::SmallInt:
        // Widened to int, so the variant has a type that setValueAt() routes to setIntegerAt().
        return int(c.shorts[row]);
    case FieldType::Integer:
        return int(c.ints[row]);
    case FieldType::String:
        return QString::fromStdString(c.strings[row]);
    }
    return QVariant();
}

void ClientDataSet::setFloatAt(std::size_t row, int column, double v)
{
    checkColumn(column);
    checkRow(row);
    CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    switch (c.def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        touchRow(row);
        c.doubles[row] = v;
        break;
    case FieldType::SmallInt: {
        // toWhole() may throw, so it runs before touchRow(): a refused value changes neither the
        // row nor the modified mark.
        const auto w =
            toWhole(v, c.def, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
        touchRow(row);
        c.shorts[row] = static_cast<std::int16_t>(w);
        break;
    }
    case FieldType::Integer: {
        const auto w =
            toWhole(v, c.def, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        touchRow(row);
        c.ints[row] = static_cast<std::int32_t>(w);
        break;
    }
    case FieldType::String:
        touchRow(row);
        c.strings[row] = toStoredString(numberText(v), c.def.size);
        break;
    }
}

void ClientDataSet::setIntegerAt(std::size_t row, int column, int v)
{
    checkColumn(column);
    checkRow(row);
    CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    switch (c.def.type) {
    case FieldType::Integer:
        touchRow(row);
        c.ints[row] = v;
        break;
    case FieldType::String:
        touchRow(row);
        c.strings[row] = toStoredString(QString::number(v), c.def.size);
        break;
    default:
        // An int fits a double exactly, so nothing is lost on the way, and a SmallInt gets its
        // range check there: 40000 is refused.
        setFloatAt(row, column, v);
        break;
    }
}

void ClientDataSet::setStringAt(std::size_t row, int column, const QString& v)
{
    checkColumn(column);
    checkRow(row);
    CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    if (c.def.type == FieldType::String) {
        touchRow(row);
        // Blank text given to a text column is handled as text; in the other types it means null.
        c.strings[row] = toStoredString(v, c.def.size);
    } else if (v.trimmed().isEmpty()) {
        setNullAt(row, column);
    } else if (c.def.type == FieldType::DateTime) {
        setDateTimeAt(row, column, parseDateTime(v, c.def));
    } else {
        setFloatAt(row, column, parseNumber(v, c.def));
    }
}

void ClientDataSet::setDateTimeAt(std::size_t row, int column, double days)
{
    checkColumn(column);
    const CdsColumn& c = table_.columns[static_cast<std::size_t>(column)];
    if (c.def.type == FieldType::String) {
        checkRow(row);
        // Written in a form that parseDateTime() can read back, so dateTimeAt() works on text
        // columns too.
        setStringAt(row, column, dateTimeFromDays(days).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    } else {
        setFloatAt(row, column, days);
    }
}

void ClientDataSet::setValueAt(std::size_t row, int column, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        setNullAt(row, column);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        setDateTimeAt(row, column, daysFromDateTime(v.toDateTime()));
        break;
    case QMetaType::QDate:
        // Midnight in UTC exists on every day, whereas a local zone may skip it at a clock change.
        setDateTimeAt(row, column, daysFromDateTime(QDateTime(v.toDate(), QTime(0, 0), Qt::UTC)));
        break;
    case QMetaType::QString:
        setStringAt(row, column, v.toString());
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        setIntegerAt(row, column, v.toInt());
        break;
    // Wider integers go through double so that the range check sees the real value: an unsigned
    // 4000000000 is refused for an Integer column instead of wrapping.
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            failValue(v.toString(), table_.columns[static_cast<std::size_t>(column)].def);
        setFloatAt(row, column, d);
    }
    }
}

void ClientDataSet::setNullAt(std::size_t row, int column)
{
    checkColumn(column);
    checkRow(row);
    // Clearing a value counts as a change like any other, so a null set in a stored row also
    // forces a full write.
    touchRow(row);
    table_.columns[static_cast<std::size_t>(column)].setNull(row);
}

} // namespace corvane
