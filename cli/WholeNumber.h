#pragma once

#include <optional>
#include <string>

namespace cli {

// A whole number typed on the command line, from `least` to `most`: digits only, no sign; none
// for other text.
inline std::optional<int> WholeNumber(const std::string& text, int least, int most) {
    // Nine digits always fit an int.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    return value >= least && value <= most ? std::optional<int>(value) : std::nullopt;
}

} // namespace cli
