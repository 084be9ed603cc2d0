#include "model/statistics/DrawingSums.h"
#include "tests/model/statistics/StatisticsFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using lotterytest::DrawingsOf;

class DrawingSumsTest : public lotterytest::StatisticsFixture {};

TEST_F(DrawingSumsTest, SpreadsTheDrawingsBySumOddAndLowWithTheMiddleEightyPercent) {
    // 1 to 20, three drawn; low is up to 10. Sums 6, 9, 12, ... 33: ten drawings.
    std::vector<std::vector<std::int16_t>> numbers;
    for (std::int16_t i = 0; i < 10; ++i)
        numbers.push_back({static_cast<std::int16_t>(1 + i), static_cast<std::int16_t>(2 + i),
                           static_cast<std::int16_t>(3 + i)});
    open(1, 20, 3, DrawingsOf(numbers));

    struct Case {
        int first;
        int last;
        int middleLow;
        int middleHigh;
        double mean;
    };
    // A tenth of 10 drawings is one at each end; of 9, none.
    for (const Case& c : {Case{1, 10, 9, 30, 19.5}, Case{2, 10, 9, 33, 21.0}}) {
        SCOPED_TRACE(c.first);
        const lottery::DrawingSums sums =
            lottery::CountDrawingSums(m_engine, m_open, c.first, c.last);
        EXPECT_EQ(sums.drawings, c.last - c.first + 1);
        EXPECT_EQ(sums.middleLow, c.middleLow);
        EXPECT_EQ(sums.middleHigh, c.middleHigh);
        EXPECT_DOUBLE_EQ(sums.meanSum, c.mean);
    }

    const lottery::DrawingSums all = lottery::CountDrawingSums(m_engine, m_open, 1, 10);
    EXPECT_EQ(all.bySum.size(), 10u);
    EXPECT_EQ(all.bySum.at(6), 1);
    // 1 2 3 has two odd numbers, 2 3 4 one, and so on by turns.
    EXPECT_EQ(all.byOdd, (std::map<int, std::int32_t>{{1, 5}, {2, 5}}));
    // Low up to 10: 8 9 10 is all low, 9 10 11 two, 10 11 12 one.
    EXPECT_EQ(all.byLow, (std::map<int, std::int32_t>{{1, 1}, {2, 1}, {3, 8}}));

    const lottery::DrawingSums none = lottery::CountDrawingSums(m_engine, m_open, 1, 0);
    EXPECT_EQ(none.drawings, 0);
    EXPECT_EQ(none.middleHigh, 0);
}

} // namespace
