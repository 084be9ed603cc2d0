#pragma once

#include "model/wheeling/WheelTickets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wheeling {

// How the system count of a method is found.
enum class SystemCountSource {
    NumbersDrawn, // one ticket of the best numbers
    Design,       // the Best Bets design's own count
    Dialog,       // asked for in dialog 113
    Search,       // asked for with the guarantee in dialog 152; the tickets are searched for
};

// One wheeling method as the view offers it: its command, listing heading, page heading,
// where its system count comes from, its line in the toolbar's combo box, and its name and
// summary for --print. A new method is one more entry.
struct WheelMethod {
    lottery::WheelMode mode;
    int command;
    std::string heading;
    std::string pageHeading;
    SystemCountSource systemCount;
    std::string dialogCaption; // for SystemCountSource::Dialog
    std::string comboText;
    std::string printName;
    std::string printSummary;
};

const std::vector<WheelMethod>& WheelMethods();
// Null for a mode or command no method has.
const WheelMethod* MethodOf(lottery::WheelMode mode);
const WheelMethod* MethodOfCommand(int command);
// The toolbar's combo box carries the mode as its item data.
const WheelMethod* MethodOfItemData(std::int64_t itemData);

} // namespace wheeling
