#pragma once

#include "model/statistics/NumberTable.h"
#include "platform/controls/TableSource.h"

#include <string>
#include <vector>

namespace statistics {

// The rows of the Number Table in the order shown: sorted by one column, either way, ties in
// number order. Cells are formatted when asked for.
class NumberTableList : public platform::TableSource {
public:
    // Takes the rows and sorts them as the list is sorted; gives the rows shown whose text
    // changed (all of them when the count changed), so the table repaints only those.
    std::vector<int> assign(std::vector<lottery::NumberRow> rows);
    // A click on a heading: the column sorted again the other way, or a new column sorted with
    // the most first (the numbers themselves from the lowest).
    void sortBy(int column);

    int sortColumn() const { return static_cast<int>(m_column); }
    bool descending() const { return m_descending; }
    const std::vector<lottery::NumberRow>& rows() const { return m_rows; }

    int rowCount() const override;
    int columnCount() const override;
    std::string heading(int column) const override;
    std::string cell(int row, int column) const override;

private:
    std::vector<lottery::NumberRow> m_rows;
    lottery::NumberColumn m_column = lottery::NumberColumn::Number;
    bool m_descending = false;
};

// A cell of the table as shown, printed and copied: shares with two decimals, the expected
// and average counts with one, "-" for an average skip or a date of a number never drawn.
std::string NumberCell(const lottery::NumberRow& row, lottery::NumberColumn column);
std::string NumberHeading(lottery::NumberColumn column);
// The value with that many decimals, with its sign also when positive (a deviation) if asked.
std::string Decimals(double value, int places, bool withSign = false);

} // namespace statistics
