/*
 * Keeps a list of check boxes in a combo box's own item model, where the check state of each row
 * is the only record of what is ticked. Mouse presses and keys in the open list both go through
 * setChecked, which updates the row, repaints the closed box and signals the change. paintEvent
 * then draws the ticked descriptions in place of the current item's text.
 */
#include "CheckComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
// Custom data starts above Qt::UserRole, so it cannot collide with the text and check state kept
// under Qt's own roles.
constexpr int kShortRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
} // namespace

TcxCheckComboBox::TcxCheckComboBox(QWidget* parent) : QComboBox(parent), model_(new QStandardItemModel(this))
{
    setModel(model_);
    setMinimumContentsLength(12);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A click anywhere on an item (its box or its text) toggles it once and
    // leaves the list open for the next one; Space toggles the current item.
    // The items are not user-checkable, so the list's own check-box handling
    // never toggles them a second time.
    connect(view(), &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { setChecked(index.row(), !Checked(index.row())); });
    view()->installEventFilter(this);
}

bool TcxCheckComboBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == view() && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select) {
            // With no current item the row is -1; Checked then answers false and setChecked
            // ignores it.
            const int row = view()->currentIndex().row();
            setChecked(row, !Checked(row));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void TcxCheckComboBox::AddItem(const QString& description, const QString& shortDescription, int tag)
{
    auto* item = new QStandardItem(description);
    item->setFlags(Qt::ItemIsEnabled);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    item->setData(shortDescription, kShortRole);
    item->setData(tag, kTagRole);
    model_->appendRow(item);
}

void TcxCheckComboBox::ClearItems()
{
    model_->clear();
    update();
    emit valueChanged();
}

QString TcxCheckComboBox::Description(int i) const
{
    // item() gives null outside the list, so i must be from 0 to Count() - 1 here, as in
    // ShortDescription and Tag.
    return model_->item(i)->text();
}

QString TcxCheckComboBox::ShortDescription(int i) const
{
    return model_->item(i)->data(kShortRole).toString();
}

int TcxCheckComboBox::Tag(int i) const
{
    return model_->item(i)->data(kTagRole).toInt();
}

std::set<int> TcxCheckComboBox::Value() const
{
    std::set<int> ticked;
    for (int i = 0; i < Count(); ++i)
        if (Checked(i))
            ticked.insert(i);
    return ticked;
}

void TcxCheckComboBox::setValue(const std::set<int>& ticked)
{
    // Replaces the whole selection: rows absent from the set are unticked, and positions beyond
    // the list have no effect. With three items, {1, 5} ticks only row 1. One signal covers the
    // whole change.
    for (int i = 0; i < Count(); ++i)
        model_->item(i)->setData(ticked.count(i) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    update();
    emit valueChanged();
}

bool TcxCheckComboBox::Checked(int i) const
{
    return i >= 0 && i < Count() && model_->item(i)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TcxCheckComboBox::setChecked(int i, bool on)
{
    if (i < 0 || i >= Count())
        return;
    // The signal follows even when the row already had this state.
    model_->item(i)->setData(on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    update();
    emit valueChanged();
}

QString TcxCheckComboBox::summary() const
{
    // Names follow list order, not the order of ticking: rows 2 then 0 ticked still give row 0's
    // description first.
    QStringList names;
    for (int i : Value())
        names << Description(i);
    return names.join("; ");
}

void TcxCheckComboBox::paintEvent(QPaintEvent*)
{
    // The closed box shows the ticked items rather than a current item.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Only the text in the style option is replaced; the combo's current index stays as it was.
    opt.currentText = summary();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
