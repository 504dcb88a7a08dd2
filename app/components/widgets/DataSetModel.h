// One Qt item model for any dataset: a column per shown field, a row per
// record. Editing a cell writes through the dataset (Edit, set, Post; Cancel
// and an error box when the post fails). A lookup column shows and takes the
// list text of its key; a model may hold a new row until it is complete.
#pragma once

#include "DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <functional>

#include <vector>

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* parent = nullptr);
    ~TDataSetModel() override;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* ds);
    corvane::SqlDataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

    // The fields shown, in order; empty shows every visible field.
    void setFieldNames(const QStringList& names);
    QStringList shownFieldNames() const;
    // Column titles in place of the fields' display labels (empty: labels).
    void setCaptions(const QStringList& captions)
    {
        captions_ = captions;
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    // The field of a model column (none when the dataset lacks it).
    TField* fieldOf(int column) const;

    // A column whose field holds a key of `dataSet`: shown and typed as the
    // text of `listField` in the row whose `keyField` is the value.
    struct Lookup {
        corvane::SqlDataset* dataSet = nullptr;
        QString keyField, listField;
        // The records the list offers (all when unset).
        std::function<bool(int record)> offered = nullptr;
    };
    // One entry per model column (a null dataset: a plain column).
    void setLookups(const std::vector<Lookup>& lookups) { lookups_ = lookups; }
    // The list texts a lookup column offers (empty for a plain column).
    QStringList lookupTexts(int column) const;
    // A new row is posted only once every shown field holds a value (or when
    // the user leaves it); a row that fails to post stays for a correction.
    void setPostWhenComplete(bool on) { postWhenComplete_ = on; }
    // A typed value only goes into the row; the view posts the row when the
    // user leaves it. Otherwise each cell is posted as it is typed.
    void setPostOnRowLeave(bool on) { postOnRowLeave_ = on; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's current record moved (0-based row).
    void currentRowChanged(int row);

private:
    void attach();
    void detach();
    // The columns of the attached dataset's fields (none while it is closed).
    void fillColumns();
    void datasetEvent(corvane::DataEvent e, int row);

    QPointer<TDataSource> source_;
    corvane::SqlDataset* attached_ = nullptr;
    int linkHandle_ = 0;
    int listener_ = 0;
    QStringList fieldNames_;
    QStringList captions_;
    QList<int> columns_; // field index of each model column
    std::vector<Lookup> lookups_;
    bool postWhenComplete_ = false;
    bool postOnRowLeave_ = false;

    const Lookup* lookupOf(int column) const;
    // The list text of a key, or of the text itself when no row has it.
    QString lookupText(const Lookup& l, const QVariant& key) const;
    // The key of a list text typed or chosen; an unknown text raises.
    QVariant lookupKey(const Lookup& l, const QString& text, const QString& label) const;
    bool rowComplete() const;
};
