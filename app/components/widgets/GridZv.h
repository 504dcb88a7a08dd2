// The data grid: shows a dataset through TDataSetModel, copies the whole
// table to the clipboard ("Copiar &tabela") and, with AllowPaste, appends the
// rows of tab-separated clipboard text ("Colar &tabela"), lookup columns
// resolved to their key values.
#pragma once

#include "DataSetModel.h"
#include "ZvCommon.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <initializer_list>
#include <vector>

// A column of the grid's view, bound to one field.
struct TGridColumn {
    QString FieldName;
    QString Caption;
    bool Visible = true;
    // A lookup column: the grid shows the list text of the field's key and
    // offers the list's texts; a value typed or pasted is searched in the
    // list fields of the lookup dataset, and the field takes that row's key.
    corvane::SqlDataset* LookupDataSet = nullptr;
    QString KeyFieldName;
    QString ListFieldNames;
    // The records of the lookup dataset the column's list offers when a cell
    // is edited (every record when unset); the shown texts are not limited.
    std::function<bool(int lookupRecord)> LookupOffered = nullptr;
    // Width in characters (digits of the grid's font), as a field's display
    // width; 0 keeps the view's default width.
    int DisplayWidth = 0;
};

class QAbstractButton;

class TGridZv : public QTableView {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    using TSetPasteDataEvent = std::function<void(TGridZv*, QStringList& values)>;
    using TPasteErrorEvent = std::function<void(TGridZv*, int recFailPaste)>;

    explicit TGridZv(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return model_->DataSource(); }
    void setDataSource(TDataSource* ds);
    // The view's columns; without any, every visible field is shown.
    const std::vector<TGridColumn>& Columns() const { return columns_; }
    void setColumns(const std::vector<TGridColumn>& cols);
    TDataSetModel* dataModel() const { return model_; }
    // Pixels of a column `characters` digits wide, its cell margins included.
    int characterColumnWidth(int characters) const;
    // The width the column's caption needs in the header.
    int captionWidth(int column) const;
    // A grid whose layout must leave room for all its columns, beside its
    // row numbers and the vertical scroll bar its rows may need: it is never
    // laid out narrower than that.
    void setColumnsInSight(bool on);
    QSize minimumSizeHint() const override;

    // A new row is stored once all its cells are filled (or when the user
    // leaves it), instead of at each cell.
    void setPostWhenComplete(bool on) { model_->setPostWhenComplete(on); }

    // Posts the row being edited or inserted (the grid does when the user
    // leaves the row or the grid); a refusal shows its message, and the row
    // stays current with what was typed. False when refused.
    bool postRow();
    using QTableView::edit;

    // A button that acts on the grid's rows ("+", "−"): the focus it takes
    // from the grid does not post the row, its action decides first (a "−"
    // asks before the row is checked, and gives it up). Once the action is
    // over, or the focus goes on from the button to another control, a row
    // still pending is posted as on any other way out of the grid.
    void addOwnButton(QAbstractButton* button);
    bool ownsButton(const QWidget* w) const { return isOwnButton(w); }
    // The grid is inserting a row nothing was typed in: unchanged since its
    // insert, or since the action that appended it set what it sets (a
    // number, a default name: no input of the user's).
    bool newRowUntouched() const;

    // A column computed from the row's other cells (a length from its end
    // points): shown, never typed into, and passed by the keyboard cursor
    // (Tab, Enter, arrows, Home/End, the grid taking the focus), which goes
    // on to the next cell that can be typed in.
    void setComputedColumn(int column, bool on = true);
    bool isComputedColumn(int column) const;
    // `i`, or when it lies on a computed column the next cell that does not,
    // towards the row's end (`forward`) or its start; with `wrap` the search
    // goes on into the next (previous) row. Invalid when there is none.
    QModelIndex cellPastComputed(const QModelIndex& i, bool forward, bool wrap) const;

