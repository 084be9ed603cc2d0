#pragma once

#include <cstdint>
#include <string>

namespace lottery {

// Where a line of the Statistics listing goes: the screen's lines begin with a space, the
// printed page's do not.
enum class LineUse { Screen, PrintedPage };

// The Statistics listing's line of `number`: how many drawings on file hold it and how many
// have passed since it was last drawn. Lotteries reaching 10 write the number in two digits, so
// the sorted list box keeps numeric order; counts take three digits and more where they need
// them.
std::string StatisticsLine(LineUse use, int number, std::int32_t timesDrawn,
                           std::int32_t drawingsSince, int highNumber);

// The line that sets the extra numbers' lines apart from the main numbers' after them.
std::string ExtraNumbersHeading(LineUse use);

} // namespace lottery
