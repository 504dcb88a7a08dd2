/*
 * Holds the rows of a query in memory and lets callers move through them, edit one at a time and
 * write it back to its base table. Opening reads the whole result into rows_, builds the fields
 * and finds the key columns; an edit works on buffer_, which replaces the row in rows_ once the
 * database has accepted it. Moves and inserts first post a pending edit and settle open edits in
 * detail datasets. Each change is announced through notify, and that is also how a detail learns
 * that its master moved and reads its rows again with the new parameter values.
 */
#include "SqlDataset.h"

#include "DatabaseError.h"
#include "JetSql.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <sqlite3.h>
#include <QRegularExpression>
#include <algorithm>

namespace corvane {

namespace {

// The field type of a declared column type, as Jet names them.
TFieldType typeOfDeclared(const QString& declared, int* size)
{
    // Upper case makes the tests below independent of how the schema spells the type. Their order
    // matters, since they look for parts of words: SMALLINT and BIGINT also contain INT and must
    // be caught before it.
    const QString d = declared.toUpper();
    static const QRegularExpression sizeRe(QStringLiteral("\\((\\d+)"));
    const auto m = sizeRe.match(d);
    // The first number in parentheses is the size: VARCHAR(50) gives 50, DECIMAL(10,2) gives 10,
    // and a type without one gives 0.
    if (size)
        *size = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (d.isEmpty())
        return ftUnknown;
    if (d.contains("BIT") || d.contains("BOOL") || d.contains("YESNO") || d.contains("LOGICAL"))
        return ftBoolean;
    if (d.contains("COUNTER") || d.contains("AUTOINC"))
        return ftAutoInc;
    if (d.contains("DATE") || d.contains("TIME"))
        return ftDateTime;
    if (d.contains("SMALLINT") || d.contains("SHORT") || d.contains("BYTE") || d.contains("TINYINT"))
        return ftSmallint;
    if (d.contains("BIGINT"))
        return ftLargeint;
    if (d.contains("INT") || d.contains("LONG"))
        return ftInteger;
    // Only a bare TEXT counts as a memo; TEXT(50) falls through to the next test and becomes a
    // sized string.
    if (d.contains("MEMO") || d.contains("CLOB") || d == "TEXT")
        return ftWideMemo;
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("STRING"))
        return ftWideString;
    if (d.contains("CURRENCY") || d.contains("MONEY"))
        return ftCurrency;
    if (d.contains("REAL") || d.contains("FLOA") || d.contains("DOUB") || d.contains("NUMERIC") ||
        d.contains("DECIMAL") || d.contains("SINGLE"))
        return ftFloat;
    if (d.contains("BLOB") || d.contains("BINARY") || d.contains("IMAGE") || d.contains("OLE"))
        return ftBlob;
    return ftUnknown;
}

// Stands in for the declared type when a column has none that typeOfDeclared knows, as with an
// expression such as Count(*).
TFieldType typeOfValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return ftInteger;
    case QMetaType::Double:
        return ftFloat;
    case QMetaType::QByteArray:
        return ftBlob;
    default:
        return ftWideString;
    }
}

QString quoteName(const QString& name)
{
    // An inner quote is doubled, so a name like a"b becomes "a""b" and stays one identifier.
    return "\"" + QString(name).replace("\"", "\"\"") + "\"";
}

// Two nulls count as equal here, unlike in SQL, so an untouched null column is not seen as changed
// and a null key value can be found again. Texts are compared exactly, including case.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull() || !a.isValid();
    const bool bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn;
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    return a == b;
}

} // namespace

SqlDataset::SqlDataset() = default;

SqlDataset::~SqlDataset()
{
    // Leaves the master first, so that its link list no longer holds a callback to this object.
    setMasterDataSet(nullptr);
    // Works on a copy because each call removes the detail from details_.
    for (SqlDataset* d : std::vector<SqlDataset*>(details_))
        d->setMasterDataSet(nullptr);
    if (connection_)
        connection_->detachDataset(this);
}

