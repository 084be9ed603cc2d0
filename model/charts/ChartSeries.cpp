/*
 * Turns the drawings of the chosen range into bar heights for a chart. ComputeChartSeries sends
 * the extras chart down a path of its own; for the others CountRange first gathers the counts that
 * chart needs, and ChartValue then works out one height per number from them without going back to
 * the engine. The bars lie in one flat vector, series after series, which value() indexes.
 */
#include "model/charts/ChartSeries.h"

#include "model/lottery/DrawnNumbers.h"
#include "model/lottery/ReadDrawings.h"

#include <algorithm>
#include <array>

namespace lottery {

namespace {

// Drawings at the end of the range whose numbers the forecast chart compares with the file.
constexpr std::int32_t forecastWindow = 10;

using NumberCounts = std::array<std::int32_t, numberRows>;

// What a chart counts over the range: each reads only the drawings it needs.
struct RangeCounts {
    // Starts at zero throughout, and CountRange fills only the members its chart type uses;
    // ChartValue must read the same ones for that type, or it gets zeros.
    std::int32_t drawingsRead = 0;
    NumberCounts appearances{};
    NumberCounts coldness{};
    NumberCounts windowHits{};
};

RangeCounts CountRange(engine::TableEngine& engine, const OpenLottery& openLottery, ChartType type,
                       std::int32_t first, std::int32_t last) {
    RangeCounts counts;
    switch (type) {
    case ChartFrequency:
    case ChartHot: {
        const Appearances appearances = CountAppearances(engine, openLottery, first, last);
        counts.drawingsRead = appearances.read;
        counts.appearances = appearances.counts;
        break;
    }
    case ChartForecast:
        // The window ends at last and is cut off at first: a range of 1 to 50 counts drawings 41
        // to 50, a range of 45 to 50 just those six.
        counts.windowHits = CountAppearances(engine, openLottery,
                                             std::max(first, last - (forecastWindow - 1)), last)
                                .counts;
        break;
    case ChartCold:
        counts.coldness = DrawingsAfterLatest(engine, openLottery, first, last);
        break;
    case ChartExtraFrequency:
        // Counted by ExtraFrequencySeries, over the extras.
        break;
    }
    return counts;
}

std::int32_t ChartValue(ChartType type, const OpenLottery& openLottery, const RangeCounts& counts,
                        int number) {
    const auto row = static_cast<std::size_t>(number);
    const int drawn = CountedNumbers(openLottery.numbersDrawn);
    switch (type) {
    case ChartFrequency:
        return counts.appearances[row];
    case ChartHot: {
        // The division drops its remainder: with numbers up to 49 and 6 drawn the weight is 49 / 6
        // + 1 = 9. Over 20 drawings, 3 appearances then score 27 - 20 = 7, and 2 score -2, which
        // ComputeChartSeries raises to 0.
        const std::int32_t hotWeight = openLottery.highNumber / drawn + 1;
        return hotWeight * counts.appearances[row] - counts.drawingsRead;
    }
    case ChartForecast:
        // timesDrawn comes from the stored figures, not from this range, so they must be up to
        // date before the chart is computed. A number drawn 30 times, 2 of them in the window,
        // gets 28.
        return counts.windowHits[row] > 0 ? openLottery.timesDrawn(number) - counts.windowHits[row]
                                          : 0;
    case ChartCold:
        return counts.coldness[row];
    case ChartExtraFrequency:
        break;
    }
    return 0;
}

// The extras of the range, one category per number of the extra pool.
ChartSeries ExtraFrequencySeries(engine::TableEngine& engine, const OpenLottery& openLottery,
                                 std::int32_t last) {
    ChartSeries series;
    // Clamping keeps both ends on the number table and high from falling below low, so there is at
    // least one category and the index number - low stays inside values.
    const int low = std::clamp<int>(openLottery.extra.low, 0, numberRows - 1);
    const int high = std::clamp<int>(openLottery.extra.high, low, numberRows - 1);
    series.seriesCount = 1;
    series.categoryCount = high - low + 1;
    series.firstCategory = low;
    series.values.assign(static_cast<std::size_t>(series.categoryCount), 0);
    const int extras = CountedExtras(openLottery.extra);
    // A lottery without extras still gets its row of zero bars, so the caller has a valid series
    // to draw.
    if (extras == 0)
        return series;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle,
                 openLottery.firstDrawing, last, [&](std::int32_t, const DrawRecord& drawing) {
                     for (int k = 0; k < extras; ++k) {
                         const int number = drawing.extras[static_cast<std::size_t>(k)];
                         // An extra outside the pool's range has no bar and is passed over. With
                         // low at 1, number 5 raises index 4.
                         if (number >= low && number <= high)
                             ++series.values[static_cast<std::size_t>(number - low)];
                     }
                     return true;
                 });
    return series;
}

} // namespace

// The value is matched at its full 64 bits before the cast: 65536 would otherwise narrow to 0 and
// pass for the frequency chart.
std::optional<ChartType> ChartTypeOf(std::int64_t itemData) {
    switch (itemData) {
    case ChartFrequency:
    case ChartHot:
    case ChartForecast:
    case ChartCold:
    case ChartExtraFrequency:
        return static_cast<ChartType>(itemData);
    default:
        return std::nullopt;
    }
}

std::int32_t ChartSeries::value(int series, int category) const {
    if (series < 0 || series >= seriesCount || category < 0 || category >= categoryCount)
        return 0;
    // With 49 categories, category 3 of series 1 is at 1 * 49 + 3 = 52.
    return values[static_cast<std::size_t>(series * categoryCount + category)];
}

std::int32_t ChartSeries::largest() const {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

ChartSeries ComputeChartSeries(engine::TableEngine& engine, const OpenLottery& openLottery,
                               ChartType type) {
    // Reading past the last drawing would report a failed move at every paint.
    const std::int32_t last = std::min(openLottery.lastDrawing, openLottery.drawingCount);
    if (type == ChartExtraFrequency)
        return ExtraFrequencySeries(engine, openLottery, last);
    ChartSeries series;
    // ChartValue uses the numbers from low to high as array rows without a check, so both ends are
    // held to the table here.
    const int low = std::clamp<int>(openLottery.lowNumber, 0, numberRows - 1);
    const int high = std::clamp<int>(openLottery.highNumber, low, numberRows - 1);
    series.seriesCount = type == ChartFrequency ? 2 : 1;
    series.categoryCount = high - low + 1;
    series.firstSeries = 1;
    series.firstCategory = low;

    const RangeCounts counts =
        CountRange(engine, openLottery, type, openLottery.firstDrawing, last);

    series.values.reserve(static_cast<std::size_t>(series.seriesCount * series.categoryCount));
    for (int number = low; number <= high; ++number)
        series.values.push_back(std::max(ChartValue(type, openLottery, counts, number), 0));
    if (type == ChartFrequency) {
        const int spread = openLottery.highNumber - openLottery.lowNumber;
        const std::int32_t averageLine =
            spread > 0
                ? openLottery.drawingCount * CountedNumbers(openLottery.numbersDrawn) / spread
                : 0;
        // The average line is a second series of equal values. It has to follow the last bar,
        // since value() looks for series 1 from index categoryCount on.
        series.values.insert(series.values.end(), static_cast<std::size_t>(series.categoryCount),
                             std::max(averageLine, 0));
    }
    return series;
}

} // namespace lottery
