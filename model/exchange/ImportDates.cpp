#include "model/exchange/ImportDates.h"

#include "engine/TableEngine.h"

#include <array>

namespace lottery {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads 1 to maxDigits digits; the count of them in `digits`.
bool ReadDigits(std::string_view& text, std::size_t maxDigits, int& value, std::size_t& digits) {
    value = 0;
    digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        if (digits == maxDigits)
            return false;
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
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
        break;
    }
    return '/';
}

} // namespace

std::optional<WrittenDate> ReadWrittenDate(std::string_view text, DateForm form) {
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
    if (!text.empty())
        return std::nullopt;
    WrittenDate date;
    std::size_t yearDigits = 0;
    switch (form) {
    case DateForm::MonthDayYear:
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
        yearDigits = digits[0] == 4 ? 4 : 0;
        break;
    }
    if (yearDigits != 2 && yearDigits != 4)
        return std::nullopt;
    date.yearForm = yearDigits == 2 ? YearForm::TwoDigits : YearForm::FourDigits;
    engine::EngineDate encoded = 0;
    if (engine::TableEngine::DateEncode(date.month, date.day, date.year, encoded) !=
        engine::status::Ok)
        return std::nullopt;
    return date;
}

void DateFormTally::add(std::string_view text) {
    for (std::size_t f = 0; f < std::size(dateForms); ++f) {
        const std::optional<WrittenDate> date = ReadWrittenDate(text, dateForms[f]);
        if (!date)
            continue;
        ++m_dates[f];
        if (date->yearForm == YearForm::FourDigits)
            ++m_fourDigitYears[f];
    }
}

DateFormFound DateFormTally::found() const {
    DateFormFound found;
    for (std::size_t f = 0; f < std::size(dateForms); ++f) {
        if (m_dates[f] > found.dates) {
            found.form = dateForms[f];
            found.dates = m_dates[f];
            found.fourDigitYears = m_fourDigitYears[f];
        }
    }
    for (std::size_t f = 0; f < std::size(dateForms); ++f)
        if (dateForms[f] != found.form && found.dates > 0 && m_dates[f] == found.dates)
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
    case DateForm::YearMonthDay:
        return "YYYY-MM-DD";
    case DateForm::DayMonthYearDots:
        break;
    }
    return four ? "DD.MM.YYYY" : "DD.MM.YY";
}

int StoredYear(const WrittenDate& date, YearForm lotteryYears) {
    if (date.yearForm == lotteryYears)
        return date.year;
    if (lotteryYears == YearForm::TwoDigits)
        return date.year % 100;
    return date.year + (date.year >= 69 ? 1900 : 2000);
}

} // namespace lottery
