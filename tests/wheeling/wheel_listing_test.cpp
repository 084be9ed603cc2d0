#include "engine/TableEngine.h"
#include "wheeling/GuaranteeLines.h"
#include "wheeling/TicketCheckLines.h"
#include "wheeling/WheelListing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using lottery::LotteryParams;

TEST(WheelListingTest, LinesInTheLotterysNumberWidth) {
    struct Case {
        const char* what;
        LotteryParams params;
        int ticketNumber;
        lottery::Ticket ticket;
        std::string ticketLine;
        std::string numbersUsedLine;
    };
    const std::vector<Case> cases{
        {"1..49, sorted for the listing",
         {1, 49, 6, lottery::noRepeats},
         1,
         {45, 3, 19, 11, 38, 27},
         " Ticket 001:   03 - 11 - 19 - 27 - 38 - 45 ",
         " Numbers used: 03-11-19-27-38-45"},
        {"1..9, one digit",
         {1, 9, 3, lottery::noRepeats},
         1,
         {5, 1, 2},
         " Ticket 001:   1 - 2 - 5 ",
         " Numbers used: 1-2-5"},
        {"1..10 is two digits",
         {1, 10, 3, lottery::noRepeats},
         12,
         {10, 1, 2},
         " Ticket 012:   01 - 02 - 10 ",
         " Numbers used: 01-02-10"},
        {"repeats stay as generated",
         {1, 9, 3, lottery::repeatsAllowed},
         2,
         {1, 1, 2},
         " Ticket 002:   1 - 1 - 2 ",
         " Numbers used: 1-1-2"},
        {"repeats, not sorted",
         {0, 9, 4, lottery::repeatsAllowed},
         999,
         {2, 0, 9, 0},
         " Ticket 999:   2 - 0 - 9 - 0 ",
         " Numbers used: 0-0-2-9"},
        {"seven numbers, four-digit ticket",
         {1, 49, 7, lottery::noRepeats},
         1000,
         {7, 6, 5, 4, 3, 2, 1},
         " Ticket 1000:   01 - 02 - 03 - 04 - 05 - 06 - 07 ",
         " Numbers used: 01-02-03-04-05-06-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wheeling::FormatTicketLine(c.ticketNumber, c.ticket, c.params), c.ticketLine);
        std::vector<int> numbers(c.ticket.begin(), c.ticket.end());
        EXPECT_EQ(wheeling::FormatNumbersUsedLine(numbers, c.params.highNumber), c.numbersUsedLine);
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    }
}

TEST(WheelListingTest, PagesFollowTheTickets) {
    struct Case {
        int tickets;
        int linesPerPage;
        int pages;
    };
    // A 950-ticket wheel prints 951 lines at 60 a page: fifteen full pages and 51 lines.
    for (const Case& c : std::vector<Case>{
             {950, 60, 16}, {1, 60, 1}, {59, 60, 1}, {60, 60, 2}, {1000, 60, 17}, {5, 0, 6}}) {
        EXPECT_EQ(wheeling::WheelPageCount(c.tickets, c.linesPerPage), c.pages)
            << c.tickets << " tickets at " << c.linesPerPage;
        EXPECT_GE(c.pages * std::max(c.linesPerPage, 1), wheeling::WheelPrintLines(c.tickets));
    }
}

TEST(WheelListingTest, HeadingsSayTheGuarantee) {
    EXPECT_EQ(wheeling::HeadingWithNotes(" * Guaranteed Wheeling * ", "3 if 4"),
              " * Guaranteed Wheeling, 3 if 4 * ");
    EXPECT_EQ(wheeling::HeadingWithNotes("Wheeling/Guaranteed Wheel", "3 if 4"),
              "Wheeling/Guaranteed Wheel, 3 if 4");
    EXPECT_EQ(wheeling::GuaranteeLineText({5, 5, 792, 0}), "5 if 5\t792\t-");
    EXPECT_EQ(wheeling::GuaranteeLineText({6, 2, 924, 1}), "2 if 6\t924\t1 (0.1%)");
}

// Columns widen with the largest total; a ticket matches no more numbers than a drawing has,
// with repeats too.
TEST(WheelListingTest, CheckLinesWidenForLargeTotalsAndStopAtTheNumbersDrawn) {
    engine::EngineDate date = 0;
    ASSERT_EQ(engine::TableEngine::DateEncode(3, 14, 2026, date), engine::status::Ok);
    lottery::TicketCheckReport report;
    report.drawings.push_back({32767, date, {1000000, 2, 0, 0, 0, 0, 0, 0}});
    report.total = report.drawings[0].tickets;
    EXPECT_EQ(wheeling::MatchColumns({0, 9, 3, lottery::repeatsAllowed}), 4);
    EXPECT_EQ(wheeling::MatchColumns({0, 9, 3, lottery::noRepeats}), 4);
    EXPECT_EQ(
        wheeling::TicketCheckLines(report, 4),
        (std::vector<std::string>{" Drawing  Date                  0        1        2        3",
                                  "   32767  2026/03/14      1000000        2        0        0",
                                  " Total of 1 drawing       1000000        2        0        0"}));
}

} // namespace
