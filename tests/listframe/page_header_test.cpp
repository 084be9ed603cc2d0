/*
 * Pins down where the page header puts its five texts and its rule, and in which fonts. The
 * expected positions are fractions of an inch, worked out from the device's resolution, so the
 * tests vary dpi and page size. ExpectTexts compares the recorded texts in drawing order: title,
 * notice, heading, path, date. The fixture installs a settable clock, which makes the printed date
 * predictable.
 */
#include "listframe/PageHeader.h"
#include "platform/seams/Clock.h"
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

// Compares position, alignment and font one by one. A wrong count ends this function only, since
// ASSERT returns from the function it stands in; the calling test then goes on with its other
// checks.
void ExpectTexts(const RecordingDrawingContext& context,
                 const std::vector<ExpectedText>& expected) {
    const auto texts = context.callsOf(DrawingOp::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].points.front(), expected[i].at);
        EXPECT_EQ(texts[i].align, platform::TextAlign::Left);
        // Height 0 stands for the default font, so the expected weight is not looked at.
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

class PageHeader : public testing::Test {
protected:
    // Keeps the clock that was installed before, so that TearDown can put it back before m_clock
    // is destroyed.
    void SetUp() override { m_previousClock = platform::InstallClock(&m_clock); }
    void TearDown() override { platform::InstallClock(m_previousClock); }

    platform::SettableClock m_clock{{2026, 3, 14}};
    platform::Clock* m_previousClock = nullptr;
};

TEST_F(PageHeader, DrawsEveryTextAtItsPlaceInTheTopInch) {
    RecordingDrawingContext context(platform::DeviceCaps{2400, 3150, 300, 300});
    // As a chart leaves it after its centred labels.
    context.setTextAlign(platform::TextAlign::Center);
    listframe::PrintPageHeader(context, platform::Rect{0, 0, 2400, 3150}, "Drawings Listing",
                               "/home/pat/PICK6.db");

    // At 300 dpi the left margin is half an inch (150). The title is a quarter inch high (75), the
    // notice a tenth (30) and the other three a sixth (50). Heading and path start at the middle
    // of the page, 1200.
    ExpectTexts(context, {{listframe::ProductTitle, {150, 75}, 75, 700},
                          {listframe::NoticeLine, {150, 150}, 30, 400},
                          {"Drawings Listing", {1200, 100}, 50, 700},
                          {"/home/pat/PICK6.db", {1200, 240}, 50, 700},
                          {"03/14/26", {150, 240}, 50, 700}});
    const auto lines = context.callsOf(DrawingOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The rule lies one inch down and stops half an inch before the right edge: 2400 - 150 = 2250.
    EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{150, 300}, {2250, 300}}));
    // What follows goes out in the font and alignment the page started with.
    EXPECT_EQ(context.font(), RecordingDrawingContext::DefaultFont());
    EXPECT_EQ(context.textAlign(), platform::TextAlign::Center);
}

TEST_F(PageHeader, MeasuresAcrossTheDrawingRectangleWithUnevenResolutions) {
    // 600 x 200 dpi, a page 5000 wide: x follows dpiX and the page width, y follows dpiY.
    m_clock.setToday({2003, 1, 2});
    RecordingDrawingContext context(platform::DeviceCaps{5000, 2200, 600, 200});
    listframe::PrintPageHeader(context, platform::Rect{0, 0, 5000, 2200}, "Statistics Listing",
                               "L.db");

    // Divisions drop the remainder: 200 / 3 puts the heading at y 66, and 200 / 6 makes it 33
    // high. The unequal resolutions would expose an x worked out from dpiY, or a y from dpiX.
    ExpectTexts(context, {{listframe::ProductTitle, {300, 50}, 50, 700},
                          {listframe::NoticeLine, {300, 100}, 20, 400},
                          {"Statistics Listing", {2500, 66}, 33, 700},
                          {"L.db", {2500, 160}, 33, 700},
                          {"01/02/03", {300, 160}, 33, 700}});
    EXPECT_EQ(context.callsOf(DrawingOp::Line)[0].points,
              (std::vector<platform::Point>{{300, 200}, {4700, 200}}));
}

TEST_F(PageHeader, TextWhoseFontCannotBeMadeUsesTheCurrentFont) {
    // At 8 dpi the notice line (dpiY / 10) rounds to no height at all.
    RecordingDrawingContext context(platform::DeviceCaps{64, 88, 8, 8});
    listframe::PrintPageHeader(context, platform::Rect{0, 0, 64, 88}, "H", "P");

    // The notice gets 8 / 10 = 0 for its height and so falls back to the current font, while 8 / 6
    // still leaves the heading a height of 1. Path and date stand at 7, which equals 8 - 8 / 5 in
    // whole numbers.
    ExpectTexts(context, {{listframe::ProductTitle, {4, 2}, 2, 700},
                          {listframe::NoticeLine, {4, 4}, 0, 0},
                          {"H", {32, 2}, 1, 700},
                          {"P", {32, 7}, 1, 700},
                          {"03/14/26", {4, 7}, 1, 700}});
    EXPECT_EQ(context.font(), RecordingDrawingContext::DefaultFont());
}

TEST_F(PageHeader, PathTooWideForTheRoomKeepsItsEnd) {
    // Header letters are 25 wide here; from the middle of the page to the end of the rule
    // there is room for 42 of them.
    const std::string fits = "/home/pat/lotteries/" + std::string(14, 'x') + "/PICK.db";
    ASSERT_EQ(fits.size(), 42u);
    const std::string tail = "/Loto/PICK6.db";
    // One letter too many already costs four, as the three dots need room too: of 43 letters the
    // last 39 stay, and 3 + 39 = 42. In the third case the 39 are 25 letters and the tail of 14.
    const struct {
        std::string path;
        std::string printed;
    } cases[] = {
        {fits, fits},
        {"/" + fits, "..." + fits.substr(3)},
        {"/home/" + std::string(60, 'a') + tail, "..." + std::string(25, 'a') + tail},
        // A two-byte letter just before the tail is left out whole, not cut in half.
        {std::string(30, 'a') + "\xC3\xA9" + std::string(39, 'b'), "..." + std::string(39, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RecordingDrawingContext context(platform::DeviceCaps{2400, 3150, 300, 300});
        listframe::PrintPageHeader(context, platform::Rect{0, 0, 2400, 3150}, "H", c.path);
        // The path is the fourth text of the header, after title, notice and heading.
        EXPECT_EQ(context.callsOf(DrawingOp::Text)[3].text, c.printed);
    }
}

} // namespace
