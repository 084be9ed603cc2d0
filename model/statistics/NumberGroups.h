#pragma once

#include "model/lottery/OpenLottery.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// Two or three different numbers and how they came together in a range of drawings.
struct NumberGroup {
    // Ascending; the third is 0 for a pair.
    std::array<int, 3> numbers{};
    // Drawings of the range holding all of them.
    std::int32_t together = 0;
    // Drawings of the range after the last one holding them all; all of them when none does.
    std::int32_t drawingsSince = 0;
};

// Every pair (size 2) or triple (size 3) of the numbers lowNumber to highNumber over drawings
// first to last, most often together first, then the latest together first, then in number
// order: the groups never drawn together come last. A number repeated within a drawing makes
// no group with itself.
std::vector<NumberGroup> NumberGroups(engine::TableEngine& engine, const OpenLottery& openLottery,
                                      std::int32_t first, std::int32_t last, int size);

} // namespace lottery
