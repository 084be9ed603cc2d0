#pragma once

#include <iosfwd>

namespace cli {

struct CommandInput;

// --check-tickets TICKETS.csv LOTTERY.db [FIRST LAST]: the matches of the file's tickets in the
// drawings first to last (the latest drawing when none are given), the table Check Tickets
// shows, on out.
int RunCheckTickets(const CommandInput& input, std::ostream& out, std::ostream& err);

} // namespace cli