void SqlDataset::setMasterDataSet(SqlDataset* master)
{
    if (master == master_)
        return;
    if (master_) {
        // The link handle belongs to the old master, so it must be given back before master_
        // changes.
        master_->RemoveDataLink(masterLink_);
        auto& d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    master_ = master;
    masterLink_ = 0;
    if (!master_)
        return;
    master_->details_.push_back(this);
    // The link reacts only to events that can change the master's current row or its values;
    // FieldChanged and StateChanged are ignored, so typing in the master does not reread the
    // details.
    masterLink_ = master_->AddDataLink([this](DataEvent e, int) {
        // A new row of the master has no details yet: they show empty.
        if (e != DataEvent::Opened && e != DataEvent::Scrolled && e != DataEvent::RowUpdated &&
            e != DataEvent::RowInserted && e != DataEvent::RowRemoved && e != DataEvent::Closed)
            return;
        // A master reading its rows again comes back to its row: the details
        // wait for it rather than show the closed master's nothing.
        if (e == DataEvent::Closed && master_->requerying_)
            return;
        followMaster();
    });
}

std::vector<QVariant> SqlDataset::masterValues() const
{
    std::vector<QVariant> v;
    if (!master_)
        return v;
    // Only parameters named like a master field count; the others keep the values they were given.
    // The walk matches copyMasterValues, so the result can be compared with readWith_ position by
    // position. A closed master yields nulls.
    for (int i = 0; i < params_.Count(); ++i)
        if (TField* f = master_->FindField(params_[i].Name))
            v.push_back(master_->Active() ? f->Value() : QVariant());
    return v;
}

void SqlDataset::followMaster()
{
    if (!Active())
        return;
    const std::vector<QVariant> now = masterValues();
    // The sizes are compared first because this form of std::equal expects the second range to be
    // at least as long as the first.
    const bool sameRow =
        now.size() == readWith_.size() && std::equal(now.begin(), now.end(), readWith_.begin(), sameValue);
    // A detail in the middle of an edit keeps it while the master stays on
    // its row (the master settles its details before it leaves the row).
    if (State() != dsBrowse)
        return;
    // The same master values can still stand for changed detail rows, so they are read again, but
    // the position is kept. With other values the old position means nothing and the dataset opens
    // at its first row.
    if (sameRow) {
        reReadKeepingRow();
        return;
    }
    Close();
    Open();
}

void SqlDataset::reReadKeepingRow()
{
    // Position and key values are taken before Close, which empties rows_.
    const int rec = RecNo();
    std::vector<QVariant> key;
    if (!rows_.empty())
        for (int k : keyFields_)
            key.push_back(rows_[static_cast<size_t>(cur_)][static_cast<size_t>(k)]);
    Close();
    Open();
    if (rows_.empty())
        return;
    int found = -1;
    // Looks for the old row by its key; without key fields the loop does not run and the position
    // decides.
    for (int r = 0; !key.empty() && found < 0 && r < RecordCount(); ++r) {
        bool all = true;
        for (size_t k = 0; k < keyFields_.size() && all; ++k)
            all = sameValue(rows_[static_cast<size_t>(r)][static_cast<size_t>(keyFields_[k])], key[k]);
        if (all)
            found = r;
    }
    // Falls back to the old position, limited to the new row count: from record 5 with 3 rows
    // left, found becomes index 2, the last row.
    if (found < 0)
        found = std::min(rec, RecordCount()) - 1;
    if (found > cur_)
        MoveBy(found - cur_);
}

// Ends the open edits of all active details before this dataset leaves its row. An exception from
// a detail's Post reaches the caller before cur_ has changed, so the master stays where it is.
void SqlDataset::settleDetails()
{
    for (SqlDataset* d : std::vector<SqlDataset*>(details_)) {
        if (!d->Active())
            continue;
        // Goes down first, so the deepest details are written before the ones above them.
        d->settleDetails();
        if (d->state_ != dsEdit && d->state_ != dsInsert)
            continue;
        // Controls hand over their pending input here, which can set modified_; testing the flag
        // earlier would cancel text that was just typed.
        d->UpdateRecord();
        if (d->modified_)
            d->Post();
        else
            d->Cancel();
    }
}

void SqlDataset::copyMasterValues()
{
    // readWith_ remembers the master values this read is made with; followMaster compares against
    // them later.
    readWith_.clear();
    if (!master_)
        return;
    for (int i = 0; i < params_.Count(); ++i)
        if (TField* f = master_->FindField(params_[i].Name)) {
            // The type goes along with the value, so the parameter is described like the master's
            // field.
            params_[i].DataType = f->DataType();
            params_[i].Value = master_->Active() ? f->Value() : QVariant();
            readWith_.push_back(params_[i].Value);
        }
}

void SqlDataset::setConnection(TADOConnectionZV* c)
{
    if (c == connection_)
        return;
    // Closes while the old connection is still set, then moves the registration from the old
    // connection to the new one.
    if (Active() && connection_)
        Close();
    if (connection_)
        connection_->detachDataset(this);
    connection_ = c;
    if (connection_)
        connection_->attachDataset(this);
}

void SqlDataset::checkActive() const
{
    if (state_ == dsInactive)
        throw ComponentError(QStringLiteral("Não é possível executar esta operação num conjunto de dados fechado"));
}

void SqlDataset::checkBrowse() const
{
    // A pending edit is posted rather than refused. When the post fails, its exception ends the
    // calling move or insert before anything has moved.
    if (state_ == dsEdit || state_ == dsInsert)
        const_cast<SqlDataset*>(this)->Post();
}

void SqlDataset::notify(DataEvent e, int row)
{
    const auto links = links_; // a link may remove itself
    for (const auto& l : links)
        l.second(e, row);
}

int SqlDataset::AddDataLink(DataLink link)
{
    // Both link lists draw handles from nextLink_, so a handle is not shared between them.
    links_.emplace_back(nextLink_, std::move(link));
    return nextLink_++;
}

void SqlDataset::RemoveDataLink(int handle)
{
    for (auto it = links_.begin(); it != links_.end(); ++it)
        if (it->first == handle) {
            links_.erase(it);
            return;
        }
}

int SqlDataset::AddUpdateRecordLink(std::function<void()> link)
{
    updateLinks_.emplace_back(nextLink_, std::move(link));
    return nextLink_++;
}

void SqlDataset::RemoveUpdateRecordLink(int handle)
{
    for (auto it = updateLinks_.begin(); it != updateLinks_.end(); ++it)
        if (it->first == handle) {
            updateLinks_.erase(it);
            return;
        }
}

void SqlDataset::setActive(bool on)
{
    if (on == Active())
        return;
    if (on) {
        if (BeforeOpen)
            BeforeOpen(*this);
        // Reads the rows before the state changes: if openRows throws, the dataset is still
        // inactive and no one has been notified.
        openRows();
        state_ = dsBrowse;
        // Links hear of the opening before the AfterOpen handler runs, so details have already
        // followed when it does.
        notify(DataEvent::Opened);
        DoAfterOpen();
        if (!rows_.empty())
            DoAfterScroll();
    } else {
        if (BeforeClose)
            BeforeClose(*this);
        // Closing does not post: an edit still in the buffer is dropped with the rows.
        closeRows();
        state_ = dsInactive;
        notify(DataEvent::Closed);
        if (AfterClose)
            AfterClose(*this);
    }
}

void SqlDataset::DoAfterOpen()
{
    if (AfterOpen)
        AfterOpen(*this);
}

void SqlDataset::DoAfterScroll()
{
    if (AfterScroll)
        AfterScroll(*this);
}

void SqlDataset::DoBeforePost()
{
    if (BeforePost)
        BeforePost(*this);
}

void SqlDataset::Requery()
{
    const int rec = RecNo();
    struct Requerying {
        bool& on;
        // The destructor clears the flag even when Close or Open throws. The initializer sets
        // requerying_ to true and binds the reference to it in one step.
        ~Requerying() { on = false; }
    } requerying{requerying_ = true};
    Close();
    Open();
    // Record 1 is where Open already stands. A larger number is limited to the new count, and
    // setRecNo does nothing when no rows came back.
    if (rec > 1)
        setRecNo(std::min(rec, RecordCount()));
}

void SqlDataset::openRows()
{
    if (!connection_)
        throw ComponentError(QStringLiteral("Conexão não definida para o conjunto de dados"));
    connection_->Open();
    sqlite3* db = connection_->handle();
    // The parameters need the master's current values before bindMarkers binds them below.
    copyMasterValues();
    QString text = selectText();
    // The filter wraps the whole query, so it can use the result's column names. The line break
    // before the closing parenthesis keeps a trailing "--" comment in the query from swallowing
    // it. Translation follows, so the filter may use Jet syntax too.
    if (filtered_ && !filter_.trimmed().isEmpty())
        text = "SELECT * FROM (" + text + "\n) WHERE " + filter_;
    const ParameterMarkers markers = parseParameterMarkers(translateJetSql(text));
    QString tail;
    SqliteStatement st(db, markers.positional, &tail);
    if (st.empty())
        throw ComponentError(QStringLiteral("O comando não retornou um conjunto de registros"));
    checkStatement(st.get(), tail);
    st.bindMarkers(params_);
    const int n = st.columnCount();
    if (n == 0)
        throw ComponentError(QStringLiteral("O comando não retornou um conjunto de registros"));

    // Rows are collected in a local list; an error while stepping leaves the dataset's members as
    // they were.
    std::vector<std::vector<QVariant>> rows;
    while (st.step()) {
        std::vector<QVariant> r(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c)
            r[static_cast<size_t>(c)] = st.value(c);
        rows.push_back(std::move(r));
    }

    // Fields: kept across a reopen when the names stay, so display settings
    // and the controls' pointers survive.
    std::vector<std::unique_ptr<TField>> fields;
    for (int c = 0; c < n; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st.get(), c));
        const char* decl = sqlite3_column_decltype(st.get(), c);
        int size = 0;
        TFieldType type = typeOfDeclared(decl ? QString::fromUtf8(decl) : QString(), &size);
        // Without a known declared type, the first value that is not null decides. A column with
        // nothing but nulls, or a result without rows, is treated as text.
        if (type == ftUnknown) {
            type = ftWideString;
            for (const auto& r : rows)
                if (!r[static_cast<size_t>(c)].isNull()) {
                    type = typeOfValue(r[static_cast<size_t>(c)]);
                    break;
                }
        }
        std::unique_ptr<TField> f;
        // A field is kept only when position, name and type all match. Otherwise a new one is made
        // and the old one is destroyed below, so pointers to it must not be used after a reopen
        // that changes the columns.
        if (static_cast<size_t>(c) < fields_.size() && fields_[static_cast<size_t>(c)] &&
            fields_[static_cast<size_t>(c)]->FieldName() == name && fields_[static_cast<size_t>(c)]->DataType() == type)
            f = std::move(fields_[static_cast<size_t>(c)]);
        else
            f = std::make_unique<TField>(this, c, name, type);
        f->setSize(size);
        // SQLite gives null for a column that is an expression. Its origin is then empty, which
        // keeps it out of the key, the WHERE terms and the written columns.
        const char* table = sqlite3_column_table_name(st.get(), c);
        const char* column = sqlite3_column_origin_name(st.get(), c);
        f->setOrigin(table ? QString::fromUtf8(table) : QString(), column ? QString::fromUtf8(column) : QString());
        fields.push_back(std::move(f));
    }
    fields_ = std::move(fields);
    rows_ = std::move(rows);
    buffer_.clear();
    cur_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    insertRow_ = -1;
    readKeys();
}

