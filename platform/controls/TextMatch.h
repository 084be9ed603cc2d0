#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The prefix search of list and combo boxes: ASCII letters match either case, as they always
// did in these controls.
bool StartsWithIgnoringCase(std::string_view line, std::string_view prefix);

// Index of the first line after startAfter (wrapping round) that starts with prefix; -1 if none.
int FindPrefix(const std::vector<std::string>& lines, std::string_view prefix, int startAfter);

} // namespace platform
