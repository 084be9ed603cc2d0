#include "model/exchange/ImportText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace lottery {

namespace {

// How many lines the delimiter is judged by: enough for a header and a few drawings.
constexpr std::size_t sampleLines = 50;

// How much of a line too long to read is kept, to show which line it was.
constexpr std::size_t shownOfLongLine = 60;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The length of the UTF-8 sequence at `position`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t position) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(position);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned value = 0;
    if (first < 0x80)
        return 1;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        value = first & 0x1Fu;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        value = first & 0x0Fu;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        value = first & 0x07u;
    } else {
        return 0;
    }
    if (position + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(position + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(position + i) & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < minimum || value > 0x10FFFF || surrogate ? 0 : length;
}

bool IsUtf8(std::string_view bytes) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    for (std::size_t position = 0; position < bytes.size();) {
        // Text is mostly ASCII: eight bytes at a time while it is.
        std::uint64_t word = 0;
        if (position + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + position, sizeof word);
            if ((word & highBits) == 0) {
                position += sizeof word;
                continue;
            }
        }
        const std::size_t length = Utf8SequenceLength(bytes, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

void AppendLatin1AsUtf8(std::string_view bytes, std::string& text) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
}

// The line at `position` without its line end, and `position` moved to the next line.
// `nextLineFeed` is the first LF found by the last search (npos for none), so that each byte is
// searched once even in a file of CR alone, and by memchr: a byte at a time took most of the
// time of a large import.
std::string_view NextRawLine(std::string_view bytes, std::size_t& position,
                             std::size_t& nextLineFeed) {
    const std::size_t start = position;
    // An empty line needs no search.
    if (start < bytes.size() && bytes[start] == '\n') {
        ++position;
        return bytes.substr(start, 0);
    }
    if (nextLineFeed != std::string_view::npos && nextLineFeed < start)
        nextLineFeed = bytes.find('\n', start);
    const std::size_t lineFeed = std::min(nextLineFeed, bytes.size());
    const auto* carriageReturn =
        static_cast<const char*>(std::memchr(bytes.data() + start, '\r', lineFeed - start));
    const std::size_t end =
        carriageReturn ? static_cast<std::size_t>(carriageReturn - bytes.data()) : lineFeed;
    position = end + 1;
    if (carriageReturn && end + 1 == nextLineFeed)
        ++position;
    return bytes.substr(start, end - start);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The LF bytes of the text, eight at a time.
std::size_t CountLineFeeds(std::string_view bytes) {
    constexpr std::uint64_t lineFeeds = 0x0A0A0A0A0A0A0A0Au;
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu;
    std::size_t count = 0;
    std::size_t position = 0;
    for (; position + 8 <= bytes.size(); position += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + position, sizeof word);
        const std::uint64_t x = word ^ lineFeeds;
        // The high bit of each byte that was LF, and of no other.
        const std::uint64_t zeros = ~(((x & low7) + low7) | x | low7);
        count += static_cast<std::size_t>(std::popcount(zeros));
    }
    return count + static_cast<std::size_t>(std::count(
                       bytes.begin() + static_cast<std::ptrdiff_t>(position), bytes.end(), '\n'));
}

std::size_t CountLines(std::string_view bytes) {
    if (bytes.find('\r') == std::string_view::npos)
        return CountLineFeeds(bytes) + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
    std::size_t lines = 0;
    std::size_t nextLineFeed = bytes.find('\n');
    for (std::size_t position = 0; position < bytes.size(); ++lines)
        NextRawLine(bytes, position, nextLineFeed);
    return lines;
}

// Calls visit(field) for each field in turn until it returns false.
template <typename Visit> void VisitBlankSeparated(std::string_view line, Visit&& visit) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start && !visit(line.substr(start, i - start)))
            return;
    }
}

