#include "model/statistics/HotColdScores.h"

#include "model/lottery/DrawnNumbers.h"

#include <algorithm>

namespace lottery {

namespace {

// The rows a score is kept for: 0 to highNumber, on the table whatever the parameter record
// says.
std::size_t ScoredRows(const OpenLottery& openLottery) {
    return static_cast<std::size_t>(std::clamp<int>(openLottery.highNumber, 0, numberRows - 1)) + 1;
}

} // namespace

NumberScores HotScores(engine::TableEngine& engine, const OpenLottery& openLottery,
                       std::int32_t first, std::int32_t last) {
    const Appearances counted = CountAppearances(engine, openLottery, first, last);
    const NumberScores& appearances = counted.counts;
    const std::int32_t read = counted.read;
    const std::int32_t bonus = std::max<std::int32_t>(openLottery.highNumber, 0) /
                                   CountedNumbers(openLottery.numbersDrawn) +
                               1;
    const std::int32_t half = bonus / 2;
    NumberScores scores{};
    for (std::size_t n = 0; n < ScoredRows(openLottery); ++n)
        scores[n] = half * appearances[n] - read;
    return scores;
}

std::int32_t HotScore(const OpenLottery& openLottery, std::int32_t appearances,
                      std::int32_t drawings) {
    const std::int32_t bonus = std::max<std::int32_t>(openLottery.highNumber, 0) /
                                   CountedNumbers(openLottery.numbersDrawn) +
                               1;
    return bonus / 2 * appearances - drawings;
}

NumberScores ColdScores(engine::TableEngine& engine, const OpenLottery& openLottery,
                        std::int32_t first, std::int32_t last) {
    return DrawingsAfterLatest(engine, openLottery, first, last);
}

std::vector<int> StatisticsSelection(engine::TableEngine& engine, const OpenLottery& openLottery,
                                     StatMode mode, std::int32_t first, std::int32_t last) {
    NumberScores scores{};
    switch (mode) {
    case StatMode::Hot:
        scores = HotScores(engine, openLottery, first, last);
        break;
    case StatMode::Cold:
        scores = ColdScores(engine, openLottery, first, last);
        break;
    case StatMode::Forecast:
        scores = ForecastScores(openLottery, ForecastWindowHits(engine, openLottery, first, last));
        break;
    }
    return SelectByLevels(scores, openLottery.lowNumber, openLottery.highNumber,
                          statisticsSelectionSize);
}

} // namespace lottery
