#include "engine/TableEngine.h"
#include "listings/CDraws.h"
#include "lottery/ChangeNotice.h"
#include "lottery/LotteryLoad.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/Printing.h"
#include "platform/seams/Clock.h"
#include "resources/Ids.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/NoWindowsLeft.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/TempDir.h"

#include <QWidget>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::DrawingOp;

class DrawsView : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_engine.EngineInit("listings tests", 0), 0); }
    void TearDown() override {
        if (m_lottery.isOpen())
            lottery::CloseLottery(m_engine, m_lottery);
        m_engine.EngineExit();
    }

    // Builds the lottery, opens it and gives the view its first fill.
    listings::CDraws& open(testsupport::LotteryBuilder& builder) {
        EXPECT_TRUE(lottery::LoadLottery(m_engine, m_lottery, builder.build()));
        m_view = std::make_unique<listings::CDraws>(m_engine, m_lottery);
        m_view->onInitialUpdate();
        return *m_view;
    }
    testsupport::LotteryBuilder builder(const std::string& name = "PICK6") {
        return testsupport::LotteryBuilder(m_engine, m_folder.file(name));
    }
    std::vector<std::string> lines() {
        std::vector<std::string> result;
        for (int i = 0; i < m_view->listBox().count(); ++i)
            result.push_back(m_view->listBox().text(i));
        return result;
    }
    void appendDrawing(int month, int day, int year, std::int16_t first) {
        engine::EngineDate date = 0;
        ASSERT_EQ(engine::TableEngine::DateEncode(month, day, year, date), 0);
        ASSERT_EQ(m_engine.RecBufEmpty(m_lottery.recordHandle), 0);
        ASSERT_EQ(m_engine.PutDate(m_lottery.recordHandle, 1, date), 0);
        for (int field = 2; field <= 7; ++field)
            ASSERT_EQ(m_engine.PutShort(m_lottery.recordHandle, field,
                                        static_cast<std::int16_t>(first + field)),
                      0);
        ASSERT_EQ(m_engine.RecAppend(m_lottery.tableHandle, m_lottery.recordHandle), 0);
        ++m_lottery.drawingCount;
    }

    testsupport::ScriptedMessageBoxes m_messages;
    testsupport::TempDir m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_lottery;
    std::unique_ptr<listings::CDraws> m_view;
};

TEST_F(DrawsView, ListsEveryDrawingInDateOrderWithTheNewestSelected) {
    auto lottery = builder()
                       .params(1, 49, 6)
                       .drawing(5, 12, 93, {4, 8, 15, 16, 23, 42})
                       .drawing(1, 2, 94, {1, 2, 3, 4, 5, 6})
                       .drawing(12, 30, 93, {7, 17, 27, 37, 47, 49});
    listings::CDraws& view = open(lottery);

    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "   93/05/12   04   08   15   16   23   42 ",
                           "   93/12/30   07   17   27   37   47   49 ",
                           "   94/01/02   01   02   03   04   05   06 ",
                       }));
    EXPECT_EQ(view.listBox().curSel(), 2);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(DrawsView, EmptyLotteryListsNothingAndSelectsNothing) {
    auto lottery = builder().params(1, 36, 5);
    listings::CDraws& view = open(lottery);
    EXPECT_EQ(view.listBox().count(), 0);
    EXPECT_EQ(view.listBox().curSel(), -1);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(DrawsView, ANoticeRightAfterCreationStillListsEachDrawingOnce) {
    auto lottery = builder().drawings(testsupport::ConsecutiveDrawings(5));
    listings::CDraws& view = open(lottery);
    lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
    view.onUpdate(nullptr, 0, &merged);
    EXPECT_EQ(lines().size(), 5u);
}

TEST_F(DrawsView, RebuildsOnlyWhenTheNoticeSaysTheDrawingsChanged) {
    auto lottery = builder().drawings(testsupport::ConsecutiveDrawings(3));
    listings::CDraws& view = open(lottery);
    appendDrawing(6, 1, 2026, 10);

    lottery::ChangeNotice pool(lottery::Change::Pool);
    view.onUpdate(nullptr, 0, nullptr);
    view.onUpdate(nullptr, 0, &pool);
    EXPECT_EQ(view.listBox().count(), 3);

    lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
    view.onUpdate(nullptr, 0, &merged);
    ASSERT_EQ(view.listBox().count(), 4);
    EXPECT_EQ(view.listBox().curSel(), 3);
    EXPECT_EQ(view.listBox().text(3), " 2026/06/01   12   13   14   15   16   17 ");
}

TEST_F(DrawsView, ListBoxIsNamedAndCoversTheViewOnCreateAndResize) {
    auto lottery = builder().drawings(testsupport::ConsecutiveDrawings(2));
    listings::CDraws& view = open(lottery);
    QWidget* list = view.controls().widget(ids::DrawingsList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), "Drawings");

    view.widget()->resize(333, 222);
    EXPECT_EQ(view.onCreate(), 0);
    EXPECT_EQ(list->geometry(), QRect(0, 0, 333, 222));

    view.onSize(640, 90);
    EXPECT_EQ(list->geometry(), QRect(0, 0, 640, 90));
}

