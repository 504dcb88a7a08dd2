// The link between datasets and the controls that show them: a data source
// names a dataset, and every data-aware control binds to one field of it
// through a FieldDataLink.
#pragma once

#include "SqlDataset.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class FieldDataLink;

namespace corvane {
// The dataset holds a record being edited or inserted.
inline bool isEditing(const SqlDataset& ds)
{
    return ds.State() == dsEdit || ds.State() == dsInsert;
}
// Posts the record being edited or inserted, if there is one.
inline void postPendingEdit(SqlDataset& ds)
{
    if (isEditing(ds))
        ds.Post();
}
} // namespace corvane

class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* owner = nullptr, corvane::SqlDataset* dataSet = nullptr);
    ~TDataSource() override;

    corvane::SqlDataset* DataSet() const { return dataSet_; }
    void setDataSet(corvane::SqlDataset* ds);
    // Editing, inserting or browsing an open dataset.
    TDataSetState State() const { return dataSet_ ? dataSet_->State() : dsInactive; }

    // Has every bound control write its pending text into its field (before
    // a post).
    void UpdateRecord();

    // Controls and grids follow the dataset through these.
    int addListener(std::function<void()> onDataSetChanged);
    void removeListener(int handle);

private:
    friend class FieldDataLink;
    corvane::SqlDataset* dataSet_ = nullptr;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    std::vector<FieldDataLink*> links_;
    int next_ = 1;
};

// What a data-aware control offers the access-level rules and the help texts.
class TDataControl {
public:
    virtual ~TDataControl() = default;
    virtual TDataSource* DataSource() const = 0;
    virtual void setDataSource(TDataSource* ds) = 0;
    virtual QString DataField() const = 0;
};

// One control bound to one field. The control supplies the handlers; the
// link calls them when the dataset opens or closes, when the record or its
// data change, and when the record is to be written.
class FieldDataLink {
public:
    FieldDataLink() = default;
    ~FieldDataLink();
    FieldDataLink(const FieldDataLink&) = delete;
    FieldDataLink& operator=(const FieldDataLink&) = delete;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* ds);
    const QString& FieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    corvane::SqlDataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }
    bool Active() const { return DataSet() && DataSet()->Active(); }
    // The bound field, or none when the dataset is closed or lacks it.
    TField* Field() const;
    bool Editing() const { return Active() && corvane::isEditing(*DataSet()); }
    // Puts the dataset into edit state (inserting when it is empty).
    bool Edit();
    // Writes the control's value when it changed since the last reload.
    void UpdateRecord();
    void setModified(bool on) { modified_ = on; }
    bool Modified() const { return modified_; }

    std::function<void()> onActiveChange; // opened or closed
    std::function<void()> onDataChange;   // show the field's value again
    std::function<void()> onUpdateData;   // write the control into the field

private:
    void attach();
    void detach();
    void event(corvane::DataEvent e);

    TDataSource* source_ = nullptr;
    corvane::SqlDataset* attached_ = nullptr;
    int linkHandle_ = 0;
    int updateHandle_ = 0; // the dataset's update link: every post writes the control first
    int listenerHandle_ = 0;
    QString fieldName_;
    bool modified_ = false;
    bool updating_ = false;
};
