#pragma once

#include <cstdint>

namespace lottery {

// The statistics dialogs refuse to work on fewer drawings than this, on file and in a range.
inline constexpr std::int32_t statisticsMinimum = 10;

// Drawings first to last are all on file: 1 <= first <= last <= drawingCount.
bool RangeOnFile(std::int32_t drawingCount, std::int32_t first, std::int32_t last);

// Why the hot, cold and forecast numbers cannot be computed over drawings first to last. The
// length is checked after the range and wins: a range both off the file and shorter than
// statisticsMinimum drawings is TooShort.
enum class RangeCheck { Ok, NotOnFile, TooShort };
RangeCheck CheckStatisticsRange(std::int32_t drawingCount, std::int32_t first, std::int32_t last);

} // namespace lottery