// The base table and the columns that find a row in it again.
void SqlDataset::readKeys()
{
    // A preferred table wins; otherwise the first field that comes from a table names it. For a
    // join this means that only one table's columns are written.
    baseTable_ = preferredBaseTable();
    keyFields_.clear();
    keyColumns_.clear();
    withoutRowid_ = false;
    if (baseTable_.isEmpty())
        for (const auto& f : fields_)
            if (!f->OriginTable().isEmpty()) {
                baseTable_ = f->OriginTable();
                break;
            }
    if (baseTable_.isEmpty())
        return;
    sqlite3* db = connection_->handle();
    bool allKeys = true;
    {
        // pk is 0 for ordinary columns and otherwise the place within the key, counted from 1, so
        // sorting by it lists the key columns in key order.
        SqliteStatement st(
            db,
            QStringLiteral("SELECT name, pk, \"notnull\", dflt_value, type FROM pragma_table_info(?1) ORDER BY pk"));
        st.bind(1, baseTable_);
        int pkCount = 0;
        QString pkType;
        while (st.step()) {
            const QString col = st.text(0);
            const int pk = static_cast<int>(st.value(1).toLongLong());
            const bool notNull = st.value(2).toLongLong() != 0;
            const bool hasDefault = !st.value(3).isNull();
            TField* f = nullptr;
            // Matches by origin rather than by field name, so a column renamed with AS is still
            // recognised.
            for (const auto& g : fields_)
                if (g->OriginTable().compare(baseTable_, Qt::CaseInsensitive) == 0 &&
                    g->OriginColumn().compare(col, Qt::CaseInsensitive) == 0)
                    f = g.get();
            if (pk > 0) {
                ++pkCount;
                pkType = st.text(4);
                keyColumns_.append(col);
                if (f)
                    keyFields_.push_back(f->Index());
                else
                    allKeys = false;
            }
            // A value is demanded only where the table would refuse the row: NOT NULL with nothing
            // to fill it in.
            if (f)
                f->setRequired(notNull && !hasDefault);
        }
        // An INTEGER PRIMARY KEY numbers itself.
        if (pkCount == 1 && pkType.compare("INTEGER", Qt::CaseInsensitive) == 0 && !keyFields_.empty())
            fields_[static_cast<size_t>(keyFields_[0])]->setRequired(false);
    }
    // Part of a key could match several rows. If the query leaves out any key column, the key is
    // given up and whereForRow compares the table's other selected values too.
    if (keyColumns_.isEmpty() || !allKeys)
        keyFields_.clear();
    // Tables declared WITHOUT ROWID have no rowid, so writeBuffer cannot read an inserted row back
    // by it.
    SqliteStatement wr(db, QStringLiteral("SELECT wr FROM pragma_table_list WHERE name = ?1 COLLATE NOCASE"));
    wr.bind(1, baseTable_);
    if (wr.step())
        withoutRowid_ = wr.value(0).toLongLong() != 0;
}

