#include "ShellFixture.h"
#include "resources/Ids.h"
#include "resources/Toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <vector>

namespace shelltest {
namespace {

// Every button shows what the rules say of its command.
void ExpectButtonsFollowTheRules(const shell::CMainFrame& frame,
                                 const shell::CDKPApp& application) {
    const std::vector<int> entries = resources::ToolbarResource(ids::MainFrameResource)->entries;
    for (const int command : entries) {
        if (command == 0)
            continue;
        const QAction* button = frame.toolbarButton(command);
        ASSERT_NE(button, nullptr) << "command " << command;
        EXPECT_EQ(button->isEnabled(), application.queryCommand(command).isEnabled())
            << "command " << command;
    }
}

// No key pressed, no click: the program was only started, a lottery opened and closed.
TEST_F(ShellTest, ToolbarFollowsTheRulesWithoutWaitingForInput) {
    for (const int command : {ids::FilePrint, ids::FilePrintPreview, ids::FileClose})
        EXPECT_FALSE(frame().toolbarButton(command)->isEnabled()) << "command " << command;
    for (const int command : {ids::FileNew, ids::FileOpen})
        EXPECT_TRUE(frame().toolbarButton(command)->isEnabled()) << "command " << command;
    ExpectButtonsFollowTheRules(frame(), app());

    ASSERT_NE(app().openDocumentFile(makeLottery("TOOLBAR", 2)), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame().toolbarButton(ids::FilePrint)->isEnabled());
    ExpectButtonsFollowTheRules(frame(), app());

    app().sendCommand(ids::FileClose);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame().toolbarButton(ids::FilePrint)->isEnabled());
    ExpectButtonsFollowTheRules(frame(), app());
}

} // namespace
} // namespace shelltest
