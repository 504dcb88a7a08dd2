// Date-times as day numbers from 1899-12-30 00:00, the form result files and
// the graph and map programs use: the whole part counts days, the fraction is
// the time of day (for days before the origin, -1.25 is 1899-12-29 06:00).
// Times are wall-clock times without a zone; QDateTime values are made in UTC
// so no daylight-saving gap moves them. Precision: one millisecond. Day
// numbers outside years 1 to 9999 (and NaN) are no date: an invalid QDateTime.
#pragma once

#include <QDateTime>

namespace corvane {

double daysFromDateTime(const QDateTime& dateTime);
QDateTime dateTimeFromDays(double days);

} // namespace corvane
