#include "model/lottery/DrawingChecks.h"

#include <algorithm>

namespace lottery {

NumbersCheck CheckNumbers(const LotteryParams& params, const DrawingNumbers& numbers) {
    const auto end = numbers.begin() + CountedNumbers(params.numbersDrawn);
    if (!std::all_of(numbers.begin(), end, [&params](std::int16_t n) {
            return n >= params.lowNumber && n <= params.highNumber;
        }))
        return NumbersCheck::OutOfRange;
    if (params.duplicatesAllowed == noRepeats) {
        for (auto i = numbers.begin(); i != end; ++i)
            if (std::find(i + 1, end, *i) != end)
                return NumbersCheck::Repeats;
    }
    return NumbersCheck::Passed;
}

std::string NumbersCheckMessage(NumbersCheck check, const LotteryParams& params) {
    switch (check) {
    case NumbersCheck::OutOfRange:
        return "All numbers must be between " + std::to_string(params.lowNumber) + " and " +
               std::to_string(params.highNumber);
    case NumbersCheck::Repeats:
        return "No duplicate numbers are allowed for\nthis lottery...";
    case NumbersCheck::Passed:
        break;
    }
    return {};
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

DrawingNumbers StoredOrder(const LotteryParams& params, DrawingNumbers numbers) {
    if (params.duplicatesAllowed == noRepeats)
        std::sort(numbers.begin(), numbers.begin() + CountedNumbers(params.numbersDrawn));
    return numbers;
}

} // namespace lottery
