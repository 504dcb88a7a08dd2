/*
 * Fills a combo from a list dataset, keeping each row's key as the item's data, and ties the
 * chosen key to a bound field. A change in the list rebuilds the items and selects again; a change
 * in the field only selects again; a choice in the box writes its key to the field. The loading_
 * flag keeps these directions apart: while it is set, index changes are not written back.
 */
#include "DBLookupCombo.h"

#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QKeyEvent>

TDBLookupComboBoxZv::TDBLookupComboBoxZv(QWidget* parent) : TReadOnlyCombo(parent)
{
    listLink_.onActiveChange = [this] { refill(); };
    listLink_.onDataChange = [this] { refill(); };
    link_.onDataChange = [this] { showField(); };
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || !link_.Field())
            return;
        try {
            link_.Edit();
            // No selection writes a null value to the field.
            link_.Field()->setValue(i >= 0 ? itemData(i) : QVariant());
        } catch (const std::exception& e) {
            corvane::showException(this, e);
        }
        if (OnChange)
            OnChange(this);
    });
}

TDBLookupComboBoxZv::~TDBLookupComboBoxZv() = default;

void TDBLookupComboBoxZv::setKeyField(const QString& f)
{
    keyField_ = f;
    refill();
}

void TDBLookupComboBoxZv::setListField(const QString& f)
{
    listField_ = f;
    refill();
}

void TDBLookupComboBoxZv::setTwinCombo(QWidget* twin)
{
    if (twin == this)
        throw corvane::ComponentError(QStringLiteral("It cannot be yourself"));
    if (twin && !qobject_cast<TDBLookupComboBoxZv*>(twin))
        throw corvane::ComponentError(QStringLiteral("It must be a TDBLookupComboBoxZv"));
    twin_ = qobject_cast<TDBLookupComboBoxZv*>(twin);
}

void TDBLookupComboBoxZv::open()
{
    corvane::SqlDataset* ds = listLink_.DataSet();
    if (!ds)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: Tentativa de abrir uma combo de lookup sem Dataset"));
    // Below the full level this quietly does nothing, but a missing dataset raises at any level
    // because it is checked first.
    if (S()->InterfaceLevel() != alFull)
        return;
    ds->Open();
}

void TDBLookupComboBoxZv::close()
{
    corvane::SqlDataset* ds = listLink_.DataSet();
    if (!ds)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: Tentativa de fechar uma combo de lookup sem Dataset"));
    ds->Close();
}

QVariant TDBLookupComboBoxZv::KeyValue() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

void TDBLookupComboBoxZv::keyPressEvent(QKeyEvent* e)
{
    if (deleteClear_ && e->key() == Qt::Key_Delete) {
        e->accept();
        return;
    }
    TReadOnlyCombo::keyPressEvent(e);
}

void TDBLookupComboBoxZv::refill()
{
    loading_ = true;
    clear();
    corvane::SqlDataset* ds = listLink_.DataSet();
    if (ds && ds->Active()) {
        TField* key = ds->FindField(keyField_);
        // Only the first name counts: "A;B" shows A. An unknown name falls back to the key itself.
        TField* shown = ds->FindField(listField_.section(QLatin1Char(';'), 0, 0));
        if (!shown)
            shown = key;
        if (key)
            for (int r = 0; r < ds->RecordCount(); ++r)
                addItem(ds->valueAt(r, shown->Index()).toString(), ds->valueAt(r, key->Index()));
    }
    loading_ = false;
    // Clearing the items lost the selection, so it is found again from the field.
    showField();
}

void TDBLookupComboBoxZv::showField()
{
    loading_ = true;
    TField* f = link_.Field();
    int index = -1;
    if (f && !f->IsNull())
        for (int i = 0; i < count(); ++i)
            if (itemData(i).toString() == f->Value().toString()) {
                index = i;
                break;
            }
    setCurrentIndex(index);
    if (index < 0 && emptyValue_.isValid() && !emptyValue_.isNull())
        setPlaceholderText(emptyValue_.toString());
    loading_ = false;
}
