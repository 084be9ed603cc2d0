#include "listings/PageHeader.h"
#include "tests/support/RecordingDrawingContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::DrawingOp;
using testsupport::RecordingDrawingContext;

struct ExpectedText {
    std::string text;
    platform::Point at;
    int height; // 0: drawn in the device's own font
    int weight;
};

void ExpectTexts(const RecordingDrawingContext& context,
                 const std::vector<ExpectedText>& expected) {
    const auto texts = context.callsOf(DrawingOp::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].points.front(), expected[i].at);
        if (expected[i].height == 0) {
            EXPECT_EQ(texts[i].font, RecordingDrawingContext::DefaultFont());
            continue;
        }
        EXPECT_EQ(texts[i].font.height, expected[i].height);
        EXPECT_EQ(texts[i].font.weight, expected[i].weight);
        EXPECT_EQ(texts[i].font.face, "MS Sans Serif");
        EXPECT_EQ(texts[i].font.family, platform::FontFamily::Swiss);
        EXPECT_FALSE(texts[i].font.italic);
        EXPECT_FALSE(texts[i].font.underline);
    }
}

TEST(PageHeader, DrawsEveryTextAtItsPlaceInTheTopInch) {
    RecordingDrawingContext context(platform::DeviceCaps{2400, 3150, 300, 300});
    listings::PrintPageHeader(context, platform::Rect{0, 0, 2400, 3150}, "Drawings Listing",
                              "/home/pat/PICK6.db", "03/14/26");

    ExpectTexts(context, {{listings::ProductTitle, {150, 75}, 75, 700},
                          {listings::NoticeLine, {150, 150}, 30, 400},
                          {"Drawings Listing", {1200, 100}, 50, 700},
                          {"/home/pat/PICK6.db", {1200, 240}, 50, 700},
                          {"03/14/26", {150, 240}, 50, 700}});
    const auto lines = context.callsOf(DrawingOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{150, 300}, {2250, 300}}));
    // The body goes out in the font the page started with.
    EXPECT_EQ(context.font(), RecordingDrawingContext::DefaultFont());
}

TEST(PageHeader, MeasuresAcrossTheDrawingRectangleWithUnevenResolutions) {
    // 600 x 200 dpi, a page 5000 wide: x follows dpiX and the page width, y follows dpiY.
    RecordingDrawingContext context(platform::DeviceCaps{5000, 2200, 600, 200});
    listings::PrintPageHeader(context, platform::Rect{0, 0, 5000, 2200}, "Statistics Listing",
                              "L.db", "01/02/03");

    ExpectTexts(context, {{listings::ProductTitle, {300, 50}, 50, 700},
                          {listings::NoticeLine, {300, 100}, 20, 400},
                          {"Statistics Listing", {2500, 66}, 33, 700},
                          {"L.db", {2500, 160}, 33, 700},
                          {"01/02/03", {300, 160}, 33, 700}});
    EXPECT_EQ(context.callsOf(DrawingOp::Line)[0].points,
              (std::vector<platform::Point>{{300, 200}, {4700, 200}}));
}

TEST(PageHeader, TextWhoseFontCannotBeMadeUsesTheCurrentFont) {
    // At 8 dpi the notice line (dpiY / 10) rounds to no height at all.
    RecordingDrawingContext context(platform::DeviceCaps{64, 88, 8, 8});
    listings::PrintPageHeader(context, platform::Rect{0, 0, 64, 88}, "H", "P", "D");

    ExpectTexts(context, {{listings::ProductTitle, {4, 2}, 2, 700},
                          {listings::NoticeLine, {4, 4}, 0, 0},
                          {"H", {32, 2}, 1, 700},
                          {"P", {32, 7}, 1, 700},
                          {"D", {4, 7}, 1, 700}});
    EXPECT_EQ(context.font(), RecordingDrawingContext::DefaultFont());
}

TEST(PageHeader, DateTextIsMonthDayAndTwoDigitYear) {
    EXPECT_EQ(listings::HeaderDateText(2026, 3, 4), "03/04/26");
    EXPECT_EQ(listings::HeaderDateText(2000, 12, 31), "12/31/00");
    EXPECT_EQ(listings::HeaderDateText(1999, 1, 1), "01/01/99");
}

} // namespace
