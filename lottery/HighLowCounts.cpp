#include "lottery/HighLowCounts.h"

#include "lottery/ReadDrawings.h"

#include <algorithm>
#include <array>

namespace lottery {

HighLowCounts CountHighLow(engine::TableEngine& engine, const OpenLottery& openLottery,
                           std::int32_t first, std::int32_t last) {
    const int drawn = CountedNumbers(openLottery.numbersDrawn);
    std::array<std::int32_t, numberRows> counts{};
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& record) {
                     for (int k = 0; k < drawn; ++k) {
                         const int number = record.numbers[static_cast<std::size_t>(k)];
                         if (number >= 0 && number < numberRows)
                             ++counts[static_cast<std::size_t>(number)];
                     }
                     return true;
                 });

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
