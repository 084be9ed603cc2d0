/*
 * Checks the per-number figures of an open lottery: how often a number was drawn and how many
 * drawings have passed since. The first tests write a small file, open it into m_open and compare
 * the figures with hand-counted values. The later ones change the drawings through calls that
 * return a notice, which must then be passed to UpdateNumberFigures before the figures are read
 * again. The random runs keep their own sorted list of dates and compare the updated figures with
 * a full rebuild after every step.
 */
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using testsupport::LotteryBuilder;

class NumberFiguresTest : public lotterytest::EngineFixture {
protected:
    // The lottery is closed first, while the engine that the base class tears down can still be
    // used.
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }
    // A failed assertion here returns from this helper only, so the test body goes on with
    // whatever m_open then holds.
    void open(const std::string& path) {
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());
    }

    lottery::OpenLottery m_open;
};

TEST_F(NumberFiguresTest, TimesDrawnAndDrawingsSinceOverThreeDrawings) {
    open(LotteryBuilder(m_engine, m_dir.file("SIX"))
             .params(1, 10, 4)
             // Added out of date order: the figures follow the dates, not the order stored.
             .drawing(1, 8, 26, {2, 3, 4, 5})
             .drawing(1, 1, 26, {1, 2, 3, 4})
             .drawing(1, 15, 26, {4, 7, 8, 9})
             .build());
    // Both values are 3 here: drawings are numbered from 1, so the last position equals the count.
    ASSERT_EQ(m_open.drawingCount, 3);
    EXPECT_EQ(m_open.lastDrawing, 3);

    struct Row {
        int number;
        int timesDrawn;
        int drawingsSince;
    };
    // In date order the drawings are {1,2,3,4}, {2,3,4,5} and {4,7,8,9}. Number 2 is in the first
    // two, so it was drawn twice with one drawing since; 4 is in the latest, so it has none since.
    const Row rows[] = {
        {1, 1, 2},  {2, 2, 1},  {3, 2, 1}, {4, 3, 0},
        {5, 1, 1},  {7, 1, 0},  {6, 0, 3}, {10, 0, 3}, // never drawn: the whole file
        {0, 0, 0},  {11, 0, 0},                        // outside low..high
        {-1, 0, 0}, {99, 0, 0},                        // not on the table at all
    };
    for (const Row& row : rows) {
        EXPECT_EQ(m_open.timesDrawn(row.number), row.timesDrawn) << row.number;
        EXPECT_EQ(m_open.drawingsSince(row.number), row.drawingsSince) << row.number;
    }
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(NumberFiguresTest, RepeatsCountTwiceAndNumbersBeyondNumbersDrawnDoNot) {
    open(LotteryBuilder(m_engine, m_dir.file("PICK3"))
             .params(0, 20, 3, lottery::repeatsAllowed)
             // Fields beyond numbersDrawn are not part of the drawing, whatever they hold.
             .drawing(2, 1, 26, {5, 5, 12, 9, 9, 9, 9})
             .drawing(2, 2, 26, {7, 8, 9})
             .build());
    // Both 5s of the first drawing count, yet the drawings since go by drawing, giving 1. The four
    // 9s there lie past the three numbers drawn, so only the 9 of the second drawing counts.
    EXPECT_EQ(m_open.timesDrawn(5), 2);
    EXPECT_EQ(m_open.timesDrawn(12), 1);
    EXPECT_EQ(m_open.timesDrawn(9), 1);
    EXPECT_EQ(m_open.drawingsSince(5), 1);
    EXPECT_EQ(m_open.drawingsSince(9), 0);
}

TEST_F(NumberFiguresTest, NumbersOutsideTheTableOnFileAreLeftOut) {
    // A damaged file: numbers no lottery can have, and a parameter record past the table.
    open(LotteryBuilder(m_engine, m_dir.file("BAD"))
             .params(-5, 300, 9)
             .drawing(3, 1, 26, {-1, 99, 32767, 4, 98, -32768, 0})
             .drawing(3, 2, 26, {4, 4, 4, 4, 4, 4, 4})
             .build());
    // The first drawing holds one 4 and the second seven, which makes 8. The parameters claim nine
    // numbers, but a record has seven fields, so counting has to stop there.
    EXPECT_EQ(m_open.timesDrawn(4), 8);
    EXPECT_EQ(m_open.timesDrawn(98), 1);
    EXPECT_EQ(m_open.timesDrawn(0), 1);
    // 98 is the highest number counted and 0 the lowest. 98 came up only in the first of two
    // drawings, hence 1; 50 came up in neither, hence 2.
    EXPECT_EQ(m_open.drawingsSince(98), 1);
    EXPECT_EQ(m_open.drawingsSince(50), 2);
    EXPECT_EQ(m_open.drawingsSince(4), 0);
}

TEST_F(NumberFiguresTest, AnUpdateCountsWhatTheNoticeSaysAndClearsTheWorkingValues) {
    const std::string path = LotteryBuilder(m_engine, m_dir.file("RECOMP"))
                                 .params(1, 49, 6)
                                 .drawing(4, 1, 26, {1, 2, 3, 4, 5, 6})
                                 .build();
    open(path);
    for (auto& row : m_open.numberStats)
        for (std::size_t column : {0u, 2u, 4u, 5u})
            row[column] = 77; // working values the statistics dialogs left behind

    // A notice of no drawing leaves the figures alone.
    lottery::UpdateNumberFigures(m_engine, m_open,
                                 lottery::ChangeNotice(lottery::Change::ChartRange));
    // One untouched 77 shows that this notice did not clear the working columns, which a counting
    // update sets to zero.
    EXPECT_EQ(m_open.numberStats[40][0], 77);

    lottery::DrawRecord drawing;
    ASSERT_EQ(engine::TableEngine::DateEncode(4, 2, 26, drawing.date), engine::status::Ok);
    // Only the first six fields are drawn in this lottery; the seventh is filler.
    drawing.numbers = {10, 11, 12, 13, 14, 15, 0};
    const auto notice = lottery::AppendDrawing(m_engine, m_open, drawing);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->change, lottery::Change::DrawingAdded);
    // The new date is one day after the only drawing on file, so the drawing lands second.
    EXPECT_EQ(notice->position, 2);
    lottery::UpdateNumberFigures(m_engine, m_open, *notice);
    EXPECT_EQ(m_open.timesDrawn(15), 1);
    EXPECT_EQ(m_open.drawingsSince(1), 1);
    EXPECT_EQ(m_open.drawingsSince(15), 0);
    for (const auto& row : m_open.numberStats)
        for (std::size_t column : {0u, 2u, 4u, 5u})
            EXPECT_EQ(row[column], 0);
    EXPECT_TRUE(m_messages.shown().empty());
}

