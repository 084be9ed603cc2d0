#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/lottery/OpenLottery.h"
#include "model/wheeling/WheelGuarantee.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

// How many tickets matched 0, 1, ... 7 numbers of a drawing.
using MatchCounts = std::array<std::int32_t, numbersPerRecord + 1>;

struct DrawingMatches {
    std::int32_t drawing = 0; // 1-based, oldest first; 0 for numbers typed in its place
    engine::EngineDate date = 0;
    MatchCounts tickets{};
};

struct TicketCheckReport {
    std::vector<DrawingMatches> drawings; // in the order checked
    MatchCounts total{};                  // over all of them
};

// Counts the matches of every ticket with a drawing's first numbersDrawn numbers, in any order:
// the numbers the two have in common, a number held twice by both counting twice. So a ticket
// matches at most numbersDrawn numbers, with repeats too, and every ticket is counted once.
class TicketChecker {
public:
    TicketChecker(const std::vector<TicketNumbers>& tickets, const LotteryParams& params);

    // Numbers typed in place of a drawing come as a record of their own.
    MatchCounts check(const DrawRecord& drawing) const;

private:
    // Numbers 0 to 98 as bits of two words.
    using NumberMask = std::array<std::uint64_t, 2>;
    static NumberMask maskOf(const std::int16_t* numbers, std::size_t count);

    // A ticket's number with how many times it occurred on the ticket up to here: that copy
    // matches when the drawing holds the number at least as often.
    struct NumberCopy {
        std::int16_t number;
        std::uint8_t copy;
    };

    int m_counted;
    bool m_repeats;
    std::vector<NumberMask> m_ticketMasks;
    std::vector<std::vector<NumberCopy>> m_ticketCopies;
};

// Checks the tickets against drawings first to last of the open lottery, read in table order;
// every status goes to EngineCheck, and a drawing that does not read is left out.
TicketCheckReport CheckTickets(engine::TableEngine& engine, const OpenLottery& openLottery,
                               const std::vector<TicketNumbers>& tickets, std::int32_t first,
                               std::int32_t last);

} // namespace lottery
