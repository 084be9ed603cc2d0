#include "ShellFixture.h"
#include "platform/controls/ListBox.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/Document.h"
#include "resources/Ids.h"
#include "statistics/CStats.h"

#include <QWidget>
#include <string>

namespace shelltest {
namespace {

TEST_F(ShellTest, TheStatisticsViewOpensOnceAndFollowsTheDrawings) {
    ASSERT_NE(app().openDocumentFile(makeLottery("STATS", 9)), nullptr);
    EXPECT_TRUE(enabled(ids::ViewStatistics)) << "a lottery with drawings";
    EXPECT_TRUE(app().sendCommand(ids::ViewStatistics));
    EXPECT_TRUE(app().sendCommand(ids::ViewStatistics));
    ASSERT_EQ(frame().childFrames().size(), 2u);
    auto* view = dynamic_cast<statistics::CStats*>(frame().activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->listBox().count(), 49);
    EXPECT_EQ(view->listBox().curSel(), 0);
    EXPECT_EQ(frame().activeChildFrame()->windowTitle().toStdString(), "Statistics");
    // The Statistics menu's commands are there in this window.
    for (const int id : {ids::HotNumbers, ids::ColdNumbers, ids::HighLowAverage, ids::Forecast})
        EXPECT_TRUE(enabled(id)) << id;

    // A drawing added from the Drawings window reaches the Statistics list.
    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(ids::DrawingDate, "12/31/2099");
        const char* numbers[] = {"1", "2", "3", "4", "5", "49"};
        for (int i = 0; i < 6; ++i)
            dialog.setText(ids::DrawingNumber1 + i, numbers[i]);
        dialog.press(ids::Ok);
    });
    EXPECT_TRUE(app().sendCommand(ids::ViewDrawings));
    EXPECT_TRUE(app().sendCommand(ids::AddDrawing));
    EXPECT_EQ(view->listBox().text(48), " 49 was drawn 001 times but not since 000 drawings ");
    EXPECT_EQ(view->listBox().curSel(), 0);

    // The tenth drawing opens the statistics dialogs; Cancel closes them with nothing changed.
    EXPECT_TRUE(app().sendCommand(ids::ViewStatistics));
    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Forecast");
        dialog.press(ids::Cancel);
    });
    EXPECT_TRUE(app().sendCommand(ids::Forecast));
    EXPECT_TRUE(m_messages.shown().empty());
}

} // namespace
} // namespace shelltest
