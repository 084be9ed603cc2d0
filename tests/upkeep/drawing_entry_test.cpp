/*
 * Runs the add, edit and delete commands against lottery files on disk, with queued scripts typing
 * into the dialogs in place of a user. A test opens a lottery built for it, queues one script for
 * each dialog it expects, in the order they will appear, and then hands the command to the
 * fixture's run. What the command did is judged from several sides: the messages shown, the
 * drawings read back from the file, the counts and figures of the open lottery, and the change
 * notices kept by the fixture. A refusal must leave all of these as they were.
 */
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingDate.h"
#include "resources/Ids.h"
#include "tests/upkeep/CommandFixture.h"
#include "upkeep/DrawingCommands.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using testsupport::DialogDriver;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

// These texts are compared whole, line breaks included, so a new wording in the program fails the
// tests here. The bounds 1 and 49 fit the lottery that openSixOfFortyNine builds.
constexpr const char* rangeMessage = "All numbers must be between 1 and 49";
constexpr const char* repeatMessage = "No duplicate numbers are allowed for\nthis lottery...";
constexpr const char* onFileMessage =
    "A drawing for this date is\nalready on file in this lottery...";
constexpr const char* notOnFileMessage =
    "A drawing for this date is\nnot on file in this lottery...";

// Adds what the dialog tests share: a small known lottery, the typing of one drawing, and a script
// that reports whether the dialog accepted it.
class DrawingEntryTest : public lotterytest::CommandFixture {
protected:
    // The two drawings stand at positions 1 and 2 and have no number in common, so each of the
    // numbers 1 to 12 has been drawn once and 40 not at all. Tests count on this, and on dates
    // such as 1/5/26 being free.
    void openSixOfFortyNine() {
        open(LotteryBuilder(m_engine, m_dir.file("SIX49"))
                 .params(1, 49, 6)
                 .drawing(1, 3, 26, {1, 2, 3, 4, 5, 6})
                 .drawing(1, 7, 26, {7, 8, 9, 10, 11, 12})
                 .build());
    }

    // Fills the date and as many number fields as there are numbers, then presses OK. Fields past
    // the end of the list keep what they held, and whether the drawing was accepted shows in
    // isOpen afterwards.
    static void typeDrawing(DialogDriver& dialog, const std::string& date,
                            const std::vector<std::string>& numbers) {
        dialog.setText(ids::DrawingDate, date);
        // The number fields have consecutive ids, so the third number goes to DrawingNumber1 + 2.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            dialog.setText(ids::DrawingNumber1 + static_cast<int>(i), numbers[i]);
        dialog.press(ids::Ok);
    }

    // Queues a script that types into a dialog, presses OK, notes whether it stayed open and
    // then cancels it.
    void queueTyping(std::function<void(DialogDriver&)> typing, bool& stayedOpen) {
        // The script runs later, inside the command: typing is moved into it because the parameter
        // is gone by then, while stayedOpen is held by reference and must outlive the run.
        m_dialogs.queue([typing = std::move(typing), &stayedOpen](DialogDriver& dialog) {
            typing(dialog);
            stayedOpen = dialog.isOpen();
            // An accepted dialog has closed itself; one that refused its input is still waiting
            // and has to be ended here.
            if (stayedOpen)
                dialog.press(ids::Cancel);
        });
    }
};

