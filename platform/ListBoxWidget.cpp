/*
 * Shows a list of text lines whose tabs line up in columns, on top of a Qt list view.
 * ListBoxWidget takes the lines and stores them in ListBoxModel, while ListBoxDelegate paints them
 * and TabLayout says where each tab lands. Painting and measuring use the same TabLayout, owned by
 * the widget, so the scroll range follows what is drawn. Stops come in font-dependent units, so a
 * change of font or stops has to go through remeasure. Selections made by the program are kept
 * from the callback by m_programSelects.
 */
#include "platform/ListBoxWidget.h"

#include "platform/DialogUnits.h"
#include "resources/ResourceTypes.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace platform {

namespace {

// Without stops of its own, a list box puts one every 32 dialog units.
constexpr int DefaultTabInterval = 32;
// Pixels left and right of a line's text, so that it does not touch the frame.
constexpr int LinePadding = 2;

} // namespace

// Turns stops in dialog units, each a quarter of the average character width, into pixels. Stops
// that do not lie to the right of the one before are dropped, because nextStop's binary search
// needs ascending order. At a width of 6, stops 20 and 40 become 30 and 60, with further ones 48
// pixels apart.
void TabLayout::setStops(const std::vector<int>& dialogUnits, int averageCharWidth) {
    m_stops.clear();
    for (int stop : dialogUnits)
        if (stop > 0 && (m_stops.empty() || stop * averageCharWidth / 4 > m_stops.back()))
            m_stops.push_back(stop * averageCharWidth / 4);
    // One stop means a stop every so often; past the last of several, the default spacing.
    const int intervalUnits =
        dialogUnits.size() == 1 && !m_stops.empty() ? dialogUnits.front() : DefaultTabInterval;
    // nextStop divides by the interval, so it must not become 0.
    m_interval = std::max(1, intervalUnits * averageCharWidth / 4);
    if (dialogUnits.size() == 1)
        m_stops.clear();
}

int TabLayout::nextStop(int x) const {
    // Strictly to the right: text ending exactly on a stop moves on to the next. With stops 30 and
    // 60 and an interval of 48, x = 60 gives 108.
    const auto stop = std::upper_bound(m_stops.begin(), m_stops.end(), x);
    if (stop != m_stops.end())
        return *stop;
    const int base = m_stops.empty() ? 0 : m_stops.back();
    return base + ((x - base) / m_interval + 1) * m_interval;
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(m_lines[static_cast<std::size_t>(index.row())]);
    if (role == Qt::SizeHintRole)
        return QSize(m_widest, m_height);
    return {};
}

int ListBoxModel::add(const std::string& line, bool sorted) {
    // Equal lines go in after those already there. The search relies on the earlier lines having
    // been added sorted too.
    const auto place =
        sorted ? std::upper_bound(m_lines.begin(), m_lines.end(), line) : m_lines.end();
    const int row = static_cast<int>(place - m_lines.begin());
    beginInsertRows({}, row, row);
    m_lines.insert(place, line);
    endInsertRows();
    return row;
}

void ListBoxModel::clear() {
    beginResetModel();
    m_lines.clear();
    m_widest = 0;
    endResetModel();
}

void ListBoxModel::setLineSize(int widest, int height) {
    if (widest == m_widest && height == m_height)
        return;
    m_widest = widest;
    m_height = height;
    // The view takes every line's size from the first one, so telling it about line 0 is enough.
    if (!m_lines.empty())
        emit dataChanged(index(0), index(0), {Qt::SizeHintRole});
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString line = item.text;
    // The style draws the background and the selection; the text is emptied here because it is
    // drawn below with its tabs expanded.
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
    // x is counted from the start of the text, without the padding, just as in lineWidth.
    int x = 0;
    for (const QString& segment : line.split(QLatin1Char('\t'))) {
        painter->drawText(option.rect.left() + LinePadding + x, baseline, segment);
        x = m_tabs.nextStop(x + metrics.horizontalAdvance(segment));
    }
    painter->restore();
}

ListBoxWidget::ListBoxWidget(QWidget* parent, unsigned style)
    : QListView(parent), m_model(new ListBoxModel(this)),
      m_sorted((style & resources::Sorted) != 0) {
    setModel(m_model);
    // The delegate holds a reference to m_tabs, so stops set later reach it without a further
    // call.
    setItemDelegate(new ListBoxDelegate(m_tabs, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy((style & resources::HorizontalScroll) != 0
                                     ? Qt::ScrollBarAsNeeded
                                     : Qt::ScrollBarAlwaysOff);
    if ((style & resources::NoTabStop) != 0)
        setFocusPolicy(Qt::ClickFocus);
    if ((style & resources::Border) == 0)
        setFrameShape(QFrame::NoFrame);
    // setModel created this selection model, so the connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_programSelects && onSelectionChange)
            onSelectionChange();
    });
    connect(this, &QListView::doubleClicked, this, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
    if ((style & resources::FixedPitch) != 0)
        setFont(FixedPitchFont(8));
    // Sets the first tab interval even when no font was set above; until then it is one pixel.
    remeasure();
}

int ListBoxWidget::add(const std::string& line) {
    const int width = lineWidth(QString::fromStdString(line));
    const int row = m_model->add(line, m_sorted);
    if (width > m_model->widest())
        m_model->setLineSize(width, QFontMetrics(font()).height());
    return row;
}

void ListBoxWidget::clear() {
    m_programSelects = true;
    m_model->clear();
    m_programSelects = false;
}

void ListBoxWidget::select(int index) {
    // Covers the selection signals that the calls below send at once, so that onSelectionChange is
    // not called for them.
    m_programSelects = true;
    if (index >= 0 && index < m_model->rowCount()) {
        const QModelIndex line = m_model->index(index);
        selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
        scrollTo(line);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    m_programSelects = false;
}

int ListBoxWidget::selected() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ListBoxWidget::setTabStops(const std::vector<int>& dialogUnits) {
    m_tabStopUnits = dialogUnits;
    remeasure();
}

void ListBoxWidget::setFixedPitch(bool on) {
    // The font change comes back through changeEvent, which remeasures.
    setFont(on ? FixedPitchFont(8) : QFont());
}

int ListBoxWidget::lineWidth(const QString& line) const {
    const QFontMetrics metrics(font());
    if (!line.contains(QLatin1Char('\t')))
        return metrics.horizontalAdvance(line) + 2 * LinePadding;
    int x = 0;
    const QStringList segments = line.split(QLatin1Char('\t'));
    // A tab follows each segment but the last. With stops at 30 and 60, segments 10 and 8 wide end
    // at 38, and the padding makes 42.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        x += metrics.horizontalAdvance(segments[i]);
        if (i + 1 < segments.size())
            x = m_tabs.nextStop(x);
    }
    return x + 2 * LinePadding;
}

void ListBoxWidget::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        remeasure();
}

void ListBoxWidget::remeasure() {
    // The stops come first, because lineWidth reads them.
    m_tabs.setStops(m_tabStopUnits, DialogUnits(font()).averageCharWidth());
    int widest = 0;
    for (const std::string& line : m_model->lines())
        widest = std::max(widest, lineWidth(QString::fromStdString(line)));
    m_model->setLineSize(widest, QFontMetrics(font()).height());
}

} // namespace platform
