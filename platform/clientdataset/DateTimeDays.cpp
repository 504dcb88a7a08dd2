#include "DateTimeDays.h"

#include <cmath>

namespace corvane {

namespace {
const QDate kOrigin(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
// Day numbers just outside 0001-01-01 and 9999-12-31 (a negative number
// counts its fraction forwards from its whole day, so -693593.5 is still in
// the year 1).
constexpr double kBeforeFirstDay = -693594.0;
constexpr double kAfterLastDay = 2958466.0;
} // namespace

double daysFromDateTime(const QDateTime& dateTime)
{
    const qint64 days = kOrigin.daysTo(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / kMsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime dateTimeFromDays(double days)
{
    // Not a time at all (NaN, infinite, or a number no calendar date has):
    // the integer conversions below would be undefined.
    if (!(days > kBeforeFirstDay && days < kAfterLastDay))
        return QDateTime();
    // Round to the millisecond in the (day, time) form, carrying a time that
    // rounds up to midnight into the next day.
    double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * kMsPerDay);
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        whole += days >= 0 ? 1 : -1;
    }
    const QDate date = kOrigin.addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), Qt::UTC);
}

} // namespace corvane
