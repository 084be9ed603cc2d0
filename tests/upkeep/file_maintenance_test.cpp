/*
 * Tests the command that thins out a lottery by removing its oldest drawings. Each test opens a
 * lottery of consecutive drawings, scripts the count typed into the dialog, and compares the open
 * lottery with what is left on file.
 */
#include "resources/Ids.h"
#include "tests/upkeep/CommandFixture.h"
#include "upkeep/DrawingCommands.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::DialogDriver;
using testsupport::LotteryBuilder;

constexpr const char* tooManyMessage = "Can't delete more drawings\nthan there are on file";

class FileMaintenanceTest : public lotterytest::CommandFixture {
protected:
    // The running number gives each call a fresh file, L1, L2 and so on, so one test can open
    // several. A lottery already open must be closed first.
    void openWith(int drawings) {
        open(LotteryBuilder(m_engine, m_dir.file("L" + std::to_string(++m_files)))
                 .drawings(testsupport::ConsecutiveDrawings(drawings))
                 .build());
    }

    int m_files = 0;
};

TEST_F(FileMaintenanceTest, AtLeastTwoDrawingsAlwaysRemain) {
    struct Case {
        int onFile;
        const char* typed;
        bool accepted;
        int removed;
    };
    // A count passes when the drawings on file less the count come to at least 2: 10 - 8 = 2
    // passes, 10 - 9 = 1 does not. By the same sum one drawing refuses 0 but takes -1, as 1 + 1 =
    // 2. A negative count removes nothing.
    const Case cases[] = {
        {10, "8", true, 8},  {10, "9", false, 0}, {10, "10", false, 0},
        {10, "-3", true, 0}, {2, "0", true, 0},   {2, "1", false, 0},
        {2, "-1", true, 0},  {1, "0", false, 0},  {1, "-1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.onFile) + " on file, " + c.typed);
        openWith(c.onFile);
        m_messages.clear();
        m_recomputes = 0;
        bool stayedOpen = false;
        m_dialogs.queue([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.text(ids::DeleteCount), "0");
            EXPECT_EQ(dialog.text(ids::TotalCount), std::to_string(c.onFile));
            type(dialog, {{ids::DeleteCount, c.typed}});
            stayedOpen = dialog.isOpen();
            if (stayedOpen)
                dialog.press(ids::Cancel);
        });
        run(upkeep::OnFileMaintenance);
        EXPECT_EQ(stayedOpen, !c.accepted);
        EXPECT_EQ(m_messages.texts(), c.accepted ? std::vector<std::string>{}
                                                 : std::vector<std::string>{tooManyMessage});
        EXPECT_EQ(m_open.drawingCount, c.onFile - c.removed);
        EXPECT_EQ(static_cast<int>(drawingsOnFile().size()), c.onFile - c.removed);
        // A count that is accepted but removes nothing returns no notice, so nothing is
        // recomputed.
        EXPECT_EQ(m_recomputes, c.removed > 0 ? 1 : 0);
        lottery::CloseLottery(m_engine, m_open);
    }
}

TEST_F(FileMaintenanceTest, RemovesTheOldestAndKeepsTheNewest) {
    openWith(30);
    const auto before = drawingsOnFile();
    const int lastBefore = m_open.lastDrawing;
    m_dialogs.queue([](DialogDriver& dialog) { type(dialog, {{ids::DeleteCount, "5"}}); });
    run(upkeep::OnFileMaintenance);
    // The drawings are in date order, so the five oldest are the first five.
    EXPECT_EQ(drawingsOnFile(), std::vector(before.begin() + 5, before.end()));
    EXPECT_EQ(m_open.drawingCount, 25);
    // The positions move down with the removal, so the last one drops by 5 as well.
    EXPECT_EQ(m_open.lastDrawing, lastBefore - 5);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].change, lottery::Change::OldestRemoved);
    // The parameter record is still first: the file still opens as the same lottery.
    lottery::CloseLottery(m_engine, m_open);
    open(m_path);
    EXPECT_EQ(m_open.drawingCount, 25);
    EXPECT_EQ(m_open.highNumber, 49);
}

TEST_F(FileMaintenanceTest, TheCountOnFileIsShownNotAsked) {
    openWith(10);
    m_dialogs.queue([](DialogDriver& dialog) {
        // Whatever the shown count reads, the check goes by the drawings on file.
        type(dialog, {{ids::TotalCount, "1000"}, {ids::DeleteCount, "9"}});
        // Against the typed 1000 a count of 9 would pass; against the 10 on file it would leave 1
        // and is refused.
        EXPECT_TRUE(dialog.isOpen());
        dialog.press(ids::Cancel);
    });
    run(upkeep::OnFileMaintenance);
    EXPECT_EQ(m_open.drawingCount, 10);
}

} // namespace
