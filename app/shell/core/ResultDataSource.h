// The data source of the result grids: one output time (in seconds) per row,
// shown by column ID as seconds, hours, days, or the calendar date and time
// from the simulation's start date. The model editors attach one to each
// result grid and read back the times of the selected rows.
//
// Column IDs: 0 seconds, 1 hours, 2 days (mask "#0.000"), 3 the start date
// plus the time (the program's short date and short time patterns); any
// other ID shows nothing. A view shows the columns of the IDs given to
// setColumnIds, in that order.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <span>
#include <vector>

#include <QItemSelectionModel>

class TResultDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TResultDataSource(QObject* parent = nullptr);

    // The ID of each column, in display order (0, 1, 2, 3 at creation).
    void setColumnIds(const QList<int>& ids);
    const QList<int>& columnIds() const { return columnIds_; }

    // numReg rows with the times initialTimeSeg + i·timeStepSeg.
    void TimeSeries(double initialTimeSeg, double timeStepSeg, int numReg);

    int RecordCount() const { return static_cast<int>(TempoSeg.size()); }
    // Existing times are kept; new rows have no time.
    void setRecordCount(int n);

    const QDateTime& InitialDate() const { return FInitialDate; }
    void setInitialDate(const QDateTime& d);

    // The selection of the view the source is attached to (for SelectedTime).
    void setSelectionModel(QItemSelectionModel* selection) { selection_ = selection; }
    // The time of the focused row; an empty variant without one.
    QVariant SelectedTime() const;

    // Adds one empty row; its index.
    int AppendRecord();
    // Adds one row per time, at once.
    void AppendTimes(std::span<const double> times);
    int GetRecordCount() const { return RecordCount(); }
    // The time of row `row` in seconds as stored (0 for a row without one);
    // readers take it here rather than from a column's text, which follows
    // the user's number format and is rounded to milliseconds.
    double TempoSegundos(int row) const;
    // The text of row `row` in column `item` (the column's ID chooses the content).
    QVariant GetValue(int row, int item) const;
    // Stores the value as the row's time when the column's ID is 0; a typed
    // text is read with the user's decimal separator (a point is accepted
    // too), an empty one clears the time. False when nothing was stored (a
    // text that is no number leaves the time as it was).
    bool SetValue(int row, int item, const QVariant& value);

    // ---- the model of the view
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Each column named by its ID: "Tempo (s)", "Tempo (h)", "Tempo (dias)",
    // "Tempo (Data hh:mm)", in the program's language; nothing for another ID.
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Rows [firstRow, lastRow] show other texts.
    void refresh(int firstRow, int lastRow);

    QDateTime FInitialDate;
    std::vector<QVariant> TempoSeg;
    QList<int> columnIds_{0, 1, 2, 3};
    QPointer<QItemSelectionModel> selection_;
};
