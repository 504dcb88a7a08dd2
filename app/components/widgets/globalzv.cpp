/*
 * Serves the help popups, the popup menus, the help file and the program's settings. A help text
 * is first laid out by a function that returns an empty string when it is to be skipped, then
 * moved to fit the screen, then handed to the hook or to QWhatsThis. HelpPopups gates both the
 * popups and the what's-this item. The help file routines all end in openHelp, which checks the
 * file again on each call. CreateEditPopup and EditPopupCommand must agree on item positions.
 */
#include "globalzv.h"

#include "MessageDlg.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTextEdit>
#include <QUrl>
#include <QWhatsThis>

bool HelpPopups = false;
bool SecondLanguage = false;
// 31 is binary 11111: all five items are on.
int HelpMenuItems = 31;

namespace {

QString& helpFilePath()
{
    static QString path;
    return path;
}

corvane::TextPopupHook& popupHook()
{
    static corvane::TextPopupHook hook;
    return hook;
}

bool skipped(const QString& text)
{
    return text.isEmpty() || !HelpPopups || text.startsWith(QLatin1String("<HTML>"), Qt::CaseInsensitive);
}

// Estimates a width as a row of `count` letters Q in the active window's font, or the
// application's font when no window is active.
int qWidth(int count)
{
    QWidget* w = QApplication::activeWindow();
    const QFontMetrics fm(w ? w->font() : QApplication::font());
    return fm.horizontalAdvance(QString(count, QLatin1Char('Q')));
}

QRect screenRect()
{
    QScreen* s = QApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// Moves the popup so that it stays on the screen.
QPoint keepOnScreen(const QString& text, int column, QPoint pos, int longQ, int shortQ, bool clampTop)
{
    const QRect scr = screenRect();
    const int lines = 1 + static_cast<int>(text.count(QLatin1Char('\n')));
    // The size counts the whole layout, line breaks included. Above `column` the width is
    // estimated in Qs; a shorter text is measured exactly. If 35 Qs take 350 pixels and 25 take
    // 250, x 1800 on a 1920 wide screen becomes 1670.
    if (text.size() > column) {
        if (scr.width() - pos.x() < qWidth(longQ))
            pos.setX(scr.width() - qWidth(shortQ));
    } else {
        QWidget* w = QApplication::activeWindow();
        const QFontMetrics fm(w ? w->font() : QApplication::font());
        const int own = fm.horizontalAdvance(text);
        if (scr.width() - pos.x() < own)
            pos.setX(scr.width() - own);
    }
    // Allows 20 pixels a line plus 30: three lines at y 700 on a 768 high screen would end at 790,
    // so y becomes 678.
    if (pos.y() + 20 * lines + 30 > scr.height()) {
        pos.setY(scr.height() - 20 * lines - 30);
        // A text taller than the screen would otherwise start above its top edge.
        if (clampTop && pos.y() < 0)
            pos.setY(0);
    }
    return pos;
}

void showPopup(const QString& text, QPoint pos)
{
    if (popupHook()) {
        popupHook()(text, pos);
        return;
    }
    QWhatsThis::showText(pos, text);
}

void openHelp(const QString& fragment)
{
    const QString file = helpFilePath();
    if (!HelpAvailable()) {
        corvane::showMessageBox(QApplication::activeWindow(), mtInformation, textoAjudaIndisponivel());
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // The topic travels as the URL's fragment; an empty one opens the file without a topic.
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    QDesktopServices::openUrl(url);
}

} // namespace

namespace corvane {

std::unique_ptr<QSettings> programSettings(const QString& key)
{
    auto settings = std::make_unique<QSettings>(QStringLiteral("Corvane"), QStringLiteral("Corvane"));
    // The group stays open for the object's life, so the caller's keys are relative to it. The
    // replacement works on a copy of the key.
    settings->beginGroup(QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return settings;
}

// Copies character by character and, once a line exceeds `column`, inserts a line break after the
// last break character, which stays at the line's end. With column 5 and a space as break, "aaa
// bbb ccc" becomes "aaa ", "bbb " and "ccc". A word without a break point runs past the column.
// Line breaks already in the text restart the count.
QString wrapText(const QString& text, int column, const QString& breakChars)
{
    QString out;
    int lineStart = 0;  // index in out where the current line starts
    int lastBreak = -1; // index in out after which a break may go
    for (QChar c : text) {
        out.append(c);
        if (c == QLatin1Char('\n')) {
            lineStart = static_cast<int>(out.size());
            lastBreak = -1;
            continue;
        }
        if (out.size() - lineStart > column && lastBreak >= lineStart) {
            out.insert(lastBreak + 1, QLatin1Char('\n'));
            lineStart = lastBreak + 2;
            lastBreak = -1;
            // Searches the part carried to the new line for its own break point; the character
            // just appended is left to the test below.
            for (int i = static_cast<int>(out.size()) - 1; i >= lineStart; --i)
                if (breakChars.contains(out[i]) && i < out.size() - 1) {
                    lastBreak = i;
                    break;
                }
        }
        // Noted only after the width test, so a character that overflows the line is not taken as
        // that line's own break point.
        if (breakChars.contains(c))
            lastBreak = static_cast<int>(out.size()) - 1;
    }
    return out;
}

bool isEmptyHelpText(const QStringList& text)
{
    const QString t = text.join(QString()).trimmed();
    return t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("*");
}

QString textPopupLayout(const QStringList& text)
{
    const QString whole = text.join(QLatin1Char('\n'));
    if (skipped(whole))
        return QString();
    // The column grows with the text: 32 below 60 characters, 60 below 700, then 100.
    const int column = whole.size() < 60 ? 32 : whole.size() < 700 ? 60 : 100;
    QStringList paragraphs;
    QString current;
    bool open = false;
    // Lines are joined without a separator until an empty line closes the paragraph: "ab", "cd",
    // "", "ef" gives "abcd", an empty line, then "ef". A space wanted between two lines must
    // therefore be in the text itself.
    for (const QString& line : text) {
        if (line.isEmpty()) {
            if (open)
                paragraphs.append(wrapText(current, column, QStringLiteral(" ./;\\")));
            paragraphs.append(QString());
            current.clear();
            open = false;
        } else {
            current += line;
            open = true;
        }
    }
    if (open)
        paragraphs.append(wrapText(current, column, QStringLiteral(" ./;\\")));
    // empty entries stand for the paragraph breaks
    QString out;
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('\n');
        out += paragraphs[i];
    }
    return out.trimmed();
}

QString helpTextPopupLayout(const QStringList& text)
{
    // All lines run together into one paragraph, with embedded line ends removed as well, so only
    // wrapText decides the breaks. From 90 characters on the column is 60, below that 32.
    QString joined = text.join(QString());
    joined.remove(QLatin1Char('\r'));
    joined.remove(QLatin1Char('\n'));
    if (skipped(joined))
        return QString();
    const int column = joined.size() >= 90 ? 60 : 32;
    return wrapText(joined, column, QStringLiteral("\t -./\\")).trimmed();
}

// Lines before the first marker are kept along with the section: "intro", "$$$A", "x", "$$$B", "y"
// with mode "b" gives "intro" and "y". Only the first matching section counts, and names compare
// without case or outer spaces.
QStringList helpTextSection(const QStringList& text, const QString& mode)
{
    QStringList out;
    bool keep = true; // lines before the first marker
    bool kept = false;
    bool anyMarker = false;
    for (const QString& line : text) {
        if (line.startsWith(QLatin1String("$$$"))) {
            anyMarker = true;
            const QString name = line.mid(3).trimmed();
            keep = !kept && name.compare(mode.trimmed(), Qt::CaseInsensitive) == 0;
            if (keep)
                kept = true;
            continue;
        }
        if (keep)
            out.append(line);
    }
    // With markers but no match, even the lines before the first marker are dropped.
    if (anyMarker && !kept)
        return QStringList();
    return out;
}

void setTextPopupHook(TextPopupHook hook)
{
    popupHook() = std::move(hook);
}

} // namespace corvane

void ShowTextPopup(const QStringList& text, QPoint pos)
{
    const QString layout = corvane::textPopupLayout(text);
    if (layout.isEmpty())
        return;
    const int column = text.join(QLatin1Char('\n')).size() < 60 ? 32 : 60;
    showPopup(layout, keepOnScreen(layout, column, pos, 35, 25, true));
}

void ShowHelpTextPopup(const QStringList& text, QPoint pos)
{
    const QString layout = corvane::helpTextPopupLayout(text);
    if (layout.isEmpty())
        return;
    showPopup(layout, keepOnScreen(layout, 32, pos, 25, 15, false));
}

// The separators count as positions: undo 0, cut 2, copy 3, paste 4, delete 5, select all 7.
// Reordering the captions means changing the cases in EditPopupCommand and textEditCommand. Each
// action keeps its own copy of onClick.
QMenu* CreateEditPopup(QWidget* owner, const std::function<void(QAction*)>& onClick)
{
    auto* menu = new QMenu(owner);
    const char* captions[] = {"&Desfazer", "-", "C&ortar", "&Copiar", "Co&lar", "D&eletar", "-", "&Selecionar Tudo"};
    for (const char* c : captions) {
        if (QString::fromUtf8(c) == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(c));
        QObject::connect(a, &QAction::triggered, menu, [a, onClick] { onClick(a); });
    }
    return menu;
}

namespace {
// The edit menu's command on a plain or rich text edit.
template <class TextEdit>
void textEditCommand(int position, TextEdit* t)
{
    switch (position) {
    case 0:
        t->undo();
        break;
    case 2:
        t->cut();
        break;
    case 3:
        t->copy();
        break;
    case 4:
        t->paste();
        break;
    case 5:
        // textCursor() returns a copy, but removing through it still edits the widget's document.
        t->textCursor().removeSelectedText();
        break;
    case 7:
        t->selectAll();
        break;
    default:
        break;
    }
}
} // namespace

void EditPopupCommand(int position, QWidget* w)
{
    // A combo box that is not editable has no line edit; w becomes null, the casts below fail and
    // nothing happens.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    // The spin box's own accessor for its line edit is protected, so the editor is looked up as a
    // child.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        w = spin->findChild<QLineEdit*>();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        switch (position) {
        case 0:
            e->undo();
            break;
        case 2:
            e->cut();
            break;
        case 3:
            e->copy();
            break;
        case 4:
            e->paste();
            break;
        case 5:
            // del() removes the selection or, without one, the character right of the cursor; the
            // text edits remove only a selection.
            e->del();
            break;
        case 7:
            e->setSelection(0, static_cast<int>(e->text().size()));
            break;
        default:
            break;
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        textEditCommand(position, p);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        textEditCommand(position, t);
    }
}

void AddWhatIsThisItem(QMenu* popup, const std::function<void()>& onClick)
{
    if (!HelpPopups || !popup)
        return;
    // Removing an earlier item first prevents duplicates and lets the newest onClick take effect.
    RemoveWhatIsThisItem(popup);
    QAction* sep = popup->addSeparator();
    sep->setObjectName(QStringLiteral("popOqueeistoSep"));
    QAction* a = popup->addAction(QStringLiteral("O que é isto?"));
    a->setObjectName(QStringLiteral("popOqueeisto"));
    QObject::connect(a, &QAction::triggered, popup, [onClick] { onClick(); });
}

void RemoveWhatIsThisItem(QMenu* popup)
{
    if (!popup)
        return;
    // actions() returns a copy of the list, so the indices hold while items are removed. The
    // separator just before the item goes with it.
    const auto actions = popup->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == QLatin1String("popOqueeisto")) {
            if (i > 0 && actions[i - 1]->isSeparator()) {
                popup->removeAction(actions[i - 1]);
                delete actions[i - 1];
            }
            popup->removeAction(actions[i]);
            delete actions[i];
            return;
        }
}

