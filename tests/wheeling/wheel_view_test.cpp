#include "model/lottery/ChangeNotice.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/Printing.h"
#include "platform/seams/Clock.h"
#include "resources/Ids.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/wheeling/WheelViewFixture.h"
#include "wheeling/WheelMethods.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using lottery::WheelMode;
using testsupport::DialogDriver;
using testsupport::DrawingOp;
using wheeltest::Enter;
using wheeltest::WheelView;

const std::string tooHighOrTooLow =
    "Amount of selective numbers\nis too high or too low! Try again...";

TEST_F(WheelView, OpensOnOneTicketOfTheBestRanked) {
    wheeling::CWheel& view = openRanked();
    EXPECT_EQ(view.mode(), WheelMode::OneTicket);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           " * One Ticket Wheeling * ",
                           " Numbers used: 01-02-05-09-17-40",
                           " Ticket 001:   01 - 02 - 05 - 09 - 17 - 40 ",
                       }));
    EXPECT_EQ(view.listBox().curSel(), 0);
}

TEST_F(WheelView, TicketsPlayTheBestRankedExtrasAfterTheirNumbers) {
    // The builder's drawings carry no extras: every extra ties, and the lowest comes first.
    open(builder()
             .params(1, 49, 6)
             .extraPool({1, 1, 26, false})
             .drawings(wheeltest::RankedDrawings()));
    EXPECT_EQ(lines().back(), " Ticket 001:   01 - 02 - 05 - 09 - 17 - 40 + 01 ");
}

TEST_F(WheelView, FullMethodRefusesACountTooHighAndKeepsItTyped) {
    wheeling::CWheel& view = openRanked();
    std::string preset;
    m_dialogs.queue([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Full Method Wheeling");
        preset = dialog.text(ids::WheelSystemCount);
        dialog.setText(ids::WheelSystemCount, "13");
        dialog.press(ids::Ok);
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(dialog.text(ids::WheelSystemCount), "13");
        dialog.setText(ids::WheelSystemCount, "12");
        dialog.press(ids::Ok);
    });
    m_messages.answerNext(platform::MessageAnswer::Cancel);
    command(ids::FullMethod);

    EXPECT_EQ(preset, "7");
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, tooHighOrTooLow);
    EXPECT_EQ(m_messages.shown()[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(m_messages.shown()[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_EQ(view.mode(), WheelMode::FullMethod);
    ASSERT_EQ(view.tickets().size(), 924u);
    const std::vector<std::string> listed = lines();
    ASSERT_EQ(listed.size(), 926u);
    EXPECT_EQ(listed[0], " * Full System Wheeling * ");
    EXPECT_EQ(listed[1], " Numbers used: 01-02-03-04-05-06-07-08-09-10-17-40");
    EXPECT_EQ(listed[2], " Ticket 001:   01 - 02 - 03 - 04 - 05 - 06 ");
    EXPECT_EQ(listed.back(), " Ticket 924:   07 - 08 - 09 - 10 - 17 - 40 ");
}

TEST_F(WheelView, ACancelledDialogLeavesTheListingAsItWas) {
    wheeling::CWheel& view = openRanked();
    m_dialogs.queue(Enter("7"));
    command(ids::FullMethod);
    const std::vector<std::string> full = lines();
    ASSERT_EQ(full.size(), 9u);

    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Short Method Wheeling");
        EXPECT_EQ(dialog.text(ids::WheelSystemCount), "8");
        dialog.press(ids::Cancel);
    });
    command(ids::ShortMethod);
    EXPECT_EQ(view.mode(), WheelMode::FullMethod);
    EXPECT_EQ(lines(), full);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(WheelView, AChangeOfTheDrawingsReturnsToOneTicket) {
    wheeling::CWheel& view = openRanked();
    m_dialogs.queue(Enter("7"));
    command(ids::FullMethod);

    lottery::ChangeNotice range(lottery::Change::ChartRange);
    view.onUpdate(nullptr, 0, &range);
    view.onUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view.mode(), WheelMode::FullMethod);

    lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
    view.onUpdate(nullptr, 1, &merged);
    EXPECT_EQ(view.mode(), WheelMode::OneTicket);
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0], " * One Ticket Wheeling * ");
}

TEST_F(WheelView, AThousandTicketsSortTicket1000AmongTheHundreds) {
    wheeling::CWheel& view = open(builder()
                                      .params(1, 20, 4, lottery::repeatsAllowed)
                                      .drawings(testsupport::ConsecutiveDrawings(12, 20)));
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::WheelSystemCount), "2");
        dialog.setText(ids::WheelSystemCount, "10");
        dialog.press(ids::Ok);
    });
    command(ids::ShortMethod);

    ASSERT_EQ(view.tickets().size(), 1000u);
    const std::vector<std::string> listed = lines();
    ASSERT_EQ(listed.size(), 1002u);
    EXPECT_EQ(listed[0], " * Short Method Wheeling * ");
    EXPECT_EQ(listed.back().substr(0, 13), " Ticket 999: ");
    const int thousand = view.listBox().findString(" Ticket 1000:");
    ASSERT_GT(thousand, 0);
    // A four-digit number sorts by its first three: after 099, before 100.
    EXPECT_EQ(listed[static_cast<std::size_t>(thousand) - 1].substr(0, 12), " Ticket 099:");
    EXPECT_EQ(listed[static_cast<std::size_t>(thousand) + 1].substr(0, 12), " Ticket 100:");
}

