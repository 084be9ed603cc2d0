#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Template 160, the Number Table view's page: table 200 stretched over the view.
platform::DialogTemplate NumberTableViewTemplate();
// Dialog 161, the table's range of drawings: first drawing 121, last drawing 122.
platform::DialogTemplate NumberRangeDialogTemplate();
// Dialog 162, the pairs (and, checked, the triples, 202) drawn together: table 201.
platform::DialogTemplate NumberPairsDialogTemplate();
// Dialog 163, the sums and splits of the drawings: table 203 under summary 204.
platform::DialogTemplate NumberSumsDialogTemplate();

} // namespace resources
