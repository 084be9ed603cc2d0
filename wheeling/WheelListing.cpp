#include "wheeling/WheelListing.h"

#include "listings/Pagination.h"

#include <algorithm>
#include <cstdio>

namespace wheeling {

namespace {

std::string Number(int value, bool twoDigits) {
    char text[16];
    if (twoDigits)
        std::snprintf(text, sizeof text, "%02d", value);
    else
        std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

std::string FormatNumbersUsedLine(std::vector<int>& systemNumbers, int highNumber) {
    std::sort(systemNumbers.begin(), systemNumbers.end());
    const bool twoDigits = highNumber > 9;
    std::string line = " Numbers used: ";
    for (std::size_t i = 0; i < systemNumbers.size(); ++i) {
        if (i > 0)
            line += '-';
        line += Number(systemNumbers[i], twoDigits);
    }
    return line;
}

std::string FormatTicketLine(int ticketNumber, const lottery::Ticket& ticket,
                             const lottery::LotteryParams& params) {
    lottery::Ticket numbers = ticket;
    if (params.duplicatesAllowed != lottery::repeatsAllowed)
        std::sort(numbers.begin(), numbers.end());
    const bool twoDigits = params.highNumber > 9;
    char heading[32];
    std::snprintf(heading, sizeof heading, " Ticket %03d:   ", ticketNumber);
    std::string line = heading;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            line += "- ";
        line += Number(numbers[i], twoDigits) + ' ';
    }
    return line;
}

std::string HeadingWithGuarantee(const std::string& heading, const std::string& guarantee) {
    const std::string closing = " * ";
    if (heading.size() > closing.size() &&
        heading.compare(heading.size() - closing.size(), closing.size(), closing) == 0)
        return heading.substr(0, heading.size() - closing.size()) + ", " + guarantee + closing;
    return heading + ", " + guarantee;
}

int WheelPrintLines(int ticketCount) {
    return std::max(ticketCount, 0) + 1;
}

int WheelPageCount(int ticketCount, int linesPerPage) {
    return listings::ExactPageCount(WheelPrintLines(ticketCount), linesPerPage);
}

void AppendTicketExtras(std::string& line, const lottery::ExtraNumbers& extras, int count) {
    if (count <= 0)
        return;
    line += '+';
    for (int k = 0; k < count; ++k) {
        char digits[8];
        std::snprintf(digits, sizeof digits, " %02d", extras[static_cast<std::size_t>(k)]);
        line += digits;
    }
    line += ' ';
}

} // namespace wheeling