// One lottery serves all the cases. The case that stores must come last, since each refused case
// expects exactly two drawings on file.
TEST_F(DrawingEntryTest, ChecksRunInOrderAndTheFirstFailureKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        const char* message; // null: stored
        bool ownCheck;       // ours ask with OK and Cancel and no icon
        std::vector<std::int16_t> stored;
    };
    // The first row breaks two rules at once, 0 below the range and 3 typed twice, and the range
    // message shows which check comes first. The row with 100 also repeats 3 but meets the field's
    // own limit of 99 before either check.
    const std::vector<Case> cases = {
        {"low bound beats repeats", {"0", "3", "17", "3", "9", "22"}, rangeMessage, true, {}},
        {"above high", {"50", "3", "17", "8", "9", "22"}, rangeMessage, true, {}},
        {"repeat", {"40", "3", "17", "3", "9", "22"}, repeatMessage, true, {}},
        {"above 99, stopped by the exchange before any own check",
         {"100", "3", "17", "3", "9", "22"},
         "Please enter an integer between 0 and 99.",
         false,
         {}},
        {"sorted when stored",
         {"40", "3", "17", "8", "9", "22"},
         nullptr,
         false,
         {3, 8, 9, 17, 22, 40}},
    };
    openSixOfFortyNine();
    // Every case types 1/10/26. A refused case stores nothing, so the date is still free for the
    // next, and it lies after both drawings on file, which puts the stored one at the end.
    int day = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts are compared as a whole list below, so messages of the case before must not
        // linger.
        m_messages.clear();
        const std::string date = "1/" + std::to_string(day) + "/26";
        bool stayedOpen = false;
        queueTyping([&](DialogDriver& dialog) { typeDrawing(dialog, date, c.typed); }, stayedOpen);
        // Read before the command, so a refused case can be compared drawing by drawing and not
        // just by count.
        const auto before = drawingsOnFile();
        run(upkeep::OnAddDrawing);

        if (c.message) {
            EXPECT_TRUE(stayedOpen);
            // Asserted, not expected, because the checks below index the first message shown.
            ASSERT_EQ(m_messages.texts(), std::vector<std::string>{c.message});
            if (c.ownCheck) {
                EXPECT_EQ(m_messages.shown()[0].buttons, MessageButtons::OkCancel);
                EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::None);
            }
            EXPECT_EQ(drawingsOnFile(), before);
            EXPECT_EQ(m_open.drawingCount, 2);
            continue;
        }
        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(m_messages.shown().empty());
        const auto after = drawingsOnFile();
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.back(), (TestDrawing{1, day, 26, c.stored}));
        EXPECT_EQ(m_open.drawingCount, 3);
        EXPECT_EQ(m_open.lastDrawing, 3);
        // One notice over the whole loop: the refused cases before this one returned none.
        ASSERT_EQ(m_notices.size(), 1u);
        EXPECT_EQ(m_notices[0].change, lottery::Change::DrawingAdded);
        // Positions count from 1, so the new drawing after the two on file is the third.
        EXPECT_EQ(m_notices[0].position, 3);
        // The notice carries the numbers as stored: 40 was typed first, but 3 is first once
        // sorted.
        EXPECT_EQ(m_notices[0].drawing.numbers[0], 3);
        // Neither opening drawing holds 40, so its count goes from 0 to 1, and no drawing has
        // followed the newest one. The fixture brought these figures up to date from the notice.
        EXPECT_EQ(m_open.timesDrawn(40), 1);
        EXPECT_EQ(m_open.drawingsSince(40), 0);
    }
}

