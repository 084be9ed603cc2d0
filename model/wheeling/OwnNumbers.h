#pragma once

#include "model/lottery/LotteryFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lottery {

// Which numbers a wheel plays: the best-ranked ones, or the player's own with the keys every
// ticket holds. The keys are some of the own numbers; the wheel is built over the others.
struct WheelNumberChoice {
    bool own = false;
    std::vector<int> numbers; // ascending
    std::vector<int> keys;    // ascending, among numbers
};

enum class NumberListRefusal {
    None,
    NotANumber,
    OutOfRange,
    Repeated,
    TooMany,
};

struct NumberListReading {
    NumberListRefusal refusal = NumberListRefusal::None;
    std::vector<int> numbers; // ascending once read
};

// Numbers typed with blanks or commas between them, each in the lottery's range and typed once,
// at most `most` of them.
NumberListReading ReadNumberList(std::string_view text, const LotteryParams& params,
                                 std::size_t most);

// "3 11 19": as ReadNumberList reads it back.
std::string NumberListText(const std::vector<int>& numbers);

enum class KeyRefusal {
    None,
    NotAmongNumbers,
    TooMany, // more than numbersDrawn - 1: a ticket needs a place for the wheeled numbers
    RepeatsAllowed,
};

KeyRefusal CheckKeys(const LotteryParams& params, const std::vector<int>& numbers,
                     const std::vector<int>& keys);

// The numbers without the keys: those the wheel is built over.
std::vector<int> NumbersBesideKeys(const std::vector<int>& numbers, const std::vector<int>& keys);

} // namespace lottery