// The name serves as the file name and as the test name suffix, so it must be unique and hold only
// characters that a test name allows.
struct RandomRun {
    const char* name;
    lottery::LotteryParams params;
    // The run adds while there are fewer drawings, and adds no more once there are most.
    std::size_t fewest;
    std::size_t most;
};

class FiguresByTheNumbers : public NumberFiguresTest,
                            public testing::WithParamInterface<RandomRun> {
protected:
    // Mostly the lottery's own numbers, now and then one outside low..high or off the table;
    // the fields beyond numbersDrawn hold anything.
    lottery::DrawRecord randomDrawing(std::mt19937& random, engine::EngineDate date) {
        const lottery::LotteryParams& params = GetParam().params;
        std::uniform_int_distribution<int> own(params.lowNumber, params.highNumber);
        // Reaches past both ends of the table, whose rows run from 0 to 98.
        std::uniform_int_distribution<int> any(-2, 101);
        std::uniform_int_distribution<int> percent(0, 99);
        lottery::DrawRecord drawing;
        drawing.date = date;
        for (auto& number : drawing.numbers)
            number = static_cast<std::int16_t>(percent(random) < 90 ? own(random) : any(random));
        return drawing;
    }

    void expectAsARecount(int step) {
        // The rebuild works on a copy, so the figures under test stay as the updates left them and
        // errors can add up over the steps. The whole table is compared, working columns included.
        lottery::OpenLottery recount = m_open;
        lottery::BuildNumberFigures(m_engine, recount);
        ASSERT_EQ(m_open.numberStats, recount.numberStats) << "after step " << step;
    }
};

