#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/WheelTickets.h"

#include <cstdint>
#include <vector>

namespace lottery {

// A ticket as the wheels list it: its lottery numbers, or, for a wheel being built, its
// positions 1..K in the system numbers.
using TicketNumbers = std::vector<std::int16_t>;

// A set of at most maxSystemCount system numbers (WheelTickets.h, the one limit of every wheel)
// fits a 32-bit mask, bit i - 1 standing for position i.
using PositionMask = std::uint32_t;

// "t if m": when m of the drawn numbers are among the K system numbers, some ticket holds at
// least t of them, whichever m they are.
struct GuaranteeLine {
    int drawnAmong = 0; // m
    int guaranteed = 0; // t
    // The m-sets of system numbers, and those of them some ticket holds t + 1 or more of.
    std::int64_t sets = 0;
    std::int64_t setsAbove = 0;
};

enum class GuaranteeStatus {
    Computed,
    // A drawing may repeat a number, so "m of the drawn numbers" names no set of numbers.
    NotDefined,
    // More system numbers than a wheel can have.
    TooManyNumbers,
};

struct GuaranteeReport {
    GuaranteeStatus status = GuaranteeStatus::Computed;
    // One line for every m from 1 to numbersDrawn (at most K), m ascending.
    std::vector<GuaranteeLine> lines;
};

// The guarantee of `tickets` over the ascending `systemNumbers`, computed exactly over every
// set of system numbers. Numbers of a ticket that are not system numbers can match none of
// them and are passed over.
GuaranteeReport WheelGuarantee(const std::vector<std::int16_t>& systemNumbers,
                               const std::vector<TicketNumbers>& tickets,
                               const LotteryParams& params);

// The same over tickets given as masks of positions of K <= maxSystemCount system numbers, for
// every m from 1 to largestM <= K.
std::vector<GuaranteeLine> PositionGuarantee(const std::vector<PositionMask>& tickets,
                                             int systemCount, int largestM);

// Each ticket's system numbers as a mask of their positions in the ascending `systemNumbers`.
std::vector<PositionMask> TicketMasks(const std::vector<std::int16_t>& systemNumbers,
                                      const std::vector<TicketNumbers>& tickets);

} // namespace lottery
