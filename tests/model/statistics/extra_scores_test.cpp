#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "model/statistics/ExtraScores.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class ExtraScoresTest : public lotterytest::EngineFixture {};

// Twelve drawings whose extras are, oldest first, 1 2 1 3 1 2 4 1 2 1 3 2: 1 drawn five times
// and last in drawing 10, 2 four times and last in 12, 3 twice (last in 11), 4 once (in 7),
// 5 never.
TEST_F(ExtraScoresTest, RanksTheExtraPoolByTheModesScore) {
    lottery::OpenLottery open;
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open,
                                         testsupport::LotteryBuilder(m_engine, m_dir.file("POOL"))
                                             .params(1, 20, 5)
                                             .extraPool({1, 1, 5, false})
                                             .build())
                    .opened());
    const std::vector<std::int16_t> extras{1, 2, 1, 3, 1, 2, 4, 1, 2, 1, 3, 2};
    for (std::size_t i = 0; i < extras.size(); ++i)
        ASSERT_TRUE(lottery::AppendDrawing(
            m_engine, open,
            {static_cast<engine::EngineDate>(800000 + i), {1, 2, 3, 4, 5}, {extras[i], 0}}));
    lottery::BuildNumberFigures(m_engine, open);

    using lottery::StatMode;
    EXPECT_EQ(lottery::ExtraStatisticsSelection(m_engine, open, StatMode::Hot, 1, 12),
              (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(lottery::ExtraStatisticsSelection(m_engine, open, StatMode::Cold, 1, 12),
              (std::vector<int>{5, 4, 1, 3, 2}));
    // Over drawings 8 to 12 only: 1 and 2 twice, 3 once, 4 and 5 not since.
    EXPECT_EQ(lottery::ExtraStatisticsSelection(m_engine, open, StatMode::Cold, 8, 12),
              (std::vector<int>{4, 5, 1, 3, 2}));
    // The window holds every drawing but the first: only 1 came up outside it.
    EXPECT_EQ(lottery::ExtraStatisticsSelection(m_engine, open, StatMode::Forecast, 1, 12).front(),
              1);
    lottery::CloseLottery(m_engine, open);
    EXPECT_TRUE(m_messages.shown().empty());
}

} // namespace
