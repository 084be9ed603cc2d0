#include "model/statistics/HighLowCounts.h"

#include "model/lottery/DrawnNumbers.h"

#include <algorithm>
#include <array>

namespace lottery {

HighLowCounts CountHighLow(engine::TableEngine& engine, const OpenLottery& openLottery,
                           std::int32_t first, std::int32_t last) {
    const int drawn = CountedNumbers(openLottery.numbersDrawn);
    const std::array<std::int32_t, numberRows> counts =
        CountAppearances(engine, openLottery, first, last).counts;

    HighLowCounts result;
    result.drawings = last - first + 1;
    result.numbers = result.drawings * drawn;
    const int mid = openLottery.highNumber / 2;
    const int low = std::max<int>(openLottery.lowNumber, 0);
    const int high = std::min<int>(openLottery.highNumber, numberRows - 1);
    for (int n = low; n <= high; ++n) {
        const std::int32_t count = counts[static_cast<std::size_t>(n)];
        (n <= mid ? result.low : result.high) += count;
        (n % 2 != 0 ? result.odd : result.even) += count;
    }
    return result;
}

} // namespace lottery
