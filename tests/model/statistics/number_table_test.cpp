#include "engine/EngineDate.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/NumberFigures.h"
#include "model/statistics/HotColdScores.h"
#include "model/statistics/NumberScores.h"
#include "model/statistics/NumberTable.h"
#include "tests/model/statistics/StatisticsFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using lottery::NumberColumn;
using lottery::NumberRow;
using lotterytest::DrawingsOf;

// 1 to 9, three drawn. 1 is drawn first and three times in a row, 3 first and last, 9 never.
const std::vector<std::vector<std::int16_t>> fiveDrawings{
    {1, 2, 3}, {1, 4, 5}, {1, 4, 6}, {2, 7, 8}, {3, 4, 7}};

// A row's counts worked by hand.
struct RowCase {
    int number;
    std::int32_t times;
    std::int32_t current;
    double average;
    std::int32_t longest;
    int lastDrawing; // 0: never
};

class NumberTableTest : public lotterytest::StatisticsFixture {
protected:
    // The row's counts and the figures that follow from them over `drawings` drawings.
    static void expectCounts(const NumberRow& r, const RowCase& c, int drawings, double expected) {
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.timesDrawn, c.times);
        EXPECT_DOUBLE_EQ(r.share, 100.0 * c.times / drawings);
        EXPECT_DOUBLE_EQ(r.expected, expected);
        EXPECT_DOUBLE_EQ(r.deviation, c.times - expected);
        EXPECT_EQ(r.currentSkip, c.current);
        EXPECT_DOUBLE_EQ(r.averageSkip, c.average);
        EXPECT_EQ(r.longestSkip, c.longest);
        EXPECT_EQ(r.lastDrawn, c.lastDrawing ? dateOf(c.lastDrawing) : 0);
    }
    const NumberRow& row(const std::vector<NumberRow>& rows, int number) {
        return rows.at(static_cast<std::size_t>(number - m_open.lowNumber));
    }
    // ConsecutiveDrawings dates the drawings from 1/1/2000 a day apart.
    static engine::EngineDate dateOf(int drawing) {
        return engine::detail::dayNumber(1, drawing, 2000);
    }
};

TEST_F(NumberTableTest, EveryColumnOfNumbersDrawnFirstLastNeverAndInARow) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    const std::vector<NumberRow> rows = lottery::CountNumberTable(m_engine, m_open, 1, 5).rows;
    ASSERT_EQ(rows.size(), 9u);

    const std::vector<RowCase> cases{
        {1, 3, 2, 0.0, 2, 3},     // skips 0, 0, 0 and the current 2
        {2, 2, 1, 1.0, 2, 4},     // skips 0, 2
        {3, 2, 0, 1.5, 3, 5},     // skips 0, 3
        {4, 3, 0, 2.0 / 3, 1, 5}, // skips 1, 0, 1
        {5, 1, 3, 1.0, 3, 2},     // skip 1, then 3 since
        {9, 0, 5, 0.0, 5, 0},     // never: the whole range is its current skip
    };
    const double expected = 5.0 * 3 / 9;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.number);
        expectCounts(row(rows, c.number), c, 5, expected);
    }
    // Over the whole file the current skip is the Statistics view's count.
    for (const NumberRow& r : rows)
        EXPECT_EQ(r.currentSkip, m_open.drawingsSince(r.number)) << r.number;
}

TEST_F(NumberTableTest, ARangeCountsOnlyItsDrawingsAndScoresAsTheStatisticsDo) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    const std::vector<NumberRow> rows = lottery::CountNumberTable(m_engine, m_open, 2, 5).rows;
    const lottery::NumberScores hot = lottery::HotScores(m_engine, m_open, 2, 5);
    const lottery::NumberScores forecast =
        lottery::ForecastScores(m_open, lottery::ForecastWindowHits(m_engine, m_open, 2, 5));
    for (const NumberRow& r : rows) {
        EXPECT_EQ(r.hotScore, hot[static_cast<std::size_t>(r.number)]) << r.number;
        EXPECT_EQ(r.forecastScore, forecast[static_cast<std::size_t>(r.number)]) << r.number;
    }
    // Drawing 1 is outside: 1 is drawn at the start of the range, 2 only in drawing 4.
    EXPECT_EQ(row(rows, 1).timesDrawn, 2);
    EXPECT_EQ(row(rows, 1).currentSkip, 2);
    EXPECT_EQ(row(rows, 2).averageSkip, 2.0);
    EXPECT_EQ(row(rows, 2).longestSkip, 2);
    EXPECT_DOUBLE_EQ(row(rows, 1).share, 50.0);
}

