/*
 * Implements check boxes, radio groups and combo boxes, including a combo filled from a dataset.
 * The combos stay enabled below full access but refuse the popup, wheel and keys that would change
 * the choice. In a radio group the button id equals the item's position, and lookups go by that
 * id. The lookup combo rebuilds its whole list whenever its data link reports a change, and a
 * shared flag keeps its own callback quiet meanwhile.
 */
#include "PlainChoices.h"

#include "DataSource.h"
#include "globalzv.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

void TCheckBoxZv::SetCheck(bool value)
{
    // Blocked signals let code set the state without triggering the handlers meant for the user's
    // clicks; Assign, by contrast, does signal.
    const QSignalBlocker block(this);
    setChecked(value);
}

void TCheckBoxZv::Assign(const QCheckBox& src)
{
    corvane::assignControlLook(*this, src);
    setTristate(src.isTristate());
    setLayoutDirection(src.layoutDirection());
    setCheckState(src.checkState());
}

template <class Button>
void TChoiceButton<Button>::Loaded()
{
    if (SecondLanguage && !caption2_.isEmpty())
        this->setText(caption2_);
}

template <class Button>
void TChoiceButton<Button>::keyPressEvent(QKeyEvent* e)
{
    if (corvane::enterMovesFocus(this, e, changeFocusEnter_))
        return;
    Button::keyPressEvent(e);
}

// The member bodies live in this source file, so each button type used elsewhere must be
// instantiated here or it will not link.
template class TChoiceButton<QCheckBox>;
template class TChoiceButton<QRadioButton>;

// ---- radio group

TRadioGroupZv::TRadioGroupZv(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    setProperty("enabledOnlyAtFull", true);
    // Installed as the group's layout; arrangeButtons casts layout() back to QGridLayout and
    // depends on it.
    new QGridLayout(this);
    // idClicked comes from clicks and not from setChecked, so setItems and setItemIndex do not
    // emit itemIndexChanged.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { emit itemIndexChanged(id); });
}

// Rebuilds the buttons and keeps the choice by position, not by text. If the new list is too short
// for the old position, nothing is checked.
void TRadioGroupZv::setItems(const QStringList& items)
{
    const int keep = ItemIndex();
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
    }
    arrangeButtons();
    if (keep >= 0 && keep < items.size())
        group_->button(keep)->setChecked(true);
}

void TRadioGroupZv::setColumns(int columns)
{
    // At least one column, since arrangeButtons divides by this value.
    columns_ = std::max(1, columns);
    arrangeButtons();
}

void TRadioGroupZv::arrangeButtons()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    const QList<QAbstractButton*> buttons = group_->buttons();
    for (QAbstractButton* b : buttons)
        grid->removeWidget(b);
    const int n = int(buttons.size());
    // Rounds up and fills column by column: 5 items in 2 columns give 3 rows, with items 0 to 2 in
    // the first column and 3 and 4 in the second.
    const int rows = std::max(1, (n + columns_ - 1) / columns_);
    for (int i = 0; i < n; ++i)
        grid->addWidget(group_->button(i), i % rows, i / rows);
    // A QGridLayout does not drop columns once it has them, so those beyond the present number get
    // no stretch and take no share of the width.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, c < columns_ ? 1 : 0);
}

int TRadioGroupZv::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroupZv::setItemIndex(int i)
{
    if (QAbstractButton* b = group_->button(i)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = group_->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment. This is how an index with no button, such as -1, clears the choice.
        group_->setExclusive(false);
        c->setChecked(false);
        group_->setExclusive(true);
    }
}

void TRadioGroupZv::Loaded()
{
    if (!SecondLanguage)
        return;
    if (!items2_.isEmpty()) {
        const int i = ItemIndex();
        setItems(items2_);
        setItemIndex(i);
    }
    if (!caption2_.isEmpty())
        setTitle(caption2_);
}

// ---- combo boxes

TReadOnlyCombo::TReadOnlyCombo(QWidget* parent) : QComboBox(parent)
{
}

bool TReadOnlyCombo::readOnlySelection() const
{
    const TExtensions* ext = extensions();
    // A combo without an extension object counts as fully usable.
    return ext && ext->ActualLevel() < alFull;
}

