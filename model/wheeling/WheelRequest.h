#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/CoveringDesign.h"

#include <cstdint>

namespace lottery {

// The most tickets a guaranteed wheel may have: a wheel past it would be long to play, and no
// other method lists more. A request whose LeastTickets is above it is refused, and a search
// that finds no wheel within it lists nothing.
inline constexpr std::int64_t maxGuaranteedTickets = 1000;

// Why dialog 152 refuses a request, in the order it checks them.
enum class WheelRequestRefusal {
    None,
    // A lottery whose drawings may repeat a number: "m of the drawn numbers" names no set of
    // numbers there, so no wheel guarantees anything.
    NotDefined,
    // The system count outside what dialog 113 allows any method (the full method's ticket
    // limit aside).
    SystemCountOutOfLimits,
    MoreThanTheLotteryHas,
    // Not 1 <= t <= m <= numbersDrawn.
    GuaranteeOutOfRange,
    // LeastTickets above maxGuaranteedTickets.
    TooManyTickets,
};

// What dialog 152 offers first: twice the numbers drawn (as far as the lottery and the wheels
// go), "3 if 3" or, for three numbers drawn, "2 if 2": wheels of a handful of tickets.
GuaranteedWheelRequest DefaultWheelRequest(const LotteryParams& params);

// The ticket size is the lottery's less the keys, which every ticket holds: the request's system
// count and guarantee are then those of the numbers beside the keys.
WheelRequestRefusal CheckWheelRequest(const LotteryParams& params,
                                      const GuaranteedWheelRequest& request, int keys = 0);

// No wheel of the request has fewer tickets: for "t if t" the Schönheim bound (FewestTickets);
// otherwise, as each ticket covers the same number of m-sets, their count divided by that. 0 for
// a request that is not possible.
std::int64_t LeastTickets(const GuaranteedWheelRequest& request);

} // namespace lottery
