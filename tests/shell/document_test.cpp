#include "ShellFixture.h"
#include "listings/CDraws.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryFile.h"
#include "platform/controls/ListBox.h"
#include "platform/documents/Document.h"
#include "platform/documents/MainFrame.h"
#include "resources/Ids.h"
#include "shell/CDKPDoc.h"

#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace shelltest {
namespace {

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(ShellTest, WithoutDocumentOnlyTheApplicationCommandsAreEnabled) {
    const std::map<int, bool> expected{
        {ids::FileNew, true},          {ids::FileOpen, true},        {ids::FilePrintSetup, true},
        {ids::AppAbout, true},         {ids::FileClose, false},      {ids::ViewDrawings, false},
        {ids::ViewGraphics, false},    {ids::ViewStatistics, false}, {ids::ViewWheeling, false},
        {ids::ViewPoolManager, false}, {ids::AddDrawing, false},     {ids::FileSave, false},
    };
    for (const auto& [id, on] : expected)
        EXPECT_EQ(enabled(id), on) << "command " << id;
}

// The document's own rules, whatever handlers exist yet: they decide as soon as a view of the
// kind is there to take the command.
TEST_F(ShellTest, DocumentRulesFollowTheDrawingCount) {
    struct Case {
        int drawings;
        std::map<int, bool> expected;
    };
    const std::vector<Case> cases{
        {0,
         {{ids::ViewWheeling, false},
          {ids::ViewGraphics, false},
          {ids::ViewStatistics, false},
          {ids::FileMaintenance, false},
          {ids::CompareDrawings, false},
          {ids::DeleteDrawing, false},
          {ids::EditDrawing, false},
          {ids::ViewDrawings, true},
          {ids::ViewPoolManager, true},
          {ids::FileClose, true},
          {ids::FileNew, false},
          {ids::FileOpen, false}}},
        {9,
         {{ids::ViewWheeling, false},
          {ids::ViewGraphics, true},
          {ids::ViewStatistics, true},
          {ids::FileMaintenance, true},
          {ids::CompareDrawings, true},
          {ids::DeleteDrawing, true},
          {ids::EditDrawing, true}}},
        {10, {{ids::ViewWheeling, true}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.drawings);
        ASSERT_NE(
            app().openDocumentFile(makeLottery("L" + std::to_string(test.drawings), test.drawings)),
            nullptr);
        platform::Document* document = frame().activeDocument();
        ASSERT_NE(document, nullptr);
        for (const auto& [id, on] : test.expected) {
            platform::CommandUi ui(id);
            EXPECT_TRUE(document->update(ui)) << "command " << id;
            EXPECT_EQ(ui.isEnabled(), on) << "command " << id;
        }
        app().sendCommand(ids::FileClose);
        EXPECT_FALSE(openLottery().isOpen());
    }
}

TEST_F(ShellTest, OpenLotteryDisablesNewAndOpenAndEnablesItsOwnCommands) {
    ASSERT_NE(app().openDocumentFile(makeLottery("EMPTY", 0)), nullptr);
    for (const int id : {ids::FileNew, ids::FileOpen})
        EXPECT_FALSE(enabled(id)) << "command " << id;
    for (const int id : {ids::FileClose, ids::ViewDrawings, ids::FilePrint, ids::FilePrintPreview,
                         ids::FileSave, ids::AddDrawing, ids::MergeData})
        EXPECT_TRUE(enabled(id)) << "command " << id;
    for (const int id :
         {ids::FileMaintenance, ids::DeleteDrawing, ids::EditDrawing, ids::CompareDrawings,
          ids::ViewGraphics, ids::ViewStatistics, ids::ViewWheeling})
        EXPECT_FALSE(enabled(id)) << "command " << id;
    EXPECT_EQ(openLottery().drawingCount, 0);
}

TEST_F(ShellTest, SaveNeverWritesTheFile) {
    const std::string path = makeLottery("SAVE", 3);
    ASSERT_NE(app().openDocumentFile(path), nullptr);
    const std::string before = Contents(path);
    const std::string journalBefore = Contents(path + "-wal");
    EXPECT_TRUE(app().sendCommand(ids::FileSave));
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(Contents(path + "-wal"), journalBefore);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ShellTest, ChildWindowKeepsItsTitleAndMainWindowNamesTheDocument) {
    EXPECT_EQ(frame().windowTitle().toStdString(), "Drawkeep 3.0");
    ASSERT_NE(app().openDocumentFile(makeLottery("PICK6", 2)), nullptr);
    ASSERT_EQ(frame().childFrames().size(), 1u);
    EXPECT_EQ(frame().childFrames().front()->windowTitle().toStdString(), "Drawings");
    EXPECT_EQ(frame().windowTitle().toStdString(), "Drawkeep 3.0 - PICK6.db");

    app().sendCommand(ids::FileClose);
    EXPECT_EQ(frame().windowTitle().toStdString(), "Drawkeep 3.0");
}

TEST_F(ShellTest, RecomputeUpdatesTheFiguresAndTheViewsAsTheNoticeSays) {
    ASSERT_NE(app().openDocumentFile(makeLottery("RECOMP", 2)), nullptr);
    auto* document = dynamic_cast<shell::CDKPDoc*>(frame().activeDocument());
    auto* drawings = dynamic_cast<listings::CDraws*>(frame().activeView());
    ASSERT_NE(document, nullptr);
    ASSERT_NE(drawings, nullptr);
    ASSERT_EQ(drawings->listBox().count(), 2);

    // A drawing stored the way the drawing commands store one, with a number never drawn.
    lottery::OpenLottery& open = openLottery();
    lottery::DrawRecord drawing;
    ASSERT_EQ(engine::TableEngine::DateEncode(6, 1, 2026, drawing.date), engine::status::Ok);
    drawing.numbers = {40, 41, 42, 43, 44, 49, 0};
    const auto added = lottery::AppendDrawing(engine(), open, drawing);
    ASSERT_TRUE(added);

    // A change that is not of the drawings leaves the Drawings view as it is.
    document->Recompute(nullptr, lottery::ChangeNotice(lottery::Change::ChartRange));
    EXPECT_EQ(drawings->listBox().count(), 2);
    EXPECT_EQ(open.timesDrawn(49), 0);

    document->Recompute(nullptr, *added);
    EXPECT_EQ(drawings->listBox().count(), 3);
    EXPECT_EQ(drawings->listBox().curSel(), 2);
    EXPECT_EQ(open.timesDrawn(49), 1);
    EXPECT_EQ(open.drawingsSince(49), 0);
    EXPECT_TRUE(m_messages.shown().empty());
}

// The whole road of one command: menu id, document, dialog, table, figures, views, rules.
TEST_F(ShellTest, AddingTheTenthDrawingEnablesWheeling) {
    ASSERT_NE(app().openDocumentFile(makeLottery("NINE", 9)), nullptr);
    platform::Document* document = frame().activeDocument();
    auto* drawings = dynamic_cast<listings::CDraws*>(frame().activeView());
    ASSERT_NE(drawings, nullptr);
    platform::CommandUi before(ids::ViewWheeling);
    document->update(before);
    EXPECT_FALSE(before.isEnabled());

    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(ids::DrawingDate, "06/01/2026");
        for (int i = 0; i < 6; ++i)
            dialog.setText(ids::DrawingNumber1 + i, std::to_string(10 + i));
        dialog.press(ids::Ok);
    });
    EXPECT_TRUE(app().sendCommand(ids::AddDrawing));

    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(openLottery().drawingCount, 10);
    EXPECT_EQ(drawings->listBox().count(), 10);
    EXPECT_EQ(drawings->listBox().curSel(), 9);
    platform::CommandUi after(ids::ViewWheeling);
    document->update(after);
    EXPECT_TRUE(after.isEnabled());
}

TEST_F(ShellTest, ClosingTheLastWindowClosesTheLottery) {
    ASSERT_NE(app().openDocumentFile(makeLottery("CLOSE", 1)), nullptr);
    ASSERT_TRUE(openLottery().isOpen());
    frame().childFrames().front()->close();
    EXPECT_FALSE(openLottery().isOpen());
    EXPECT_EQ(openLottery().drawingCount, 0);
    EXPECT_TRUE(enabled(ids::FileNew));
}

} // namespace
} // namespace shelltest
