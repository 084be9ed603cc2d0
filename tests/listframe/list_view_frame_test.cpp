/*
 * Checks how a list view is split over printed pages. A small subclass supplies lines whose text
 * is their own index, so the printed text shows directly which indexes were asked for and on which
 * page they landed. PrintedBodies prints such a view to a recording printer and strips the
 * headers, and Range builds the expected lines. Page heights are chosen to give many lines, a few
 * or just one per page.
 */
#include "listframe/CListViewFrame.h"
#include "platform/printing/Printing.h"
#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"
#include "tests/support/NoWindowsLeft.h"
#include "tests/support/RecordingDrawingContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::DrawingOp;

// A list view whose lines are their own index, numbered from a base, as the statistics view
// numbers its lines by lottery number.
class NumberedListView : public listframe::CListViewFrame {
public:
    // The lines run from base up to, but not including, base + totalLines: base 3 with 7 lines
    // gives 3 to 9.
    NumberedListView(int base, int totalLines)
        : CListViewFrame(resources::StatisticsViewTemplate(), ids::StatisticsList,
                         listframe::ResizeRepaint::Yes, "Numbered"),
          m_base(base), m_totalLines(totalLines) {}

protected:
    std::string printHeading() const override { return "Numbered"; }
    std::string printLotteryPath() const override { return "N.db"; }
    int printTotalLines() const override { return m_totalLines; }
    int printBase() const override { return m_base; }
    std::string printLine(int index) override { return std::to_string(index); }

private:
    int m_base;
    int m_totalLines;
};

// Returns the body texts of each page, in drawing order. The list is sized by the number of pages,
// not by the texts found, so a page with only a header still appears as an empty entry.
std::vector<std::vector<std::string>> PrintedBodies(NumberedListView& view,
                                                    platform::DeviceCaps caps) {
    testsupport::RecordingPrinter printer(caps);
    testsupport::ScopedTestPrinter installed(printer);
    EXPECT_TRUE(platform::Print(view, nullptr));
    std::vector<std::vector<std::string>> pages(static_cast<std::size_t>(printer.context().page()));
    std::vector<int> textsOnPage(pages.size());
    for (const auto& call : printer.context().callsOf(DrawingOp::Text)) {
        // Pages are counted from 1 in the recorded calls and from 0 in the result.
        const auto page = static_cast<std::size_t>(call.page - 1);
        // The first five texts of a page are its header.
        if (++textsOnPage[page] > 5)
            pages[page].push_back(call.text);
    }
    return pages;
}

// The end is excluded, so Range(3, 6) gives "3", "4" and "5".
std::vector<std::string> Range(int first, int end) {
    std::vector<std::string> result;
    for (int i = first; i < end; ++i)
        result.push_back(std::to_string(i));
    return result;
}

TEST(ListViewFrame, PrintsLinesFromTheBase) {
    // 50 lines a page: numbers 1 to 49 fit on one page.
    NumberedListView view(1, 49);
    const auto pages = PrintedBodies(view, platform::DeviceCaps{2400, 3100, 300, 300});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], Range(1, 50));
}

TEST(ListViewFrame, SplitsNumberedLinesAcrossPages) {
    // Three lines a page, numbers 3 to 9.
    NumberedListView view(3, 7);
    const auto pages = PrintedBodies(view, platform::DeviceCaps{2400, 750, 300, 300});
    // Seven lines at three a page: 3 to 5, 6 to 8, then 9 alone. The base shifts the numbers but
    // not the number of lines on a page.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], Range(3, 6));
    EXPECT_EQ(pages[1], Range(6, 9));
    EXPECT_EQ(pages[2], Range(9, 10));
    EXPECT_EQ(view.printState().linesPerPage, 3);
}

TEST(ListViewFrame, PageTooShortForTheMarginsPrintsOneLinePerPage) {
    NumberedListView view(0, 3);
    const auto pages = PrintedBodies(view, platform::DeviceCaps{2400, 500, 300, 300});
    // At 300 dpi a height of 500 is under two inches, yet one line still goes on each page. The
    // three lines are followed by a fourth page that carries the header alone.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], Range(0, 1));
    EXPECT_EQ(pages[2], Range(2, 3));
    EXPECT_TRUE(pages[3].empty());
}

// Text on blank paper needs no cell filled behind it; the view's own drawing keeps its mode.
TEST(ListViewFrame, PrintsItsTextTransparentAndGivesTheModeBack) {
    NumberedListView view(0, 3);
    testsupport::RecordingPrinter printer(platform::DeviceCaps{2400, 3100, 300, 300});
    testsupport::ScopedTestPrinter installed(printer);
    ASSERT_TRUE(platform::Print(view, nullptr));
    const auto texts = printer.context().callsOf(DrawingOp::Text);
    // Five header texts and three lines, so the mode is checked for the header as well as for the
    // body.
    ASSERT_EQ(texts.size(), 5u + 3u);
    for (const auto& call : texts)
        EXPECT_EQ(call.backgroundMode, platform::BackgroundMode::Transparent) << call.text;
    EXPECT_EQ(printer.context().backgroundMode(), platform::BackgroundMode::Opaque);
}

} // namespace
