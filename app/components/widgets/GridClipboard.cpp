/*
 * Turns clipboard text into checked lines for a grid and words the report of a failed paste. One
 * line with the wrong field count refuses the whole text, so the caller gets either lines that all
 * match or nullopt.
 */
#include "GridClipboard.h"

#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "globalzv.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace corvane {

std::optional<QStringList> clipboardLinesToPaste(QWidget* parent, int items)
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        showMessageBox(parent, mtInformation, QStringLiteral("Não há texto na área de transferência."));
        return std::nullopt;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // Runs after the carriage returns are gone, so a last line that held just one counts as empty
    // too.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& l : lines) {
        // A line without a tab is one field (a table of one column).
        const int fields = l.isEmpty() ? 0 : std::max(1, CountTabFields(l));
        if (fields != items) {
            showMessageBox(parent, mtInformation, QStringLiteral("Texto de importação contém colunas vazias."));
            return std::nullopt;
        }
    }
    // Text made of line breaks alone gives an empty list, not nullopt.
    return lines;
}

QString pasteFailureText(int failed)
{
    if (failed == 1)
        return QStringLiteral("Houve 1 linha não inserida na importação!");
    return Format(QStringLiteral("Não foram inseridas %d linhas na importação!"), {QVariant(failed)});
}

} // namespace corvane
