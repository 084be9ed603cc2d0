#include "model/statistics/DrawingSums.h"

#include "model/lottery/ReadDrawings.h"

#include <algorithm>
#include <vector>

namespace lottery {

DrawingSums CountDrawingSums(engine::TableEngine& engine, const OpenLottery& openLottery,
                             std::int32_t first, std::int32_t last) {
    const int counted = CountedNumbers(openLottery.numbersDrawn);
    const int middle = openLottery.highNumber / 2;
    DrawingSums result;
    std::vector<int> sums;
    std::int64_t total = 0;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& record) {
                     int sum = 0;
                     int odd = 0;
                     int low = 0;
                     for (int k = 0; k < counted; ++k) {
                         const int number = record.numbers[static_cast<std::size_t>(k)];
                         sum += number;
                         odd += number % 2 != 0 ? 1 : 0;
                         low += number <= middle ? 1 : 0;
                     }
                     ++result.bySum[sum];
                     ++result.byOdd[odd];
                     ++result.byLow[low];
                     sums.push_back(sum);
                     total += sum;
                     return true;
                 });
    result.drawings = static_cast<std::int32_t>(sums.size());
    if (sums.empty())
        return result;
    result.meanSum = static_cast<double>(total) / static_cast<double>(sums.size());
    std::sort(sums.begin(), sums.end());
    const std::size_t tenth = sums.size() / 10;
    result.middleLow = sums[tenth];
    result.middleHigh = sums[sums.size() - 1 - tenth];
    return result;
}

} // namespace lottery
