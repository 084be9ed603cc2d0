/*
 * Runs the program under a dark palette and measures whether text stands out from its background
 * in its views and dialogs. The palette is set before the application starts, then each view is
 * opened by command and its child widgets are checked. Dialogs are checked from inside a queued
 * script, as they exist only while their command runs. The measure uses the colours in each
 * widget's palette, not the pixels on screen.
 */
#include "platform/controls/Dialog.h"
#include "platform/documents/View.h"
#include "resources/Ids.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

namespace shelltest {
namespace {

// The contrast ratio of two colours as the accessibility guidelines define it: 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its
    // stored sRGB value into linear light, and green weighs most because the eye is most sensitive
    // to it.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    // Sorting the two makes the order of the arguments irrelevant. White and black give 1.05 /
    // 0.05 = 21, and two equal colours give 1.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Text that normal eyes read at arm's length, as the guidelines ask of body text.
constexpr double readable = 4.5;

// Every label, box and edit inside `widget` keeps its text readable on its background.
void ExpectReadable(QWidget& widget, const std::string& where) {
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        // Visibility is asked relative to `widget`, so the check also works if the window itself
        // is not shown. Disabled controls are passed over, since their text is meant to look
        // faint.
        if (!child->isVisibleTo(&widget) || !child->isEnabled())
            continue;
        const QPalette palette = child->palette();
        const std::string what = where + ": " + child->metaObject()->className();
        // A push button paints its own face; labels and boxes stand on the window's.
        if (qobject_cast<QPushButton*>(child)) {
            // Push buttons must be tested before the next branch, because a QPushButton is a
            // QAbstractButton as well.
            EXPECT_GE(
                Contrast(palette.color(QPalette::Button), palette.color(QPalette::ButtonText)),
                readable)
                << what;
        } else if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
            EXPECT_GE(
                Contrast(palette.color(QPalette::Window), palette.color(QPalette::WindowText)),
                readable)
                << what;
        } else if (qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractItemView*>(child)) {
            // Fields and lists draw on the Base colour instead of the window's. A widget that fits
            // none of the three branches is not checked.
            EXPECT_GE(Contrast(palette.color(QPalette::Base), palette.color(QPalette::Text)),
                      readable)
                << what;
        }
    }
}

// A desktop of light text on dark grey, set before the program starts as the desktop's would be.
class DarkPalette : public ShellTest {
protected:
    void SetUp() override {
        // Kept for TearDown: the palette belongs to the whole process and would otherwise stay
        // dark for later tests.
        m_light = QApplication::palette();
        QPalette dark;
        // Background and text roles are changed together, as a widget that mixes one of these with
        // a fixed colour is what the test should catch. White on the window's grey of 45 gives a
        // contrast of about 13.8, far above 4.5.
        for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(45, 45, 45)},
                                           std::pair{QPalette::WindowText, QColor(Qt::white)},
                                           std::pair{QPalette::Base, QColor(30, 30, 30)},
                                           std::pair{QPalette::AlternateBase, QColor(53, 53, 53)},
                                           std::pair{QPalette::Text, QColor(Qt::white)},
                                           std::pair{QPalette::Button, QColor(53, 53, 53)},
                                           std::pair{QPalette::ButtonText, QColor(Qt::white)},
                                           std::pair{QPalette::Highlight, QColor(42, 130, 218)},
                                           std::pair{QPalette::HighlightedText, QColor(Qt::black)}})
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
        ShellTest::SetUp();
    }
    void TearDown() override {
        // The program closes while the dark palette is still set, and only then does the old one
        // return.
        ShellTest::TearDown();
        QApplication::setPalette(m_light);
    }

private:
    QPalette m_light;
};

TEST_F(DarkPalette, ViewsAndDialogsKeepTheirTextReadable) {
    ASSERT_NE(app().openDocumentFile(makeLottery("DARK", 30)), nullptr);
    for (const int view : {ids::ViewDrawings, ids::ViewStatistics, ids::ViewNumberTable,
                           ids::ViewWheeling, ids::ViewPoolManager}) {
        ASSERT_TRUE(app().sendCommand(view)) << view;
        ASSERT_NE(frame().activeView(), nullptr);
        ExpectReadable(*frame().activeView()->widget(), "view " + std::to_string(view));
    }
    // Dialogs of each kind: edits and boxes, a list, a grid.
    ASSERT_TRUE(app().sendCommand(ids::ViewNumberTable));
    for (const int command : {ids::NumberPairs, ids::NumberTableRange, ids::CompareDrawings,
                              ids::AddDrawing, ids::HighLowAverage}) {
        // Queued before the command is sent, because the command does not return until its dialog
        // has closed; reject() closes it without accepting anything.
        m_dialogs.queue([command](testsupport::DialogDriver& dialog) {
            ExpectReadable(*dialog.dialog().widget(), "dialog of " + std::to_string(command));
            dialog.dialog().widget()->reject();
        });
        // Comparing is started from the drawings view. Nothing switches back, so the two commands
        // after it are sent from there too.
        if (command == ids::CompareDrawings) {
            ASSERT_TRUE(app().sendCommand(ids::ViewDrawings));
        }
        EXPECT_TRUE(app().sendCommand(command)) << command;
    }
}

} // namespace
} // namespace shelltest
