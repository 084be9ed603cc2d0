#pragma once

#include "platform/controls/ControlSet.h"
#include "platform/controls/DialogTemplate.h"

#include <memory>
#include <string>

class QDialog;

namespace platform {

class DataExchange;
class DialogWidget;

// A modal dialog built from a template. Its window exists only while doModal runs: members
// carry the values in and out, and data exchange moves them to and from the controls.
//
// Buttons 1 (OK) and 2 (Cancel) call onOK and onCancel; Enter presses the default button, Esc
// and the window's close button call onCancel; every other button calls onCommand.
class Dialog {
public:
    static constexpr int Ok = 1;
    static constexpr int Cancel = 2;

    explicit Dialog(platform::DialogTemplate dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Creates the window, runs onInitDialog and then the installed modal runner; returns the
    // value given to endDialog.
    int doModal();
    // Closes the dialog once the current handler returns; doModal returns result.
    void endDialog(int result);
    // Save and validate (true) or load the controls (false); false when a check failed, after
    // its message was shown and its control was given the focus.
    bool updateData(bool saveAndValidate);

    void setCaption(const std::string& caption);
    std::string caption() const;

    // The controls; only while the dialog is open.
    ControlSet& controls();
    const ControlSet& controls() const;
    bool isOpen() const { return m_open; }
    // The value given to endDialog; meaningful once the dialog closed.
    int result() const { return m_result; }

    // Lets the dialog repaint while a long handler runs, without taking the user's input.
    void processPaintEvents();

    // For the modal runners: the dialog's window, and a press of a button as if clicked.
    QDialog* widget() const;
    void press(int id);

protected:
    // Default: updateData(false). Overrides call it first, then adjust the controls.
    virtual void onInitDialog();
    // Default: endDialog(Ok) when updateData(true) succeeds; otherwise the dialog stays open.
    virtual void onOK();
    // Default: endDialog(Cancel).
    virtual void onCancel();
    // A button other than OK and Cancel was clicked, a check box changed its state (also while
    // data exchange loads it), or a list box line was double-clicked. Default: nothing.
    virtual void onCommand(int id);
    // The user changed the selection of a list or combo box. Default: nothing.
    virtual void onSelectionChange(int id);
    virtual void doDataExchange(DataExchange& exchange);

private:
    friend class DialogWidget;
    void create();
    void destroy();
    void focusFirstControl();
    void dispatch(int id, Notification notification);

    platform::DialogTemplate m_template;
    DialogWidget* m_widget = nullptr;
    std::unique_ptr<ControlSet> m_controls;
    bool m_open = false;
    int m_result = Cancel;
};

} // namespace platform
