/*
 * Checks the text that StatisticsLine builds from a number, its two counts and the lottery's
 * highest number, in the screen and the printed form.
 */
#include "statistics/StatisticsLines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace lottery;

TEST(StatisticsLineTest, FormatsByUseAndByTheLotteryReachingTen) {
    struct Case {
        LineUse use;
        int number;
        std::int32_t times;
        std::int32_t since;
        int high;
        const char* expected;
    };
    // A highest number of 49 pads 7 to 07, while 9 leaves it as 7. Counts are padded to three
    // digits but not cut, as 4681 and 32767 show. Only the screen form begins with a space.
    const std::vector<Case> cases{
        {LineUse::Screen, 7, 12, 1, 49, " 07 was drawn 012 times but not since 001 drawings "},
        {LineUse::Screen, 7, 12, 3, 9, " 7 was drawn 012 times but not since 003 drawings "},
        {LineUse::PrintedPage, 7, 12, 1, 49, "07 was drawn 012 times but not since 001 drawings "},
        {LineUse::PrintedPage, 0, 0, 25, 9, "0 was drawn 000 times but not since 025 drawings "},
        {LineUse::Screen, 49, 4681, 32767, 49,
         " 49 was drawn 4681 times but not since 32767 drawings "},
        {LineUse::PrintedPage, 10, 1000, 0, 10,
         "10 was drawn 1000 times but not since 000 drawings "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatisticsLine(c.use, c.number, c.times, c.since, c.high), c.expected)
            << c.expected;
}

} // namespace
