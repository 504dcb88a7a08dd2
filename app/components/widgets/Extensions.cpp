/*
 * Applies access levels to a control and serves its help texts and context menu. The level in
 * force is the lower of the access and interface levels; a change to either goes through
 * applyLevel, which sets the enabled state, read-only flag, tab stop, colours, echo mode and data
 * source, then passes the level down to children that follow their parent. What a level takes away
 * is remembered in the object so that a higher level can give it back. An event filter on the
 * owner watches for read-only changes and context-menu requests.
 */
#include "Extensions.h"

#include "DataSource.h"
#include "PapelControle.h"
#include "globalzv.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace corvane {

TExtensions* attachExtensions(QWidget* owner)
{
    // The owner becomes the QObject parent and deletes the extension with itself, so callers must
    // not delete it.
    return new TExtensions(owner);
}

bool isEditTypeControl(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable();
    return false;
}

void focusNextControl(QWidget* w)
{
    QWidget* next = w->nextInFocusChain();
    // The focus chain is a ring, so coming back to w means that no other control qualifies, and
    // the focus stays where it is.
    while (next && next != w) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() &&
            next->window() == w->window()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        next = next->nextInFocusChain();
    }
}

void assignControlLook(QWidget& to, const QWidget& from)
{
    // The parent comes first: moving a widget to a new parent resets its position and hides it.
    // The geometry is therefore set afterwards, and the caller has to show the widget again.
    to.setParent(from.parentWidget());
    to.setGeometry(from.geometry());
    to.setEnabled(from.isEnabled());
    to.setToolTip(from.toolTip());
    to.setFont(from.font());
    to.setPalette(from.palette());
}

bool enterMovesFocus(QWidget* w, QKeyEvent* e, bool changeFocusEnter)
{
    if (!changeFocusEnter || (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter))
        return false;
    focusNextControl(w);
    e->accept();
    return true;
}

} // namespace corvane

namespace {

// Radio buttons, radio groups, combo boxes, check boxes, spin edits, lookup
// and date edits: usable only at full level.
bool enabledOnlyAtFull(const QWidget* w)
{
    // Only radio buttons and check boxes are recognised by class. Other controls join by setting
    // the dynamic property; where it is not set, toBool gives false.
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           w->property("enabledOnlyAtFull").toBool();
}

bool controlHasColor(const QWidget* w)
{
    return corvane::isEditTypeControl(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

} // namespace

TExtensions::TExtensions(QWidget* owner) : QObject(owner), owner_(owner)
{
    // GetExtensions finds the object by this name, so it must not be changed.
    setObjectName(QStringLiteral("S"));
    hasColor_ = controlHasColor(owner);
    // This is the policy that full level restores, so a policy set on the control later is
    // overwritten at the next level change. Below full level only the TabFocus bit is removed: a
    // StrongFocus control leaves the tab order but still takes the focus by click.
    originalFocusPolicy_ = owner->focusPolicy();
    owner->installEventFilter(this);
    // In a scroll area the mouse acts on the viewport, so context-menu requests arrive there
    // first.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(owner))
        area->viewport()->installEventFilter(this);
}

TExtensions::~TExtensions() = default;

QString TExtensions::Caption() const
{
    if (!caption_.isEmpty())
        return caption_;
    if (captionLabel_)
        return captionLabel_->text();
    if (auto* b = qobject_cast<QAbstractButton*>(owner_))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(owner_))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(owner_))
        return l->text();
    if (owner_->isWindow())
        return owner_->windowTitle();
    return QString();
}

QString TExtensions::LogicalFieldName() const
{
    if (logicalFieldName_ != QLatin1String("*"))
        return logicalFieldName_;
    // TDataControl is a separate base beside QWidget, hence the dynamic_cast. An owner that is not
    // data-aware gets the "*" itself back.
    if (auto* dc = dynamic_cast<const TDataControl*>(owner_))
        return dc->DataField();
    return logicalFieldName_;
}

// The help text in use also answers the window's what's-this mode.
static void updateWhatsThis(QWidget* owner, const QStringList& text)
{
    owner->setWhatsThis(corvane::isEmptyHelpText(text) ? QString() : text.join(QString()).trimmed());
}

void TExtensions::setHelpText(const QStringList& t)
{
    helpText_ = t;
    updateWhatsThis(owner_, HelpTextInUse());
    Changed();
}

void TExtensions::setHelpTextI(const QStringList& t)
{
    helpTextI_ = t;
    updateWhatsThis(owner_, HelpTextInUse());
    Changed();
}

void TExtensions::setTechNotes(const QStringList& t)
{
    techNotes_ = t;
    Changed();
}

void TExtensions::setComments(const QStringList& t)
{
    comments_ = t;
    Changed();
}

