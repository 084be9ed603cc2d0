#include "model/statistics/NumberScores.h"

#include "model/lottery/DrawnNumbers.h"

#include <algorithm>
#include <limits>

namespace lottery {

std::vector<int> SelectByLevels(const NumberScores& scores, int low, int high, std::size_t enough) {
    std::vector<int> selection;
    if (low < 0 || high >= numberRows || low > high)
        return selection;
    const auto all = static_cast<std::size_t>(high - low + 1);
    std::int32_t level = 0;
    for (int n = low; n <= high; ++n)
        level = std::max(level, scores[static_cast<std::size_t>(n)]);
    // Levels that no number holds append nothing, so the passes jump from one held level to
    // the next lower one: a hot score far below 0 costs no million empty passes.
    while (selection.size() < enough && selection.size() < all) {
        std::int32_t next = std::numeric_limits<std::int32_t>::min();
        bool lower = false;
        for (int n = low; n <= high; ++n) {
            const std::int32_t score = scores[static_cast<std::size_t>(n)];
            if (score == level)
                selection.push_back(n);
            else if (score < level && (!lower || score > next)) {
                next = score;
                lower = true;
            }
        }
        if (!lower)
            break;
        level = next;
    }
    return selection;
}

NumberScores ForecastWindowHits(engine::TableEngine& engine, const OpenLottery& openLottery,
                                std::int32_t first, std::int32_t last) {
    return CountAppearances(engine, openLottery, std::max(first, last - 10), last).counts;
}

NumberScores ForecastScores(const OpenLottery& openLottery, const NumberScores& windowHits) {
    NumberScores scores{};
    for (int n = 0; n < numberRows; ++n) {
        const auto row = static_cast<std::size_t>(n);
        if (windowHits[row] > 0)
            scores[row] = openLottery.timesDrawn(n) - windowHits[row];
    }
    return scores;
}

} // namespace lottery
