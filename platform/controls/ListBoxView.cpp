#include "platform/controls/ListBoxView.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <algorithm>

namespace platform {

ListBoxView::ListBoxView(QWidget* parent) : QListView(parent) {
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void ListBoxView::setLineSize(QSize size) {
    size.setHeight(std::max(size.height(), 1));
    if (size == m_lineSize)
        return;
    m_lineSize = size;
    doItemsLayout();
}

void ListBoxView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    // The scroll ranges follow the count once removed lines are gone.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
        if (parent == rootIndex())
            updateGeometries();
    });
}

int ListBoxView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex ListBoxView::line(int row) const {
    return model()->index(row, modelColumn(), rootIndex());
}

int ListBoxView::rowAt(int y) const {
    const int count = rows();
    if (count == 0 || y < 0 || y > count * m_lineSize.height())
        return -1;
    return std::min(y / m_lineSize.height(), count - 1);
}

int ListBoxView::fullLines() const {
    return viewport()->height() / m_lineSize.height();
}

QRect ListBoxView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
        index.row() >= rows())
        return {};
    // A line is as wide as the view when it is narrower.
    const int width = std::max(m_lineSize.width(), viewport()->width());
    return QRect(-horizontalOffset(), index.row() * m_lineSize.height() - verticalOffset(), width,
                 m_lineSize.height());
}

int ListBoxView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int ListBoxView::verticalOffset() const {
    return verticalScrollBar()->value() * m_lineSize.height();
}

QModelIndex ListBoxView::indexAt(const QPoint& point) const {
    const int row = rowAt(point.y() + verticalOffset());
    if (row < 0)
        return {};
    const QModelIndex index = line(row);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

void ListBoxView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    // The scroll range must count the lines of the last change before the bar moves.
    executeDelayedItemsLayout();
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible) {
        if (area.contains(rect)) {
            viewport()->update(rect);
            return;
        }
        if (rect.top() < area.top())
            hint = PositionAtTop;
        else if (rect.bottom() > area.bottom())
            hint = PositionAtBottom;
        else
            return;
    }
    const int row = index.row();
    // Lines from the top of the view down to this one, this one included.
    const int above = std::min(row + 1, std::max(fullLines(), 1));
    int top = row;
    if (hint == PositionAtBottom)
        top = row - above + 1;
    else if (hint == PositionAtCenter)
        top = row - above / 2;
    verticalScrollBar()->setValue(top);
}

QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return count > 0 ? line(0) : QModelIndex();
    const int row = current.row();
    // A page keeps one line of the last page in view; a line as high as the view moves by one.
    const bool tall = m_lineSize.height() >= viewport()->height();
    int target = row;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = tall ? row - 1 : std::max(row + 1 - fullLines(), 0);
        break;
    case MovePageDown:
        target = tall ? row + 1 : std::min(row + fullLines() - 1, count - 1);
        break;
    case MoveHome:
        return line(0);
    case MoveEnd:
        return line(count - 1);
    default:
        return current;
    }
    return target >= 0 && target < count ? line(target) : current;
}

void ListBoxView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel())
        return;
    const int first = rowAt(rect.top() + verticalOffset());
    const int last = rowAt(rect.bottom() + verticalOffset());
    QItemSelection selection;
    if (first >= 0 && last >= 0)
        selection.select(line(std::min(first, last)), line(std::max(first, last)));
    selectionModel()->select(selection, command);
}

QRegion ListBoxView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QRect rect(visualRect(line(range.top())).topLeft(),
                         visualRect(line(range.bottom())).bottomRight());
        if (area.intersects(rect))
            region += rect;
    }
    return region;
}

// Lines are placed by arithmetic: what there is to lay out is the scroll bars.
void ListBoxView::doItemsLayout() {
    QAbstractItemView::doItemsLayout();
}

void ListBoxView::updateGeometries() {
    const int count = rows();
    if (geometry().isEmpty() || count <= 0 || model()->columnCount(rootIndex()) <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        const QSize contents(m_lineSize.width(), count * m_lineSize.height());
        const QSize area = contentsRect().marginsRemoved(viewportMargins()).size();
        // A bar that shows only because the other one took its room would hide the other one
        // again, and so on for ever.
        const bool bothAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                                  horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        const bool verticalWanted = contents.height() > area.height();
        const bool horizontalWanted =
            contents.width() > area.width() - (verticalWanted ? verticalScrollBar()->width() : 0);
        horizontalScrollBar()->setSingleStep(m_lineSize.width());
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(
            0, bothAsNeeded && !horizontalWanted ? 0 : contents.width() - viewport()->width());

        const int pageLines = contents.height() > viewport()->height() ? fullLines() : count + 1;
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(pageLines);
        verticalScrollBar()->setRange(0, count - pageLines);
    }
    QAbstractItemView::updateGeometries();
    // Shows or hides the scroll bars now rather than once back in the event loop, as QListView
    // does, so that the view has its size before anything scrolls.
    setViewportMargins(viewportMargins());
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        horizontalScrollBar()->setRange(0, 0);
}

// Moves what is painted, as QListView does, so that only the lines scrolled into view paint.
void ListBoxView::scrollContentsBy(int dx, int dy) {
    // The vertical bar counts lines.
    const int pixels = dy * m_lineSize.height();
    scrollDirtyRegion(dx, pixels);
    viewport()->scroll(dx, pixels);
}

void ListBoxView::updateFrom(int row) {
    const QRect first = visualRect(line(row));
    const QRect area = viewport()->rect();
    viewport()->update(first.isValid() ? QRect(area.left(), first.top(), area.width(),
                                               area.bottom() - first.top() + 1)
                                       : area);
}

void ListBoxView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    updateGeometries();
    updateFrom(start);
}

void ListBoxView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent == rootIndex())
        updateFrom(start);
}

// A changed line keeps its size: it is repainted, and nothing moves.
void ListBoxView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

// QListView tells screen readers the line by its place in its own layout, which this view
// never makes: the row is the place.
void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

void ListBoxView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        const QModelIndex added = selected.indexes().value(0);
        if (added.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            event.setChild(added.row());
            QAccessible::updateAccessibility(&event);
        }
        const QModelIndex removed = deselected.indexes().value(0);
        if (removed.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(removed.row());
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

bool ListBoxView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void ListBoxView::paintEvent(QPaintEvent* event) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const QRect area = event->rect().translated(horizontalOffset(), verticalOffset());
    const int first = rowAt(std::max(area.top(), 0));
    if (first < 0 || area.bottom() < 0)
        return;
    const int last = std::min(rows() - 1, area.bottom() / m_lineSize.height());

    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    // Lines are painted no wider than the view when it has no horizontal scroll bar.
    const int contentsWidth = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                  ? viewport()->width()
                                  : m_lineSize.width();
    const int widest = std::max(viewport()->width(), contentsWidth);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = line(row);
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(widest, option.rect.width()));
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!model()->flags(index).testFlag(Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            // The row's background leaves the selection to the delegate.
            const QStyle::State withSelection = option.state;
            option.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = withSelection;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

} // namespace platform
