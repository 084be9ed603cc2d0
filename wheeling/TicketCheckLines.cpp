#include "wheeling/TicketCheckLines.h"

#include "engine/TableEngine.h"

#include <algorithm>
#include <cstdio>

namespace wheeling {

namespace {

// Wide enough for "Total of 32767 drawings".
constexpr int labelWidth = 24;

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string DrawingLabel(const lottery::DrawingMatches& drawing) {
    if (drawing.drawing == 0)
        return " Typed numbers";
    int month = 0;
    int day = 0;
    int year = 0;
    static_cast<void>(engine::TableEngine::DateDecode(drawing.date, month, day, year));
    char label[48];
    std::snprintf(label, sizeof label, " %7d  %4d/%02d/%02d", static_cast<int>(drawing.drawing),
                  year, month, day);
    return label;
}

std::string Counts(const lottery::MatchCounts& counts, std::size_t columns, std::size_t width) {
    std::string text;
    for (std::size_t matches = 0; matches < columns; ++matches)
        text += RightAligned(std::to_string(counts[matches]), width);
    return text;
}

std::string Tickets(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " ticket" : " tickets");
}

} // namespace

int MatchColumns(const lottery::LotteryParams& params) {
    return lottery::CountedNumbers(params.numbersDrawn) + 1;
}

std::vector<std::string> TicketCheckLines(const lottery::TicketCheckReport& report, int columns) {
    const auto shown = static_cast<std::size_t>(
        std::clamp(columns, 1, static_cast<int>(lottery::MatchCounts{}.size())));
    const std::int32_t largest = *std::max_element(report.total.begin(), report.total.end());
    const std::size_t width = std::max<std::size_t>(6, std::to_string(largest).size() + 2);

    std::vector<std::string> lines;
    std::string heading = Padded(" Drawing  Date", labelWidth);
    for (std::size_t matches = 0; matches < shown; ++matches)
        heading += RightAligned(std::to_string(matches), width);
    lines.push_back(heading);
    for (const lottery::DrawingMatches& drawing : report.drawings)
        lines.push_back(Padded(DrawingLabel(drawing), labelWidth) +
                        Counts(drawing.tickets, shown, width));
    const std::size_t drawings = report.drawings.size();
    lines.push_back(
        Padded(" Total of " + std::to_string(drawings) + (drawings == 1 ? " drawing" : " drawings"),
               labelWidth) +
        Counts(report.total, shown, width));
    return lines;
}

std::vector<std::string> TicketCheckListing(const lottery::TicketCheckReport& report,
                                            const std::string& summary,
                                            const lottery::LotteryParams& params) {
    std::vector<std::string> lines = TicketCheckLines(report, MatchColumns(params));
    lines.insert(lines.begin(), " " + summary + ", by the numbers each ticket matched:");
    return lines;
}

std::string TicketCheckSummary(std::size_t tickets, std::int32_t first, std::int32_t last) {
    if (first == last)
        return Tickets(tickets) + " against drawing " + std::to_string(first);
    return Tickets(tickets) + " against drawings " + std::to_string(first) + " to " +
           std::to_string(last);
}

std::string TicketCheckSummary(std::size_t tickets, const std::vector<std::int16_t>& typed,
                               int highNumber) {
    std::string text = Tickets(tickets) + " against ";
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char number[16];
        std::snprintf(number, sizeof number, highNumber > 9 ? "%02d" : "%d",
                      static_cast<int>(typed[i]));
        if (i > 0)
            text += '-';
        text += number;
    }
    return text;
}

} // namespace wheeling
