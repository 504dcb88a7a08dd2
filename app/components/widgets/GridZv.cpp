#include "GridZv.h"

#include "DatabaseError.h"
#include "FieldText.h"
#include "GridClipboard.h"
#include "MessageDlg.h"
#include "TADOConnectionZV.h"
#include "globalzv.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// How often a row left for a button looks again whether the box its action
// opened is closed (ms).
constexpr int kEsperaCaixa = 50;

// A line cut at each TAB, one value per item; past the last TAB the rest is
// taken again for every further item.
QStringList splitValues(const QString& line, int items)
{
    QStringList out;
    QString rest = line;
    for (int i = 0; i < items; ++i) {
        const auto tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            out.append(rest);
            continue;
        }
        out.append(rest.left(tab));
        rest = rest.mid(tab + 1);
    }
    return out;
}

// A lookup column is edited in a drop-down list of its texts, which also
// takes a typed name (completed from the list); other columns in a line edit.
class LookupDelegate : public QStyledItemDelegate {
public:
    LookupDelegate(TDataSetModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList texts = model_->lookupTexts(index.column());
        if (texts.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("cmbLookup"));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(texts);
        combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data(Qt::EditRole).toString();
            const int i = combo->findText(text, Qt::MatchFixedString);
            combo->setCurrentIndex(i);
            combo->setEditText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TDataSetModel* model_;
};

// Posts the row `d` is editing; a refusal shows its message and keeps the
// row (false), but a read-only base can take nothing: the row is given up.
bool postViewRow(QWidget* shownOn, corvane::SqlDataset& d)
{
    try {
        corvane::postPendingEdit(d);
        return true;
    } catch (const corvane::EAbort&) {
    } catch (const std::exception& e) {
        corvane::showException(shownOn, e);
        if (corvane::isReadOnlyDatabaseError(e)) {
            d.Cancel();
            return true;
        }
    }
    return false;
}

} // namespace

TGridZv::TGridZv(QWidget* parent) : QTableView(parent), model_(new TDataSetModel(this))
{
    // A row is stored when the user leaves it, so a check over several of
    // its cells (a station's X and Y) sees them all.
    model_->setPostOnRowLeave(true);
    setModel(model_);
    setItemDelegate(new LookupDelegate(model_, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopMenu_") + objectName());
    AdicionaItemMenu(menu, QStringLiteral("Copiar &tabela"), QStringLiteral("popInternalExportItem"),
                     [this] { CopyTable(); });
    S()->setPopupMenu(menu);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        noteNewRow();
    });
    connect(qApp, &QApplication::focusChanged, this, &TGridZv::focusMoved);
    // the dataset follows the current row, and the row the dataset
    connect(model_, &TDataSetModel::currentRowChanged, this, [this](int row) {
        if (followingDataSet_)
            return;
        followingDataSet_ = true;
        if (row >= 0 && row < model_->rowCount()) {
            const QModelIndex i = model_->index(row, std::max(0, currentIndex().column()));
            const QModelIndex livre = cellPastComputed(i, true, false);
            setCurrentIndex(livre.isValid() ? livre : i);
        }
        followingDataSet_ = false;
    });
}

void TGridZv::setDataSource(TDataSource* ds)
{
    model_->setDataSource(ds);
    syncColumns();
    if (selectionFollowed_)
        return;
    selectionFollowed_ = true;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur, const QModelIndex&) {
                corvane::SqlDataset* d = model_->DataSet();
                if (followingDataSet_ || !d || !d->Active() || !cur.isValid() || d->RecNo() == cur.row() + 1)
                    return;
                followingDataSet_ = true;
                try {
                    corvane::postPendingEdit(*d);
                    d->setRecNo(cur.row() + 1);
                } catch (const std::exception& e) {
                    corvane::showException(this, e);
                    // The refused row stays current, with what was typed.
                    const int back = d->RecNo() - 1, column = cur.column();
                    QMetaObject::invokeMethod(
                        this,
                        [this, back, column] {
                            followingDataSet_ = true;
                            if (back >= 0 && back < model_->rowCount())
                                setCurrentIndex(model_->index(back, std::max(0, column)));
                            followingDataSet_ = false;
                        },
                        Qt::QueuedConnection);
                }
                followingDataSet_ = false;
            });
}