void SqlDataset::closeRows()
{
    // fields_ is left in place: the next open can reuse the fields, and details can still find the
    // master's field names while it is closed.
    rows_.clear();
    buffer_.clear();
    cur_ = 0;
    bof_ = eof_ = true;
    modified_ = false;
    insertRow_ = -1;
}

TField& SqlDataset::Fields(int i) const
{
    if (i < 0 || i >= FieldCount())
        throw ComponentError(QStringLiteral("Índice de campo fora dos limites: %1").arg(i));
    return *fields_[static_cast<size_t>(i)];
}

TField* SqlDataset::FindField(const QString& name) const
{
    // Ignores case and returns the first match when two columns share a name.
    for (const auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

TField& SqlDataset::FieldByName(const QString& name) const
{
    if (TField* f = FindField(name))
        return *f;
    if (!baseTable_.isEmpty())
        throw ComponentError(QString::fromUtf8("O campo %1 não existe na tabela %2.").arg(name, baseTable_));
    throw ComponentError(QString::fromUtf8("O campo %1 não existe nos dados abertos.").arg(name));
}

QVariant SqlDataset::bufferValue(int field) const
{
    if (state_ == dsInactive || rows_.empty())
        return QVariant();
    // During an edit the current row is read from the buffer, so readers see values that have not
    // been posted. This gives the stored value, while valueAt converts it through the field.
    if ((state_ == dsEdit || state_ == dsInsert) && !buffer_.empty())
        return buffer_[static_cast<size_t>(field)];
    return rows_[static_cast<size_t>(cur_)][static_cast<size_t>(field)];
}

QVariant SqlDataset::valueAt(int row, int field) const
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= FieldCount())
        return QVariant();
    const TField& f = *fields_[static_cast<size_t>(field)];
    // Only the current row has a buffer; the others come from rows_ even while an edit is open.
    if (row == cur_ && (state_ == dsEdit || state_ == dsInsert))
        return f.coerce(buffer_[static_cast<size_t>(field)]);
    return f.coerce(rows_[static_cast<size_t>(row)][static_cast<size_t>(field)]);
}

