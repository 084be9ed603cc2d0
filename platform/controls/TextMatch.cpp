#include "platform/controls/TextMatch.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool StartsWithIgnoringCase(std::string_view line, std::string_view prefix) {
    if (prefix.size() > line.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), line.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

int FindPrefix(const std::vector<std::string>& lines, std::string_view prefix, int startAfter) {
    return FindPrefix(
        static_cast<int>(lines.size()),
        [&lines](int index) -> const std::string& {
            return lines[static_cast<std::size_t>(index)];
        },
        prefix, startAfter);
}

} // namespace platform
