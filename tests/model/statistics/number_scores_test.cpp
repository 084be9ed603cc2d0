/*
 * Tests how scored numbers are turned into a selection, and how the forecast score is reached. The
 * selection tests need no engine: they fill a score table by hand and check which numbers
 * SelectByLevels returns and in what order. The forecast test opens a lottery of 40 built
 * drawings, takes the hits inside the latest window from ForecastWindowHits and hands them to
 * ForecastScores, which must be given the hits of that same lottery.
 */
#include "model/lottery/LotteryLoad.h"
#include "model/statistics/NumberScores.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using lottery::NumberScores;
using lottery::SelectByLevels;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

NumberScores Scores(std::initializer_list<std::pair<int, std::int32_t>> given,
                    std::int32_t others = 0) {
    // Places not given hold others, including those outside the range a case selects from; with
    // others at 0 they form a level of their own.
    NumberScores scores;
    scores.fill(others);
    for (const auto& [number, score] : given)
        scores[static_cast<std::size_t>(number)] = score;
    return scores;
}

TEST(SelectByLevelsTest, TakesWholeLevelsFromTheTopDown) {
    struct Case {
        const char* what;
        NumberScores scores;
        int low;
        int high;
        std::size_t enough;
        std::vector<int> expected;
    };
    // Levels are taken whole until at least enough numbers are in. In the first case score 4 gives
    // one number and score 3 two more, which is short of 7, so all six at score 2 follow and nine
    // come back. Order is by level first and by number within a level.
    const std::vector<Case> cases{
        {"ties at the last level all come, ascending",
         Scores({{7, 4}, {12, 3}, {40, 3}, {2, 2}, {5, 2}, {9, 2}, {30, 2}, {44, 2}, {45, 2}}),
         1,
         49,
         7,
         {7, 12, 40, 2, 5, 9, 30, 44, 45}},
        {"negative scores below an empty top level of 0",
         Scores({{3, -5}, {4, -9}}, -20),
         1,
         9,
         3,
         {3, 4, 1, 2, 5, 6, 7, 8, 9}},
        {"a lottery of six numbers ends when all are taken",
         Scores({}, 0),
         3,
         8,
         7,
         {3, 4, 5, 6, 7, 8}},
        {"the top is never below 0, scores above the range are not counted",
         Scores({{0, 50}, {1, 1}}),
         1,
         4,
         1,
         {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectByLevels(c.scores, c.low, c.high, c.enough), c.expected) << c.what;
}

TEST(SelectByLevelsTest, AHotScoreOfTheLargestFileDoesNotWrap) {
    // 16 x 32,767 does not fit 16 bits; wrapped, it would rank below every other number.
    const NumberScores scores = Scores({{98, 16 * 32767}, {50, 100}}, -32767);
    // The order is the real check: 98 scores 524,272 and must come before 50 with its 100. Cut to
    // 16 bits the score would be -16, and 98 would follow 50. Two numbers are enough, so the level
    // at -32767 is not reached.
    const std::vector<int> selection = SelectByLevels(scores, 3, 98, 2);
    EXPECT_EQ(selection, (std::vector<int>{98, 50}));
}

class ForecastScoresTest : public lotterytest::EngineFixture {
protected:
    // Closed before the base TearDown, because closing still uses m_engine.
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }
    lottery::OpenLottery m_open;
};

TEST_F(ForecastScoresTest, ScoresCountOutsideTheWindowOfTheLatestElevenDrawings) {
    // 40 drawings of a 3-number lottery 1 to 20. Number 5 comes 15 times, twice in the
    // window (drawings 30 to 40); 6 comes 12 times, once in the window; 7 only in the window.
    std::vector<TestDrawing> drawings;
    for (int i = 1; i <= 40; ++i) {
        // Moves to the next month after day 28, so drawing 28 is 1/28 and drawing 29 is 2/1; the
        // dates stay valid and ascending.
        TestDrawing drawing{1 + (i - 1) / 28, 1 + (i - 1) % 28, 26, {}};
        const bool inWindow = i >= 30;
        const bool five = inWindow ? (i == 31 || i == 35) : i <= 13;
        const bool six = inWindow ? i == 33 : i <= 11;
        // Each place has its own filler, 1, 2 or 3, so the three numbers of a drawing differ
        // whichever of 5, 6 and 7 are in it.
        drawing.numbers = {static_cast<std::int16_t>(five ? 5 : 1),
                           static_cast<std::int16_t>(six ? 6 : 2),
                           static_cast<std::int16_t>(inWindow && i == 40 ? 7 : 3)};
        drawings.push_back(drawing);
    }
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open,
                                         LotteryBuilder(m_engine, m_dir.file("THREE"))
                                             .params(1, 20, 3)
                                             .drawings(drawings)
                                             .build())
                    .opened());

    const NumberScores hits = lottery::ForecastWindowHits(m_engine, m_open, 1, 40);
    EXPECT_EQ(hits[5], 2);
    EXPECT_EQ(hits[6], 1);
    EXPECT_EQ(hits[7], 1);
    // A number drawn in the window scores its hits outside it: 15 - 2 = 13 for 5, and 12 - 1 = 11
    // for 6. Number 7 has 1 - 1 = 0, while 9 was not drawn at all.
    const NumberScores scores = lottery::ForecastScores(m_open, hits);
    EXPECT_EQ(scores[5], 13);
    EXPECT_EQ(scores[6], 11);
    EXPECT_EQ(scores[7], 0) << "drawn only inside the window";
    EXPECT_EQ(scores[9], 0) << "absent from the window";

    // A range of exactly ten drawings is its own window; drawing 30 lies outside it.
    EXPECT_EQ(lottery::ForecastWindowHits(m_engine, m_open, 31, 40)[5], 2);
    // Number 1 fills the first place whenever 5 is absent, so ten drawings less two give 8. Were
    // drawing 30 counted, this would be 9, whereas the hits of 5 would stay at 2 either way.
    EXPECT_EQ(lottery::ForecastWindowHits(m_engine, m_open, 31, 40)[1], 8);
}

} // namespace
