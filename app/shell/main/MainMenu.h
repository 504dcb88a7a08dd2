// The main window's menu bar: one fixed table of items (caption, item name,
// parent, command) built into a QMenuBar. Commands that open windows of
// other subsystems go through the entry points (EntryPoints.h) or the
// application control; the main window's own commands go to a handler it
// gives. An item whose window is not registered is disabled.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace corvane {

enum class MenuCommand {
    Submenu,                // holds items, no command
    Own,                    // a command of the main window (target = handler name)
    ClassOperation,         // entry point called with `mode`
    OneUse,                 // window class created, shown modally and freed
    CreatedAtStart,         // window of the application control, shown modally
    CreatedAtStartModeless, // same, shown without blocking
};

struct MenuItemSpec {
    const char* parent;  // "MainMenu1" for the menus of the bar
    const char* name;    // the item's object name
    const char* caption; // "&" marks the accelerator, "&&" a literal "&"
    MenuCommand command;
    const char* target; // handler, entry point or window class
    int mode;
    bool separatorBefore;
};

// Every item in menu order.
const std::vector<MenuItemSpec>& mainMenuItems();

class MainMenu {
public:
    using OwnHandler = std::function<void(const QString& handler)>;

    // Builds the tree into `bar`; `own` receives the main window's commands,
    // `parent` owns the windows opened from the menu.
    MainMenu(QMenuBar* bar, QWidget* parent, OwnHandler own);

    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // Enables each command whose window or entry point is registered now.
    void updateAvailability();

private:
    void run(const MenuItemSpec& spec);

    QMenuBar* bar_;
    QWidget* parent_;
    OwnHandler own_;
    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
};

} // namespace corvane
