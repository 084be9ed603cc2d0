/*
 * Shows real message boxes and checks their look and the answer a key press gives. The show call
 * blocks, so a timer armed beforehand copies the box's properties into a Seen and then sends the
 * key that closes it, after which show returns the answer. One parameterised test covers the
 * combinations of icon, buttons and key, and a separate test checks another title.
 */
#include "platform/controls/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// A snapshot taken while the box is on screen, so the checks can run after show has returned. If
// no box is found the defaults remain, and the empty title fails the test.
struct Seen {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int width = 0;
    int titleWidth = 0;
};

// Shows the box and, from inside its event loop, records it and answers with the key.
MessageAnswer ShowAndAnswer(platform::QtMessageBoxes& boxes, MessageIcon icon,
                            MessageButtons buttons, int key, Seen& seen) {
    QTimer::singleShot(0, [&seen, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont titleFont = box->font();
        // The title is measured in bold, which gives a generous estimate of the room it needs in a
        // title bar.
        titleFont.setBold(true);
        seen = {box->windowTitle().toStdString(),
                box->text().toStdString(),
                box->icon(),
                box->standardButtons(),
                box->width(),
                QFontMetrics(titleFont).horizontalAdvance(box->windowTitle())};
        // The key goes last because it closes the box the snapshot was read from.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
    return boxes.show("Not a Lottery file!", icon, buttons);
}

struct BoxCase {
    const char* name;
    MessageIcon icon;
    MessageButtons buttons;
    int key;
    QMessageBox::Icon expectedIcon;
    QMessageBox::StandardButtons expectedButtons;
    MessageAnswer expectedAnswer;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const BoxCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class QtMessageBoxesTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxesTest, ShowsIconButtonsAndTheProgramTitle) {
    const BoxCase& c = GetParam();
    platform::QtMessageBoxes boxes("Drawkeep 3.0");
    Seen seen;
    EXPECT_EQ(ShowAndAnswer(boxes, c.icon, c.buttons, c.key, seen), c.expectedAnswer);
    EXPECT_EQ(seen.title, "Drawkeep 3.0");
    EXPECT_EQ(seen.text, "Not a Lottery file!");
    EXPECT_EQ(seen.icon, c.expectedIcon);
    EXPECT_EQ(seen.buttons, c.expectedButtons);
    // A title measuring 90 pixels, for example, needs a box at least 190 wide.
    EXPECT_GE(seen.width, seen.titleWidth + 100)
        << "a short text still leaves the title bar room for the whole title";
}

// The names become part of the test names, so they must be unique and free of spaces.
// PlainOkEscape pins a special case: with no Cancel button, Escape still answers Ok.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtMessageBoxesTest,
    ::testing::Values(
        BoxCase{"StopOk", MessageIcon::Stop, MessageButtons::Ok, Qt::Key_Return,
                QMessageBox::Critical, QMessageBox::Ok, MessageAnswer::Ok},
        BoxCase{"PlainOkEscape", MessageIcon::None, MessageButtons::Ok, Qt::Key_Escape,
                QMessageBox::NoIcon, QMessageBox::Ok, MessageAnswer::Ok},
        BoxCase{"OkCancelEnter", MessageIcon::None, MessageButtons::OkCancel, Qt::Key_Return,
                QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Ok},
        BoxCase{"OkCancelEscape", MessageIcon::None, MessageButtons::OkCancel, Qt::Key_Escape,
                QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Cancel}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(QtMessageBoxes, TitleCanBeSet) {
    platform::QtMessageBoxes boxes("Other title");
    Seen seen;
    ShowAndAnswer(boxes, MessageIcon::None, MessageButtons::Ok, Qt::Key_Escape, seen);
    EXPECT_EQ(seen.title, "Other title");
}

} // namespace