bool TGridZv::postRow()
{
    corvane::SqlDataset* d = model_->DataSet();
    return !d || !d->Active() || postViewRow(this, *d);
}

namespace {

// The dataset model a view shows, through any proxies (cards are a dataset
// model transposed); none for a view of another model.
TDataSetModel* dataSetModelOf(const QAbstractItemView* view)
{
    QAbstractItemModel* m = view->model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(m))
        m = proxy->sourceModel();
    return qobject_cast<TDataSetModel*>(m);
}

// The view's state (editing a cell or not), which Qt keeps to the view and
// its subclasses.
struct ViewState : QAbstractItemView {
    using QAbstractItemView::EditingState;
    using QAbstractItemView::state;
};

// The text of the cell editor the user is typing in written into its cell,
// and the editor closed, as a move to another cell does (persistent editors,
// which always show, are left alone).
void commitOpenEditor(QAbstractItemView* view)
{
    const auto state = &ViewState::state;
    const QModelIndex cell = view->currentIndex();
    QWidget* editor = cell.isValid() ? view->indexWidget(cell) : nullptr;
    if (!editor || (view->*state)() != ViewState::EditingState)
        return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(cell);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace

bool postGridRows(QWidget* window)
{
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        commitOpenEditor(v);
        if (auto* g = qobject_cast<TGridZv*>(v)) {
            if (!g->postRow())
                return false;
        } else if (TDataSetModel* m = dataSetModelOf(v); m && m->DataSet() && m->DataSet()->Active()) {
            if (!postViewRow(v, *m->DataSet()))
                return false;
        }
    }
    return true;
}

void giveUpUntouchedRows(QWidget* window)
{
    const QList<QAbstractItemView*> views = window->findChildren<QAbstractItemView*>();
    // What a cell editor holds is typed input: it goes into its row first.
    for (QAbstractItemView* v : views)
        commitOpenEditor(v);
    for (QAbstractItemView* v : views)
        if (auto* g = qobject_cast<TGridZv*>(v); g && g->newRowUntouched())
            g->dataModel()->DataSet()->Cancel();
}

bool settleRowsForAction(QWidget* window, const QWidget* acting)
{
    const QList<QAbstractItemView*> views = window->findChildren<QAbstractItemView*>();
    // The rows of the grid the action belongs to are its own to decide, in
    // every view of them.
    std::vector<const corvane::SqlDataset*> own;
    for (QAbstractItemView* v : views)
        if (auto* g = qobject_cast<TGridZv*>(v); acting && (v->isAncestorOf(acting) || (g && g->ownsButton(acting))))
            if (TDataSetModel* m = dataSetModelOf(v); m && m->DataSet())
                own.push_back(m->DataSet());
    std::vector<std::pair<QAbstractItemView*, corvane::SqlDataset*>> others;
    for (QAbstractItemView* v : views) {
        TDataSetModel* m = dataSetModelOf(v);
        corvane::SqlDataset* d = m ? m->DataSet() : nullptr;
        if (v->window() == window && d && d->Active() && std::find(own.begin(), own.end(), d) == own.end())
            others.emplace_back(v, d);
    }
    // What a cell editor holds is typed input; a new row nothing was typed in
    // goes, whichever view shows it; the rest is posted.
    for (const auto& [v, d] : others)
        commitOpenEditor(v);
    for (const auto& [v, d] : others)
        if (auto* g = qobject_cast<TGridZv*>(v); g && g->newRowUntouched())
            d->Cancel();
    for (const auto& [v, d] : others) {
        auto* g = qobject_cast<TGridZv*>(v);
        if (!(g ? g->postRow() : postViewRow(v, *d)))
            return false;
    }
    return true;
}

bool postWindowInput(QWidget* window, std::initializer_list<corvane::SqlDataset*> records)
{
    if (!postGridRows(window))
        return false;
    for (corvane::SqlDataset* r : records)
        if (r && r->Active() && !postViewRow(window, *r))
            return false;
    return true;
}