void TExtensions::setAccessLevel(TAccessLevel level)
{
    if (level == accessLevel_)
        return;
    // The old level must be read before the field changes, since ActualLevel is computed from the
    // fields. applyLevel runs even when the other level keeps the result the same, so its steps
    // must bear being repeated.
    const TAccessLevel old = ActualLevel();
    accessLevel_ = level;
    applyLevel(old, ActualLevel());
    Changed();
}

void TExtensions::setInterfaceLevel(TAccessLevel level)
{
    if (level == interfaceLevel_)
        return;
    const TAccessLevel old = ActualLevel();
    interfaceLevel_ = level;
    applyLevel(old, ActualLevel());
    Changed();
}

void TExtensions::setSecurityControl(TSecurityZv* s)
{
    securityControl_ = s;
    // A control follows either a security control or its parent: setting one switches parent
    // following off, and clearing it switches following on again.
    parentLevel_ = (s == nullptr);
}

void TExtensions::setParentLevel(bool on)
{
    parentLevel_ = on;
    if (on)
        securityControl_ = nullptr;
}

void TExtensions::Assign(const TExtensions& src)
{
    // The resolved caption and field name are stored, not the rule behind them: a source with "*"
    // on a data control hands over its current DataField as fixed text.
    caption_ = src.Caption();
    captionLabel_ = src.captionLabel_;
    logicalFieldName_ = src.LogicalFieldName();
    helpMouseStatus_ = src.helpMouseStatus_;
    helpText_ = src.helpText_;
    helpTextI_ = src.helpTextI_;
    techNotes_ = src.techNotes_;
    comments_ = src.comments_;
    updateWhatsThis(owner_, HelpTextInUse());
    setParentLevel(src.parentLevel_);
    // These setters also apply the level to this owner and call Changed themselves, so OnChange
    // can run several times during one Assign.
    setAccessLevel(src.accessLevel_);
    setInterfaceLevel(src.interfaceLevel_);
    setSecurityControl(src.securityControl_);
    Changed();
}

void TExtensions::Changed()
{
    if (OnChange)
        OnChange(this);
}

TExtensions* TExtensions::GetExtensions(const QObject* component)
{
    if (!component)
        return nullptr;
    // Only direct children are searched; otherwise a container without an extension would answer
    // with that of a control inside it.
    return component->findChild<TExtensions*>(QStringLiteral("S"), Qt::FindDirectChildrenOnly);
}

void TExtensions::applyLevel(TAccessLevel oldLevel, TAccessLevel newLevel)
{
    QWidget* w = owner_;
    // enabled value
    bool enabled;
    // At read-only level an owner with an ActionType stays enabled unless the type is atChange, so
    // actions that change nothing remain usable. At other levels it is treated like any other
    // control.
    const QVariant action = w->property("ActionType");
    if (action.isValid() && newLevel == alReadOnly)
        enabled = action.toInt() != atChange;
    else if (enabledOnlyAtFull(w))
        enabled = newLevel == alFull;
    else
        enabled = newLevel != alDenied;
    // the control's action
    if (auto* tb = qobject_cast<QToolButton*>(w))
        if (tb->defaultAction())
            tb->defaultAction()->setEnabled(enabled);
    // grids: editing on only at full level
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        // Captured once, while still -1. A later pass would otherwise record the NoEditTriggers
        // set by a lower level as the original.
        if (originalEditTriggers_ < 0)
            originalEditTriggers_ = static_cast<int>(view->editTriggers());
        view->setEditTriggers(newLevel == alFull ? QAbstractItemView::EditTriggers(originalEditTriggers_)
                                                 : QAbstractItemView::NoEditTriggers);
    }
    // read-only flag
    const int ro = w->metaObject()->indexOfProperty("readOnly");
    if (ro >= 0 && w->metaObject()->property(ro).isWritable()) {
        // The flag tells eventFilter that this change comes from the level. Without it
        // ownReadOnly_ would become true at read-only level, and the field would stay locked on
        // the return to full.
        applyingLevel_ = true;
        w->setProperty("readOnly", newLevel < alFull || ownReadOnly_);
        applyingLevel_ = false;
    }
    // enabled state (windows keep theirs)
    if (!w->isWindow())
        w->setEnabled(enabled);
    // tab stop
    if (newLevel == alFull)
        w->setFocusPolicy(Qt::FocusPolicy(originalFocusPolicy_));
    else
        w->setFocusPolicy(Qt::FocusPolicy(originalFocusPolicy_ & ~Qt::TabFocus));
    // colour of edits and grids: a field shows whether it takes typing
    if (hasColor_ && ro >= 0 && w->metaObject()->property(ro).isWritable()) {
        corvane::MostraSoLeitura(w);
    } else if (hasColor_) {
        // Controls without a writable readOnly property, such as combo boxes, show the level by
        // background: white at full level, the button colour below it.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base,
                     newLevel < alFull ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white));
        w->setPalette(pal);
    }
    // the mask of text edits hides the content at alDenied
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Saved only when leaving full level, because at alDenied the mode is already Password.
        // Going from full through read-only to denied and back thus ends in the mode first saved.
        // The optional is needed since Normal is 0.
        if (oldLevel == alFull)
            temporaryEchoMode_ = static_cast<int>(e->echoMode());
        if (newLevel == alDenied)
            e->setEchoMode(QLineEdit::Password);
        else if (temporaryEchoMode_)
            e->setEchoMode(QLineEdit::EchoMode(*temporaryEchoMode_));
    }
    // data-aware controls show no data at alDenied
    if (auto* dc = dynamic_cast<TDataControl*>(w)) {
        if (newLevel == alDenied) {
            // A repeated pass at alDenied finds the source already null; the test keeps that null
            // from replacing the saved one.
            if (dc->DataSource())
                temporaryDataSource_ = dc->DataSource();
            dc->setDataSource(nullptr);
        } else if (temporaryDataSource_) {
            dc->setDataSource(temporaryDataSource_);
            temporaryDataSource_ = nullptr;
        }
    }
    // the level goes down to the children that follow their parent
    std::function<void(QWidget*)> visit = [&](QWidget* parent) {
        for (QObject* o : parent->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (!child || child->isWindow() || MarcadoLeitura(child))
                continue;
            // A child without an extension is only passed through to reach those inside it. One
            // that follows its parent takes the level as its access level and hands it on through
            // its own applyLevel, still limited by its interface level. One with ParentLevel off
            // ends the descent on its branch.
            TExtensions* ext = GetExtensions(child);
            if (!ext)
                visit(child);
            else if (ext->ParentLevel())
                ext->setAccessLevel(newLevel);
        }
    };
    visit(w);
}

