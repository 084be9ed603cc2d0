#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lottery {

// How the bytes of a text file were read.
enum class TextEncoding { Utf8, Utf8WithMark, Latin1 };

// A list of drawings runs to a few megabytes at most: larger files are refused before they are
// read, rather than filling the memory.
inline constexpr std::size_t maxTextFileBytes = 64u << 20;

// No line of a list of drawings comes near this. A longer one is refused without being split or
// copied: a file of one huge line would otherwise cost gigabytes and freeze the window.
inline constexpr std::size_t maxLineBytes = 64u << 10;

// A text file as its bytes, read a line at a time by LineReader: the lines are never held apart,
// so a file of millions of blank lines costs no more than its bytes. Lines end with LF, CR LF or
// CR alone.
class TextFile {
public:
    TextEncoding encoding() const { return m_encoding; }
    std::size_t lineCount() const { return m_lineCount; }
    // The number (from 1) of the first line that is not blank; 0 when every line is blank.
    std::size_t firstLine() const { return m_firstLine; }

private:
    friend TextFile DecodeText(std::string bytes);
    friend class LineReader;

    std::string m_bytes;
    std::size_t m_start = 0; // past the byte-order mark
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::size_t m_lineCount = 0;
    std::size_t m_firstLine = 0;
};

// UTF-8 when the bytes are UTF-8 (with or without a byte-order mark), else Latin-1, the one
// encoding in which every byte is a character.
TextFile DecodeText(std::string bytes);

// One line of a text file, in UTF-8 without its line end.
struct TextLine {
    std::size_t number = 0; // from 1
    // A line longer than maxLineBytes is only its start followed by "...".
    std::string_view text;
    bool tooLong = false;
};

// The lines of a text file in order. A line's text is valid until the next call.
class LineReader {
public:
    explicit LineReader(const TextFile& file)
        : m_file(file), m_position(file.m_start),
          m_nextLineFeed(file.m_bytes.find('\n', file.m_start)) {}

    // False after the last line.
    bool next(TextLine& line);
    // The next line that is not blank, passing blank lines much faster than next().
    bool nextNonBlank(TextLine& line);

private:
    const TextFile& m_file;
    std::size_t m_position;
    std::size_t m_nextLineFeed;
    std::size_t m_number = 0;
    std::string m_decoded;
};

enum class TextRead {
    Read,
    CannotRead, // missing, a folder, no permission
    NotText,    // holds NUL bytes: a lottery file, a spreadsheet, a picture chosen by mistake
    TooLarge,
    Empty, // no line but blank ones
};

TextRead ReadTextFile(const std::string& path, TextFile& text);

// Why a file was not read, in the user's words; empty for Read.
std::string TextReadMessage(TextRead result, const std::string& path);

// How the fields of a line are separated.
enum class Delimiter { Comma, Semicolon, Tab, Pipe, Spaces };

// The fields of a line, blanks around each removed. Comma, semicolon and tab fields may be in
// double quotes (a quote inside one doubled), so a field can hold the delimiter; a run of
// blanks is one delimiter, and blanks at the ends of the line delimit nothing. At most
// `maxFields` are split off.
std::vector<std::string> SplitFields(std::string_view line, Delimiter delimiter,
                                     std::size_t maxFields = std::string_view::npos);

// How many fields SplitFields would give, without making them.
std::size_t CountFields(std::string_view line, Delimiter delimiter);

// The field at `column` (from 0); none when the line has fewer fields.
std::optional<std::string> FieldAt(std::string_view line, Delimiter delimiter, std::size_t column);

bool IsBlankLine(std::string_view line);

// A line kept apart from its file, with its number (from 1).
struct NumberedLine {
    std::size_t number = 0;
    std::string text;
};

// The first `count` lines that are neither blank nor too long: what the shape of the file is
// judged by.
std::vector<NumberedLine> FirstLines(const TextFile& text, std::size_t count);

// The delimiter that splits the first lines of the file into the same number of fields (at
// least two), the most of them alike; tab, semicolon, comma, |, then spaces where several do.
Delimiter FindDelimiter(const TextFile& text);

// The number of fields most of the non-blank lines have.
std::size_t UsualWidth(const TextFile& text, Delimiter delimiter);

} // namespace lottery
