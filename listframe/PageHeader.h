#pragma once

#include "platform/printing/DrawingContext.h"

#include <string>

namespace listframe {

inline constexpr const char* ProductTitle = "Drawkeep 3.0";
inline constexpr const char* NoticeLine = "Lottery records and statistics for your own use";

// The top inch of every printed page: title, notice line, heading, lottery path, today's date
// and the rule under them, in device units of the page whose drawing rectangle is drawRect.
// Leaves the window origin at the drawing rectangle and the context's own font and text
// alignment selected again, so the body is printed in the printer's default font.
void PrintPageHeader(platform::DrawingContext& context, const platform::Rect& drawRect,
                     const std::string& heading, const std::string& lotteryPath);

} // namespace listframe
