/*
 * Feeds text into a small dialog as a user would and checks what reaches the fields behind it. A
 * template numbers the controls, and one exchange function ties those numbers to fields, both when
 * the dialog fills its controls at opening and when OK reads them back. A test queues its script
 * before calling doModal, because the script plays while doModal runs; message boxes are recorded
 * for checking afterwards. The last test works on a control set directly, with no dialog around
 * it.
 */
#include "platform/controls/ControlSet.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/Dialog.h"
#include "platform/controls/DialogTemplate.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using platform::ControlKind;

// The template and doDataExchange find a control by the same constant, so an id changed in one
// place must change in the other. 1 and 2 are taken by the OK and Cancel buttons.
constexpr int Drawn = 104;
constexpr int Answer = 105;
constexpr int High = 103;
constexpr int Amount = 107;
constexpr int Count = 108;
constexpr int Keep = 109;

platform::DialogTemplate ExchangeTemplate() {
    platform::DialogTemplate page;
    page.caption = "Exchange";
    page.rect = {0, 0, 160, 120};
    int y = 4;
    // Rows are 16 units apart from 4, so the five edits start at 4, 20, 36, 52 and 68. That leaves
    // y at 84 for the check box, which ends at 94, above the buttons at 100.
    for (int id : {Drawn, Answer, High, Amount, Count}) {
        page.controls.push_back({ControlKind::Edit, id, "", {60, y, 60, 12}});
        y += 16;
    }
    page.controls.push_back({ControlKind::CheckBox, Keep, "&Keep", {4, y, 60, 10}});
    page.controls.push_back({ControlKind::DefaultButton, 1, "OK", {4, 100, 40, 14}});
    page.controls.push_back({ControlKind::Button, 2, "Cancel", {60, 100, 40, 14}});
    return page;
}

class ExchangeDialog : public platform::Dialog {
public:
    ExchangeDialog() : Dialog(ExchangeTemplate()) {}

    // The starting values pass their own checks (6 lies in 3 to 7, 51 in 8 to 98), so a case that
    // changes one control can fail only through that one.
    std::int16_t drawn = 6;
    std::string answer = "N";
    int high = 51;
    double amount = 2.5;
    int count = 0;
    bool keep = false;

protected:
    // The order of these calls matters: a refused value stops the pass, so fields above it are
    // already updated while those below keep their old values.
    void doDataExchange(platform::DataExchange& exchange) override {
        exchange.integer(Drawn, drawn, 3, 7);
        exchange.text(Answer, answer, 1);
        exchange.integer(High, high, 8, 98);
        exchange.number(Amount, amount);
        exchange.integer(Count, count);
        exchange.check(Keep, keep);
    }
};

struct ExchangeCase {
    const char* name;
    int control;
    const char* typed;
    const char* message; // empty: accepted
};

void PrintTo(const ExchangeCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The parameterised cases run under the name Cases/DialogExchange, which lets the plain tests
// below share the suite name without this fixture.
class DialogExchange : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(DialogExchange, ChecksOnOkAndStaysOpenOnFailure) {
    const ExchangeCase& c = GetParam();
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedModalRunner runner;
    std::string typedAfter;
    int focused = -1;
    runner.queue([&](testsupport::DialogDriver& dialog) {
        dialog.setText(c.control, c.typed);
        dialog.press(1);
        // An accepted OK has closed the dialog by now, so text and focus are read only after a
        // refusal.
        if (dialog.isOpen()) {
            typedAfter = dialog.text(c.control);
            focused = dialog.focusedId();
        }
    });
    ExchangeDialog dialog;
    const int result = dialog.doModal();

    if (std::string(c.message).empty()) {
        EXPECT_EQ(result, platform::Dialog::Ok);
        EXPECT_TRUE(boxes.shown().empty());
        return;
    }
    // The script ran out without closing the dialog, so doModal reports that instead of a button's
    // result.
    EXPECT_EQ(result, testsupport::ScriptedModalRunner::StillOpen);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, c.message);
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(typedAfter, c.typed) << "what the user typed stays";
    EXPECT_EQ(focused, c.control);
}

