#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Template 145 with list box 143: the Wheeling view's page.
platform::DialogTemplate WheelViewTemplate();
// Dialog 113, "Full Method Wheeling" (the caller retitles it for the short method): the system
// count 162.
platform::DialogTemplate WheelSystemDialogTemplate();
// Dialog 151, "Wheel Guarantee": the summary 180 and the guarantee for every m in list 181.
platform::DialogTemplate GuaranteeDialogTemplate();
// Dialog 152, "Guaranteed Wheel": the system count 162, t 182 and m 183, and the limits 184.
platform::DialogTemplate GuaranteedWheelDialogTemplate();
// Dialog 153, "Check Tickets": the range 186 and 187, or (check box 188) the numbers 189 to 195
// in its place; the result in list 196, and Print 197.
platform::DialogTemplate CheckTicketsDialogTemplate();

} // namespace resources
