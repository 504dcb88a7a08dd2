/*
 * Presents the dataset behind a data source as a Qt table and writes edited cells back to it.
 * Attaching registers a data link and maps each model column to a field index; dataset events then
 * rebuild that map or repaint a row, and reads go through fieldOf to the dataset, so no cell
 * values are held here. Edits run the other way through setData, which moves the dataset's current
 * record, sets the field and may post. Rows count from 0 but RecNo from 1. Rebinding must detach
 * before it attaches, inside one model reset.
 */
#include "DataSetModel.h"

#include "DatabaseError.h"
#include "FieldText.h"
#include "MessageDlg.h"

TDataSetModel::TDataSetModel(QObject* parent) : QAbstractTableModel(parent)
{
}

TDataSetModel::~TDataSetModel()
{
    detach();
    // source_ is a QPointer, so a data source destroyed earlier reads as null here and is left
    // alone.
    if (source_)
        source_->removeListener(listener_);
}

void TDataSetModel::setDataSource(TDataSource* ds)
{
    if (ds == source_)
        return;
    beginResetModel();
    detach();
    if (source_)
        source_->removeListener(listener_);
    source_ = ds;
    if (source_)
        listener_ = source_->addListener([this] {
            beginResetModel();
            // The source already returns its new dataset at this point, so detach has to work from
            // attached_, the dataset that linkHandle_ belongs to.
            detach();
            attach();
            endResetModel();
        });
    attach();
    endResetModel();
}

void TDataSetModel::setFieldNames(const QStringList& names)
{
    beginResetModel();
    fieldNames_ = names;
    detach();
    attach();
    endResetModel();
}

void TDataSetModel::attach()
{
    columns_.clear();
    corvane::SqlDataset* ds = DataSet();
    if (!ds)
        return;
    attached_ = ds;
    linkHandle_ = ds->AddDataLink([this](corvane::DataEvent e, int row) { datasetEvent(e, row); });
    fillColumns();
}

// Names the dataset lacks are skipped and later columns move left: with A, X and B listed and no
// field X, B becomes column 1. Captions and lookups are matched to these resulting column numbers.
// Visible() counts only when no names were given.
void TDataSetModel::fillColumns()
{
    columns_.clear();
    corvane::SqlDataset* ds = attached_;
    if (!ds || !ds->Active())
        return;
    if (fieldNames_.isEmpty()) {
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields(i).Visible())
                columns_.append(i);
    } else {
        for (const QString& n : fieldNames_)
            if (TField* f = ds->FindField(n))
                columns_.append(f->Index());
    }
}

void TDataSetModel::detach()
{
    if (attached_)
        attached_->RemoveDataLink(linkHandle_);
    attached_ = nullptr;
    columns_.clear();
}

QStringList TDataSetModel::shownFieldNames() const
{
    QStringList out;
    for (int i = 0; i < columns_.size(); ++i)
        if (TField* f = fieldOf(i))
            out.append(f->FieldName());
    return out;
}

TField* TDataSetModel::fieldOf(int column) const
{
    corvane::SqlDataset* ds = DataSet();
    // The stored index is checked against the current FieldCount as well, because columns_ is
    // refreshed only on attaching and on open, close, insert and remove events.
    if (!ds || !ds->Active() || column < 0 || column >= columns_.size() || columns_[column] >= ds->FieldCount())
        return nullptr;
    return &ds->Fields(columns_[column]);
}