// As VisitBlankSeparated; the fields are empty unless keepText, for a count that copies nothing.
template <bool keepText, typename Visit>
void VisitDelimited(std::string_view line, char delimiter, Visit&& visit) {
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    // Whether the field so far is blanks alone, kept as it goes: looking again at every quote
    // made a line of blanks and quotes quadratic.
    bool onlyBlanks = true;
    const auto add = [&](char c) {
        if constexpr (keepText)
            field.push_back(c);
        onlyBlanks = onlyBlanks && IsBlank(c);
    };
    const auto text = [&] { return wasQuoted ? std::string_view(field) : Trimmed(field); };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                add(c);
            else if (i + 1 < line.size() && line[i + 1] == '"')
                add(line[++i]);
            else
                quoted = false;
        } else if (c == delimiter) {
            if (!visit(text()))
                return;
            field.clear();
            wasQuoted = false;
            onlyBlanks = true;
        } else if (c == '"' && onlyBlanks) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (!(wasQuoted && IsBlank(c))) {
            add(c);
        }
    }
    visit(text());
}

char DelimiterCharacter(Delimiter delimiter) {
    switch (delimiter) {
    case Delimiter::Comma:
        return ',';
    case Delimiter::Semicolon:
        return ';';
    case Delimiter::Tab:
        return '\t';
    case Delimiter::Pipe:
        return '|';
    case Delimiter::Spaces:
        break;
    }
    return ' ';
}

template <bool keepText, typename Visit>
void VisitFields(std::string_view line, Delimiter delimiter, Visit&& visit) {
    if (delimiter == Delimiter::Spaces)
        VisitBlankSeparated(line, visit);
    else
        VisitDelimited<keepText>(line, DelimiterCharacter(delimiter), visit);
}

// How many lines have each field count.
class WidthTally {
public:
    void add(std::string_view line, Delimiter delimiter) {
        if (!IsBlankLine(line))
            ++m_counts[CountFields(line, delimiter)];
    }

    // The usual field count and how many lines have it. On a tie the wider: a line that lost
    // fields is likelier than one that gained some.
    std::pair<std::size_t, std::size_t> usual() const {
        std::pair<std::size_t, std::size_t> usual{0, 0};
        for (const auto& [width, lineCount] : m_counts)
            if (lineCount >= usual.second)
                usual = {width, lineCount};
        return usual;
    }

private:
    std::map<std::size_t, std::size_t> m_counts;
};

} // namespace

TextFile DecodeText(std::string bytes) {
    TextFile text;
    text.m_bytes = std::move(bytes);
    const std::string_view all = text.m_bytes;
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (all.substr(0, mark.size()) == mark) {
        text.m_encoding = TextEncoding::Utf8WithMark;
        text.m_start = mark.size();
    } else if (!IsUtf8(all)) {
        text.m_encoding = TextEncoding::Latin1;
    }
    text.m_lineCount = CountLines(all.substr(text.m_start));
    {
        LineReader reader(text);
        TextLine line;
        if (reader.nextNonBlank(line))
            text.m_firstLine = line.number;
    }
    return text;
}

bool LineReader::nextNonBlank(TextLine& line) {
    const std::string_view bytes = m_file.m_bytes;
    // Blank lines are passed by their bytes alone, however many there are. Blanks and line ends
    // are the same bytes in either encoding.
    while (m_position < bytes.size()) {
        // Eight empty lines at a time, or four of CR LF.
        constexpr std::uint64_t lineFeeds = 0x0A0A0A0A0A0A0A0Au;
        constexpr std::uint64_t crLfs = 0x0A0D0A0D0A0D0A0Du;
        std::uint64_t word = 0;
        while (m_position + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + m_position, sizeof word);
            if (word != lineFeeds && word != crLfs)
                break;
            m_position += sizeof word;
            m_number += word == lineFeeds ? 8 : 4;
        }
        std::size_t end = m_position;
        while (end < bytes.size() && IsBlank(bytes[end]))
            ++end;
        const bool lineEnds = end == bytes.size() || bytes[end] == '\n' || bytes[end] == '\r';
        // A blank line too long to read is refused as any other.
        if (!lineEnds || end - m_position > maxLineBytes)
            break;
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        m_position = end + (crLf ? 2 : 1);
        ++m_number;
    }
    return next(line);
}

