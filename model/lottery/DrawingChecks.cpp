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

ExtrasCheck CheckExtras(const LotteryParams& params, const DrawingNumbers& numbers,
                        const ExtraNumbers& extras) {
    const ExtraPool& pool = params.extra;
    const auto end = extras.begin() + CountedExtras(pool);
    if (!std::all_of(extras.begin(), end,
                     [&pool](std::int16_t n) { return n >= pool.low && n <= pool.high; }))
        return ExtrasCheck::OutOfRange;
    for (auto i = extras.begin(); i != end; ++i)
        if (std::find(i + 1, end, *i) != end)
            return ExtrasCheck::Repeats;
    if (pool.fromMainNumbers) {
        const auto mainEnd = numbers.begin() + CountedNumbers(params.numbersDrawn);
        if (std::any_of(extras.begin(), end, [&](std::int16_t n) {
                return std::find(numbers.begin(), mainEnd, n) != mainEnd;
            }))
            return ExtrasCheck::MainNumber;
    }
    return ExtrasCheck::Passed;
}

std::string ExtrasCheckMessage(ExtrasCheck check, const LotteryParams& params) {
    switch (check) {
    case ExtrasCheck::OutOfRange:
        return "All extra numbers must be between " + std::to_string(params.extra.low) + " and " +
               std::to_string(params.extra.high);
    case ExtrasCheck::Repeats:
        return "No extra number may be drawn twice\nin one drawing...";
    case ExtrasCheck::MainNumber:
        return "The bonus number cannot be one of\nthe numbers drawn...";
    case ExtrasCheck::Passed:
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

ExtraNumbers StoredExtras(const LotteryParams& params, ExtraNumbers extras) {
    const int counted = CountedExtras(params.extra);
    std::sort(extras.begin(), extras.begin() + counted);
    std::fill(extras.begin() + counted, extras.end(), std::int16_t{0});
    return extras;
}

} // namespace lottery
