#include "listframe/Pagination.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct PageCase {
    const char* name;
    int totalLines;
    int linesPerPage;
    int expectedPages;
    int lastPageFirst;
    int lastPageEnd;
};

class Pagination : public testing::TestWithParam<PageCase> {};

TEST_P(Pagination, SplitsTheListingIntoPages) {
    const PageCase& c = GetParam();
    listframe::ListPrintState state;
    state.totalLines = c.totalLines;
    state.linesPerPage = c.linesPerPage;
    const int pages = listframe::PageCount(c.totalLines, c.linesPerPage);
    EXPECT_EQ(pages, c.expectedPages);

    // Every line lands on exactly one page, in order.
    int next = 0;
    for (int page = 1; page <= pages; ++page) {
        listframe::SetPageLines(state, page, 0);
        EXPECT_EQ(state.firstLine, next) << "page " << page;
        EXPECT_LE(state.endLine - state.firstLine, c.linesPerPage);
        next = state.endLine;
    }
    EXPECT_EQ(next, c.totalLines);
    EXPECT_EQ(state.firstLine, c.lastPageFirst);
    EXPECT_EQ(state.endLine, c.lastPageEnd);
}

INSTANTIATE_TEST_SUITE_P(Listings, Pagination,
                         testing::Values(PageCase{"Empty", 0, 50, 1, 0, 0},
                                         PageCase{"ExactlyOnePage", 50, 50, 2, 50, 50},
                                         PageCase{"OneOver", 51, 50, 2, 50, 51},
                                         PageCase{"OneLinePerPage", 3, 1, 4, 3, 3},
                                         PageCase{"Large", 32767, 60, 547, 32760, 32767}),
                         [](const testing::TestParamInfo<PageCase>& testCase) {
                             return testCase.param.name;
                         });

TEST(Pagination, LinesPerPageLeavesAnInchTopAndBottom) {
    // 11 inches at 300 dpi, 50-pixel lines: 9 inches of body.
    EXPECT_EQ(listframe::LinesPerPage(3300, 300, 50), 54);
    EXPECT_EQ(listframe::LinesPerPage(3349, 300, 50), 54);
}

TEST(Pagination, TinyPagesStillPrintOneLinePerPage) {
    EXPECT_EQ(listframe::LinesPerPage(600, 300, 50), 1); // exactly two inches
    EXPECT_EQ(listframe::LinesPerPage(100, 300, 50), 1); // less than the margins
    EXPECT_EQ(listframe::LinesPerPage(3300, 300, 0), 1); // a font without height
    EXPECT_EQ(listframe::PageCount(10, 0), 11);
}

TEST(Pagination, AnExactPageCountAddsNoPageOfTheHeaderAlone) {
    struct Case {
        int totalLines;
        int linesPerPage;
        int pages;
    };
    for (const Case& c :
         std::vector<Case>{{0, 50, 1}, {50, 50, 1}, {51, 50, 2}, {3, 1, 3}, {10, 0, 10}})
        EXPECT_EQ(listframe::ExactPageCount(c.totalLines, c.linesPerPage), c.pages)
            << c.totalLines << " lines at " << c.linesPerPage;
}

TEST(Pagination, StatisticsLinesRunFromTheLowNumber) {
    // Numbers 1 to 49 at 50 lines per page: one page holding 1..49.
    listframe::ListPrintState state{50, 49, 0, 0};
    EXPECT_EQ(listframe::PageCount(state.totalLines, state.linesPerPage), 1);
    listframe::SetPageLines(state, 1, 1);
    EXPECT_EQ(state.firstLine, 1);
    EXPECT_EQ(state.endLine, 50);

    // Numbers 0 to 9 at 4 lines per page: the last page holds 8 and 9.
    state = {4, 10, 0, 0};
    listframe::SetPageLines(state, 3, 0);
    EXPECT_EQ(state.firstLine, 8);
    EXPECT_EQ(state.endLine, 10);
}

TEST(Pagination, PagesPastTheEndAreEmpty) {
    listframe::ListPrintState state{10, 25, 0, 0};
    listframe::SetPageLines(state, 1000000, 3);
    EXPECT_EQ(state.firstLine, state.endLine);
    EXPECT_EQ(state.endLine, 28);
}

} // namespace
