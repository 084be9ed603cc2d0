#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/lottery/OpenLottery.h"
#include "model/statistics/PrizeTiers.h"
#include "model/wheeling/TicketChecker.h"
#include "model/wheeling/WheelGuarantee.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

struct DrawingMatches {
    std::int32_t drawing = 0; // 1-based, oldest first; 0 for numbers typed in its place
    engine::EngineDate date = 0;
    MatchCounts tickets{};
};

struct TicketCheckReport {
    std::vector<DrawingMatches> drawings; // in the order checked
    MatchCounts total{};                  // over all of them
};

// Checks the tickets against drawings first to last of the open lottery, read in table order;
// every status goes to EngineCheck, and a drawing that does not read is left out.
TicketCheckReport CheckTickets(engine::TableEngine& engine, const OpenLottery& openLottery,
                               const std::vector<TicketNumbers>& tickets, std::int32_t first,
                               std::int32_t last);

// CountTicketTiers, made fast for an extra pool of its own: every ticket plays the same
// extras, so a drawing's extra matches are one count and its main matches the checker's.
PrizeTierCounts CheckTicketTiers(engine::TableEngine& engine, const OpenLottery& openLottery,
                                 const std::vector<TicketNumbers>& tickets,
                                 const ExtraNumbers& extras, std::int32_t first, std::int32_t last);

} // namespace lottery
