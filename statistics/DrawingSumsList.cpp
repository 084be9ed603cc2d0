#include "statistics/DrawingSumsList.h"

#include "statistics/NumberTableList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace statistics {

namespace {

// The longest bar, in blocks.
constexpr int barBlocks = 20;

} // namespace

void DrawingSumsList::assign(const lottery::DrawingSums& sums, int numbersDrawn) {
    m_rows.clear();
    const auto addKind = [&](const std::map<int, std::int32_t>& counts, auto name) {
        std::int32_t most = 1;
        for (const auto& [value, drawings] : counts)
            most = std::max(most, drawings);
        for (const auto& [value, drawings] : counts) {
            Row row;
            row.what = name(value);
            row.drawings = drawings;
            row.share = sums.drawings > 0 ? 100.0 * drawings / sums.drawings : 0.0;
            row.bar =
                static_cast<int>(std::lround(static_cast<double>(drawings) * barBlocks / most));
            m_rows.push_back(row);
        }
    };
    addKind(sums.bySum, [](int sum) { return "Sum " + std::to_string(sum); });
    addKind(sums.byOdd, [numbersDrawn](int odd) {
        return std::to_string(odd) + " odd, " + std::to_string(numbersDrawn - odd) + " even";
    });
    addKind(sums.byLow, [numbersDrawn](int low) {
        return std::to_string(low) + " low, " + std::to_string(numbersDrawn - low) + " high";
    });
}

int DrawingSumsList::rowCount() const {
    return static_cast<int>(m_rows.size());
}

int DrawingSumsList::columnCount() const {
    return 4;
}

std::string DrawingSumsList::heading(int column) const {
    static const std::array<const char*, 4> headings{"Drawings of", "Drawings", "Share %", ""};
    return headings[static_cast<std::size_t>(std::clamp(column, 0, 3))];
}

std::string DrawingSumsList::cell(int row, int column) const {
    const Row& shown = m_rows[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        return shown.what;
    case 1:
        return std::to_string(shown.drawings);
    case 2:
        return Decimals(shown.share, 2);
    default: {
        std::string bar;
        for (int block = 0; block < shown.bar; ++block)
            bar += "\u2588";
        return bar;
    }
    }
}

bool DrawingSumsList::leftAligned(int column) const {
    return column == 0 || column == 3;
}

std::string SumsSummaryText(const lottery::DrawingSums& sums) {
    if (sums.drawings == 0)
        return "No drawings to count.";
    return "Mean sum " + Decimals(sums.meanSum, 1) + "; the middle 80% of drawings have sums " +
           std::to_string(sums.middleLow) + " to " + std::to_string(sums.middleHigh) + ".";
}

} // namespace statistics
