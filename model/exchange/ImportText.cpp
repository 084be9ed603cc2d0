#include "model/exchange/ImportText.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace lottery {

namespace {

// How many lines the delimiter is judged by: enough for a header and a few drawings.
constexpr std::size_t sampleLines = 50;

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
    for (std::size_t position = 0; position < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> SplitOnBlanks(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            fields.emplace_back(line.substr(start, i - start));
    }
    return fields;
}

std::vector<std::string> SplitOnCharacter(std::string_view line, char delimiter) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                field.push_back(c);
            else if (i + 1 < line.size() && line[i + 1] == '"')
                field.push_back(line[++i]);
            else
                quoted = false;
        } else if (c == delimiter) {
            fields.emplace_back(wasQuoted ? field : std::string(Trimmed(field)));
            field.clear();
            wasQuoted = false;
        } else if (c == '"' && Trimmed(field).empty()) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (!(wasQuoted && IsBlank(c))) {
            field.push_back(c);
        }
    }
    fields.emplace_back(wasQuoted ? field : std::string(Trimmed(field)));
    return fields;
}

char DelimiterCharacter(Delimiter delimiter) {
    switch (delimiter) {
    case Delimiter::Comma:
        return ',';
    case Delimiter::Semicolon:
        return ';';
    case Delimiter::Tab:
        return '\t';
    case Delimiter::Spaces:
        break;
    }
    return ' ';
}

// The usual field count of the lines and how many lines have it.
std::pair<std::size_t, std::size_t> Widths(const std::vector<std::string>& lines,
                                           Delimiter delimiter, std::size_t limit) {
    std::map<std::size_t, std::size_t> counts;
    std::size_t seen = 0;
    for (const std::string& line : lines) {
        if (seen == limit)
            break;
        if (IsBlankLine(line))
            continue;
        ++seen;
        ++counts[SplitFields(line, delimiter).size()];
    }
    // On a tie the wider: a line that lost fields is likelier than one that gained some.
    std::pair<std::size_t, std::size_t> usual{0, 0};
    for (const auto& [width, lineCount] : counts)
        if (lineCount >= usual.second)
            usual = {width, lineCount};
    return usual;
}

} // namespace

TextFile DecodeText(std::string_view bytes) {
    TextFile text;
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (bytes.substr(0, mark.size()) == mark) {
        text.encoding = TextEncoding::Utf8WithMark;
        bytes.remove_prefix(mark.size());
    }
    if (text.encoding == TextEncoding::Utf8WithMark || IsUtf8(bytes)) {
        text.lines = SplitLines(bytes);
        return text;
    }
    text.encoding = TextEncoding::Latin1;
    text.lines = SplitLines(Latin1ToUtf8(bytes));
    return text;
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
    text = DecodeText(bytes);
    if (std::all_of(text.lines.begin(), text.lines.end(),
                    [](const std::string& line) { return IsBlankLine(line); }))
        return TextRead::Empty;
    return TextRead::Read;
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

std::vector<std::string> SplitFields(std::string_view line, Delimiter delimiter) {
    if (delimiter == Delimiter::Spaces)
        return SplitOnBlanks(line);
    return SplitOnCharacter(line, DelimiterCharacter(delimiter));
}

bool IsBlankLine(std::string_view line) {
    return Trimmed(line).empty();
}

Delimiter FindDelimiter(const std::vector<std::string>& lines) {
    constexpr std::array candidates{Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma,
                                    Delimiter::Spaces};
    Delimiter best = Delimiter::Comma;
    std::size_t bestAlike = 0;
    for (const Delimiter candidate : candidates) {
        const auto [width, alike] = Widths(lines, candidate, sampleLines);
        if (width >= 2 && alike > bestAlike) {
            best = candidate;
            bestAlike = alike;
        }
    }
    return best;
}

std::size_t UsualWidth(const std::vector<std::string>& lines, Delimiter delimiter) {
    return Widths(lines, delimiter, lines.size()).first;
}

} // namespace lottery
