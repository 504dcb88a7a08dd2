// Switches and popup routines shared by every control of the library: the
// help-text popups, the what's-this item, the standard edit menu and the
// help file.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSettings;
class QWidget;

// Help popups and the what's-this item are shown only while this is on.
extern bool HelpPopups;
// Controls show their second-language (English) texts.
extern bool SecondLanguage;
// Items of the navigator's help menu, bits 0..4: "Conteúdo", "Índice",
// "Help do Navegador", "Help do Formulário", "Help do Componente".
extern int HelpMenuItems;

// The text popup of the help texts; skipped when the text is empty, help
// popups are off, or the text begins with "<HTML>".
void ShowTextPopup(const QStringList& text, QPoint pos);
// The shorter form of the help button, the navigator's help menu and the map.
void ShowHelpTextPopup(const QStringList& text, QPoint pos);

// The eight-item edit menu: undo, cut, copy, paste, delete, select all.
QMenu* CreateEditPopup(QWidget* owner, const std::function<void(QAction*)>& onClick);
// Runs the edit command of the item at `position` of the edit menu on w.
void EditPopupCommand(int position, QWidget* w);
void AddWhatIsThisItem(QMenu* popup, const std::function<void()>& onClick);
void RemoveWhatIsThisItem(QMenu* popup);
// Adds an item unless the popup already holds one of that name (then none).
QAction* AdicionaItemMenu(QMenu* popup, const QString& caption, const QString& name,
                          const std::function<void()>& onClick);
// Position in the client area of the control's window; (-1,-1) outside one.
QPoint ControlPosInForm(const QWidget* control);
// Number of TAB-separated fields of a line; 0 when the line has no TAB.
int CountTabFields(const QString& line);
// Version of the program (from the application's version text "M.m.b");
// returns 0 on success, 1 when the program carries no version.
int GetExeVersion(quint16& major, quint16& minor, quint16& build);

// The help file of the application; the routines open it when it exists and
// otherwise say so in one information box (textoAjudaIndisponivel).
void setHelpFile(const QString& path);
QString HelpFile();
bool HelpAvailable();
// "Ajuda não disponível: o arquivo de ajuda %s não está instalado."
QString textoAjudaIndisponivel();
void HtmlHelpContents();
void HtmlHelpIndex();
void HtmlHelpContext(int context);
// Opens the help file at a topic (the fragment of its address).
void HtmlHelpTopic(const QString& topic);

namespace corvane {

// The program's own settings, in the group of a key written with
// backslashes ("Janelas\frmX" is the group "Janelas/frmX").
std::unique_ptr<QSettings> programSettings(const QString& key);

// Wraps one paragraph at `column`; a break may follow any of breakChars.
QString wrapText(const QString& text, int column, const QString& breakChars);
// The help text as the text popup lays it out (empty when it is skipped).
QString textPopupLayout(const QStringList& text);
QString helpTextPopupLayout(const QStringList& text);
// Keeps only the section of `mode` of a help text with "$$$" marker lines.
QStringList helpTextSection(const QStringList& text, const QString& mode);
// True for a help text that counts as none ("", "." or "*").
bool isEmptyHelpText(const QStringList& text);

// Where the popups go; tests replace it to read what would be shown.
using TextPopupHook = std::function<void(const QString& text, QPoint pos)>;
void setTextPopupHook(TextPopupHook hook);

} // namespace corvane
