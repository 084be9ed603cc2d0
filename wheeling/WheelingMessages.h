#pragma once

namespace wheeling {

// Where a drawing may repeat a number, "m of the drawn numbers" names no set of numbers, so no
// wheel there guarantees anything.
inline constexpr const char* guaranteeNotDefined =
    "A guarantee is not defined for a lottery\nwhose drawings may repeat a number.";

} // namespace wheeling
