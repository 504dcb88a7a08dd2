// Clipboard text pasted into the data grids as new records: the lines to
// paste and the report of the lines that could not be inserted.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace corvane {

// The clipboard's lines for a grid of `items` columns, line ends and trailing
// empty lines dropped. Tells the user and gives nothing when the clipboard
// holds no text or a line has another number of columns.
std::optional<QStringList> clipboardLinesToPaste(QWidget* parent, int items);
// The report of a paste in which `failed` (at least 1) lines were not inserted.
QString pasteFailureText(int failed);

} // namespace corvane
