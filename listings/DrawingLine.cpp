#include "listings/DrawingLine.h"

#include "model/lottery/LotteryFile.h"

#include <charconv>

namespace listings {

namespace {

// The Drawings view formats its lines as they are painted, and a search by typing formats every
// line it passes, so the fields are written by hand rather than through printf; the output is
// that of " %4d" and "%02d".
void appendPadded(std::string& line, int value, std::size_t width, char pad) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const std::size_t length = static_cast<std::size_t>(result.ptr - digits);
    if (length < width)
        line.append(width - length, pad);
    line.append(digits, length);
}

void appendTwoDigits(std::string& line, int value) {
    // Only 0..9 get a leading zero: "%02d" of a negative one-digit number is "-5".
    appendPadded(line, value, value >= 0 ? 2 : 0, '0');
}

} // namespace

std::string FormatDrawingLine(int year, int month, int day,
                              const std::array<std::int16_t, 7>& numbers, int numbersDrawn,
                              int highNumber) {
    const int count = lottery::CountedNumbers(numbersDrawn);
    const bool rightAligned = count == 3 || (count == 4 && highNumber < 10);

    std::string line;
    line.reserve(64);
    line += ' ';
    appendPadded(line, year, 4, ' ');
    line += '/';
    appendTwoDigits(line, month);
    line += '/';
    appendTwoDigits(line, day);
    for (int i = 0; i < count; ++i) {
        const int number = numbers[static_cast<std::size_t>(i)];
        if (rightAligned) {
            line += ' ';
            appendPadded(line, number, 4, ' ');
        } else {
            line += "   ";
            appendTwoDigits(line, number);
        }
    }
    line += ' ';
    return line;
}

void AppendExtras(std::string& line, const std::array<std::int16_t, 2>& extras, int count) {
    if (count <= 0)
        return;
    line += '+';
    for (int i = 0; i < count; ++i) {
        line += ' ';
        appendTwoDigits(line, extras[static_cast<std::size_t>(i)]);
    }
    line += ' ';
}

} // namespace listings