    bool AllowPaste() const { return allowPaste_; }
    void setAllowPaste(bool on);
    QChar ClipboardDelimiter() const { return delimiter_; }
    void setClipboardDelimiter(QChar c) { delimiter_ = c; }
    QStringList& ColumnsCaptionI() { return captionsI_; }
    int Tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    QMenu* popupMenu() const { return S()->PopupMenu(); }

    // The whole table as tab-separated lines, each ending with CR LF.
    QString TableText() const;
    void CopyTable();
    virtual void PasteFromClipboard();

    TSetPasteDataEvent OnBeforeSetPasteData, OnAfterSetPasteData;
    TPasteErrorEvent OnPasteError;

protected:
    // A cell opened by typing starts from the key typed, not after the text
    // the cell held.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool columnsInSight_ = false;
    void noteNewRow();
    void syncColumns();
    // Focus moved from `old` to `now`: leaving the grid for another control of
    // its window posts the row.
    void focusMoved(QWidget* old, QWidget* now);
    // The deferred post of the row left (its number `deixada`, the dataset's
    // post count then, the event loop level then).
    void postLeftRow(int deixada, quint64 tentativas, int nivel);
    struct RowHeld;
    // The post of the row left, queued at the event loop level of now.
    void queuePostLeftRow(const RowHeld& deixada);
    bool isOwnButton(const QWidget* w) const;
    // An own button let go: the row it held back is posted after its action.
    void ownButtonReleased();
    // The columns with a display width get it again (a model reset forgets it).
    void applyColumnWidths();
    // The columns the view shows, in order.
    std::vector<TGridColumn> visibleColumns() const;
    bool editingOn() const { return editTriggers() != QAbstractItemView::NoEditTriggers; }
    void pasteLine(corvane::SqlDataset& ds, QStringList& values, const std::vector<TGridColumn>& visible);

    TDataSetModel* model_;
    std::vector<TGridColumn> columns_;
    std::vector<int> computed_;
    bool allowPaste_ = false;
    QChar delimiter_ = QLatin1Char('\t');
    QStringList captionsI_;
    int tag_ = 0;
    bool followingDataSet_ = false;
    bool selectionFollowed_ = false;
    // The new row (its dataset and insert), and its values as its insert left them.
    const corvane::SqlDataset* newRowOf_ = nullptr;
    quint64 newRow_ = 0;
    std::vector<QVariant> newRowValues_;
    QList<QPointer<QAbstractButton>> ownButtons_;
    // The row left for an own button (its number and the dataset's post
    // count then), while the button holds it back.
    struct RowHeld {
        bool held = false;
        int deixada = -1;
        quint64 tentativas = 0;
    } heldForButton_;
};

// As `window` closes: the text of every open cell editor goes into its row,
// and the row each grid or view of a dataset is editing is posted; false at
// the first refusal (its message shown, the row kept).
bool postGridRows(QWidget* window);

// As `window` closes: a new row of a grid nothing was typed in (see
// TGridZv::newRowUntouched) is given up rather than stored; an open cell
// editor's text counts as typed.
void giveUpUntouchedRows(QWidget* window);

// Before an action of `window` (a button of it pressed, `acting`): the text
// of every open cell editor goes into its row, and every grid's pending row
// is posted, or given up when it is new and nothing was typed in it, so that
// the action finds the rows as the user left them. The grid `acting` is an
// own button of, or lies in, is left to the action. False at the first
// refusal (its message shown, the row kept).
bool settleRowsForAction(QWidget* window, const QWidget* acting);

// What `window` holds typed, stored as it closes: every grid's row
// (postGridRows), then each of `records` in order, its bound controls' text
// taken first. False at the first refusal (its message shown, the window to
// stay with what was typed); a read-only base takes nothing, and that input
// is given up.
bool postWindowInput(QWidget* window, std::initializer_list<corvane::SqlDataset*> records);
