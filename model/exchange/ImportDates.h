#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace lottery {

// The orders and separators dates come in in the lists people keep and lotteries publish. The
// slash and dot forms take the year with two digits or four.
enum class DateForm {
    MonthDayYear,     // MM/DD/YY, MM/DD/YYYY
    DayMonthYear,     // DD/MM/YY, DD/MM/YYYY
    YearMonthDay,     // YYYY-MM-DD
    DayMonthYearDots, // DD.MM.YYYY, DD.MM.YY
};

inline constexpr DateForm dateForms[] = {DateForm::MonthDayYear, DateForm::DayMonthYear,
                                         DateForm::YearMonthDay, DateForm::DayMonthYearDots};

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
// day and month, the year's digits as the form has them) and a calendar date.
std::optional<WrittenDate> ReadWrittenDate(std::string_view text, DateForm form);

// The form most of the texts are dates in, month first over day first (the program's own
// order) where both read them all; ambiguous when another form reads every one of them too.
struct DateFormFound {
    DateForm form = DateForm::MonthDayYear;
    bool ambiguous = false;
    // How many of the texts are dates in that form, and how many of those have four-digit years.
    std::size_t dates = 0;
    std::size_t fourDigitYears = 0;
};

// The texts taken one at a time, so that the dates of a whole file need not be kept.
class DateFormTally {
public:
    void add(std::string_view text);
    DateFormFound found() const;

private:
    std::array<std::size_t, std::size(dateForms)> m_dates{};
    std::array<std::size_t, std::size(dateForms)> m_fourDigitYears{};
};

// "MM/DD/YY", "DD.MM.YYYY", ...: the form with the year as most of the file has it.
std::string DateFormName(DateForm form, YearForm years);

// The year as the lottery keeps it: its last two digits, or all four. A two-digit year gets
// its century as POSIX strptime gives one: 69 to 99 are 1969 to 1999, 00 to 68 are 2000 to
// 2068.
int StoredYear(const WrittenDate& date, YearForm lotteryYears);

} // namespace lottery
