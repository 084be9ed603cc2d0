#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/Printing.h"
#include "platform/seams/Clock.h"
#include "resources/Ids.h"
#include "statistics/CStats.h"
#include "tests/model/statistics/StatisticsFixture.h"
#include "tests/support/RecordingDrawingContext.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using lotterytest::DrawingsOf;
using testsupport::DrawingOp;

class StatsViewTest : public lotterytest::StatisticsFixture {
protected:
    void TearDown() override {
        m_view.reset();
        StatisticsFixture::TearDown();
    }

    statistics::CStats& makeView() {
        m_view = std::make_unique<statistics::CStats>(m_open);
        m_view->onInitialUpdate();
        return *m_view;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        for (int i = 0; i < m_view->listBox().count(); ++i)
            result.push_back(m_view->listBox().text(i));
        return result;
    }

    std::unique_ptr<statistics::CStats> m_view;
};

TEST_F(StatsViewTest, ListsEveryNumberWithItsFiguresAndSelectsTheFirst) {
    // 7 twelve times, last in the drawing before the latest.
    std::vector<std::vector<std::int16_t>> numbers(12, {1, 2, 3, 4, 5, 7});
    numbers.push_back({1, 2, 3, 4, 5, 6});
    open(1, 49, 6, DrawingsOf(numbers));
    statistics::CStats& view = makeView();

    const std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), 49u);
    EXPECT_EQ(shown[0], " 01 was drawn 013 times but not since 000 drawings ");
    EXPECT_EQ(shown[6], " 07 was drawn 012 times but not since 001 drawings ");
    EXPECT_EQ(shown[48], " 49 was drawn 000 times but not since 013 drawings ");
    EXPECT_EQ(view.listBox().curSel(), 0);
    EXPECT_EQ(view.controls().widget(ids::StatisticsList)->accessibleName(), "Statistics");
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(StatsViewTest, ADigitsLotteryWritesItsNumbersInOneDigit) {
    open(0, 9, 3, DrawingsOf({{7, 7, 1}, {2, 3, 4}, {5, 6, 8}, {0, 9, 3}}),
         lottery::repeatsAllowed);
    makeView();
    const std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], " 0 was drawn 001 times but not since 000 drawings ");
    EXPECT_EQ(shown[7], " 7 was drawn 002 times but not since 003 drawings ");
}

TEST_F(StatsViewTest, RebuildsAfterEveryChangeOfTheDrawingsAndSelectsTheFirstLineAgain) {
    open(1, 49, 6, DrawingsOf({{1, 2, 3, 4, 5, 6}}));
    statistics::CStats& view = makeView();
    view.listBox().setCurSel(10);

    // A notice that is not of the drawings leaves the lines as they are, yet the first is
    // selected again.
    lottery::ChangeNotice range(lottery::Change::ChartRange);
    view.onUpdate(nullptr, 0, &range);
    EXPECT_EQ(view.listBox().curSel(), 0);

    lottery::DrawRecord drawing;
    ASSERT_EQ(engine::TableEngine::DateEncode(12, 31, 2099, drawing.date), engine::status::Ok);
    drawing.numbers = {1, 2, 3, 4, 5, 49};
    const std::optional<lottery::ChangeNotice> added =
        lottery::AppendDrawing(m_engine, m_open, drawing);
    ASSERT_TRUE(added);
    lottery::ChangeNotice notice = *added;
    lottery::UpdateNumberFigures(m_engine, m_open, notice);
    view.onUpdate(nullptr, 0, &notice);
    EXPECT_EQ(lines()[5], " 06 was drawn 001 times but not since 001 drawings ");
    EXPECT_EQ(lines()[48], " 49 was drawn 001 times but not since 000 drawings ");
    EXPECT_EQ(view.listBox().curSel(), 0);

    // Every drawing gone: nothing drawn, and no drawings since.
    std::optional<lottery::ChangeNotice> removed =
        lottery::RemoveDrawing(m_engine, m_open, drawing);
    ASSERT_TRUE(removed);
    lottery::UpdateNumberFigures(m_engine, m_open, *removed);
    view.onUpdate(nullptr, 0, &*removed);
    const lottery::DrawRecord first = [&] {
        lottery::DrawRecord only;
        const auto drawings = testsupport::ConsecutiveDrawings(1);
        engine::TableEngine::DateEncode(drawings[0].month, drawings[0].day, drawings[0].year,
                                        only.date);
        only.numbers = {1, 2, 3, 4, 5, 6};
        return only;
    }();
    removed = lottery::RemoveDrawing(m_engine, m_open, first);
    ASSERT_TRUE(removed);
    lottery::UpdateNumberFigures(m_engine, m_open, *removed);
    view.onUpdate(nullptr, 0, &*removed);
    EXPECT_EQ(lines()[0], " 01 was drawn 000 times but not since 000 drawings ");
    EXPECT_EQ(lines()[48], " 49 was drawn 000 times but not since 000 drawings ");
    EXPECT_TRUE(m_messages.shown().empty());
}