void TGridZv::focusMoved(QWidget* old, QWidget* now)
{
    // Only a move to another control of the same window leaves the row: a
    // message box, a popup or another window takes the focus for a moment.
    const bool doGrid = old && (old == this || isAncestorOf(old));
    const bool doBotao = heldForButton_.held && old && isOwnButton(old);
    if (!old || !now || (!doGrid && !doBotao) || now->window() != window())
        return;
    corvane::SqlDataset* d = model_->DataSet();
    RowHeld deixada = heldForButton_;
    if (!doBotao)
        deixada = {true, d && d->Active() ? d->RecNo() : -1, d ? d->PostAttempts() : 0};
    heldForButton_ = {};
    // Back in the grid, the row is still being typed.
    if (now == this || isAncestorOf(now))
        return;
    // An own button acts before the row is posted.
    if (isOwnButton(now)) {
        heldForButton_ = deixada;
        return;
    }
    // After the cell editor has written its text into the row, and only that
    // row: an action the same click ran first (a "+" that stored it and
    // appended the next) leaves a new row that the user has not typed yet.
    // A button that posts the row itself (and shows its refusal or asks its
    // question in a message box, whose loop runs this save) has had its say:
    // the row is not posted, nor refused, a second time.
    queuePostLeftRow(deixada);
}

void TGridZv::queuePostLeftRow(const RowHeld& deixada)
{
    const int nivel = QThread::currentThread()->loopLevel();
    QMetaObject::invokeMethod(
        this, [this, deixada, nivel] { postLeftRow(deixada.deixada, deixada.tentativas, nivel); },
        Qt::QueuedConnection);
}

void TGridZv::addOwnButton(QAbstractButton* button)
{
    if (!button || isOwnButton(button))
        return;
    ownButtons_.append(button);
    // Released comes before clicked: the post queued here runs once the
    // click's action is over (after any box it opens, see postLeftRow).
    connect(button, &QAbstractButton::released, this, &TGridZv::ownButtonReleased);
}

bool TGridZv::isOwnButton(const QWidget* w) const
{
    return std::any_of(ownButtons_.begin(), ownButtons_.end(),
                       [w](const QPointer<QAbstractButton>& b) { return b && b.data() == w; });
}

void TGridZv::ownButtonReleased()
{
    if (!heldForButton_.held)
        return;
    const RowHeld deixada = heldForButton_;
    heldForButton_ = {};
    queuePostLeftRow(deixada);
}

void TGridZv::postLeftRow(int deixada, quint64 tentativas, int nivel)
{
    corvane::SqlDataset* atual = model_->DataSet();
    if (!atual || !atual->Active() || atual->RecNo() != deixada || atual->PostAttempts() != tentativas)
        return;
    // A box the click's action opened (a "−" asking before it removes the
    // row) runs an event loop of its own: the row is not posted inside it,
    // where its refusal would stand over the question, but once the action
    // is over, if the row is still there and still pending.
    if (QThread::currentThread()->loopLevel() > nivel) {
        QTimer::singleShot(kEsperaCaixa, this,
                           [this, deixada, tentativas, nivel] { postLeftRow(deixada, tentativas, nivel); });
        return;
    }
    postRow();
}

namespace {

std::vector<QVariant> rowValues(const corvane::SqlDataset& d)
{
    std::vector<QVariant> v;
    for (int i = 0; i < d.FieldCount(); ++i)
        v.push_back(d.Fields(i).Value());
    return v;
}

} // namespace

void TGridZv::noteNewRow()
{
    // Once the action that appended the row is over: what it set (a number,
    // a default name) is no input of the user's.
    QMetaObject::invokeMethod(
        this,
        [this] {
            corvane::SqlDataset* d = model_->DataSet();
            if (!d || !d->Active() || d->State() != dsInsert || (newRowOf_ == d && newRow_ == d->Inserts()))
                return;
            newRowOf_ = d;
            newRow_ = d->Inserts();
            newRowValues_ = rowValues(*d);
        },
        Qt::QueuedConnection);
}

bool TGridZv::newRowUntouched() const
{
    corvane::SqlDataset* d = model_->DataSet();
    if (!d || !d->Active() || d->State() != dsInsert)
        return false;
    return !d->Modified() || (newRowOf_ == d && newRow_ == d->Inserts() && newRowValues_ == rowValues(*d));
}

