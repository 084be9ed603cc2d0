#include "model/exchange/DrawingImport.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/lottery/DrawingBatch.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/ReadDrawings.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace lottery {

using engine::EngineCheck;

namespace {

// How many lines the columns are judged by.
constexpr std::size_t sampleLines = 50;

// Headings of columns that hold numbers but not the drawn ones.
constexpr const char* notNumberHeadings[] = {"draw", "bonus", "jackpot", "extra", "prize"};
// Headings of the extra numbers' columns, as the games' published files name them.
constexpr const char* extraHeadings[] = {"bonus",      "powerball", "red ball", "mega ball", "star",
                                         "lucky star", "euro",      "chance",   "extra"};

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool IsDateInSomeForm(std::string_view text) {
    return std::any_of(std::begin(dateForms), std::end(dateForms),
                       [text](DateForm form) { return ReadWrittenDate(text, form).has_value(); });
}

// A whole number, perhaps negative, capped so that no text overflows it; none for other text.
std::optional<std::int16_t> ReadNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), 9999);
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

bool IsHeader(const TextFile& text, std::size_t lineNumber, const ImportLayout& layout) {
    return layout.header && lineNumber == text.firstLine();
}

// The fields of the first sampleLines drawing lines (after the header) of `first`.
std::vector<std::vector<std::string>> SampleFields(const TextFile& text,
                                                   const std::vector<NumberedLine>& first,
                                                   const ImportLayout& layout) {
    std::vector<std::vector<std::string>> sample;
    for (const NumberedLine& line : first)
        if (!IsHeader(text, line.number, layout) && sample.size() < sampleLines)
            sample.push_back(SplitFields(line.text, layout.delimiter));
    return sample;
}

int FindDateColumn(const std::vector<std::vector<std::string>>& sample, std::size_t width) {
    for (std::size_t column = 0; column < width; ++column) {
        std::size_t dates = 0;
        for (const auto& fields : sample)
            if (column < fields.size() && IsDateInSomeForm(fields[column]))
                ++dates;
        if (!sample.empty() && dates * 2 >= sample.size())
            return static_cast<int>(column);
    }
    return 0;
}

// At least half the values of the column are numbers of the lottery: a few bad lines do not
// hide it.
bool IsNumberColumn(const std::vector<std::vector<std::string>>& sample, std::size_t column,
                    const LotteryParams& params) {
    const auto numbers =
        std::count_if(sample.begin(), sample.end(), [&](const std::vector<std::string>& fields) {
            if (column >= fields.size())
                return false;
            const std::optional<std::int16_t> number = ReadNumber(fields[column]);
            return number && *number >= params.lowNumber && *number <= params.highNumber;
        });
    return numbers > 0 && static_cast<std::size_t>(numbers) * 2 >= sample.size();
}

void FindNumberColumns(const std::vector<std::vector<std::string>>& sample,
                       const std::vector<std::string>& names, const LotteryParams& params,
                       ImportLayout& layout) {
    layout.numberColumns.fill(noColumn);
    std::size_t found = 0;
    const auto wanted = static_cast<std::size_t>(CountedNumbers(params.numbersDrawn));
    for (std::size_t column = 0; column < layout.width && found < wanted; ++column) {
        if (static_cast<int>(column) == layout.dateColumn)
            continue;
        const std::string heading = Lowered(names[column]);
        if (std::any_of(
                std::begin(notNumberHeadings), std::end(notNumberHeadings),
                [&heading](const char* word) { return heading.find(word) != std::string::npos; }))
            continue;
        if (CountedExtras(params.extra) > 0 && IsExtraHeading(heading))
            continue;
        if (IsNumberColumn(sample, column, params))
            layout.numberColumns[found++] = static_cast<int>(column);
    }
}

