#pragma once

#include "model/lottery/OpenLottery.h"
#include "model/statistics/NumberScores.h"

#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// What the statistics dialog of hot, cold and forecast numbers computes.
enum class StatMode { Hot = 5, Cold = 10, Forecast = 15 };

// The statistics dialog's selection takes whole levels until it holds this many numbers.
inline constexpr std::size_t statisticsSelectionSize = 7;

// Hot score of every number 0 to highNumber over drawings first to last: half x (appearances
// among the first numbersDrawn numbers, a repeat counting each time) - (drawings read), with
// half = (highNumber / numbersDrawn + 1) / 2, at least 1 in every lottery. So numbers rank by
// their appearances in the range. 32-bit: 16 x 32,767 and more does not wrap.
NumberScores HotScores(engine::TableEngine& engine, const OpenLottery& openLottery,
                       std::int32_t first, std::int32_t last);
// The hot score of a number of that many appearances in that many drawings.
std::int32_t HotScore(const OpenLottery& openLottery, std::int32_t appearances,
                      std::int32_t drawings);

// Cold score of every number lowNumber to highNumber over drawings first to last: the drawings
// of the range after the last one that holds the number, or all drawings on file of the range
// when none does; 0 for the rows outside, which no drawing of the lottery holds.
NumberScores ColdScores(engine::TableEngine& engine, const OpenLottery& openLottery,
                        std::int32_t first, std::int32_t last);

// The numbers the dialog proposes in mode over drawings first to last (a range that passes
// CheckStatisticsRange): the scores of the mode (the forecast's over its window, with
// timesDrawn over the whole file) taken by levels, lowNumber to highNumber, until at least
// statisticsSelectionSize numbers or all of them are taken. Nothing on file changes.
std::vector<int> StatisticsSelection(engine::TableEngine& engine, const OpenLottery& openLottery,
                                     StatMode mode, std::int32_t first, std::int32_t last);

} // namespace lottery
