#include "model/charts/ChartSeries.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "model/statistics/StatisticsRange.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using lottery::ChartSeries;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

// A drawing of the numbers given on day `index` from 1/1/26 on.
TestDrawing DrawingOn(int index, std::vector<std::int16_t> numbers) {
    return TestDrawing{1 + index / 28, 1 + index % 28, 26, std::move(numbers)};
}

class ChartSeriesTest : public lotterytest::EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }
    void open(LotteryBuilder builder) {
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, builder.build()).opened());
    }
    ChartSeries series(lottery::ChartType type) {
        return lottery::ComputeChartSeries(m_engine, m_open, type);
    }

    lottery::OpenLottery m_open;
};

TEST_F(ChartSeriesTest, FrequencyCountsEachNumberWithTheAverageLineOfTheWholeFile) {
    const std::vector<TestDrawing> drawings = testsupport::ConsecutiveDrawings(100);
    open(LotteryBuilder(m_engine, m_dir.file("FREQ")).drawings(drawings));

    const ChartSeries full = series(lottery::ChartFrequency);
    ASSERT_EQ(full.seriesCount, 2);
    ASSERT_EQ(full.categoryCount, 49);
    EXPECT_EQ(full.firstCategory, 1);
    EXPECT_EQ(full.firstSeries, 1);
    ASSERT_EQ(full.values.size(), 98u);
    std::array<int, 50> counted{};
    for (const TestDrawing& drawing : drawings)
        for (const std::int16_t number : drawing.numbers)
            ++counted[static_cast<std::size_t>(number)];
    for (int number = 1; number <= 49; ++number) {
        EXPECT_EQ(full.value(0, number - 1), counted[static_cast<std::size_t>(number)]) << number;
        EXPECT_EQ(full.value(1, number - 1), 12) << "100 x 6 / 48 for number " << number;
    }

    // A narrower range counts its own drawings; the average stays that of the whole file.
    m_open.firstDrawing = 100;
    const ChartSeries last = series(lottery::ChartFrequency);
    for (const std::int16_t number : drawings.back().numbers)
        EXPECT_EQ(last.value(0, number - 1), 1) << number;
    EXPECT_EQ(last.largest(), 12);
}

