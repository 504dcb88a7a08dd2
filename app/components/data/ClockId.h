// Record ids from the local clock: 200 ms units since the start of a 13-year
// cycle, strictly increasing within the process.
#pragma once

#include <QDateTime>
#include <cstdint>

namespace corvane {

// The id of a moment: (((((((year-6) mod 13)*12 + month)*31 + day)*24 + hour)*60
// + minute)*60 + second)*5 + millisecond/200, month and day as they are.
uint32_t clockIdAt(int year, int month, int day, int hour, int minute, int second, int millisecond);
uint32_t clockIdAt(const QDateTime& t);

// The process-wide last id (guarded by a mutex); for tests and the conflict
// check, which must keep ids above a table's largest one.
uint32_t lastClockId();
void setLastClockId(uint32_t id);

// The id of a given moment, raised above the process-wide last id and
// stored as the new last id.
uint32_t nextClockIdAt(const QDateTime& t);

} // namespace corvane

// The next record id of the process (from the current local time).
uint32_t NewClockId();
