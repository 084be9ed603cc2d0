#pragma once

#include "upkeep/LotteryContext.h"

namespace upkeep {

// The document's commands that change drawings (DrawingCommand). Each runs its dialog through
// the installed modal runner, writes through the shared record buffer, adjusts drawingCount and
// lastDrawing, and returns the notice of what it did when the table changed.

// Add new drawing (32768).
std::optional<lottery::ChangeNotice> OnAddDrawing(const LotteryContext& context);
// Edit drawing (32769): asks for a date on file, then runs the Add dialog on that drawing.
std::optional<lottery::ChangeNotice> OnEditDrawing(const LotteryContext& context);
// Delete drawing (32776), without a confirmation question.
std::optional<lottery::ChangeNotice> OnDeleteDrawing(const LotteryContext& context);
// Merge data from disk (32791): copies the drawings of another file of the same lottery.
std::optional<lottery::ChangeNotice> OnMergeData(const LotteryContext& context);
// File Maintenance (32774): removes the oldest drawings, leaving at least two.
std::optional<lottery::ChangeNotice> OnFileMaintenance(const LotteryContext& context);

// Shown (stop icon) when a drawing would go past maxDrawings.
inline constexpr const char* lotteryFullMessage =
    "This lottery already holds 32767 drawings,\nthe most Drawkeep can keep in one file.\n"
    "Remove old drawings with File Maintenance first.";

} // namespace upkeep
