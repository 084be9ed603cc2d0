#pragma once

#include "engine/EngineTypes.h"
#include "model/lottery/LotteryFile.h"

#include <cstdint>
#include <functional>

namespace engine {
class TableEngine;
}

namespace lottery {

// Called with each drawing's number (1-based, oldest first) and its date and numbers; false
// ends the visit there.
using DrawingVisitor = std::function<bool(std::int32_t drawing, const DrawRecord& record)>;

// Visits drawings first to last of the lottery table `table` in table order, reading each one
// through `record`. The current record and the buffer move. Every status goes to EngineCheck;
// a failed move ends the visit (every further move would fail too), and a drawing that does not
// read is skipped rather than handed over as the one before it. Gives the count visited.
std::int32_t ReadDrawings(engine::TableEngine& engine, engine::TableHandle table,
                          engine::RecordHandle record, std::int32_t first, std::int32_t last,
                          const DrawingVisitor& visit);

} // namespace lottery
