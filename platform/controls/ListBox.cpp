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
    return static_cast<int>(m_widget->lines().size());
}

std::string ListBox::text(int index) const {
    const std::vector<std::string>& lines = m_widget->lines();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return {};
    return lines[static_cast<std::size_t>(index)];
}

void ListBox::resetContent() {
    m_widget->clear();
}

void ListBox::setCurSel(int index) {
    m_widget->select(index);
}

int ListBox::curSel() const {
    return m_widget->selected();
}

int ListBox::findString(const std::string& prefix, int startAfter) const {
    return FindPrefix(m_widget->lines(), prefix, startAfter);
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
