#pragma once

#include "platform/documents/Templates.h"

namespace resources {

// Template 145 with list box 143: the Wheeling view's page.
platform::DialogTemplate WheelViewTemplate();
// Dialog 113, "Full Method Wheeling" (the caller retitles it for the short method): the system
// count 162.
platform::DialogTemplate WheelSystemDialogTemplate();

} // namespace resources
