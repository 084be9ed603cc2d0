#pragma once

#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/Dialog.h"
#include "platform/controls/ListBox.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

// Acts on a live dialog the way a user would: types into fields, ticks boxes, picks lines and
// presses buttons. Acting on a dialog that has closed, on a control the dialog lacks, or
// pressing a disabled button fails the test, because no user could do it.
class DialogDriver {
public:
    explicit DialogDriver(platform::Dialog& dialog) : m_dialog(dialog) {}

    platform::Dialog& dialog() { return m_dialog; }
    bool isOpen() const { return m_dialog.isOpen(); }
    std::string caption() const { return m_dialog.caption(); }

    void setText(int id, const std::string& text) {
        if (usable(id, "type into"))
            m_dialog.controls().setText(id, text);
    }
    std::string text(int id) const { return has(id) ? m_dialog.controls().text(id) : ""; }
    void check(int id, bool on = true) {
        if (usable(id, "tick"))
            m_dialog.controls().setCheck(id, on);
    }
    bool isChecked(int id) const { return has(id) && m_dialog.controls().isChecked(id); }
    bool isEnabled(int id) const { return has(id) && m_dialog.controls().isEnabled(id); }
    int focusedId() const { return m_dialog.isOpen() ? m_dialog.controls().focusedId() : -1; }
    // Presses the button and runs its handler before returning.
    void press(int id) {
        if (!usable(id, "press"))
            return;
        const platform::ControlKind kind = m_dialog.controls().kind(id);
        if (kind != platform::ControlKind::Button && kind != platform::ControlKind::DefaultButton &&
            kind != platform::ControlKind::CheckBox) {
            ADD_FAILURE() << "control " << id << " of \"" << m_dialog.caption()
                          << "\" is not a button";
            return;
        }
        m_dialog.press(id);
    }
    // As an assistive tool (a screen reader, an on-screen keyboard) acts, through Qt's
    // accessibility interface of the control: it reaches what no click or key would.
    void accessibleToggle(int id) {
        QAccessibleInterface* control = accessible(id, "toggle");
        QAccessibleActionInterface* actions = control ? control->actionInterface() : nullptr;
        if (!actions ||
            !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            ADD_FAILURE() << "control " << id << " has no toggle action";
        else
            actions->doAction(QAccessibleActionInterface::toggleAction());
    }
    // Inserts text in front of an edit's text.
    void accessibleInsert(int id, const std::string& text) {
        QAccessibleInterface* control = accessible(id, "type into");
        if (QAccessibleEditableTextInterface* edit =
                control ? control->editableTextInterface() : nullptr)
            edit->insertText(0, QString::fromStdString(text));
        else
            ADD_FAILURE() << "control " << id << " takes no text";
    }
    platform::ListBox* listBox(int id) const {
        return has(id) ? m_dialog.controls().listBox(id) : nullptr;
    }
    platform::ComboBox* comboBox(int id) const {
        return has(id) ? m_dialog.controls().comboBox(id) : nullptr;
    }

private:
    QAccessibleInterface* accessible(int id, const char* action) const {
        if (!usable(id, action))
            return nullptr;
        return QAccessible::queryAccessibleInterface(m_dialog.controls().widget(id));
    }
    bool has(int id) const {
        if (!m_dialog.isOpen()) {
            ADD_FAILURE() << "dialog \"" << m_dialog.caption() << "\" has already closed";
            return false;
        }
        if (!m_dialog.controls().contains(id)) {
            ADD_FAILURE() << "dialog \"" << m_dialog.caption() << "\" has no control " << id;
            return false;
        }
        return true;
    }
    bool usable(int id, const char* action) const {
        if (!has(id))
            return false;
        if (!m_dialog.controls().isEnabled(id)) {
            ADD_FAILURE() << "cannot " << action << " disabled control " << id << " of \""
                          << m_dialog.caption() << "\"";
            return false;
        }
        return true;
    }

    platform::Dialog& m_dialog;
};

} // namespace testsupport
