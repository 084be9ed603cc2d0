#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace platform {

// A drop-down list that cannot be typed into, or (Editable) a field with lines to pick from,
// whose text is what the user typed or picked. Each line may carry a number (its item data),
// which stays with the line wherever sorting puts it: read the item data, never the position.
// Sorted combo boxes order their lines as sorted list boxes do (byte-wise).
class ComboBox {
public:
    // style: platform::ControlStyle bits (Sorted, Editable, Disabled, NoTabStop).
    ComboBox(QWidget* parent, unsigned style);
    ~ComboBox();
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    // Returns the index of the new line.
    int addString(const std::string& line);
    int count() const;
    // The line at index; empty when there is none.
    std::string text(int index) const;
    void resetContent();

    // Out-of-range indexes are ignored; itemData of one gives 0.
    void setItemData(int index, std::int64_t data);
    std::int64_t itemData(int index) const;
    // The first line whose item data is `data`; -1 when none has it.
    int findItemData(std::int64_t data) const;

    // -1 shows no line.
    void setCurSel(int index);
    int curSel() const;
    // The first line that starts with prefix (ASCII case ignored), searching after startAfter
    // and wrapping round; -1 when none does.
    int findString(const std::string& prefix, int startAfter = -1) const;
    // As findString, and selects the line found; the selection stays when none is found.
    int selectString(const std::string& prefix, int startAfter = -1);

    bool isEditable() const;
    // The field's text of an editable combo box; picking a line puts the line there.
    std::string editText() const;
    void setEditText(const std::string& text);
    // Limits what the user can type into the field; 0 lifts the limit.
    void setMaxLength(int characters);

    void enable(bool on);
    bool isEnabled() const;
    // Whether it has the keyboard focus: a program that follows a choice made elsewhere leaves
    // the selection alone while the user is choosing.
    bool hasFocus() const;

    // Called when the user picks a line (not when the program selects one).
    void setOnSelectionChange(std::function<void()> handler);

    // The widget, for the framework and the platform tests.
    QComboBox* widget() const;

private:
    std::vector<std::string> lines() const;

    QPointer<QComboBox> m_widget;
    bool m_sorted;
    std::function<void()> m_onSelectionChange;
};

} // namespace platform
