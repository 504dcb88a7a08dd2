/*
 * Turns a moment into a 32-bit number and hands out record ids that never repeat the last one
 * given. The conversion is pure arithmetic; the last id is shared by the whole process and is
 * touched only under the mutex.
 */
#include "ClockId.h"

#include <mutex>

namespace corvane {

namespace {
std::mutex lastIdMutex;
uint32_t lastId = 0;
} // namespace

uint32_t clockIdAt(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The second modulo keeps the result at 0 to 12 even for a negative remainder. For 2024, 2018
    // mod 13 gives 3.
    uint32_t v = static_cast<uint32_t>(((year - 6) % 13 + 13) % 13);
    v = v * 12 + static_cast<uint32_t>(month);
    v = v * 31 + static_cast<uint32_t>(day);
    v = v * 24 + static_cast<uint32_t>(hour);
    v = v * 60 + static_cast<uint32_t>(minute);
    v = v * 60 + static_cast<uint32_t>(second);
    return v * 5 + static_cast<uint32_t>(millisecond / 200);
}

uint32_t clockIdAt(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    return clockIdAt(d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec());
}

uint32_t lastClockId()
{
    std::lock_guard<std::mutex> lock(lastIdMutex);
    return lastId;
}

void setLastClockId(uint32_t id)
{
    std::lock_guard<std::mutex> lock(lastIdMutex);
    lastId = id;
}

uint32_t nextClockIdAt(const QDateTime& t)
{
    uint32_t id = clockIdAt(t);
    std::lock_guard<std::mutex> lock(lastIdMutex);
    // A second call within the same 200 ms, or after the clock was set back, gets the last id plus
    // one.
    if (id <= lastId)
        id = lastId + 1;
    lastId = id;
    return id;
}

} // namespace corvane

uint32_t NewClockId()
{
    return corvane::nextClockIdAt(QDateTime::currentDateTime());
}
