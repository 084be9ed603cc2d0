#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"
#include "statistics/StatisticsCommands.h"
#include "tests/model/statistics/StatisticsFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/ScriptedModalRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using lotterytest::DrawingsOf;
using platform::MessageButtons;
using platform::MessageIcon;
using resources::hitsIds;
using testsupport::DialogDriver;

class CompareDialogTest : public lotterytest::StatisticsFixture {
protected:
    static void typeNumbers(DialogDriver& dialog, const std::vector<std::string>& numbers) {
        for (std::size_t k = 0; k < numbers.size(); ++k)
            dialog.setText(ids::CompareNumber1 + static_cast<int>(k), numbers[k]);
    }
    static std::vector<std::string> hits(DialogDriver& dialog) {
        std::vector<std::string> shown;
        for (const int id : hitsIds)
            shown.push_back(dialog.text(id));
        return shown;
    }

    testsupport::ScriptedModalRunner m_dialogs;
};

TEST_F(CompareDialogTest, OpensOnTheWholeFileWithOnlyTheLotterysFieldsEnabled) {
    open(1, 20, 4, DrawingsOf({{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 6, 9, 12}}));
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Compare Drawings");
        EXPECT_EQ(dialog.text(ids::StatisticsFirstDrawing), "1");
        EXPECT_EQ(dialog.text(ids::StatisticsLastDrawing), "3");
        EXPECT_FALSE(dialog.isChecked(ids::MatchPosition));
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(dialog.isEnabled(ids::CompareNumber1 + k), k < 4) << k;
            EXPECT_EQ(dialog.text(ids::CompareNumber1 + k), "0") << k;
        }
        for (std::size_t m = 0; m < hitsIds.size(); ++m)
            EXPECT_EQ(dialog.isEnabled(hitsIds[m]), m <= 4) << m;
        dialog.press(ids::Cancel);
    });
    statistics::OnCompare(m_engine, m_open);
    EXPECT_TRUE(m_messages.shown().empty());
}

// Prize tiers worked by hand: a ticket 1 2 3 4 5 against drawings of five numbers and one extra
// from its own pool, and a ticket 1 to 6 against a 6/49-style game with a bonus ball.
TEST_F(CompareDialogTest, CountsThePrizeTiersOfALotteryWithAnExtraPool) {
    struct Case {
        const char* name;
        lottery::LotteryParams params;
        std::vector<lottery::DrawRecord> drawings;
        std::vector<std::string> ticket;
        std::vector<std::string> extras;
        std::vector<std::string> tiers;
    };
    const std::vector<Case> cases = {
        {"own pool",
         {1, 20, 5, lottery::noRepeats, {1, 1, 5, false}},
         {{800000, {1, 2, 3, 4, 5}, {1}},
          {800001, {1, 2, 3, 4, 6}, {2}},
          {800002, {1, 2, 3, 7, 8}, {1}},
          {800003, {10, 11, 12, 13, 14}, {1}}},
         {"5", "4", "3", "2", "1"},
         {"1"},
         {"5 + 1 = 1", "5 + 0 = 0", "4 + 1 = 0", "4 + 0 = 1", "3 + 1 = 1", "3 + 0 = 0", "2 + 1 = 0",
          "2 + 0 = 0", "1 + 1 = 0", "1 + 0 = 0", "0 + 1 = 1", "0 + 0 = 0"}},
        {"bonus from the main numbers",
         {1, 20, 6, lottery::noRepeats, {1, 1, 20, true}},
         {{800000, {1, 2, 3, 4, 5, 6}, {7}}, {800001, {1, 2, 3, 4, 5, 8}, {6}}},
         {"1", "2", "3", "4", "5", "6"},
         {},
         {"6 + 1 = 0", "6 + 0 = 1", "5 + 1 = 1", "5 + 0 = 0", "4 + 1 = 0", "4 + 0 = 0", "3 + 1 = 0",
          "3 + 0 = 0", "2 + 1 = 0", "2 + 0 = 0", "1 + 1 = 0", "1 + 0 = 0", "0 + 1 = 0",
          "0 + 0 = 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = m_dir.file(c.params.extra.fromMainNumbers ? "BONUS" : "POOL");
        ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name, c.params));
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, name + ".db").opened());
        for (const lottery::DrawRecord& drawing : c.drawings)
            ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, drawing));
        std::vector<std::string> tiers;
        m_dialogs.queue([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.dialog().controls().contains(ids::CompareExtra1), !c.extras.empty());
            typeNumbers(dialog, c.ticket);
            for (std::size_t i = 0; i < c.extras.size(); ++i)
                dialog.setText(ids::CompareExtra1 + static_cast<int>(i), c.extras[i]);
            dialog.press(ids::Ok);
            const platform::ListBox* list = dialog.dialog().controls().listBox(ids::PrizeTierList);
            for (int i = 0; i < list->count(); ++i)
                tiers.push_back(list->text(i));
            dialog.press(ids::Cancel);
        });
        statistics::OnCompare(m_engine, m_open);
        EXPECT_EQ(tiers, c.tiers);
        EXPECT_TRUE(m_messages.shown().empty());
        lottery::CloseLottery(m_engine, m_open);
    }
}