TEST_F(ChartSeriesTest, HotColdAndForecastOverTheRange) {
    // 25 drawings of a 6-of-49 lottery; the range is 3 to 22 (20 drawings). Filler numbers 1
    // to 6 come in every drawing; 40 comes three times in the range, 41 twice in it and once
    // before it, 42 only in the range's last drawing, 43 only after the range, 44 once, in
    // drawing 17, 45 in drawing 13 (the window's first) and in drawing 24.
    std::vector<TestDrawing> drawings;
    for (int i = 1; i <= 25; ++i) {
        std::vector<std::int16_t> numbers{1, 2, 3, 4, 5, 6};
        const auto put = [&numbers](std::size_t slot, std::int16_t number) {
            numbers[slot] = number;
        };
        if (i == 5 || i == 10 || i == 20)
            put(0, 40);
        if (i == 1 || i == 8 || i == 18)
            put(1, 41);
        if (i == 22)
            put(2, 42);
        if (i == 23)
            put(3, 43);
        if (i == 17)
            put(4, 44);
        if (i == 13 || i == 24)
            put(5, 45);
        drawings.push_back(DrawingOn(i, numbers));
    }
    open(LotteryBuilder(m_engine, m_dir.file("RANGE")).drawings(drawings));
    m_open.firstDrawing = 3;
    m_open.lastDrawing = 22;

    struct Row {
        int number;
        int hot;
        int cold;
        int forecast;
    };
    // hot: 9 x appearances in the range - 20, at least 0; cold: drawings of the range after the
    // number's last one there; forecast: timesDrawn - hits in drawings 13 to 22, if hit there.
    const Row rows[] = {
        {40, 7, 2, 2},  // 9 x 3 - 20; last at 20; drawn 3 times, once in the window (20)
        {41, 0, 4, 2},  // 9 x 2 - 20 = -2; last at 18; drawn 3 times, once in the window
        {42, 0, 0, 0},  // 9 - 20; drawn in the range's last drawing; only in the window
        {43, 0, 20, 0}, // never in the range: all 20
        {44, 0, 5, 0},  // last at 17 in the window 13..22: once, timesDrawn 1
        {45, 0, 9, 1},  // drawing 13 starts the window; 24 lies after the range
        {1, 9 * 17 - 20, 0, 22 - 9}, // all but drawings 5, 10 and 20
        {49, 0, 20, 0},
    };
    const ChartSeries hot = series(lottery::ChartHot);
    const ChartSeries cold = series(lottery::ChartCold);
    const ChartSeries forecast = series(lottery::ChartForecast);
    for (const ChartSeries* one : {&hot, &cold, &forecast}) {
        EXPECT_EQ(one->seriesCount, 1);
        EXPECT_EQ(one->categoryCount, 49);
        EXPECT_EQ(one->values.size(), 49u);
    }
    for (const Row& row : rows) {
        EXPECT_EQ(hot.value(0, row.number - 1), row.hot) << "hot " << row.number;
        EXPECT_EQ(cold.value(0, row.number - 1), row.cold) << "cold " << row.number;
        EXPECT_EQ(forecast.value(0, row.number - 1), row.forecast) << "forecast " << row.number;
    }
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ChartSeriesTest, ARangeOfFewerThanTenDrawingsIsAllWindow) {
    // Number 7 in drawings 2 and 7, number 8 only in drawing 8; the range is 1 to 5.
    std::vector<TestDrawing> drawings;
    for (int i = 1; i <= 8; ++i)
        drawings.push_back(DrawingOn(i, {static_cast<std::int16_t>(i == 2 || i == 7 ? 7 : 1),
                                         static_cast<std::int16_t>(i == 8 ? 8 : 2), 3}));
    open(LotteryBuilder(m_engine, m_dir.file("PICK3")).params(0, 9, 3).drawings(drawings));
    m_open.firstDrawing = 1;
    m_open.lastDrawing = 5;

    const ChartSeries forecast = series(lottery::ChartForecast);
    EXPECT_EQ(forecast.firstCategory, 0);
    EXPECT_EQ(forecast.categoryCount, 10);
    EXPECT_EQ(forecast.value(0, 7), 1) << "drawn twice on file, once in the window";
    EXPECT_EQ(forecast.value(0, 1), 6 - 4) << "all drawings but 2 and 7, less the window's";
    EXPECT_EQ(forecast.value(0, 8), 0) << "after the range";
}

TEST_F(ChartSeriesTest, AnEmptyLotteryChartsNothing) {
    open(LotteryBuilder(m_engine, m_dir.file("EMPTY")));
    for (const lottery::ChartType type :
         {lottery::ChartFrequency, lottery::ChartHot, lottery::ChartForecast, lottery::ChartCold})
        EXPECT_EQ(series(type).largest(), 0) << type;
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ChartSeriesTest, ValuesPastSixteenBitsDoNotWrap) {
    // 400 drawings of 5, 5, 5 in a repeats lottery of three numbers 0 to 98: hotWeight 33, so
    // the hot value of 5 is 33 x 1200 - 400 = 39,200.
    std::vector<TestDrawing> drawings;
    for (int i = 0; i < 400; ++i)
        drawings.push_back(TestDrawing{1 + i / 28 % 12, 1 + i % 28, 26 + i / 336, {5, 5, 5}});
    open(LotteryBuilder(m_engine, m_dir.file("REPEAT"))
             .params(0, 98, 3, lottery::repeatsAllowed)
             .drawings(drawings));
    EXPECT_EQ(series(lottery::ChartHot).value(0, 5), 39200);
    EXPECT_EQ(series(lottery::ChartFrequency).value(0, 5), 1200);
    EXPECT_EQ(series(lottery::ChartFrequency).value(1, 5), 400 * 3 / 98);
}

