#pragma once

#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// The four charts of the Graphics view. The values are the item data of the toolbar's chart
// combo box, which sorts its lines: a chart is known by its value, never by its line.
enum ChartType : std::int16_t {
    ChartFrequency = 0,
    ChartHot = 1,
    ChartForecast = 2,
    ChartCold = 3,
    // How often each extra number was drawn in the range, for a lottery with an extra pool.
    ChartExtraFrequency = 4,
};

// The chart of an item data value; none for a value no chart has.
std::optional<ChartType> ChartTypeOf(std::int64_t itemData);

// One chart's bars: seriesCount series of categoryCount values, series by series and numbers
// ascending within a series, the first category being number firstCategory. 32-bit: the hot
// chart of the largest file goes far past 16 bits, and a wrapped value would draw a wrong bar.
struct ChartSeries {
    int seriesCount = 0;
    int categoryCount = 0;
    int firstSeries = 1;
    int firstCategory = 0;
    std::vector<std::int32_t> values;

    // series and category count from 0.
    std::int32_t value(int series, int category) const;
    // The largest value of all series; 0 when there is none.
    std::int32_t largest() const;
};

// The series of `type` over the drawings firstDrawing to lastDrawing of the open lottery, each
// value raised to 0 when negative:
//   frequency: each number's appearances in the range, and a second series of the average
//     line, drawingCount x numbersDrawn / (highNumber - lowNumber), over the whole file;
//   hot: hotWeight (highNumber / numbersDrawn + 1) x appearances, less the drawings read;
//   forecast: for a number drawn among the range's last ten drawings, timesDrawn (over the
//     whole file) less those appearances, else 0;
//   cold: the drawings of the range after the last one that holds the number (all of them
//     when none does).
// A range that reaches past the file is read up to its end; engine failures are shown and the
// series are made of what was read.
ChartSeries ComputeChartSeries(engine::TableEngine& engine, const OpenLottery& openLottery,
                               ChartType type);

} // namespace lottery
