#include "ShellFixture.h"
#include "lottery/LotteryFile.h"
#include "resources/Ids.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace shelltest {
namespace {

constexpr const char* extensionMessage = "No extension is allowed!\nUse up to 8 characters only!";
constexpr const char* existsMessage = "Lottery already exists!\nUse OPEN to use lottery...";

struct Entry {
    std::string fileName;
    std::string numbersDrawn = "6";
    std::string duplicates = "N";
    std::string lowNumber = "1";
};

// Fills the dialog, presses OK, and cancels when the dialog stayed open. Returns whether OK
// left it open.
bool Enter(testsupport::ScriptedModalRunner& dialogs, shell::CDKPApp& application,
           const Entry& entry) {
    bool stayedOpen = false;
    dialogs.queue([&](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "New Lottery");
        dialog.setText(ids::NewFileName, entry.fileName);
        dialog.setText(ids::NewNumbersDrawn, entry.numbersDrawn);
        dialog.setText(ids::NewDuplicates, entry.duplicates);
        dialog.setText(ids::NewLowNumber, entry.lowNumber);
        dialog.press(ids::Ok);
        stayedOpen = dialog.isOpen();
        if (stayedOpen)
            dialog.press(ids::Cancel);
    });
    application.sendCommand(ids::FileNew);
    return stayedOpen;
}

TEST_F(ShellTest, NewLotteryOffersTheDefaults) {
    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::NewLowNumber), "1");
        EXPECT_EQ(dialog.text(ids::NewHighNumber), "51");
        EXPECT_EQ(dialog.text(ids::NewNumbersDrawn), "6");
        EXPECT_EQ(dialog.text(ids::NewDuplicates), "N");
        EXPECT_EQ(dialog.text(ids::NewFileName), "");
        dialog.press(ids::Cancel);
    });
    app().sendCommand(ids::FileNew);
    EXPECT_FALSE(openLottery().isOpen());
}

TEST_F(ShellTest, NewLotteryChecksItsEntries) {
    std::filesystem::create_directories(lotteryFolder());
    testsupport::LotteryBuilder(engine(), lotteryFolder() + "/TAKEN").build();
    struct Case {
        Entry entry;
        std::optional<std::string> message; // none: the lottery is created and opened
        std::int16_t duplicatesAllowed = lottery::noRepeats;
    };
    const std::vector<Case> cases{
        {{"PICK6.DB"}, extensionMessage},
        {{"LOTTERY12"}, extensionMessage},
        {{"a/b"}, extensionMessage},
        {{"TAKEN"}, existsMessage},
        // The exchange checks 104 before 102: the first failure is the one shown.
        {{"RANGE", "8", "N", "5"}, "Please enter an integer between 3 and 7."},
        {{"SIXY", "6", "Y"}, std::nullopt, lottery::noRepeats},
        {{"FIVEY", "5", "Y"}, std::nullopt, lottery::repeatsAllowed},
        {{"FIVELOW", "5", "y"}, std::nullopt, lottery::noRepeats},
        {{"LOTTERY8"}, std::nullopt, lottery::noRepeats},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry.fileName);
        m_messages.clear();
        const bool stayedOpen = Enter(m_dialogs, app(), test.entry);
        const std::string created = lotteryFolder() + "/" + test.entry.fileName + ".db";
        if (test.message) {
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(m_messages.texts(), std::vector<std::string>{*test.message});
            // Only the refusal of a name already taken carries the stop icon.
            EXPECT_EQ(m_messages.shown().front().icon, *test.message == existsMessage
                                                           ? platform::MessageIcon::Stop
                                                           : platform::MessageIcon::None);
            EXPECT_FALSE(openLottery().isOpen());
            if (test.entry.fileName != "TAKEN") {
                EXPECT_FALSE(std::filesystem::exists(created));
            }
            continue;
        }
        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(m_messages.shown().empty());
        ASSERT_TRUE(openLottery().isOpen());
        EXPECT_EQ(openLottery().lotteryPath, created);
        EXPECT_EQ(openLottery().duplicatesAllowed, test.duplicatesAllowed);
        EXPECT_EQ(openLottery().drawingCount, 0);
        EXPECT_EQ(openLottery().firstDrawing, 1);
        EXPECT_EQ(openLottery().lastDrawing, 0);
        app().sendCommand(ids::FileClose);
    }
}

TEST_F(ShellTest, EmptyFileNameCreatesNothing) {
    EXPECT_FALSE(Enter(m_dialogs, app(), {""}));
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_FALSE(openLottery().isOpen());
    EXPECT_TRUE(std::filesystem::is_empty(lotteryFolder()));
}

TEST_F(ShellTest, NewLotteryGoesToTheFolderOfTheLastLotteryOpened) {
    std::filesystem::create_directory(m_folder.path() / "mine");
    const std::string last =
        testsupport::LotteryBuilder(engine(), m_folder.file("mine/OLD")).build();
    ASSERT_NE(app().openDocumentFile(last), nullptr);
    app().sendCommand(ids::FileClose);

    EXPECT_FALSE(Enter(m_dialogs, app(), {"NEXT"}));
    EXPECT_EQ(openLottery().lotteryPath, m_folder.file("mine/NEXT.db"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("mine/NEXT.db")));
}

} // namespace
} // namespace shelltest
