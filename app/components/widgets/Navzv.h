// The record navigator of the editor windows: an edit page with the record
// buttons, undo, up to five application buttons, exit, help and a search
// box, and an insert page with accept, cancel and help while a new record is
// entered. Every button raises OnButtonClick with its own code; the pages
// follow the dataset's state; hot keys may take over the window's keys.
#pragma once

#include "DataSource.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "ZvCommon.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class TADOQueryZv;
class TADOTableZV;

enum TNavigatorMode { nmNormal, nmInsert, nmInsertSingle };
enum TNavAlignment { naBottomRight, naBottomLeft, naTopRight, naTopLeft };
enum TComboPosition { cpBottom, cpRight, cpTop, cpLeft, cpNone };
enum TAllButtons {
    abFirst,
    abPrior,
    abNext,
    abLast,
    abInsert,
    abDelete,
    abEdit,
    abPostEdit,
    abCancelEdit,
    abRefresh,
    abUndo,
    abExit,
    abHelpEdit,
    abPostInsert,
    abCancelInsert,
    abHelpInsert,
    abUsr1,
    abUsr2,
    abUsr3,
    abUsr4,
    abUsr5
};
enum TEditButtons {
    ebFirst,
    ebPrior,
    ebNext,
    ebLast,
    ebInsert,
    ebDelete,
    ebEdit,
    ebPost,
    ebCancel,
    ebRefresh,
    ebUndo,
    ebExit,
    ebHelp
};
enum TInsertButtons { ibPost, ibCancel, ibHelp };
enum TUserButtons { ubUsr1, ubUsr2, ubUsr3, ubUsr4, ubUsr5 };
enum TPages { paEdit, paInsert };
// The record navigator's own buttons (first ten codes of TAllButtons).
enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

using TEditButtonsSet = int;   // bit (1 << TEditButtons)
using TInsertButtonsSet = int; // bit (1 << TInsertButtons)
using TUserButtonsSet = int;   // bit (1 << TUserButtons)

class TDBNavigatorZv;

// An application button of the navigator, on the edit or the insert page.
class TUserButton {
public:
    TUserButton(TDBNavigatorZv* nav, int tag);
    TSpeedButtonZv* Btn() const { return btn_; }
    TPages Page() const { return page_; }
    void setPage(TPages p);
    QString Hint() const { return btn_->toolTip(); }
    void setHint(const QString& h) { btn_->setToolTip(h); }
    void setGlyph(const QIcon& icon) { btn_->setIcon(icon); }
    bool Enabled() const { return btn_->isEnabled(); }
    void setEnabled(bool on) { btn_->setEnabled(on); }
    int Tag() const { return tag_; }

private:
    TDBNavigatorZv* nav_;
    TSpeedButtonZv* btn_;
    TPages page_ = paEdit;
    int tag_;
};

class TDBNavigatorZv : public QWidget {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    using TBtnClickEvent = std::function<void(TDBNavigatorZv*, TAllButtons)>;
    using TBeforeActionEvent = std::function<void(QWidget*, TNavigateBtn)>;
    using TSearchingEvent = std::function<void(corvane::SqlDataset*, const QString& searchText)>;
    using TSetLookupProperties = std::function<void(corvane::SqlDataset* lookupDataset)>;

    explicit TDBNavigatorZv(QWidget* parent = nullptr);
    ~TDBNavigatorZv() override;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* ds);
    corvane::SqlDataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

    TPages ActivePage() const { return activePage_; }
    void setActivePage(TPages p);
    bool AutoChange() const { return autoChange_; }
    void setAutoChange(bool b) { autoChange_ = b; }
    TNavigatorMode Mode() const { return mode_; }
    void setMode(TNavigatorMode m) { mode_ = m; }
    TNavAlignment Alignment() const { return alignment_; }
    void setAlignment(TNavAlignment a) { alignment_ = a; }
    TComboPosition ComboPosition() const { return comboPos_; }
    void setComboPosition(TComboPosition p);
    bool ConfirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool b) { confirmDelete_ = b; }
    bool EnableHotKeys() const { return hotKeys_; }
    void setEnableHotKeys(bool on);
    TEditButtonsSet VisibleEditBtn() const { return editButtons_; }
    void setVisibleEditBtn(TEditButtonsSet s);
    TInsertButtonsSet VisibleInsertBtn() const { return insertButtons_; }
    void setVisibleInsertBtn(TInsertButtonsSet s);
    TUserButtonsSet VisibleUserBtn() const { return userButtons_; }
    void setVisibleUserBtn(TUserButtonsSet s);
    TUserButton* UserButton(int i) const { return users_[static_cast<size_t>(i - 1)].get(); }
    // The picture of an application button that unlocks a record for editing
    // (a pencil), the same for every navigator.
    static QIcon editGlyph();

    // ---- search box and its lookup copy of the edited dataset
    const QString& LookupIndex() const { return lookupIndex_; }
    void setLookupIndex(const QString& v);
    const QString& LookupDisplay() const { return lookupDisplay_; }
    void setLookupDisplay(const QString& v);
    corvane::SqlDataset* LookupDataset() const { return hostLookup_; }
    void setLookupDataset(corvane::SqlDataset* d);
    corvane::SqlDataset* LookupCopy() const { return dstLookup_; }
    const QString& OrderBy() const { return orderBy_; }
    int DropDownWidth() const { return cmbBusca_->DropDownWidth(); }
    void setDropDownWidth(int w) { cmbBusca_->setDropDownWidth(w); }
    TLookupComboBoxZv* SearchBox() const { return cmbBusca_; }
    void RefreshLookupTable();

    // Performs a button by code.
    void BtnClick(TAllButtons button);

    // Widgets of the pages (for the windows' layouts and for tests).
    QFrame* EditPage() const { return pnlEdit_; }
    QFrame* InsertPage() const { return pnlInsert_; }
    QToolButton* NavButton(TNavigateBtn b) const { return navButtons_[b]; }
    TSpeedButtonZv* UndoButton() const { return btnUndo_; }
    TSpeedButtonZv* ExitButton() const { return btnExit_; }
    int MinWidth() const { return minWidth_; }

    TBeforeActionEvent BeforeAction;
    TBtnClickEvent OnButtonClick;
    TSearchingEvent OnSearchingRecord;
    TSetLookupProperties OnSetLookupProperties;