bool LineReader::next(TextLine& line) {
    const std::string_view bytes = m_file.m_bytes;
    if (m_position >= bytes.size())
        return false;
    std::string_view raw = NextRawLine(bytes, m_position, m_nextLineFeed);
    line.number = ++m_number;
    line.tooLong = raw.size() > maxLineBytes;
    if (line.tooLong) {
        // Enough to know the line by; cut where a character begins.
        std::size_t shown = shownOfLongLine;
        if (m_file.m_encoding != TextEncoding::Latin1)
            while (shown > 0 && (static_cast<unsigned char>(raw[shown]) & 0xC0) == 0x80)
                --shown;
        raw = raw.substr(0, shown);
    }
    if (m_file.m_encoding != TextEncoding::Latin1 && !line.tooLong) {
        line.text = raw;
        return true;
    }
    m_decoded.clear();
    if (m_file.m_encoding == TextEncoding::Latin1)
        AppendLatin1AsUtf8(raw, m_decoded);
    else
        m_decoded.append(raw);
    if (line.tooLong)
        m_decoded.append("...");
    line.text = m_decoded;
    return true;
}

TextRead ReadTextFile(const std::string& path, TextFile& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return TextRead::CannotRead;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return TextRead::CannotRead;
    if (size > maxTextFileBytes)
        return TextRead::TooLarge;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return TextRead::CannotRead;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return TextRead::CannotRead;
    if (bytes.find('\0') != std::string::npos)
        return TextRead::NotText;
    text = DecodeText(std::move(bytes));
    return text.firstLine() == 0 ? TextRead::Empty : TextRead::Read;
}

std::string TextReadMessage(TextRead result, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    switch (result) {
    case TextRead::CannotRead:
        return "Cannot read " + name + ".";
    case TextRead::NotText:
        return name + " is not a text file.";
    case TextRead::TooLarge:
        return name + " is too large to be a list of drawings.";
    case TextRead::Empty:
        return name + " holds no lines to import.";
    case TextRead::Read:
        break;
    }
    return {};
}

std::vector<std::string> SplitFields(std::string_view line, Delimiter delimiter,
                                     std::size_t maxFields) {
    std::vector<std::string> fields;
    if (maxFields == 0)
        return fields;
    VisitFields<true>(line, delimiter, [&](std::string_view field) {
        fields.emplace_back(field);
        return fields.size() < maxFields;
    });
    return fields;
}

std::size_t CountFields(std::string_view line, Delimiter delimiter) {
    // Without quotes every delimiter ends a field: counted at the speed of the bytes.
    if (delimiter != Delimiter::Spaces && line.find('"') == std::string_view::npos)
        return static_cast<std::size_t>(
                   std::count(line.begin(), line.end(), DelimiterCharacter(delimiter))) +
               1;
    std::size_t count = 0;
    VisitFields<false>(line, delimiter, [&count](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::optional<std::string> FieldAt(std::string_view line, Delimiter delimiter, std::size_t column) {
    std::optional<std::string> found;
    std::size_t index = 0;
    VisitFields<true>(line, delimiter, [&](std::string_view field) {
        if (index++ < column)
            return true;
        found.emplace(field);
        return false;
    });
    return found;
}

bool IsBlankLine(std::string_view line) {
    return Trimmed(line).empty();
}

std::vector<NumberedLine> FirstLines(const TextFile& text, std::size_t count) {
    std::vector<NumberedLine> lines;
    LineReader reader(text);
    TextLine line;
    while (lines.size() < count && reader.nextNonBlank(line))
        if (!line.tooLong)
            lines.push_back({line.number, std::string(line.text)});
    return lines;
}

Delimiter FindDelimiter(const TextFile& text) {
    const std::vector<NumberedLine> sample = FirstLines(text, sampleLines);
    constexpr std::array candidates{Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma,
                                    Delimiter::Pipe, Delimiter::Spaces};
    Delimiter best = Delimiter::Comma;
    std::size_t bestAlike = 0;
    for (const Delimiter candidate : candidates) {
        WidthTally widths;
        for (const NumberedLine& line : sample)
            widths.add(line.text, candidate);
        const auto [width, alike] = widths.usual();
        if (width >= 2 && alike > bestAlike) {
            best = candidate;
            bestAlike = alike;
        }
    }
    return best;
}

std::size_t UsualWidth(const TextFile& text, Delimiter delimiter) {
    WidthTally widths;
    LineReader reader(text);
    TextLine line;
    while (reader.nextNonBlank(line))
        if (!line.tooLong)
            widths.add(line.text, delimiter);
    return widths.usual().first;
}

} // namespace lottery
