#include "model/wheeling/TicketCheck.h"

#include "model/lottery/DrawingBlocks.h"
#include "model/lottery/ReadDrawings.h"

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

PrizeTierCounts CheckTicketTiers(engine::TableEngine& engine, const OpenLottery& openLottery,
                                 const std::vector<TicketNumbers>& tickets,
                                 const ExtraNumbers& extras, std::int32_t first,
                                 std::int32_t last) {
    // A bonus drawn from the main numbers matches ticket by ticket.
    if (openLottery.extra.fromMainNumbers)
        return CountTicketTiers(engine, openLottery, tickets, extras, first, last);
    PrizeTierCounts tiers{};
    const TicketChecker checker(tickets, openLottery.params());
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& drawing) {
                     const auto extra = static_cast<std::size_t>(ExtraMatches(
                         openLottery.extra, {}, openLottery.numbersDrawn, extras, drawing.extras));
                     const MatchCounts counts = checker.check(drawing);
                     for (std::size_t main = 0; main < tiers.size(); ++main)
                         tiers[main][extra] += counts[main];
                     return true;
                 });
    return tiers;
}

} // namespace lottery
