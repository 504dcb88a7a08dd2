// The keyboard cursor of the data grid passing by computed columns.
#include "GridZv.h"

#include <QFocusEvent>
#include <QHeaderView>

#include <algorithm>

void TGridZv::setComputedColumn(int column, bool on)
{
    const auto i = std::find(computed_.begin(), computed_.end(), column);
    if (on && i == computed_.end())
        computed_.push_back(column);
    else if (!on && i != computed_.end())
        computed_.erase(i);
}

bool TGridZv::isComputedColumn(int column) const
{
    return std::find(computed_.begin(), computed_.end(), column) != computed_.end();
}

QModelIndex TGridZv::cellPastComputed(const QModelIndex& i, bool forward, bool wrap) const
{
    if (!i.isValid() || !isComputedColumn(i.column()))
        return i;
    const QHeaderView* h = horizontalHeader();
    const int colunas = model()->columnCount(), linhas = model()->rowCount();
    int linha = i.row(), visual = h->visualIndex(i.column());
    // At most one row further: a row of computed columns only has no cell.
    for (int passo = 0; passo < 2 * colunas; ++passo) {
        visual += forward ? 1 : -1;
        if (visual < 0 || visual >= colunas) {
            linha += forward ? 1 : -1;
            if (!wrap || linha < 0 || linha >= linhas)
                return {};
            visual = forward ? 0 : colunas - 1;
        }
        const int c = h->logicalIndex(visual);
        if (c >= 0 && !isColumnHidden(c) && !isComputedColumn(c))
            return model()->index(linha, c);
    }
    return {};
}

QModelIndex TGridZv::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex i = QTableView::moveCursor(action, modifiers);
    if (computed_.empty() || !i.isValid() || !isComputedColumn(i.column()))
        return i;
    bool forward = true, wrap = false;
    switch (action) {
    case MoveNext:
        wrap = true;
        break;
    case MovePrevious:
        forward = false;
        wrap = true;
        break;
    case MoveRight:
    case MoveHome:
        break;
    case MoveLeft:
    case MoveEnd:
        forward = false;
        break;
    default:
        // Up and down keep the column the cursor stands on.
        return i;
    }
    QModelIndex livre = cellPastComputed(i, forward, wrap);
    // Home and End look back into the row when its edge is computed.
    if (!livre.isValid() && (action == MoveHome || action == MoveEnd))
        livre = cellPastComputed(i, !forward, false);
    if (livre.isValid())
        return livre;
    // Nothing to type in that way: the cursor stays.
    return currentIndex().isValid() ? currentIndex() : i;
}

void TGridZv::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // A click chooses its own cell; the keyboard goes to one that can be typed in.
    if (event->reason() == Qt::MouseFocusReason || !isComputedColumn(currentIndex().column()))
        return;
    const bool forward = event->reason() != Qt::BacktabFocusReason;
    QModelIndex livre = cellPastComputed(currentIndex(), forward, false);
    if (!livre.isValid())
        livre = cellPastComputed(currentIndex(), !forward, false);
    if (livre.isValid())
        selectionModel()->setCurrentIndex(livre, QItemSelectionModel::NoUpdate);
}
