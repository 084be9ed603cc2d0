#pragma once

#include "model/wheeling/OwnNumbers.h"
#include "views/ViewKinds.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class View;
}

namespace cli {

// A printout the print command makes, by its name on the command line, with the view it is
// made of.
struct PrintableView : views::PrintChoice {
    const views::ViewKind* kind = nullptr;
};

// Every printout of every view, in the order of the table of views.
const std::vector<PrintableView>& PrintableViews();
// Null for a name no view has.
const PrintableView* FindPrintableView(const std::string& name);
// The views' names with what they print, one a line, for --help.
std::string PrintableViewsHelp();

// The view as the window makes it, filled by its first update, showing the chart or wheel the
// entry names; the wheel's counts go through its dialog as if typed there, and the player's own
// numbers, when chosen, are what the dialog offers. Null when the view refused (its message
// shown).
std::unique_ptr<platform::View> MakePrintableView(const PrintableView& view,
                                                  const views::ViewSources& sources,
                                                  const std::vector<std::string>& counts,
                                                  const lottery::WheelNumberChoice& numbers = {});

} // namespace cli
