#include "ClockId.h"

#include <gtest/gtest.h>
#include "QtPrinters.h"

using corvane::clockIdAt;

TEST(ClockId, FormulaAndThirteenYearCycle)
{
    struct Case {
        int y, mo, d, h, mi, s, ms;
        uint32_t id;
    } cases[] = {
        // Year term 12 for 2033: the largest id of the cycle.
        {2033, 12, 31, 23, 59, 59, 999, 2102975999u},
        // Year term 0 for 2034: the cycle starts again.
        {2034, 1, 1, 0, 0, 0, 0, 13824000u},
        // 200 ms units: 199 ms is still unit 0, 200 ms unit 1.
        {2034, 1, 1, 0, 0, 0, 199, 13824000u},
        {2034, 1, 1, 0, 0, 0, 200, 13824001u},
        {2034, 1, 1, 0, 0, 1, 0, 13824005u},
        // 2026: (2020 mod 13) = 5; month and day enter as they are.
        {2026, 12, 18, 13, 10, 0, 0, ((((((5u * 12 + 12) * 31 + 18) * 24 + 13) * 60 + 10) * 60 + 0) * 5)},
        {2021, 1, 1, 0, 0, 0, 0, 13824000u}, // 2021 - 6 = 2015 = 13 * 155
    };
    for (const Case& c : cases)
        EXPECT_EQ(clockIdAt(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.id)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
}

TEST(ClockId, StrictlyIncreasingWithinTheProcess)
{
    const QDateTime t(QDate(2033, 12, 31), QTime(23, 59, 59, 900));
    corvane::setLastClockId(0);
    const uint32_t a = corvane::nextClockIdAt(t);
    const uint32_t b = corvane::nextClockIdAt(t); // same 200 ms
    EXPECT_EQ(a, 2102975999u);
    EXPECT_EQ(b, a + 1);
    // After the wrap the clock gives a smaller id; the floor keeps the order.
    const uint32_t c = corvane::nextClockIdAt(QDateTime(QDate(2034, 1, 1), QTime(0, 0)));
    EXPECT_EQ(c, b + 1);
    EXPECT_EQ(corvane::lastClockId(), c);
    // NewClockId follows the same process-wide last id.
    EXPECT_GT(NewClockId(), c);
    corvane::setLastClockId(0);
}
