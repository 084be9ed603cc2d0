#pragma once

#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"

#include <functional>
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
    // The document's Recompute with no sender, told what the command changed.
    std::function<void(const lottery::ChangeNotice&)> recompute;
};

} // namespace upkeep
