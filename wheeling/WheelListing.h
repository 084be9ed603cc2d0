#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/WheelTickets.h"

#include <string>
#include <vector>

namespace wheeling {

// " Numbers used: 03-11-19-27-38-45": two digits when the lottery goes past 9. Sorts the
// numbers ascending, as every method builds its tickets from the sorted list.
std::string FormatNumbersUsedLine(std::vector<int>& systemNumbers, int highNumber);

// " Ticket 001:   03 - 11 - 19 - 27 - 38 - 45 ": the ticket's numbers ascending unless the
// lottery repeats numbers, where they stay as generated. Ticket 1000 on takes four digits, so
// the sorted list shows it between 099 and 100, not last.
std::string FormatTicketLine(int ticketNumber, const lottery::Ticket& ticket,
                             const lottery::LotteryParams& params);

// A ticket's line with the extras it plays after its numbers: "... - 45 + 07 ".
void AppendTicketExtras(std::string& line, const lottery::ExtraNumbers& extras, int count);

// A heading with the guarantee its tickets keep: " * Guaranteed Wheeling * " becomes
// " * Guaranteed Wheeling, 3 if 3 * ", "Wheeling/Guaranteed Wheel" becomes
// "Wheeling/Guaranteed Wheel, 3 if 3".
std::string HeadingWithGuarantee(const std::string& heading, const std::string& guarantee);

// The listing prints its "Numbers used" line and every ticket, the heading not; the page count
// follows the tickets, so a listing that fills its last page exactly gets no empty page after it.
int WheelPrintLines(int ticketCount);
int WheelPageCount(int ticketCount, int linesPerPage);

} // namespace wheeling
