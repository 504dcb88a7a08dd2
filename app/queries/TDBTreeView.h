// A tree over the rows of a self-referencing dataset: each row has a key, a
// parent key and a text; rows whose parent equals the root id hang under one
// root node, every other row under the row its parent key names. Choosing a
// node moves the lookup dataset to that row; a bound field, when set, takes
// the chosen key.
#pragma once

#include "ZvCommon.h"

#include <QTreeWidget>
#include <QVariant>
#include <memory>
#include <vector>

class TDataSource;
class TField;

// The payload of a node: one row placed in the tree.
struct TTaxObj {
    int StrLstID = 0;
    int TaxID = 0;
    int TaxSupID = 0;
    QTreeWidgetItem* TaxNode = nullptr;
    QString Nome;
};

class TDBTreeView : public QTreeWidget {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TDBTreeView(QWidget* parent = nullptr);
    ~TDBTreeView() override;

    const QString& LookupKeyField() const { return keyName_; }
    void setLookupKeyField(const QString& name);
    const QString& LookupLeafField() const { return leafName_; }
    void setLookupLeafField(const QString& name);
    const QString& LookupParentKeyField() const { return parentName_; }
    void setLookupParentKeyField(const QString& name);
    const QString& RootName() const { return rootName_; }
    void setRootName(const QString& name);
    QVariant RootID;

    TDataSource* LookupDataSource() const { return lookupSource_; }
    void setLookupDataSource(TDataSource* ds);
    TDataSource* DataSource() const { return dataSource_; }
    void setDataSource(TDataSource* ds);
    const QString& DataField() const { return dataFieldName_; }
    void setDataField(const QString& name);
    TField* Field() const { return dataField_; }

    const QVariant& KeyValue() const { return keyValue_; }
    void setKeyValue(const QVariant& v);
    // The payload of the selected node, or null.
    TTaxObj* SelectedData() const;
    static TTaxObj* dataOf(const QTreeWidgetItem* node);

    bool AllowRebuild = true;
    bool AllowLocateKey = true;
    bool Builded() const { return builded_; }
    void setBuilded(bool b) { builded_ = b; }

    // Selects the node of KeyValue (none when no node holds it).
    void SelectNode();
    // The lookup settings changed: resolve the fields and build the tree.
    void LookupChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void BuildTree();
    void KeyValueChanged();
    bool LocateKey();
    void click(QTreeWidgetItem* node);
    void CheckNotCircular() const;
    void DataFieldChanged();
    void DataRecordChanged();
    void attachLookup();
    void attachData();

    QString keyName_, leafName_, parentName_, dataFieldName_;
    QString rootName_ = QStringLiteral("Classificação");
    QVariant keyValue_;
    bool builded_ = false;
    bool treeActive_ = false;
    TField* keyField_ = nullptr;
    TField* leafField_ = nullptr;
    TField* parentField_ = nullptr;
    TField* dataField_ = nullptr;
    TDataSource* lookupSource_ = nullptr;
    TDataSource* dataSource_ = nullptr;
    int lookupLink_ = 0;
    int dataLink_ = 0;
    std::vector<std::unique_ptr<TTaxObj>> payloads_;
};
