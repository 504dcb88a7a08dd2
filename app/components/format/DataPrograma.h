// The one style in which the program shows and reads a date (or a date and
// a time): the program's short date format with its parts as digits
// (two-digit day and month, four-digit year, in the format's order), a blank
// and the program's short time format when a time is shown. Entry boxes,
// result lists and tables all use it, so a date reads the same everywhere
// and never follows the machine's locale.
#pragma once

#include <QDateTime>
#include <QString>

// The Qt pattern of the style for the program's format; `comSegundos` adds
// the seconds to the time ("hh:mm:ss").
QString PadraoDataPrograma(bool comHora, bool comSegundos = false);
// The input mask of a box that takes a moment in that style: a digit for each
// digit of the pattern, its separators fixed, "_" for a digit not typed yet
// (the form of QLineEdit::setInputMask).
QString MascaraDataPrograma(bool comHora);
// The text of a moment in that style; empty for no moment (an empty date).
QString TextoDataPrograma(const QDateTime& t, bool comHora, bool comSegundos = false);
// The moment of a text in that style: one-digit days, months, hours and
// minutes are taken, and with `comHora` a time with seconds and a day alone
// (midnight) are taken too. Invalid when the text is no date or a year
// before 1.
QDateTime DataProgramaDoTexto(const QString& texto, bool comHora);
