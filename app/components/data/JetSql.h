// The Jet (Access) dialect on SQLite: a rewrite of what SQLite reads
// otherwise, and the functions it lacks.
//
// Rewritten: #date# literals become 'YYYY-MM-DD HH:MM:SS' texts; TRUE and
// FALSE become -1 and 0; "&" joins texts ("||"); "a MOD b" is MOD(a, b);
// "DELETE * FROM" loses its "*"; "UPDATE T X SET" gets "AS" before the alias;
// "UPDATE (SELECT ... FROM T X, U Y WHERE c) SET f=e" becomes
// "UPDATE T AS X SET f=e FROM U Y WHERE c" (names the select list gives with
// AS replaced by their expressions).
// Functions: IIF with two or three arguments, INT and FIX (also of dates),
// UCASE, LCASE, NOW, STR (leading blank), MOD (operands rounded to whole
// numbers first), ROUND (half to even).
#pragma once

#include "DateTimeDays.h"

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace corvane {

QString translateJetSql(const QString& sql);
void registerJetFunctions(sqlite3* db);

// Dates are stored as text "YYYY-MM-DD HH:MM:SS".
QString sqlDateTimeText(const QDateTime& t);
// Reads a stored date ("YYYY-MM-DD[ HH:MM[:SS[.zzz]]]" or "T" between) as a
// wall-clock value in UTC, like dateTimeFromDays; an invalid QDateTime for
// other text.
QDateTime parseSqlDateTime(const QString& s);
// Dates as day numbers from 1899-12-30: dateTimeFromDays and
// daysFromDateTime of DateTimeDays.h.

} // namespace corvane
