#include "platform/controls/ListBox.h"

#include "platform/controls/ListBoxWidget.h"
#include "platform/controls/TextMatch.h"

namespace platform {

ListBox::ListBox(QWidget* parent, unsigned style) : m_widget(new ListBoxWidget(parent, style)) {}

// The parent window may have gone first and taken the widget with it.
ListBox::~ListBox() {
    delete m_widget.data();
}

int ListBox::addString(const std::string& line) {
    return m_widget->add(line);
}

int ListBox::count() const {
    return m_widget->lineCount();
}

std::string ListBox::text(int index) const {
    if (index < 0 || index >= count())
        return {};
    return m_widget->line(index);
}

void ListBox::resetContent() {
    m_widget->clear();
}

void ListBox::setLineSource(std::shared_ptr<const LineSource> source) {
    m_widget->setSource(std::move(source));
}

void ListBox::linesReset() {
    m_widget->sourceReset();
}

void ListBox::lineInserted(int index) {
    m_widget->sourceInserted(index);
}

void ListBox::lineRemoved(int index) {
    m_widget->sourceRemoved(index);
}

void ListBox::lineChanged(int index) {
    m_widget->sourceChanged(index);
}

void ListBox::setCurSel(int index) {
    m_widget->select(index);
}

int ListBox::curSel() const {
    return m_widget->selected();
}

int ListBox::findString(const std::string& prefix, int startAfter) const {
    // A source's lines are formatted one by one as the search reaches them.
    const ListBoxWidget& widget = *m_widget;
    return FindPrefix(
        count(), [&widget](int index) { return widget.line(index); }, prefix, startAfter);
}

int ListBox::selectString(const std::string& prefix, int startAfter) {
    const int index = findString(prefix, startAfter);
    if (index >= 0)
        setCurSel(index);
    return index;
}

void ListBox::setTabStops(const std::vector<int>& dialogUnits) {
    m_widget->setTabStops(dialogUnits);
}

void ListBox::setOnSelectionChange(std::function<void()> handler) {
    m_widget->onSelectionChange = std::move(handler);
}

void ListBox::setOnDoubleClick(std::function<void()> handler) {
    m_widget->onDoubleClick = std::move(handler);
}

QWidget* ListBox::widget() const {
    return m_widget;
}

} // namespace platform
