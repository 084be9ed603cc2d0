#include "model/statistics/ExtraScores.h"

#include "model/lottery/ReadDrawings.h"
#include "model/statistics/NumberScores.h"

#include <algorithm>

namespace lottery {

namespace {

// As the main numbers' window: the latest eleven drawings of the range.
constexpr std::int32_t forecastWindow = 11;

} // namespace

std::vector<int> ExtraStatisticsSelection(engine::TableEngine& engine,
                                          const OpenLottery& openLottery, StatMode mode,
                                          std::int32_t first, std::int32_t last) {
    const int extras = CountedExtras(openLottery.extra);
    if (extras == 0)
        return {};
    const std::int32_t windowStart = std::max(first, last - forecastWindow + 1);
    NumberScores appearances{};
    NumberScores latest{};
    NumberScores windowHits{};
    std::int32_t read = 0;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t drawing, const DrawRecord& record) {
                     ++read;
                     for (int k = 0; k < extras; ++k) {
                         const int number = record.extras[static_cast<std::size_t>(k)];
                         if (number < 0 || number >= numberRows)
                             continue;
                         const auto row = static_cast<std::size_t>(number);
                         ++appearances[row];
                         latest[row] = read;
                         if (drawing >= windowStart)
                             ++windowHits[row];
                     }
                     return true;
                 });
    NumberScores scores{};
    for (std::size_t n = 0; n < scores.size(); ++n) {
        switch (mode) {
        case StatMode::Hot:
            scores[n] = appearances[n];
            break;
        case StatMode::Cold:
            scores[n] = read - latest[n];
            break;
        case StatMode::Forecast:
            scores[n] =
                windowHits[n] > 0 ? openLottery.extraFigures.timesDrawn[n] - windowHits[n] : 0;
            break;
        }
    }
    return SelectByLevels(scores, openLottery.extra.low, openLottery.extra.high,
                          statisticsSelectionSize);
}

} // namespace lottery
