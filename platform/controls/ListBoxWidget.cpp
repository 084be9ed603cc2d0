#include "platform/controls/ListBoxWidget.h"

#include "platform/controls/DialogTemplate.h"
#include "platform/controls/DialogUnits.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {

// Without stops of its own, a list box puts one every 32 dialog units.
constexpr int DefaultTabInterval = 32;
// Pixels left and right of a line's text, so that it does not touch the frame.
constexpr int LinePadding = 2;

} // namespace

void TabLayout::setStops(const std::vector<int>& dialogUnits, int averageCharWidth) {
    const auto toPixels = [averageCharWidth](int units) { return units * averageCharWidth / 4; };
    m_stops.clear();
    // One stop means a stop every so often; past the last of several, the default spacing.
    int intervalUnits = DefaultTabInterval;
    if (dialogUnits.size() == 1) {
        if (dialogUnits.front() > 0)
            intervalUnits = dialogUnits.front();
    } else {
        for (int stop : dialogUnits)
            if (stop > 0 && (m_stops.empty() || toPixels(stop) > m_stops.back()))
                m_stops.push_back(toPixels(stop));
    }
    m_interval = std::max(1, toPixels(intervalUnits));
}

int TabLayout::nextStop(int x) const {
    const auto stop = std::upper_bound(m_stops.begin(), m_stops.end(), x);
    if (stop != m_stops.end())
        return *stop;
    const int base = m_stops.empty() ? 0 : m_stops.back();
    return base + ((x - base) / m_interval + 1) * m_interval;
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(m_source ? m_source->line(index.row())
                                               : m_lines[static_cast<std::size_t>(index.row())]);
    return {};
}

void ListBoxModel::replace(const std::vector<std::string>& lines) {
    beginResetModel();
    m_source.reset();
    m_lines = lines;
    m_rows = static_cast<int>(m_lines.size());
    endResetModel();
}

void ListBoxModel::showSource(std::shared_ptr<const LineSource> source) {
    beginResetModel();
    m_lines = {};
    m_source = std::move(source);
    m_rows = m_source->lineCount();
    endResetModel();
}

void ListBoxModel::insertLine(int row) {
    beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
}

void ListBoxModel::removeLine(int row) {
    beginRemoveRows({}, row, row);
    --m_rows;
    endRemoveRows();
}

