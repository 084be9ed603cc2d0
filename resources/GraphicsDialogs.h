#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Dialog 112, "Set Drawing Range": first drawing 121, last drawing 122.
platform::DialogTemplate DrawRangeDialogTemplate();

} // namespace resources
