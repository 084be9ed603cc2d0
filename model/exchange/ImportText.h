#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lottery {

// How the bytes of a text file were read.
enum class TextEncoding { Utf8, Utf8WithMark, Latin1 };

// A text file as lines of UTF-8, without their line ends (LF, CR LF or CR alone).
struct TextFile {
    TextEncoding encoding = TextEncoding::Utf8;
    std::vector<std::string> lines;
};

// UTF-8 when the bytes are UTF-8 (with or without a byte-order mark), else Latin-1, the one
// encoding in which every byte is a character.
TextFile DecodeText(std::string_view bytes);

enum class TextRead {
    Read,
    CannotRead, // missing, a folder, no permission
    NotText,    // holds NUL bytes: a lottery file, a spreadsheet, a picture chosen by mistake
    TooLarge,
    Empty, // no line but blank ones
};

// A list of drawings runs to a few megabytes at most: larger files are refused before they are
// read, rather than filling the memory.
inline constexpr std::size_t maxTextFileBytes = 64u << 20;

TextRead ReadTextFile(const std::string& path, TextFile& text);

// Why a file was not read, in the user's words; empty for Read.
std::string TextReadMessage(TextRead result, const std::string& path);

// How the fields of a line are separated.
enum class Delimiter { Comma, Semicolon, Tab, Spaces };

// The fields of a line, blanks around each removed. Comma, semicolon and tab fields may be in
// double quotes (a quote inside one doubled), so a field can hold the delimiter; a run of
// blanks is one delimiter, and blanks at the ends of the line delimit nothing.
std::vector<std::string> SplitFields(std::string_view line, Delimiter delimiter);

bool IsBlankLine(std::string_view line);

// The delimiter that splits the first lines of the file into the same number of fields (at
// least two), the most of them alike; tab, semicolon, comma, then spaces where several do.
Delimiter FindDelimiter(const std::vector<std::string>& lines);

// The number of fields most of the non-blank lines have.
std::size_t UsualWidth(const std::vector<std::string>& lines, Delimiter delimiter);

} // namespace lottery
