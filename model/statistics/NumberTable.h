#pragma once

#include "engine/EngineTypes.h"
#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// One number's figures over a range of drawings. A skip is a run of drawings without the
// number: the ones before each appearance (since the one before it, or since the start of the
// range), and the current one after its last appearance.
struct NumberRow {
    int number = 0;
    // Appearances among the first numbersDrawn numbers, a repeat counting each time.
    std::int32_t timesDrawn = 0;
    // timesDrawn as a percentage of the drawings of the range.
    double share = 0.0;
    // drawings x numbersDrawn / numbers of the lottery, and timesDrawn less it.
    double expected = 0.0;
    double deviation = 0.0;
    // The drawings of the range after the last one holding the number, all of them when none
    // does: over the whole file, drawingsSince.
    std::int32_t currentSkip = 0;
    // The mean of the skips before each appearance; 0 for a number never drawn.
    double averageSkip = 0.0;
    // The longest skip, the current one included.
    std::int32_t longestSkip = 0;
    // 0 for a number not drawn in the range.
    engine::EngineDate lastDrawn = 0;
    std::int32_t hotScore = 0;
    std::int32_t forecastScore = 0;
    // The drawings holding the number and their skips added up, which the average comes from.
    std::int32_t appearances = 0;
    std::int64_t skipTotal = 0;
};

struct NumberTable {
    // The drawings read.
    std::int32_t drawings = 0;
    std::vector<NumberRow> rows;
};

// The rows lowNumber to highNumber (kept on the table) over drawings first to last, which
// must be on file; the hot and forecast scores as HotScores and ForecastScores give them over
// that range.
NumberTable CountNumberTable(engine::TableEngine& engine, const OpenLottery& openLottery,
                             std::int32_t first, std::int32_t last);

// The rows of the extra pool over drawings first to last, counting each drawing's extras; the
// hot score is an extra's timesDrawn over the range, the forecast as ExtraForecastScores gives it.
// Empty without an extra pool.
NumberTable CountExtraTable(engine::TableEngine& engine, const OpenLottery& openLottery,
                            std::int32_t first, std::int32_t last);

// The table of drawings first to last - 1 once `drawing` came after them as drawing last:
// counted from the table by that drawing alone (and the forecast's window of a few drawings), as
// CountNumberTable would count it anew.
void AddLatestDrawing(NumberTable& table, engine::TableEngine& engine,
                      const OpenLottery& openLottery, const DrawRecord& drawing, std::int32_t first,
                      std::int32_t last);

enum class NumberColumn {
    Number,
    TimesDrawn,
    Share,
    Expected,
    Deviation,
    CurrentSkip,
    AverageSkip,
    LongestSkip,
    LastDrawn,
    HotScore,
    ForecastScore,
};
inline constexpr int numberColumnCount = 11;

// Sorts by column, ascending or descending; equal values stay in ascending number order either
// way, so a sort never shuffles ties.
void SortNumberRows(std::vector<NumberRow>& rows, NumberColumn column, bool descending);

} // namespace lottery