TEST_F(ChartSeriesTest, TheRangeFollowsDrawingsAddedAndRemoved) {
    open(LotteryBuilder(m_engine, m_dir.file("FOLLOW"))
             .drawings(testsupport::ConsecutiveDrawings(100)));
    m_open.firstDrawing = 50;
    lottery::DrawRecord added;
    ASSERT_EQ(engine::TableEngine::DateEncode(6, 1, 2026, added.date), engine::status::Ok);
    added.numbers = {1, 2, 3, 4, 5, 6, 0};
    ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, added));
    EXPECT_EQ(m_open.firstDrawing, 50);
    EXPECT_EQ(m_open.lastDrawing, 101);
    ASSERT_TRUE(lottery::RemoveDrawing(m_engine, m_open, added));
    EXPECT_EQ(m_open.firstDrawing, 50);
    EXPECT_EQ(m_open.lastDrawing, 100);
}

TEST(ChartRangeTest, RemovalsNeverLeaveTheStartPastTheEnd) {
    lottery::OpenLottery open;
    open.drawingCount = 100;
    open.firstDrawing = 50;
    open.lastDrawing = 52;
    const int expected[][2] = {{50, 51}, {50, 50}, {49, 49}, {48, 48}};
    for (const auto& [first, last] : expected) {
        open.countRemovedDrawing();
        EXPECT_EQ(open.firstDrawing, first);
        EXPECT_EQ(open.lastDrawing, last);
    }
    open.drawingCount = 1;
    open.firstDrawing = open.lastDrawing = 1;
    open.countRemovedDrawing();
    EXPECT_EQ(open.firstDrawing, 1) << "an empty file starts at 1, as when it is opened";
    EXPECT_EQ(open.lastDrawing, 0);
}

TEST(ChartRangeTest, OnlyDrawingsOnFileMakeARange) {
    struct Case {
        int first;
        int last;
        bool chartable;
    };
    const Case cases[] = {
        {1, 100, true}, {1, 1, true},    {100, 100, true}, {0, 10, false},
        {5, 4, false},  {1, 101, false}, {-3, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lottery::RangeOnFile(100, c.first, c.last), c.chartable)
            << c.first << ".." << c.last;
    EXPECT_FALSE(lottery::RangeOnFile(0, 1, 0)) << "an empty file has no range";
}

TEST_F(ChartSeriesTest, TheExtraChartCountsTheExtrasOfTheRangeOverTheirPool) {
    open(
        LotteryBuilder(m_engine, m_dir.file("STARS")).params(1, 50, 5).extraPool({2, 3, 7, false}));
    for (const lottery::DrawRecord& drawing :
         {lottery::DrawRecord{800000, {1, 2, 3, 4, 5}, {3, 7}},
          lottery::DrawRecord{800001, {1, 2, 3, 4, 5}, {4, 7}},
          lottery::DrawRecord{800002, {1, 2, 3, 4, 5}, {3, 5}}})
        ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, drawing));
    m_open.firstDrawing = 2;
    const ChartSeries extras = series(lottery::ChartExtraFrequency);
    EXPECT_EQ(extras.seriesCount, 1);
    EXPECT_EQ(extras.firstCategory, 3);
    EXPECT_EQ(extras.values, (std::vector<std::int32_t>{1, 1, 1, 0, 1}));

    lottery::CloseLottery(m_engine, m_open);
    open(LotteryBuilder(m_engine, m_dir.file("PICK6")).drawing(1, 3, 26, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(series(lottery::ChartExtraFrequency).largest(), 0);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST(ChartTypeTest, ItemDataNamesTheChart) {
    EXPECT_EQ(lottery::ChartTypeOf(0), lottery::ChartFrequency);
    EXPECT_EQ(lottery::ChartTypeOf(1), lottery::ChartHot);
    EXPECT_EQ(lottery::ChartTypeOf(2), lottery::ChartForecast);
    EXPECT_EQ(lottery::ChartTypeOf(3), lottery::ChartCold);
    EXPECT_EQ(lottery::ChartTypeOf(4), lottery::ChartExtraFrequency);
    EXPECT_FALSE(lottery::ChartTypeOf(5));
    EXPECT_FALSE(lottery::ChartTypeOf(-1));
}

} // namespace
