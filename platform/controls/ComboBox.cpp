/*
 * Wraps a QComboBox behind indexes, UTF-8 strings and a number per line. The Qt widget holds the
 * lines, their numbers and the selection, and no second copy is kept here. Adding to a sorted box
 * and searching by prefix both work on a list of strings copied out for that call. Indexes are
 * checked against the current count before a line or its number is read, and the methods need the
 * widget to be alive.
 */
#include "platform/controls/ComboBox.h"

#include "platform/controls/DialogTemplate.h"
#include "platform/controls/TextMatch.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <algorithm>

namespace platform {

// Sorting is ours, not QComboBox's, so that the order is the byte-wise order of list boxes.
ComboBox::ComboBox(QWidget* parent, unsigned style)
    : m_widget(new QComboBox(parent)), m_sorted((style & platform::Sorted) != 0) {
    // Comes before the completer is asked for: a combo box has one only while it is editable, so
    // the check below passes over the plain kind.
    m_widget->setEditable((style & platform::Editable) != 0);
    // What the user types stays typed; it never becomes a line of the list.
    m_widget->setInsertPolicy(QComboBox::NoInsert);
    // Names differ by case: the completion must never change the case of what was typed.
    if (QCompleter* completer = m_widget->completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
    m_widget->setEnabled((style & platform::Disabled) == 0);
    if ((style & platform::NoTabStop) != 0)
        m_widget->setFocusPolicy(Qt::ClickFocus);
    // Qt emits activated for the user's picks and not for setCurrentIndex, which keeps the
    // program's own selections silent. The handler is looked up at each pick, so it can be set or
    // replaced later.
    QObject::connect(m_widget, &QComboBox::activated, m_widget, [this] {
        if (m_onSelectionChange)
            m_onSelectionChange();
    });
}

// The parent window may have gone first and taken the widget with it.
ComboBox::~ComboBox() {
    // The QPointer is null in that case, and deleting null does nothing.
    delete m_widget.data();
}

std::vector<std::string> ComboBox::lines() const {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(m_widget->count()));
    for (int i = 0; i < m_widget->count(); ++i)
        result.push_back(m_widget->itemText(i).toStdString());
    return result;
}

int ComboBox::addString(const std::string& line) {
    int index = m_widget->count();
    if (m_sorted) {
        const std::vector<std::string> current = lines();
        // Needs the lines to be in order already. With "B" and "a" present, "Z" gets index 1,
        // since capitals sort before small letters; a second "a" gets 2, after its equal.
        index = static_cast<int>(std::upper_bound(current.begin(), current.end(), line) -
                                 current.begin());
    }
    // Read before the insertion, which can change it. A line already selected stays selected,
    // because Qt moves the current index along with it.
    const int shown = m_widget->currentIndex();
    m_widget->insertItem(index, QString::fromStdString(line));
    // QComboBox selects the first line added; a combo box shows nothing until told to.
    if (shown < 0)
        m_widget->setCurrentIndex(-1);
    return index;
}

int ComboBox::count() const {
    return m_widget->count();
}

std::string ComboBox::text(int index) const {
    if (index < 0 || index >= m_widget->count())
        return {};
    return m_widget->itemText(index).toStdString();
}

void ComboBox::resetContent() {
    m_widget->clear();
}

void ComboBox::setItemData(int index, std::int64_t data) {
    if (index >= 0 && index < m_widget->count())
        m_widget->setItemData(index, QVariant::fromValue<qint64>(data));
}

std::int64_t ComboBox::itemData(int index) const {
    if (index < 0 || index >= m_widget->count())
        return 0;
    // A line that was never given a number reads as 0, so findItemData(0) finds such a line too.
    return m_widget->itemData(index).toLongLong();
}

int ComboBox::findItemData(std::int64_t data) const {
    for (int i = 0; i < m_widget->count(); ++i)
        if (itemData(i) == data)
            return i;
    return -1;
}

void ComboBox::setCurSel(int index) {
    m_widget->setCurrentIndex(index >= 0 && index < m_widget->count() ? index : -1);
}

int ComboBox::curSel() const {
    return m_widget->currentIndex();
}

int ComboBox::findString(const std::string& prefix, int startAfter) const {
    return FindPrefix(lines(), prefix, startAfter);
}

int ComboBox::selectString(const std::string& prefix, int startAfter) {
    const int index = findString(prefix, startAfter);
    if (index >= 0)
        setCurSel(index);
    return index;
}

bool ComboBox::isEditable() const {
    return m_widget->isEditable();
}

std::string ComboBox::editText() const {
    return m_widget->currentText().toStdString();
}

void ComboBox::setEditText(const std::string& text) {
    if (m_widget->isEditable())
        m_widget->setEditText(QString::fromStdString(text));
}

void ComboBox::setMaxLength(int characters) {
    // There is a line edit only in an editable combo box; 32767 is QLineEdit's default limit.
    if (QLineEdit* field = m_widget->lineEdit())
        field->setMaxLength(characters > 0 ? characters : 32767);
}

void ComboBox::enable(bool on) {
    m_widget->setEnabled(on);
}

bool ComboBox::isEnabled() const {
    return m_widget->isEnabled();
}

bool ComboBox::hasFocus() const {
    return m_widget->hasFocus();
}

void ComboBox::setOnSelectionChange(std::function<void()> handler) {
    m_onSelectionChange = std::move(handler);
}

QComboBox* ComboBox::widget() const {
    return m_widget;
}

} // namespace platform