// Each case builds and opens a lottery of its own, so a refusal leaves a count of 0, while the
// notices pile up over the loop.
TEST_F(DrawingEntryTest, ExtrasAreAskedForCheckedAndStored) {
    struct Case {
        const char* name;
        lottery::ExtraPool pool;
        std::vector<std::string> extras;
        const char* message; // null: stored
        lottery::ExtraNumbers stored;
    };
    // A pool gives how many extras are drawn, their low and high bound, and whether an extra may
    // not equal a main number. So {1, 1, 26, false} takes 9 beside a main 9, and {1, 1, 49, true}
    // refuses 40 beside a main 40.
    const std::vector<Case> cases = {
        {"Powerball", {1, 1, 26, false}, {"26"}, nullptr, {26, 0}},
        {"Powerball equal to a main number", {1, 1, 26, false}, {"9"}, nullptr, {9, 0}},
        {"Powerball past its pool",
         {1, 1, 26, false},
         {"27"},
         "All extra numbers must be between 1 and 26",
         {}},
        {"stars stored ascending", {2, 1, 12, false}, {"11", "2"}, nullptr, {2, 11}},
        {"two equal stars",
         {2, 1, 12, false},
         {"4", "4"},
         "No extra number may be drawn twice\nin one drawing...",
         {}},
        {"bonus", {1, 1, 49, true}, {"13"}, nullptr, {13, 0}},
        {"bonus equal to a main number",
         {1, 1, 49, true},
         {"40"},
         "The bonus number cannot be one of\nthe numbers drawn...",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        // The file is named by the case's index, 0 to 6, worked out from its address; this needs c
        // to be a reference into the vector, not a copy.
        open(LotteryBuilder(m_engine, m_dir.file(std::to_string(&c - cases.data())))
                 .params(1, 49, 6)
                 .extraPool(c.pool)
                 .build());
        std::vector<std::string> keptText;
        m_dialogs.queue([&](DialogDriver& dialog) {
            // The second extra field exists just for the pools that draw two.
            EXPECT_EQ(dialog.dialog().controls().contains(ids::DrawingExtra1 + 1),
                      c.extras.size() == 2);
            // The extras go in before typeDrawing, because that ends by pressing OK.
            for (std::size_t i = 0; i < c.extras.size(); ++i)
                dialog.setText(ids::DrawingExtra1 + static_cast<int>(i), c.extras[i]);
            typeDrawing(dialog, "2/1/26", {"40", "3", "17", "8", "9", "22"});
            if (!dialog.isOpen())
                return;
            // Reached after a refusal alone, so keptText stays empty for an accepted case. It
            // shows that the extras typed are still there to correct.
            keptText.push_back(dialog.text(ids::DrawingExtra1));
            dialog.press(ids::Cancel);
        });
        run(upkeep::OnAddDrawing);
        if (c.message) {
            EXPECT_EQ(m_messages.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(keptText, std::vector<std::string>{c.extras[0]});
            EXPECT_EQ(m_open.drawingCount, 0);
        } else {
            EXPECT_TRUE(m_messages.shown().empty());
            lottery::DrawRecord stored;
            // The record is looked up in the file by the date in the latest notice, so the extras
            // are checked as stored and not as typed.
            ASSERT_TRUE(
                lottery::FindDrawing(m_engine, m_open, m_notices.back().drawing.date, stored));
            // The stars 11 and 2 come back as 2 and 11; with a single extra the second place is 0.
            EXPECT_EQ(stored.extras, c.stored);
        }
        // The next pass opens another file into the same m_open.
        lottery::CloseLottery(m_engine, m_open);
    }
}

TEST_F(DrawingEntryTest, EitherAnswerToAnInputErrorReturnsToTheDialog) {
    openSixOfFortyNine();
    // This answers the message box about the repeated 3, not the drawing dialog, which must stay
    // open all the same.
    m_messages.answerNext(platform::MessageAnswer::Cancel);
    m_dialogs.queue([](DialogDriver& dialog) {
        typeDrawing(dialog, "2/1/26", {"40", "3", "17", "3", "9", "22"});
        ASSERT_TRUE(dialog.isOpen());
        // What was typed is still there to correct.
        EXPECT_EQ(dialog.text(ids::DrawingNumber1 + 3), "3");
        // The second try differs in the fourth number alone, 8 in place of 3. It happens within
        // the same command, so a single run covers refusal and success.
        typeDrawing(dialog, "2/1/26", {"40", "3", "17", "8", "9", "22"});
    });
    run(upkeep::OnAddDrawing);
    EXPECT_EQ(m_open.drawingCount, 3);
}

TEST_F(DrawingEntryTest, RepeatsLotteryStoresAsTypedAndOnlyItsNumbersAreOpen) {
    // Three numbers from 0 to 9 with repeats allowed and no extra pool, which is why the dialog
    // has no extra field.
    open(LotteryBuilder(m_engine, m_dir.file("PICK3"))
             .params(0, 9, 3, lottery::repeatsAllowed)
             .build());
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Add new drawing");
        EXPECT_FALSE(dialog.dialog().controls().contains(ids::DrawingExtra1));
        // The date offered is the one the fixture gives its context.
        EXPECT_EQ(dialog.text(ids::DrawingDate), "12/22/26");
        // All seven number fields exist, but just the first three can be typed into; the rest show
        // 0 and are stored as 0.
        for (int id = ids::DrawingNumber1; id <= ids::DrawingNumber7; ++id) {
            EXPECT_EQ(dialog.isEnabled(id), id < ids::DrawingNumber1 + 3) << id;
            EXPECT_EQ(dialog.text(id), "0") << id;
        }
        typeDrawing(dialog, "12/22/26", {"9", "4", "9"});
    });
    run(upkeep::OnAddDrawing);
    EXPECT_TRUE(m_messages.shown().empty());
    // With repeats allowed the order typed is kept: 9 4 9 is neither sorted nor refused.
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{12, 22, 26, {9, 4, 9, 0, 0, 0, 0}}}));
    // The count goes by numbers and not by drawings, so one drawing with two 9s gives 2.
    EXPECT_EQ(m_open.timesDrawn(9), 2);
}

