// System routines that need windows: centring, the message box with the
// normal cursor, the menu search, opening a file with its program, and the
// folder dialog.
#pragma once

#include <QMessageBox>
#include <QString>

class QAction;
class QObject;
class QWidget;

// Left := (screen width - width) / 2, Top := (screen height - height) / 2.
void CentralizaForm(QWidget* form);
// A message box shown with the normal arrow cursor; the cursor before it
// comes back afterwards. Returns the button pressed.
QMessageBox::StandardButton MessageDlgCursor(const QString& msg, QMessageBox::Icon dlgType,
                                             QMessageBox::StandardButtons buttons, int helpCtx = 0);
// Depth-first search below a menu bar or menu for the action or sub-menu
// whose object name equals `name` (case-insensitive); null when none.
QObject* FindMenuItem(QObject* menu, const QString& name);
// Opens FileName with Params in folder Dir: a program is started, any other
// file is opened with the desktop's program for it. The answer is ignored.
void ExecutaPrograma(const QString& fileName, const QString& params, const QString& dir, int showCmd = 0);

// Options of SelectDirectoryDlg.
enum TSelectDirOpt { sdAllowCreate = 1, sdPerformCreate = 2, sdPrompt = 4 };
// Lets the user choose a folder; on OK Dir receives it (created with its
// parents under sdPerformCreate) and the result is true.
bool SelectDirectoryDlg(QString& dir, int options, int helpCtx = 0);