TEST_F(NumberTableTest, ARepeatWithinADrawingCountsTwiceButEndsOneSkip) {
    open(1, 9, 3, DrawingsOf({{1, 2, 3}, {4, 4, 5}, {6, 7, 8}}), lottery::repeatsAllowed);
    const std::vector<NumberRow> rows = lottery::CountNumberTable(m_engine, m_open, 1, 3).rows;
    EXPECT_EQ(row(rows, 4).timesDrawn, 2);
    EXPECT_DOUBLE_EQ(row(rows, 4).averageSkip, 1.0);
    EXPECT_EQ(row(rows, 4).currentSkip, 1);
}

// The table counted on from a drawing added as the latest is the table counted anew.
TEST_F(NumberTableTest, ALatestDrawingCountsOnAsAWholeCountWould) {
    open(1, 9, 3, DrawingsOf(fiveDrawings), lottery::repeatsAllowed);
    struct Case {
        const char* what;
        std::array<std::int16_t, 7> numbers;
    };
    const std::vector<Case> cases{
        {"the never drawn, the overdue and a repeat", {9, 5, 5, 0, 0, 0, 0}},
        {"twice in a row", {9, 3, 4, 0, 0, 0, 0}},
    };
    int day = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lottery::NumberTable table =
            lottery::CountNumberTable(m_engine, m_open, 1, m_open.drawingCount);
        lottery::DrawRecord drawing;
        ASSERT_EQ(engine::TableEngine::DateEncode(12, ++day, 2099, drawing.date),
                  engine::status::Ok);
        drawing.numbers = c.numbers;
        const std::optional<lottery::ChangeNotice> added =
            lottery::AppendDrawing(m_engine, m_open, drawing);
        ASSERT_TRUE(added);
        lottery::UpdateNumberFigures(m_engine, m_open, *added);
        lottery::AddLatestDrawing(table, m_engine, m_open, drawing, 1, m_open.drawingCount);
        const lottery::NumberTable anew =
            lottery::CountNumberTable(m_engine, m_open, 1, m_open.drawingCount);
        EXPECT_EQ(table.drawings, anew.drawings);
        ASSERT_EQ(table.rows.size(), anew.rows.size());
        for (std::size_t i = 0; i < anew.rows.size(); ++i) {
            const NumberRow& on = table.rows[i];
            const NumberRow& whole = anew.rows[i];
            SCOPED_TRACE(whole.number);
            EXPECT_EQ(on.timesDrawn, whole.timesDrawn);
            EXPECT_DOUBLE_EQ(on.share, whole.share);
            EXPECT_DOUBLE_EQ(on.deviation, whole.deviation);
            EXPECT_EQ(on.currentSkip, whole.currentSkip);
            EXPECT_DOUBLE_EQ(on.averageSkip, whole.averageSkip);
            EXPECT_EQ(on.longestSkip, whole.longestSkip);
            EXPECT_EQ(on.lastDrawn, whole.lastDrawn);
            EXPECT_EQ(on.hotScore, whole.hotScore);
            EXPECT_EQ(on.forecastScore, whole.forecastScore);
        }
    }
}

