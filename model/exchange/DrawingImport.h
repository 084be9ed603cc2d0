#pragma once

#include "model/exchange/ImportDates.h"
#include "model/exchange/ImportText.h"
#include "model/lottery/OpenLottery.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TableEngine;
}

namespace lottery {

inline constexpr int noColumn = -1;

// How the lines of a text file become drawings: found by FindLayout, changed by the user.
// Columns count from 0.
struct ImportLayout {
    Delimiter delimiter = Delimiter::Comma;
    // A line names the columns and is skipped: headerLine, else the first non-blank line.
    bool header = false;
    std::size_t headerLine = 0;
    int dateColumn = 0;
    DateForm dateForm = DateForm::MonthDayYear;
    // Another form reads every date of the file too (01/02/03): the user should choose.
    bool dateFormAmbiguous = false;
    // How most of the file's dates write their years.
    YearForm fileYears = YearForm::TwoDigits;
    // Its two-digit years run across 2000, so they are stored with four digits.
    bool crossesCentury = false;
    // The first and last lines with a date in the date column: lines before and after them
    // that are no drawing (a title, a total, a note) are skipped.
    std::size_t firstDatedLine = 0;
    std::size_t lastDatedLine = 0;
    // The column of each number of a drawing; the first numbersDrawn are used. Columns that are
    // neither the date nor a number (a draw number, a bonus, a jackpot) are ignored. When every
    // number has the same column, the numbers are packed in it ("18|30|40", "3 11 12").
    std::array<int, numbersPerRecord> numberColumns{noColumn, noColumn, noColumn, noColumn,
                                                    noColumn, noColumn, noColumn};
    // Why the numbers found may not be those a person reads in the file (another column of
    // numbers the lottery could draw, more numbers packed than it draws); empty when none.
    std::string doubt;
    // The column of each extra number, for a lottery with an extra pool.
    std::array<int, maxExtraNumbers> extraColumns{noColumn, noColumn};
    // How the lottery keeps years; every date is stored in this form.
    YearForm years = YearForm::TwoDigits;
    // The fields of most lines: a line of another width is refused.
    std::size_t width = 0;
};

// The form years are stored in: that of the drawings on file (of most of them, two digits on a
// tie); none for a lottery without drawings, where the user chooses.
std::optional<YearForm> LotteryYearForm(engine::TableEngine& engine,
                                        const OpenLottery& openLottery);

// What the file looks like, found from its lines: the delimiter (unless given), a header (the
// line before the first date, after any titles), the column of the dates (the first that holds
// them, else three of month, day and year) and their form, and as number columns the first
// columns whose values are numbers of the lottery, leaving out those whose heading names a draw
// number, a bonus or a jackpot and a column that counts the draws; else the column they are
// packed in. The years follow the lottery's, else the file's, unless they run across 2000.
ImportLayout FindLayout(const TextFile& text, const LotteryParams& params,
                        std::optional<YearForm> lotteryYears,
                        std::optional<Delimiter> delimiter = std::nullopt);

// Whether a column's heading names an extra number (bonus, powerball, star, ...), which goes to
// the extra pool of a lottery that has one.
bool IsExtraHeading(const std::string& heading);

// Whether every number drawn has a column, each its own (or one for all, packed) and none of
// the date's columns.
bool HasColumnForEveryNumber(const ImportLayout& layout, const LotteryParams& params);

// The column all numbers are packed in; none when each has its own.
std::optional<int> PackedColumn(const ImportLayout& layout, const LotteryParams& params);

// "date in column 2 (MM/DD/YYYY), numbers in columns 3, 4, 5, 6, 7, 8": columns from 1.
std::string LayoutText(const ImportLayout& layout, const LotteryParams& params);

// Whether storing would put four-digit years into a lottery whose drawings have two.
bool MixesYearForms(const ImportLayout& layout, std::optional<YearForm> lotteryYears);

// After the user chose another date column: the form of that column's dates.
void FindDateForm(const TextFile& text, ImportLayout& layout);

// The names of the columns: the header's fields when there is one, else empty; one per column
// of the usual width.
std::vector<std::string> ColumnNames(const TextFile& text, const ImportLayout& layout);

inline constexpr const char* mixedYearsMessage =
    "The file's two-digit years run across 2000, so its drawings are stored with four-digit "
    "years,\nbut this lottery's drawings have two-digit years.\nConvert them to four digits "
    "first, so that every drawing sorts in date order.";

inline constexpr const char* dateTakenMessage =
    "Some drawings are on file with both two and four digits of the same year:\nnothing was "
    "converted.";

enum class YearsConversion {
    Converted,
    DateTaken, // a drawing's four-digit date is on file already: nothing was changed
    Failed,    // the engine refused (shown): nothing was changed
};

// Gives every drawing with a two-digit year its four digits (the POSIX century, as the import
// reads them), all in one engine transaction. The figures need a full rebuild after it.
YearsConversion ConvertToFourDigitYears(engine::TableEngine& engine, OpenLottery& openLottery);

// What one line of the file is.
struct LineReading {
    enum class Kind { Blank, Header, Note, Drawing, Refused };
    Kind kind = Kind::Blank;
    // A drawing: its date with the year as the lottery keeps it, the numbers in stored order.
    DrawRecord drawing;
    std::string reason; // a refusal: why, in one line
};

// Reads a line of `text` with the checks a typed drawing meets, in their order: the count of
// numbers, the range, the repeats, the date. A line too long to read is refused. Whether the
// date is on file is the import's.
LineReading ReadLine(const TextFile& text, const TextLine& line, const ImportLayout& layout,
                     const LotteryParams& params);

// The first lines of the file as read and as understood, for the user to look at before
// anything is stored. A drawing reads as its date as stored and its numbers, "already on file"
// after one that is, and is refused when another drawing is on file for its date.
struct PreviewLine {
    std::size_t lineNumber = 0; // from 1
    std::string asRead;
    std::string asUnderstood;
};
std::vector<PreviewLine> PreviewLines(engine::TableEngine& engine, const OpenLottery& openLottery,
                                      const TextFile& text, const ImportLayout& layout,
                                      std::size_t count);

struct RefusedLine {
    std::size_t lineNumber = 0; // from 1
    std::string text;
    std::string reason;
};

enum class ImportStatus {
    Imported,    // every good line is stored or was on file already
    Cancelled,   // the user stopped it; nothing is stored
    StoreFailed, // the engine refused to store (shown); nothing is stored
};

// A report lists this many refused lines at most and counts the rest: more than a real file
// ever has, and few enough that a file of millions of bad lines costs megabytes, not gigabytes.
inline constexpr std::size_t maxListedRefusals = 100000;

struct ImportReport {
    ImportStatus status = ImportStatus::Imported;
    std::int32_t imported = 0;
    std::int32_t onFile = 0;
    std::vector<RefusedLine> refused;
    std::size_t unlisted = 0;  // lines refused past the listed ones
    bool yearsWidened = false; // two-digit years across 2000 stored with four
};

// A trial stores every drawing in its transaction and rolls it back: its report says what an
// import would do, and the lottery is left as it was.
enum class ImportMode { Store, Trial };

// Called with (lines done, lines in all) as the import goes; false stops it.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Stores the drawings of the good lines in the open lottery, skipping those that are on file
// (or were stored from an earlier line); a line of another drawing for a date on file or stored,
// and every line past the lottery's limit, is refused. All of it goes into one engine
// transaction: a failed, cancelled or killed import leaves the lottery as it was.
// drawingCount and lastDrawing count the drawings on file at the end; the caller recomputes.
ImportReport ImportDrawings(engine::TableEngine& engine, OpenLottery& openLottery,
                            const TextFile& text, const ImportLayout& layout,
                            const ImportProgress& progress, ImportMode mode = ImportMode::Store);

// "N drawings imported, M already on file, K lines refused", and how many are listed when not
// all of them are.
std::string ImportSummary(const ImportReport& report);

// One refused line as it is listed and saved: "line number<TAB>reason<TAB>text", the reason
// before the text, which may be long.
std::string RefusedLineText(const RefusedLine& line);
// Every refused line of the report, under a heading line, each ended by a line feed.
std::string RefusedLinesText(const ImportReport& report);

} // namespace lottery
