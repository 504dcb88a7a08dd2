// The grid data source of one predicted series: a table model over the
// window's series store (no copy), showing the heights (ShowType 0) or the
// high and low waters (ShowType 1), and empty while the series is stale.
#pragma once

#include "TMare.h"

#include <QAbstractTableModel>
#include <QString>

class TUserDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    // `mare` is the address of the window's variable that holds the store,
    // so the source always sees the current store; it neither creates nor
    // frees it. A new source is stale.
    explicit TUserDataSource(TMare* const* mare, QObject* parent = nullptr);

    int ShowType() const { return VShowType; }
    void setShowType(int t) { VShowType = t; }
    bool DataMustChange() const { return VDataMustChange; }
    void setDataMustChange(bool b) { VDataMustChange = b; }
    // The grids bound to the source read it again (rows and values).
    void DataChanged();

    // 0 while stale or without a store; else the heights or the extremes.
    int GetRecordCount() const;
    int RecordCount() const { return GetRecordCount(); }
    // Item 0: the row's time as "short date long time" of the program's
    // formats with the user's separators; other items: the height as
    // "#,##0.00000000" with the user's regional settings.
    QString GetDisplayText(int row, int item) const;
    // Item 0: the row's date-time serial; other items: its height.
    QVariant GetValue(int row, int item) const;

    // The store entry of row r: r for the heights, VAltMare + r for the extremes.
    int Entrada(int row) const;
    double TempoSerie(int row) const;
    double ValorSerie(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The captions of the two columns.
    void setCaptions(const QString& data, const QString& valor);

private:
    const TMare* mare() const { return Mare ? *Mare : nullptr; }

    bool VDataMustChange = true;
    int VShowType = 0;
    TMare* const* Mare;
    QString captions_[2];
};