// The rows probe both sides of each limit: 7 and 8 are accepted, 2 and 99 are refused with the
// range in the message. 40000 does not fit the 16-bit field, so it counts as no integer at all and
// gets the message without a range. The last argument names each test after its row, so row names
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogExchange,
    ::testing::Values(
        ExchangeCase{"InRange", Drawn, "7", ""},
        ExchangeCase{"BlanksAroundAnInteger", Drawn, " 3 ", ""},
        ExchangeCase{"PlusSign", High, "+8", ""},
        ExchangeCase{"NotAnInteger", Drawn, "six", "Please enter an integer."},
        ExchangeCase{"EmptyInteger", Drawn, "", "Please enter an integer."},
        ExchangeCase{"TrailingGarbage", Drawn, "6x", "Please enter an integer."},
        ExchangeCase{"Fraction", Drawn, "6.0", "Please enter an integer."},
        ExchangeCase{"BeyondSixteenBits", Drawn, "40000", "Please enter an integer."},
        ExchangeCase{"BelowRange", Drawn, "2", "Please enter an integer between 3 and 7."},
        ExchangeCase{"AboveRange", High, "99", "Please enter an integer between 8 and 98."},
        ExchangeCase{"NegativeInRange", Count, "-12", ""},
        ExchangeCase{"BeyondInt", Count, "99999999999", "Please enter an integer."},
        ExchangeCase{"Number", Amount, "1e3", ""},
        ExchangeCase{"NotANumber", Amount, "1,5", "Please enter a number."},
        ExchangeCase{"Infinity", Amount, "inf", "Please enter a number."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DialogExchange, FirstFailureWinsAndLaterFieldsAreLeftAlone) {
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedModalRunner runner;
    runner.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(Drawn, "5");
        dialog.setText(High, "bad");
        dialog.setText(Amount, "also bad");
        dialog.check(Keep);
        // High is refused before Amount is reached, so "also bad" raises no message of its own.
        dialog.press(1);
        // Corrected, the same dialog closes.
        dialog.setText(High, "49");
        dialog.setText(Amount, "0.25");
        dialog.press(1);
    });
    ExchangeDialog dialog;
    EXPECT_EQ(dialog.doModal(), platform::Dialog::Ok);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(dialog.drawn, 5);
    EXPECT_EQ(dialog.high, 49);
    // 0.25 is exact in binary, so comparing doubles for equality holds here.
    EXPECT_EQ(dialog.amount, 0.25);
    EXPECT_TRUE(dialog.keep);
}

TEST(DialogExchange, FailedExchangeUpdatesOnlyTheFieldsBeforeIt) {
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedModalRunner runner;
    runner.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(Drawn, "5");
        dialog.setText(High, "bad");
        dialog.setText(Count, "17");
        dialog.press(1);
        dialog.press(2);
    });
    ExchangeDialog dialog;
    EXPECT_EQ(dialog.doModal(), platform::Dialog::Cancel);
    // The refused OK had already copied 5, and Cancel does not put the old 6 back.
    EXPECT_EQ(dialog.drawn, 5);
    EXPECT_EQ(dialog.high, 51);
    EXPECT_EQ(dialog.count, 0);
}

TEST(DialogExchange, LoadingFillsTheControlsAndLimitsTyping) {
    testsupport::ScriptedModalRunner runner;
    runner.queue([](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(Drawn), "6");
        EXPECT_EQ(dialog.text(Amount), "2.5");
        EXPECT_EQ(dialog.text(Answer), "N");
        EXPECT_TRUE(dialog.isChecked(Keep));
        // The limit of one character given in doDataExchange already cuts the text in the control,
        // so OK later finds "Y" and has nothing to refuse.
        dialog.setText(Answer, "YES");
        EXPECT_EQ(dialog.text(Answer), "Y");
        dialog.press(1);
    });
    ExchangeDialog dialog;
    dialog.keep = true;
    EXPECT_EQ(dialog.doModal(), platform::Dialog::Ok);
    EXPECT_EQ(dialog.answer, "Y");
}

TEST(DataExchange, TextLongerThanItsLimitIsRefusedByCharacters) {
    platform::DialogTemplate page;
    page.controls.push_back({ControlKind::Edit, 106, "", {0, 0, 60, 12}});
    QWidget parent;
    platform::ControlSet controls(page, &parent);
    testsupport::ScriptedMessageBoxes boxes;

    std::string name = "old";
    controls.setText(106, "Ünïcödé"); // seven characters, more bytes
    // Passing true makes the exchange read from the control into the variable. The text has seven
    // characters but eleven bytes in UTF-8, so a limit counted in bytes would refuse it.
    platform::DataExchange seven(controls, true);
    seven.text(106, name, 7);
    EXPECT_FALSE(seven.failed());
    EXPECT_EQ(name, "Ünïcödé");

    controls.setText(106, "LOTTERY12");
    // A fresh exchange keeps the two results apart. Nine characters against a limit of 8 must fail
    // and leave the name from the first pass in place.
    platform::DataExchange nine(controls, true);
    nine.text(106, name, 8);
    EXPECT_TRUE(nine.failed());
    EXPECT_EQ(name, "Ünïcödé");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Please enter no more than 8 characters."});
}

} // namespace
