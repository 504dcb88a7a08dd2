/*
 * Runs a hidden container widget as a dialog by lending its child controls to a temporary form.
 * buildForm creates the form and moves the controls into it; releaseForm moves them back and
 * deletes it. form_ is set for as long as the controls are lent, and both ways of executing do
 * nothing while it is. Execute blocks and returns the modal result, while ExecuteModeless returns
 * at once and leaves the release to CloseModeless or the destructor.
 */
#include "DialogZv.h"

#include <QLayout>

#include "DatabaseError.h"
#include "globalzv.h"

#include <QEvent>
#include <algorithm>
#include <vector>

TDialogZv::TDialogZv(QWidget* owner) : QWidget(owner)
{
    s_ = corvane::attachExtensions(this);
    resize(100, 100);
    setFocusPolicy(Qt::NoFocus);
    QWidget::setVisible(false);
}

TDialogZv::~TDialogZv()
{
    releaseForm();
}

void TDialogZv::Show()
{
    throw corvane::ComponentError(QStringLiteral("This method cannot be called directly, use execute instead"));
}

const QString& TDialogZv::captionInUse() const
{
    // The second caption is used only when it is filled in; otherwise the first one serves both
    // languages.
    return SecondLanguage && !caption2_.isEmpty() ? caption2_ : caption_;
}

void TDialogZv::buildForm()
{
    QWidget* ownerWindow = parentWidget() ? parentWidget()->window() : nullptr;
    form_ = new TFormZv(ownerWindow);
    form_->setObjectName(objectName() + QStringLiteral("_Dlg"));
    if (OnCallHelp) {
        auto help = OnCallHelp;
        form_->VCallHelp = [help](TFormZv* f) { help(f); };
    }
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint;
    if (!withoutSystemMenu_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (HelpPopups)
        flags |= Qt::WindowContextHelpButtonHint;
    if (alwaysOnTop_)
        flags |= Qt::WindowStaysOnTopHint;
    form_->setWindowFlags(flags);
    form_->resize(size());
    form_->setFont(font());
    form_->setCursor(cursor());
    form_->S()->Assign(*s_);
    // Centres the form on the owner's window: a 100 by 100 dialog over an 800 by 600 window at 0,0
    // goes to 349,249.
    if (ownerWindow)
        form_->move(ownerWindow->geometry().center() - QPoint(width() / 2, height() / 2));
    moveControls(this, form_);
}

// Moves every child control, keeping positions and the order of the Tab key.
void TDialogZv::moveControls(QWidget* from, QWidget* to)
{
    // Takes over the size the form ended with, so the next buildForm opens at that size.
    if (to == this && form_)
        resize(form_->size());
    std::vector<QWidget*> children;
    for (QObject* o : from->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children.push_back(w);
    // tab order: the order in the focus chain of the source
    std::vector<QWidget*> order;
    QWidget* w = from->nextInFocusChain();
    // The focus chain is a ring that also passes through nested and foreign widgets, so only
    // direct children are kept and the count bounds the walk.
    for (int guard = 0; w && w != from && guard < 10000; ++guard, w = w->nextInFocusChain())
        if (std::find(children.begin(), children.end(), w) != children.end() &&
            std::find(order.begin(), order.end(), w) == order.end())
            order.push_back(w);
    for (QWidget* c : children)
        if (std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    // The layout goes first, with the controls it holds (a control taken
    // away one by one would leave it), so the window lays them out anew.
    if (QLayout* layout = from->layout(); layout && !to->layout())
        to->setLayout(layout);
    for (QWidget* c : order) {
        if (c->parentWidget() == to)
            continue;
        const QRect g = c->geometry();
        // isHidden reports only an explicit hide. isVisible would be false for every child of the
        // hidden container, and setParent hides the control anyway, so the state is saved and
        // restored.
        const bool visible = !c->isHidden();
        c->setParent(to);
        c->setGeometry(g);
        c->setVisible(visible);
    }
    // reparenting in this order appends each control to the target's focus
    // chain, so the Tab key keeps its order
}

void TDialogZv::releaseForm()
{
    if (!form_)
        return;
    watchDeactivate_ = false;
    form_->removeEventFilter(this);
    // The controls must leave before the delete, since a QWidget destroys its children.
    moveControls(form_, this);
    TFormZv* f = form_;
    form_ = nullptr;
    delete f;
}

TModalResult TDialogZv::Execute()
{
    if (form_)
        return 0;
    TModalResult result = 0;
    try {
        buildForm();
        form_->setWindowTitle(captionInUse());
        // Runs with the controls already on the form. OnShow and OnClose are assigned afterwards
        // and replace any that this handler put on the form.
        if (OnExecute)
            OnExecute(form_);
        form_->OnShow = OnShow;
        form_->OnClose = OnClose;
        result = form_->ShowModal();
        if (form_) {
            form_->setWindowTitle(QString());
            form_->setObjectName(QString());
            form_->setHelpContext(0);
        }
    } catch (...) {
        releaseForm();
        throw;
    }
    releaseForm();
    return result;
}

void TDialogZv::ExecuteModeless()
{
    if (form_)
        return;
    try {
        buildForm();
        watchDeactivate_ = true;
        form_->installEventFilter(this);
        form_->setWindowTitle(captionInUse());
        if (OnExecute)
            OnExecute(form_);
        form_->OnShow = OnShow;
        form_->OnClose = OnClose;
        form_->setModal(false);
        form_->show();
    } catch (...) {
        // Unlike Execute, the exception ends here: the controls go back and the caller is not
        // told.
        releaseForm();
    }
}

// Ends the form with mode as its result; in a modal run, Execute then takes the controls back.
void TDialogZv::Close(TModalResult mode)
{
    if (form_ && form_->isVisible()) {
        watchDeactivate_ = false;
        form_->done(mode);
    }
}

void TDialogZv::CloseModeless()
{
    if (form_ && form_->isVisible()) {
        // Switched off first, so the deactivation caused by closing does not raise the form again.
        watchDeactivate_ = false;
        form_->close();
        releaseForm();
    }
}

void TDialogZv::BringToFront()
{
    if (form_) {
        form_->raise();
        form_->activateWindow();
    }
}

bool TDialogZv::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps a modeless form in front: unless deactivation is allowed, losing the active state
    // raises and activates it again.
    if (watched == form_ && watchDeactivate_ && event->type() == QEvent::WindowDeactivate && form_->isVisible() &&
        !allowDeactivate_)
        BringToFront();
    return QWidget::eventFilter(watched, event);
}