// Three body lines a page: one inch at the top, one at the bottom, three 50-pixel lines between.
constexpr platform::DeviceCaps ThreeLinePage{2400, 750, 300, 300};

TEST_F(StatsViewTest, PrintsByNumberFromTheLowestInThePrintedFormat) {
    // The six numbers 3 to 8: pages of 3, 3 and the header alone.
    open(3, 8, 6, DrawingsOf({{3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}));
    statistics::CStats& view = makeView();
    platform::SettableClock clock({2026, 3, 14});
    platform::Clock* previousClock = platform::InstallClock(&clock);
    testsupport::RecordingPrinter printer(ThreeLinePage);
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(view, nullptr));
    }
    platform::InstallClock(previousClock);

    const auto& context = printer.context();
    ASSERT_EQ(context.page(), 3);
    std::vector<std::string> body;
    for (const auto& call : context.callsOf(DrawingOp::Text)) {
        if (call.text == "Statistics Listing") {
            EXPECT_EQ(call.font.weight, 700);
        }
        if (call.text.find("was drawn") != std::string::npos)
            body.push_back(std::to_string(call.page) + ":" + call.text);
    }
    EXPECT_EQ(body, (std::vector<std::string>{
                        "1:3 was drawn 002 times but not since 000 drawings ",
                        "1:4 was drawn 002 times but not since 000 drawings ",
                        "1:5 was drawn 002 times but not since 000 drawings ",
                        "2:6 was drawn 002 times but not since 000 drawings ",
                        "2:7 was drawn 002 times but not since 000 drawings ",
                        "2:8 was drawn 002 times but not since 000 drawings ",
                    }));
}

TEST_F(StatsViewTest, ListsAndPrintsTheExtraNumbersAfterAHeading) {
    const std::string name = m_dir.file("BONUS");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name,
                                            {1, 8, 3, lottery::noRepeats, {1, 1, 8, true}}));
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, name + ".db").opened());
    ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, {800000, {1, 2, 3}, {8, 0}}));
    ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, {800007, {1, 2, 4}, {3, 0}}));
    lottery::BuildNumberFigures(m_engine, m_open);
    statistics::CStats& view = makeView();

    const std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), 8u + 1u + 8u);
    EXPECT_EQ(shown[2], " 3 was drawn 001 times but not since 001 drawings ");
    EXPECT_EQ(shown[8], " Extra numbers:");
    EXPECT_EQ(shown[9 + 2], " 3 was drawn 001 times but not since 000 drawings ");
    EXPECT_EQ(shown[9 + 7], " 8 was drawn 001 times but not since 001 drawings ");

    testsupport::RecordingPrinter printer(ThreeLinePage);
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(view, nullptr));
    }
    std::vector<std::string> printed;
    for (const auto& call : printer.context().callsOf(DrawingOp::Text))
        if (call.text.find("was drawn") != std::string::npos || call.text == "Extra numbers:")
            printed.push_back(call.text);
    ASSERT_EQ(printed.size(), 17u);
    EXPECT_EQ(printed[8], "Extra numbers:");
    EXPECT_EQ(printed[16], "8 was drawn 001 times but not since 001 drawings ");
}

TEST_F(StatsViewTest, FortyNineNumbersFitOnePageOfFiftyLines) {
    open(1, 49, 6, DrawingsOf({{1, 2, 3, 4, 5, 6}}));
    statistics::CStats& view = makeView();
    // 50 lines of 50 pixels between the two inches.
    testsupport::RecordingPrinter printer({2400, 3100, 300, 300});
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(view, nullptr));
    }
    EXPECT_EQ(printer.context().page(), 1);
    EXPECT_EQ(view.printState().linesPerPage, 50);
    EXPECT_EQ(view.printState().firstLine, 1);
    EXPECT_EQ(view.printState().endLine, 50);
}

} // namespace
