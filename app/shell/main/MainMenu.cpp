/*
 * Turns the item table into menus and actions and carries out the command of a chosen item. The
 * constructor walks mainMenuItems() once, files what it makes under the item names, and then lets
 * updateAvailability() disable commands whose target is not registered. Each action that is not a
 * submenu ends in run(), which picks the call by the item's command kind. windowRegistered() and
 * run() switch over the same kinds, so a new kind must be considered in both.
 */
#include "MainMenu.h"

#include "EntryPoints.h"
#include "MessageDlg.h"
#include "TAppControl.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMenu>

namespace corvane {

namespace {
// Menu captions go through the translator (the English module, when loaded).
QString caption(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

bool windowRegistered(const MenuItemSpec& spec)
{
    const QString target = QString::fromUtf8(spec.target);
    switch (spec.command) {
    case MenuCommand::ClassOperation:
        return hasEntryPoint(target);
    case MenuCommand::OneUse:
        return hasOneUseWindow(target);
    case MenuCommand::CreatedAtStart:
    case MenuCommand::CreatedAtStartModeless:
        return AppControl && AppControl->IsFormClassRegistered(target);
    default:
        return true;
    }
}
} // namespace

MainMenu::MainMenu(QMenuBar* bar, QWidget* parent, OwnHandler own) : bar_(bar), parent_(parent), own_(std::move(own))
{
    for (const MenuItemSpec& spec : mainMenuItems()) {
        const QString name = QString::fromUtf8(spec.name);
        const QString parentName = QString::fromUtf8(spec.parent);
        // A parent must come before its items in the table: a name not yet in menus_ gives null,
        // and the item lands on the bar itself, as the "MainMenu1" entries do.
        QMenu* parentMenu = menus_.count(parentName) ? menus_[parentName] : nullptr;
        if (parentMenu && spec.separatorBefore)
            parentMenu->addSeparator();
        QAction* action = nullptr;
        if (spec.command == MenuCommand::Submenu) {
            auto* m = parentMenu ? parentMenu->addMenu(caption(spec.caption)) : bar_->addMenu(caption(spec.caption));
            m->setObjectName(name);
            menus_[name] = m;
            action = m->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(caption(spec.caption)) : bar_->addAction(caption(spec.caption));
            // The lambda keeps a reference into the table and a pointer to this object, so the
            // table must stay in place and this MainMenu must live as long as the bar can send the
            // signal.
            QObject::connect(action, &QAction::triggered, bar_, [this, &spec] { run(spec); });
        }
        action->setObjectName(name);
        actions_[name] = action;
    }
    // Runs after the loop because it looks up the commands in actions_, which is complete only
    // now.
    updateAvailability();
}

QAction* MainMenu::item(const QString& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainMenu::menu(const QString& name) const
{
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MainMenu::updateAvailability()
{
    for (const MenuItemSpec& spec : mainMenuItems())
        if (spec.command != MenuCommand::Submenu && spec.command != MenuCommand::Own)
            actions_[QString::fromUtf8(spec.name)]->setEnabled(windowRegistered(spec));
}

void MainMenu::run(const MenuItemSpec& spec)
{
    const QString target = QString::fromUtf8(spec.target);
    try {
        switch (spec.command) {
        case MenuCommand::Own:
            if (own_)
                own_(target);
            break;
        case MenuCommand::ClassOperation:
            callEntryPoint(target, spec.mode);
            break;
        case MenuCommand::OneUse:
            showOneUseWindow(target, parent_);
            break;
        case MenuCommand::CreatedAtStart:
        case MenuCommand::CreatedAtStartModeless: {
            QWidget* w = AppControl->CriaForm(target);
            auto* dlg = qobject_cast<QDialog*>(w);
            // A CreatedAtStart window that is not a QDialog has no exec(), so it is shown without
            // blocking, like the modeless kind.
            if (spec.command == MenuCommand::CreatedAtStart && dlg)
                dlg->exec();
            else {
                w->show();
                w->raise();
            }
            break;
        }
        case MenuCommand::Submenu:
            break;
        }
    } catch (const std::exception& e) {
        // The application's handler: the message, and the window stays as it was.
        showException(parent_, e);
    }
}

} // namespace corvane