// The default date must sort after the drawings on file, so its year is written as theirs.
TEST_F(DrawingEntryTest, AddsDefaultDateFollowsTheLotterysYearForm) {
    struct Case {
        const char* name;
        std::vector<TestDrawing> onFile;
        const char* defaultDate;
        int storedYear;
    };
    // An empty lottery has no form to follow and takes the context's date as it is. Beside 1982
    // and 2026 a year stored as 26 would sort first, so there the date is offered as 12/22/2026.
    const Case cases[] = {
        {"empty", {}, "12/22/26", 26},
        {"two-digit", {{1, 3, 26, {1, 2, 3, 4, 5, 6}}}, "12/22/26", 26},
        {"four-digit",
         {{6, 12, 1982, {1, 2, 3, 4, 5, 6}}, {1, 3, 2026, {1, 2, 3, 4, 5, 6}}},
         "12/22/2026",
         2026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the lottery of the pass before; on the first pass none has been opened yet.
        lottery::CloseLottery(m_engine, m_open);
        open(LotteryBuilder(m_engine, m_dir.file(std::string("D") + std::to_string(&c - cases)))
                 .params(1, 49, 6)
                 .drawings(c.onFile)
                 .build());
        std::string shown;
        m_dialogs.queue([&shown](DialogDriver& dialog) {
            shown = dialog.text(ids::DrawingDate);
            // The date shown is typed back unchanged, so the year stored below follows from what
            // the dialog offered.
            typeDrawing(dialog, shown, {"1", "2", "3", "4", "5", "6"});
        });
        run(upkeep::OnAddDrawing);
        EXPECT_EQ(shown, c.defaultDate);
        const auto after = drawingsOnFile();
        ASSERT_EQ(after.size(), c.onFile.size() + 1);
        EXPECT_EQ(after.back(), (TestDrawing{12, 22, c.storedYear, {1, 2, 3, 4, 5, 6}}));
    }
}

TEST_F(DrawingEntryTest, AddRefusesADateOnFileAndEditMayKeepItsDate) {
    openSixOfFortyNine();
    bool stayedOpen = false;
    // The date is typed with leading zeros though the drawing was built from 1, 7 and 26: the
    // match goes by the date, not by its spelling.
    queueTyping(
        [](DialogDriver& dialog) {
            typeDrawing(dialog, "01/07/26", {"1", "2", "3", "4", "5", "6"});
        },
        stayedOpen);
    run(upkeep::OnAddDrawing);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{onFileMessage});
    EXPECT_EQ(m_recomputes, 0);

    m_messages.clear();
    // Edit shows two dialogs, first the date to look up and then the drawing itself, so two
    // scripts are queued in that order.
    m_dialogs.queue([](DialogDriver& dialog) { type(dialog, {{ids::LookupDate, "1/7/26"}}); });
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Edit Drawing");
        // The date as typed in the first dialog, the numbers as stored.
        EXPECT_EQ(dialog.text(ids::DrawingDate), "1/7/26");
        EXPECT_EQ(dialog.text(ids::DrawingNumber1 + 5), "12");
        // Keeping 1/7/26 must not count as a clash with the drawing being edited. The numbers are
        // typed from high to low and come back sorted.
        typeDrawing(dialog, "1/7/26", {"49", "48", "47", "46", "45", "44"});
    });
    run(upkeep::OnEditDrawing);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{1, 3, 26, {1, 2, 3, 4, 5, 6}},
                                                          {1, 7, 26, {44, 45, 46, 47, 48, 49}}}));
    EXPECT_EQ(m_open.drawingCount, 2);
    ASSERT_EQ(m_notices.size(), 1u);
    const lottery::ChangeNotice& edited = m_notices[0];
    EXPECT_EQ(edited.change, lottery::Change::DrawingEdited);
    // The notice holds both versions, so the figures can take off the old numbers and count the
    // new. Index 5 is the sixth and highest number: 12 before, 49 after.
    EXPECT_EQ(edited.previous.numbers[5], 12);
    EXPECT_EQ(edited.drawing.numbers[5], 49);
    EXPECT_EQ(edited.previous.date, edited.drawing.date);
    // The date did not change, so the drawing keeps its position.
    EXPECT_EQ(edited.previousPosition, 2);
    EXPECT_EQ(edited.position, 2);
    // The drawing just replaced was the only one with 12, so its count falls back to 0.
    EXPECT_EQ(m_open.timesDrawn(12), 0);
}

