#include "graphics/ChartDrawing.h"
#include "platform/printing/PainterDrawingContext.h"
#include "tests/support/RecordingDrawingContext.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Point;
using testsupport::DrawingCall;
using testsupport::DrawingOp;
using testsupport::RecordingDrawingContext;

// "0" is 6 x 10 in the font of this screen.
constexpr platform::TextMetrics smallFont{10, 8, 2, 0, 6, 12};

lottery::ChartSeries OneSeries(int firstNumber, std::vector<std::int32_t> values) {
    lottery::ChartSeries series;
    series.seriesCount = 1;
    series.categoryCount = static_cast<int>(values.size());
    series.firstCategory = firstNumber;
    series.values = std::move(values);
    return series;
}

std::vector<std::vector<Point>> PointsOf(const RecordingDrawingContext& context, DrawingOp op) {
    std::vector<std::vector<Point>> result;
    for (const DrawingCall& call : context.callsOf(op))
        result.push_back(call.points);
    return result;
}

TEST(ScaleStepTest, FiveStepsReachTheLargestValue) {
    struct Case {
        std::int32_t largest;
        int step;
    };
    const Case cases[] = {{23, 5},       {0, 1},           {-4, 1},       {1, 1},
                          {5, 1},        {6, 2},           {25, 5},       {26, 10},
                          {1000, 200},   {1001, 500},      {25000, 5000}, {25001, 5000},
                          {39200, 5000}, {INT32_MAX, 5000}};
    for (const Case& c : cases)
        EXPECT_EQ(graphics::ScaleStep(c.largest), c.step) << c.largest;
}

// Two bars of a hot chart, values 23 and 10, on a screen of 360 x 630 whose "0" is 6 x 10:
// cells of 100 x 100, the front origin at (45, 615), one series deep (100 right, 100 up),
// step 5.
TEST(ChartGeometryTest, TwoBarsWithTheirAxesBoxGridAndLabels) {
    RecordingDrawingContext context(RecordingDrawingContext::LetterAt300Dpi, smallFont, false);
    graphics::DrawChart(context, OneSeries(0, {23, 10}), lottery::ChartHot,
                        graphics::ScreenFrame({360, 630}));

    EXPECT_EQ(PointsOf(context, DrawingOp::Line),
              (std::vector<std::vector<Point>>{{{45, 615}, {45, 115}},
                                               {{45, 615}, {245, 615}},
                                               {{145, 515}, {145, 15}},
                                               {{145, 515}, {345, 515}}}));
    EXPECT_EQ(
        PointsOf(context, DrawingOp::Polyline),
        (std::vector<std::vector<Point>>{{{45, 115}, {145, 15}, {345, 15}, {345, 515}, {245, 615}},
                                         {{45, 615}, {145, 515}, {345, 515}},
                                         {{45, 515}, {145, 415}, {345, 415}},
                                         {{45, 415}, {145, 315}, {345, 315}},
                                         {{45, 315}, {145, 215}, {345, 215}},
                                         {{45, 215}, {145, 115}, {345, 115}}}));
    // 23 x 100 / 5 = 460 and 10 x 100 / 5 = 200 high; 66 wide, 16 in from the cell.
    EXPECT_EQ(PointsOf(context, DrawingOp::Rectangle),
              (std::vector<std::vector<Point>>{{{61, 155}, {128, 615}}, {{161, 415}, {228, 615}}}));
    EXPECT_EQ(PointsOf(context, DrawingOp::Polygon),
              (std::vector<std::vector<Point>>{{{61, 155}, {161, 55}, {227, 55}, {127, 155}},
                                               {{127, 615}, {227, 515}, {227, 55}, {127, 155}},
                                               {{161, 415}, {261, 315}, {327, 315}, {227, 415}},
                                               {{227, 615}, {327, 515}, {327, 315}, {227, 415}}}));
    for (const DrawingOp op : {DrawingOp::Rectangle, DrawingOp::Polygon})
        for (const DrawingCall& call : context.callsOf(op))
            EXPECT_EQ(call.brush, platform::SolidBrush(platform::Rgb(255, 0, 0)));

    // The labels of the axes, then the legend of the one series.
    const std::vector<DrawingCall> texts = context.callsOf(DrawingOp::Text);
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[9].text, "Hot score");
    for (int k = 0; k <= 5; ++k) {
        const DrawingCall& label = texts[static_cast<std::size_t>(k)];
        EXPECT_EQ(label.text, std::to_string(5 * k));
        EXPECT_EQ(label.points.front(), (Point{39, 610 - 100 * k}));
        EXPECT_EQ(label.align, platform::TextAlign::Right);
    }
    EXPECT_EQ(texts[6].text, "0");
    EXPECT_EQ(texts[6].points.front(), (Point{95, 620}));
    EXPECT_EQ(texts[7].text, "1");
    EXPECT_EQ(texts[7].points.front(), (Point{195, 620}));
    EXPECT_EQ(texts[8].text, "Numbers");
    EXPECT_EQ(texts[8].points.front(), (Point{73, 620}));
    for (const DrawingCall& text : texts)
        EXPECT_EQ(text.backgroundMode, platform::BackgroundMode::Transparent) << text.text;
    EXPECT_EQ(context.backgroundMode(), platform::BackgroundMode::Opaque);
    EXPECT_EQ(context.brush(), platform::Brush{});
}