TEST_F(CompareDialogTest, RefusesATicketsExtraOutsideItsPoolAndKeepsIt) {
    const std::string name = m_dir.file("POOL");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name,
                                            {1, 20, 5, lottery::noRepeats, {2, 1, 5, false}}));
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, name + ".db").opened());
    ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, {800000, {1, 2, 3, 4, 5}, {1, 2}}));
    m_dialogs.queue([](DialogDriver& dialog) {
        typeNumbers(dialog, {"1", "2", "3", "4", "5"});
        dialog.setText(ids::CompareExtra1, "1");
        dialog.setText(ids::CompareExtra1 + 1, "6");
        dialog.press(ids::Ok);
        EXPECT_EQ(dialog.text(ids::CompareExtra1 + 1), "6");
        dialog.press(ids::Cancel);
    });
    statistics::OnCompare(m_engine, m_open);
    EXPECT_EQ(m_messages.texts(),
              std::vector<std::string>{"All extra numbers must be between 1 and 5"});
}

TEST_F(CompareDialogTest, RefusesInTheOrderRangeThenNumbersThenRepeatsAndKeepsTheTyping) {
    open(1, 49, 6, DrawingsOf({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
    struct Case {
        const char* what;
        std::string first;
        std::string last;
        std::vector<std::string> numbers;
        const char* message;
        MessageIcon icon;
        MessageButtons buttons;
    };
    const char* range = "Can't compare to non\nexisting drawings...";
    const char* outside = "All numbers must be between 1 and 49";
    const char* repeat = "No duplicate numbers are allowed for\nthis lottery...";
    const std::vector<Case> cases{
        {"a repeat",
         "1",
         "2",
         {"1", "2", "3", "4", "5", "1"},
         repeat,
         MessageIcon::None,
         MessageButtons::OkCancel},
        {"0 in a lottery from 1",
         "1",
         "2",
         {"0", "2", "3", "4", "5", "6"},
         outside,
         MessageIcon::None,
         MessageButtons::OkCancel},
        {"outside beats a repeat",
         "1",
         "2",
         {"50", "50", "3", "4", "5", "6"},
         outside,
         MessageIcon::None,
         MessageButtons::OkCancel},
        {"one past the file",
         "1",
         "3",
         {"1", "2", "3", "4", "5", "6"},
         range,
         MessageIcon::Stop,
         MessageButtons::Ok},
        {"first after last",
         "2",
         "1",
         {"1", "2", "3", "4", "5", "6"},
         range,
         MessageIcon::Stop,
         MessageButtons::Ok},
        {"a bad range beats bad numbers",
         "1",
         "3",
         {"0", "0", "3", "4", "5", "6"},
         range,
         MessageIcon::Stop,
         MessageButtons::Ok},
        {"the first drawing's own check comes before all",
         "0",
         "2",
         {"0", "2", "3", "4", "5", "6"},
         "Please enter an integer between 1 and 32767.",
         MessageIcon::None,
         MessageButtons::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        m_dialogs.queue([&c](DialogDriver& dialog) {
            dialog.setText(ids::StatisticsFirstDrawing, c.first);
            dialog.setText(ids::StatisticsLastDrawing, c.last);
            typeNumbers(dialog, c.numbers);
            dialog.press(ids::Ok);
            ASSERT_TRUE(dialog.isOpen());
            EXPECT_EQ(dialog.text(ids::StatisticsLastDrawing), c.last);
            EXPECT_EQ(dialog.text(ids::CompareNumber1), c.numbers[0]);
            EXPECT_EQ(dialog.text(ids::Hits0), "0") << "nothing counted";
            dialog.press(ids::Cancel);
        });
        statistics::OnCompare(m_engine, m_open);
        ASSERT_EQ(m_messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(m_messages.shown()[0].icon, c.icon);
        EXPECT_EQ(m_messages.shown()[0].buttons, c.buttons);
    }
}

TEST_F(CompareDialogTest, CountsInTheirOddPlacesAndStaysOpenForAnotherComparison) {
    open(1, 49, 6,
         DrawingsOf({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 40, 41}, {20, 21, 22, 23, 24, 25}}));
    m_dialogs.queue([](DialogDriver& dialog) {
        typeNumbers(dialog, {"6", "5", "4", "3", "2", "1"});
        dialog.press(ids::Ok);
        ASSERT_TRUE(dialog.isOpen());
        // Hit edits in the order 0 to 7 matches: 130, 132, 133, 135, 131, 134, 136, 137.
        EXPECT_EQ(hits(dialog), (std::vector<std::string>{"1", "0", "0", "0", "1", "0", "1", "0"}));
        EXPECT_EQ(dialog.text(131), "1") << "4 matches";

        // Position by position the reversed numbers match nothing; counts start again.
        dialog.check(ids::MatchPosition);
        dialog.press(ids::Ok);
        EXPECT_EQ(hits(dialog), (std::vector<std::string>{"3", "0", "0", "0", "0", "0", "0", "0"}));

        // First equal to last compares that one drawing.
        dialog.setText(ids::StatisticsFirstDrawing, "2");
        dialog.setText(ids::StatisticsLastDrawing, "2");
        typeNumbers(dialog, {"1", "2", "3", "4", "5", "6"});
        dialog.press(ids::Ok);
        EXPECT_EQ(hits(dialog), (std::vector<std::string>{"0", "0", "0", "0", "1", "0", "0", "0"}));
        dialog.press(ids::Cancel);
    });
    statistics::OnCompare(m_engine, m_open);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(CompareDialogTest, RepeatsCountEveryPairEvenPastTheLotterysOwnNumbers) {
    open(0, 9, 3, DrawingsOf({{3, 1, 3}}), lottery::repeatsAllowed);
    m_dialogs.queue([](DialogDriver& dialog) {
        typeNumbers(dialog, {"1", "3", "3"});
        dialog.press(ids::Ok);
        // Five matches in a 3-number lottery: its edit is disabled but shows the count.
        EXPECT_FALSE(dialog.isEnabled(ids::Hits5));
        EXPECT_EQ(dialog.text(ids::Hits5), "1");
        dialog.check(ids::MatchPosition);
        dialog.press(ids::Ok);
        EXPECT_EQ(dialog.text(ids::Hits5), "0");
        EXPECT_EQ(dialog.text(ids::Hits1), "1");
        dialog.press(ids::Cancel);
    });
    statistics::OnCompare(m_engine, m_open);
    EXPECT_TRUE(m_messages.shown().empty());
}

} // namespace
