/*
 * Presents the window's current TMare as a two-column table of time and height. GetRecordCount
 * decides how many rows exist, Entrada turns a row into a store index, and the display and value
 * methods read through it. The owner changes the stale flag or the show type and then calls
 * DataChanged, since the setters alone do not notify the views.
 */
#include "TUserDataSource.h"

#include "DataPrograma.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"

#include <algorithm>

TUserDataSource::TUserDataSource(TMare* const* mare, QObject* parent) : QAbstractTableModel(parent), Mare(mare)
{
}

void TUserDataSource::DataChanged()
{
    // A full reset, because row count and values can change together; views drop their selection
    // and cached indexes.
    beginResetModel();
    endResetModel();
}

int TUserDataSource::GetRecordCount() const
{
    const TMare* m = mare();
    if (VDataMustChange || !m)
        return 0;
    // The counts never promise more than the arrays hold.
    const int n = VShowType == 0 ? m->VAltMare : m->VExtMare;
    const int inicio = VShowType == 0 ? 0 : m->VAltMare;
    // With 100 heights, 8 extremes and arrays of 108 entries, the extremes have 108 - 100 = 8
    // rows. Shorter arrays give fewer rows, down to 0.
    return std::clamp(static_cast<int>(m->VDate.size()) - inicio, 0, n);
}

int TUserDataSource::Entrada(int row) const
{
    const TMare* m = mare();
    return VShowType == 0 || !m ? row : m->VAltMare + row;
}

double TUserDataSource::TempoSerie(int row) const
{
    return mare()->Tempo(Entrada(row));
}

double TUserDataSource::ValorSerie(int row) const
{
    return mare()->VValue[static_cast<size_t>(Entrada(row))];
}

QString TUserDataSource::GetDisplayText(int row, int item) const
{
    if (item == 0) {
        return TextoDataPrograma(corvane::dateTimeFromDays(TempoSerie(row)), true, true);
    }
    return FormatFloat(QStringLiteral("#,##0.00000000"), ValorSerie(row));
}

QVariant TUserDataSource::GetValue(int row, int item) const
{
    return item == 0 ? TempoSerie(row) : ValorSerie(row);
}

int TUserDataSource::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GetRecordCount();
}

int TUserDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TUserDataSource::data(const QModelIndex& index, int role) const
{
    // This row test protects the reads below: TempoSerie and ValorSerie use the store without
    // checking for null or for range.
    if (!index.isValid() || index.row() >= GetRecordCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return GetDisplayText(index.row(), index.column());
    case Qt::EditRole:
        return GetValue(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // An empty variant leaves the time column at the view's default alignment.
        return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TUserDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return captions_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TUserDataSource::setCaptions(const QString& data, const QString& valor)
{
    captions_[0] = data;
    captions_[1] = valor;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}