// The texts drawn centred on the row of the number labels, left to right.
std::vector<std::string> NumberRow(const RecordingDrawingContext& context) {
    const std::vector<DrawingCall> texts = context.callsOf(DrawingOp::Text);
    const auto first = std::find_if(texts.begin(), texts.end(), [](const DrawingCall& call) {
        return call.align == platform::TextAlign::Center;
    });
    std::vector<std::pair<int, std::string>> placed;
    for (const DrawingCall& call : texts)
        if (first != texts.end() && call.align == platform::TextAlign::Center &&
            call.points.front().y == first->points.front().y && call.text != "Numbers")
            placed.emplace_back(call.points.front().x, call.text);
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> row;
    for (const auto& [x, text] : placed)
        row.push_back(text);
    return row;
}

TEST(ChartLabelsTest, NumbersWhereTheyFitEveryFifthOtherwiseAndALegendOfEachSeries) {
    struct Case {
        const char* what;
        int width;
        std::vector<std::string> numbers;
    };
    // Twelve numbers 1 to 12. In cells of 50 "Numbers" stands between 5 and 6, which it leaves
    // out; in cells of 10 it covers 5.
    std::vector<std::string> wide{"1", "2", "3", "4", "7", "8", "9", "10", "11", "12"};
    const std::vector<Case> cases{
        {"cells of 50, room for every number", 50 * 13 + 60, wide},
        {"cells of 10, every fifth", 10 * 13 + 60, {"1", "10", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lottery::ChartSeries series = OneSeries(1, std::vector<std::int32_t>(12, 3));
        series.seriesCount = 2;
        series.values.insert(series.values.end(), 12, 2);
        RecordingDrawingContext context(RecordingDrawingContext::LetterAt300Dpi, smallFont, false);
        graphics::DrawChart(context, series, lottery::ChartFrequency,
                            graphics::ScreenFrame({c.width, 630}));
        EXPECT_EQ(NumberRow(context), c.numbers);
        const std::vector<std::string> texts = context.texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Times drawn"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Average"), texts.end());
        const std::vector<DrawingCall> swatches = context.callsOf(DrawingOp::FillRect);
        ASSERT_EQ(swatches.size(), 2u);
        EXPECT_EQ(swatches[0].brush.color, platform::Rgb(0, 255, 0));
        EXPECT_EQ(swatches[1].brush.color, platform::Rgb(0, 255, 255));
    }
}

TEST(ChartGeometryTest, TheAverageRowIsDrawnFirstBehindTheCounts) {
    lottery::ChartSeries series = OneSeries(1, {4, 8, 6, 3, 12});
    series.seriesCount = 2;
    series.categoryCount = 5;
    series.values = {4, 8, 6, 3, 12, 5, 5, 5, 5, 5};
    RecordingDrawingContext context(RecordingDrawingContext::LetterAt300Dpi, smallFont, false);
    graphics::DrawChart(context, series, lottery::ChartFrequency,
                        graphics::ScreenFrame({660, 630}));

    // Cells of 100: the back row stands 50 right and 50 up, and rises 50 more than its value.
    const std::vector<DrawingCall> fronts = context.callsOf(DrawingOp::Rectangle);
    ASSERT_EQ(fronts.size(), 10u);
    EXPECT_EQ(fronts[0].brush.color, platform::Rgb(0, 255, 0));
    EXPECT_EQ(fronts[0].points, (std::vector<Point>{{111, 615 - 50 - 5 * 100 / 5}, {178, 565}}));
    EXPECT_EQ(fronts[5].brush.color, platform::Rgb(0, 255, 255));
    EXPECT_EQ(fronts[5].points, (std::vector<Point>{{61, 615 - 4 * 100 / 5}, {128, 615}}));
}

