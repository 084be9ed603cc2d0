#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Dialog 104, "Add new drawing": date 107, numbers 110 to 116.
platform::DialogTemplate AddDrawingDialogTemplate();
// The same for a lottery with an extra pool: its 1 or 2 extra numbers 344 and 345 below the
// numbers drawn.
platform::DialogTemplate AddDrawingDialogTemplate(int extraNumbers);
// Dialog 107, "Edit Drawing": date 119.
platform::DialogTemplate EditDrawingDialogTemplate();
// Dialog 120, "Delete Drawing": date 119.
platform::DialogTemplate DeleteDrawingDialogTemplate();
// Dialog 114, "Merge Data from Disk": file name 167, progress 168 of 169.
platform::DialogTemplate MergeDialogTemplate();
// Dialog 109, "File Maintenance": delete 140 of 141 drawings.
platform::DialogTemplate FileMaintenanceDialogTemplate();

} // namespace resources
