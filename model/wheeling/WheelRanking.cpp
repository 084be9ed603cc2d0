/*
 * Scores the lottery's numbers by their hits in the forecast window, keeps the best levels as a
 * ranking and fills the system numbers from its top.
 */
#include "model/wheeling/WheelRanking.h"

#include "model/statistics/NumberScores.h"

#include <algorithm>
#include <cstddef>

namespace lottery {

SystemNumbers RankSystemNumbers(engine::TableEngine& engine, const OpenLottery& openLottery,
                                int systemCount) {
    SystemNumbers numbers;
    const auto count = static_cast<std::size_t>(std::max(systemCount, 0));
    const NumberScores hits = ForecastWindowHits(engine, openLottery, 1, openLottery.drawingCount);
    numbers.ranked = SelectByLevels(ForecastScores(openLottery, hits), openLottery.lowNumber,
                                    openLottery.highNumber, count);
    // An empty ranking would make the remainder below divide by zero.
    if (numbers.ranked.empty())
        return numbers;
    numbers.chosen.reserve(count);
    // Ten ranked numbers and a count of 12 give the two best numbers twice.
    for (std::size_t i = 0; i < count; ++i)
        numbers.chosen.push_back(numbers.ranked[i % numbers.ranked.size()]);
    std::sort(numbers.chosen.begin(), numbers.chosen.end());
    return numbers;
}

} // namespace lottery