void TGridZv::keyPressEvent(QKeyEvent* event)
{
    // Escape on a new row nothing was typed in gives the row up, and the
    // window stays; with anything typed it goes on to the window, whose close
    // keeps what was typed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && state() != EditingState &&
        newRowUntouched()) {
        model_->DataSet()->Cancel();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TGridZv::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    auto* key = event && trigger == AnyKeyPressed && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)
                                                                                       : nullptr;
    if (!key || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QTableView::edit(index, trigger, event);
    if (!QTableView::edit(index, trigger, nullptr))
        return false;
    // The editor opened on the cell's text; the typed key replaces it.
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !isAncestorOf(editor))
        return true;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    QCoreApplication::sendEvent(editor, event);
    return true;
}

void TGridZv::setColumns(const std::vector<TGridColumn>& cols)
{
    columns_ = cols;
    QStringList names;
    for (const auto& c : columns_)
        if (c.Visible)
            names.append(c.FieldName);
    model_->setFieldNames(names);
    syncColumns();
}

void TGridZv::syncColumns()
{
    if (columns_.empty())
        return;
    QStringList captions;
    std::vector<TDataSetModel::Lookup> lookups;
    for (const TGridColumn& c : visibleColumns()) {
        captions.append(c.Caption);
        lookups.push_back(
            {c.LookupDataSet, c.KeyFieldName, c.ListFieldNames.section(QLatin1Char(';'), 0, 0), c.LookupOffered});
    }
    model_->setCaptions(captions);
    model_->setLookups(lookups);
    applyColumnWidths();
}

int TGridZv::characterColumnWidth(int characters) const
{
    // The item delegate keeps the focus-frame margin plus one pixel on each
    // side of the text, and the grid line takes one more; the text is laid
    // out at the font's fractional advances, so its width is rounded up.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const qreal text = QFontMetricsF(font()).horizontalAdvance(QString(characters, QLatin1Char('0')));
    return static_cast<int>(std::ceil(text)) + 2 * margin + 1;
}

int TGridZv::captionWidth(int column) const
{
    // The header shows the captions of the current row's columns in bold:
    // the caption is measured as the wider of its two looks.
    QFont negrito = horizontalHeader()->font();
    negrito.setBold(true);
    const QFontMetrics fm = horizontalHeader()->fontMetrics(), fmNegrito(negrito);
    int widest = 0;
    for (const QString& line : model_->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
        widest = std::max({widest, fm.horizontalAdvance(line), fmNegrito.horizontalAdvance(line)});
    if (widest == 0)
        return 0;
    return widest + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
}

void TGridZv::setColumnsInSight(bool on)
{
    if (on && !columnsInSight_)
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
    columnsInSight_ = on;
    updateGeometry();
}

QSize TGridZv::minimumSizeHint() const
{
    QSize s = QTableView::minimumSizeHint();
    if (!columnsInSight_)
        return s;
    int columns = 0;
    for (int c = 0; c < horizontalHeader()->count(); ++c)
        if (!isColumnHidden(c))
            columns += columnWidth(c);
    const int rows = verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    s.setWidth(std::max(s.width(), columns + rows + 2 * frameWidth() + bar));
    return s;
}

void TGridZv::applyColumnWidths()
{
    const std::vector<TGridColumn> shown = visibleColumns();
    for (size_t i = 0; i < shown.size() && int(i) < model_->columnCount(); ++i) {
        const int column = int(i);
        int width = shown[i].DisplayWidth > 0 ? characterColumnWidth(shown[i].DisplayWidth) : columnWidth(column);
        // A column is never narrower than its caption, which says what it holds.
        width = std::max(width, captionWidth(column));
        if (width != columnWidth(column))
            setColumnWidth(column, width);
    }
}

std::vector<TGridColumn> TGridZv::visibleColumns() const
{
    std::vector<TGridColumn> out;
    if (columns_.empty()) {
        for (const QString& n : model_->shownFieldNames())
            out.push_back(TGridColumn{n, QString(), true, nullptr, QString(), QString()});
        return out;
    }
    for (const auto& c : columns_)
        if (c.Visible)
            out.push_back(c);
    return out;
}

void TGridZv::setAllowPaste(bool on)
{
    QMenu* menu = S()->PopupMenu();
    if (menu) {
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("popInternalImportItem"))
                item = a;
        if (on && !item)
            AdicionaItemMenu(menu, QStringLiteral("Colar &tabela"), QStringLiteral("popInternalImportItem"),
                             [this] { PasteFromClipboard(); });
        else if (item)
            item->setEnabled(on);
    }
    allowPaste_ = on;
}

