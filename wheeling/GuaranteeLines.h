#pragma once

#include "model/wheeling/WheelGuarantee.h"

#include <cstddef>
#include <string>

namespace wheeling {

// "3 if 5": some ticket holds at least 3 whenever 5 of the drawn numbers are system numbers.
std::string GuaranteeText(int guaranteed, int drawnAmong);

// A line of dialog 151, its columns apart by tabs: the guarantee, the m-sets, and those some
// ticket holds t + 1 or more of with their share, "3 if 5\t792\t306 (38.6%)". Where t = m no
// ticket can hold more, and the last column is "-".
std::string GuaranteeLineText(const lottery::GuaranteeLine& line);

// The sentence above the lines: what the listed wheel is and how its guarantee reads.
std::string GuaranteeSummaryText(std::size_t tickets, std::size_t systemCount);
// The same for a wheel with keys ("keys 07-12"), its guarantee that of the numbers beside them.
std::string GuaranteeSummaryText(std::size_t tickets, std::size_t systemCount,
                                 const std::string& keys);

} // namespace wheeling
