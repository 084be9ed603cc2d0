#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <functional>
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

// What the view shows: a copy of the list box's lines, replaced in one go after a batch of
// changes. Telling the view about every one of 32,767 added lines costs seconds; one reset
// costs a millisecond, and the view never sees a half-changed list.
class ListBoxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // widest and height: the size the view gives every line, so that the widest line sets the
    // horizontal scroll range.
    void replace(const std::vector<std::string>& lines, int widest, int height);

private:
    std::vector<std::string> m_lines;
    int m_widest = 0;
    int m_height = 1;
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

// The widget behind ListBox.
class ListBoxWidget : public QListView {
public:
    ListBoxWidget(QWidget* parent, unsigned style);

    const std::vector<std::string>& lines() const { return m_lines; }
    int widest() const { return m_widest; }

    int add(const std::string& line);
    void clear();
    void select(int index);
    int selected() const { return m_selected; }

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
    void remeasure();
    void schedulePublish();
    void showSelection();

    ListBoxModel* m_model;
    std::vector<std::string> m_lines;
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
