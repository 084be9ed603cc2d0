#include "model/statistics/ExtraScores.h"

#include "model/lottery/ReadDrawings.h"
#include "model/statistics/NumberScores.h"

#include <algorithm>

namespace lottery {

namespace {

// As the main numbers' window: the latest eleven drawings of the range.
constexpr std::int32_t forecastWindow = 11;

} // namespace

NumberScores ExtraForecastScores(engine::TableEngine& engine, const OpenLottery& openLottery,
                                 std::int32_t first, std::int32_t last) {
    const int extras = CountedExtras(openLottery.extra);
    NumberScores windowHits{};
    if (extras == 0)
        return windowHits;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle,
                 std::max(first, last - forecastWindow + 1), last,
                 [&](std::int32_t, const DrawRecord& record) {
                     for (int k = 0; k < extras; ++k) {
                         const int number = record.extras[static_cast<std::size_t>(k)];
                         if (number >= 0 && number < numberRows)
                             ++windowHits[static_cast<std::size_t>(number)];
                     }
                     return true;
                 });
    NumberScores scores{};
    for (std::size_t n = 0; n < scores.size(); ++n)
        scores[n] = windowHits[n] > 0 ? openLottery.extraFigures.timesDrawn[n] - windowHits[n] : 0;
    return scores;
}

std::vector<int> ExtraStatisticsSelection(engine::TableEngine& engine,
                                          const OpenLottery& openLottery, StatMode mode,
                                          std::int32_t first, std::int32_t last) {
    const int extras = CountedExtras(openLottery.extra);
    if (extras == 0)
        return {};
    NumberScores scores{};
    if (mode == StatMode::Forecast) {
        scores = ExtraForecastScores(engine, openLottery, first, last);
    } else {
        NumberScores appearances{};
        NumberScores latest{};
        std::int32_t read = 0;
        ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                     [&](std::int32_t, const DrawRecord& record) {
                         ++read;
                         for (int k = 0; k < extras; ++k) {
                             const int number = record.extras[static_cast<std::size_t>(k)];
                             if (number < 0 || number >= numberRows)
                                 continue;
                             ++appearances[static_cast<std::size_t>(number)];
                             latest[static_cast<std::size_t>(number)] = read;
                         }
                         return true;
                     });
        for (std::size_t n = 0; n < scores.size(); ++n)
            scores[n] = mode == StatMode::Hot ? appearances[n] : read - latest[n];
    }
    return SelectByLevels(scores, openLottery.extra.low, openLottery.extra.high,
                          statisticsSelectionSize);
}

} // namespace lottery