void ListBoxModel::changeLine(int row) {
    const QModelIndex line = index(row);
    emit dataChanged(line, line, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString line = item.text;
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const int baseline =
        option.rect.top() + (option.rect.height() - metrics.height()) / 2 + metrics.ascent();
    int x = 0;
    for (const QString& segment : line.split(QLatin1Char('\t'))) {
        painter->drawText(option.rect.left() + LinePadding + x, baseline, segment);
        x = m_tabs.nextStop(x + metrics.horizontalAdvance(segment));
    }
    painter->restore();
}

ListBoxWidget::ListBoxWidget(QWidget* parent, unsigned style)
    : ListBoxView(parent), m_model(new ListBoxModel(this)),
      m_sorted((style & platform::Sorted) != 0) {
    setModel(m_model);
    setItemDelegate(new ListBoxDelegate(m_tabs, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(
        (style & platform::HorizontalScroll) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if ((style & platform::NoTabStop) != 0)
        setFocusPolicy(Qt::ClickFocus);
    if ((style & platform::Border) == 0)
        setFrameShape(QFrame::NoFrame);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While a batch waits, the view shows older lines whose indexes mean nothing now.
        if (m_programSelects || m_pending)
            return;
        const QModelIndexList rows = selectionModel()->selectedIndexes();
        m_selected = rows.isEmpty() ? -1 : rows.front().row();
        if (onSelectionChange)
            onSelectionChange();
    });
    connect(this, &QListView::doubleClicked, this, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
    if ((style & platform::FixedPitch) != 0)
        setFont(FixedPitchFont(8));
    remeasure();
}

int ListBoxWidget::lineCount() const {
    return m_source ? m_source->lineCount() : static_cast<int>(m_lines.size());
}

std::string ListBoxWidget::line(int index) const {
    return m_source ? m_source->line(index) : m_lines[static_cast<std::size_t>(index)];
}

int ListBoxWidget::add(const std::string& line) {
    useStoredLines();
    // Listings mostly add their lines in order, so look at the end first.
    const bool atEnd = !m_sorted || m_lines.empty() || !(line < m_lines.back());
    const auto place =
        atEnd ? m_lines.end() : std::upper_bound(m_lines.begin(), m_lines.end(), line);
    const int row = static_cast<int>(place - m_lines.begin());
    m_lines.insert(place, line);
    if (m_selected >= row)
        ++m_selected;
    m_widest = std::max(m_widest, lineWidth(line));
    schedulePublish();
    return row;
}

void ListBoxWidget::clear() {
    useStoredLines();
    m_lines.clear();
    m_selected = -1;
    m_widest = 0;
    schedulePublish();
}

// The view must not go on reading a source the program no longer keeps it told about.
void ListBoxWidget::useStoredLines() {
    if (!m_source)
        return;
    m_source.reset();
    m_selected = -1;
    m_widest = 0;
    m_pending = false;
    showAll();
}

void ListBoxWidget::select(int index) {
    m_selected = index >= 0 && index < lineCount() ? index : -1;
    if (m_pending)
        publish();
    else
        showSelection();
}

void ListBoxWidget::setSource(std::shared_ptr<const LineSource> source) {
    if (!source) {
        clear();
        return;
    }
    m_source = std::move(source);
    m_lines = {};
    m_pending = false;
    sourceReset();
}

void ListBoxWidget::sourceReset() {
    m_selected = -1;
    m_widest = measureWidest();
    showAll();
}

// A change that the source's count does not bear out shows every line afresh: a view whose
// rows disagree with its model shows wrong lines, or worse.
bool ListBoxWidget::agrees(int row, int lastRow, int rowsAfter) const {
    return m_source && row >= 0 && row <= lastRow && m_source->lineCount() == rowsAfter;
}

void ListBoxWidget::sourceInserted(int row) {
    const int rows = m_model->rowCount();
    if (!agrees(row, rows, rows + 1)) {
        sourceReset();
        return;
    }
    m_programSelects = true;
    m_model->insertLine(row);
    m_programSelects = false;
    if (m_selected >= row)
        ++m_selected;
    showSourceChange();
}

void ListBoxWidget::sourceRemoved(int row) {
    const int rows = m_model->rowCount();
    if (!agrees(row, rows - 1, rows - 1)) {
        sourceReset();
        return;
    }
    m_programSelects = true;
    m_model->removeLine(row);
    m_programSelects = false;
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
    showSourceChange();
}

void ListBoxWidget::sourceChanged(int row) {
    const int rows = m_model->rowCount();
    if (!agrees(row, rows - 1, rows)) {
        sourceReset();
        return;
    }
    m_model->changeLine(row);
    showSourceChange();
}

void ListBoxWidget::showSourceChange() {
    // The line may be the widest now, or have been.
    m_widest = measureWidest();
    setLineSize(lineSize());
    showSelection();
}

void ListBoxWidget::schedulePublish() {
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { publish(); });
}

void ListBoxWidget::publish() {
    if (!m_pending)
        return;
    m_pending = false;
    showAll();
}

void ListBoxWidget::showAll() {
    const int horizontal = horizontalScrollBar()->value();
    const int vertical = verticalScrollBar()->value();
    m_programSelects = true;
    if (m_source)
        m_model->showSource(m_source);
    else
        m_model->replace(m_lines);
    m_programSelects = false;
    setLineSize(lineSize());
    // The reset scrolled to the top; a list that only grew stays where the user left it.
    doItemsLayout();
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
    showSelection();
}

void ListBoxWidget::showSelection() {
    m_programSelects = true;
    if (m_selected >= 0) {
        const QModelIndex line = m_model->index(m_selected);
        selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
        scrollTo(line);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    m_programSelects = false;
}

void ListBoxWidget::setTabStops(const std::vector<int>& dialogUnits) {
    m_tabStopUnits = dialogUnits;
    remeasure();
}

int ListBoxWidget::lineWidth(const std::string& line) const {
    const bool plainAscii = std::all_of(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
    // The listings fill fixed-pitch lists with tens of thousands of ASCII lines: count them.
    if (plainAscii && m_charAdvance > 0)
        return static_cast<int>(line.size()) * m_charAdvance + 2 * LinePadding;
    const QFontMetrics metrics(font());
    int x = 0;
    const QStringList segments = QString::fromStdString(line).split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        x += metrics.horizontalAdvance(segments[i]);
        if (i + 1 < segments.size())
            x = m_tabs.nextStop(x);
    }
    return x + 2 * LinePadding;
}

void ListBoxWidget::changeEvent(QEvent* event) {
    ListBoxView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        remeasure();
}

QSize ListBoxWidget::sizeHint() const {
    const int frames = 2 * frameWidth();
    return {m_widest + frames + verticalScrollBar()->sizeHint().width(),
            ListBoxView::sizeHint().height()};
}

QSize ListBoxWidget::lineSize() const {
    return {m_widest, QFontMetrics(font()).height()};
}

int ListBoxWidget::measureWidest() const {
    if (m_source)
        return m_source->lineCount() > 0 ? lineWidth(m_source->widestLine()) : 0;
    int widest = 0;
    for (const std::string& stored : m_lines)
        widest = std::max(widest, lineWidth(stored));
    return widest;
}

void ListBoxWidget::remeasure() {
    const QFontMetrics metrics(font());
    m_charAdvance =
        QFontInfo(font()).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char('0')) : 0;
    m_tabs.setStops(m_tabStopUnits, DialogUnits(font()).averageCharWidth());
    m_widest = measureWidest();
    // Every line's size changed: show that at once.
    m_pending = false;
    showAll();
}

} // namespace platform
