/*
 * Turns the text of a date into month, day and year under a given form, and finds which form the
 * dates of a file are written in. ReadWrittenDate drops a time of day, then splits the text into
 * words for the month-name forms or walks its digit fields for the others; both ways end in the
 * engine's own date check. DateFormTally reads each sample against the forms and keeps counts per
 * form, from which found() picks the winner, so the samples must be added before it is asked.
 * StoredYear then fits a year that was read to the form the lottery keeps.
 */
#include "model/exchange/ImportDates.h"

#include "engine/TableEngine.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lottery {

namespace {

// Lower case is required, as NamesWord lowers only the word it is given. The position plus one is
// the month's number, so the order matters too.
constexpr std::array<std::string_view, 12> monthNames{
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

constexpr std::array<std::string_view, 7> weekdayNames{
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `word` is `name` whole or its first three letters (four for "Sept"), letter case aside.
bool NamesWord(std::string_view word, std::string_view name) {
    // The upper bound also keeps name[i] in range in the loop below.
    if (word.size() < 3 || word.size() > name.size())
        return false;
    // Lengths between three letters and the whole name are refused: "Sep", "Sept" and "September"
    // pass, "Septem" and "Tues" do not.
    if (word.size() != 3 && word.size() != name.size() &&
        !(name == "september" && word.size() == 4))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) != name[i])
            return false;
    return true;
}

// 1 to 12, or 0 when the word names no month.
int MonthNamed(std::string_view word) {
    for (std::size_t i = 0; i < monthNames.size(); ++i)
        if (NamesWord(word, monthNames[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

bool IsWeekday(std::string_view word) {
    return std::any_of(weekdayNames.begin(), weekdayNames.end(),
                       [word](std::string_view name) { return NamesWord(word, name); });
}

// The ending must hold at least two characters; DateTokens checks that before it asks.
bool IsOrdinalEnding(std::string_view ending) {
    constexpr std::array<std::string_view, 4> endings{"st", "nd", "rd", "th"};
    return std::any_of(endings.begin(), endings.end(), [ending](std::string_view e) {
        return std::tolower(static_cast<unsigned char>(ending[0])) == e[0] &&
               std::tolower(static_cast<unsigned char>(ending[1])) == e[1];
    });
}

// At most a weekday, a month, a day and a year; kept without allocating, as every line of an
// import is read against every form.
struct Tokens {
    // Views into the caller's text, valid only as long as that text is.
    std::array<std::string_view, 4> words{};
    std::size_t size = 0;
    const std::string_view* begin() const { return words.data(); }
    // Ends at the words filled in, so a loop over the tokens meets no empty ones.
    const std::string_view* end() const { return words.data() + size; }
    std::string_view operator[](std::size_t i) const { return words[i]; }
};

// The words and numbers of a date written with a month name, a weekday in front left out; none
// when it holds anything but letters, digits and the separators.
std::optional<Tokens> DateTokens(std::string_view text) {
    Tokens tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Separators may be of any kind and number, so "Sep. 25, 2020" and "Sep-25-2020" give the
        // same three words.
        if (c == ' ' || c == ',' || c == '-' || c == '.' || c == '/' || c == '\t') {
            ++i;
            continue;
        }
        const bool letters = IsLetter(c);
        if (!letters && !IsDigit(c))
            return std::nullopt;
        const std::size_t start = i;
        // A run ends where letters turn to digits or back, so "25Sep2020" splits into 25, Sep and
        // 2020 without separators.
        while (i < text.size() && (letters ? IsLetter(text[i]) : IsDigit(text[i])))
            ++i;
        // A fifth word means the text is no date, and storing it would run past the array.
        if (tokens.size == tokens.words.size())
            return std::nullopt;
        tokens.words[tokens.size++] = text.substr(start, i - start);
        // "12th", "1st": the day's ordinal ending is no word of its own.
        if (!letters && i + 2 <= text.size() && IsOrdinalEnding(text.substr(i, 2)) &&
            (i + 2 == text.size() || !IsLetter(text[i + 2])))
            i += 2;
    }
    // A weekday is taken off only in front of three other words: "Fri, Sep 25, 2020" becomes Sep,
    // 25, 2020. "Fri Sep 25" keeps its three words and fails later, as Fri is no month.
    if (tokens.size == 4) {
        if (!IsWeekday(tokens.words[0]))
            return std::nullopt;
        tokens.words = {tokens.words[1], tokens.words[2], tokens.words[3], {}};
        tokens.size = 3;
    }
    return tokens;
}

// A token is all letters or all digits, so its first character tells which.
bool IsNumberToken(std::string_view token, std::size_t minDigits, std::size_t maxDigits) {
    return !token.empty() && IsDigit(token.front()) && token.size() >= minDigits &&
           token.size() <= maxDigits;
}

// Expects digits only; the callers let through four at most, so the value cannot overflow.
int TokenValue(std::string_view token) {
    int value = 0;
    for (const char c : token)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<WrittenDate> ReadNamedMonthDate(std::string_view text, DateForm form) {
    const auto tokens = DateTokens(text);
    if (!tokens || tokens->size != 3)
        return std::nullopt;
    const bool monthFirst = form == DateForm::MonthNameDayYear;
    const std::string_view monthWord = (*tokens)[monthFirst ? 0 : 1];
    const std::string_view day = (*tokens)[monthFirst ? 1 : 0];
    const std::string_view year = (*tokens)[2];
    const int month = MonthNamed(monthWord);
    // A year of one or three digits is refused here. The day is checked only for its length;
    // whether the month has such a day is left to IsCalendarDate.
    if (month == 0 || !IsNumberToken(day, 1, 2) ||
        !(IsNumberToken(year, 2, 2) || IsNumberToken(year, 4, 4)))
        return std::nullopt;
    return WrittenDate{month, TokenValue(day), TokenValue(year),
                       year.size() == 2 ? YearForm::TwoDigits : YearForm::FourDigits};
}

// Reads 1 to maxDigits digits; the count of them in `digits`.
bool ReadDigits(std::string_view& text, std::size_t maxDigits, int& value, std::size_t& digits) {
    value = 0;
    digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        // One digit too many fails the whole field instead of leaving the rest for the next one,
        // so "123/4/2020" has no month.
        if (digits == maxDigits)
            return false;
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    // Moves the caller's view on: "9/25/20" becomes "/25/20", ready for the separator check.
    text.remove_prefix(digits);
    return digits > 0;
}

char Separator(DateForm form) {
    switch (form) {
    case DateForm::YearMonthDay:
        return '-';
    case DateForm::DayMonthYearDots:
        return '.';
    case DateForm::MonthDayYear:
    case DateForm::DayMonthYear:
    case DateForm::MonthNameDayYear:
    case DateForm::DayMonthNameYear:
    case DateForm::MonthDayYearColumns:
        break;
    }
    return '/';
}

// The date without the time of day that open-data portals write after it ("09/25/2020 12:00:00
// AM", "2020-09-25T00:00:00.000"); the text as it is when it ends in no time.
std::string_view WithoutTime(std::string_view text) {
    // In "09/25/2020 12:00:00 AM" the first colon follows the 12, and the last space or T before
    // it marks where the time starts. What is left is "09/25/2020".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return text;
    const std::size_t start = text.find_last_of(" T", colon);
    if (start == std::string_view::npos || start == 0)
        return text;
    std::string_view time = text.substr(start + 1);
    // " AM" must be tried before "AM": otherwise the space would stay behind and the digits check
    // below would fail.
    for (const std::string_view end : {" AM", " PM", "AM", "PM", "Z"})
        if (time.size() > end.size() && time.substr(time.size() - end.size()) == end) {
            time.remove_suffix(end.size());
            break;
        }
    // Anything else in the time, such as the offset in "00:00:00+02:00", leaves the text whole,
    // and the date is then refused for what follows it.
    const bool digitsAndColons = !time.empty() && IsDigit(time.front()) &&
                                 time.find_first_not_of("0123456789:.") == std::string_view::npos;
    return digitsAndColons ? text.substr(0, start) : text;
}

// The engine decides which days exist, so a date that passes here is one it can encode; the
// encoded value itself is not needed.
bool IsCalendarDate(const WrittenDate& date) {
    engine::EngineDate encoded = 0;
    return engine::TableEngine::DateEncode(date.month, date.day, date.year, encoded) ==
           engine::status::Ok;
}

} // namespace

std::optional<WrittenDate> ReadWrittenDate(std::string_view text, DateForm form) {
    text = WithoutTime(text);
    if (form == DateForm::MonthNameDayYear || form == DateForm::DayMonthNameYear) {
        const std::optional<WrittenDate> date = ReadNamedMonthDate(text, form);
        return date && IsCalendarDate(*date) ? date : std::nullopt;
    }
    // ColumnsDateText has joined the three fields with slashes, so they read as an ordinary
    // month/day/year date.
    if (form == DateForm::MonthDayYearColumns)
        form = DateForm::MonthDayYear;
    std::array<int, 3> parts{};
    std::array<std::size_t, 3> digits{};
    const bool yearFirst = form == DateForm::YearMonthDay;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != Separator(form))
                return std::nullopt;
            text.remove_prefix(1);
        }
        const bool isYear = yearFirst ? i == 0 : i == 2;
        if (!ReadDigits(text, isYear ? 4 : 2, parts[i], digits[i]))
            return std::nullopt;
    }
    // Text left after the third field refuses the date, as in "9/25/2020x".
    if (!text.empty())
        return std::nullopt;
    WrittenDate date;
    std::size_t yearDigits = 0;
    // The parts are in written order and are put into month, day, year here: "25.9.2020" gives
    // parts 25, 9, 2020 and the date 9, 25, 2020.
    switch (form) {
    case DateForm::MonthDayYear:
    case DateForm::MonthDayYearColumns:
    case DateForm::MonthNameDayYear:
    case DateForm::DayMonthNameYear:
        date = {parts[0], parts[1], parts[2]};
        yearDigits = digits[2];
        break;
    case DateForm::DayMonthYear:
    case DateForm::DayMonthYearDots:
        date = {parts[1], parts[0], parts[2]};
        yearDigits = digits[2];
        break;
    case DateForm::YearMonthDay:
        date = {parts[1], parts[2], parts[0]};
        // A year in front must have four digits. For "20-09-25" the count is set to 0, so the
        // check below refuses it instead of taking 20 as a short year.
        yearDigits = digits[0] == 4 ? 4 : 0;
        break;
    }
    if (yearDigits != 2 && yearDigits != 4)
        return std::nullopt;
    // Set after the switch, because the assignments there replace the whole date, its year form
    // included.
    date.yearForm = yearDigits == 2 ? YearForm::TwoDigits : YearForm::FourDigits;
    if (!IsCalendarDate(date))
        return std::nullopt;
    return date;
}

std::string ColumnsDateText(std::string_view month, std::string_view day, std::string_view year) {
    std::string text(month);
    text.append("/").append(day).append("/").append(year);
    return text;
}

std::string DateRefusal(std::string_view text, DateForm form, YearForm years) {
    if (form == DateForm::MonthNameDayYear || form == DateForm::DayMonthNameYear) {
        // Names the first word that is no month, which tells the user more than the general
        // message. That message remains for text that does not split into words or whose month is
        // fine.
        if (const auto tokens = DateTokens(text))
            for (const std::string_view token : *tokens)
                if (IsLetter(token.front()) && MonthNamed(token) == 0)
                    return "\"" + std::string(token) + "\" is not the name of a month";
    }
    return "\"" + std::string(text) + "\" is not a date of the form " + DateFormName(form, years);
}

// `form` is a position in dateForms, and m_counts runs parallel to it. Two-digit years split at
// 69: 69 to 99 count as before 2000, 00 to 68 as from 2000.
void DateFormTally::count(std::size_t form, const WrittenDate& date) {
    Counts& counts = m_counts[form];
    ++counts.dates;
    if (date.yearForm == YearForm::FourDigits)
        ++counts.fourDigitYears;
    else
        ++(date.year >= 69 ? counts.twoDigitsBefore2000 : counts.twoDigitsFrom2000);
}

bool DateFormTally::add(std::string_view text) {
    bool read = false;
    // One text may count for several forms: "01/02/03" reads both month first and day first,
    // "09/25/20" only month first. Such differences are what separate the forms in found().
    for (std::size_t f = 0; f < std::size(dateForms); ++f) {
        // This form reads the same text as MonthDayYear, so counting it here would make the two
        // tie on every such file.
        if (dateForms[f] == DateForm::MonthDayYearColumns)
            continue;
        if (const std::optional<WrittenDate> date = ReadWrittenDate(text, dateForms[f])) {
            count(f, *date);
            read = true;
        }
    }
    return read;
}

bool DateFormTally::addColumns(std::string_view month, std::string_view day,
                               std::string_view year) {
    // Without four digits, three columns of small numbers such as 7, 12 and 34 would pass for a
    // date.
    if (year.size() != 4)
        return false;
    const auto form = static_cast<std::size_t>(
        std::find(std::begin(dateForms), std::end(dateForms), DateForm::MonthDayYearColumns) -
        std::begin(dateForms));
    if (const auto date =
            ReadWrittenDate(ColumnsDateText(month, day, year), DateForm::MonthDayYearColumns)) {
        count(form, *date);
        return true;
    }
    return false;
}

DateFormFound DateFormTally::found() const {
    DateFormFound found;
    std::size_t best = 0;
    for (std::size_t f = 0; f < std::size(dateForms); ++f) {
        // Strictly more dates are needed to take the lead, so on a tie the form earlier in
        // dateForms wins. With no dates at all, `found` keeps its defaults.
        if (m_counts[f].dates > found.dates) {
            found.form = dateForms[f];
            found.dates = m_counts[f].dates;
            found.fourDigitYears = m_counts[f].fourDigitYears;
            best = f;
        }
    }
    // Only the winning form's years count: 98 and 03 together cross the century, 98 and 99 do not.
    found.crossesCentury =
        m_counts[best].twoDigitsBefore2000 > 0 && m_counts[best].twoDigitsFrom2000 > 0;
    // Equal counts make the choice ambiguous. Ten dates with days up to 12 score 10 both ways; a
    // single 09/25 among them leaves day first at 9 and settles it. The test for more than 0 keeps
    // an empty tally from counting as a tie.
    for (std::size_t f = 0; f < std::size(dateForms); ++f)
        if (dateForms[f] != found.form && found.dates > 0 && m_counts[f].dates == found.dates)
            found.ambiguous = true;
    return found;
}

std::string DateFormName(DateForm form, YearForm years) {
    const bool four = years == YearForm::FourDigits;
    switch (form) {
    case DateForm::MonthDayYear:
        return four ? "MM/DD/YYYY" : "MM/DD/YY";
    case DateForm::DayMonthYear:
        return four ? "DD/MM/YYYY" : "DD/MM/YY";
    // One name for both year forms, as a year in front is read only with four digits.
    case DateForm::YearMonthDay:
        return "YYYY-MM-DD";
    case DateForm::MonthNameDayYear:
        return four ? "Month DD, YYYY" : "Month DD, YY";
    case DateForm::DayMonthNameYear:
        return four ? "DD Month YYYY" : "DD Month YY";
    case DateForm::MonthDayYearColumns:
        return "Month, day, year columns";
    case DateForm::DayMonthYearDots:
        break;
    }
    return four ? "DD.MM.YYYY" : "DD.MM.YY";
}

std::optional<DateForm> DateFormNamed(std::string_view name) {
    const auto same = [name](const std::string& formName) {
        // Given both ends, std::equal is false for names of different length, so "MM/DD" does not
        // match "MM/DD/YY".
        return std::equal(name.begin(), name.end(), formName.begin(), formName.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    // Either year form of the name finds the same DateForm; the number of year digits in it is not
    // reported.
    for (const DateForm form : dateForms)
        if (same(DateFormName(form, YearForm::TwoDigits)) ||
            same(DateFormName(form, YearForm::FourDigits)))
            return form;
    return std::nullopt;
}

int StoredYear(const WrittenDate& date, YearForm lotteryYears) {
    if (date.yearForm == lotteryYears)
        return date.year;
    // 1998 becomes 98 and 2020 becomes 20; the century is lost.
    if (lotteryYears == YearForm::TwoDigits)
        return date.year % 100;
    // 69 becomes 1969 and 68 becomes 2068. The split must stay the one DateFormTally::count uses,
    // or crossesCentury would no longer match the years stored.
    return date.year + (date.year >= 69 ? 1900 : 2000);
}

} // namespace lottery
