#include "graphics/ChartDrawing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace graphics {

namespace {

constexpr std::array<int, 12> valueSteps{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
constexpr int axisSteps = 5;

// The cells of the chart in device units; the names are those of the drawing below.
struct ChartLayout {
    int cw = 0; // the extent of "0"
    int ch = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int x0 = 0; // the front origin, at the foot of the value axis
    int y0 = 0;
    int dx = 0; // the shift from one series to the one behind it
    int dy = 0;
    int x1 = 0; // the back origin
    int y1 = 0;
    int right = 0;
    int top = 0;
};

ChartLayout LayOut(const ChartFrame& frame, platform::Size zero, int categories, int seriesCount) {
    ChartLayout layout;
    layout.cw = zero.width;
    layout.ch = zero.height;
    layout.cellWidth = (frame.width - 10 * layout.cw) / (categories + 1);
    layout.cellHeight = (frame.height - 3 * layout.ch) / 6;
    layout.x0 = 15 * layout.cw / 2 + frame.offset.x;
    layout.y0 = 6 * layout.cellHeight + 3 * layout.ch / 2 + frame.offset.y;
    layout.dx = layout.cellWidth / seriesCount;
    layout.dy = layout.cellHeight / seriesCount;
    layout.x1 = layout.x0 + seriesCount * layout.dx;
    layout.y1 = layout.y0 - seriesCount * layout.dy;
    layout.right = layout.x1 + categories * layout.cellWidth;
    layout.top = layout.y1 - axisSteps * layout.cellHeight;
    return layout;
}

// value x cellHeight / step, rounded, without overflow for the largest values.
int BarHeight(std::int32_t value, int cellHeight, int step) {
    const std::int64_t product = static_cast<std::int64_t>(value) * cellHeight;
    return static_cast<int>(
        std::min<std::int64_t>((product + step / 2) / step, std::numeric_limits<int>::max() / 2));
}

void DrawAxesAndBox(platform::DrawingContext& context, const ChartLayout& layout, int categories,
                    int seriesCount) {
    for (const platform::Point origin :
         {platform::Point{layout.x0, layout.y0}, platform::Point{layout.x1, layout.y1}}) {
        context.moveTo(origin.x, origin.y);
        context.lineTo(origin.x, origin.y - axisSteps * layout.cellHeight);
        context.moveTo(origin.x, origin.y);
        context.lineTo(origin.x + categories * layout.cellWidth, origin.y);
    }
    const std::array<platform::Point, 5> box{
        {{layout.x0, layout.y0 - axisSteps * layout.cellHeight},
         {layout.x1, layout.top},
         {layout.right, layout.top},
         {layout.right, layout.y1},
         {layout.right - seriesCount * layout.dx, layout.y0}}};
    context.polyline(box);
    for (int k = 0; k < axisSteps; ++k) {
        const std::array<platform::Point, 3> grid{
            {{layout.x0, layout.y0 - k * layout.cellHeight},
             {layout.x1, layout.y1 - k * layout.cellHeight},
             {layout.right, layout.y1 - k * layout.cellHeight}}};
        context.polyline(grid);
    }
}

void DrawLabels(platform::DrawingContext& context, const ChartLayout& layout, int step, int low,
                int high) {
    const int tick = std::max(2, layout.cellWidth / 30);
    context.setTextAlign(platform::TextAlign::Right);
    for (int k = 0; k <= axisSteps; ++k)
        context.textOut(layout.x0 - 2 * tick, layout.y0 - k * layout.cellHeight - layout.ch / 2,
                        std::to_string(k * step));

    context.setTextAlign(platform::TextAlign::Center);
    const int y = layout.y0 + layout.ch / 2;
    const int firstCentre = layout.x0 + layout.cellWidth / 2;
    context.textOut(firstCentre, y, std::to_string(low));
    context.textOut(firstCentre + (high - low) * layout.cellWidth, y, std::to_string(high));
    context.textOut((firstCentre + 2 * (high - low) * layout.cellWidth) / 4, y, "Numbers");
}

void DrawBars(platform::DrawingContext& context, const ChartLayout& layout,
              const lottery::ChartSeries& series, lottery::ChartType type, int step,
              const ChartFrame& frame) {
    const int barWidth = 2 * layout.cellWidth / 3;
    const int inset = layout.cellWidth / 6;
    for (int s = series.seriesCount - 1; s >= 0; --s) {
        const platform::Brush previous =
            context.selectBrush(platform::SolidBrush(BarColor(type, s, frame.medium)));
        const int bottom = layout.y0 - s * layout.dy;
        for (int i = 0; i < series.categoryCount; ++i) {
            const int height =
                BarHeight(series.value(s, i), layout.cellHeight, step) + s * layout.dy;
            const int left = layout.x0 + s * layout.dx + inset + i * layout.cellWidth;
            const int right = left + barWidth;
            // A bar far above the axis stops at the top of the chart's area: on paper it
            // would run into the page header.
            const int top = std::max(layout.y0 - height, frame.offset.y);
            context.rectangle(platform::Rect{left, top, right + 1, bottom});
            const std::array<platform::Point, 4> topFace{{{left, top},
                                                          {left + layout.dx, top - layout.dy},
                                                          {right + layout.dx, top - layout.dy},
                                                          {right, top}}};
            context.polygon(topFace);
            const std::array<platform::Point, 4> sideFace{{{right, bottom},
                                                           {right + layout.dx, bottom - layout.dy},
                                                           {right + layout.dx, top - layout.dy},
                                                           {right, top}}};
            context.polygon(sideFace);
        }
        context.selectBrush(previous);
    }
}

// The numbers between the first and the last under their bars: each where the widest fits its
// cell, else every fifth, leaving out any that would run into the first, the last or the
// caption "Numbers", which stand where they always stood.
void DrawNumberLabels(platform::DrawingContext& context, const ChartLayout& layout, int low,
                      int high) {
    const int widest = context.textExtent(std::to_string(high)).width;
    const int every = widest + layout.cw <= layout.cellWidth ? 1 : 5;
    const int y = layout.y0 + layout.ch / 2;
    const int firstCentre = layout.x0 + layout.cellWidth / 2;
    const int lastCentre = firstCentre + (high - low) * layout.cellWidth;
    const int captionCentre = (firstCentre + 2 * (high - low) * layout.cellWidth) / 4;
    const int captionHalf = context.textExtent("Numbers").width / 2;
    context.setTextAlign(platform::TextAlign::Center);
    for (int number = low + 1; number < high; ++number) {
        if (number % every != 0)
            continue;
        const int centre = firstCentre + (number - low) * layout.cellWidth;
        const int half = context.textExtent(std::to_string(number)).width / 2;
        const bool clear = centre - half - layout.cw >= firstCentre + widest / 2 &&
                           centre + half + layout.cw <= lastCentre - widest / 2 &&
                           (centre + half + layout.cw <= captionCentre - captionHalf ||
                            centre - half - layout.cw >= captionCentre + captionHalf);
        if (clear)
            context.textOut(centre, y, std::to_string(number));
    }
}

// Above the box at the right: a swatch of each series' colour and what it shows.
void DrawLegend(platform::DrawingContext& context, const ChartLayout& layout,
                const lottery::ChartSeries& series, lottery::ChartType type,
                const ChartFrame& frame) {
    context.setTextAlign(platform::TextAlign::Right);
    int right = layout.right;
    const int y = frame.offset.y + layout.ch / 4;
    for (int s = series.seriesCount - 1; s >= 0; --s) {
        const std::string name = SeriesName(type, s);
        context.textOut(right, y, name);
        const int swatchRight = right - context.textExtent(name).width - layout.cw / 2;
        context.fillRect(platform::Rect{swatchRight - layout.ch, y, swatchRight, y + layout.ch},
                         platform::SolidBrush(BarColor(type, s, frame.medium)));
        right = swatchRight - layout.ch - 2 * layout.cw;
    }
}

} // namespace

std::string SeriesName(lottery::ChartType type, int series) {
    if (series > 0)
        return "Average";
    switch (type) {
    case lottery::ChartFrequency:
        return "Times drawn";
    case lottery::ChartHot:
        return "Hot score";
    case lottery::ChartForecast:
        return "Forecast score";
    case lottery::ChartCold:
        return "Drawings since";
    case lottery::ChartExtraFrequency:
        return "Times drawn";
    }
    return {};
}

ChartFrame ScreenFrame(platform::Size client) {
    return ChartFrame{ChartMedium::Screen, client.width, client.height, {}};
}

ChartFrame PaperFrame(const platform::DeviceCaps& caps) {
    // Half an inch and two inches: the printing offsets of the 300-dpi pages the chart was
    // laid out for (150 and 600 dots), kept in inches so a finer page does not pull the chart
    // up into the header.
    return ChartFrame{ChartMedium::Paper,
                      caps.horizontalResolution - caps.pixelsPerInchX,
                      (caps.verticalResolution - 3 * caps.pixelsPerInchY) / 2,
                      {caps.pixelsPerInchX / 2, 2 * caps.pixelsPerInchY}};
}

int ScaleStep(std::int32_t largest) {
    const std::int64_t fifth = largest > 0 ? (static_cast<std::int64_t>(largest) + 4) / 5 : 0;
    const auto found = std::find_if(valueSteps.begin(), valueSteps.end(),
                                    [fifth](int step) { return step >= fifth; });
    return found == valueSteps.end() ? valueSteps.back() : *found;
}

platform::Color BarColor(lottery::ChartType type, int series, ChartMedium medium) {
    if (medium == ChartMedium::Paper)
        return platform::Rgb(192, 192, 192);
    if (series > 0)
        return platform::Rgb(0, 255, 0);
    switch (type) {
    case lottery::ChartFrequency:
        return platform::Rgb(0, 255, 255);
    case lottery::ChartHot:
        return platform::Rgb(255, 0, 0);
    case lottery::ChartForecast:
        return platform::Rgb(0, 255, 0);
    case lottery::ChartCold:
        return platform::Rgb(0, 0, 255);
    case lottery::ChartExtraFrequency:
        return platform::Rgb(255, 0, 255);
    }
    return platform::Rgb(0, 255, 255);
}

std::optional<int> CategoryAt(const lottery::ChartSeries& series, const ChartFrame& frame,
                              platform::Size zero, platform::Point point) {
    if (series.categoryCount <= 0 || series.seriesCount <= 0)
        return std::nullopt;
    const ChartLayout layout = LayOut(frame, zero, series.categoryCount, series.seriesCount);
    if (layout.cellWidth < 1 || point.x < layout.x0 || point.y > layout.y0 || point.y < layout.top)
        return std::nullopt;
    const int category = (point.x - layout.x0) / layout.cellWidth;
    if (category >= series.categoryCount)
        return std::nullopt;
    return category;
}

std::string BarTip(const lottery::ChartSeries& series, lottery::ChartType type, int category) {
    std::string tip = "Number " + std::to_string(series.firstCategory + category);
    for (int s = 0; s < series.seriesCount; ++s)
        tip += (s == 0 ? ": " : ", ") + SeriesName(type, s) + " " +
               std::to_string(series.value(s, category));
    return tip;
}

void DrawChart(platform::DrawingContext& context, const lottery::ChartSeries& series,
               lottery::ChartType type, const ChartFrame& frame) {
    const int categories = series.categoryCount;
    const int seriesCount = series.seriesCount;
    if (categories <= 0 || seriesCount <= 0)
        return;
    const int step = ScaleStep(series.largest());
    const ChartLayout layout = LayOut(frame, context.textExtent("0"), categories, seriesCount);
    // Too small a window for one pixel per cell shows no chart rather than a tangle.
    if (layout.cellWidth < 1 || layout.cellHeight < 1)
        return;

    const platform::BackgroundMode mode =
        context.setBackgroundMode(platform::BackgroundMode::Transparent);
    const platform::TextAlign align = context.textAlign();
    // A one-pixel line on a printer is a hairline that a viewer shows at least a screen pixel
    // wide, so 49 outlines run into one: on paper lines keep the width they have at 300 dpi.
    const int penWidth =
        context.setPenWidth(frame.medium == ChartMedium::Paper
                                ? std::max(1, (context.deviceCaps().pixelsPerInchX + 150) / 300)
                                : context.penWidth());
    DrawAxesAndBox(context, layout, categories, seriesCount);
    DrawLabels(context, layout, step, series.firstCategory, series.firstCategory + categories - 1);
    DrawBars(context, layout, series, type, step, frame);
    DrawNumberLabels(context, layout, series.firstCategory, series.firstCategory + categories - 1);
    DrawLegend(context, layout, series, type, frame);
    context.setPenWidth(penWidth);
    context.setTextAlign(align);
    context.setBackgroundMode(mode);
}

} // namespace graphics
