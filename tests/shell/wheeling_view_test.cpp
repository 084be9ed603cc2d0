#include "ShellFixture.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingChanges.h"
#include "platform/controls/ComboBox.h"
#include "platform/documents/Document.h"
#include "platform/documents/IniFile.h"
#include "resources/Ids.h"
#include "shell/CDKPDoc.h"
#include "wheeling/CWheel.h"
#include "wheeling/WheelPreferences.h"

namespace shelltest {
namespace {

using lottery::WheelMode;

// The Wheeling window from the view command and its method from the toolbar, as a person
// reaches them.
TEST_F(ShellTest, WheelingWindowFollowsTheToolbarsMethodAndTheDrawings) {
    ASSERT_NE(app().openDocumentFile(makeLottery("WHEEL", 12)), nullptr);
    EXPECT_TRUE(app().sendCommand(ids::ViewWheeling));
    auto* view = dynamic_cast<wheeling::CWheel*>(frame().activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(app().sendCommand(ids::ViewWheeling));
    EXPECT_EQ(frame().childFrames().size(), 2u);
    EXPECT_EQ(frame().activeView(), view);
    EXPECT_EQ(view->tickets().size(), 1u);

    platform::ComboBox& combo = *frame().wheelCombo();
    const auto choose = [&](const std::string& method) {
        combo.selectString(method);
        EXPECT_TRUE(app().sendCommand(ids::WheelCombo, platform::Notification::SelectionChange));
    };
    m_dialogs.queue([](testsupport::DialogDriver& dialog) { dialog.press(ids::Cancel); });
    choose("Full Method");
    EXPECT_EQ(view->mode(), WheelMode::OneTicket);
    EXPECT_EQ(combo.text(combo.curSel()), "One Ticket");

    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(ids::WheelSystemCount, "8");
        dialog.press(ids::Ok);
    });
    choose("Full Method");
    EXPECT_EQ(view->mode(), WheelMode::FullMethod);
    EXPECT_EQ(view->tickets().size(), 28u);

    // A drawing added: the view returns to One Ticket, and the toolbar follows at its update.
    lottery::DrawRecord drawing;
    ASSERT_EQ(engine::TableEngine::DateEncode(6, 1, 2026, drawing.date), engine::status::Ok);
    drawing.numbers = {40, 41, 42, 43, 44, 49, 0};
    const auto added = lottery::AppendDrawing(engine(), openLottery(), drawing);
    ASSERT_TRUE(added);
    dynamic_cast<shell::CDKPDoc&>(*frame().activeDocument()).Recompute(nullptr, *added);
    EXPECT_EQ(view->mode(), WheelMode::OneTicket);
    frame().updateToolbar();
    EXPECT_EQ(combo.text(combo.curSel()), "One Ticket");
    EXPECT_TRUE(m_messages.shown().empty());
}

// The numbers, keys and filters chosen go into the settings file, and the next Wheeling window
// offers them.
TEST_F(ShellTest, TheWheelingWindowKeepsThePlayersChoicesInTheSettings) {
    ASSERT_NE(app().openDocumentFile(makeLottery("WHEEL", 12)), nullptr);
    EXPECT_TRUE(app().sendCommand(ids::ViewWheeling));
    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        dialog.check(ids::WheelOwnNumbers);
        dialog.setText(ids::WheelNumbers, "3 9 14 22 30 41 47");
        dialog.setText(ids::WheelKeys, "9");
        dialog.press(ids::Ok);
    });
    EXPECT_TRUE(app().sendCommand(ids::FullMethod));
    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(ids::FilterOddFrom, "2");
        dialog.setText(ids::FilterOddTo, "4");
        dialog.press(ids::Ok);
    });
    EXPECT_TRUE(app().sendCommand(ids::TicketFilters));

    platform::IniFile settings;
    ASSERT_TRUE(settings.load(app().settingsFilePath()));
    EXPECT_EQ(settings.value("Wheeling", "Numbers"), "3 9 14 22 30 41 47");
    EXPECT_EQ(settings.value("Wheeling", "Keys"), "9");
    EXPECT_EQ(settings.value("Wheeling", "FilterOdd"), "2-4");
    const wheeling::CWheel next(engine(), openLottery(), {});
    EXPECT_TRUE(next.preferences().numbers.own);
    EXPECT_EQ(next.preferences().numbers.keys, std::vector<int>{9});
    EXPECT_EQ(next.preferences().filters.odd, (lottery::CountRange{2, 4}));
    // The other tests of this run start from no choices.
    wheeling::SaveWheelPreferences({});
    EXPECT_TRUE(m_messages.shown().empty());
}

} // namespace
} // namespace shelltest
