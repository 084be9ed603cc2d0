#include "model/wheeling/TicketFilters.h"

#include "model/lottery/ReadDrawings.h"
#include "model/wheeling/BitCount.h"

#include <algorithm>
#include <cstddef>

namespace lottery {

namespace {

bool Within(const std::optional<CountRange>& range, int value) {
    return !range || (value >= range->from && value <= range->to);
}

NumberSet SetOf(const std::int16_t* numbers, std::size_t count) {
    NumberSet set{};
    for (std::size_t i = 0; i < count; ++i) {
        const int number = numbers[i];
        if (number >= 0 && number < numberRows)
            set[static_cast<std::size_t>(number / 64)] |= std::uint64_t{1} << (number % 64);
    }
    return set;
}

} // namespace

std::vector<NumberSet> PastDrawingSets(engine::TableEngine& engine,
                                       const OpenLottery& openLottery) {
    std::vector<NumberSet> sets;
    sets.reserve(static_cast<std::size_t>(std::max(openLottery.drawingCount, 0)));
    const auto counted = static_cast<std::size_t>(CountedNumbers(openLottery.numbersDrawn));
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, 1,
                 openLottery.drawingCount, [&](std::int32_t, const DrawRecord& record) {
                     sets.push_back(SetOf(record.numbers.data(), counted));
                     return true;
                 });
    return sets;
}

TicketFilter::TicketFilter(const TicketFilters& filters, const LotteryParams& params,
                           std::vector<NumberSet> pastDrawings)
    : m_filters(filters), m_highestLow(params.highNumber / 2),
      m_pastDrawings(std::move(pastDrawings)) {}

bool TicketFilter::passes(const Ticket& ticket) const {
    int sum = 0;
    int odd = 0;
    int low = 0;
    std::array<int, 10> decades{};
    for (const int number : ticket) {
        sum += number;
        odd += number % 2;
        low += number <= m_highestLow ? 1 : 0;
        ++decades[static_cast<std::size_t>(std::clamp(number, 0, 98) / 10)];
    }
    if (!Within(m_filters.sum, sum) || !Within(m_filters.odd, odd) || !Within(m_filters.low, low))
        return false;
    if (m_filters.perDecade &&
        *std::max_element(decades.begin(), decades.end()) > *m_filters.perDecade)
        return false;
    if (m_filters.longestRun) {
        Ticket sorted = ticket;
        std::sort(sorted.begin(), sorted.end());
        int run = sorted.empty() ? 0 : 1;
        int longest = run;
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            run = sorted[i] == sorted[i - 1] + 1 ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        if (longest > *m_filters.longestRun)
            return false;
    }
    if (m_filters.sharedWithPast) {
        std::array<std::int16_t, numbersPerRecord + 1> numbers{};
        const std::size_t count = std::min(ticket.size(), numbers.size());
        for (std::size_t i = 0; i < count; ++i)
            numbers[i] = static_cast<std::int16_t>(ticket[i]);
        const NumberSet held = SetOf(numbers.data(), count);
        const int most = *m_filters.sharedWithPast;
        for (const NumberSet& drawing : m_pastDrawings)
            if (CountBits(held[0] & drawing[0]) + CountBits(held[1] & drawing[1]) > most)
                return false;
    }
    return true;
}

FilteredTickets FilterTickets(Tickets tickets, const TicketFilter& filter) {
    FilteredTickets result;
    const std::size_t before = tickets.size();
    std::erase_if(tickets, [&](const Ticket& ticket) { return !filter.passes(ticket); });
    result.dropped = before - tickets.size();
    result.kept = std::move(tickets);
    return result;
}

} // namespace lottery