// ---- help texts

const QStringList& TExtensions::HelpTextInUse() const
{
    return SecondLanguage ? helpTextI_ : helpText_;
}

QMenu* TExtensions::HandleWndProc_HelpText(QEvent* event, QMenu* popup)
{
    const bool rightUp =
        event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (!rightUp && event->type() != QEvent::ContextMenu)
        return popup;
    // Moving the focus first makes the field being left run its focus-out work, such as the range
    // check of TEditNum, before a menu appears.
    if (!owner_->isWindow() && owner_->focusPolicy() != Qt::NoFocus)
        owner_->setFocus(Qt::PopupFocusReason);
    if (!popup) {
        if (corvane::isEditTypeControl(owner_))
            popup = CreateEditPopup(owner_, [this](QAction* a) { EditPopupHandler(a); });
        else
            popup = new QMenu(owner_);
    }
    // Decided at every call, because the menu is reused while the help text or the language may
    // have changed since.
    if (helpMouseStatus_ == hmsInactive || corvane::isEmptyHelpText(HelpTextInUse()))
        RemoveWhatIsThisItem(popup);
    else
        AddWhatIsThisItem(popup, [this] { WhatIsThisHandler(); });
    return popup;
}

void TExtensions::EditPopupHandler(QAction* item)
{
    auto* menu = qobject_cast<QMenu*>(item->parent());
    // The command is known only by its place in the menu, so the order of the items matters; -1
    // stands for an item whose parent is no menu.
    const int position = menu ? static_cast<int>(menu->actions().indexOf(item)) : -1;
    EditPopupCommand(position, owner_);
}

void TExtensions::WhatIsThisHandler()
{
    QStringList text = HelpTextInUse();
    const QString mode = owner_->property("WorkingMode").toString();
    // A window with a WorkingMode property shows only the section of its help text for that mode.
    if (owner_->isWindow() && !mode.isEmpty())
        text = corvane::helpTextSection(text, mode);
    ShowTextPopup(text, owner_->mapToGlobal(QPoint(0, owner_->height())));
}

bool TExtensions::eventFilter(QObject* watched, QEvent* event)
{
    // Whoever makes a field read only or writable, its look follows; what
    // the field's own code asks for stays at every level.
    if (event->type() == QEvent::ReadOnlyChange && watched == owner_) {
        if (!applyingLevel_)
            ownReadOnly_ = owner_->property("readOnly").toBool();
        corvane::MostraSoLeitura(owner_);
    }
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    QMenu* menu = HandleWndProc_HelpText(event, popup_);
    // The menu is kept for the next request, so items added to it remain.
    popup_ = menu;
    bool any = false;
    for (QAction* a : menu->actions())
        any = any || (a->isVisible() && !a->isSeparator());
    // With nothing visible to offer, the request goes on to the control's own handling. Otherwise
    // returning true ends it here, so the control does not open its standard menu as well.
    if (!any) {
        event->ignore();
        return false;
    }
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}
