#include "listframe/Pagination.h"

#include <algorithm>
#include <cstdint>

namespace listframe {

int LinesPerPage(int verticalResolution, int dpiY, int lineHeight) {
    if (lineHeight <= 0)
        return 1;
    const std::int64_t body = std::int64_t{verticalResolution} - 2 * std::int64_t{dpiY};
    return static_cast<int>(std::clamp<std::int64_t>(body / lineHeight, 1, INT32_MAX));
}

int PageCount(int totalLines, int linesPerPage) {
    return std::max(totalLines, 0) / std::max(linesPerPage, 1) + 1;
}

int ExactPageCount(int totalLines, int linesPerPage) {
    return std::max(totalLines - 1, 0) / std::max(linesPerPage, 1) + 1;
}

void SetPageLines(ListPrintState& state, int page, int base) {
    // 64-bit so a page number far past the end cannot overflow into a valid-looking range.
    const std::int64_t perPage = std::max(state.linesPerPage, 1);
    const std::int64_t last = std::int64_t{state.totalLines} + base;
    const std::int64_t first = std::int64_t{std::max(page, 1) - 1} * perPage + base;
    state.firstLine = static_cast<int>(std::min(first, last));
    state.endLine = static_cast<int>(std::min(first + perPage, last));
}

} // namespace listframe
