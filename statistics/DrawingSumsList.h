#pragma once

#include "model/statistics/DrawingSums.h"
#include "platform/controls/TableSource.h"

#include <string>
#include <vector>

namespace statistics {

// The rows of Sums and Spreads: every sum that occurs, then the odd and the low splits, each
// with its drawings, their share and a bar as long as the share against the largest of its
// kind.
class DrawingSumsList : public platform::TableSource {
public:
    void assign(const lottery::DrawingSums& sums, int numbersDrawn);

    int rowCount() const override;
    int columnCount() const override;
    std::string heading(int column) const override;
    std::string cell(int row, int column) const override;
    // The names of the rows and the bars.
    bool leftAligned(int column) const override;

private:
    struct Row {
        std::string what;
        std::int32_t drawings = 0;
        double share = 0.0;
        int bar = 0;
    };
    std::vector<Row> m_rows;
};

// "Mean sum 150.3; the middle 80% of drawings have sums 115 to 185."
std::string SumsSummaryText(const lottery::DrawingSums& sums);

} // namespace statistics
