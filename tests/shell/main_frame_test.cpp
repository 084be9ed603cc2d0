#include "ShellFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/documents/Document.h"
#include "resources/Ids.h"
#include "resources/Menus.h"
#include "resources/Strings.h"
#include "resources/Toolbar.h"

#include <QMainWindow>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace shelltest {
namespace {

TEST_F(ShellTest, MainWindowCarriesTheNameASecondCopyLooksFor) {
    EXPECT_EQ(frame().windowClassName(), "DKP");
    EXPECT_TRUE(frame().isVisible());
}

TEST_F(ShellTest, ComboBoxesListSortedAndCarryTheirChoiceAsItemData) {
    struct Case {
        platform::ComboBox* combo;
        std::vector<std::string> lines;
        std::vector<std::int64_t> data;
        std::string shown;
    };
    const std::vector<Case> cases{
        {frame().chartCombo(),
         {"Cold Numbers", "Forecast", "Frequency", "Hot Numbers"},
         {3, 2, 0, 1},
         "Frequency"},
        {frame().wheelCombo(),
         {"Best Bets", "Full Method", "Guaranteed Wheel", "One Ticket", "Short Method"},
         {3, 2, 4, 0, 1},
         "One Ticket"},
    };
    for (const Case& test : cases) {
        ASSERT_NE(test.combo, nullptr);
        ASSERT_EQ(test.combo->count(), static_cast<int>(test.lines.size()));
        for (int i = 0; i < test.combo->count(); ++i) {
            const auto index = static_cast<std::size_t>(i);
            EXPECT_EQ(test.combo->text(i), test.lines[index]);
            EXPECT_EQ(test.combo->itemData(i), test.data[index]) << test.lines[index];
        }
        EXPECT_EQ(test.combo->text(test.combo->curSel()), test.shown);
    }
}

TEST_F(ShellTest, SwitchingToAViewTwiceShowsOneWindow) {
    ASSERT_NE(app().openDocumentFile(makeLottery("SWITCH", 2)), nullptr);
    platform::ChildFrame* drawings = frame().childFrames().front();
    drawings->showMinimized();

    EXPECT_TRUE(app().sendCommand(ids::ViewDrawings));
    EXPECT_TRUE(app().sendCommand(ids::ViewDrawings));
    ASSERT_EQ(frame().childFrames().size(), 1u);
    EXPECT_EQ(frame().childFrames().front(), drawings);
    EXPECT_FALSE(drawings->isMinimized());
    EXPECT_EQ(frame().activeChildFrame(), drawings);
    EXPECT_EQ(frame().activeDocument()->views().size(), 1u);
}

} // namespace
} // namespace shelltest

namespace shelltest {
namespace {

void CollectCommands(const std::vector<platform::MenuItem>& items, std::vector<int>& commands) {
    for (const platform::MenuItem& item : items) {
        if (item.command != 0)
            commands.push_back(item.command);
        CollectCommands(item.popup, commands);
    }
}

// The status bar shows a prompt for every program command a menu or the toolbar offers.
TEST(ProgramResources, EveryProgramCommandOnAMenuOrTheToolbarHasAPrompt) {
    std::vector<int> commands = resources::ToolbarResource(ids::MainFrameResource)->entries;
    for (const int menu : {2, 3, 4, 5, 7, 8, 10}) {
        const std::optional<platform::MenuTemplate> found = resources::MenuResource(menu);
        ASSERT_TRUE(found) << "menu " << menu;
        CollectCommands(found->items, commands);
    }
    for (const int id : commands) {
        const bool programCommand = (id >= 32768 && id < 57344) || id == ids::ViewDrawings ||
                                    id == ids::ViewGraphics || id == ids::ViewStatistics ||
                                    id == ids::ViewNumberTable;
        if (!programCommand)
            continue;
        EXPECT_FALSE(resources::StringResource(id).empty()) << "command " << id;
    }
}

char Mnemonic(const std::string& text) {
    const std::size_t amp = text.find('&');
    return amp + 1 < text.size() ? static_cast<char>(std::tolower(text[amp + 1])) : '\0';
}

// The commands the program added to the first menus choose by their letter: none shares it with
// another item of its menu, so the letter never just moves between them.
TEST(ProgramResources, AddedCommandsHaveALetterOfTheirOwnInTheirMenu) {
    const std::vector<int> added{ids::ImportDrawings, ids::ExportDrawings,  ids::GuaranteedWheel,
                                 ids::ShowGuarantee,  ids::CheckTickets,    ids::TicketFilters,
                                 ids::ExportTickets,  ids::ViewNumberTable, ids::NumberTableRange,
                                 ids::NumberPairs,    ids::NumberSums,      ids::NumberTableExtras};
    for (const int menu : {2, 3, 4, 5, 7, 8, 10}) {
        const std::optional<platform::MenuTemplate> found = resources::MenuResource(menu);
        ASSERT_TRUE(found) << "menu " << menu;
        for (const platform::MenuItem& popup : found->items) {
            for (const platform::MenuItem& item : popup.popup) {
                if (std::find(added.begin(), added.end(), item.command) == added.end())
                    continue;
                for (const platform::MenuItem& other : popup.popup)
                    EXPECT_TRUE(&other == &item || Mnemonic(other.text) != Mnemonic(item.text))
                        << item.text << " and " << other.text << " in menu " << menu;
            }
        }
    }
}

} // namespace
} // namespace shelltest
