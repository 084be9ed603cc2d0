#include "model/lottery/DrawingDate.h"

#include "engine/TableEngine.h"
#include "platform/seams/Clock.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lottery {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads blanks, digits, blanks; the value is capped so that a long run of digits cannot
// overflow and is refused by the date check instead.
bool ReadNumber(const std::string& text, std::size_t& position, int& value) {
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    if (position >= text.size() || !IsDigit(text[position]))
        return false;
    long long number = 0;
    while (position < text.size() && IsDigit(text[position])) {
        number = std::min(number * 10 + (text[position] - '0'), 1'000'000LL);
        ++position;
    }
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    value = static_cast<int>(number);
    return true;
}

} // namespace

bool ParseDrawingDate(const std::string& text, engine::EngineDate& date) {
    std::array<int, 3> parts{};
    std::size_t position = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (position >= text.size() || text[position] != '/')
                return false;
            ++position;
        }
        if (!ReadNumber(text, position, parts[i]))
            return false;
    }
    if (position != text.size())
        return false;
    engine::EngineDate encoded = 0;
    if (engine::TableEngine::DateEncode(parts[0], parts[1], parts[2], encoded) !=
        engine::status::Ok)
        return false;
    date = encoded;
    return true;
}

std::string DateText(int month, int day, int year) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, ((year % 100) + 100) % 100);
    return text;
}

std::string StoredDateText(engine::EngineDate date) {
    int month = 0;
    int day = 0;
    int year = 0;
    engine::TableEngine::DateDecode(date, month, day, year);
    char text[24];
    if (year < 100)
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, year);
    else
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

std::string TodayDateText() {
    const platform::CalendarDate today = platform::Today();
    return DateText(today.month, today.day, today.year);
}

} // namespace lottery
