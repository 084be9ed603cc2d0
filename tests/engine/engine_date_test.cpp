/*
 * Checks how calendar dates and day numbers convert into each other through the static DateEncode
 * and DateDecode, which need no open engine. Sample dates go there and back, a day-by-day walk
 * compares both directions with a calendar kept by the test itself, and dates or day numbers out
 * of range must be refused with 73.
 */
#include "TableEngine.h"

#include <gtest/gtest.h>

using engine::EngineDate;
using engine::TableEngine;

namespace {

TEST(EngineDate, RoundTripsYearsAsTyped) {
    // Year 0 counts as a leap year because 0 % 400 == 0, so 2/29/0 is a real date.
    const struct {
        int month, day, year;
    } dates[] = {{1, 1, 0},     {2, 29, 0},    {12, 31, 0},  {1, 1, 93},    {2, 29, 96},
                 {6, 15, 1993}, {2, 29, 2000}, {3, 1, 1900}, {12, 31, 9999}};
    for (const auto& d : dates) {
        EngineDate date = 0;
        ASSERT_EQ(TableEngine::DateEncode(d.month, d.day, d.year, date), 0)
            << d.month << "/" << d.day << "/" << d.year;
        // Zero is kept out of the valid range; DateDecode refuses it below.
        EXPECT_GT(date, 0);
        int month = 0, day = 0, year = 0;
        ASSERT_EQ(TableEngine::DateDecode(date, month, day, year), 0);
        EXPECT_EQ(month, d.month);
        EXPECT_EQ(day, d.day);
        EXPECT_EQ(year, d.year);
    }
    // A short year is not expanded to a century, so 93 and 1993 are different years.
    EngineDate year93 = 0, year1993 = 0;
    ASSERT_EQ(TableEngine::DateEncode(1, 1, 93, year93), 0);
    ASSERT_EQ(TableEngine::DateEncode(1, 1, 1993, year1993), 0);
    EXPECT_NE(year93, year1993);
}

// Walking day numbers one by one must visit the calendar day by day: this checks ordering,
// month lengths and every leap rule at once.
TEST(EngineDate, ConsecutiveDayNumbersAreConsecutiveCalendarDays) {
    EngineDate date = 0;
    ASSERT_EQ(TableEngine::DateEncode(1, 1, 0, date), 0);
    int month = 1, day = 1, year = 0;
    // These 768,966 steps end in May 2105, past 1900 and 2100, which have no February 29, and
    // 2000, which has one.
    for (int step = 0; step < 366 * 2101; ++step) {
        const int daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int length = month == 2 && leap ? 29 : daysInMonth[month - 1];
        // From 12/31 the day becomes 32, which resets it to 1; the month then becomes 13, which
        // wraps to January of the next year.
        if (++day > length) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        ++date;
        int m = 0, d = 0, y = 0;
        ASSERT_EQ(TableEngine::DateDecode(date, m, d, y), 0);
        ASSERT_TRUE(m == month && d == day && y == year)
            << "day number " << date << " gave " << m << "/" << d << "/" << y << ", expected "
            << month << "/" << day << "/" << year;
        EngineDate back = 0;
        ASSERT_EQ(TableEngine::DateEncode(month, day, year, back), 0);
        ASSERT_EQ(back, date);
    }
}

TEST(EngineDate, RefusesDatesThatDoNotExist) {
    const struct {
        int month, day, year;
    } dates[] = {{2, 30, 93},   {13, 1, 93}, {0, 10, 93}, {1, 0, 93},   {2, 29, 93},
                 {2, 29, 1900}, {4, 31, 93}, {1, 1, -1},  {1, 1, 10000}};
    for (const auto& d : dates) {
        // A value set beforehand shows that a refused date leaves the output untouched.
        EngineDate date = 12345;
        EXPECT_EQ(TableEngine::DateEncode(d.month, d.day, d.year, date), 73)
            << d.month << "/" << d.day << "/" << d.year;
        EXPECT_EQ(date, 12345);
    }
    int month = 9, day = 9, year = 9;
    EXPECT_EQ(TableEngine::DateDecode(0, month, day, year), 73);
    EXPECT_EQ(TableEngine::DateDecode(-5, month, day, year), 73);
    EngineDate last = 0;
    ASSERT_EQ(TableEngine::DateEncode(12, 31, 9999, last), 0);
    // The day after 12/31/9999 is the first number past the upper end.
    EXPECT_EQ(TableEngine::DateDecode(last + 1, month, day, year), 73);
}

} // namespace
