#include "statistics/StatisticsLines.h"

#include <array>
#include <cstdio>

namespace lottery {

std::string StatisticsLine(LineUse use, int number, std::int32_t timesDrawn,
                           std::int32_t drawingsSince, int highNumber) {
    // Room for two 10-digit counts with their signs.
    std::array<char, 96> line{};
    const int length = std::snprintf(line.data(), line.size(),
                                     "%s%0*d was drawn %03d times but not since %03d drawings ",
                                     use == LineUse::Screen ? " " : "", highNumber >= 10 ? 2 : 1,
                                     number, timesDrawn, drawingsSince);
    return length > 0 ? std::string(line.data(), static_cast<std::size_t>(length)) : std::string();
}

std::string ExtraNumbersHeading(LineUse use) {
    return use == LineUse::Screen ? " Extra numbers:" : "Extra numbers:";
}

} // namespace lottery
