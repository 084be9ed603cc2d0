#pragma once

#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <map>

namespace engine {
class TableEngine;
}

namespace lottery {

// How the drawings of a range are spread: by the sum of their first numbersDrawn numbers, by
// how many of those are odd and how many low (up to highNumber / 2, as the high/low counts
// split them). Every number counts, a repeat each time.
struct DrawingSums {
    std::int32_t drawings = 0;
    // Drawings by sum, by odd numbers, by low numbers; only values that occur.
    std::map<int, std::int32_t> bySum;
    std::map<int, std::int32_t> byOdd;
    std::map<int, std::int32_t> byLow;
    double meanSum = 0.0;
    // The sums of the middle 80% of the drawings: the lowest and highest tenth (rounded down)
    // left out. Both 0 without drawings.
    int middleLow = 0;
    int middleHigh = 0;
};

DrawingSums CountDrawingSums(engine::TableEngine& engine, const OpenLottery& openLottery,
                             std::int32_t first, std::int32_t last);

} // namespace lottery