TEST_F(WheelView, CountsTheLotteryCannotSupplyAreRefused) {
    wheeling::CWheel& view = open(builder()
                                      .params(1, 8, 3, lottery::repeatsAllowed)
                                      .drawings(testsupport::ConsecutiveDrawings(12, 8)));
    m_dialogs.queue([](DialogDriver& dialog) {
        dialog.setText(ids::WheelSystemCount, "9");
        dialog.press(ids::Ok);
        EXPECT_TRUE(dialog.isOpen());
        dialog.press(ids::Cancel);
    });
    command(ids::FullMethod);
    EXPECT_EQ(m_messages.texts(),
              (std::vector<std::string>{
                  "This lottery has only 8 numbers:\nenter no more system numbers than that."}));
    EXPECT_EQ(view.mode(), WheelMode::OneTicket);
}

TEST_F(WheelView, BestBetsNeedsTheNumbersOfItsDesign) {
    wheeling::CWheel& six = open(builder().params(3, 8, 6));
    command(ids::BestBets);
    EXPECT_EQ(m_messages.texts(),
              (std::vector<std::string>{"This lottery has only 6 numbers:\nthe wheel needs 12."}));
    EXPECT_EQ(six.mode(), WheelMode::OneTicket);
}

TEST_F(WheelView, BestBetsListsTheDesignOverTheBestRanked) {
    openRanked();
    command(ids::BestBets);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           " * Best Bets Wheeling * ",
                           " Numbers used: 01-02-03-04-05-06-07-08-09-10-17-40",
                           " Ticket 001:   01 - 02 - 03 - 05 - 09 - 17 ",
                           " Ticket 002:   01 - 03 - 06 - 07 - 10 - 17 ",
                           " Ticket 003:   02 - 04 - 06 - 08 - 09 - 40 ",
                           " Ticket 004:   04 - 05 - 07 - 08 - 10 - 40 ",
                       }));
}

// The toolbar's combo box runs the method its item data names; after a cancelled dialog it shows
// the method listed again.
TEST_F(WheelView, TheComboBoxRunsTheMethodOfItsItemData) {
    m_combo = std::make_unique<platform::ComboBox>(nullptr, platform::Sorted);
    for (const auto& [text, data] : std::vector<std::pair<std::string, int>>{
             {"One Ticket", 0}, {"Short Method", 1}, {"Full Method", 2}, {"Best Bets", 3}})
        m_combo->setItemData(m_combo->addString(text), data);
    wheeling::CWheel& view = openRanked();
    const auto choose = [&](const std::string& text) {
        m_combo->selectString(text);
        ASSERT_TRUE(view.execute(ids::WheelCombo, platform::Notification::SelectionChange));
    };

    m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Cancel); });
    choose("Full Method");
    EXPECT_EQ(view.mode(), WheelMode::OneTicket);
    EXPECT_EQ(m_combo->text(m_combo->curSel()), "One Ticket");

    choose("Best Bets");
    EXPECT_EQ(view.mode(), WheelMode::BestBets);
    EXPECT_EQ(view.tickets().size(), 4u);

    // A change of the drawings elsewhere: the next update of the toolbar shows it.
    lottery::ChangeNotice removed(lottery::Change::OldestRemoved);
    view.onUpdate(nullptr, 1, &removed);
    platform::CommandUi ui(ids::WheelCombo, m_combo.get());
    ASSERT_TRUE(view.update(ui));
    EXPECT_EQ(m_combo->text(m_combo->curSel()), "One Ticket");
}

TEST_F(WheelView, PrintsTheNumbersUsedAndEveryTicketWithItsOwnPageCount) {
    wheeling::CWheel& view = openRanked();
    m_dialogs.queue(Enter("12"));
    command(ids::FullMethod);

    platform::SettableClock clock({2026, 3, 14});
    platform::Clock* previousClock = platform::InstallClock(&clock);
    // 60 body lines: two inches of header and margin, then 60 lines of 50 pixels.
    testsupport::RecordingPrinter printer(platform::DeviceCaps{2400, 600 + 60 * 50, 300, 300});
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(view, nullptr));
    }
    platform::InstallClock(previousClock);

    const auto& context = printer.context();
    ASSERT_EQ(context.page(), 16);
    std::vector<std::string> body;
    for (int page = 1; page <= 16; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> texts;
        for (const auto& call : context.callsOf(DrawingOp::Text))
            if (call.page == page)
                texts.push_back(call.text);
        ASSERT_EQ(texts.size(), 5u + (page < 16 ? 60u : 25u));
        EXPECT_EQ(texts[2], "Wheeling/Full System");
        EXPECT_EQ(texts[3], m_lottery.lotteryPath);
        body.insert(body.end(), texts.begin() + 5, texts.end());
    }
    std::vector<std::string> listed = lines();
    listed.erase(listed.begin());
    EXPECT_EQ(body, listed);
}

} // namespace