QString TGridZv::TableText() const
{
    QString out;
    corvane::SqlDataset* ds = model_->DataSet();
    if (!ds || !ds->Active())
        return out;
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStringList cells;
        // The stored values (a lookup column's key, not its list text).
        for (int c = 0; c < model_->columnCount(); ++c) {
            const TField* f = model_->fieldOf(c);
            cells.append(f ? corvane::fieldText(*f, ds->valueAt(r, f->Index()), true) : QString());
        }
        out += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return out;
}

void TGridZv::CopyTable()
{
    QClipboard* cb = QApplication::clipboard();
    cb->clear();
    cb->setText(TableText());
}

void TGridZv::pasteLine(corvane::SqlDataset& ds, QStringList& values, const std::vector<TGridColumn>& visible)
{
    if (OnBeforeSetPasteData)
        OnBeforeSetPasteData(this, values);
    ds.Append();
    for (size_t i = 0; i < visible.size(); ++i) {
        const TGridColumn& col = visible[i];
        const QString value = values.value(static_cast<int>(i));
        if (value.isEmpty())
            continue;
        TField& field = ds.FieldByName(col.FieldName);
        if (col.LookupDataSet && col.LookupDataSet->Active()) {
            corvane::SqlDataset& look = *col.LookupDataSet;
            TField* key = look.FindField(col.KeyFieldName);
            TField* list = look.FindField(col.ListFieldNames.section(QLatin1Char(';'), 0, 0));
            QVariant found;
            if (key && list)
                for (int r = 0; r < look.RecordCount(); ++r)
                    if (look.valueAt(r, list->Index()).toString() == value) {
                        found = look.valueAt(r, key->Index());
                        break;
                    }
            field.setValue(found.isValid() ? found : QVariant(value));
        } else {
            corvane::setFieldText(field, value);
        }
    }
    ds.Post();
    if (OnAfterSetPasteData)
        OnAfterSetPasteData(this, values);
}

void TGridZv::PasteFromClipboard()
{
    corvane::SqlDataset* ds = model_->DataSet();
    const bool editing = editingOn();
    if (!allowPaste_ || !editing || !ds)
        return;
    setEnabled(false);
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enableAgain{this};

    const auto visible = visibleColumns();
    const int items = static_cast<int>(visible.size());
    const auto lines = corvane::clipboardLinesToPaste(this, items);
    if (!lines)
        return;
    tag_ = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool removed = false;
    std::unique_ptr<corvane::Savepoint> transaction;
    int failed = 0;
    try {
        corvane::postPendingEdit(*ds);
        if (!ds->IsEmpty()) {
            corvane::MessageRequest q;
            q.parent = this;
            q.type = mtConfirmation;
            q.text = QStringLiteral("Deseja remover os registros existentes?");
            q.buttons = mbYes | mbNo;
            if (corvane::askWithArrowCursor(q) == mrYes) {
                // removal and paste are one unit: a line that fails restores
                // the table as it was
                if (ds->Connection())
                    transaction = std::make_unique<corvane::Savepoint>(*ds->Connection(), QStringLiteral("grid_paste"));
                removed = true;
                ds->First();
                while (!ds->IsEmpty())
                    ds->Delete();
            }
        }
        for (const QString& line : *lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            QStringList values = splitValues(line, items);
            try {
                pasteLine(*ds, values, visible);
            } catch (const std::exception&) {
                ds->Cancel();
                ++failed;
            }
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        transaction.reset();
        if (removed)
            ds->Requery();
        corvane::showException(this, e);
        return;
    }
    bool rolledBack = false;
    if (transaction) {
        if (failed == 0) {
            transaction->release();
        } else {
            transaction.reset();
            ds->Requery();
            rolledBack = true;
        }
    }
    QApplication::restoreOverrideCursor();
    if (failed > 0) {
        if (OnPasteError) {
            OnPasteError(this, failed);
        } else {
            QString msg = corvane::pasteFailureText(failed);
            if (rolledBack)
                msg += QStringLiteral("\nOs registros existentes foram mantidos.");
            corvane::showMessageBox(this, mtInformation, msg);
        }
    } else {
        corvane::showMessageBox(this, mtInformation, QStringLiteral("Importação completada com sucesso."));
    }
}
