#include "model/lottery/LotteryLoad.h"
#include "model/wheeling/TicketCheck.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using lottery::MatchCounts;
using lottery::TicketNumbers;
using testsupport::LotteryBuilder;

class TicketCheckTest : public lotterytest::EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }
    lottery::OpenLottery m_open;
};

TEST_F(TicketCheckTest, CountsTheTicketsOfEachMatchPerDrawingAndOverTheRange) {
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open,
                                         LotteryBuilder(m_engine, m_dir.file("SIX"))
                                             .params(1, 49, 6)
                                             .drawing(1, 1, 26, {1, 2, 3, 4, 5, 6})
                                             .drawing(1, 2, 26, {3, 10, 20, 30, 40, 41})
                                             .drawing(1, 3, 26, {7, 8, 9, 13, 14, 15})
                                             .build())
                    .opened());
    // The order of a ticket's numbers does not matter.
    const std::vector<TicketNumbers> tickets{
        {6, 5, 4, 3, 2, 1}, {1, 2, 3, 10, 11, 12}, {40, 41, 42, 43, 44, 45}};

    const lottery::TicketCheckReport all = lottery::CheckTickets(m_engine, m_open, tickets, 1, 3);
    ASSERT_EQ(all.drawings.size(), 3u);
    EXPECT_EQ(all.drawings[0].drawing, 1);
    EXPECT_EQ(all.drawings[0].tickets, (MatchCounts{1, 0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(all.drawings[1].drawing, 2);
    EXPECT_EQ(all.drawings[1].tickets, (MatchCounts{0, 1, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(all.drawings[2].tickets, (MatchCounts{3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(all.total, (MatchCounts{4, 1, 2, 1, 0, 0, 1, 0}));

    const lottery::TicketCheckReport latest =
        lottery::CheckTickets(m_engine, m_open, tickets, 2, 2);
    ASSERT_EQ(latest.drawings.size(), 1u);
    EXPECT_EQ(latest.drawings[0].drawing, 2);
    EXPECT_EQ(latest.total, (MatchCounts{0, 1, 2, 0, 0, 0, 0, 0}));
}

TEST(TicketCheckerTest, MatchesAsTheComparisonOfDrawingsWithoutPositions) {
    struct Case {
        const char* what;
        lottery::LotteryParams params;
        TicketNumbers ticket;
        std::array<std::int16_t, lottery::numbersPerRecord> drawn;
        int matches;
    };
    const std::vector<Case> cases{
        {"without repeats a number counts once",
         {1, 49, 6, lottery::noRepeats},
         {1, 2, 3, 4, 5, 6},
         {6, 5, 4, 3, 2, 1, 0},
         6},
        {"only the first numbersDrawn of the drawing count",
         {1, 49, 3, lottery::noRepeats},
         {1, 2, 3},
         {1, 9, 8, 2, 3, 0, 0},
         1},
        {"numbers 64 to 98 take the second word",
         {0, 98, 5, lottery::noRepeats},
         {0, 63, 64, 97, 98},
         {0, 63, 64, 97, 98, 0, 0},
         5},
        {"with repeats every equal pair counts",
         {0, 9, 3, lottery::repeatsAllowed},
         {1, 3, 3},
         {3, 1, 3, 0, 0, 0, 0},
         5},
        {"with repeats a number drawn once matches a doubled one twice",
         {0, 9, 3, lottery::repeatsAllowed},
         {4, 4, 2},
         {4, 7, 8, 0, 0, 0, 0},
         2},
    };
    for (const Case& c : cases) {
        const lottery::TicketChecker checker({c.ticket}, c.params);
        MatchCounts expected{};
        expected[static_cast<std::size_t>(c.matches)] = 1;
        EXPECT_EQ(checker.check({0, c.drawn}), expected) << c.what;
    }
}

} // namespace
