#include "engine/TableEngine.h"
#include "listings/DrawingLine.h"
#include "listings/DrawingList.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    int numbersDrawn;
    int highNumber;
    std::array<std::int16_t, 7> numbers;
    const char* expected;
};

class DrawingLineFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DrawingLineFormat, MatchesTheFirstFittingFormat) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(listings::FormatDrawingLine(93, 5, 12, c.numbers, c.numbersDrawn, c.highNumber),
              c.expected);
}

// The seventh number is always read; the unused ones carry values here to show they are
// never printed.
INSTANTIATE_TEST_SUITE_P(
    Lotteries, DrawingLineFormat,
    testing::Values(
        FormatCase{"Three", 3, 36, {3, 15, 27, 9, 9, 9, 9}, "   93/05/12    3   15   27 "},
        FormatCase{"FourBelowTen", 4, 9, {1, 2, 3, 9, 7, 7, 7}, "   93/05/12    1    2    3    9 "},
        FormatCase{
            "FourFromTen", 4, 10, {1, 2, 3, 10, 7, 7, 7}, "   93/05/12   01   02   03   10 "},
        FormatCase{"Five", 5, 9, {1, 2, 3, 4, 5, 6, 6}, "   93/05/12   01   02   03   04   05 "},
        FormatCase{
            "Six", 6, 49, {4, 8, 15, 16, 23, 42, 0}, "   93/05/12   04   08   15   16   23   42 "},
        FormatCase{"Seven",
                   7,
                   98,
                   {1, 12, 23, 34, 45, 56, 98},
                   "   93/05/12   01   12   23   34   45   56   98 "},
        FormatCase{"DamagedCountTakenAsSeven",
                   120,
                   49,
                   {1, 2, 3, 4, 5, 6, 7},
                   "   93/05/12   01   02   03   04   05   06   07 "},
        FormatCase{"DamagedCountTakenAsThree",
                   0,
                   49,
                   {1, 2, 3, 4, 5, 6, 7},
                   "   93/05/12    1    2    3 "}),
    [](const testing::TestParamInfo<FormatCase>& testCase) { return testCase.param.name; });

TEST(DrawingLineFormat, KeepsDateOrderAsTextOrder) {
    const std::array<std::int16_t, 7> numbers{1, 2, 3, 4, 5, 6, 0};
    const std::string early = listings::FormatDrawingLine(9, 12, 31, numbers, 6, 49);
    const std::string later = listings::FormatDrawingLine(10, 1, 2, numbers, 6, 49);
    const std::string fourDigits = listings::FormatDrawingLine(1993, 1, 1, numbers, 6, 49);
    EXPECT_LT(early, later);
    EXPECT_LT(later, fourDigits);
}

TEST(DrawingLineFormat, AgreesWithPrintfForAnyValue) {
    const int values[] = {-32768, -1000, -99, -10, -9, -1, 0, 1, 9, 10, 99, 100, 999, 1000, 32767};
    for (const int value : values) {
        const auto n = static_cast<std::int16_t>(value);
        const std::array<std::int16_t, 7> numbers{n, n, n, 0, 0, 0, 0};
        char expected[128];
        std::snprintf(expected, sizeof expected, " %4d/%02d/%02d %4d %4d %4d ", value, value, value,
                      value, value, value);
        EXPECT_EQ(listings::FormatDrawingLine(value, value, value, numbers, 3, 49), expected);
        std::snprintf(expected, sizeof expected, " %4d/%02d/%02d   %02d   %02d   %02d   %02d ",
                      value, value, value, value, value, value, 0);
        EXPECT_EQ(listings::FormatDrawingLine(value, value, value, numbers, 4, 49), expected);
    }
}

TEST(DrawingLineFormat, ExtremeValuesAreNotCut) {
    const std::array<std::int16_t, 7> numbers{-32768, 32767, 1, 1, 1, 1, 1};
    EXPECT_EQ(listings::FormatDrawingLine(-5000, 99, 99, numbers, 7, 98),
              " -5000/99/99   -32768   32767   01   01   01   01   01 ");
}

// The list keeps main numbers and extras side by side; an insert, a replace or a removal that
// mixed them up would shift every later drawing's numbers.
TEST(DrawingLineFormat, ExtrasFollowTheNumbersSetApart) {
    listings::DrawingList list;
    list.clear(6, 49, 1);
    const auto drawing = [](engine::EngineDate date, std::int16_t first, std::int16_t bonus) {
        return lottery::DrawRecord{date, {first, 11, 12, 14, 41, 43, 0}, {bonus, 0}};
    };
    engine::EngineDate date = 0;
    ASSERT_EQ(engine::TableEngine::DateEncode(6, 12, 82, date), engine::status::Ok);
    list.append(drawing(date, 3, 13));
    list.append(drawing(date + 14, 5, 9));
    EXPECT_EQ(list.insert(drawing(date + 7, 4, 7)), 1);
    list.replace(2, drawing(date + 14, 6, 1));
    EXPECT_EQ(list.line(0), "   82/06/12   03   11   12   14   41   43 + 13 ");
    EXPECT_EQ(list.line(1), "   82/06/19   04   11   12   14   41   43 + 07 ");
    EXPECT_EQ(list.line(2), "   82/06/26   06   11   12   14   41   43 + 01 ");
    list.remove(0);
    EXPECT_EQ(list.line(0), "   82/06/19   04   11   12   14   41   43 + 07 ");

    list.clear(5, 50, 2);
    list.append({date, {5, 9, 22, 35, 50, 0, 0}, {2, 12}});
    EXPECT_EQ(list.line(0), "   82/06/12   05   09   22   35   50 + 02 12 ");
    list.clear(6, 49);
    list.append(drawing(date, 3, 13));
    EXPECT_EQ(list.line(0), "   82/06/12   03   11   12   14   41   43 ");
}

} // namespace
