#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Dialog 301, "Import Drawings": how the file is read (310 to 323) and its first lines as read
// (324) and as understood (325).
platform::DialogTemplate ImportDialogTemplate();
// The same for a lottery with an extra pool: the columns of its extra numbers, 349 and 350.
platform::DialogTemplate ImportDialogTemplate(int extraNumbers);
// Dialog 302, "Import Drawings": the summary (330), the refused lines (331) and Save (332).
platform::DialogTemplate ImportSummaryDialogTemplate();

} // namespace resources