TEST(ChartGeometryTest, BarsAboveTheAxisRiseToTheTopOfTheArea) {
    RecordingDrawingContext context(RecordingDrawingContext::LetterAt300Dpi, smallFont, false);
    // 39,200 is nearly eight times the axis of 5 x 5000.
    graphics::DrawChart(context, OneSeries(0, {39200, 25000}), lottery::ChartHot,
                        graphics::ScreenFrame({360, 630}));
    const std::vector<DrawingCall> fronts = context.callsOf(DrawingOp::Rectangle);
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_EQ(fronts[0].points.front().y, 0);
    EXPECT_EQ(fronts[1].points.front().y, 115) << "25,000 is the top of the axis";
}

TEST(ChartGeometryTest, PaperIsGreyUnderTheHeaderWithHalfAnInchAndTwoInchesOffset) {
    // 300 dpi, 2400 x 3150: an area of 2100 x 1125 whose corner is at (150, 600).
    RecordingDrawingContext context(RecordingDrawingContext::LetterAt300Dpi, smallFont, true);
    const graphics::ChartFrame frame = graphics::PaperFrame(context.deviceCaps());
    EXPECT_EQ(frame.width, 2100);
    EXPECT_EQ(frame.height, 1125);
    EXPECT_EQ(frame.offset, (Point{150, 600}));
    graphics::DrawChart(context, OneSeries(1, {3, 9, 1}), lottery::ChartCold, frame);

    // cw 6: (2100 - 60) / 4 = 510 wide cells; ch 10: (1125 - 30) / 6 = 182 high.
    const std::vector<DrawingCall> lines = context.callsOf(DrawingOp::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points.front(), (Point{45 + 150, 6 * 182 + 15 + 600}));
    for (const DrawingOp op : {DrawingOp::Rectangle, DrawingOp::Polygon})
        for (const DrawingCall& call : context.callsOf(op)) {
            EXPECT_EQ(call.brush.color, platform::Rgb(192, 192, 192));
            for (const Point& point : call.points)
                EXPECT_GE(point.y, 600 - 182) << "above the chart's area";
        }
}

TEST(ChartGeometryTest, PaperLinesKeepTheirWidthAtEveryResolution) {
    struct Case {
        bool paper;
        int dpi;
        int penWidth;
    };
    for (const Case& c :
         {Case{false, 96, 0}, Case{true, 300, 1}, Case{true, 600, 2}, Case{true, 1200, 4}}) {
        SCOPED_TRACE(c.dpi);
        const platform::DeviceCaps caps{c.dpi * 8, c.dpi * 10, c.dpi, c.dpi};
        RecordingDrawingContext context(caps, smallFont, c.paper);
        const graphics::ChartFrame frame =
            c.paper ? graphics::PaperFrame(caps)
                    : graphics::ScreenFrame({caps.horizontalResolution, caps.verticalResolution});
        graphics::DrawChart(context, OneSeries(1, std::vector<std::int32_t>(49, 4)),
                            lottery::ChartFrequency, frame);
        for (const DrawingOp op :
             {DrawingOp::Line, DrawingOp::Polyline, DrawingOp::Rectangle, DrawingOp::Polygon})
            for (const DrawingCall& call : context.callsOf(op))
                ASSERT_EQ(call.penWidth, c.penWidth);
        EXPECT_EQ(context.penWidth(), 0);
    }
}

TEST(ChartPaintTest, ATinyChartOnARealPainter) {
    const QColor grey(192, 192, 192);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(grey);
    {
        QPainter painter(&image);
        platform::PainterDrawingContext context(painter, platform::DeviceKind::Screen);
        // One number at the top of its axis: a bar from the foot of the axis to its top.
        graphics::DrawChart(context, OneSeries(7, {5}), lottery::ChartHot,
                            graphics::ScreenFrame({400, 300}));
    }
    // The bar's front face covers the middle of its cell (about x 80 to 190, y 40 to 250
    // whatever the font); the background is left alone beside the box.
    EXPECT_EQ(image.pixelColor(130, 150), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(398, 150), grey);
    EXPECT_EQ(image.pixelColor(398, 5), grey);
    int x = 130;
    while (x > 0 && image.pixelColor(x, 150) == QColor(255, 0, 0))
        --x;
    EXPECT_EQ(image.pixelColor(x, 150), QColor(0, 0, 0)) << "the outline of the front face";
    EXPECT_EQ(image.pixelColor(x - 1, 150), grey) << "the cell's inset before the bar";
}

} // namespace
