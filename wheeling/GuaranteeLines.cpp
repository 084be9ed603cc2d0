#include "wheeling/GuaranteeLines.h"

#include <cstdio>

namespace wheeling {

namespace {

std::string Plural(std::size_t count, const std::string& word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

} // namespace

std::string GuaranteeText(int guaranteed, int drawnAmong) {
    return std::to_string(guaranteed) + " if " + std::to_string(drawnAmong);
}

std::string GuaranteeLineText(const lottery::GuaranteeLine& line) {
    std::string text =
        GuaranteeText(line.guaranteed, line.drawnAmong) + '\t' + std::to_string(line.sets) + '\t';
    if (line.guaranteed >= line.drawnAmong || line.sets <= 0)
        return text + '-';
    char share[32];
    std::snprintf(share, sizeof share, " (%.1f%%)",
                  100.0 * static_cast<double>(line.setsAbove) / static_cast<double>(line.sets));
    return text + std::to_string(line.setsAbove) + share;
}

std::string GuaranteeSummaryText(std::size_t tickets, std::size_t systemCount) {
    return "The " + Plural(tickets, "ticket") + " over " + Plural(systemCount, "number") +
           " guarantee \"t if m\": when m drawn numbers are among the " +
           std::to_string(systemCount) + ", some ticket holds at least t of them.";
}

std::string GuaranteeSummaryText(std::size_t tickets, std::size_t systemCount,
                                 const std::string& keys) {
    return "The " + Plural(tickets, "ticket") + " over " + Plural(systemCount, "number") +
           " beside the " + keys +
           " guarantee \"t if m\" with the keys drawn: when m drawn "
           "numbers are among the " +
           std::to_string(systemCount) + ", some ticket holds at least t of them besides the keys.";
}

} // namespace wheeling