void SqlDataset::setBufferValue(int field, const QVariant& v)
{
    checkActive();
    // Assigning a value starts an edit by itself; on an empty dataset Edit turns into an insert.
    if (state_ == dsBrowse)
        Edit();
    TField& f = *fields_[static_cast<size_t>(field)];
    if (f.ReadOnly())
        throw ComponentError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.FieldName()));
    QVariant stored = storageValue(v, f.DataType());
    // Numbers typed as text are kept as numbers in numeric fields.
    if (stored.typeId() == QMetaType::QString && !isTextFieldType(f.DataType()) && !isDateFieldType(f.DataType())) {
        bool ok = false;
        const QString s = stored.toString().trimmed();
        // In a numeric field, text of blanks becomes null, " 12 " becomes the integer 12 and "1.5"
        // the double 1.5. Whole numbers are tried first, so large ones do not lose digits as
        // doubles. Text that is no number stays text.
        if (s.isEmpty())
            stored = QVariant();
        else if (const qlonglong i = s.toLongLong(&ok); ok)
            stored = QVariant(i);
        else if (const double d = s.toDouble(&ok); ok)
            stored = QVariant(d);
    }
    // Integers and floats are widened to the two number types that typeOfValue distinguishes.
    if (stored.typeId() == QMetaType::Int || stored.typeId() == QMetaType::UInt)
        stored = QVariant(stored.toLongLong());
    if (stored.typeId() == QMetaType::Float)
        stored = QVariant(stored.toDouble());
    buffer_[static_cast<size_t>(field)] = stored;
    modified_ = true;
    notify(DataEvent::FieldChanged, cur_);
}

// ---- navigation

void SqlDataset::First()
{
    checkActive();
    checkBrowse();
    // Details are settled only when the row really changes; they stay in their edit if the dataset
    // is already on the first row.
    if (cur_ != 0)
        settleDetails();
    if (BeforeScroll)
        BeforeScroll(*this);
    cur_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    // Sent even when the first row was already current, unlike in MoveBy.
    notify(DataEvent::Scrolled, cur_);
    DoAfterScroll();
}

void SqlDataset::Last()
{
    checkActive();
    checkBrowse();
    // The max keeps the index at 0 for an empty dataset, where the count minus one would be -1.
    if (cur_ != std::max(0, RecordCount() - 1))
        settleDetails();
    if (BeforeScroll)
        BeforeScroll(*this);
    cur_ = rows_.empty() ? 0 : RecordCount() - 1;
    eof_ = true;
    bof_ = rows_.empty();
    notify(DataEvent::Scrolled, cur_);
    DoAfterScroll();
}

void SqlDataset::MoveBy(int distance)
{
    checkActive();
    checkBrowse();
    if (distance == 0)
        return;
    // target may lie outside the rows and sets the end flags, while dest is where the cursor
    // lands. On the last of 3 rows, Next gives target 3 and dest 2: eof_ becomes true, the cursor
    // stays and no Scrolled is sent.
    const int target = cur_ + distance;
    int dest = std::clamp(target, 0, std::max(0, RecordCount() - 1));
    if (dest != cur_)
        settleDetails();
    if (BeforeScroll)
        BeforeScroll(*this);
    eof_ = rows_.empty() || target > RecordCount() - 1;
    bof_ = rows_.empty() || target < 0;
    if (distance > 0)
        bof_ = false;
    if (distance < 0)
        eof_ = false;
    const bool moved = dest != cur_;
    cur_ = dest;
    if (moved) {
        notify(DataEvent::Scrolled, cur_);
        DoAfterScroll();
    }
}

