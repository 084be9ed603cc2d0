#pragma once

#include "model/lottery/OpenLottery.h"

#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// The numbers a wheel plays, by the forecast score over the latest eleven drawings.
struct SystemNumbers {
    // Best first, ties in ascending order; whole levels, so it may run past the count asked.
    std::vector<int> ranked;
    // The first systemCount of ranked, ascending: the numbers the tickets are built from.
    std::vector<int> chosen;
};

// Ranks the numbers of the open lottery and chooses systemCount of them. A lottery with fewer
// numbers than asked for (possible only where a number may repeat in a drawing) has its ranking
// taken again from the top, so there are always systemCount numbers to build tickets from.
SystemNumbers RankSystemNumbers(engine::TableEngine& engine, const OpenLottery& openLottery,
                                int systemCount);

} // namespace lottery
