#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Where a list box's tabs land, in pixels, and how wide its lines are with them expanded.
class TabLayout {
public:
    void setStops(const std::vector<int>& dialogUnits, int averageCharWidth);
    // The first stop to the right of x.
    int nextStop(int x) const;

private:
    std::vector<int> m_stops;
    int m_interval = 1;
};

// The lines of a list box. Kept as UTF-8, because the sort order is the bytes' order.
class ListBoxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int add(const std::string& line, bool sorted);
    void clear();
    const std::vector<std::string>& lines() const { return m_lines; }

    // Width and height that the view gives every line: the widest line sets the scroll range.
    void setLineSize(int widest, int height);
    int widest() const { return m_widest; }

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

    ListBoxModel& lines() { return *m_model; }
    const ListBoxModel& lines() const { return *m_model; }
    bool sorted() const { return m_sorted; }

    int add(const std::string& line);
    void clear();
    void select(int index);
    int selected() const;

    void setTabStops(const std::vector<int>& dialogUnits);
    void setFixedPitch(bool on);
    int lineWidth(const QString& line) const;

    std::function<void()> onSelectionChange;
    std::function<void()> onDoubleClick;

protected:
    void changeEvent(QEvent* event) override;

private:
    void remeasure();

    ListBoxModel* m_model;
    TabLayout m_tabs;
    std::vector<int> m_tabStopUnits;
    bool m_sorted;
    bool m_programSelects = false;
};

} // namespace platform
