#pragma once

#include "platform/controls/DialogTemplate.h"
#include "resources/Ids.h"

#include <array>

namespace resources {

// Dialog 108, "Compare Drawings": range 121 and 122, numbers 123 to 129, the hit counts
// (hitsIds) and check box 138.
platform::DialogTemplate CompareDialogTemplate();
// The same for a lottery with an extra pool: the ticket's typedExtras extra numbers 346 and 347
// (none for a bonus drawn from the main numbers) and the list of prize tiers 348.
platform::DialogTemplate CompareDialogTemplate(int typedExtras);
// The hit edit of m matches, for m = 0 to 7.
inline constexpr std::array<int, 8> hitsIds{ids::Hits0, ids::Hits1, ids::Hits2, ids::Hits3,
                                            ids::Hits4, ids::Hits5, ids::Hits6, ids::Hits7};
// Dialog 110, "Hot Numbers" (the dialog of cold numbers and the forecast too): range 121 and
// 122, selections 123 to 129, the note 142.
platform::DialogTemplate HotNumbersDialogTemplate();
// The same for a lottery with an extra pool: check box 351 asks for its numbers instead.
platform::DialogTemplate HotNumbersDialogTemplate(bool extraPool);
// Dialog 111, "High/Low Average": range 121 and 122, results 123 to 128.
platform::DialogTemplate HighLowDialogTemplate();

} // namespace resources
