/*
 * Counts, limits and generates the tickets of the wheeling methods. The full and the short method
 * share one walk over positions, and the short one keeps only some of its stops; Best Bets reads
 * its positions from fixed tables. Positions become lottery numbers only when a ticket is put
 * together. The walk has no limit of its own, so the system count has to be checked before tickets
 * are generated.
 */
#include "model/wheeling/WheelTickets.h"

#include "model/wheeling/OwnNumbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>

namespace lottery {

namespace {

// Counts too large to represent are given as this value, which still compares as above every
// ticket limit.
constexpr std::int64_t countLimit = std::numeric_limits<std::int64_t>::max();

bool RepeatsAllowed(const LotteryParams& params) {
    return params.duplicatesAllowed == repeatsAllowed;
}

int NumberCount(const LotteryParams& params) {
    return std::max(params.highNumber - params.lowNumber + 1, 0);
}

// Positions in the system numbers (from 1), each design in the order its numbers are stored.
using Design = std::vector<std::vector<int>>;

// The table is indexed by the counted numbers less 3, so the count must be 3 to 7. The designs are
// static, which keeps the returned reference valid.
const Design& BestBetsDesign(int numbersDrawn) {
    static const std::array<Design, 5> designs{{
        {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}},
        {{1, 2, 3, 4}, {1, 2, 3, 5}, {1, 2, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}},
        {{1, 2, 4, 6, 9}, {1, 3, 5, 7, 10}, {2, 3, 6, 8, 10}, {4, 5, 7, 8, 9}},
        {{1, 2, 3, 5, 9, 11}, {1, 3, 6, 7, 10, 11}, {2, 4, 6, 8, 9, 12}, {4, 5, 7, 8, 10, 12}},
        {{1, 2, 3, 4, 5, 6, 7},
         {8, 9, 10, 11, 12, 13, 14},
         {1, 3, 4, 8, 11, 13, 14},
         {2, 5, 7, 6, 10, 12, 9}},
    }};
    return designs[static_cast<std::size_t>(CountedNumbers(numbersDrawn) - 3)];
}

// Visits the full method's positions (from 0) in its order: combinations in lexicographic
// order, or with repeats every tuple with the first position slowest.
void VisitFullWheel(int numbersDrawn, bool repeats, int systemCount,
                    const std::function<void(const std::vector<int>&)>& visit) {
    const int size = numbersDrawn;
    if (systemCount < 1 || (!repeats && systemCount < size))
        return;
    std::vector<int> positions(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        positions[static_cast<std::size_t>(i)] = repeats ? 0 : i;
    for (;;) {
        visit(positions);
        // Works like an odometer: the rightmost place that can still rise is found, raised by one,
        // and the places after it are reset.
        int turn = size - 1;
        while (turn >= 0) {
            // Without repeats a place must leave room for the higher positions after it: with 5
            // positions and 3 places the first stops at 2, and the last combination is 2, 3, 4.
            const int highest = repeats ? systemCount - 1 : systemCount - size + turn;
            if (positions[static_cast<std::size_t>(turn)] < highest)
                break;
            --turn;
        }
        if (turn < 0)
            return;
        ++positions[static_cast<std::size_t>(turn)];
        // The places to the right restart at their lowest values, so 0, 3, 4 is followed by 1, 2,
        // 3; with repeats they return to 0.
        for (int i = turn + 1; i < size; ++i)
            positions[static_cast<std::size_t>(i)] =
                repeats ? 0 : positions[static_cast<std::size_t>(i - 1)] + 1;
    }
}

} // namespace

std::int64_t Choose(int n, int k) {
    if (n < 0 || k < 0 || k > n)
        return 0;
    std::int64_t count = 1;
    // C(n, i + 1) = C(n, i) * (n - i) / (i + 1) is exact at every step.
    for (int i = 0; i < k; ++i) {
        // Tested before multiplying, because signed overflow is undefined. The divisor is at least
        // 1, as i stays below k and k is at most n.
        if (count > countLimit / (n - i))
            return countLimit;
        count = count * (n - i) / (i + 1);
    }
    return count;
}

// With repeats each place can take any of the numbers, so 10 numbers in 3 places make 1000
// tickets; without them the same wheel has 120.
std::int64_t FullTicketCount(const LotteryParams& params, int systemCount) {
    const int drawn = CountedNumbers(params.numbersDrawn);
    if (systemCount < 0)
        return 0;
    if (!RepeatsAllowed(params))
        return Choose(systemCount, drawn);
    const std::int64_t k = systemCount;
    std::int64_t count = 1;
    for (int i = 0; i < drawn; ++i) {
        // Zero numbers must skip the division; the product then becomes 0.
        if (k != 0 && count > countLimit / k)
            return countLimit;
        count *= k;
    }
    return count;
}

// Each entry is the highest position used by the design at the same index in BestBetsDesign, so
// the two tables must change together.
int BestBetsSystemCount(const LotteryParams& params) {
    static constexpr std::array<int, 5> counts{4, 5, 10, 12, 14};
    return counts[static_cast<std::size_t>(CountedNumbers(params.numbersDrawn) - 3)];
}

// Two with repeats, or one more than the numbers drawn without, is the least CheckSystemCount
// accepts when there are no keys. The short method starts one higher.
int DefaultSystemCount(const LotteryParams& params, WheelMode mode) {
    if (RepeatsAllowed(params))
        return 2;
    const int drawn = CountedNumbers(params.numbersDrawn);
    return mode == WheelMode::ShortMethod ? drawn + 2 : drawn + 1;
}

SystemCountRefusal CheckSystemCount(const LotteryParams& params, WheelMode mode, int systemCount,
                                    int keys) {
    const int drawn = CountedNumbers(params.numbersDrawn) - keys;
    const int wheeled = systemCount - keys;
    const bool repeats = RepeatsAllowed(params);
    const std::int64_t full = repeats ? FullTicketCount(params, wheeled) : Choose(wheeled, drawn);
    // The order of the terms matters: a wheeled count of 0 or less is caught by the least-count
    // tests before full is divided by it. For 6 numbers drawn, the full method accepts 12 numbers
    // with 924 tickets and refuses 13 with 1716.
    const bool outOfLimits = systemCount > maxSystemCount || (!repeats && wheeled < drawn + 1) ||
                             (repeats && wheeled < 2) ||
                             (mode == WheelMode::FullMethod && full > maxFullTickets) ||
                             (mode == WheelMode::ShortMethod && full / wheeled > maxShortTickets);
    if (outOfLimits)
        return SystemCountRefusal::OutOfLimits;
    // A count that also breaks a limit has already been reported as OutOfLimits.
    if (systemCount > NumberCount(params))
        return SystemCountRefusal::MoreThanTheLotteryHas;
    return SystemCountRefusal::None;
}

Tickets GenerateTickets(WheelMode mode, const LotteryParams& params, const SystemNumbers& numbers,
                        int shortStep, const std::vector<int>& keys) {
    // Keys that are not among the chosen numbers are passed over and take no place in the ticket.
    // For the other methods held stays empty.
    std::vector<int> held;
    if (mode == WheelMode::FullMethod || mode == WheelMode::ShortMethod)
        for (const int key : keys)
            if (std::find(numbers.chosen.begin(), numbers.chosen.end(), key) !=
                numbers.chosen.end())
                held.push_back(key);
    const std::vector<int> chosen = NumbersBesideKeys(numbers.chosen, held);
    // Each held key takes up one place: 10 chosen numbers with 2 keys and 6 drawn leave 8 numbers
    // for 4 places, or 70 tickets without repeats.
    const int drawn = CountedNumbers(params.numbersDrawn) - static_cast<int>(held.size());
    const int systemCount = static_cast<int>(chosen.size());
    // The keys come first and the wheeled numbers follow, so a ticket need not be in ascending
    // order.
    const auto TicketAt = [&held](const std::vector<int>& positions, const std::vector<int>& from) {
        Ticket ticket = held;
        for (const int position : positions)
            ticket.push_back(from[static_cast<std::size_t>(position)]);
        return ticket;
    };
    Tickets tickets;
    switch (mode) {
    case WheelMode::OneTicket: {
        if (numbers.ranked.empty())
            break;
        Ticket ticket;
        // Reads ranked rather than chosen, which is sorted and no longer shows which numbers are
        // best. A ranking shorter than the ticket starts again from its top.
        for (std::size_t i = 0; i < static_cast<std::size_t>(drawn); ++i)
            ticket.push_back(numbers.ranked[i % numbers.ranked.size()]);
        tickets.push_back(ticket);
        break;
    }
    case WheelMode::FullMethod:
        VisitFullWheel(drawn, RepeatsAllowed(params), systemCount,
                       [&](const std::vector<int>& positions) {
                           tickets.push_back(TicketAt(positions, chosen));
                       });
        break;
    case WheelMode::ShortMethod: {
        // A step below 1 is raised to 1, as a zero step would divide by zero in the remainder
        // below.
        const std::int64_t step = std::max(shortStep, 1);
        std::int64_t position = 0;
        VisitFullWheel(drawn, RepeatsAllowed(params), systemCount,
                       [&](const std::vector<int>& positions) {
                           ++position;
                           // Positions count from 1 here, so a step of 3 keeps tickets 2, 5, 8 and
                           // so on; the first is left out at every step.
                           if (position >= 2 && (position - 2) % step == 0)
                               tickets.push_back(TicketAt(positions, chosen));
                       });
        break;
    }
    case WheelMode::BestBets: {
        const Design& design = BestBetsDesign(drawn);
        // With fewer numbers the design's highest positions would read past the end of chosen, so
        // no tickets are made.
        if (systemCount < BestBetsSystemCount(params))
            break;
        for (const std::vector<int>& places : design) {
            Ticket ticket;
            for (const int place : places)
                ticket.push_back(chosen[static_cast<std::size_t>(place - 1)]);
            tickets.push_back(ticket);
        }
        break;
    }
    case WheelMode::GuaranteedWheel:
        break;
    }
    return tickets;
}

} // namespace lottery
