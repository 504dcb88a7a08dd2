// Data-aware lookup combo boxes: the bound field holds the key of a row of
// a list dataset; the box shows that row's list fields.
#pragma once

#include "DBControls.h"

#include <QPointer>

enum TDropDownAlignZv { daLeft, daRight, daCenter, daBest };

class TDBLookupComboBoxZv : public TReadOnlyCombo, public TDataControl {
    Q_OBJECT
    CORVANE_EXTENSIONS
    CORVANE_DATA_CONTROL
public:
    explicit TDBLookupComboBoxZv(QWidget* parent = nullptr);
    ~TDBLookupComboBoxZv() override;

    TDataSource* ListSource() const { return listLink_.DataSource(); }
    void setListSource(TDataSource* ds) { listLink_.setDataSource(ds); }
    const QString& KeyField() const { return keyField_; }
    void setKeyField(const QString& f);
    const QString& ListField() const { return listField_; }
    void setListField(const QString& f);
    bool DeleteClear() const { return deleteClear_; }
    void setDeleteClear(bool b) { deleteClear_ = b; }
    TDropDownAlignZv DropDownAlign() const { return dropDownAlign_; }
    void setDropDownAlign(TDropDownAlignZv a) { dropDownAlign_ = a; }
    const QVariant& EmptyValue() const { return emptyValue_; }
    void setEmptyValue(const QVariant& v) { emptyValue_ = v; }
    // Raises "It cannot be yourself" for the control itself.
    TDBLookupComboBoxZv* TwinCombo() const { return twin_; }
    void setTwinCombo(QWidget* twin);
    // Opens the list dataset; raises "QUELLAN: Tentativa de abrir uma combo de
    // lookup sem Dataset" without one; nothing below the full interface level.
    void open();
    void close();
    // Key of the shown row (null when none).
    QVariant KeyValue() const;

    std::function<void(TDBLookupComboBoxZv*)> OnChange;

protected:
    TExtensions* extensions() const override { return s_; }
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refill();
    void showField();

    FieldDataLink listLink_;
    QString keyField_, listField_;
    bool deleteClear_ = true;
    TDropDownAlignZv dropDownAlign_ = daBest;
    QVariant emptyValue_;
    QPointer<TDBLookupComboBoxZv> twin_;
};

// The variant over the lookup edit: usable only at full level.
class TDBLookupComboBoxZVc : public TDBLookupComboBoxZv {
    Q_OBJECT
public:
    explicit TDBLookupComboBoxZVc(QWidget* parent = nullptr) : TDBLookupComboBoxZv(parent)
    {
        setProperty("enabledOnlyAtFull", true);
    }
};
