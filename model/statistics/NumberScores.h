#pragma once

#include "model/lottery/OpenLottery.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// A score or count for every number 0 to 98. 32-bit: a hot score over the largest file
// (16 x 7 x 32,767) is far past 16 bits and must not wrap into a wrong ranking.
using NumberScores = std::array<std::int32_t, numberRows>;

// The numbers low to high taken by levels: from the top score (never below 0) downwards, each
// level appends every number of that score in ascending order, until after a whole level at
// least `enough` numbers, or all of them, are taken. Numbers tied at the last level all come.
std::vector<int> SelectByLevels(const NumberScores& scores, int low, int high, std::size_t enough);

// The forecast window of drawings first to last: its latest eleven drawings, or all of them
// when there are fewer. Gives each number's appearances among the window's first numbersDrawn
// numbers, a number repeated in a drawing counting each time.
NumberScores ForecastWindowHits(engine::TableEngine& engine, const OpenLottery& openLottery,
                                std::int32_t first, std::int32_t last);

// timesDrawn (over the whole file) less the window's hits for a number the window holds, else 0:
// the numbers of the window ranked by how often they came up outside it.
NumberScores ForecastScores(const OpenLottery& openLottery, const NumberScores& windowHits);

} // namespace lottery
