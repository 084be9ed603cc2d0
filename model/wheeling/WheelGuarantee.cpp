/*
 * Works out exactly what a set of tickets guarantees, by finding the best match for every set of
 * system positions up to the largest size asked. Tickets become position masks, the masks fill a
 * table indexed by set, and the table is tallied by set size and match. The smallest match that
 * occurs for a size is its guarantee. Time and memory double with each further system number,
 * hence the limit on their count.
 */
#include "model/wheeling/WheelGuarantee.h"

#include "model/lottery/OpenLottery.h"
#include "model/wheeling/BitCount.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace lottery {

// System numbers 5, 9, 14 get bits 1, 2 and 4, so a ticket of 14, 5, 30 becomes 5. The entry for
// 30 is zero and adds nothing.
std::vector<PositionMask> TicketMasks(const std::vector<std::int16_t>& systemNumbers,
                                      const std::vector<TicketNumbers>& tickets) {
    std::array<PositionMask, numberRows> bitOf{};
    const std::size_t count = std::min<std::size_t>(systemNumbers.size(), maxSystemCount);
    for (std::size_t position = 0; position < count; ++position) {
        const int number = systemNumbers[position];
        if (number >= 0 && number < numberRows)
            bitOf[static_cast<std::size_t>(number)] = PositionMask{1} << position;
    }
    std::vector<PositionMask> masks;
    masks.reserve(tickets.size());
    for (const TicketNumbers& ticket : tickets) {
        PositionMask mask = 0;
        for (const std::int16_t number : ticket) {
            if (number >= 0 && number < numberRows)
                mask |= bitOf[static_cast<std::size_t>(number)];
        }
        masks.push_back(mask);
    }
    return masks;
}

std::vector<GuaranteeLine> PositionGuarantee(const std::vector<PositionMask>& tickets,
                                             int systemCount, int largestM) {
    std::vector<GuaranteeLine> lines;
    // This bounds both the shift and the table, which at 20 positions has 1,048,576 entries.
    if (systemCount < 0 || systemCount > maxSystemCount)
        return lines;
    largestM = std::clamp(largestM, 0, systemCount);
    const PositionMask all = (PositionMask{1} << systemCount) - 1;
    // best[set]: the largest match of a set of at most largestM positions with any ticket.
    // A set some ticket holds whole matches it in all its numbers; for any other set, the best
    // ticket misses one of its numbers and matches the set without it just as well, so the
    // sets are worked out from their subsets, smallest masks first.
    std::vector<std::uint8_t> best(std::size_t{1} << systemCount, 0);
    for (const PositionMask ticket : tickets) {
        // Bits past systemCount are cut off, as they would index beyond the table.
        const PositionMask held = ticket & all;
        // Subtracting 1 and masking visits each non-empty subset once, in falling order: 101 leads
        // to 100, then 001, then 0, which ends the loop.
        for (PositionMask part = held; part != 0; part = (part - 1) & held) {
            const int size = CountBits(part);
            if (size <= largestM)
                best[part] = static_cast<std::uint8_t>(size);
        }
    }
    const auto rows = static_cast<std::size_t>(largestM) + 1;
    std::vector<std::vector<std::int64_t>> setsByMatch(rows, std::vector<std::int64_t>(rows, 0));
    // Taking a number out of a set gives a smaller mask, so rising order ensures that the entries
    // read below are final.
    for (PositionMask set = 1; set <= all; ++set) {
        const int size = CountBits(set);
        if (size > largestM)
            continue;
        std::uint8_t& match = best[set];
        if (match != size) {
            // Each pass leaves out the lowest remaining number. The loop stops early at size - 1,
            // the most a set can match when no ticket holds it whole. With the single ticket 011,
            // set 111 reaches 2 through its subset 011.
            for (PositionMask rest = set; rest != 0 && match + 1 < size; rest &= rest - 1)
                match = std::max(match, best[set & ~(rest & (~rest + 1))]);
        }
        ++setsByMatch[static_cast<std::size_t>(size)][match];
    }
    for (std::size_t m = 1; m < rows; ++m) {
        const std::vector<std::int64_t>& counts = setsByMatch[m];
        // A non-zero entry exists because m is at most systemCount. For three positions and the
        // single ticket 011, the pairs match 2, 1 and 1: least is 1, sets is 3 and setsAbove is 1.
        const auto least = static_cast<std::size_t>(
            std::find_if(counts.begin(), counts.end(), [](std::int64_t n) { return n != 0; }) -
            counts.begin());
        GuaranteeLine line;
        line.drawnAmong = static_cast<int>(m);
        line.guaranteed = static_cast<int>(least);
        for (const std::int64_t n : counts)
            line.sets += n;
        line.setsAbove = line.sets - counts[least];
        lines.push_back(line);
    }
    return lines;
}

GuaranteeReport WheelGuarantee(const std::vector<std::int16_t>& systemNumbers,
                               const std::vector<TicketNumbers>& tickets,
                               const LotteryParams& params) {
    if (params.duplicatesAllowed == repeatsAllowed)
        return {GuaranteeStatus::NotDefined, {}};
    // Tested before the masks are made, since TicketMasks would pass over the surplus numbers and
    // PositionGuarantee would give no lines under a Computed status.
    if (systemNumbers.size() > maxSystemCount)
        return {GuaranteeStatus::TooManyNumbers, {}};
    return {GuaranteeStatus::Computed, PositionGuarantee(TicketMasks(systemNumbers, tickets),
                                                         static_cast<int>(systemNumbers.size()),
                                                         CountedNumbers(params.numbersDrawn))};
}

} // namespace lottery
