#include "ShellFixture.h"
#include "model/lottery/LotteryFile.h"
#include "platform/controls/FileChooser.h"
#include "platform/documents/DocTemplate.h"
#include "platform/documents/Document.h"
#include "resources/Ids.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace shelltest {
namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool NoDocument(shell::CDKPApp& application) {
    for (const auto& docTemplate : application.docTemplates()) {
        if (!docTemplate->documents().empty())
            return false;
    }
    return true;
}

TEST_F(ShellTest, FilesThatDoNotOpenAreRefusedWithTheirReasonAndLeftAlone) {
    constexpr const char* notLottery = "Not a Lottery file!";
    struct Case {
        const char* name;
        std::function<std::string()> make;
        const char* text;
    };
    const std::vector<Case> cases{
        {"text file",
         [&] {
             Write(m_folder.file("TEXT.db"), "Drawdate,N1\n1/1/26,4\n");
             return m_folder.file("TEXT.db");
         },
         notLottery},
        {"empty file",
         [&] {
             Write(m_folder.file("EMPTY.db"), "");
             return m_folder.file("EMPTY.db");
         },
         notLottery},
        {"table without lottery parameters",
         [&] {
             return testsupport::LotteryBuilder(engine(), m_folder.file("NOPARAMS"))
                 .params(1, 49, 6, 0)
                 .build();
         },
         notLottery},
        {"damaged lottery",
         [&] {
             const std::string path = makeLottery("DAMAGED", 400);
             std::string bytes = Contents(path);
             // The header stays, so the file still looks like one of ours; the pages do not.
             for (std::size_t i = 100; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(0x5A ^ (i & 0xFF));
             Write(path, bytes);
             return path;
         },
         notLottery},
        {"missing file", [&] { return m_folder.file("MISSING.db"); },
         "There is no lottery file of that name."},
        {"folder",
         [&] {
             std::filesystem::create_directory(m_folder.file("FOLDER.db"));
             return m_folder.file("FOLDER");
         },
         "That is a folder, not a lottery file."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = test.make();
        const bool existed = std::filesystem::exists(path);
        const std::string before = Contents(path);
        m_messages.clear();

        EXPECT_EQ(app().openDocumentFile(path), nullptr);
        ASSERT_FALSE(m_messages.shown().empty());
        EXPECT_EQ(m_messages.shown().back().text, test.text);
        EXPECT_EQ(m_messages.shown().back().icon, platform::MessageIcon::Stop);
        EXPECT_TRUE(NoDocument(app()));
        EXPECT_FALSE(openLottery().isOpen());
        EXPECT_EQ(std::filesystem::exists(path), existed);
        EXPECT_EQ(Contents(path), before);
        EXPECT_TRUE(enabled(ids::FileNew));
    }
}

TEST_F(ShellTest, ASecondLotteryIsRefusedWhileOneIsOpen) {
    const std::string first = makeLottery("FIRST", 3);
    const std::string second = makeLottery("SECOND", 5);
    platform::Document* document = app().openDocumentFile(first);
    ASSERT_NE(document, nullptr);

    EXPECT_EQ(app().openDocumentFile(second), nullptr);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown().front().icon, platform::MessageIcon::Stop);
    EXPECT_EQ(openLottery().lotteryPath, first);
    EXPECT_EQ(openLottery().drawingCount, 3);

    // The open lottery itself, however it is named, only comes to the front.
    m_messages.clear();
    EXPECT_EQ(app().openDocumentFile(m_folder.file("FIRST")), document);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(frame().childFrames().size(), 1u);
}

TEST_F(ShellTest, FileOpenOffersLotteryFilesAndOpensTheChoice) {
    const std::string path = makeLottery("CHOSEN", 4);
    platform::ScriptedFileChooser chooser(path);
    platform::FileChooser* previous = platform::InstallFileChooser(&chooser);
    EXPECT_TRUE(app().sendCommand(ids::FileOpen));
    platform::InstallFileChooser(previous);

    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests().front().filter, "LUMBRA Files (*.db)");
    // The files the template takes are those the model's name rule makes.
    EXPECT_EQ(lottery::LotteryFileName("PICK6"),
              "PICK6" + app().drawsTemplate()->docString(
                            platform::DocTemplate::DocString::FilterExtension));
    EXPECT_EQ(openLottery().lotteryPath, path);
    EXPECT_EQ(openLottery().drawingCount, 4);
    EXPECT_EQ(openLottery().lastDrawing, 4);
}

TEST_F(ShellTest, AboutBoxClosesWithOk) {
    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "About Drawkeep ");
        dialog.press(ids::Ok);
    });
    EXPECT_TRUE(app().sendCommand(ids::AppAbout));
    ASSERT_EQ(m_dialogs.runs().size(), 1u);
    EXPECT_FALSE(m_dialogs.runs().front().stayedOpen);
}

TEST(CommandLineSwitch, OnlyAnEditSwitchOpensNothing) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"-e", true},         {"-E", true},         {"/e", true},         {"/E", true},
        {"/Embedding", true}, {"-Embedding", true}, {"/etc/x.db", false}, {"/export/a.db", false},
        {"PICK6.db", false},  {"-x", false},        {"", false},          {"e", false},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(shell::IsNoOpenSwitch(line), expected) << '"' << line << '"';
}

} // namespace
} // namespace shelltest
