#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Template 145 with list box 143: the Wheeling view's page.
platform::DialogTemplate WheelViewTemplate();
// Dialog 113, "Full Method Wheeling" (the caller retitles it for the short method): the system
// count 162, or (check box 240) the player's numbers 241 with the keys 242.
platform::DialogTemplate WheelSystemDialogTemplate();
// Dialog 151, "Wheel Guarantee": the summary 180 and the guarantee for every m in list 181.
platform::DialogTemplate GuaranteeDialogTemplate();
// Dialog 152, "Guaranteed Wheel": the system count 162, t 182 and m 183, the limits 184, and
// the player's numbers and keys as in dialog 113.
platform::DialogTemplate GuaranteedWheelDialogTemplate();
// Dialog 153, "Check Tickets": the range 186 and 187, or (check box 188) the numbers 189 to 195
// in its place; the tickets of a file (check box 253, its name 254); the result in list 196, and
// Print 197.
platform::DialogTemplate CheckTicketsDialogTemplate();
// The same for a lottery with an extra pool: the typed drawing's extras 352 and 353.
platform::DialogTemplate CheckTicketsDialogTemplate(int extras);
// Dialog 158, "Ticket Filters": the ranges of the sum (243, 244), of the odd (245, 246) and of
// the low numbers (247, 248), and the limits 249 to 251.
platform::DialogTemplate TicketFiltersDialogTemplate();

} // namespace resources
