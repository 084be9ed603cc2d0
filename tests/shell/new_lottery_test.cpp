#include "ShellFixture.h"
#include "model/lottery/LotteryFile.h"
#include "resources/Ids.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shelltest {
namespace {

constexpr const char* extensionMessage = "No extension is allowed!\nUse up to 8 characters only!";
constexpr const char* existsMessage = "Lottery already exists!\nUse OPEN to use lottery...";
constexpr const char* impossibleMessage = "Numbers drawn exceeds the numbers from Low to High!\n"
                                          "Widen the range or draw fewer numbers.";

struct Entry {
    std::string fileName;
    std::string numbersDrawn = "6";
    std::string duplicates = "N";
    std::string lowNumber = "1";
    std::string highNumber = "51";
};

struct Outcome {
    bool stayedOpen = false;
    std::string folderLine;
};

// Fills the dialog, presses OK, and cancels when the dialog stayed open, which it must do with
// everything still as typed.
Outcome Enter(testsupport::ScriptedModalRunner& dialogs, shell::CDKPApp& application,
              const Entry& entry) {
    Outcome outcome;
    dialogs.queue([&](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "New Lottery");
        outcome.folderLine = dialog.text(ids::NewFolder);
        const std::pair<int, std::string> typed[] = {
            {ids::NewFileName, entry.fileName},     {ids::NewNumbersDrawn, entry.numbersDrawn},
            {ids::NewDuplicates, entry.duplicates}, {ids::NewLowNumber, entry.lowNumber},
            {ids::NewHighNumber, entry.highNumber},
        };
        for (const auto& [id, text] : typed)
            dialog.setText(id, text);
        dialog.press(ids::Ok);
        outcome.stayedOpen = dialog.isOpen();
        if (!outcome.stayedOpen)
            return;
        for (const auto& [id, text] : typed)
            EXPECT_EQ(dialog.text(id), text) << "control " << id;
        dialog.press(ids::Cancel);
    });
    application.sendCommand(ids::FileNew);
    return outcome;
}

TEST_F(ShellTest, NewLotteryOffersTheDefaults) {
    m_dialogs.queue([this](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::NewLowNumber), "1");
        EXPECT_EQ(dialog.text(ids::NewHighNumber), "51");
        EXPECT_EQ(dialog.text(ids::NewNumbersDrawn), "6");
        EXPECT_EQ(dialog.text(ids::NewDuplicates), "N");
        EXPECT_EQ(dialog.text(ids::NewFileName), "");
        EXPECT_EQ(dialog.text(ids::NewFolder), "Made in: " + lotteryFolder());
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
        // Six numbers from 3 to 8: seven drawn cannot all differ, and a seven-number lottery
        // never has repeats.
        {{"SEVEN", "7", "N", "3", "8"}, impossibleMessage},
        {{"SEVENY", "7", "Y", "3", "8"}, impossibleMessage},
        {{"SIXOFSIX", "6", "N", "3", "8"}, std::nullopt, lottery::noRepeats},
        {{"SIXY", "6", "Y"}, std::nullopt, lottery::noRepeats},
        {{"FIVEY", "5", "Y"}, std::nullopt, lottery::repeatsAllowed},
        {{"FIVELOW", "5", "y"}, std::nullopt, lottery::noRepeats},
        {{"LOTTERY8"}, std::nullopt, lottery::noRepeats},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry.fileName);
        m_messages.clear();
        const bool stayedOpen = Enter(m_dialogs, app(), test.entry).stayedOpen;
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
    EXPECT_FALSE(Enter(m_dialogs, app(), {""}).stayedOpen);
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

    const Outcome outcome = Enter(m_dialogs, app(), {"NEXT"});
    EXPECT_FALSE(outcome.stayedOpen);
    EXPECT_EQ(outcome.folderLine, "Made in: " + m_folder.file("mine"));
    EXPECT_EQ(openLottery().lotteryPath, m_folder.file("mine/NEXT.db"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("mine/NEXT.db")));
}

} // namespace
} // namespace shelltest
