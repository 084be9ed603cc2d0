#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/lottery/OpenLottery.h"
#include "model/wheeling/WheelTickets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

struct CountRange {
    int from = 0;
    int to = 0;
    bool operator==(const CountRange&) const = default;
};

// What a ticket must be to be played; each filter is optional. Low numbers are those up to
// highNumber / 2, as the high/low counts have them; a decade is 0-9, 10-19, ...
struct TicketFilters {
    std::optional<CountRange> sum;
    std::optional<CountRange> odd;
    std::optional<CountRange> low;
    std::optional<int> longestRun;     // of consecutive numbers, at most
    std::optional<int> perDecade;      // numbers of one decade, at most
    std::optional<int> sharedWithPast; // numbers shared with any drawing on file, at most

    bool any() const { return sum || odd || low || longestRun || perDecade || sharedWithPast; }
    bool operator==(const TicketFilters&) const = default;
};

// Numbers 0 to 98 as bits of two words.
using NumberSet = std::array<std::uint64_t, 2>;

// The first numbersDrawn numbers of every drawing on file, for the past-drawing filter; each
// status goes to EngineCheck.
std::vector<NumberSet> PastDrawingSets(engine::TableEngine& engine, const OpenLottery& openLottery);

class TicketFilter {
public:
    // pastDrawings is read only by the past-drawing filter.
    TicketFilter(const TicketFilters& filters, const LotteryParams& params,
                 std::vector<NumberSet> pastDrawings = {});

    bool passes(const Ticket& ticket) const;

private:
    bool sharesTooManyWithThePast(const Ticket& ticket) const;

    TicketFilters m_filters;
    int m_highestLow;
    // For every number, the drawings that hold it as bits: a ticket's numbers are then added up
    // for 64 drawings at a time, rather than each drawing held against each ticket.
    std::size_t m_drawingWords = 0;
    std::vector<std::vector<std::uint64_t>> m_drawingsWith;
};

struct FilteredTickets {
    Tickets kept;
    std::size_t dropped = 0;
};

FilteredTickets FilterTickets(Tickets tickets, const TicketFilter& filter);

} // namespace lottery
