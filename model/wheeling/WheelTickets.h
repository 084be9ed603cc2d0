#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/WheelRanking.h"

#include <cstdint>
#include <vector>

namespace lottery {

// The values are those the toolbar's wheeling combo box carries as item data.
enum class WheelMode : std::int16_t {
    OneTicket = 0,
    ShortMethod = 1,
    FullMethod = 2,
    BestBets = 3,
    // Built by the covering-design search (lottery/CoveringDesign), not by GenerateTickets.
    GuaranteedWheel = 4
};

// A ticket's numbers in the order they were generated; its number is its place in the wheel,
// counted from 1.
using Ticket = std::vector<int>;
using Tickets = std::vector<Ticket>;

// The largest wheels the full and the short method may list.
inline constexpr std::int64_t maxFullTickets = 950;
inline constexpr std::int64_t maxShortTickets = 1000;
inline constexpr int maxSystemCount = 20;

// n choose k, 0 where k is not 0 to n. Exact; a count past the 64-bit range gives the largest
// 64-bit value.
std::int64_t Choose(int n, int k);

// Tickets of the full method over systemCount numbers: combinations of numbersDrawn of them,
// or with repeats allowed every ordered tuple. Exact; a count past the 64-bit range gives the
// largest 64-bit value.
std::int64_t FullTicketCount(const LotteryParams& params, int systemCount);

// How many system numbers the Best Bets design of the lottery plays.
int BestBetsSystemCount(const LotteryParams& params);

// The system count dialog 113 starts with for the full or the short method.
int DefaultSystemCount(const LotteryParams& params, WheelMode mode);

enum class SystemCountRefusal {
    None,
    // Too few to wheel, or more than 20, or a wheel past its method's largest.
    OutOfLimits,
    // More numbers than the lottery has: the ranking cannot supply them.
    MoreThanTheLotteryHas,
};

// With keys the method wheels systemCount - keys numbers into numbersDrawn - keys places, and
// its limits are those of that smaller wheel.
SystemCountRefusal CheckSystemCount(const LotteryParams& params, WheelMode mode, int systemCount,
                                    int keys = 0);

// The tickets of the method over the numbers chosen (their count is the wheel's system count),
// in generation order. The short method keeps every shortStep-th ticket of the full method,
// beginning with the second. One Ticket plays the best-ranked numbers. The full and the short
// method walk the whole full wheel: give them a system count that CheckSystemCount accepts.
// Keys (some of the chosen numbers) open every ticket of the full and the short method, which
// wheel the other chosen numbers into the places left; the fixed designs take no keys.
Tickets GenerateTickets(WheelMode mode, const LotteryParams& params, const SystemNumbers& numbers,
                        int shortStep, const std::vector<int>& keys = {});

} // namespace lottery
