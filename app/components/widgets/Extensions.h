// The extension object that every control, window and dialog of the library
// carries as `S`: two access levels that make the control editable,
// read-only or denied, the help texts in two languages, documentation texts,
// a caption and a logical field name for messages.
#pragma once

#include "SecurityZV.h"

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
#include <QLabel>
#include <QMenu>
class QEvent;
class QKeyEvent;

class QWidget;
class TDataSource;

class TExtensions : public QObject {
    Q_OBJECT
public:
    // Created by its control (a child object named "S").
    explicit TExtensions(QWidget* owner);
    ~TExtensions() override;

    QWidget* Owner() const { return owner_; }

    // The stored caption, else the caption label's text, else the owner's own caption.
    QString Caption() const;
    void setCaption(const QString& c) { caption_ = c; }
    QLabel* CaptionLabel() const { return captionLabel_; }
    void setCaptionLabel(QLabel* l) { captionLabel_ = l; }
    // "*" stands for the owner's DataField.
    QString LogicalFieldName() const;
    void setLogicalFieldName(const QString& n) { logicalFieldName_ = n; }
    bool DocUsrIdent() const { return docUsrIdent_; }
    void setDocUsrIdent(bool b) { docUsrIdent_ = b; }
    const QStringList& HelpText() const { return helpText_; }
    void setHelpText(const QStringList& t);
    const QStringList& HelpTextI() const { return helpTextI_; }
    void setHelpTextI(const QStringList& t);
    const QStringList& TechNotes() const { return techNotes_; }
    void setTechNotes(const QStringList& t);
    const QStringList& Comments() const { return comments_; }
    void setComments(const QStringList& t);
    THelpMouseStatus HelpMouseStatus() const { return helpMouseStatus_; }
    void setHelpMouseStatus(THelpMouseStatus s) { helpMouseStatus_ = s; }

    TAccessLevel AccessLevel() const { return accessLevel_; }
    void setAccessLevel(TAccessLevel level);
    TAccessLevel InterfaceLevel() const { return interfaceLevel_; }
    void setInterfaceLevel(TAccessLevel level);
    TAccessLevel ActualLevel() const { return minLevel(accessLevel_, interfaceLevel_); }
    TAccessLevel GetActualLevel() const { return ActualLevel(); }
    TSecurityZv* SecurityControl() const { return securityControl_; }
    void setSecurityControl(TSecurityZv* s);
    bool ParentLevel() const { return parentLevel_; }
    void setParentLevel(bool on);

    // Any object that code attaches; freed with the extension.
    QObject* Adhoc() const { return adhoc_.get(); }
    void setAdhoc(std::unique_ptr<QObject> o) { adhoc_ = std::move(o); }

    std::function<void(TExtensions*)> OnChange;

    void Assign(const TExtensions& source);
    virtual void Changed();

    // The extension of a control (its child "S"), or none.
    static TExtensions* GetExtensions(const QObject* component);

    // ---- help texts and popups
    // The help text in use: the English one when the second language is on.
    const QStringList& HelpTextInUse() const;
    // The control's own popup menu (none: a menu is made at the first right click).
    QMenu* PopupMenu() const { return popup_; }
    void setPopupMenu(QMenu* m) { popup_ = m; }
    // Sees the control's events first: on a right-button release or a
    // context-menu request returns the popup to show (with the edit items
    // and the what's-this item as they apply); any other event returns
    // `popup` unchanged.
    QMenu* HandleWndProc_HelpText(QEvent* event, QMenu* popup);
    void EditPopupHandler(QAction* item);
    void WhatIsThisHandler();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLevel(TAccessLevel oldLevel, TAccessLevel newLevel);

    QWidget* owner_;
    QString caption_;
    QPointer<QLabel> captionLabel_;
    QString logicalFieldName_ = QStringLiteral("*");
    bool docUsrIdent_ = false;
    QStringList helpText_, helpTextI_, techNotes_, comments_;
    THelpMouseStatus helpMouseStatus_ = hmsRightMouseButton;
    TAccessLevel accessLevel_ = alFull;
    TAccessLevel interfaceLevel_ = alFull;
    QPointer<TSecurityZv> securityControl_;
    bool parentLevel_ = true;
    std::unique_ptr<QObject> adhoc_;
    QPointer<QMenu> popup_;

    // state kept to undo a level
    bool hasColor_ = false;
    std::optional<int> temporaryEchoMode_; // the mask of a text edit
    QPointer<TDataSource> temporaryDataSource_;
    int originalFocusPolicy_ = 0;
    int originalEditTriggers_ = -1;
    // A field its own code made read only (a total, a count, a time the
    // window computes) stays so at every level; the level's own changes of
    // the flag are told apart from the code's while `applyingLevel_`.
    bool ownReadOnly_ = false;
    bool applyingLevel_ = false;
};

namespace corvane {
// Creates the extension object of a wrapper.
TExtensions* attachExtensions(QWidget* owner);
// The edit-type controls (line edits, text edits, editable combos, spin boxes).
bool isEditTypeControl(const QWidget* w);
// Moves the focus to the next control of w's window (the Enter key of the
// controls with ChangeFocusEnter).
void focusNextControl(QWidget* w);
// Copies what every wrapper's Assign takes over: parent, place, enabled
// state, hint, font and colours.
void assignControlLook(QWidget& to, const QWidget& from);
// The Enter key of a control with ChangeFocusEnter on: moves the focus on
// and returns true (the key is used up); false for any other key or when
// the switch is off.
bool enterMovesFocus(QWidget* w, QKeyEvent* e, bool changeFocusEnter);
} // namespace corvane
