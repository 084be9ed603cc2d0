/*
 * Turns calendar dates into consecutive day numbers and back by integer arithmetic alone. Both
 * directions go through a count from 1 March of the year 0, which firstDay shifts so that 1
 * January of that year becomes 1. The conversions check nothing themselves: DateEncode and
 * DateDecode test the range first and convert only what passed.
 */
#include "EngineDate.h"

#include "TableEngine.h"

namespace engine::detail {

namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
    // Indexed by month - 1, so the month must already be known to lie in 1..12.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1 March of the year 0. Counting years from March puts the leap day last; January
// and February of the year 0 belong to the year -1, hence the floor division for eras.
std::int32_t daysFromMarchEpoch(int month, int day, int year) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // From March the months run 31, 30, 31, 30, 31 days, 153 in five, so the division gives the
    // days before each: 0, 31, 61, 92.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// This is -60: January and the leap February of the year 0 precede the epoch.
const std::int32_t firstDay = daysFromMarchEpoch(1, 1, minYear);
// The 10000 years make 25 eras of 146097 days, hence 3652425.
const std::int32_t lastDayNumber = daysFromMarchEpoch(12, 31, maxYear) - firstDay + 1;

} // namespace

bool isValidCalendarDate(int month, int day, int year) {
    return year >= minYear && year <= maxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(month, year);
}

std::int32_t dayNumber(int month, int day, int year) {
    return daysFromMarchEpoch(month, day, year) - firstDay + 1;
}

bool isValidDayNumber(std::int32_t days) {
    return days >= 1 && days <= lastDayNumber;
}

void calendarDate(std::int32_t days, int& month, int& day, int& year) {
    const int z = days - 1 + firstDay;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far before dividing by 365; day 146096, the era's closing
    // 29 February, still gives year 399.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace engine::detail

namespace engine {

EngineStatus TableEngine::DateEncode(int month, int day, int year, EngineDate& date) {
    if (!detail::isValidCalendarDate(month, day, year))
        return status::InvalidDate;
    date = detail::dayNumber(month, day, year);
    return status::Ok;
}

EngineStatus TableEngine::DateDecode(EngineDate date, int& month, int& day, int& year) {
    // The blank date 0 fails here too and decodes to 0, 0, 0.
    if (!detail::isValidDayNumber(date)) {
        month = day = year = 0;
        return status::InvalidDate;
    }
    detail::calendarDate(date, month, day, year);
    return status::Ok;
}

} // namespace engine