protected:
    // The creation in two stages, so the most derived CreateControls builds
    // the children: a subclass constructor passes DeferCreation to its base
    // and calls CompleteCreation once in its own body (and offers the same
    // constructor to its own subclasses).
    struct DeferCreation {};
    TDBNavigatorZv(QWidget* parent, DeferCreation);
    // Builds the children through CreateControls and applies the default
    // button sets and layout.
    void CompleteCreation();

    virtual std::unique_ptr<TADOTableZV> CreateADOTable();
    virtual std::unique_ptr<TADOQueryZv> CreateADOQuery();
    virtual void CreateControls();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

    TSpeedButtonZv* btnExit_ = nullptr;

private:
    friend class TUserButton;
    void arrangeButtons();
    // The edit and insert pages at the navigator's right edge.
    void placePages();
    // The navigator is placed by its parent's layout.
    bool inLayout() const;
    void navClick(TNavigateBtn b);
    void deleteClick();
    void userClick(int tag);
    void helpClick(bool insertPage);
    void postInsert();
    void cancelInsert();
    void click(TAllButtons b);
    void closeWindow();
    void dataChanged();
    void activeChanged();
    void attachDataSet();
    void detachDataSet();
    void makeCopy();
    void openCopy();
    void copyFieldSettings();
    void search();

    QFrame* pnlEdit_ = nullptr;
    QFrame* pnlInsert_ = nullptr;
    QWidget* navegador_ = nullptr;
    std::array<QToolButton*, 10> navButtons_{};
    TSpeedButtonZv* btnUndo_ = nullptr;
    TSpeedButtonZv* btnHelpEdit_ = nullptr;
    TSpeedButtonZv* btnPost_ = nullptr;
    TSpeedButtonZv* btnCancel_ = nullptr;
    TSpeedButtonZv* btnHelpInsert_ = nullptr;
    std::array<std::unique_ptr<TUserButton>, 5> users_;
    QLabel* lblBusca_ = nullptr;
    TLookupComboBoxZv* cmbBusca_ = nullptr;
    bool naoChange_ = false;
    int largura_ = 274, altura_ = 71, minWidth_ = 0;
    int editWidth_ = 274, insertWidth_ = 126;

    QPointer<TDataSource> source_;
    int sourceListener_ = 0;
    corvane::SqlDataset* attached_ = nullptr;
    int linkHandle_ = 0;

    TDataSource* srcLookup_;
    corvane::SqlDataset* dstLookup_ = nullptr;
    std::unique_ptr<corvane::SqlDataset> ownLookup_;
    corvane::SqlDataset* hostLookup_ = nullptr;
    QString lookupIndex_, lookupDisplay_, orderBy_;
    QStringList lookupArray_;

    TNavigatorMode mode_ = nmNormal;
    bool autoChange_ = true;
    TComboPosition comboPos_ = cpBottom;
    TPages activePage_ = paEdit;
    TNavAlignment alignment_ = naBottomRight;
    bool confirmDelete_ = true;
    bool hotKeys_ = false;
    TEditButtonsSet editButtons_ = 0;
    TInsertButtonsSet insertButtons_ = 0;
    TUserButtonsSet userButtons_ = 0;
    bool inChange_ = false;
};

// The application's navigator, with its own exit picture.
class TDBNavigatorKqz : public TDBNavigatorZv {
    Q_OBJECT
public:
    explicit TDBNavigatorKqz(QWidget* parent = nullptr);

protected:
    TDBNavigatorKqz(QWidget* parent, DeferCreation d) : TDBNavigatorZv(parent, d) {}
    // The base's children, with the application's exit picture.
    void CreateControls() override;
};

namespace corvane {
// The SQL without its top-level ORDER BY clause (the rest of the line that
// holds it stays), with "ORDER BY " + orderBy as a last line when given.
QStringList replaceOrderBy(const QStringList& sql, const QString& orderBy);
} // namespace corvane
