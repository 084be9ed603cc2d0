#pragma once

#include <QDialog>

namespace platform {

class Dialog;

// The window of a Dialog: hands Esc, the close button and Enter's accept to the dialog's
// handlers, which decide whether it closes.
class DialogWidget : public QDialog {
public:
    DialogWidget(Dialog& owner, QWidget* parent);

    void accept() override;
    void reject() override;
    // Closes for real; only endDialog calls it.
    void finish(int result) { QDialog::done(result); }

private:
    Dialog& m_owner;
};

} // namespace platform
