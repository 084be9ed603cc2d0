#pragma once

#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {

enum class MergeStatus {
    Merged,      // every source drawing was stored or was on file already
    NotLottery,  // the source did not open or is another lottery; nothing changed
    LotteryFull, // stopped at maxDrawings; the drawings before it are stored
    StoreFailed, // the engine refused a drawing for another reason than its date, or the
                 // merge's commit (shown); nothing of the merge is stored
};

struct MergeReport {
    MergeStatus status = MergeStatus::Merged;
    std::int32_t sourceDrawings = 0;
    std::int32_t stored = 0;
};

// Called with (0, total) once the source is accepted, then with (i, total) before the i-th
// source drawing is stored.
using MergeProgress = std::function<void(std::int32_t current, std::int32_t total)>;

// Copies the drawings of the lottery file `sourceName` (passed to the engine as typed) into the
// open lottery, oldest first, skipping silently those whose date is on file. The source must
// have the lottery layout and the open lottery's low number, high number and numbers drawn;
// whether it allows repeats does not matter. Only the date and the seven numbers are copied. The
// drawings it stores go into one engine transaction on the open lottery, so a merge that fails
// or is killed leaves the lottery as it was; drawingCount and lastDrawing count each drawing on
// file at the end.
MergeReport MergeDrawings(engine::TableEngine& engine, OpenLottery& openLottery,
                          const std::string& sourceName, const MergeProgress& progress);

} // namespace lottery
