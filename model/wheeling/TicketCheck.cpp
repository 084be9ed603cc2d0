#include "model/wheeling/TicketCheck.h"

#include "model/lottery/DrawingBlocks.h"

#include <cstddef>

namespace lottery {

TicketCheckReport CheckTickets(engine::TableEngine& engine, const OpenLottery& openLottery,
                               const std::vector<TicketNumbers>& tickets, std::int32_t first,
                               std::int32_t last) {
    TicketCheckReport report;
    const TicketChecker checker(tickets, openLottery.params());
    DrawingBlockReader reader(engine, openLottery, first, last, ReadOrder::OldestFirst, true);
    report.drawings.reserve(static_cast<std::size_t>(reader.onFile()));
    DrawingBlock block;
    while (reader.next(block)) {
        for (std::int32_t i = 0; i < block.count; ++i) {
            const MatchCounts counts = checker.check(block.numbersOf(i));
            report.drawings.push_back(
                {block.first + i, block.dates[static_cast<std::size_t>(i)], counts});
            for (std::size_t m = 0; m < counts.size(); ++m)
                report.total[m] += counts[m];
        }
    }
    return report;
}

} // namespace lottery
