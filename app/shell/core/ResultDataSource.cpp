/*
 * Stores one time in seconds per row and derives each displayed text from it on demand, as a table
 * model for Qt views. GetValue and SetValue work by row and column position; data and setData
 * check the index and role and pass on to them. columnIds_ turns a position into an ID, which
 * decides the unit, the caption and whether the cell can be edited. Changes to the rows or columns
 * are wrapped in reset or insert signals and changes of text go through refresh, so that attached
 * views stay in step.
 */
#include "ResultDataSource.h"

#include "DataPrograma.h"
#include "DelphiFormat.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <cmath>
#include <optional>

TResultDataSource::TResultDataSource(QObject* parent) : QAbstractTableModel(parent)
{
}

// Announces new texts across all columns. Without rows (the range 0 to -1) or without columns
// there is no valid cell to name, so nothing is emitted.
void TResultDataSource::refresh(int firstRow, int lastRow)
{
    // The texts change, not the rows: the views keep their chosen rows.
    if (firstRow <= lastRow && !columnIds_.isEmpty())
        emit dataChanged(index(firstRow, 0), index(lastRow, static_cast<int>(columnIds_.size()) - 1));
}

void TResultDataSource::setColumnIds(const QList<int>& ids)
{
    beginResetModel();
    columnIds_ = ids;
    endResetModel();
}

void TResultDataSource::TimeSeries(double initialTimeSeg, double timeStepSeg, int numReg)
{
    // A reset makes attached views drop their selection and focused row, so SelectedTime is empty
    // until a row is focused again.
    beginResetModel();
    TempoSeg.assign(numReg > 0 ? static_cast<size_t>(numReg) : 0, QVariant());
    // Each time comes from its index, so rounding does not add up: start 0, step 600 and 3 rows
    // give 0, 600 and 1200.
    for (int i = 0; i < numReg; ++i)
        TempoSeg[i] = initialTimeSeg + static_cast<double>(i) * timeStepSeg;
    endResetModel();
}

void TResultDataSource::setRecordCount(int n)
{
    beginResetModel();
    TempoSeg.resize(n > 0 ? static_cast<size_t>(n) : 0);
    endResetModel();
}

void TResultDataSource::setInitialDate(const QDateTime& d)
{
    FInitialDate = d;
    refresh(0, RecordCount() - 1);
}

QVariant TResultDataSource::SelectedTime() const
{
    if (!selection_)
        return QVariant();
    // The view's row number is used directly as an index into TempoSeg, so the selection must
    // belong to a view on this source itself, not on a sorting or filtering proxy.
    const QModelIndex current = selection_->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.row() >= RecordCount())
        return QVariant();
    return TempoSeg[current.row()];
}

double TResultDataSource::TempoSegundos(int row) const
{
    if (row < 0 || row >= RecordCount())
        return 0.0;
    const QVariant& t = TempoSeg[static_cast<std::size_t>(row)];
    // A row without a time and a row at time 0 both give 0 here; GetValue tells them apart by
    // returning an empty variant for the first.
    return t.isValid() && !t.isNull() ? t.toDouble() : 0.0;
}

int TResultDataSource::AppendRecord()
{
    const int row = RecordCount();
    // The new row has to be announced before the vector grows. Unlike a reset, an insertion leaves
    // the views' selection in place.
    beginInsertRows(QModelIndex(), row, row);
    TempoSeg.emplace_back();
    endInsertRows();
    return row;
}

void TResultDataSource::AppendTimes(std::span<const double> times)
{
    // Qt takes an inclusive row range, so an empty list would announce a last row before the
    // first.
    if (times.empty())
        return;
    const int first = RecordCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(times.size()) - 1);
    TempoSeg.insert(TempoSeg.end(), times.begin(), times.end());
    endInsertRows();
}

// For a time of 43200 the IDs 0, 1 and 2 show 43200, 12 and 0.5, each with three decimals; ID 3
// with a start at 22:00 shows 10:00 on the next day. A row without a time shows nothing in any
// column.
QVariant TResultDataSource::GetValue(int row, int item) const
{
    if (row < 0 || row >= RecordCount() || item < 0 || item >= columnIds_.size())
        return QVariant();
    const QVariant& time = TempoSeg[row];
    if (!time.isValid() || time.isNull())
        return QVariant();
    const double t = time.toDouble();
    const QString mask = QStringLiteral("#0.000");
    switch (columnIds_[item]) {
    case 0:
        return FormatFloat(mask, t, FormatSettings());
    case 1:
        return FormatFloat(mask, t / 3600.0, FormatSettings());
    case 2:
        return FormatFloat(mask, t / 86400.0, FormatSettings());
    case 3: {
        // Calendar time as the day count does it: no time zone, no summer time.
        const QDateTime start(FInitialDate.date(), FInitialDate.time(), Qt::UTC);
        // addMSecs takes whole milliseconds, so the time is rounded rather than cut: 0.9996 s
        // becomes 1000 ms.
        const QDateTime at = start.addMSecs(std::llround(t * 1000.0));
        return TextoDataPrograma(at, true);
    }
    default:
        return QVariant();
    }
}

namespace {

// The time a value stands for: a number as it is, a typed text read with the
// user's decimal separator (or a point), an empty text no time; nothing for
// a text that is no number.
std::optional<QVariant> timeOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QVariant();
    double t = 0;
    // The user's format is tried first, so a text that both formats can read gets the user's
    // meaning.
    if (TryStrToFloat(text, t, FormatSettings()) || TryStrToFloat(text, t, FormatoPrograma()))
        return t;
    return std::nullopt;
}

} // namespace

bool TResultDataSource::SetValue(int row, int item, const QVariant& value)
{
    if (row < 0 || row >= RecordCount() || item < 0 || item >= columnIds_.size())
        return false;
    bool stored = false;
    if (columnIds_[item] == 0) {
        // An optional that holds an empty variant is still a value and clears the row's time; only
        // nullopt leaves the stored time alone.
        if (const std::optional<QVariant> t = timeOf(value)) {
            TempoSeg[row] = *t;
            stored = true;
        }
    }
    // The whole row is refreshed because the hours, days and calendar texts come from the same
    // stored time.
    if (stored)
        refresh(row, row);
    return stored;
}

int TResultDataSource::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent reports none; columnCount follows the same
    // rule.
    return parent.isValid() ? 0 : RecordCount();
}

int TResultDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columnIds_.size());
}

QVariant TResultDataSource::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // The edit role gets the same text as the display role, so an editor opens on the formatted
    // time, which timeOf can read back.
    return GetValue(index.row(), index.column());
}

QVariant TResultDataSource::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, o, role);
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"),
        QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (Data hh:mm)")};
    // The captions are indexed by column ID, so their order must match the IDs. A section out of
    // range becomes -1 and gets an empty caption.
    const int id = columnIds_.value(section, -1);
    return id >= 0 && id < 4 ? QCoreApplication::translate("Corvane", captions[id]) : QString();
}

bool TResultDataSource::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    return SetValue(index.row(), index.column(), value);
}

Qt::ItemFlags TResultDataSource::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Must agree with SetValue, which stores a value only through a column with ID 0.
    if (index.column() < columnIds_.size() && columnIds_[index.column()] == 0)
        f |= Qt::ItemIsEditable;
    return f;
}
