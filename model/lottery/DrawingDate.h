#pragma once

#include "engine/EngineTypes.h"

#include <string>

namespace lottery {

// Reads a date typed as month/day/year ("3/14/26", "03/14/2026"), the year kept as typed.
// False, leaving date alone, unless the text is exactly three unsigned numbers separated by
// "/" (blanks around them allowed) that make a calendar date: a refused text must never fall
// back on an earlier date.
bool ParseDrawingDate(const std::string& text, engine::EngineDate& date);

// "MM/DD/YY", two digits each: the default text of the drawing dialogs.
std::string DateText(int month, int day, int year);
// A stored date with its year as kept: "MM/DD/YY" for a two-digit year, "MM/DD/YYYY" else.
std::string StoredDateText(engine::EngineDate date);
// Today from the installed clock as DateText.
std::string TodayDateText();

// Shown, with OK and Cancel and no icon, when a typed date is refused.
inline constexpr const char* badDateMessage =
    "Please enter a valid date as MM/DD/YY,\nfor example 03/14/26.";

} // namespace lottery
