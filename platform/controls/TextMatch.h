#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The prefix search of list and combo boxes: ASCII letters match either case, as they always
// did in these controls.
bool StartsWithIgnoringCase(std::string_view line, std::string_view prefix);

// Index of the first of count lines after startAfter (wrapping round) that starts with prefix;
// -1 if none. lineAt(index) gives line index.
template <typename LineAt>
int FindPrefix(int count, const LineAt& lineAt, std::string_view prefix, int startAfter) {
    if (count <= 0)
        return -1;
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (StartsWithIgnoringCase(lineAt(index), prefix))
            return index;
    }
    return -1;
}

int FindPrefix(const std::vector<std::string>& lines, std::string_view prefix, int startAfter);

} // namespace platform