TEST_F(DrawingEntryTest, EditToANewDateMovesTheDrawingIntoDateOrder) {
    openSixOfFortyNine();
    m_dialogs.queue([](DialogDriver& dialog) { type(dialog, {{ids::LookupDate, "01/03/26"}}); });
    m_dialogs.queue([](DialogDriver& dialog) {
        // 1/9 is later than the other drawing's 1/7, so the edited drawing moves from position 1
        // to 2.
        typeDrawing(dialog, "1/9/26", {"1", "2", "3", "4", "5", "6"});
    });
    run(upkeep::OnEditDrawing);
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{1, 7, 26, {7, 8, 9, 10, 11, 12}},
                                                          {1, 9, 26, {1, 2, 3, 4, 5, 6}}}));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].previousPosition, 1);
    EXPECT_EQ(m_notices[0].position, 2);
    // Number 1 now belongs to the newest drawing; before the move one drawing had followed it.
    EXPECT_EQ(m_open.drawingsSince(1), 0);
}

TEST_F(DrawingEntryTest, EditToADateOnFileIsAKeyViolationAndChangesNothing) {
    openSixOfFortyNine();
    const auto before = drawingsOnFile();
    m_dialogs.queue([](DialogDriver& dialog) { type(dialog, {{ids::LookupDate, "1/3/26"}}); });
    m_dialogs.queue([](DialogDriver& dialog) {
        // The date belongs to the other drawing. Add refuses this with a message of its own, while
        // here the refusal is the engine's key violation, shown with the Stop icon.
        typeDrawing(dialog, "1/7/26", {"1", "2", "3", "4", "5", "6"});
    });
    run(upkeep::OnEditDrawing);
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{" Drawkeep: Key violation"});
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(drawingsOnFile(), before);
    EXPECT_EQ(m_open.drawingCount, 2);
    EXPECT_EQ(m_recomputes, 0);
}

// A merged drawing may carry anything in the fields its lottery does not draw; they are not
// open to typing, so they must not hold the edit up either.
TEST_F(DrawingEntryTest, EditKeepsWhatFieldsBeyondTheNumbersDrawnHold) {
    // The values 150 and -7 lie outside the 0 to 99 that a number field takes, so an edit that
    // checked the closed fields as well would stop on them.
    open(LotteryBuilder(m_engine, m_dir.file("PICK3"))
             .params(0, 9, 3)
             .drawing(5, 1, 26, {1, 2, 3, 150, -7, 0, 0})
             .build());
    m_dialogs.queue([](DialogDriver& dialog) { type(dialog, {{ids::LookupDate, "5/1/26"}}); });
    m_dialogs.queue([](DialogDriver& dialog) {
        typeDrawing(dialog, "5/1/26", {"9", "2", "3"});
        EXPECT_FALSE(dialog.isOpen());
    });
    run(upkeep::OnEditDrawing);
    EXPECT_TRUE(m_messages.shown().empty());
    // Sorting covers the three numbers drawn: 9 2 3 becomes 2 3 9, and -7 stays in its place
    // behind them.
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{5, 1, 26, {2, 3, 9, 150, -7, 0, 0}}}));
}

TEST_F(DrawingEntryTest, EditAndDeleteKeepTheirDialogOpenForADateNotOnFile) {
    openSixOfFortyNine();
    // Both commands begin with the same lookup field. Edit gets no second script, since its
    // drawing dialog must not follow a failed lookup.
    for (auto command : {upkeep::OnEditDrawing, upkeep::OnDeleteDrawing}) {
        m_messages.clear();
        bool stayedOpen = false;
        queueTyping(
            [](DialogDriver& dialog) {
                type(dialog, {{ids::LookupDate, "1/5/26"}});
            },
            stayedOpen);
        run(command);
        EXPECT_TRUE(stayedOpen);
        // 1/5/26 reads as a date but lies between the two drawings on file, so the message is
        // about the missing drawing and not about the date.
        ASSERT_EQ(m_messages.texts(), std::vector<std::string>{notOnFileMessage});
        EXPECT_EQ(m_messages.shown()[0].buttons, MessageButtons::OkCancel);
    }
    EXPECT_EQ(drawingsOnFile().size(), 2u);
    EXPECT_EQ(m_recomputes, 0);
}

