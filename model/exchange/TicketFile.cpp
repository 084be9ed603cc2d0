#include "model/exchange/TicketFile.h"

#include <algorithm>
#include <charconv>

namespace lottery {

namespace {

bool ReadNumber(const std::string& field, int& number) {
    const char* end = field.data() + field.size();
    const auto [past, error] = std::from_chars(field.data(), end, number);
    return error == std::errc() && past == end && !field.empty();
}

// Empty when the fields are a ticket of the lottery.
std::string TicketReason(const std::vector<std::string>& fields, const LotteryParams& params,
                         std::vector<std::int16_t>& ticket) {
    const auto drawn = static_cast<std::size_t>(CountedNumbers(params.numbersDrawn));
    if (fields.size() != drawn)
        return std::to_string(fields.size()) + (fields.size() == 1 ? " number" : " numbers") +
               " where a ticket has " + std::to_string(drawn);
    for (const std::string& field : fields) {
        int number = 0;
        if (!ReadNumber(field, number))
            return "\"" + field + "\" is not a number";
        if (number < params.lowNumber || number > params.highNumber)
            return std::to_string(number) + " is not between " + std::to_string(params.lowNumber) +
                   " and " + std::to_string(params.highNumber);
        if (params.duplicatesAllowed != repeatsAllowed &&
            std::find(ticket.begin(), ticket.end(), number) != ticket.end())
            return std::to_string(number) + " twice on one ticket";
        ticket.push_back(static_cast<std::int16_t>(number));
    }
    return {};
}

// A file written by hand may mix blanks and commas: a line that is not a ticket apart by the
// file's delimiter is split by the first other that makes it one.
std::vector<std::string> TicketFields(std::string_view line, Delimiter delimiter,
                                      const LotteryParams& params) {
    const auto drawn = static_cast<std::size_t>(CountedNumbers(params.numbersDrawn));
    std::vector<std::string> fields = SplitFields(line, delimiter);
    if (fields.size() == drawn)
        return fields;
    for (const Delimiter other :
         {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma, Delimiter::Spaces}) {
        std::vector<std::string> split = SplitFields(line, other);
        if (split.size() == drawn)
            return split;
    }
    return fields;
}

} // namespace

TicketFileReading ReadTicketFile(const std::string& path, const LotteryParams& params) {
    TicketFileReading reading;
    TextFile text;
    reading.read = ReadTextFile(path, text);
    if (reading.read != TextRead::Read)
        return reading;
    const Delimiter delimiter = FindDelimiter(text);
    LineReader lines(text);
    TextLine line;
    bool first = true;
    while (lines.nextNonBlank(line)) {
        if (line.tooLong) {
            reading = {TextRead::Read, {}, line.number, "the line is too long"};
            return reading;
        }
        const std::vector<std::string> fields = TicketFields(line.text, delimiter, params);
        const bool heading = first && std::any_of(fields.begin(), fields.end(), [](const auto& f) {
                                 int number = 0;
                                 return !ReadNumber(f, number);
                             });
        first = false;
        if (heading)
            continue;
        std::vector<std::int16_t> ticket;
        std::string reason = TicketReason(fields, params, ticket);
        if (!reason.empty()) {
            reading = {TextRead::Read, {}, line.number, std::move(reason)};
            return reading;
        }
        reading.tickets.push_back(std::move(ticket));
    }
    return reading;
}

std::string TicketFileText(const std::vector<std::vector<int>>& tickets) {
    std::string text;
    for (const std::vector<int>& ticket : tickets) {
        for (std::size_t i = 0; i < ticket.size(); ++i)
            text += (i > 0 ? "," : "") + std::to_string(ticket[i]);
        text += '\n';
    }
    return text;
}

std::string TicketFileMessage(const TicketFileReading& reading, const std::string& path) {
    if (reading.read != TextRead::Read)
        return TextReadMessage(reading.read, path);
    if (reading.refusedLine != 0)
        return "Line " + std::to_string(reading.refusedLine) + " of " + path +
               " is not a ticket:\n" + reading.reason + ".";
    if (reading.tickets.empty())
        return path + " holds no tickets.";
    return {};
}

} // namespace lottery
