#pragma once

#include "lottery/OpenLottery.h"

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
    LotteryFull, // stopped at maxDrawings; the drawings before stay stored
    StoreFailed, // the engine refused a drawing for another reason than its date (shown)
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
// whether it allows repeats does not matter. Only the date and the seven numbers are copied. Every
// stored drawing is committed on its own, so a merge that is cut short keeps what it stored; each
// one raises drawingCount and lastDrawing by 1.
MergeReport MergeDrawings(engine::TableEngine& engine, OpenLottery& openLottery,
                          const std::string& sourceName, const MergeProgress& progress);

} // namespace lottery
