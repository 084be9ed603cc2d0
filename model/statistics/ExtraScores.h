#pragma once

#include "model/lottery/OpenLottery.h"
#include "model/statistics/HotColdScores.h"

#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// The extras' forecast scores over drawings first to last: timesDrawn less their hits in the
// range's latest eleven drawings, 0 for an extra without a hit there. All 0 without an extra pool.
NumberScores ExtraForecastScores(engine::TableEngine& engine, const OpenLottery& openLottery,
                                 std::int32_t first, std::int32_t last);

// The extra numbers the dialog of hot, cold and forecast numbers proposes, as
// StatisticsSelection proposes the main ones: by levels over the extra pool, of the extras'
// appearances in the range (hot), the drawings since their latest one there (cold), or their
// timesDrawn less their hits in the forecast window (forecast). Empty without an extra pool.
std::vector<int> ExtraStatisticsSelection(engine::TableEngine& engine,
                                          const OpenLottery& openLottery, StatMode mode,
                                          std::int32_t first, std::int32_t last);

} // namespace lottery
