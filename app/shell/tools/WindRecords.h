// Reading the wind record files of the wind tools: the line count, the
// column choices, one record's speed and direction, and the speed at 10 m
// above water.
#pragma once

#include <QString>
#include <QStringList>

// Number of lines of a text file: its line ends (LF, CR LF or a lone CR),
// plus one when the last byte that is neither a control byte below 9 nor an
// end-of-file mark (26) ends no line; 0 for a missing or empty file.
int ContaLinhas(const QString& fileName);

// The fields of one line of a wind file, separated by TABs or blanks as in
// the program's other text imports: a line with a TAB is split at its TABs
// only (a title or a date and time may hold blanks; the blanks around a
// field are dropped, and two TABs in a row leave an empty field between
// them); a line without one is split at each run of blanks.
QStringList windFields(const QString& line);
// Field `index` (1-based) of the line as windFields splits it; empty past the
// last one.
QString windField(const QString& line, int index);

// The column choices offered from the first line of a wind file (fields as
// windFields splits them): its titles, or "1° coluna", "2° coluna", ... (one
// entry per field up to the first empty one). Empty when the file cannot be
// read.
QStringList windColumnEntries(const QString& fileName, bool titles);

// How the two chosen columns hold the wind.
enum class TipoVento { UV = 0, Azimute = 1, AnguloX = 2 };

// Speed and azimuth (where the wind comes from) of one record.
struct WindRecord {
    double speed = 0;
    double azimuth = 0;
};
WindRecord windRecord(TipoVento tipo, double first, double second);

// The speed of a wind measured at `height` (> 0) metres, on land or over
// water, brought to 10 m above water: the 1/7 power law for the height, then
// the land-to-water ratio (a quartic fit in the speed) when measured on land.
double windSpeedAt10m(double speed, double height, bool onLand);
