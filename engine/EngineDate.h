#pragma once

#include <cstdint>

// Day numbers of the proleptic Gregorian calendar: 1 is 1 January of the year 0, so that the
// blank date 0 sorts before every real one. Years run from 0 to 9999 as typed.
namespace engine::detail {

inline constexpr int minYear = 0;
inline constexpr int maxYear = 9999;

bool isValidCalendarDate(int month, int day, int year);
std::int32_t dayNumber(int month, int day, int year);
bool isValidDayNumber(std::int32_t days);
void calendarDate(std::int32_t days, int& month, int& day, int& year);

} // namespace engine::detail
