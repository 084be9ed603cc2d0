#include "model/lottery/DrawnNumbers.h"

#include <algorithm>

namespace lottery {

std::array<std::int32_t, numberRows> DrawingsAfterLatest(engine::TableEngine& engine,
                                                         const OpenLottery& openLottery,
                                                         std::int32_t first, std::int32_t last) {
    const int low = std::max<int>(openLottery.lowNumber, 0);
    const int rows = std::clamp<int>(openLottery.highNumber, -1, numberRows - 1) + 1;
    const int counted = CountedNumbers(openLottery.numbersDrawn);
    std::array<bool, numberRows> seen{};
    std::array<std::int32_t, numberRows> newer{};
    int missing = std::max(rows - low, 0);
    std::int32_t after = 0;
    DrawingBlockReader reader(engine, openLottery, first, last, ReadOrder::NewestFirst);
    DrawingBlock block;
    while (missing > 0 && reader.next(block)) {
        for (std::int32_t i = block.count - 1; i >= 0 && missing > 0; --i, ++after) {
            const std::int16_t* numbers = block.numbersOf(i);
            for (int k = 0; k < counted; ++k) {
                const int number = numbers[k];
                if (number < low || number >= rows || seen[static_cast<std::size_t>(number)])
                    continue;
                seen[static_cast<std::size_t>(number)] = true;
                newer[static_cast<std::size_t>(number)] = after;
                --missing;
            }
        }
    }
    std::array<std::int32_t, numberRows> since{};
    for (auto n = static_cast<std::size_t>(low); n < static_cast<std::size_t>(rows); ++n)
        since[n] = seen[n] ? newer[n] : reader.onFile();
    return since;
}

} // namespace lottery
