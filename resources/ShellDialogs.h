#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Dialog 100: the About box.
platform::DialogTemplate AboutDialogTemplate();

// Dialog 103: New Lottery, with the fields 102 (low number), 103 (high number), 104 (numbers
// drawn), 105 (duplicates) and 106 (file name).
platform::DialogTemplate NewLotteryDialogTemplate();

} // namespace resources
