#pragma once

#include "platform/controls/LineSource.h"
#include "platform/controls/ListBoxView.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Where a list box's tabs land, in pixels.
class TabLayout {
public:
    void setStops(const std::vector<int>& dialogUnits, int averageCharWidth);
    // The first stop to the right of x.
    int nextStop(int x) const;

private:
    std::vector<int> m_stops;
    int m_interval = 1;
};

// What the view shows: either a copy of the list box's stored lines, replaced in one go after a
// batch of changes, or the lines of a source, read as the view paints them. Telling the view
// about every one of 32,767 added lines costs seconds; one reset costs a millisecond, and the
// view never sees a half-changed list. A source tells of its changes one line at a time.
class ListBoxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void replace(const std::vector<std::string>& lines);
    void showSource(std::shared_ptr<const LineSource> source);
    // The source gained, lost or changed line row.
    void insertLine(int row);
    void removeLine(int row);
    void changeLine(int row);

private:
    std::vector<std::string> m_lines;
    std::shared_ptr<const LineSource> m_source;
    int m_rows = 0;
};

// Paints a line with its tabs expanded at the list box's stops.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(const TabLayout& tabs, QObject* parent)
        : QStyledItemDelegate(parent), m_tabs(tabs) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const TabLayout& m_tabs;
};

// The widget behind ListBox. It shows its stored lines, or those of a line source once it has
// one.
class ListBoxWidget : public ListBoxView {
public:
    ListBoxWidget(QWidget* parent, unsigned style);

    // The lines as the program has them now, stored or the source's.
    int lineCount() const;
    // index is 0 to lineCount() - 1.
    std::string line(int index) const;
    int widest() const { return m_widest; }
    // Wide enough for the widest line beside the scroll bar.
    QSize sizeHint() const override;

    // Back to stored lines, then adds one.
    int add(const std::string& line);
    // Back to stored lines, none of them.
    void clear();
    void select(int index);
    int selected() const { return m_selected; }

    void setSource(std::shared_ptr<const LineSource> source);
    // The source's lines changed throughout; the selection goes.
    void sourceReset();
    void sourceInserted(int row);
    void sourceRemoved(int row);
    void sourceChanged(int row);

    void setTabStops(const std::vector<int>& dialogUnits);
    int lineWidth(const std::string& line) const;
    // Shows the changes made since the last time; runs by itself once control returns to the
    // event loop.
    void publish();

    std::function<void()> onSelectionChange;
    std::function<void()> onDoubleClick;

protected:
    void changeEvent(QEvent* event) override;

private:
    void useStoredLines();
    int measureWidest() const;
    // Every line's size in the view: the widest line's width, the font's height.
    QSize lineSize() const;
    void remeasure();
    void schedulePublish();
    void showAll();
    bool agrees(int row, int lastRow, int rowsAfter) const;
    void showSourceChange();
    void showSelection();

    ListBoxModel* m_model;
    std::vector<std::string> m_lines;
    std::shared_ptr<const LineSource> m_source;
    int m_selected = -1;
    int m_widest = 0;
    bool m_pending = false;
    TabLayout m_tabs;
    std::vector<int> m_tabStopUnits;
    int m_charAdvance = 0; // of a fixed-pitch font; 0 when the font is proportional
    bool m_sorted;
    bool m_programSelects = false;
};

} // namespace platform