TEST_F(DrawingEntryTest, ADateThatDoesNotReadIsRefusedByAllThreeDialogs) {
    openSixOfFortyNine();
    struct Case {
        upkeep::DrawingCommand command;
        int dateControl;
        const char* typed;
    };
    // The rows are a day that February lacks, a date without a year, a date on file with a letter
    // after it, a month 13 and an empty field. The third shows that the whole text must read as a
    // date, not just its start.
    const Case cases[] = {
        {upkeep::OnAddDrawing, ids::DrawingDate, "2/30/26"},
        {upkeep::OnAddDrawing, ids::DrawingDate, "1/8"},
        {upkeep::OnEditDrawing, ids::LookupDate, "1/7/26x"},
        {upkeep::OnDeleteDrawing, ids::LookupDate, "13/7/26"},
        {upkeep::OnDeleteDrawing, ids::LookupDate, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_messages.clear();
        bool stayedOpen = false;
        queueTyping(
            [&](DialogDriver& dialog) {
                // Add has its date beside the number fields. They get six valid numbers, so the
                // date alone can be at fault.
                if (c.dateControl == ids::DrawingDate)
                    typeDrawing(dialog, c.typed, {"1", "2", "3", "4", "5", "9"});
                else
                    type(dialog, {{c.dateControl, c.typed}});
            },
            stayedOpen);
        run(c.command);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(m_messages.texts(), std::vector<std::string>{lottery::badDateMessage});
        EXPECT_EQ(m_messages.shown()[0].buttons, MessageButtons::OkCancel);
    }
    EXPECT_EQ(drawingsOnFile().size(), 2u);
    EXPECT_EQ(m_recomputes, 0);
}

TEST_F(DrawingEntryTest, DeleteRemovesTheDrawingOfThatDate) {
    openSixOfFortyNine();
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Delete Drawing");
        EXPECT_EQ(dialog.text(ids::LookupDate), "12/22/26");
        type(dialog, {{ids::LookupDate, "1/3/26"}});
    });
    run(upkeep::OnDeleteDrawing);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{1, 7, 26, {7, 8, 9, 10, 11, 12}}}));
    EXPECT_EQ(m_open.drawingCount, 1);
    // Positions close up after a delete: the drawing that stood second is now the first and last.
    EXPECT_EQ(m_open.lastDrawing, 1);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].change, lottery::Change::DrawingDeleted);
    // The position is where the deleted drawing stood, although another drawing has that place
    // now.
    EXPECT_EQ(m_notices[0].position, 1);
    // The notice carries the deleted drawing, from which its numbers can be taken off the figures:
    // 1 had been drawn once and is now at 0.
    EXPECT_EQ(m_notices[0].drawing.numbers[0], 1);
    EXPECT_EQ(m_open.timesDrawn(1), 0);
}

TEST_F(DrawingEntryTest, CancelChangesNothing) {
    openSixOfFortyNine();
    for (auto command : {upkeep::OnAddDrawing, upkeep::OnEditDrawing, upkeep::OnDeleteDrawing}) {
        // One script per command is enough, because Edit is cancelled in its lookup dialog and
        // never reaches the second.
        m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Cancel); });
        run(command);
    }
    EXPECT_EQ(drawingsOnFile().size(), 2u);
    EXPECT_EQ(m_recomputes, 0);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(DrawingEntryTest, AddToAReadOnlyLotteryShowsTheEngineMessageAndLeavesTheFile) {
    openSixOfFortyNine();
    // Write access is decided when a file is opened, so the lottery is closed here, made read-only
    // and then opened again.
    lottery::CloseLottery(m_engine, m_open);
    namespace fs = std::filesystem;
    const auto bytes = [this] {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    // This needs an account bound by the permission bits; root could still write.
    fs::permissions(m_path,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    open(m_path);

    m_dialogs.queue([](DialogDriver& dialog) {
        typeDrawing(dialog, "2/1/26", {"1", "2", "3", "4", "5", "9"});
    });
    run(upkeep::OnAddDrawing);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    // Just the start of the text is checked, as the rest is the engine's wording; rfind from 0
    // matches at the beginning or not at all.
    EXPECT_EQ(m_messages.shown()[0].text.rfind(" Drawkeep: ", 0), 0u) << m_messages.shown()[0].text;
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(m_open.drawingCount, 2);
    // Closed before the comparison, so that anything written on closing would show up too.
    lottery::CloseLottery(m_engine, m_open);
    EXPECT_EQ(bytes(), before);
}

TEST_F(DrawingEntryTest, AddingPastTheMostDrawingsIsRefusedBeforeTheDialog) {
    openSixOfFortyNine();
    // Just the count in memory is raised; the file still has two drawings. No script is queued,
    // since the refusal must come before a dialog opens.
    m_open.drawingCount = lottery::maxDrawings;
    run(upkeep::OnAddDrawing);
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{upkeep::lotteryFullMessage});
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(drawingsOnFile().size(), 2u);
}

} // namespace