// Three body lines a page: one inch at the top, one at the bottom, three 50-pixel lines between.
constexpr platform::DeviceCaps ThreeLinePage{2400, 750, 300, 300};

struct PrintCase {
    const char* name;
    int drawings;
    std::vector<int> linesOnPage;
};

class DrawsPrintout : public DrawsView, public testing::WithParamInterface<PrintCase> {};

TEST_P(DrawsPrintout, PrintsTheListUnderTheHeaderPageByPage) {
    const PrintCase& c = GetParam();
    auto lottery = builder().drawings(testsupport::ConsecutiveDrawings(c.drawings));
    listings::CDraws& view = open(lottery);
    platform::SettableClock clock({2026, 3, 14});
    platform::Clock* previousClock = platform::InstallClock(&clock);
    testsupport::RecordingPrinter printer(ThreeLinePage);
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(view, nullptr));
    }
    platform::InstallClock(previousClock);

    const auto& context = printer.context();
    ASSERT_EQ(context.page(), static_cast<int>(c.linesOnPage.size()));
    int next = 0;
    for (int page = 1; page <= context.page(); ++page) {
        SCOPED_TRACE(page);
        std::vector<testsupport::DrawingCall> texts;
        for (const auto& call : context.callsOf(DrawingOp::Text))
            if (call.page == page)
                texts.push_back(call);
        ASSERT_EQ(texts.size(),
                  5u + static_cast<std::size_t>(c.linesOnPage[static_cast<std::size_t>(page - 1)]));
        EXPECT_EQ(texts[2].text, "Drawings Listing");
        EXPECT_EQ(texts[3].text, m_lottery.lotteryPath);
        EXPECT_EQ(texts[4].text, "03/14/26");
        for (std::size_t i = 5; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, view.listBox().text(next++));
            EXPECT_EQ(texts[i].points.front(),
                      (platform::Point{150, 300 + 50 * static_cast<int>(i - 4)}));
            EXPECT_EQ(texts[i].font, testsupport::RecordingDrawingContext::DefaultFont());
        }
    }
    EXPECT_EQ(next, c.drawings);
}

INSTANTIATE_TEST_SUITE_P(Pages, DrawsPrintout,
                         testing::Values(PrintCase{"Empty", 0, {0}}, PrintCase{"Partial", 2, {2}},
                                         PrintCase{"ExactlyFull", 3, {3, 0}},
                                         PrintCase{"OneOver", 7, {3, 3, 1}}),
                         [](const testing::TestParamInfo<PrintCase>& testCase) {
                             return testCase.param.name;
                         });

int PdfPageCount(const std::string& path) {
    const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return -1;
    int pages = -1;
    char line[512];
    while (std::fgets(line, sizeof line, output))
        std::sscanf(line, "Pages: %d", &pages);
    pclose(output);
    return pages;
}

TEST_F(DrawsView, PrintsASmallLotteryToPdf) {
    auto lottery = builder().drawings(testsupport::ConsecutiveDrawings(12));
    listings::CDraws& view = open(lottery);
    const std::string pdf = m_folder.file("drawings.pdf");
    ASSERT_TRUE(platform::PrintToPdf(view, pdf));
    // Twelve lines fit on one page of any paper size.
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(m_messages.shown().empty());
}

} // namespace
