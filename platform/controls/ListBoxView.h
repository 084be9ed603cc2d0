#pragma once

#include <QListView>
#include <QPersistentModelIndex>

namespace platform {

// The view of a list box: a QListView whose lines are all one size, placed by arithmetic.
// QListView places every line again, some 40 ns each, at each line inserted, removed or changed:
// 1.5 ms at 32,767 lines, where a list box that changes one line should take a few lines' time.
// It stays a QListView, so styles and screen readers see the list they always saw, and it paints,
// scrolls, selects and moves the cursor as QListView does in its list mode (top to bottom, no
// wrapping, no spacing, lines scrolled a whole line at a time vertically, by pixels
// horizontally).
class ListBoxView : public QListView {
public:
    explicit ListBoxView(QWidget* parent);

    // Every line's size; its width is the widest line's, for the horizontal scroll range.
    void setLineSize(QSize size);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int rows() const;
    QModelIndex line(int row) const;
    // The line at contents height y; -1 for none. As in QListView, the lower edge of the last
    // line still finds it.
    int rowAt(int y) const;
    // Lines that fit in the viewport in full.
    int fullLines() const;
    // Repaints the lines from row down, which moved.
    void updateFrom(int row);

    QSize m_lineSize{0, 1};
    QPersistentModelIndex m_hover;
};

} // namespace platform