// The extras by their headings alone: their values are numbers of the main pool's kind too.
void FindExtraColumns(const std::vector<std::string>& names, const LotteryParams& params,
                      ImportLayout& layout) {
    layout.extraColumns.fill(noColumn);
    const auto wanted = static_cast<std::size_t>(CountedExtras(params.extra));
    std::size_t found = 0;
    for (std::size_t column = 0; column < names.size() && found < wanted; ++column) {
        if (static_cast<int>(column) != layout.dateColumn && IsExtraHeading(Lowered(names[column])))
            layout.extraColumns[found++] = static_cast<int>(column);
    }
}

void Refusal(LineReading& reading, std::string reason) {
    reading.kind = LineReading::Kind::Refused;
    reading.reason = std::move(reason);
}

std::string DrawingText(const DrawRecord& drawing, const LotteryParams& params) {
    std::string text = StoredDateText(drawing.date) + ":";
    for (int i = 0; i < CountedNumbers(params.numbersDrawn); ++i) {
        text += ' ';
        text += std::to_string(drawing.numbers[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < CountedExtras(params.extra); ++i) {
        text += i == 0 ? " + " : " ";
        text += std::to_string(drawing.extras[static_cast<std::size_t>(i)]);
    }
    return text;
}

std::string CountOf(std::int64_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

constexpr const char* otherDrawingOnFile = "The lottery has another drawing for this date";

enum class OnFile { No, TheSameDrawing, AnotherDrawing };

OnFile FindOnFile(engine::TableEngine& engine, const OpenLottery& openLottery,
                  const DrawRecord& drawing, const LotteryParams& params) {
    DrawRecord onFile;
    // FindDrawing would report a date not on file as an engine error.
    if (!DateOnFile(engine, openLottery, drawing.date) ||
        !FindDrawing(engine, openLottery, drawing.date, onFile))
        return OnFile::No;
    const auto counted = static_cast<std::ptrdiff_t>(CountedNumbers(params.numbersDrawn));
    return std::equal(drawing.numbers.begin(), drawing.numbers.begin() + counted,
                      onFile.numbers.begin())
               ? OnFile::TheSameDrawing
               : OnFile::AnotherDrawing;
}

// The highest column a drawing is read from.
std::size_t LastColumnRead(const ImportLayout& layout, const LotteryParams& params) {
    int last = layout.dateColumn;
    for (int i = 0; i < CountedNumbers(params.numbersDrawn); ++i)
        last = std::max(last, layout.numberColumns[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CountedExtras(params.extra); ++i)
        last = std::max(last, layout.extraColumns[static_cast<std::size_t>(i)]);
    return static_cast<std::size_t>(std::max(last, 0));
}

// The extras of a line, each from its column and checked as the Add dialog checks them; false,
// with the line refused, when one is missing or wrong.
bool ReadExtras(const std::vector<std::string>& fields, const ImportLayout& layout,
                const LotteryParams& params, const DrawingNumbers& numbers, ExtraNumbers& extras,
                LineReading& reading) {
    for (int i = 0; i < CountedExtras(params.extra); ++i) {
        const int column = layout.extraColumns[static_cast<std::size_t>(i)];
        const std::string field = column >= 0 && static_cast<std::size_t>(column) < fields.size()
                                      ? fields[static_cast<std::size_t>(column)]
                                      : std::string();
        const std::optional<std::int16_t> number = ReadNumber(field);
        if (!number) {
            Refusal(reading, field.empty() ? "The line has no extra number " + std::to_string(i + 1)
                                           : "\"" + field + "\" is not a whole number");
            return false;
        }
        extras[static_cast<std::size_t>(i)] = *number;
    }
    const ExtrasCheck check = CheckExtras(params, numbers, extras);
    if (check == ExtrasCheck::Passed)
        return true;
    Refusal(reading, OneLine(ExtrasCheckMessage(check, params)));
    return false;
}

// A drawing stored by this import, for a later line of the same date.
struct StoredLine {
    std::size_t lineNumber = 0;
    DrawingNumbers numbers{};
};

} // namespace

std::optional<YearForm> LotteryYearForm(engine::TableEngine& engine,
                                        const OpenLottery& openLottery) {
    if (openLottery.drawingCount <= 0)
        return std::nullopt;
    engine::RecordHandle record = 0;
    if (EngineCheck(engine.RecBufOpen(openLottery.tableHandle, record)) != engine::status::Ok)
        return std::nullopt;
    std::int32_t twoDigits = 0;
    std::int32_t fourDigits = 0;
    ReadDrawings(engine, openLottery.tableHandle, record, 1, openLottery.drawingCount,
                 [&](std::int32_t, const DrawRecord& drawing) {
                     int month = 0;
                     int day = 0;
                     int year = 0;
                     engine::TableEngine::DateDecode(drawing.date, month, day, year);
                     ++(year < 100 ? twoDigits : fourDigits);
                     return true;
                 });
    EngineCheck(engine.RecBufClose(record));
    if (twoDigits + fourDigits == 0)
        return std::nullopt;
    return fourDigits > twoDigits ? YearForm::FourDigits : YearForm::TwoDigits;
}

ImportLayout FindLayout(const TextFile& text, const LotteryParams& params,
                        std::optional<YearForm> lotteryYears, std::optional<Delimiter> delimiter) {
    ImportLayout layout;
    layout.delimiter = delimiter ? *delimiter : FindDelimiter(text);
    layout.width = UsualWidth(text, layout.delimiter);
    // A header and the drawing lines after it.
    const std::vector<NumberedLine> first = FirstLines(text, sampleLines + 1);
    if (!first.empty() && first.front().number == text.firstLine()) {
        const std::vector<std::string> fields = SplitFields(first.front().text, layout.delimiter);
        layout.header = std::none_of(fields.begin(), fields.end(), IsDateInSomeForm) &&
                        std::any_of(fields.begin(), fields.end(), HasLetter);
    }
    const auto sample = SampleFields(text, first, layout);
    layout.dateColumn = FindDateColumn(sample, layout.width);
    FindDateForm(text, layout);
    layout.years = lotteryYears ? *lotteryYears : layout.fileYears;
    const std::vector<std::string> names = ColumnNames(text, layout);
    FindNumberColumns(sample, names, params, layout);
    FindExtraColumns(names, params, layout);
    return layout;
}

bool IsExtraHeading(const std::string& heading) {
    return std::any_of(
        std::begin(extraHeadings), std::end(extraHeadings),
        [&heading](const char* word) { return heading.find(word) != std::string::npos; });
}

bool HasColumnForEveryNumber(const ImportLayout& layout, const LotteryParams& params) {
    std::vector<int> columns(layout.numberColumns.begin(),
                             layout.numberColumns.begin() + CountedNumbers(params.numbersDrawn));
    columns.push_back(layout.dateColumn);
    std::sort(columns.begin(), columns.end());
    return columns.front() != noColumn &&
           std::adjacent_find(columns.begin(), columns.end()) == columns.end();
}

void FindDateForm(const TextFile& text, ImportLayout& layout) {
    DateFormTally dates;
    const auto column = static_cast<std::size_t>(std::max(layout.dateColumn, 0));
    LineReader reader(text);
    TextLine line;
    while (reader.nextNonBlank(line)) {
        if (line.tooLong || IsHeader(text, line.number, layout))
            continue;
        if (const std::optional<std::string> date = FieldAt(line.text, layout.delimiter, column))
            dates.add(*date);
    }
    const DateFormFound found = dates.found();
    layout.dateForm = found.form;
    layout.dateFormAmbiguous = found.ambiguous;
    layout.fileYears =
        found.fourDigitYears * 2 > found.dates ? YearForm::FourDigits : YearForm::TwoDigits;
}

std::vector<std::string> ColumnNames(const TextFile& text, const ImportLayout& layout) {
    std::vector<std::string> names;
    if (layout.header) {
        const std::vector<NumberedLine> first = FirstLines(text, 1);
        if (!first.empty() && first.front().number == text.firstLine())
            names = SplitFields(first.front().text, layout.delimiter, layout.width);
    }
    names.resize(layout.width);
    return names;
}

LineReading ReadLine(const TextFile& text, const TextLine& line, const ImportLayout& layout,
                     const LotteryParams& params) {
    LineReading reading;
    if (line.tooLong) {
        Refusal(reading, "The line is longer than " + std::to_string(maxLineBytes / 1024) + " KB");
        return reading;
    }
    if (IsBlankLine(line.text))
        return reading;
    if (IsHeader(text, line.number, layout)) {
        reading.kind = LineReading::Kind::Header;
        return reading;
    }
    // Counted before they are split: a line of thousands of fields is refused without making
    // them.
    const std::size_t width = CountFields(line.text, layout.delimiter);
    if (width != layout.width) {
        Refusal(reading, "The line has " + std::to_string(width) +
                             " fields where the file's lines have " + std::to_string(layout.width));
        return reading;
    }
    const std::vector<std::string> fields =
        SplitFields(line.text, layout.delimiter, LastColumnRead(layout, params) + 1);
    const int counted = CountedNumbers(params.numbersDrawn);
    DrawingNumbers numbers{};
    int present = 0;
    for (int i = 0; i < counted; ++i) {
        const int column = layout.numberColumns[static_cast<std::size_t>(i)];
        if (column < 0 || static_cast<std::size_t>(column) >= fields.size())
            continue;
        const std::string& field = fields[static_cast<std::size_t>(column)];
        if (field.empty())
            continue;
        const std::optional<std::int16_t> number = ReadNumber(field);
        if (!number) {
            Refusal(reading, "\"" + field + "\" is not a whole number");
            return reading;
        }
        numbers[static_cast<std::size_t>(present++)] = *number;
    }
    if (present != counted) {
        Refusal(reading, "The line has " + std::to_string(present) +
                             " numbers where this lottery draws " + std::to_string(counted));
        return reading;
    }
    const NumbersCheck check = CheckNumbers(params, numbers);
    if (check != NumbersCheck::Passed) {
        Refusal(reading, OneLine(NumbersCheckMessage(check, params)));
        return reading;
    }
    ExtraNumbers extras{};
    if (!ReadExtras(fields, layout, params, numbers, extras, reading))
        return reading;
    const auto dateColumn = static_cast<std::size_t>(std::max(layout.dateColumn, 0));
    const std::string dateText = dateColumn < fields.size() ? fields[dateColumn] : std::string();
    const std::optional<WrittenDate> written = ReadWrittenDate(dateText, layout.dateForm);
    engine::EngineDate date = 0;
    if (!written || engine::TableEngine::DateEncode(written->month, written->day,
                                                    StoredYear(*written, layout.years),
                                                    date) != engine::status::Ok) {
        Refusal(reading, "\"" + dateText + "\" is not a date of the form " +
                             DateFormName(layout.dateForm, layout.fileYears));
        return reading;
    }
    reading.kind = LineReading::Kind::Drawing;
    reading.drawing.date = date;
    reading.drawing.numbers = StoredOrder(params, numbers);
    reading.drawing.extras = StoredExtras(params, extras);
    return reading;
}

std::vector<PreviewLine> PreviewLines(engine::TableEngine& engine, const OpenLottery& openLottery,
                                      const TextFile& text, const ImportLayout& layout,
                                      std::size_t count) {
    std::vector<PreviewLine> preview;
    const LotteryParams params = openLottery.params();
    LineReader reader(text);
    TextLine textLine;
    while (preview.size() < count && reader.next(textLine)) {
        LineReading reading = ReadLine(text, textLine, layout, params);
        const OnFile onFile = reading.kind == LineReading::Kind::Drawing && openLottery.isOpen()
                                  ? FindOnFile(engine, openLottery, reading.drawing, params)
                                  : OnFile::No;
        if (onFile == OnFile::AnotherDrawing)
            Refusal(reading, otherDrawingOnFile);
        PreviewLine line{textLine.number, std::string(textLine.text), {}};
        switch (reading.kind) {
        case LineReading::Kind::Blank:
            line.asUnderstood = "Blank line, skipped";
            break;
        case LineReading::Kind::Header:
            line.asUnderstood = "Header, skipped";
            break;
        case LineReading::Kind::Drawing:
            line.asUnderstood = DrawingText(reading.drawing, params);
            if (onFile == OnFile::TheSameDrawing)
                line.asUnderstood += " (already on file)";
            break;
        case LineReading::Kind::Refused:
            line.asUnderstood = "Refused: " + reading.reason;
            break;
        }
        preview.push_back(std::move(line));
    }
    return preview;
}

ImportReport ImportDrawings(engine::TableEngine& engine, OpenLottery& openLottery,
                            const TextFile& text, const ImportLayout& layout,
                            const ImportProgress& progress) {
    ImportReport report;
    const LotteryParams params = openLottery.params();
    DrawingBatch batch(engine, openLottery);
    std::unordered_map<engine::EngineDate, StoredLine> storedDates;
    const std::size_t total = text.lineCount();
    LineReader reader(text);
    TextLine line;
    const auto refuse = [&](std::string reason) {
        if (report.refused.size() < maxListedRefusals)
            report.refused.push_back({line.number, std::string(line.text), std::move(reason)});
        else
            ++report.unlisted;
    };
    // Blank lines are passed unseen, however many: asking after each whether to go on would
    // cost more than they do.
    while (reader.nextNonBlank(line)) {
        if (progress && !progress(line.number - 1, total)) {
            report.status = ImportStatus::Cancelled;
            break;
        }
        const LineReading reading = ReadLine(text, line, layout, params);
        if (reading.kind == LineReading::Kind::Refused)
            refuse(reading.reason);
        if (reading.kind != LineReading::Kind::Drawing)
            continue;
        const DrawRecord& drawing = reading.drawing;
        if (const auto earlier = storedDates.find(drawing.date); earlier != storedDates.end()) {
            if (earlier->second.numbers == drawing.numbers)
                ++report.onFile;
            else
                refuse("Line " + std::to_string(earlier->second.lineNumber) +
                       " has another drawing for this date");
            continue;
        }
        PutDrawing(engine, openLottery.recordHandle, params, drawing);
        const DrawingBatch::Outcome outcome = batch.store();
        if (outcome == DrawingBatch::Outcome::Failed) {
            report.status = ImportStatus::StoreFailed;
            break;
        }
        if (outcome == DrawingBatch::Outcome::Stored)
            storedDates.emplace(drawing.date, StoredLine{line.number, drawing.numbers});
        else if (outcome != DrawingBatch::Outcome::OnFile)
            refuse("The lottery holds " + std::to_string(maxDrawings) +
                   " drawings, the most Drawkeep can keep in one file");
        else if (FindOnFile(engine, openLottery, drawing, params) == OnFile::AnotherDrawing)
            refuse(otherDrawingOnFile);
        else
            ++report.onFile;
    }
    if (report.status == ImportStatus::Imported && progress)
        progress(total, total);
    if (report.status != ImportStatus::Imported)
        batch.rollBack();
    else if (!batch.commit())
        report.status = ImportStatus::StoreFailed;
    report.imported = batch.stored();
    // Cancelled or failed, the import stored nothing.
    if (report.status != ImportStatus::Imported) {
        report.imported = 0;
        report.onFile = 0;
    }
    return report;
}

std::string ImportSummary(const ImportReport& report) {
    std::string summary =
        CountOf(report.imported, "drawing imported", "drawings imported") + ", " +
        std::to_string(report.onFile) + " already on file, " +
        CountOf(static_cast<std::int64_t>(report.refused.size() + report.unlisted), "line refused",
                "lines refused");
    if (report.unlisted > 0)
        summary += ", the first " + std::to_string(report.refused.size()) + " listed";
    return summary;
}

std::string RefusedLineText(const RefusedLine& line) {
    return std::to_string(line.lineNumber) + "\t" + line.reason + "\t" + line.text;
}

std::string RefusedLinesText(const ImportReport& report) {
    std::string text = "Line\tReason\tText\n";
    for (const RefusedLine& line : report.refused)
        text += RefusedLineText(line) + "\n";
    return text;
}

} // namespace lottery
