#include "platform/controls/DataExchange.h"

#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "platform/seams/MessageBox.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace platform {

namespace {

// The whole text must be the number, though blanks around it and a leading "+" are allowed.
template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Characters, not bytes: a limit of 30 allows 30 letters of any script.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string Substitute(std::string message, long long first, long long second = 0) {
    const auto replace = [&message](std::string_view marker, long long value) {
        const std::size_t at = message.find(marker);
        if (at != std::string::npos)
            message.replace(at, marker.size(), std::to_string(value));
    };
    replace("%1", first);
    replace("%2", second);
    return message;
}

std::string FormatNumber(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

DataExchange::DataExchange(ControlSet& controls, bool saveAndValidate)
    : m_controls(controls), m_saveAndValidate(saveAndValidate) {}

void DataExchange::fail(int id, const std::string& message) {
    m_failed = true;
    MessageBox(message, MessageIcon::None, MessageButtons::Ok);
    m_controls.focus(id);
}

void DataExchange::text(int id, std::string& value, int maxLength) {
    if (skip())
        return;
    if (!m_saveAndValidate) {
        m_controls.setMaxLength(id, maxLength);
        m_controls.setText(id, value);
        return;
    }
    const std::string typed = m_controls.text(id);
    if (maxLength > 0 && CharacterCount(typed) > maxLength) {
        fail(id, Substitute("Please enter no more than %1 characters.", maxLength));
        return;
    }
    value = typed;
}

bool DataExchange::readInteger(int id, long long& value, long long min, long long max) {
    long long parsed = 0;
    if (!ParseNumber(m_controls.text(id), parsed) || parsed < min || parsed > max) {
        fail(id, "Please enter an integer.");
        return false;
    }
    value = parsed;
    return true;
}

void DataExchange::integer(int id, std::int16_t& value) {
    integer(id, value, std::numeric_limits<std::int16_t>::min(),
            std::numeric_limits<std::int16_t>::max());
}

void DataExchange::integer(int id, std::int16_t& value, std::int16_t min, std::int16_t max) {
    int wide = value;
    integer(id, wide, min, max);
    if (m_saveAndValidate && !m_failed)
        value = static_cast<std::int16_t>(wide);
}

void DataExchange::integer(int id, int& value) {
    integer(id, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void DataExchange::integer(int id, int& value, int min, int max) {
    if (skip())
        return;
    if (!m_saveAndValidate) {
        m_controls.setText(id, std::to_string(value));
        return;
    }
    long long parsed = 0;
    // What does not fit the variable at all is not an integer it can take.
    const bool narrow = min >= std::numeric_limits<std::int16_t>::min() &&
                        max <= std::numeric_limits<std::int16_t>::max();
    const long long lowest =
        narrow ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<int>::min();
    const long long highest =
        narrow ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<int>::max();
    if (!readInteger(id, parsed, lowest, highest))
        return;
    if (parsed < min || parsed > max) {
        fail(id, Substitute("Please enter an integer between %1 and %2.", min, max));
        return;
    }
    value = static_cast<int>(parsed);
}

void DataExchange::number(int id, double& value) {
    if (skip())
        return;
    if (!m_saveAndValidate) {
        m_controls.setText(id, FormatNumber(value));
        return;
    }
    double parsed = 0;
    if (!ParseNumber(m_controls.text(id), parsed) || !std::isfinite(parsed)) {
        fail(id, "Please enter a number.");
        return;
    }
    value = parsed;
}

void DataExchange::listBoxString(int id, std::string& value) {
    if (skip())
        return;
    ListBox* list = m_controls.listBox(id);
    if (!list)
        return;
    if (m_saveAndValidate)
        value = list->text(list->curSel());
    else if (value.empty())
        list->setCurSel(-1);
    else
        list->selectString(value);
}

void DataExchange::check(int id, bool& value) {
    if (skip())
        return;
    if (m_saveAndValidate)
        value = m_controls.isChecked(id);
    else
        m_controls.setCheck(id, value);
}

} // namespace platform
