#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/OwnNumbers.h"
#include "model/wheeling/TicketFilters.h"

namespace platform {
class IniFile;
}

namespace wheeling {

// What the player chose last for the wheels, kept in the settings file.
struct WheelPreferences {
    lottery::WheelNumberChoice numbers;
    lottery::TicketFilters filters;
};

void WritePreferences(platform::IniFile& settings, const WheelPreferences& preferences);
// Numbers, keys and filters that do not suit this lottery (another lottery's, or mistyped in the
// file) are left out.
WheelPreferences ReadPreferences(const platform::IniFile& settings,
                                 const lottery::LotteryParams& params);

// Through the running application's settings file; without one (tests, the command line) there
// is nothing to read, and nothing is written.
WheelPreferences LoadWheelPreferences(const lottery::LotteryParams& params);
void SaveWheelPreferences(const WheelPreferences& preferences);

} // namespace wheeling