void TDataSetModel::datasetEvent(corvane::DataEvent e, int row)
{
    using corvane::DataEvent;
    switch (e) {
    case DataEvent::Opened:
    case DataEvent::Closed:
    case DataEvent::RowInserted:
    case DataEvent::RowRemoved: {
        // Both the row count and the column map may differ now, so the whole model is reset. A
        // reset makes views drop their current cell, which is why the current row is announced
        // again afterwards: RecNo 3 is sent as row 2.
        beginResetModel();
        fillColumns();
        endResetModel();
        if (corvane::SqlDataset* ds = attached_; ds && ds->Active() && !ds->IsEmpty())
            emit currentRowChanged(ds->RecNo() - 1);
        break;
    }
    case DataEvent::Scrolled:
        emit currentRowChanged(row);
        break;
    case DataEvent::FieldChanged:
    case DataEvent::RowUpdated:
    case DataEvent::StateChanged:
        // The event does not say which field changed, so the full row is repainted; a row outside
        // the model is ignored.
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
        break;
    }
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    corvane::SqlDataset* ds = DataSet();
    if (parent.isValid() || !ds || !ds->Active())
        return 0;
    return ds->RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has column -1, for which fieldOf gives null, so it ends in the empty value
    // below.
    TField* f = fieldOf(index.column());
    if (!f || index.row() >= rowCount())
        return QVariant();
    const QVariant v = DataSet()->valueAt(index.row(), f->Index());
    const Lookup* look = lookupOf(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return look ? lookupText(*look, v) : corvane::fieldText(*f, v, true);
    case Qt::EditRole:
        return look ? lookupText(*look, v) : corvane::fieldText(*f, v, false);
    case Qt::TextAlignmentRole:
        return corvane::isNumericField(*f) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                           : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (o == Qt::Vertical)
        return section + 1;
    if (section < captions_.size() && !captions_[section].isEmpty())
        return captions_[section];
    TField* f = fieldOf(section);
    return f ? f->DisplayLabel() : QVariant();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    TField* f = fieldOf(index.column());
    // An empty baseTable() makes every cell read-only, whatever the field itself allows.
    if (f && !f->ReadOnly() && DataSet() && !DataSet()->baseTable().isEmpty())
        fl |= Qt::ItemIsEditable;
    return fl;
}

// Returns true once the field holds the value, even when the post is left for later. A refused
// value or post shows its message here and returns false, so the view gets no exception from it.
bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TField* f = fieldOf(index.column());
    corvane::SqlDataset* ds = DataSet();
    if (role != Qt::EditRole || !f || !ds)
        return false;
    try {
        // Edit and setValue act on the current record, so the dataset must first stand on the
        // cell's row: row 4 needs RecNo 5. A pending edit elsewhere is posted before the move; if
        // that post fails, the move does not happen.
        if (ds->RecNo() != index.row() + 1) {
            corvane::postPendingEdit(*ds);
            ds->setRecNo(index.row() + 1);
        }
        ds->Edit();
        const QString label = index.column() < captions_.size() && !captions_[index.column()].isEmpty()
                                  ? captions_[index.column()]
                                  : f->DisplayLabel();
        // Blank text in a lookup column clears the field instead of being searched for in the
        // list.
        if (const Lookup* look = lookupOf(index.column()))
            f->setValue(value.toString().trimmed().isEmpty() ? QVariant() : lookupKey(*look, value.toString(), label));
        else
            corvane::setFieldText(*f, value.toString(), label);
    } catch (const std::exception& e) {
        // The typed text is refused; the cell keeps what it had (and, while
        // the row waits for the user to leave it, so do its other cells).
        if (!postOnRowLeave_ && !(postWhenComplete_ && ds->State() == dsInsert))
            ds->Cancel();
        corvane::showException(nullptr, e);
        return false;
    }
    // A new row waits for its other values; any row, for the user to leave it.
    if (postWhenComplete_ && ds->State() == dsInsert && !rowComplete())
        return true;
    // With both options on, a new row that has become complete passes this test and is posted at
    // once, while an edited existing row still waits.
    if (postOnRowLeave_ && !(postWhenComplete_ && ds->State() == dsInsert))
        return true;
    try {
        ds->Post();
    } catch (const std::exception& e) {
        // Cancel drops the record's other unposted values too, not just this cell; only a new row
        // under postWhenComplete_ is spared.
        if (!(postWhenComplete_ && ds->State() == dsInsert))
            ds->Cancel();
        corvane::showException(nullptr, e);
        return false;
    }
    return true;
}

// A closed list dataset counts as no lookup, so the cell then shows and takes the plain field
// value. lookups_ may be shorter than the column list.
const TDataSetModel::Lookup* TDataSetModel::lookupOf(int column) const
{
    if (column < 0 || column >= static_cast<int>(lookups_.size()))
        return nullptr;
    const Lookup& l = lookups_[static_cast<size_t>(column)];
    return l.dataSet && l.dataSet->Active() ? &l : nullptr;
}

// Scans the list from its first record on each call, and data() calls it per cell, so long lists
// make painting slower. Keys are compared as text, so a number 7 matches a string "7".
QString TDataSetModel::lookupText(const Lookup& l, const QVariant& key) const
{
    if (key.isNull() || !key.isValid())
        return QString();
    const TField* k = l.dataSet->FindField(l.keyField);
    const TField* t = l.dataSet->FindField(l.listField);
    if (k && t)
        for (int r = 0; r < l.dataSet->RecordCount(); ++r)
            if (l.dataSet->valueAt(r, k->Index()).toString() == key.toString())
                return l.dataSet->valueAt(r, t->Index()).toString();
    return key.toString();
}

// Reverses lookupText, but ignores case and outer blanks: " paris " finds "Paris". When several
// records share a text, the key of the first one is taken.
QVariant TDataSetModel::lookupKey(const Lookup& l, const QString& text, const QString& label) const
{
    const QString wanted = text.trimmed();
    const TField* k = l.dataSet->FindField(l.keyField);
    const TField* t = l.dataSet->FindField(l.listField);
    if (k && t)
        for (int r = 0; r < l.dataSet->RecordCount(); ++r)
            if (l.dataSet->valueAt(r, t->Index()).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                return l.dataSet->valueAt(r, k->Index());
    throw corvane::ComponentError(corvane::invalidValueMessage(text, label));
}

QStringList TDataSetModel::lookupTexts(int column) const
{
    QStringList out;
    const Lookup* l = lookupOf(column);
    if (!l)
        return out;
    if (const TField* t = l->dataSet->FindField(l->listField))
        for (int r = 0; r < l->dataSet->RecordCount(); ++r)
            if (!l->offered || l->offered(r))
                out.append(l->dataSet->valueAt(r, t->Index()).toString());
    return out;
}

// Reads the dataset's current record, so setData must have moved there first. Only shown columns
// count; a null in a hidden field does not hold the row back.
bool TDataSetModel::rowComplete() const
{
    for (int c = 0; c < columnCount(); ++c)
        if (const TField* f = fieldOf(c); f && f->IsNull())
            return false;
    return true;
}
