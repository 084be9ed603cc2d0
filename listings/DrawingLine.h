#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace listings {

// One line of the Drawings listing: the date year first (year right-aligned in four places,
// so text order is date order in the sorted list box), then the first numbersDrawn numbers.
// Three-number lotteries, and four-number ones whose numbers stay below 10, right-align the
// numbers in four places; all others zero-pad them to two digits, three spaces apart.
// A numbersDrawn outside 3..7 (a damaged parameter record) is taken as the nearest of them.
std::string FormatDrawingLine(int year, int month, int day,
                              const std::array<std::int16_t, 7>& numbers, int numbersDrawn,
                              int highNumber);

// A drawing's extra numbers after its line, set apart by a "+": "...   43 + 13 ", zero-padded to
// two digits as the numbers are.
void AppendExtras(std::string& line, const std::array<std::int16_t, 2>& extras, int count);

} // namespace listings
