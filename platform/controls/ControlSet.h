#pragma once

#include "platform/controls/DialogTemplate.h"
#include "platform/controls/DialogUnits.h"
#include "platform/controls/Notification.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class ComboBox;
class ListBox;
class Table;

// The controls of a dialog template, created as children of one widget (a dialog or the page
// of a form view) and addressed by their ids. Positions come from dialog units of the
// template's font; Tab visits the controls in template order; a label directly before an edit,
// combo or list box becomes its buddy (its & letter jumps to the field) and names it for screen
// readers. Operations on an id the template does not have do nothing and read as empty.
class ControlSet {
public:
    // Light grey with black text, behind every dialog and view.
    static constexpr QColor DefaultBackground{192, 192, 192};

    ControlSet(const platform::DialogTemplate& dialogTemplate, QWidget* parent);
    ~ControlSet();
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // Edit: its text (a read-only one keeps the text set here whatever else tries to change
    // it); check box, button, group box, label: the caption (with its & letter); list box: the
    // selected line; combo box: the line shown (an editable one: its field).
    std::string text(int id) const;
    void setText(int id, const std::string& text);
    void enable(int id, bool on = true);
    bool isEnabled(int id) const;
    bool isChecked(int id) const;
    void setCheck(int id, bool on = true);
    // Moves the focus to the control; an edit's text is selected.
    void focus(int id);
    // The id of the control that has the keyboard focus; -1 for none of ours.
    int focusedId() const;
    // Limits what the user can type into an edit or an editable combo box; 0 lifts the limit.
    void setMaxLength(int id, int characters);

    // Null when the id is not a list (combo) box of the template.
    ListBox* listBox(int id) const;
    ComboBox* comboBox(int id) const;
    Table* table(int id) const;
    // The control's widget, for platform use only; null for an unknown id.
    QWidget* widget(int id) const;
    platform::ControlKind kind(int id) const;
    bool contains(int id) const;

    // Buttons send Command with their id when clicked, check boxes whenever their state changes
    // (also by setCheck); list and combo boxes send SelectionChange when the user changes their
    // selection (list boxes also send Command on a double click, as a notify-style list box
    // did).
    void setNotify(std::function<void(int id, Notification notification)> handler);

    // The colour behind the controls; list and combo boxes take it behind their lines too.
    void setBackground(const QColor& color);

    const QFont& font() const { return m_font; }
    const DialogUnits& units() const { return m_units; }
    // The template's size in pixels, grown to hold every control.
    QSize size() const { return m_size; }

private:
    struct Control;
    const Control* find(int id) const;
    Control* find(int id);
    void create(const platform::ControlTemplate& control, QWidget* parent);
    void linkBuddies();
    void notify(int id, Notification notification) const;

    QFont m_font;
    DialogUnits m_units;
    QSize m_size;
    QWidget* m_parent;
    std::vector<std::unique_ptr<Control>> m_controls; // in template order
    std::map<int, Control*> m_byId;
    std::function<void(int, Notification)> m_notify;
};

} // namespace platform
