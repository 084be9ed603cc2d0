/*
 * Checks how RankSystemNumbers turns a lottery's drawings into a ranking and a set of chosen
 * numbers. Each test builds a lottery file with LotteryBuilder, opens it into the fixture's m_open
 * and calls rank, which works on that same open lottery; teardown closes it. Higher scores rank
 * first and ties go to the lower number, while the chosen set is the top of the ranking put in
 * ascending order.
 */
#include "model/lottery/LotteryLoad.h"
#include "model/wheeling/WheelRanking.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

class WheelRankingTest : public lotterytest::EngineFixture {
protected:
    // Closing takes the engine, so it comes before the base fixture's own teardown.
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }
    void open(LotteryBuilder& builder) {
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, builder.build()).opened());
    }
    lottery::SystemNumbers rank(int systemCount) {
        return lottery::RankSystemNumbers(m_engine, m_open, systemCount);
    }

    lottery::OpenLottery m_open;
};

// Thirteen drawings: 9 scores 2 (three times drawn, once in the window of the latest eleven),
// 5, 17 and 40 score 1, the rest 0.
std::vector<TestDrawing> TiedDrawings() {
    std::vector<TestDrawing> drawings{{1, 1, 26, {9, 5, 17, 40, 41, 42}},
                                      {1, 2, 26, {9, 44, 45, 46, 47, 48}},
                                      {1, 3, 26, {9, 5, 17, 40, 2, 3}}};
    for (int day = 4; day <= 13; ++day)
        drawings.push_back({1, day, 26, {5, 17, 40, 2, 3, 4}});
    return drawings;
}

TEST_F(WheelRankingTest, HigherScoresFirstTiesAscendingAndCutAtTheCount) {
    LotteryBuilder builder(m_engine, m_dir.file("TIES"));
    open(builder.params(1, 49, 6).drawings(TiedDrawings()));

    // Four numbers score, enough for three places, so the ranking ends with them and leaves out
    // the other 45.
    const lottery::SystemNumbers three = rank(3);
    EXPECT_EQ(three.ranked, (std::vector<int>{9, 5, 17, 40}));
    // 40 is tied with 17 but past the third place.
    EXPECT_EQ(three.chosen, (std::vector<int>{5, 9, 17}));

    // Six places need two more than the four that score, so the whole range is ranked, and 1 and
    // 2, the lowest at score 0, come fifth and sixth.
    const lottery::SystemNumbers six = rank(6);
    ASSERT_EQ(six.ranked.size(), 49u);
    EXPECT_EQ(std::vector<int>(six.ranked.begin(), six.ranked.begin() + 6),
              (std::vector<int>{9, 5, 17, 40, 1, 2}));
    EXPECT_EQ(six.chosen, (std::vector<int>{1, 2, 5, 9, 17, 40}));
}

TEST_F(WheelRankingTest, NoDrawingsGiveTheLowestNumbers) {
    LotteryBuilder builder(m_engine, m_dir.file("EMPTY"));
    open(builder.params(1, 49, 6));
    EXPECT_EQ(rank(6).chosen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(WheelRankingTest, FewerNumbersThanAskedRepeatTheRankingFromTheTop) {
    LotteryBuilder builder(m_engine, m_dir.file("SMALL"));
    open(builder.params(3, 8, 3, lottery::repeatsAllowed)
             .drawing(1, 1, 26, {8, 8, 4})
             .drawing(1, 2, 26, {8, 5, 5}));
    // Six numbers exist for eight places: 3 to 8 fill six, the ranking starts again with 3 and 4,
    // and sorting sets the doubles side by side.
    const lottery::SystemNumbers numbers = rank(8);
    EXPECT_EQ(numbers.ranked, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(numbers.chosen, (std::vector<int>{3, 3, 4, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(rank(0).chosen.empty());
}

} // namespace
