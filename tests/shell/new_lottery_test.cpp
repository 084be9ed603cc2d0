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
    std::string extraDrawn = "0";
    std::string extraLow = "1";
    std::string extraHigh = "10";
    bool extraFromMain = false;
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
            {ids::NewHighNumber, entry.highNumber}, {ids::NewExtraDrawn, entry.extraDrawn},
            {ids::NewExtraLow, entry.extraLow},     {ids::NewExtraHigh, entry.extraHigh},
        };
        for (const auto& [id, text] : typed)
            dialog.setText(id, text);
        dialog.check(ids::NewExtraFromMain, entry.extraFromMain);
        dialog.press(ids::Ok);
        outcome.stayedOpen = dialog.isOpen();
        if (!outcome.stayedOpen)
            return;
        for (const auto& [id, text] : typed)
            EXPECT_EQ(dialog.text(id), text) << "control " << id;
        EXPECT_EQ(dialog.isChecked(ids::NewExtraFromMain), entry.extraFromMain);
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
        EXPECT_EQ(dialog.text(ids::NewExtraDrawn), "0");
        EXPECT_FALSE(dialog.isChecked(ids::NewExtraFromMain));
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

TEST_F(ShellTest, NewLotteryMakesAnExtraPoolOrRefusesIt) {
    struct Case {
        Entry entry;
        std::optional<std::string> message; // none: made, with this pool
        lottery::ExtraPool pool{};
    };
    const auto game = [](const char* name, const char* drawn, const char* high, const char* extra,
                         const char* extraLow, const char* extraHigh, bool fromMain = false) {
        return Entry{name, drawn, "N", "1", high, extra, extraLow, extraHigh, fromMain};
    };
    const std::vector<Case> cases{
        {game("POWER", "5", "69", "1", "1", "26"), std::nullopt, {1, 1, 26, false}},
        {game("MEGA", "5", "70", "1", "1", "25"), std::nullopt, {1, 1, 25, false}},
        {game("EUROMIL", "5", "50", "2", "1", "12"), std::nullopt, {2, 1, 12, false}},
        // The bonus comes from the main drum whatever Extra Low and High say.
        {game("BONUS", "6", "49", "1", "0", "5", true), std::nullopt, {1, 1, 49, true}},
        {game("NONE", "6", "49", "0", "7", "3"), std::nullopt, {}},
        {game("THREE", "5", "50", "3", "1", "12"), "Please enter an integer between 0 and 2."},
        {game("EHIGH", "5", "50", "1", "1", "99"), "Please enter an integer between 0 and 98."},
        {game("BACKWARD", "5", "50", "1", "12", "1"),
         "Extra Low and Extra High must be from 0 to 98,\nExtra Low below Extra High."},
        {game("FULL", "7", "8", "2", "1", "12", true),
         "The main and extra numbers cannot all differ\nin so few numbers."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry.fileName);
        m_messages.clear();
        const bool stayedOpen = Enter(m_dialogs, app(), test.entry).stayedOpen;
        if (test.message) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(m_messages.texts(), std::vector<std::string>{*test.message});
            EXPECT_FALSE(openLottery().isOpen());
            continue;
        }
        EXPECT_TRUE(m_messages.shown().empty());
        ASSERT_TRUE(openLottery().isOpen());
        EXPECT_EQ(openLottery().extra, test.pool);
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
