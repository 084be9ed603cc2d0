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
    const int count = static_cast<int>(lines.size());
    if (count == 0)
        return -1;
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (StartsWithIgnoringCase(lines[static_cast<std::size_t>(index)], prefix))
            return index;
    }
    return -1;
}

} // namespace platform
