#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/lottery/OpenLottery.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {
class TableEngine;
}

namespace lottery {

// The numbers a user compares against the drawings; those beyond numbersDrawn take no part.
using TypedNumbers = std::array<std::int16_t, numbersPerRecord>;

// Why a comparison cannot run. Checked in this order, each later one overriding: numbers
// outside lowNumber..highNumber, then (lotteries without repeats, numbers in range) a number
// typed twice, then a range of drawings not on file. So a bad range wins over bad numbers, and
// numbers out of range win over repeats.
enum class CompareCheck { Ok, Repeats, OutOfRange, RangeNotOnFile };

// The numbers' part of that check, also the ticket check's: OutOfRange, else (where
// repeatsRefused) Repeats, else Ok. `at` is the first number outside the range, or the first
// that repeats one before it, for the dialog to put the cursor there.
struct TypedNumbersCheck {
    CompareCheck check = CompareCheck::Ok;
    std::size_t at = 0;
};
TypedNumbersCheck CheckTypedNumbers(const OpenLottery& openLottery, const TypedNumbers& typed,
                                    bool repeatsRefused);

CompareCheck CheckCompareInput(const OpenLottery& openLottery, std::int32_t first,
                               std::int32_t last, const TypedNumbers& typed);

enum class Matching { AnyOrder, ByPosition };

// Matches of the typed numbers in one drawing, over the first numbersDrawn of both. In any
// order every equal pair counts, so repeated numbers can count more than once (1, 3, 3 against
// 3, 1, 3 is 5); by position only equal numbers at the same place count.
int CountMatches(const TypedNumbers& typed, const TypedNumbers& drawn, int numbersDrawn,
                 Matching matching);

// hits[m]: the drawings compared that had m matches. A drawing with more than 7 (only with
// repeats) is counted nowhere.
using MatchCounts = std::array<std::int32_t, numbersPerRecord + 1>;

// Called with the counts so far after each drawing compared.
using CompareProgress = std::function<void(const MatchCounts& hits)>;

// Compares the typed numbers with drawings first to last, in table order.
MatchCounts CompareWithDrawings(engine::TableEngine& engine, const OpenLottery& openLottery,
                                std::int32_t first, std::int32_t last, const TypedNumbers& typed,
                                Matching matching, const CompareProgress& progress = {});

} // namespace lottery
