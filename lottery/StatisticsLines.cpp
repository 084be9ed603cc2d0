#include "lottery/StatisticsLines.h"

#include <array>
#include <cstdio>

namespace lottery {

std::string StatisticsLine(LineUse use, int number, std::int32_t timesDrawn,
                           std::int32_t drawingsSince, int highNumber) {
    // Room for two 10-digit counts with their signs.
    std::array<char, 96> line{};
    const bool twoDigits = highNumber >= 10;
    int length = 0;
    if (use == LineUse::Screen && twoDigits)
        length = std::snprintf(line.data(), line.size(),
                               " %02d was drawn %03d times but not since %03d drawings ", number,
                               timesDrawn, drawingsSince);
    else if (use == LineUse::Screen)
        length = std::snprintf(line.data(), line.size(),
                               " %d was drawn %03d times but not since %03d drawings ", number,
                               timesDrawn, drawingsSince);
    else if (twoDigits)
        length = std::snprintf(line.data(), line.size(),
                               "%02d was drawn %03d times but not since %03d drawings ", number,
                               timesDrawn, drawingsSince);
    else
        length = std::snprintf(line.data(), line.size(),
                               "%d was drawn %03d times but not since %03d drawings ", number,
                               timesDrawn, drawingsSince);
    return length > 0 ? std::string(line.data(), static_cast<std::size_t>(length)) : std::string();
}

} // namespace lottery
