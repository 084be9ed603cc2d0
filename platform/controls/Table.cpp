#include "platform/controls/Table.h"

#include "platform/controls/DialogTemplate.h"
#include "platform/controls/TableWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace platform {

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!m_source || !index.isValid() || index.row() >= m_rows || index.column() >= m_columns)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(m_source->cell(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (m_source->leftAligned(index.column()) ? Qt::AlignLeft : Qt::AlignRight) |
            Qt::AlignVCenter);
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_source || orientation != Qt::Horizontal || section >= m_columns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(m_source->heading(section));
    return {};
}

void TableModel::showSource(std::shared_ptr<const TableSource> source) {
    m_source = std::move(source);
    reset();
}

void TableModel::reset() {
    beginResetModel();
    m_rows = m_source ? std::max(m_source->rowCount(), 0) : 0;
    m_columns = m_source ? std::max(m_source->columnCount(), 0) : 0;
    endResetModel();
}

void TableModel::changeRow(int row) {
    if (row < 0 || row >= m_rows)
        return;
    emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

TableHeading::TableHeading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Column headings"));
}

void TableHeading::keyPressEvent(QKeyEvent* event) {
    const int sections = count();
    switch (event->key()) {
    case Qt::Key_Left:
        m_chosen = std::max(m_chosen - 1, 0);
        break;
    case Qt::Key_Right:
        m_chosen = std::min(m_chosen + 1, std::max(sections - 1, 0));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_chosen < sections)
            emit sectionClicked(m_chosen);
        break;
    default:
        QHeaderView::keyPressEvent(event);
        return;
    }
    viewport()->update();
    event->accept();
}

void TableHeading::paintSection(QPainter* painter, const QRect& rect, int section) const {
    QHeaderView::paintSection(painter, rect, section);
    if (section != m_chosen || !hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect.adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
}

TableWidget::TableWidget(QWidget* parent, unsigned style) : QTreeView(parent) {
    setHeader(new TableHeading(this));
    setModel(&m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    if ((style & Border) == 0)
        setFrameShape(QFrame::NoFrame);
    QHeaderView* heading = header();
    heading->setSectionsClickable(true);
    heading->setSectionsMovable(false);
    heading->setSortIndicatorShown(true);
    heading->setSortIndicator(-1, Qt::AscendingOrder);
    heading->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(heading, &QHeaderView::sectionClicked, this, [this](int column) {
        if (onHeadingClick)
            onHeadingClick(column);
    });
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (onCopy)
            onCopy();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

Table::Table(QWidget* parent, unsigned style) : m_widget(new TableWidget(parent, style)) {
    m_widget->onCopy = [this] { copy(); };
}

// The parent window may have gone first and taken the widget with it.
Table::~Table() {
    delete m_widget.data();
}

void Table::setSource(std::shared_ptr<const TableSource> source) {
    m_widget->table().showSource(std::move(source));
    m_widget->header()->resizeSections(QHeaderView::ResizeToContents);
}

void Table::rowsReset() {
    m_widget->table().reset();
    m_widget->header()->resizeSections(QHeaderView::ResizeToContents);
}

void Table::rowChanged(int row) {
    m_widget->table().changeRow(row);
}

void Table::setSortIndicator(int column, bool descending) {
    m_widget->header()->setSortIndicator(column,
                                         descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Table::setOnHeadingClick(std::function<void(int column)> handler) {
    m_widget->onHeadingClick = std::move(handler);
}

void Table::setCurSel(int row) {
    TableModel& model = m_widget->table();
    if (row < 0 || row >= model.rowCount()) {
        m_widget->clearSelection();
        return;
    }
    const QModelIndex index = model.index(row, 0);
    m_widget->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    m_widget->scrollTo(index);
}

int Table::curSel() const {
    const std::vector<int> rows = selectedRows();
    return rows.empty() ? -1 : rows.front();
}

std::vector<int> Table::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_widget->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void Table::selectAll() {
    m_widget->selectAll();
}

std::string Table::selectedText() const {
    const TableSource* source = m_widget->table().source();
    if (!source)
        return {};
    const int columns = m_widget->table().columnCount();
    std::string text;
    for (const int row : selectedRows()) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += '\t';
            text += source->cell(row, column);
        }
        text += '\n';
    }
    return text;
}

void Table::copy() const {
    const std::string text = selectedText();
    if (!text.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QWidget* Table::widget() const {
    return m_widget;
}

} // namespace platform
