#include "platform/controls/DataExchange.h"
#include "platform/controls/Dialog.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/controls/ModalRunner.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::ControlKind;
using testsupport::DialogDriver;
using testsupport::ScriptedModalRunner;

constexpr int Date = 107;
constexpr int Fourth = 113;
// Neither 1 nor 2, so pressing it reaches onCommand and leaves the dialog open.
constexpr int Clear = 3;

// Date has to stay the first edit: the Qt tests expect it to have the focus at opening, and one of
// them takes whichever edit findChild returns first.
platform::DialogTemplate SmallTemplate() {
    platform::DialogTemplate page;
    page.caption = "Add new drawing";
    page.rect = {0, 0, 150, 60};
    page.controls = {
        {ControlKind::Label, -1, "Drawing &Date:", {4, 6, 50, 8}},
        {ControlKind::Edit, Date, "", {56, 4, 50, 12}},
        {ControlKind::Edit, Fourth, "", {56, 20, 20, 12}},
        {ControlKind::Button, Clear, "C&lear", {110, 4, 36, 14}},
        {ControlKind::DefaultButton, 1, "OK", {20, 40, 40, 14}},
        {ControlKind::Button, 2, "Cancel", {80, 40, 40, 14}},
    };
    return page;
}

// The shape of the drawing dialogs: a caption that depends on a mode, a control disabled by
// the lottery, a button of its own, and a Cancel that leaves a mark.
class SmallDialog : public platform::Dialog {
public:
    SmallDialog() : Dialog(SmallTemplate()) {}

    // Both flags are read in onInitDialog, so they must be set before doModal.
    bool editing = false;
    bool endAtOnce = false;
    std::string date = "06/15/93";
    std::vector<int> commands;

protected:
    void onInitDialog() override {
        // The base class goes first, so the caption and the disabled control set below are not
        // overwritten by its own preparation.
        Dialog::onInitDialog();
        if (editing)
            setCaption("Edit Drawing");
        controls().enable(Fourth, false);
        if (endAtOnce)
            endDialog(7);
    }
    void onCancel() override {
        // An empty date proves that onCancel itself ran, which a Cancel result alone would not
        // show.
        date.clear();
        Dialog::onCancel();
    }
    void onCommand(int id) override {
        // Only Clear is expected in this list; OK closes the dialog without being recorded here.
        commands.push_back(id);
        if (id == Clear)
            controls().setText(Date, "");
    }
    void doDataExchange(platform::DataExchange& exchange) override {
        exchange.text(Date, date, 10);
    }
};

TEST(ScriptedModalRunner, DrivesTheLiveDialog) {
    ScriptedModalRunner runner;
    runner.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Edit Drawing");
        EXPECT_EQ(dialog.text(Date), "06/15/93");
        EXPECT_FALSE(dialog.isEnabled(Fourth));
        dialog.press(Clear);
        EXPECT_EQ(dialog.text(Date), "");
        dialog.setText(Date, "07/04/26");
        dialog.press(1);
        // A press takes effect at once, so the script can see the dialog closed before doModal
        // returns.
        EXPECT_FALSE(dialog.isOpen());
    });
    SmallDialog dialog;
    dialog.editing = true;
    EXPECT_EQ(dialog.doModal(), platform::Dialog::Ok);
    EXPECT_EQ(dialog.date, "07/04/26");
    EXPECT_EQ(dialog.commands, std::vector<int>{Clear});
    ASSERT_EQ(runner.runs().size(), 1u);
    EXPECT_EQ(runner.runs()[0].caption, "Edit Drawing");
    EXPECT_FALSE(runner.runs()[0].stayedOpen);
}

TEST(ScriptedModalRunner, RunsQueuedScriptsInOrderAndRecordsADialogLeftOpen) {
    ScriptedModalRunner runner;
    // Each doModal takes the next script from the queue, so this one meets the first dialog and
    // the one below meets the second.
    runner.queue([](DialogDriver& dialog) { dialog.press(2); });
    runner.queue([](DialogDriver& dialog) { dialog.setText(Date, "typed"); });
    SmallDialog first;
    EXPECT_EQ(first.doModal(), platform::Dialog::Cancel);
    EXPECT_EQ(first.date, "") << "Cancel leaves its mark";
    SmallDialog second;
    EXPECT_EQ(second.doModal(), ScriptedModalRunner::StillOpen);
    EXPECT_EQ(second.date, "06/15/93") << "nothing is taken from a dialog that never closed";
    ASSERT_EQ(runner.runs().size(), 2u);
    EXPECT_TRUE(runner.runs()[1].stayedOpen);
    EXPECT_TRUE(runner.idle());
}