TEST_F(NumberTableTest, SortsByEveryColumnBothWaysWithTiesInNumberOrder) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    const std::vector<NumberRow> table = lottery::CountNumberTable(m_engine, m_open, 1, 5).rows;
    struct Case {
        NumberColumn column;
        bool descending;
        std::vector<int> order;
    };
    // Times: 1:3 2:2 3:2 4:3 5:1 6:1 7:2 8:1 9:0. Current skips: 1:2 2:1 3:0 4:0 5:3 6:2 7:0 8:1
    // 9:5. Last drawn: 1:3 2:4 3:5 4:5 5:2 6:3 7:5 8:4 9:never.
    const std::vector<Case> cases{
        {NumberColumn::Number, true, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {NumberColumn::TimesDrawn, true, {1, 4, 2, 3, 7, 5, 6, 8, 9}},
        {NumberColumn::TimesDrawn, false, {9, 5, 6, 8, 2, 3, 7, 1, 4}},
        {NumberColumn::Share, true, {1, 4, 2, 3, 7, 5, 6, 8, 9}},
        {NumberColumn::Deviation, false, {9, 5, 6, 8, 2, 3, 7, 1, 4}},
        {NumberColumn::Expected, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {NumberColumn::CurrentSkip, true, {9, 5, 1, 6, 2, 8, 3, 4, 7}},
        {NumberColumn::CurrentSkip, false, {3, 4, 7, 2, 8, 1, 6, 5, 9}},
        {NumberColumn::LongestSkip, true, {9, 3, 5, 7, 8, 1, 2, 6, 4}},
        {NumberColumn::LastDrawn, true, {3, 4, 7, 2, 8, 1, 6, 5, 9}},
        {NumberColumn::AverageSkip, false, {1, 9, 4, 2, 5, 3, 7, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        SCOPED_TRACE(c.descending);
        std::vector<NumberRow> rows = table;
        lottery::SortNumberRows(rows, c.column, c.descending);
        std::vector<int> order;
        for (const NumberRow& r : rows)
            order.push_back(r.number);
        EXPECT_EQ(order, c.order);
    }
}

// The extra pool 1 to 4, one a drawing: 2, 2, 4, 1, 2 beside fiveDrawings' main numbers.
TEST_F(NumberTableTest, TheExtraPoolsRowsCountEachDrawingsExtra) {
    openWithExtras(1, 9, 3, {1, 1, 4, false}, fiveDrawings, {{2}, {2}, {4}, {1}, {2}});
    const lottery::NumberTable table = lottery::CountExtraTable(m_engine, m_open, 1, 5);
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.drawings, 5);
    const std::vector<RowCase> cases{
        {1, 1, 1, 3.0, 3, 4},     // skip 3, then 1 since
        {2, 3, 0, 2.0 / 3, 2, 5}, // skips 0, 0, 2
        {3, 0, 5, 0.0, 5, 0},     // never
        {4, 1, 2, 2.0, 2, 3},     // skip 2, then 2 since
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.number);
        const NumberRow& r = table.rows.at(static_cast<std::size_t>(c.number - 1));
        expectCounts(r, c, 5, 1.25);
        EXPECT_EQ(r.hotScore, c.times);
        // Every drawing is in the forecast's window: nothing was drawn outside it.
        EXPECT_EQ(r.forecastScore, 0);
    }
    // The main numbers' rows know nothing of the extras.
    const std::vector<NumberRow> main = lottery::CountNumberTable(m_engine, m_open, 1, 5).rows;
    EXPECT_EQ(row(main, 2).timesDrawn, 2);
    EXPECT_EQ(row(main, 9).timesDrawn, 0);

    // Over drawings 2 to 5 the extra 2 was drawn twice; once more outside, in drawing 1.
    const lottery::NumberTable range = lottery::CountExtraTable(m_engine, m_open, 2, 5);
    EXPECT_EQ(range.drawings, 4);
    EXPECT_EQ(range.rows[1].timesDrawn, 2);
    EXPECT_EQ(range.rows[1].hotScore, 2);
    EXPECT_DOUBLE_EQ(range.rows[1].expected, 1.0);
    EXPECT_EQ(range.rows[1].forecastScore, 1);
    EXPECT_EQ(range.rows[0].forecastScore, 0);
}

TEST_F(NumberTableTest, TwoExtrasADrawingAreExpectedTwiceAsOftenAndNoPoolHasNoRows) {
    openWithExtras(1, 9, 3, {2, 1, 3, false}, {{1, 2, 3}, {4, 5, 6}}, {{1, 3}, {2, 3}});
    const std::vector<NumberRow> rows = lottery::CountExtraTable(m_engine, m_open, 1, 2).rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].expected, 2.0 * 2 / 3);
    EXPECT_EQ(rows[2].timesDrawn, 2);
    EXPECT_DOUBLE_EQ(rows[2].share, 100.0);
    EXPECT_EQ(rows[2].longestSkip, 0);
    lottery::CloseLottery(m_engine, m_open);

    open(1, 9, 3, DrawingsOf(fiveDrawings));
    EXPECT_TRUE(lottery::CountExtraTable(m_engine, m_open, 1, 5).rows.empty());
}

} // namespace
