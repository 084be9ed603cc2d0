#pragma once

#include "model/lottery/LotteryFile.h"

#include <array>
#include <cstdint>
#include <string>

namespace lottery {

using DrawingNumbers = std::array<std::int16_t, numbersPerRecord>;

// The checks a drawing's numbers meet before it is stored, whether typed or read from a file,
// in the order they are made; the first that fails decides.
enum class NumbersCheck {
    Passed,
    OutOfRange, // a counted number outside low..high
    Repeats,    // two counted numbers equal in a lottery without repeats
};

NumbersCheck CheckNumbers(const LotteryParams& params, const DrawingNumbers& numbers);

// The message of a failed check, as the Add dialog shows it; empty for Passed.
std::string NumbersCheckMessage(NumbersCheck check, const LotteryParams& params);

// The checks of a drawing's extra numbers, made once its numbers passed theirs.
enum class ExtrasCheck {
    Passed,
    OutOfRange, // an extra outside the extra pool's low..high
    Repeats,    // two extras equal
    MainNumber, // a bonus drawn from the main numbers equal to one of them
};

ExtrasCheck CheckExtras(const LotteryParams& params, const DrawingNumbers& numbers,
                        const ExtraNumbers& extras);

std::string ExtrasCheckMessage(ExtrasCheck check, const LotteryParams& params);

// A dialog's message of several lines as one line, for the import's report and the error output.
std::string OneLine(std::string text);

// The numbers in the order they are stored: ascending in a lottery without repeats, as drawn
// otherwise.
DrawingNumbers StoredOrder(const LotteryParams& params, DrawingNumbers numbers);
// The extras ascending, as the games publish them; those beyond the pool's count 0.
ExtraNumbers StoredExtras(const LotteryParams& params, ExtraNumbers extras);

} // namespace lottery
