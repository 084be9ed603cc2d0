#include "model/statistics/StatisticsRange.h"

namespace lottery {

bool RangeOnFile(std::int32_t drawingCount, std::int32_t first, std::int32_t last) {
    return first >= 1 && first <= last && last <= drawingCount;
}

RangeCheck CheckStatisticsRange(std::int32_t drawingCount, std::int32_t first, std::int32_t last) {
    // 64-bit: the typed values may be anywhere in their 16 bits.
    if (std::int64_t{last} - first + 1 < statisticsMinimum)
        return RangeCheck::TooShort;
    return RangeOnFile(drawingCount, first, last) ? RangeCheck::Ok : RangeCheck::NotOnFile;
}

} // namespace lottery
