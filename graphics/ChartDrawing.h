#pragma once

#include "model/charts/ChartSeries.h"
#include "platform/printing/DrawingContext.h"

#include <optional>
#include <string>

namespace graphics {

enum class ChartMedium { Screen, Paper };

// Where a chart is drawn: an area of width x height whose top-left corner lands on `offset`.
// On paper every bar is grey.
struct ChartFrame {
    ChartMedium medium = ChartMedium::Screen;
    int width = 0;
    int height = 0;
    platform::Point offset{};
};

// The client area of the view.
ChartFrame ScreenFrame(platform::Size client);
// Under the page header: the page less an inch in width and three inches in height, halved,
// half an inch in from the left and two inches down.
ChartFrame PaperFrame(const platform::DeviceCaps& caps);

// The value axis step: the first of 1, 2, 5, 10, ..., 5000 that five steps lift to at least
// `largest`, else 5000 (the tallest bars then rise above the axis).
int ScaleStep(std::int32_t largest);

// The bar colour of a series (0: the first) of a chart on a medium.
platform::Color BarColor(lottery::ChartType type, int series, ChartMedium medium);

// What a series (0: the first) of a chart shows, as its legend names it.
std::string SeriesName(lottery::ChartType type, int series);

// A pseudo-three-dimensional bar chart of the series: value axis of five steps with its labels,
// the box with its grid, the first and last number under the bars and the caption "Numbers",
// then the bars with their front, top and side faces, the back series first. Then the other
// numbers under their bars where they fit, and above the box the legend of the series. Leaves
// the context's brush, alignment, background mode and pen width as they were. On paper the
// lines are as wide as a pixel at 300 dpi.
void DrawChart(platform::DrawingContext& context, const lottery::ChartSeries& series,
               lottery::ChartType type, const ChartFrame& frame);

// The index of the number whose cell holds point, from the foot of the chart to the top of its
// box, as DrawChart lays the chart out with a "0" of extent zero; none outside.
std::optional<int> CategoryAt(const lottery::ChartSeries& series, const ChartFrame& frame,
                              platform::Size zero, platform::Point point);

// A bar's tooltip: its number and what each series shows there.
std::string BarTip(const lottery::ChartSeries& series, lottery::ChartType type, int category);

} // namespace graphics