TEST(ScriptedModalRunner, FailsOnDialogsNobodyExpectedAndImpossibleActions) {
    // The macro wants exactly one failure containing the given text. The inner check of the result
    // must therefore hold, or it would add a second: an unexpected dialog is reported and then
    // cancelled.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedModalRunner runner;
            SmallDialog dialog;
            EXPECT_EQ(dialog.doModal(), platform::Dialog::Cancel);
        },
        "opened with no script queued");
    // No dialog opens here, so the failure comes when the runner goes out of scope with a script
    // still queued.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedModalRunner runner;
            runner.queue([](DialogDriver&) {});
        },
        "never run");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedModalRunner runner;
            runner.queue([](DialogDriver& dialog) {
                // onInitDialog disabled this control, so typing into it is the one expected
                // failure. The script carries on after it and closes the dialog.
                dialog.setText(Fourth, "9");
                dialog.press(2);
            });
            SmallDialog dialog;
            dialog.doModal();
        },
        "disabled control 113");
}

TEST(Dialog, EndingWhileInitialisingSkipsTheRunner) {
    ScriptedModalRunner runner; // no script: running the dialog would fail the test
    SmallDialog dialog;
    dialog.endAtOnce = true;
    EXPECT_EQ(dialog.doModal(), 7);
}

// The real runner, with the keys sent from inside the dialog's own event loop.
int RunWithQt(SmallDialog& dialog, const std::function<void(QDialog&)>& act) {
    // The timer fires only once doModal runs the event loop. Both captured references stay valid
    // because doModal does not return before that loop ends.
    QTimer::singleShot(0, [&dialog, &act] {
        ASSERT_NE(dialog.widget(), nullptr);
        act(*dialog.widget());
        // Whatever the act did, never leave the loop hanging.
        if (dialog.isOpen())
            dialog.endDialog(-1);
    });
    // The result is -1 when the act left the dialog open, so an act that only looks at the window
    // need not close it.
    return dialog.doModal();
}

void SendKey(QWidget* target, int key) {
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST(QtModalRunner, EnterPressesTheDefaultButtonAndEscapeCancels) {
    // Installing a runner hands back the previous one; null shows that no scripted runner is left
    // over and the dialogs below really use Qt.
    ASSERT_EQ(platform::InstallModalRunner(nullptr), nullptr);

    SmallDialog entered;
    const int enterResult = RunWithQt(entered, [](QDialog& window) {
        auto* edit = window.findChild<QLineEdit*>();
        edit->setText("01/02/03");
        // The key goes to the edit, not to the button, so it has to find its own way to the
        // default button.
        SendKey(edit, Qt::Key_Return);
    });
    EXPECT_EQ(enterResult, platform::Dialog::Ok);
    EXPECT_EQ(entered.date, "01/02/03");

    SmallDialog escaped;
    EXPECT_EQ(RunWithQt(escaped, [](QDialog& window) { SendKey(&window, Qt::Key_Escape); }),
              platform::Dialog::Cancel);
    EXPECT_EQ(escaped.date, "");

    SmallDialog closed;
    // Closing the window must take the same path as Cancel, including the cleared date.
    EXPECT_EQ(RunWithQt(closed, [](QDialog& window) { window.close(); }), platform::Dialog::Cancel);
    EXPECT_EQ(closed.date, "");
}

TEST(QtModalRunner, DialogIsSizedFromItsTemplateAndTitled) {
    SmallDialog dialog;
    QSize size;
    std::string title;
    RunWithQt(dialog, [&](QDialog& window) {
        size = window.size();
        title = window.windowTitle().toStdString();
    });
    EXPECT_EQ(title, "Add new drawing");
    // Only a lower bound is checked: the window must come out larger in pixels than the template's
    // own 150 by 60.
    EXPECT_GT(size.width(), 150);
    EXPECT_GT(size.height(), 60);
}

// Typing into a dialog as it opens, or after a refused date, replaces the text there.
TEST(QtModalRunner, FocusedEditHasItsTextSelected) {
    SmallDialog opened;
    std::string focusedText;
    std::string selected;
    RunWithQt(opened, [&](QDialog& window) {
        // If something other than an edit has the focus, both strings stay empty and the checks
        // below fail without touching a null pointer.
        if (auto* edit = qobject_cast<QLineEdit*>(window.focusWidget())) {
            focusedText = edit->text().toStdString();
            selected = edit->selectedText().toStdString();
        }
    });
    EXPECT_EQ(focusedText, "06/15/93") << "the first field takes the focus";
    EXPECT_EQ(selected, "06/15/93");

    SmallDialog moved;
    selected.clear();
    RunWithQt(moved, [&](QDialog& window) {
        auto* edit = qobject_cast<QLineEdit*>(moved.controls().widget(Date));
        ASSERT_NE(edit, nullptr);
        edit->setText("2/30/93");
        // The edit already has the focus from opening. With the selection removed, focus() must
        // select the text again even though the focus does not move.
        edit->deselect();
        moved.controls().focus(Date);
        selected = edit->selectedText().toStdString();
        EXPECT_EQ(window.focusWidget(), edit);
    });
    EXPECT_EQ(selected, "2/30/93");
}

} // namespace