void TReadOnlyCombo::showPopup()
{
    if (readOnlySelection())
        return;
    QComboBox::showPopup();
}

void TReadOnlyCombo::keyPressEvent(QKeyEvent* e)
{
    // Comes before the read-only test, so Enter can still move the focus from a combo that refuses
    // changes.
    if (corvane::enterMovesFocus(this, e, changeFocusEnter_))
        return;
    if (readOnlySelection()) {
        switch (e->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Delete:
            e->accept();
            return;
        default:
            break;
        }
        const QString t = e->text();
        // Printable keys would pick an item by its first letters. Others, such as Tab and Escape,
        // still reach the base.
        if (!t.isEmpty() && t[0].isPrint()) {
            e->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

void TReadOnlyCombo::wheelEvent(QWheelEvent* e)
{
    if (readOnlySelection()) {
        e->accept();
        return;
    }
    QComboBox::wheelEvent(e);
}

TComboBoxZv::TComboBoxZv(QWidget* parent) : TReadOnlyCombo(parent)
{
    setProperty("enabledOnlyAtFull", true);
}

void TComboBoxZv::Loaded()
{
    if (SecondLanguage && !items2_.isEmpty()) {
        const int i = currentIndex();
        clear();
        addItems(items2_);
        // Adding items to an empty combo selects the first one, so the old position is put back,
        // including -1 for no choice.
        setCurrentIndex(i);
    }
}

// ---- lookup combo over a dataset

TLookupComboBoxZv::TLookupComboBoxZv(QWidget* parent) : TReadOnlyCombo(parent), link_(new FieldDataLink)
{
    setChangeFocusEnter(true);
    link_->onActiveChange = [this] { refill(); };
    link_->onDataChange = [this] { refill(); };
    // Only OnValueChanged is held back while filling; other listeners to the Qt signal still hear
    // each change.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!filling_ && OnValueChanged)
            OnValueChanged(this);
    });
}

TLookupComboBoxZv::~TLookupComboBoxZv()
{
    delete link_;
}

TDataSource* TLookupComboBoxZv::ListSource() const
{
    return link_->DataSource();
}

void TLookupComboBoxZv::setListSource(TDataSource* ds)
{
    link_->setDataSource(ds);
}

void TLookupComboBoxZv::setKeyFieldName(const QString& f)
{
    keyField_ = f;
    refill();
}

void TLookupComboBoxZv::setListFieldNames(const QString& f)
{
    listFields_ = f;
    refill();
}

QVariant TLookupComboBoxZv::EditValue() const
{
    // Gives the key of the chosen row, or an invalid QVariant when nothing is chosen or the key
    // field was not found.
    return currentIndex() >= 0 ? currentData() : QVariant();
}

void TLookupComboBoxZv::Clear()
{
    filling_ = true;
    setCurrentIndex(-1);
    filling_ = false;
}

// Lists one item per record, with the key as item data, and always ends with nothing chosen, so an
// earlier choice is lost on each refill. An inactive or absent dataset leaves the list empty.
void TLookupComboBoxZv::refill()
{
    filling_ = true;
    clear();
    corvane::SqlDataset* ds = link_->DataSet();
    if (ds && ds->Active()) {
        TField* key = ds->FindField(keyField_);
        QList<TField*> shown;
        for (const QString& n : listFields_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (TField* f = ds->FindField(n.trimmed()))
                shown.append(f);
        // Unknown field names are skipped; if none is left, the key itself is shown.
        if (shown.isEmpty() && key)
            shown.append(key);
        for (int r = 0; r < ds->RecordCount(); ++r) {
            QStringList parts;
            for (TField* f : shown)
                parts.append(ds->valueAt(r, f->Index()).toString());
            // With two list fields holding 7 and "Pump", the item reads "7 - Pump".
            addItem(parts.join(QStringLiteral(" - ")), key ? ds->valueAt(r, key->Index()) : QVariant());
        }
    }
    setCurrentIndex(-1);
    if (dropDownWidth_ > 0)
        view()->setMinimumWidth(dropDownWidth_);
    filling_ = false;
}
