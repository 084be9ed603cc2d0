/*
 * Tests tickets against optional limits and drops those that fail. Past drawings are first packed
 * into number sets, which the filter's constructor turns around into one row of drawing bits per
 * number; the overlap test then adds up those rows for a whole word of drawings at once. The sets
 * must be loaded before the filter is built, because it takes no drawings afterwards.
 */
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

// Number 70 sets bit 6 of word 1. Numbers outside the rows are skipped and a repeated number sets
// its bit again, so the set can hold fewer than count numbers.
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
    // A negative count would become a huge size when cast, so it is raised to 0 first.
    sets.reserve(static_cast<std::size_t>(std::max(openLottery.drawingCount, 0)));
    const auto counted = static_cast<std::size_t>(CountedNumbers(openLottery.numbersDrawn));
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, 1,
                 openLottery.drawingCount, [&](std::int32_t, const DrawRecord& record) {
                     sets.push_back(SetOf(record.numbers.data(), counted));
                     return true;
                 });
    return sets;
}

// The half rounds down, so a highNumber of 49 makes 24 the highest low number. The word count
// rounds up: 65 drawings take two words.
TicketFilter::TicketFilter(const TicketFilters& filters, const LotteryParams& params,
                           std::vector<NumberSet> pastDrawings)
    : m_filters(filters), m_highestLow(params.highNumber / 2),
      m_drawingWords((pastDrawings.size() + 63) / 64) {
    // The table stays empty here, so passes must test sharedWithPast before it calls the overlap
    // test.
    if (!m_filters.sharedWithPast)
        return;
    m_drawingsWith.assign(numberRows, std::vector<std::uint64_t>(m_drawingWords, 0));
    for (std::size_t drawing = 0; drawing < pastDrawings.size(); ++drawing)
        for (std::size_t number = 0; number < numberRows; ++number)
            if (pastDrawings[drawing][number / 64] >> (number % 64) & 1u)
                m_drawingsWith[number][drawing / 64] |= std::uint64_t{1} << (drawing % 64);
}

bool TicketFilter::sharesTooManyWithThePast(const Ticket& ticket) const {
    // A ticket holds at most 7 numbers, so three bit planes count a drawing's shared numbers.
    const int least = *m_filters.sharedWithPast + 1;
    // Only three bits of least are compared below, where 8 would read as 0 and match every
    // drawing.
    if (least > numbersPerRecord)
        return false;
    for (std::size_t word = 0; word < m_drawingWords; ++word) {
        std::uint64_t planes[3] = {0, 0, 0};
        for (const int number : ticket) {
            if (number < 0 || number >= numberRows)
                continue;
            // A ripple-carry addition in 64 columns: a drawing at 3 has planes 1, 1, 0 from the
            // lowest up, and one more shared number carries through to 0, 0, 1, which is 4.
            std::uint64_t carry = m_drawingsWith[static_cast<std::size_t>(number)][word];
            for (std::uint64_t& plane : planes) {
                const std::uint64_t next = plane & carry;
                plane ^= carry;
                carry = next;
            }
        }
        // The drawings whose count is at least `least`, from the highest plane down.
        std::uint64_t above = 0;
        // Every count starts out tied with least. For least 3, binary 011, a count of 4 goes above
        // at the top bit, 3 stays equal to the end, and 2 drops out at the lowest bit.
        std::uint64_t equal = ~std::uint64_t{0};
        for (int bit = 2; bit >= 0; --bit) {
            const std::uint64_t plane = planes[bit];
            if ((least >> bit & 1) == 0) {
                above |= equal & plane;
                equal &= ~plane;
            } else {
                equal &= plane;
            }
        }
        if ((above | equal) != 0)
            return true;
    }
    return false;
}

bool TicketFilter::passes(const Ticket& ticket) const {
    int sum = 0;
    int odd = 0;
    int low = 0;
    std::array<int, 10> decades{};
    for (const int number : ticket) {
        sum += number;
        odd += number % 2;
        low += number <= m_highestLow ? 1 : 0;
        // The clamp keeps the index within the ten decades; 35 counts in decade 3.
        ++decades[static_cast<std::size_t>(std::clamp(number, 0, 98) / 10)];
    }
    if (!Within(m_filters.sum, sum) || !Within(m_filters.odd, odd) || !Within(m_filters.low, low))
        return false;
    if (m_filters.perDecade &&
        *std::max_element(decades.begin(), decades.end()) > *m_filters.perDecade)
        return false;
    if (m_filters.longestRun) {
        // Runs show only in ascending order, and a ticket need not be stored that way. Sorted 5,
        // 6, 7, 12 has a longest run of 3; an equal neighbour starts a new run.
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
    if (m_filters.sharedWithPast && sharesTooManyWithThePast(ticket))
        return false;
    return true;
}

FilteredTickets FilterTickets(Tickets tickets, const TicketFilter& filter) {
    FilteredTickets result;
    const std::size_t before = tickets.size();
    // The kept tickets stay in their order but move up, so a ticket's place in the list can
    // change.
    std::erase_if(tickets, [&](const Ticket& ticket) { return !filter.passes(ticket); });
    result.dropped = before - tickets.size();
    result.kept = std::move(tickets);
    return result;
}

} // namespace lottery
