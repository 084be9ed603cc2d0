#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace lottery {

// The orders and separators dates come in in the lists people keep and lotteries publish. All
// but the ISO form take the year with two digits or four.
enum class DateForm {
    MonthDayYear,     // MM/DD/YY, MM/DD/YYYY
    DayMonthYear,     // DD/MM/YY, DD/MM/YYYY
    YearMonthDay,     // YYYY-MM-DD
    DayMonthYearDots, // DD.MM.YYYY, DD.MM.YY
    // The English month names or their first three letters, after a weekday or not, separated
    // by blanks, commas, dashes, dots or slashes.
    MonthNameDayYear, // June 12, 1982; Sat Jun 07 2023
    DayMonthNameYear, // 12 June 1982; 07-Jun-2023; Sat 07 Jun 2023
    // Month, day and year in three columns in a row, the first being the date column.
    MonthDayYearColumns,
};

inline constexpr DateForm dateForms[] = {DateForm::MonthDayYear,       DateForm::DayMonthYear,
                                         DateForm::YearMonthDay,       DateForm::DayMonthYearDots,
                                         DateForm::MonthNameDayYear,   DateForm::DayMonthNameYear,
                                         DateForm::MonthDayYearColumns};

// How a lottery keeps its years; both are the year as typed, so 26 and 2026 sort apart.
enum class YearForm { TwoDigits, FourDigits };

// A date as a file has it: month 1 to 12, a day of that month, the year as written.
struct WrittenDate {
    int month = 0;
    int day = 0;
    int year = 0;
    YearForm yearForm = YearForm::TwoDigits;
};

// The date in `text` in that form; none unless it is exactly that form (one or two digits of
// day and month, the year's digits as the form has them) and a calendar date, with or without a
// time of day after it. The three columns
// are read as their texts joined by "/" (ColumnsDateText).
std::optional<WrittenDate> ReadWrittenDate(std::string_view text, DateForm form);

// Month, day and year columns as one text for ReadWrittenDate.
std::string ColumnsDateText(std::string_view month, std::string_view day, std::string_view year);

// Why `text` is not a date of the form, in one line: a word that names no month is named, so
// that a typo is seen at once.
std::string DateRefusal(std::string_view text, DateForm form, YearForm years);

// The form most of the texts are dates in, month first over day first (the program's own
// order) where both read them all; ambiguous when another form reads every one of them too.
struct DateFormFound {
    DateForm form = DateForm::MonthDayYear;
    bool ambiguous = false;
    // How many of the texts are dates in that form, and how many of those have four-digit years.
    std::size_t dates = 0;
    std::size_t fourDigitYears = 0;
    // Its two-digit years fall on both sides of 2000 as POSIX reads them (69 to 99 and 00 to 68).
    bool crossesCentury = false;
};

// The texts taken one at a time, so that the dates of a whole file need not be kept.
class DateFormTally {
public:
    // Each is true when the text is a date in some form.
    bool add(std::string_view text);
    // Three columns that may be a month, a day and a year. Only four-digit years count: three
    // columns of small numbers would read as two-digit dates in any file.
    bool addColumns(std::string_view month, std::string_view day, std::string_view year);
    DateFormFound found() const;

private:
    void count(std::size_t form, const WrittenDate& date);

    struct Counts {
        std::size_t dates = 0;
        std::size_t fourDigitYears = 0;
        std::size_t twoDigitsBefore2000 = 0;
        std::size_t twoDigitsFrom2000 = 0;
    };
    std::array<Counts, std::size(dateForms)> m_counts{};
};

// "MM/DD/YY", "DD.MM.YYYY", "Month DD, YYYY", ...: the form with the year as most of the file
// has it.
std::string DateFormName(DateForm form, YearForm years);

// The form DateFormName gives `name` in either year form, letter case aside; none for others.
std::optional<DateForm> DateFormNamed(std::string_view name);

// The year as the lottery keeps it: its last two digits, or all four. A two-digit year gets
// its century as POSIX strptime gives one: 69 to 99 are 1969 to 1999, 00 to 68 are 2000 to
// 2068.
int StoredYear(const WrittenDate& date, YearForm lotteryYears);

} // namespace lottery
