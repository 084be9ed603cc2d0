#pragma once

#include "upkeep/LotteryContext.h"

namespace upkeep {

// Import drawings: a text file chosen, read as the Import dialog shows it, its good lines stored
// in one go with a progress bar that can cancel, then the summary and the refused lines. A
// DrawingCommand: merged drawings when any line was stored.
std::optional<lottery::ChangeNotice> OnImportDrawings(const LotteryContext& context);
// Export drawings: every drawing to a CSV file chosen by the user.
void OnExportDrawings(const LotteryContext& context);

} // namespace upkeep
