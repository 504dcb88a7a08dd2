// Lines of a user's text file: UTF-8, or Windows-1252 when the bytes are not
// valid UTF-8; LF or CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of the bytes (UTF-8, else Windows-1252).
QString decodeUserText(const QByteArray& bytes);
// The file's lines without their ends; false when it cannot be read. A last
// line end opens no further line.
bool readUserTextLines(const QString& fileName, QStringList& lines);
