#pragma once

#include <string>

namespace platform {

// The rows of a table control, which keeps none of its own: the program keeps its data and
// formats a cell when the table asks. Cells are UTF-8, rows in the order they are shown.
class TableSource {
public:
    TableSource() = default;
    TableSource(const TableSource&) = default;
    TableSource& operator=(const TableSource&) = default;
    virtual ~TableSource() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual std::string heading(int column) const = 0;
    // row is 0 to rowCount() - 1, column 0 to columnCount() - 1.
    virtual std::string cell(int row, int column) const = 0;
    // Figures line up by their last digit; words and bars may start at the left instead.
    virtual bool leftAligned(int) const { return false; }
};

} // namespace platform
