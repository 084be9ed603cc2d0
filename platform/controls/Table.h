#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class TableSource;
class TableWidget;

// A table of rows and columns with a heading per column, showing the cells of a source. The
// table does not sort: a click on a heading (or, from the keyboard, Tab to the headings, Left
// and Right to one, Space to click it) goes to the program, which orders its rows and shows the
// order with setSortIndicator. Ctrl+C puts the selected rows on the clipboard as tab-separated
// text, a line per row.
class Table {
public:
    // style: platform::ControlStyle bits (NoTabStop, Disabled, Border).
    Table(QWidget* parent, unsigned style);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    void setSource(std::shared_ptr<const TableSource> source);
    // After the source changed: throughout (the headings too; selects none), or in one row.
    void rowsReset();
    void rowChanged(int row);

    // The arrow in a heading; column -1 shows none.
    void setSortIndicator(int column, bool descending);
    void setOnHeadingClick(std::function<void(int column)> handler);

    // Selects the one row and scrolls it into view; -1 selects none.
    void setCurSel(int row);
    int curSel() const;
    // Ascending.
    std::vector<int> selectedRows() const;
    void selectAll();
    // The selected rows as Ctrl+C copies them: cells joined by tabs, each row ending in "\n".
    std::string selectedText() const;
    void copy() const;

    QWidget* widget() const;

private:
    QPointer<TableWidget> m_widget;
};

} // namespace platform
