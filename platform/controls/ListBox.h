#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class LineSource;
class ListBoxWidget;

// A list box of text lines. Lines are UTF-8; indexes count from 0 and -1 means "none".
//
// It stores the lines added to it, or shows those of a line source, which keeps its own data
// and formats a line when asked: a list of tens of thousands of lines then costs no text until
// lines are painted, and a change of one line costs one line.
//
// Sorted list boxes keep their lines in byte-wise order of the UTF-8 text (std::string's <), not
// in a locale's order: a blank sorts before every digit and letter, so "  Ticket 999:" (two
// blanks) comes before " Ticket 1000:", and " Ticket 1000:" before " Ticket 999:". The listings
// choose their line formats with this order in mind. A line equal to lines already there goes
// after them.
//
// Tabs in a line are expanded at the tab stops (in dialog units of the list box's font; without
// stops, every 32 units). The horizontal scroll bar reaches the widest line (a source's widest).
class ListBox {
public:
    // style: platform::ControlStyle bits (Sorted, FixedPitch, HorizontalScroll, NoTabStop,
    // Disabled, Border).
    ListBox(QWidget* parent, unsigned style);
    ~ListBox();
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    // Adds a line at its sorted place (or at the end when not sorted); returns its index. A list
    // box showing a source drops it first.
    int addString(const std::string& line);
    int count() const;
    // The line at index; empty when there is none.
    std::string text(int index) const;
    // No lines, and no source.
    void resetContent();

    // Shows the lines of source, in the source's order, in place of any there; selects none.
    void setLineSource(std::shared_ptr<const LineSource> source);
    // After the source changed: throughout (selects none), or by the one line at index. The
    // selection stays on its line while lines come and go above it; it goes with its line.
    void linesReset();
    void lineInserted(int index);
    void lineRemoved(int index);
    void lineChanged(int index);

    // Selects the line and scrolls it into view; -1 (or any index out of range) selects none.
    void setCurSel(int index);
    int curSel() const;

    // The first line after startAfter (wrapping round to the top) that starts with prefix,
    // compared without regard to ASCII case; -1 when none does. An empty prefix matches the
    // first line searched.
    int findString(const std::string& prefix, int startAfter = -1) const;
    // As findString, and selects the line found; the selection stays when none is found.
    int selectString(const std::string& prefix, int startAfter = -1);

    // Tab stops in dialog units, ascending. One stop means a stop every that many units.
    void setTabStops(const std::vector<int>& dialogUnits);

    // Called when the user changes the selection (not when the program does).
    void setOnSelectionChange(std::function<void()> handler);
    // Called when the user double-clicks a line.
    void setOnDoubleClick(std::function<void()> handler);

    // The widget, for the framework and the platform tests.
    QWidget* widget() const;

private:
    QPointer<ListBoxWidget> m_widget;
};

} // namespace platform
