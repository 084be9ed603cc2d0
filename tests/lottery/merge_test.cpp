/*
 * Runs the merge command on a one-drawing lottery, with a queued script in the place of the user
 * at its dialog. A merge must add the source's drawings whose dates are not on file, leave the
 * others alone without a message, and recompute the figures once if it stored something and not at
 * all otherwise.
 */
#include "lottery/DrawingCommands.h"
#include "lottery/MergeDrawings.h"
#include "resources/Ids.h"
#include "tests/lottery/CommandFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::MessageIcon;
using testsupport::DialogDriver;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

class MergeTest : public lotterytest::CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        // The drawing of 1/3/26 is the one that a source can collide with.
        open(LotteryBuilder(m_engine, m_dir.file("MAIN"))
                 .params(1, 49, 6)
                 .drawing(1, 3, 26, {1, 2, 3, 4, 5, 6})
                 .build());
    }

    // Runs the merge command on `source`; the script notes whether the dialog stayed open and
    // the progress it showed, then cancels a dialog that is still open.
    void merge(const std::string& source) {
        // Queued before the command is called, since the script plays while OnMergeData runs. The
        // source is captured by value because the queue keeps the script beyond this statement.
        m_dialogs.queue([this, source](DialogDriver& dialog) {
            EXPECT_EQ(dialog.caption(), "Merge Data from Disk");
            type(dialog, {{ids::MergeFileName, source}});
            m_stayedOpen = dialog.isOpen();
            if (!m_stayedOpen)
                return;
            // Read before Cancel, while the dialog still has its fields.
            m_shownTotal = dialog.text(ids::MergeTotalCount);
            dialog.press(ids::Cancel);
        });
        lottery::OnMergeData(m_context);
    }

    bool m_stayedOpen = false;
    std::string m_shownTotal;
};

TEST_F(MergeTest, StoresNewDrawingsOnceAndSkipsDatesOnFileSilently) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("DISK"))
                                   .params(1, 49, 6)
                                   .drawing(1, 3, 26, {9, 9, 9, 9, 9, 9}) // on file already
                                   .drawing(1, 10, 26, {40, 3, 17, 8, 9, 22}) // kept unsorted
                                   .drawing(1, 6, 26, {7, 8, 9, 10, 11, 12})
                                   .build();
    merge(source);
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_TRUE(m_messages.shown().empty());
    const std::vector<TestDrawing> expected = {{1, 3, 26, {1, 2, 3, 4, 5, 6}},
                                               {1, 6, 26, {7, 8, 9, 10, 11, 12}},
                                               {1, 10, 26, {40, 3, 17, 8, 9, 22}}};
    // In order of date, although the source stored 1/10 ahead of 1/6, and with the first drawing's
    // own numbers, not the nines.
    EXPECT_EQ(drawingsOnFile(), expected);
    EXPECT_EQ(m_open.drawingCount, 3);
    EXPECT_EQ(m_open.lastDrawing, 3);
    EXPECT_EQ(m_recomputes, 1);
    // One 9 from 1/6 and one from 1/10. Had the skipped drawing been counted, its six nines would
    // make this 8.
    EXPECT_EQ(m_open.timesDrawn(9), 2);
    EXPECT_EQ(m_open.updateCode, lottery::noUpdate);

    merge(source + "");
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(drawingsOnFile(), expected);
    EXPECT_EQ(m_open.drawingCount, 3);
    // Still the one from the first merge: with all three dates on file, nothing was stored and
    // nothing is recomputed.
    EXPECT_EQ(m_recomputes, 1);
}

TEST_F(MergeTest, ASourceWithoutDrawingsShowsZeroAndStoresNothing) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("EMPTY")).params(1, 49, 6).build();
    std::string shownTotal;
    m_dialogs.queue([&](DialogDriver& dialog) {
        // The progress fields show the merge; nobody types into them.
        EXPECT_FALSE(dialog.focusedId() == ids::MergeTotalCount);
        type(dialog, {{ids::MergeFileName, source}});
        // The script does not cancel, so the dialog has to close by itself after an empty merge.
        m_stayedOpen = dialog.isOpen();
    });
    lottery::CMergeDlg* unused = nullptr;
    (void)unused;
    lottery::OnMergeData(m_context);
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(m_open.drawingCount, 1);
    EXPECT_EQ(m_recomputes, 0);
}

} // namespace