void SqlDataset::Next()
{
    MoveBy(1);
}

void SqlDataset::Prior()
{
    MoveBy(-1);
}

void SqlDataset::setRecNo(int n)
{
    checkActive();
    if (rows_.empty())
        return;
    // Record numbers start at 1 and are limited to the rows present: 9 with 5 rows goes to the
    // fifth. The check for no rows has to come first, since clamp needs a lower bound that is not
    // above the upper one.
    MoveBy(std::clamp(n, 1, RecordCount()) - 1 - cur_);
}

// Searches from the first row for one where all the named fields match; names are separated by
// ";". A pending edit is posted first, even if nothing is found. Without a match the cursor stays.
bool SqlDataset::Locate(const QString& fieldNames, const QVariantList& values)
{
    checkActive();
    checkBrowse();
    const QStringList names = fieldNames.split(';', Qt::SkipEmptyParts);
    std::vector<TField*> fs;
    for (const QString& n : names)
        fs.push_back(&FieldByName(n.trimmed()));
    for (int r = 0; r < RecordCount(); ++r) {
        bool all = true;
        for (size_t k = 0; k < fs.size() && all; ++k) {
            const QVariant a = fs[k]->coerce(rows_[static_cast<size_t>(r)][static_cast<size_t>(fs[k]->Index())]);
            // A field without a matching entry in values is compared with null, and null matches
            // only null. Text is compared without regard to case.
            const QVariant b = k < static_cast<size_t>(values.size()) ? values[static_cast<int>(k)] : QVariant();
            if (a.isNull() || b.isNull())
                all = a.isNull() && b.isNull();
            else if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
                all = a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
            else
                all = a.toDouble() == b.toDouble() || a == b;
        }
        if (all) {
            MoveBy(r - cur_);
            // MoveBy returns early when the row found is already current, so the end flags are
            // cleared here.
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

// ---- editing

void SqlDataset::beginEditBuffer()
{
    // The edit works on a copy. rows_ keeps the values as read, which Cancel falls back on and
    // writeBuffer needs to find the row and its changed columns.
    buffer_ = rows_[static_cast<size_t>(cur_)];
    modified_ = false;
}

void SqlDataset::Edit()
{
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    // There is no row to edit in an empty dataset, so editing starts a new one.
    if (rows_.empty()) {
        Insert();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(*this);
    beginEditBuffer();
    state_ = dsEdit;
    notify(DataEvent::StateChanged, cur_);
    if (AfterEdit)
        AfterEdit(*this);
}

void SqlDataset::startInsert(int at)
{
    checkActive();
    checkBrowse();
    settleDetails();
    if (BeforeInsert)
        BeforeInsert(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
    // Limited only now, because settling the details and the handlers above may have changed the
    // number of rows.
    at = std::clamp(at, 0, RecordCount());
    // The new row takes a real place in rows_ at once, so row numbers seen by links include it.
    // Its values live in buffer_ until the post.
    rows_.insert(rows_.begin() + at, std::vector<QVariant>(fields_.size()));
    cur_ = at;
    insertRow_ = at;
    ++inserts_;
    buffer_.assign(fields_.size(), QVariant());
    state_ = dsInsert;
    bof_ = eof_ = false;
    notify(DataEvent::RowInserted, at);
    notify(DataEvent::StateChanged, at);
    try {
        if (OnNewRecord)
            OnNewRecord(*this);
    } catch (...) {
        // If the handler that fills in defaults fails, the row is taken out again and the dataset
        // returns to browsing.
        discardInsert();
        throw;
    }
    // Defaults set by OnNewRecord do not count as changes, so a new detail row the user has not
    // touched is cancelled by settleDetails instead of posted.
    modified_ = false;
    if (AfterInsert)
        AfterInsert(*this);
    DoAfterScroll();
}

void SqlDataset::Insert()
{
    startInsert(rows_.empty() ? 0 : cur_);
}

void SqlDataset::Append()
{
    startInsert(RecordCount());
}

void SqlDataset::discardInsert()
{
    const int at = insertRow_;
    rows_.erase(rows_.begin() + at);
    insertRow_ = -1;
    buffer_.clear();
    state_ = dsBrowse;
    // The row that followed the discarded one becomes current. If there was none, the last row
    // does: removing index 3 of 4 leaves cur_ at 2.
    cur_ = std::clamp(at, 0, std::max(0, RecordCount() - 1));
    eof_ = bof_ = rows_.empty();
    notify(DataEvent::RowRemoved, at);
    notify(DataEvent::StateChanged, cur_);
}

void SqlDataset::UpdateRecord()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    ++postAttempts_;
    // Runs over a copy, since a link may remove itself while it is called.
    const auto updates = updateLinks_;
    for (const auto& u : updates)
        u.second();
}

void SqlDataset::Post()
{
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    // Controls hand in their input before BeforePost runs, so the handler sees the final values.
    UpdateRecord();
    DoBeforePost();
    // Retry repeats only the write, not the control update or BeforePost. When an exception leaves
    // the loop, state and buffer are unchanged, so the user can correct the row and post again.
    for (;;) {
        try {
            InternalPost();
            break;
        } catch (const DatabaseError& e) {
            if (!OnPostError)
                throw;
            const PostErrorAction a = OnPostError(*this, e);
            if (a == PostErrorAction::Abort)
                throw EAbort();
            if (a != PostErrorAction::Retry)
                throw;
        }
    }
    // The row takes the buffer only after the write succeeded, including what writeBuffer read
    // back. State and buffer are settled before the notifications, so links read the posted row.
    rows_[static_cast<size_t>(cur_)] = buffer_;
    buffer_.clear();
    insertRow_ = -1;
    state_ = dsBrowse;
    modified_ = false;
    notify(DataEvent::RowUpdated, cur_);
    notify(DataEvent::StateChanged, cur_);
    if (AfterPost)
        AfterPost(*this);
}

void SqlDataset::InternalPost()
{
    // Checked before any SQL is sent, so the message can name the field.
    for (const auto& f : fields_)
        if (f->Required() && (buffer_[static_cast<size_t>(f->Index())].isNull()))
            throw ComponentError(QStringLiteral("Campo '%1' deve ter um valor").arg(f->FieldName()));
    writeBuffer();
}

void SqlDataset::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    // A new row has to leave rows_, while an edited row still holds its old values there and only
    // the buffer is dropped.
    if (state_ == dsInsert) {
        discardInsert();
    } else {
        buffer_.clear();
        state_ = dsBrowse;
        modified_ = false;
        notify(DataEvent::RowUpdated, cur_);
        notify(DataEvent::StateChanged, cur_);
    }
    if (AfterCancel)
        AfterCancel(*this);
}

void SqlDataset::Delete()
{
    checkActive();
    // A row being inserted is not in the table yet, so cancelling it is all there is to delete.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        throw ComponentError(QStringLiteral("Não é possível executar esta operação num conjunto de dados vazio"));
    if (state_ == dsEdit)
        Cancel();
    settleDetails();
    if (BeforeDelete)
        BeforeDelete(*this);
    if (baseTable_.isEmpty())
        throw ComponentError(QStringLiteral("Não é possível excluir: o resultado não vem de uma tabela"));
    std::vector<QVariant> binds;
    // The row is found by its values as last read.
    const QString where = whereForRow(rows_[static_cast<size_t>(cur_)], binds);
    sqlite3* db = connection_->handle();
    SqliteStatement st(db, "DELETE FROM " + quoteName(baseTable_) + " WHERE " + where);
    for (size_t i = 0; i < binds.size(); ++i)
        st.bind(static_cast<int>(i) + 1, binds[i]);
    st.step();
    // No affected row means the stored row no longer matches those values. The error comes before
    // rows_ is touched, so the row stays visible.
    if (sqlite3_changes(db) == 0)
        throw DatabaseError(QStringLiteral("Não foi possível localizar a linha para exclusão. Alguns valores podem ter "
                                           "sido alterados desde a última leitura."),
                            SQLITE_NOTFOUND);
    const int at = cur_;
    rows_.erase(rows_.begin() + at);
    cur_ = std::clamp(at, 0, std::max(0, RecordCount() - 1));
    // Deleting the last of 3 rows gives at 2 and a count of 2: cur_ moves back to 1 and eof_ is
    // set. Deleting the first leaves cur_ at 0, on the row that followed.
    eof_ = rows_.empty() || at >= RecordCount();
    bof_ = rows_.empty();
    notify(DataEvent::RowRemoved, at);
    if (AfterDelete)
        AfterDelete(*this);
    DoAfterScroll();
}

// Builds the condition that finds a row again and appends its values to binds in the order of the
// "?" marks. Values already in binds stay in front.
QString SqlDataset::whereForRow(const std::vector<QVariant>& row, std::vector<QVariant>& binds) const
{
    QStringList terms;
    auto term = [&](const QString& column, const QVariant& v) {
        // A comparison with "= NULL" is not true for any row in SQL, so nulls need IS NULL and
        // take no bind.
        if (v.isNull() || !v.isValid()) {
            terms.append(quoteName(column) + " IS NULL");
        } else {
            terms.append(quoteName(column) + " = ?");
            binds.push_back(v);
        }
    };
    if (!keyFields_.empty()) {
        for (int k : keyFields_)
            term(fields_[static_cast<size_t>(k)]->OriginColumn(), row[static_cast<size_t>(k)]);
    } else {
        // Without a usable key, all of the base table's columns in the result take part, except
        // blobs.
        for (const auto& f : fields_)
            if (f->OriginTable().compare(baseTable_, Qt::CaseInsensitive) == 0 && f->DataType() != ftBlob)
                term(f->OriginColumn(), row[static_cast<size_t>(f->Index())]);
    }
    if (terms.isEmpty())
        throw ComponentError(QStringLiteral("Não há colunas que identifiquem a linha na tabela %1").arg(baseTable_));
    return terms.join(" AND ");
}

void SqlDataset::writeBuffer()
{
    if (baseTable_.isEmpty())
        throw ComponentError(QStringLiteral("Não é possível gravar: o resultado não vem de uma tabela"));
    sqlite3* db = connection_->handle();
    // Only columns of the base table can be written; computed columns and those of joined tables
    // are passed over.
    std::vector<int> cols;
    for (const auto& f : fields_)
        if (f->OriginTable().compare(baseTable_, Qt::CaseInsensitive) == 0)
            cols.push_back(f->Index());
    if (state_ == dsInsert) {
        QStringList names, marks;
        std::vector<QVariant> binds;
        for (int c : cols) {
            const QVariant& v = buffer_[static_cast<size_t>(c)];
            if (v.isNull() || !v.isValid())
                continue; // the column's default applies
            names.append(quoteName(fields_[static_cast<size_t>(c)]->OriginColumn()));
            marks.append("?");
            binds.push_back(v);
        }
        // With no values at all, SQLite needs the DEFAULT VALUES form, as an empty column list is
        // not valid.
        const QString sql = names.isEmpty() ? "INSERT INTO " + quoteName(baseTable_) + " DEFAULT VALUES"
                                            : "INSERT INTO " + quoteName(baseTable_) + " (" + names.join(", ") +
                                                  ") VALUES (" + marks.join(", ") + ")";
        SqliteStatement st(db, sql);
        for (size_t i = 0; i < binds.size(); ++i)
            st.bind(static_cast<int>(i) + 1, binds[i]);
        st.step();
        // Read back what the table filled in (defaults, an INTEGER key).
        if (!withoutRowid_ && !cols.empty()) {
            QStringList sel;
            for (int c : cols)
                sel.append(quoteName(fields_[static_cast<size_t>(c)]->OriginColumn()));
            SqliteStatement back(db,
                                 "SELECT " + sel.join(", ") + " FROM " + quoteName(baseTable_) + " WHERE rowid = ?");
            // last_insert_rowid belongs to the row just inserted, so this has to run before any
            // other insert on the connection.
            back.bind(1, QVariant(qlonglong(sqlite3_last_insert_rowid(db))));
            if (back.step())
                for (size_t i = 0; i < cols.size(); ++i)
                    buffer_[static_cast<size_t>(cols[i])] = back.value(static_cast<int>(i));
        }
        return;
    }
    // An update of the columns that changed.
    const std::vector<QVariant>& old = rows_[static_cast<size_t>(cur_)];
    QStringList sets;
    std::vector<QVariant> binds;
    for (int c : cols) {
        // Columns with equal old and new values are left out, so a change made elsewhere to
        // another column is not overwritten by this update.
        if (sameValue(old[static_cast<size_t>(c)], buffer_[static_cast<size_t>(c)]))
            continue;
        sets.append(quoteName(fields_[static_cast<size_t>(c)]->OriginColumn()) + " = ?");
        binds.push_back(buffer_[static_cast<size_t>(c)]);
    }
    // An edit that changed nothing sends no statement, and Post still completes as usual.
    if (sets.isEmpty())
        return;
    // Must come after the SET values are collected, since marks are bound from left to right: with
    // two changed columns and one key, the key is bind 3. The old values are used, so the row is
    // found even when its key was changed.
    const QString where = whereForRow(old, binds);
    SqliteStatement st(db, "UPDATE " + quoteName(baseTable_) + " SET " + sets.join(", ") + " WHERE " + where);
    for (size_t i = 0; i < binds.size(); ++i)
        st.bind(static_cast<int>(i) + 1, binds[i]);
    st.step();
    // As in Delete, an update that reaches no row is reported instead of being taken as written.
    if (sqlite3_changes(db) == 0)
        throw DatabaseError(QStringLiteral("Não foi possível localizar a linha para atualização. Alguns valores podem "
                                           "ter sido alterados desde a última leitura."),
                            SQLITE_NOTFOUND);
}

void SqlDataset::setFilter(const QString& f)
{
    if (f == filter_)
        return;
    filter_ = f;
    // The filter is part of the SQL text, so a new one takes effect only by reading again. While
    // filtering is off it is merely remembered.
    if (filtered_ && Active())
        Requery();
}

void SqlDataset::setFiltered(bool on)
{
    if (on == filtered_)
        return;
    filtered_ = on;
    // The text remembered by setFilter is added to or dropped from the query by reading the rows
    // again.
    if (Active())
        Requery();
}

} // namespace corvane
