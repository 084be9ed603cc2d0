#pragma once

#include "model/lottery/OpenLottery.h"

#include <cstdint>

namespace engine {
class TableEngine;
}

namespace lottery {

// The numbers drawn in a range, split into low and high and into odd and even. 32-bit: a
// 7-number lottery draws more than 32,767 numbers in 4,682 drawings.
struct HighLowCounts {
    std::int32_t drawings = 0;
    std::int32_t numbers = 0; // drawings x numbersDrawn
    std::int32_t low = 0;     // up to highNumber / 2
    std::int32_t high = 0;
    std::int32_t odd = 0;
    std::int32_t even = 0; // 0 is even
};

// Counts the first numbersDrawn numbers of drawings first to last (a range on file), a repeat
// counting each time. Only numbers lowNumber to highNumber are split, so low + high and odd +
// even make `numbers` when every number on file lies in that range.
HighLowCounts CountHighLow(engine::TableEngine& engine, const OpenLottery& openLottery,
                           std::int32_t first, std::int32_t last);

} // namespace lottery