// Adds (older dates too), edits (dates kept and moved either way) and deletes at random, each
// counted by the numbers, against a full recount after every step.
TEST_P(FiguresByTheNumbers, EqualAFullRecountAfterEveryChange) {
    const lottery::LotteryParams& params = GetParam().params;
    open(LotteryBuilder(m_engine, m_dir.file(GetParam().name))
             .params(params.lowNumber, params.highNumber, params.numbersDrawn,
                     params.duplicatesAllowed)
             .build());
    engine::EngineDate firstDay = 0;
    ASSERT_EQ(engine::TableEngine::DateEncode(1, 1, 2026, firstDay), engine::status::Ok);

    const RandomRun& run = GetParam();
    // A fixed seed gives the same run each time with a given standard library.
    std::mt19937 random(20260101);
    // Three days for each drawing at the most, so with 40 drawings there are 121 dates to choose
    // from and freeDate soon finds one. It would loop forever if every date were taken.
    std::uniform_int_distribution<int> days(0, 3 * static_cast<int>(run.most));
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<engine::EngineDate> onFile; // in date order, as the table holds them
    const auto freeDate = [&] {
        engine::EngineDate date = 0;
        do
            date = firstDay + days(random);
        while (std::binary_search(onFile.begin(), onFile.end(), date));
        return date;
    };
    // Counts from 1 and works before an insertion as well as after it. With days 3 and 7 on file,
    // day 5 gives 2, the place it will take, and gives 2 again once inserted.
    const auto positionOf = [&](engine::EngineDate date) {
        return static_cast<std::int32_t>(std::lower_bound(onFile.begin(), onFile.end(), date) -
                                         onFile.begin() + 1);
    };
    // Needs at least one date on file, since size() - 1 would wrap around at zero. The callers are
    // reached only with fewest or more drawings, and each run sets that to at least 5.
    const auto anyOnFile = [&] {
        std::uniform_int_distribution<std::size_t> pick(0, onFile.size() - 1);
        lottery::DrawRecord drawing;
        EXPECT_TRUE(lottery::FindDrawing(m_engine, m_open, onFile[pick(random)], drawing));
        return drawing;
    };

    // The first fewest steps can only add, which leaves 400 steps of mixed changes.
    for (int step = 1; step <= 400 + static_cast<int>(run.fewest); ++step) {
        const int roll = percent(random);
        std::optional<lottery::ChangeNotice> notice;
        std::int32_t expectedPosition = 0;
        // Below most, 45 in 100 steps add, 30 edit and 25 delete. At most, the rolls under 45 fall
        // through to the edit.
        if (onFile.size() < run.fewest || (roll < 45 && onFile.size() < run.most)) {
            const lottery::DrawRecord drawing = randomDrawing(random, freeDate());
            onFile.insert(onFile.begin() + positionOf(drawing.date) - 1, drawing.date);
            expectedPosition = positionOf(drawing.date);
            notice = lottery::AppendDrawing(m_engine, m_open, drawing);
        } else if (roll < 75) {
            const lottery::DrawRecord previous = anyOnFile();
            // The old date is still in onFile here, so freeDate always picks a different one.
            const lottery::DrawRecord drawing =
                randomDrawing(random, percent(random) < 30 ? previous.date : freeDate());
            // The old date goes out before the new position is taken. Moving day 1 to day 7 among
            // days 1, 5 and 9 gives position 2, not 3.
            onFile.erase(onFile.begin() + positionOf(previous.date) - 1);
            onFile.insert(onFile.begin() + positionOf(drawing.date) - 1, drawing.date);
            expectedPosition = positionOf(drawing.date);
            notice = lottery::ReplaceDrawing(m_engine, m_open, previous, drawing);
        } else {
            const lottery::DrawRecord drawing = anyOnFile();
            // Taken before the erase, because the notice of a removal gives the place the drawing
            // had.
            expectedPosition = positionOf(drawing.date);
            onFile.erase(onFile.begin() + expectedPosition - 1);
            notice = lottery::RemoveDrawing(m_engine, m_open, drawing);
        }
        // Must stop the test when there is no notice, since the next lines dereference it.
        ASSERT_TRUE(notice) << "step " << step;
        ASSERT_EQ(notice->position, expectedPosition) << "step " << step;
        ASSERT_EQ(m_open.drawingCount, static_cast<std::int32_t>(onFile.size()));
        lottery::UpdateNumberFigures(m_engine, m_open, *notice);
        expectAsARecount(step);
    }
    EXPECT_TRUE(m_messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lotteries, FiguresByTheNumbers,
    testing::Values(RandomRun{"SixOfTwenty", {1, 20, 6, lottery::noRepeats}, 5, 40},
                    RandomRun{"PickThreeWithRepeats", {0, 9, 3, lottery::repeatsAllowed}, 5, 40},
                    // A damaged parameter record: rows and numbers drawn past the table.
                    RandomRun{"Damaged", {-5, 300, 9, lottery::noRepeats}, 5, 40},
                    // Numbers that come up seldom: a delete looks back past many drawings.
                    RandomRun{"Sparse", {0, 98, 3, lottery::noRepeats}, 200, 260}),
    [](const testing::TestParamInfo<RandomRun>& run) { return std::string(run.param.name); });

} // namespace
