// Lines of a user's text file: UTF-8, or Windows-1252 when the bytes are not
// valid UTF-8; LF, CR LF or a lone CR (old Mac files) ends a line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of the bytes (UTF-8, else Windows-1252).
QString decodeUserText(const QByteArray& bytes);
// The lines of a text without their ends, LF, CR LF and CR alike. A last
// line end opens no further line.
QStringList splitUserTextLines(const QString& text);
// The file's lines as splitUserTextLines gives them; false when it cannot be read.
bool readUserTextLines(const QString& fileName, QStringList& lines);
