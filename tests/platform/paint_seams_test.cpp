#include "platform/controls/FileChooser.h"
#include "platform/seams/Clock.h"
#include "tests/support/RecordingDrawingContext.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(PaintSeams, RecordingContextRecordsDeviceCoordinatesWithTheStateOfEachCall) {
    testsupport::RecordingDrawingContext context;
    context.setWindowOrigin(100, -20);
    context.setTextAlign(platform::TextAlign::Right);
    platform::FontDescription font;
    font.height = 40;
    font.weight = 700;
    context.selectFont(font);
    // The recorded point is relative to the window origin: 150 - 100 = 50 and 10 - (-20) = 30.
    // Alignment and font must be set before the call, since each record carries the state of that
    // moment.
    context.textOut(150, 10, "Zürich");
    context.fillRect(platform::Rect{100, -20, 110, -10},
                     platform::SolidBrush(platform::Rgb(1, 2, 3)));

    const auto& calls = context.calls();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].points, (std::vector<platform::Point>{{50, 30}}));
    EXPECT_EQ(calls[0].align, platform::TextAlign::Right);
    EXPECT_EQ(calls[0].font.weight, 700);
    EXPECT_EQ(calls[1].points, (std::vector<platform::Point>{{0, 0}, {10, 10}}));
    EXPECT_EQ(calls[1].brush.color, platform::Rgb(1, 2, 3));
    // Six characters of a 40 high font, though "ü" takes two bytes.
    EXPECT_EQ(context.textExtent("Zürich"), (platform::Size{120, 40}));
    // The clip box starts at the origin set above, so the recorded page is 2500 - 100 = 2400 wide
    // and 3130 + 20 = 3150 high.
    EXPECT_EQ(context.clipBox(), (platform::Rect{100, -20, 2500, 3130}));
}

TEST(PaintSeams, SystemClockGivesTodaysLocalDateAndATestClockReplacesIt) {
    // The date is read on both sides of the call, so the test also passes when midnight falls
    // between two readings.
    const QDate before = QDate::currentDate();
    const platform::CalendarDate today = platform::Today();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(QDate(today.year, today.month, today.day) == before ||
                QDate(today.year, today.month, today.day) == after);

    platform::SettableClock clock(platform::CalendarDate{2000, 2, 29});
    platform::Clock* previous = platform::InstallClock(&clock);
    EXPECT_EQ(platform::Today(), (platform::CalendarDate{2000, 2, 29}));
    platform::InstallClock(previous);
}

TEST(PaintSeams, InstalledFileChooserAnswersInsteadOfTheDialog) {
    platform::ScriptedFileChooser chooser("/data/six-of-49.db");
    platform::FileChooser* previous = platform::InstallFileChooser(&chooser);
    EXPECT_EQ(platform::ChooseOpenFile({"Open", "LUMBRA Files (*.db)", "/data"}),
              std::optional<std::string>("/data/six-of-49.db"));
    // An empty answer stands for a dialog closed without a choice; the request is recorded all the
    // same, which makes two in total.
    chooser.setAnswer(std::nullopt);
    EXPECT_EQ(platform::ChooseOpenFile({"Open", "LUMBRA Files (*.db)", ""}), std::nullopt);
    platform::InstallFileChooser(previous);
    ASSERT_EQ(chooser.requests().size(), 2U);
    EXPECT_EQ(chooser.requests()[0].filter, "LUMBRA Files (*.db)");
    EXPECT_EQ(chooser.requests()[0].startFolder, "/data");
}

} // namespace
