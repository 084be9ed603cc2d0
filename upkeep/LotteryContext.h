#pragma once

#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"

#include <optional>
#include <string>

namespace engine {
class TableEngine;
}

namespace upkeep {

// What the commands that change drawings work on; the document builds one per command.
struct LotteryContext {
    engine::TableEngine& engine;
    lottery::OpenLottery& openLottery;
    // Default text of the date fields, "MM/DD/YY".
    std::string today;
};

// A command that changes drawings: the notice of what it changed, for the document's
// Recompute; none when the table did not change.
using DrawingCommand = std::optional<lottery::ChangeNotice> (*)(const LotteryContext& context);

} // namespace upkeep