QAction* AdicionaItemMenu(QMenu* popup, const QString& caption, const QString& name,
                          const std::function<void()>& onClick)
{
    if (!popup)
        return nullptr;
    for (QAction* a : popup->actions())
        if (a->objectName() == name)
            return nullptr;
    QAction* a = popup->addAction(caption);
    a->setObjectName(name);
    // An empty onClick still adds the item, which the caller can connect through the returned
    // action.
    if (onClick)
        QObject::connect(a, &QAction::triggered, popup, [onClick] { onClick(); });
    return a;
}

// Adds up positions from the control to its window: (5,6) in a panel at (10,20) gives (15,26). A
// null control, or one that is itself a window, gives (-1,-1).
QPoint ControlPosInForm(const QWidget* control)
{
    QPoint p(0, 0);
    const QWidget* w = control;
    while (w && !w->isWindow()) {
        p += w->pos();
        w = w->parentWidget();
    }
    if (!w || w == control)
        return QPoint(-1, -1);
    return p;
}

int CountTabFields(const QString& line)
{
    const auto tabs = line.count(QLatin1Char('\t'));
    return tabs == 0 ? 0 : static_cast<int>(tabs) + 1;
}

// On failure the three outputs keep their values. A minor or build part that is absent or not a
// number becomes 0.
int GetExeVersion(quint16& major, quint16& minor, quint16& build)
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    bool ok = false;
    const int m = parts.value(0).toInt(&ok);
    if (!ok)
        return 1;
    major = static_cast<quint16>(m);
    minor = static_cast<quint16>(parts.value(1).toInt());
    build = static_cast<quint16>(parts.value(parts.size() > 3 ? 3 : 2).toInt());
    return 0;
}

void setHelpFile(const QString& path)
{
    helpFilePath() = path;
}

QString HelpFile()
{
    return helpFilePath();
}

bool HelpAvailable()
{
    return !helpFilePath().isEmpty() && QFileInfo(helpFilePath()).isFile();
}

QString textoAjudaIndisponivel()
{
    const QString file = helpFilePath().isEmpty() ? QStringLiteral("corvane.chm") : helpFilePath();
    return QCoreApplication::translate("Corvane", "Ajuda não disponível: o arquivo de ajuda %1 não está instalado.")
        .arg(file);
}

void HtmlHelpTopic(const QString& topic)
{
    openHelp(topic);
}

void HtmlHelpContents()
{
    openHelp(QString());
}

void HtmlHelpIndex()
{
    openHelp(QStringLiteral("index"));
}

void HtmlHelpContext(int context)
{
    openHelp(QString::number(context));
}
