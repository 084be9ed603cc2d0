#include "statistics/NumberTableList.h"

#include "model/lottery/DrawingDate.h"

#include <array>
#include <cstdio>
#include <utility>

namespace statistics {

using lottery::NumberColumn;
using lottery::NumberRow;

namespace {

bool SameText(const NumberRow& a, const NumberRow& b) {
    for (int column = 0; column < lottery::numberColumnCount; ++column)
        if (NumberCell(a, static_cast<NumberColumn>(column)) !=
            NumberCell(b, static_cast<NumberColumn>(column)))
            return false;
    return true;
}

} // namespace

std::string Decimals(double value, int places, bool withSign) {
    std::array<char, 48> text{};
    const int length = withSign ? std::snprintf(text.data(), text.size(), "%+.*f", places, value)
                                : std::snprintf(text.data(), text.size(), "%.*f", places, value);
    return length > 0 ? std::string(text.data(), static_cast<std::size_t>(length)) : std::string();
}

std::string NumberCell(const NumberRow& row, NumberColumn column) {
    const bool drawn = row.timesDrawn > 0;
    switch (column) {
    case NumberColumn::Number:
        return std::to_string(row.number);
    case NumberColumn::TimesDrawn:
        return std::to_string(row.timesDrawn);
    case NumberColumn::Share:
        return Decimals(row.share, 2);
    case NumberColumn::Expected:
        return Decimals(row.expected, 1);
    case NumberColumn::Deviation:
        return Decimals(row.deviation, 1, true);
    case NumberColumn::CurrentSkip:
        return std::to_string(row.currentSkip);
    case NumberColumn::AverageSkip:
        return drawn ? Decimals(row.averageSkip, 1) : "-";
    case NumberColumn::LongestSkip:
        return std::to_string(row.longestSkip);
    case NumberColumn::LastDrawn:
        return row.lastDrawn != 0 ? lottery::StoredDateText(row.lastDrawn) : "-";
    case NumberColumn::HotScore:
        return std::to_string(row.hotScore);
    case NumberColumn::ForecastScore:
        return std::to_string(row.forecastScore);
    }
    return {};
}

std::string NumberHeading(NumberColumn column) {
    static const std::array<const char*, lottery::numberColumnCount> headings{
        "Number",       "Drawn",        "Share %",    "Expected",  "Deviation",     "Skip",
        "Average skip", "Longest skip", "Last drawn", "Hot score", "Forecast score"};
    return headings[static_cast<std::size_t>(column)];
}

std::vector<int> NumberTableList::assign(std::vector<NumberRow> rows) {
    lottery::SortNumberRows(rows, m_column, m_descending);
    std::vector<int> changed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows.size() != m_rows.size() || !SameText(rows[i], m_rows[i]))
            changed.push_back(static_cast<int>(i));
    m_rows = std::move(rows);
    return changed;
}

void NumberTableList::sortBy(int column) {
    if (column < 0 || column >= lottery::numberColumnCount)
        return;
    const auto chosen = static_cast<NumberColumn>(column);
    m_descending = chosen == m_column ? !m_descending : chosen != NumberColumn::Number;
    m_column = chosen;
    lottery::SortNumberRows(m_rows, m_column, m_descending);
}

int NumberTableList::rowCount() const {
    return static_cast<int>(m_rows.size());
}

int NumberTableList::columnCount() const {
    return lottery::numberColumnCount;
}

std::string NumberTableList::heading(int column) const {
    return NumberHeading(static_cast<NumberColumn>(column));
}

std::string NumberTableList::cell(int row, int column) const {
    return NumberCell(m_rows[static_cast<std::size_t>(row)], static_cast<NumberColumn>(column));
}

} // namespace statistics
