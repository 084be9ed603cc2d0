#include "engine/TableEngine.h"
#include "model/lottery/DrawingDate.h"

#include <gtest/gtest.h>
#include <string>

namespace {

engine::EngineDate Encoded(int month, int day, int year) {
    engine::EngineDate date = 0;
    EXPECT_EQ(engine::TableEngine::DateEncode(month, day, year, date), engine::status::Ok);
    return date;
}

TEST(DrawingDate, ReadsMonthDayYearWithTheYearAsTyped) {
    struct Case {
        const char* text;
        int month, day, year;
    };
    const Case cases[] = {
        {"03/14/26", 3, 14, 26},    {"3/14/26", 3, 14, 26}, {" 3 / 14 / 26 ", 3, 14, 26},
        {"3/14/2026", 3, 14, 2026}, {"2/29/00", 2, 29, 0},  {"12/31/99", 12, 31, 99},
    };
    for (const Case& c : cases) {
        engine::EngineDate date = 0;
        EXPECT_TRUE(lottery::ParseDrawingDate(c.text, date)) << c.text;
        EXPECT_EQ(date, Encoded(c.month, c.day, c.year)) << c.text;
    }
    EXPECT_NE(Encoded(6, 15, 93), Encoded(6, 15, 1993));
}

TEST(DrawingDate, RefusesTextThatIsNotOneCalendarDateAndKeepsTheEarlierValue) {
    const char* refused[] = {
        "",         "3/14",     "3/14/26/1", "3-14-26",  "03/14/26x",
        "x3/14/26", "13/01/26", "2/30/26",   "0/10/26",  "-3/14/26",
        "3/+14/26", "3/14/",    "//",        "3/1 4/26", "3/14/99999999999999999999",
    };
    const engine::EngineDate earlier = Encoded(1, 1, 26);
    for (const char* text : refused) {
        engine::EngineDate date = earlier;
        EXPECT_FALSE(lottery::ParseDrawingDate(text, date)) << '"' << text << '"';
        EXPECT_EQ(date, earlier) << text;
    }
}

TEST(DrawingDate, DefaultTextHasTwoDigitsEach) {
    EXPECT_EQ(lottery::DateText(3, 4, 2026), "03/04/26");
    EXPECT_EQ(lottery::DateText(12, 31, 2000), "12/31/00");
    const std::string today = lottery::TodayDateText();
    engine::EngineDate date = 0;
    EXPECT_EQ(today.size(), 8u);
    EXPECT_TRUE(lottery::ParseDrawingDate(today, date)) << today;
}

} // namespace
