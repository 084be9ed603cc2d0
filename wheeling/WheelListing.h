#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/TicketFilters.h"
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

// A ticket's numbers as the listing shows them: ascending unless the lottery repeats numbers.
std::vector<int> ListedOrder(const lottery::Ticket& ticket, const lottery::LotteryParams& params);

// A heading with what sets its wheel apart (the guarantee its tickets keep, the numbers and
// filters): " * Guaranteed Wheeling * " becomes " * Guaranteed Wheeling, 3 if 3 * ",
// "Wheeling/Guaranteed Wheel" becomes "Wheeling/Guaranteed Wheel, 3 if 3"; no notes leave it as
// it is.
std::string HeadingWithNotes(const std::string& heading, const std::string& notes);
std::string JoinNotes(const std::vector<std::string>& notes);

// "keys 07-12", "key 7".
std::string KeysText(const std::vector<int>& keys, int highNumber);
// "filters sum 100-150, odd 2-4, low 3-3, runs of at most 2, at most 2 a decade, at most 3 of
// a past drawing".
std::string FiltersText(const lottery::TicketFilters& filters);
// The methods whose tickets the filters cut.
bool FilteredMode(lottery::WheelMode mode);

// A ticket's line with the extras it plays after its numbers: "... - 45 + 07 ".
void AppendTicketExtras(std::string& line, const lottery::ExtraNumbers& extras, int count);

// The listing prints its "Numbers used" line and every ticket, the heading not; the page count
// follows the tickets, so a listing that fills its last page exactly gets no empty page after it.
int WheelPrintLines(int ticketCount);
int WheelPageCount(int ticketCount, int linesPerPage);

} // namespace wheeling
