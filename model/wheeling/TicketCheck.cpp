#include "model/wheeling/TicketCheck.h"

#include "model/lottery/ReadDrawings.h"
#include "model/wheeling/BitCount.h"

#include <algorithm>
#include <cstddef>

namespace lottery {

TicketChecker::TicketChecker(const std::vector<TicketNumbers>& tickets, const LotteryParams& params)
    : m_counted(CountedNumbers(params.numbersDrawn)),
      m_repeats(params.duplicatesAllowed == repeatsAllowed) {
    for (const TicketNumbers& ticket : tickets) {
        const std::size_t count = std::min(ticket.size(), static_cast<std::size_t>(m_counted));
        if (!m_repeats) {
            m_ticketMasks.push_back(maskOf(ticket.data(), count));
            continue;
        }
        std::array<std::uint8_t, numberRows> copies{};
        std::vector<NumberCopy>& numbers = m_ticketCopies.emplace_back();
        for (std::size_t i = 0; i < count; ++i) {
            const int number = ticket[i];
            if (number >= 0 && number < numberRows)
                numbers.push_back({ticket[i], ++copies[static_cast<std::size_t>(number)]});
        }
    }
}

TicketChecker::NumberMask TicketChecker::maskOf(const std::int16_t* numbers, std::size_t count) {
    NumberMask mask{};
    for (std::size_t i = 0; i < count; ++i) {
        const int number = numbers[i];
        if (number >= 0 && number < numberRows)
            mask[static_cast<std::size_t>(number / 64)] |= std::uint64_t{1} << (number % 64);
    }
    return mask;
}

MatchCounts TicketChecker::check(const DrawRecord& drawing) const {
    MatchCounts counts{};
    const auto counted = static_cast<std::size_t>(m_counted);
    if (!m_repeats) {
        const NumberMask drawn = maskOf(drawing.numbers.data(), counted);
        for (const NumberMask& ticket : m_ticketMasks)
            ++counts[static_cast<std::size_t>(CountBits(ticket[0] & drawn[0]) +
                                              CountBits(ticket[1] & drawn[1]))];
        return counts;
    }
    std::array<std::uint8_t, numberRows> timesDrawn{};
    for (std::size_t i = 0; i < counted; ++i) {
        const int number = drawing.numbers[i];
        if (number >= 0 && number < numberRows)
            ++timesDrawn[static_cast<std::size_t>(number)];
    }
    for (const std::vector<NumberCopy>& ticket : m_ticketCopies) {
        std::size_t matches = 0;
        for (const NumberCopy& held : ticket)
            matches += timesDrawn[static_cast<std::size_t>(held.number)] >= held.copy ? 1u : 0u;
        ++counts[matches];
    }
    return counts;
}

TicketCheckReport CheckTickets(engine::TableEngine& engine, const OpenLottery& openLottery,
                               const std::vector<TicketNumbers>& tickets, std::int32_t first,
                               std::int32_t last) {
    TicketCheckReport report;
    const TicketChecker checker(tickets, openLottery.params());
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t drawing, const DrawRecord& record) {
                     const MatchCounts counts = checker.check(record);
                     report.drawings.push_back({drawing, record.date, counts});
                     for (std::size_t i = 0; i < counts.size(); ++i)
                         report.total[i] += counts[i];
                     return true;
                 });
    return report;
}

} // namespace lottery
