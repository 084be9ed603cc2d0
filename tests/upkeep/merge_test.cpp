/*
 * Merges the drawings of one lottery file into another and checks what lands on file, in the open
 * lottery's counters, in the message boxes and in the change notices. The set-up opens a 6-of-49
 * lottery with one drawing; a test builds a source file, and merge() queues a script for the
 * dialog and then runs the command that opens it. Two tests call lottery::MergeDrawings directly,
 * to see its progress calls and to kill it part way in a child process. The count of recomputed
 * figures tells a merge that stored something from one that did not.
 */
#include "model/exchange/MergeDrawings.h"
#include "model/lottery/DrawingChanges.h"
#include "resources/Ids.h"
#include "tests/upkeep/CommandFixture.h"
#include "upkeep/CMergeDlg.h"
#include "upkeep/DrawingCommands.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::MessageIcon;
using testsupport::DialogDriver;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

// One progress message from the child process, padded to 4096 bytes. A pipe buffer of 64 KiB, for
// example, holds 16 of them before the writer has to wait.
struct Report {
    std::int32_t stored;
    char padding[4096 - sizeof(std::int32_t)];
};

// Collects one whole report, since read may hand over fewer bytes than asked for. On false the
// report may be partly overwritten, so the caller must not use it.
bool ReadFully(int descriptor, Report& report) {
    auto* bytes = reinterpret_cast<char*>(&report);
    std::size_t done = 0;
    while (done < sizeof report) {
        const ssize_t got = read(descriptor, bytes + done, sizeof report - done);
        // Zero means that the last write end of the pipe is closed, and a negative value is an
        // error; both count as the end of the reports.
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

class MergeTest : public lotterytest::CommandFixture {
protected:
    // The lottery starts with exactly one drawing, so a drawingCount that is still 1 after a merge
    // means that nothing was added.
    void SetUp() override {
        CommandFixture::SetUp();
        open(LotteryBuilder(m_engine, m_dir.file("MAIN"))
                 .params(1, 49, 6)
                 .drawing(1, 3, 26, {1, 2, 3, 4, 5, 6})
                 .build());
    }

    // Runs the merge command on `source`; the script notes whether the dialog stayed open and
    // the progress it showed, then cancels a dialog that is still open.
    void merge(const std::string& source) {
        // The script has to be queued before the command runs, because the command opens the
        // dialog and the script plays inside it.
        m_dialogs.queue([this, source](DialogDriver& dialog) {
            EXPECT_EQ(dialog.caption(), "Merge Data from Disk");
            // type fills the field and also confirms the dialog, which is why the next step can
            // already ask whether it is still open.
            type(dialog, {{ids::MergeFileName, source}});
            m_stayedOpen = dialog.isOpen();
            if (!m_stayedOpen)
                return;
            m_shownTotal = dialog.text(ids::MergeTotalCount);
            dialog.press(ids::Cancel);
        });
        run(upkeep::OnMergeData);
    }

    // A table of our engine in another layout; each record gives a value for every field, of
    // which those of the 16-bit fields are stored.
    std::string foreignTable(const std::string& name, const std::vector<std::string>& types,
                             const std::vector<std::vector<std::int16_t>>& records) {
        const std::string path = m_dir.file(name);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < types.size(); ++i)
            names.push_back("F" + std::to_string(i + 1));
        // These checks are EXPECT and not ASSERT because a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_EQ(m_engine.TableCreate(path, static_cast<int>(types.size()), names, types),
                  engine::status::Ok);
        engine::TableHandle table = 0;
        engine::RecordHandle record = 0;
        EXPECT_EQ(m_engine.TableOpen(path, table, 0, 0), engine::status::Ok);
        EXPECT_EQ(m_engine.RecBufOpen(table, record), engine::status::Ok);
        for (const auto& values : records) {
            // One record buffer serves all rows. It is emptied first, so that fields of other
            // types than "S" are stored blank.
            m_engine.RecBufEmpty(record);
            for (std::size_t i = 0; i < types.size(); ++i) {
                if (types[i] == "S") {
                    // Engine fields count from 1 while the vectors count from 0. In the pool row
                    // {0, 1, 0, 0, 0, 0} only field 2 is an "S", so the 1 is stored and the zeros
                    // are placeholders. A row needs as many values as there are types.
                    EXPECT_EQ(m_engine.PutShort(record, static_cast<int>(i) + 1, values[i]),
                              engine::status::Ok);
                }
            }
            EXPECT_EQ(m_engine.RecAppend(table, record), engine::status::Ok);
        }
        EXPECT_EQ(m_engine.TableClose(table), engine::status::Ok);
        return path;
    }

    bool m_stayedOpen = false;
    std::string m_shownTotal;
};

// A drawing is recognised by its date alone: the source's January 3 has other numbers than the one
// on file, and the one on file stays. The new drawings are expected in date order, although the
// source was given January 10 before January 6.
TEST_F(MergeTest, StoresNewDrawingsOnceAndSkipsDatesOnFileSilently) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("DISK"))
                                   .params(1, 49, 6)
                                   .drawing(1, 3, 26, {9, 9, 9, 9, 9, 9})     // on file already
                                   .drawing(1, 10, 26, {40, 3, 17, 8, 9, 22}) // kept unsorted
                                   .drawing(1, 6, 26, {7, 8, 9, 10, 11, 12})
                                   .build();
    merge(source);
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_TRUE(m_messages.shown().empty());
    const std::vector<TestDrawing> expected = {{1, 3, 26, {1, 2, 3, 4, 5, 6}},
                                               {1, 6, 26, {7, 8, 9, 10, 11, 12}},
                                               {1, 10, 26, {40, 3, 17, 8, 9, 22}}};
    EXPECT_EQ(drawingsOnFile(), expected);
    EXPECT_EQ(m_open.drawingCount, 3);
    EXPECT_EQ(m_open.lastDrawing, 3);
    // One notice covers the whole merge, not one for each of the two drawings stored.
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].change, lottery::Change::DrawingsMerged);
    // The 9 occurs once in each of the two new drawings. Had the skipped drawing of six nines been
    // counted, the figure would be higher.
    EXPECT_EQ(m_open.timesDrawn(9), 2);

    // All three dates are now on file, so the second merge stores nothing. The recompute count
    // stays at the 1 left by the first merge.
    merge(source);
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(drawingsOnFile(), expected);
    EXPECT_EQ(m_open.drawingCount, 3);
    EXPECT_EQ(m_recomputes, 1);
}

TEST_F(MergeTest, ASourceWithoutDrawingsShowsZeroAndStoresNothing) {
    const std::string source =
        LotteryBuilder(m_engine, m_dir.file("EMPTY")).params(1, 49, 6).build();
    // The dialog is made here directly, not by the command, so that its counters can still be read
    // after it has closed.
    upkeep::CMergeDlg dialog(m_engine, m_open);
    // With -1 as the starting value, the 0 expected below proves that the dialog set the total
    // itself.
    dialog.m_totalCount = -1;
    m_dialogs.queue([&](DialogDriver& driver) {
        EXPECT_TRUE(driver.isEnabled(ids::MergeTotalCount));
        type(driver, {{ids::MergeFileName, source}});
    });
    // An empty source is still a valid lottery, so the dialog closes with Ok and no message is
    // shown.
    EXPECT_EQ(dialog.doModal(), platform::Dialog::Ok);
    EXPECT_EQ(dialog.m_totalCount, 0);
    EXPECT_EQ(dialog.m_currentRecord, 0);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(m_open.drawingCount, 1);
}

TEST_F(MergeTest, ProgressCountsEverySourceDrawing) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("DISK"))
                                   .params(1, 49, 6)
                                   .drawings(testsupport::ConsecutiveDrawings(5))
                                   .build();
    std::vector<std::pair<int, int>> seen;
    // Five drawings give six progress calls, from 0 of 5 before the first is stored up to 5 of 5
    // at the end.
    const lottery::MergeReport report =
        lottery::MergeDrawings(m_engine, m_open, source,
                               [&](int current, int total) { seen.emplace_back(current, total); });
    EXPECT_EQ(report.status, lottery::MergeStatus::Merged);
    EXPECT_EQ(report.stored, 5);
    EXPECT_EQ(seen,
              (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

// Seven sources are refused in the same way: the message with the stop icon, a dialog left open
// and no change to the lottery. The first two differ from it by one parameter each, a highest
// number of 48 and a lowest number of 0.
TEST_F(MergeTest, AnotherLotteryOrNoLotteryKeepsTheDialogOpen) {
    const std::string fortyEight = LotteryBuilder(m_engine, m_dir.file("SIX48"))
                                       .params(1, 48, 6)
                                       .drawing(2, 1, 26, {1, 2, 3, 4, 5, 6})
                                       .build();
    const std::string otherLow = LotteryBuilder(m_engine, m_dir.file("LOW0"))
                                     .params(0, 49, 6)
                                     .drawing(2, 1, 26, {1, 2, 3, 4, 5, 6})
                                     .build();
    const std::string notLottery = m_dir.file("ZERO");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, notLottery, {1, 49, 6, 0}));
    // Tables of another layout typed by mistake: the pool, and one whose parameters would
    // match but whose drawings carry no date.
    const std::string pool =
        foreignTable("POOL", {"A19", "S", "N", "A9", "D", "A19"}, {{0, 1, 0, 0, 0, 0}});
    // The first row carries 1, 49 and 6 in fields 2 to 4, the same values as the open lottery, and
    // the second row looks like a drawing of 1 to 6.
    const std::string noDates = foreignTable("NODATES", std::vector<std::string>(8, "S"),
                                             {{0, 1, 49, 6, 1, 0, 0, 0}, {5, 1, 2, 3, 4, 5, 6, 0}});
    for (const std::string& source : {fortyEight, otherLow, notLottery, pool, noDates,
                                      m_dir.file("missing.db"), std::string()}) {
        SCOPED_TRACE(source);
        // Without this the messages of the previous source would be compared again.
        m_messages.clear();
        merge(source);
        EXPECT_TRUE(m_stayedOpen);
        // This one is fatal because the next line reads the first message, which must exist.
        ASSERT_EQ(m_messages.texts(), std::vector<std::string>{"Not a Lottery file!"});
        EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Stop);
    }
    EXPECT_EQ(drawingsOnFile().size(), 1u);
    EXPECT_EQ(m_recomputes, 0);
    // The refused source is left as it was, and free to open again.
    EXPECT_EQ(testsupport::ReadDrawings(m_engine, fortyEight).size(), 1u);
}

// Drawings keep their extras only between lotteries of the same two pools.
TEST_F(MergeTest, OnlyALotteryOfTheSamePoolsMergesAndItsExtrasCome) {
    const lottery::ExtraPool bonus{1, 1, 49, true};
    // Builds a lottery with the given extra pool, then opens it a second time to append one
    // drawing with the extra number 9. It is closed again before the path is handed out, so the
    // merge finds a finished file.
    const auto twoPools = [&](const std::string& name, const lottery::ExtraPool& pool) {
        const std::string path =
            LotteryBuilder(m_engine, m_dir.file(name)).params(1, 49, 6).extraPool(pool).build();
        lottery::OpenLottery source;
        EXPECT_TRUE(lottery::OpenLotteryFile(m_engine, source, path).opened());
        engine::EngineDate date = 0;
        EXPECT_EQ(engine::TableEngine::DateEncode(2, 1, 26, date), engine::status::Ok);
        EXPECT_TRUE(lottery::AppendDrawing(m_engine, source, {date, {1, 2, 3, 4, 5, 6}, {9, 0}}));
        lottery::CloseLottery(m_engine, source);
        return path;
    };
    const std::string sameBonus = twoPools("BONUS", bonus);
    const std::string ownPool = twoPools("OWNPOOL", {1, 1, 10, false});
    const std::string onePool = LotteryBuilder(m_engine, m_dir.file("ONEPOOL"))
                                    .params(1, 49, 6)
                                    .drawing(2, 1, 26, {1, 2, 3, 4, 5, 6})
                                    .build();

    merge(sameBonus);
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{"Not a Lottery file!"})
        << "a bonus game into a lottery without one";

    // The fixture's lottery has no extra pool, so it gives way to an empty one that has the bonus
    // pool. The refusal is thereby tried in both directions: a bonus source into a plain lottery,
    // and a plain source into a bonus lottery.
    lottery::CloseLottery(m_engine, m_open);
    open(LotteryBuilder(m_engine, m_dir.file("TARGET")).params(1, 49, 6).extraPool(bonus).build());
    for (const std::string& source : {ownPool, onePool}) {
        SCOPED_TRACE(source);
        m_messages.clear();
        merge(source);
        EXPECT_EQ(m_messages.texts(), std::vector<std::string>{"Not a Lottery file!"});
    }
    m_messages.clear();
    merge(sameBonus);
    EXPECT_FALSE(m_stayedOpen);
    ASSERT_EQ(m_open.drawingCount, 1);
    // The main numbers are 1 to 6, so a 9 in the extra figures can only have come from the extra
    // of the merged drawing.
    EXPECT_EQ(m_open.extraFigures.timesDrawn[9], 1);
}

// The source is built with the repeats flag and the target without it; equal number ranges and an
// equal count of numbers are enough. A number drawn twice in one drawing counts twice, hence 2 for
// the 5.
TEST_F(MergeTest, ARepeatsSourceOfTheSameNumbersMerges) {
    lottery::CloseLottery(m_engine, m_open);
    open(LotteryBuilder(m_engine, m_dir.file("PICK5")).params(1, 39, 5).build());
    const std::string source = LotteryBuilder(m_engine, m_dir.file("REPEATS"))
                                   .params(1, 39, 5, lottery::repeatsAllowed)
                                   .drawing(3, 1, 26, {5, 5, 12, 1, 1})
                                   .build();
    merge(source);
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{3, 1, 26, {5, 5, 12, 1, 1}}}));
    EXPECT_EQ(m_open.timesDrawn(5), 2);
}

TEST_F(MergeTest, StopsWithAMessageAtTheMostDrawingsAndKeepsWhatItStored) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("DISK"))
                                   .params(1, 49, 6)
                                   .drawing(1, 3, 26, {1, 2, 3, 4, 5, 6}) // on file: skipped
                                   .drawing(2, 1, 26, {1, 2, 3, 4, 5, 7})
                                   .drawing(2, 2, 26, {1, 2, 3, 4, 5, 8})
                                   .build();
    // The count in memory leaves room for one more drawing. The source's January 3 is skipped
    // without using that room, February 1 takes it, and February 2 meets the limit.
    m_open.drawingCount = lottery::maxDrawings - 1;
    // The figures cannot be rebuilt over drawings that are not there.
    m_recountFigures = false;
    merge(source);
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{upkeep::lotteryFullMessage});
    const auto onFile = drawingsOnFile();
    // The file itself holds the drawing from the set-up and the one just stored, whatever the
    // raised count says.
    ASSERT_EQ(onFile.size(), 2u);
    EXPECT_EQ(onFile.back(), (TestDrawing{2, 1, 26, {1, 2, 3, 4, 5, 7}}));
    EXPECT_EQ(m_open.drawingCount, lottery::maxDrawings);
    EXPECT_EQ(m_recomputes, 1);
}

TEST_F(MergeTest, AReadOnlyLotteryReportsTheFailureOnceAndStops) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("DISK"))
                                   .params(1, 49, 6)
                                   .drawings(testsupport::ConsecutiveDrawings(50))
                                   .build();
    // The lottery is closed before its permissions change and opened again afterwards, so that the
    // merge works on a file opened as read-only.
    lottery::CloseLottery(m_engine, m_open);
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    open(m_path);
    merge(source);
    EXPECT_FALSE(m_stayedOpen);
    // Fifty drawings wait in the source, yet one message appears: the merge stops at the first
    // failure instead of reporting each drawing.
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, " Drawkeep: Table is write-protected");
    EXPECT_EQ(m_open.drawingCount, 1);
    EXPECT_EQ(m_recomputes, 0);
}

// The drawings of a merge are stored in one transaction: a merge killed outright part way
// leaves a file that opens with exactly the drawings it had before.
TEST_F(MergeTest, AKilledMergeLeavesTheLotteryAsItWas) {
    // The kill comes soon after 3000 drawings are reported, and 10000 leave the child with plenty
    // of work at that moment.
    constexpr int sourceDrawings = 10000;
    const std::string source = LotteryBuilder(m_engine, m_dir.file("BIG"))
                                   .params(1, 49, 6)
                                   .drawings(testsupport::ConsecutiveDrawings(sourceDrawings))
                                   .build();
    const auto before = drawingsOnFile();
    // Closed before the fork, so that the child opens the file by itself and the two processes
    // share no open table.
    lottery::CloseLottery(m_engine, m_open);

    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        engine::TableEngine engine;
        lottery::OpenLottery open;
        if (engine.EngineInit("DKP", 2) != engine::status::Ok ||
            !lottery::OpenLotteryFile(engine, open, m_path).opened())
            _exit(1);
        // Before drawing i is stored, drawingCount - 1 drawings of the source are stored.
        // A report fills a page, so the merge can run only a few drawings ahead of the reader.
        lottery::MergeDrawings(engine, open, source, [&](int, int) {
            Report report{open.drawingCount - 1, {}};
            // The write blocks while the pipe is full, which ties the merge to the pace of the
            // reader. A failed write returns -1, which also differs from the size.
            if (write(reports[1], &report, sizeof report) != sizeof report)
                _exit(1);
        });
        _exit(0);
    }
    // The parent must give up its own write end. Otherwise a child that ended early would leave
    // ReadFully waiting for ever instead of seeing the end of the pipe.
    close(reports[1]);
    std::int32_t stored = 0;
    Report report{};
    // Ends at 3000 drawings or when the child stops reporting; the assertions after the kill tell
    // the two apart.
    while (stored < 3000 && ReadFully(reports[0], report))
        stored = report.stored;
    // SIGKILL cannot be caught, so the child gets no chance to roll back or close its files. A
    // child that had already ended is still unreaped, so its process id cannot belong to another
    // process.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure that the child and its open files are gone before the lottery is opened
    // again.
    waitpid(child, &status, 0);
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the merge ended before it was killed";
    ASSERT_GE(stored, 3000);

    m_messages.clear();
    open(m_path);
    // Opening after the kill restores the old state without a message to the user.
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(m_open.drawingCount, 1);
    EXPECT_EQ(drawingsOnFile(), before);
}

// A write that fails (here: the file may not grow) ends the merge with the engine's message
// once, and the lottery and its counts as they were.
TEST_F(MergeTest, AMergeTheFileCannotTakeStoresNothing) {
    const std::string source = LotteryBuilder(m_engine, m_dir.file("BIG"))
                                   .params(1, 49, 6)
                                   .drawings(testsupport::ConsecutiveDrawings(5000))
                                   .build();
    const auto before = drawingsOnFile();
    const int lastBefore = m_open.lastDrawing;

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
    // again without special rights.
    const rlimit small{64 * 1024, limit.rlim_max};
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that the engine can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    merge(source);
    // The limit holds for the whole process, so it is lifted before anything else is checked, and
    // the signal handler returns only after that.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(m_stayedOpen);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    // Searching backwards from position 0 tests for a prefix; the engine's own wording after it is
    // left open.
    EXPECT_EQ(m_messages.shown()[0].text.rfind(" Drawkeep: ", 0), 0u) << m_messages.shown()[0].text;
    EXPECT_EQ(m_open.drawingCount, 1);
    EXPECT_EQ(m_open.lastDrawing, lastBefore);
    EXPECT_EQ(m_recomputes, 0);
    EXPECT_EQ(drawingsOnFile(), before);
    // Still a lottery that takes drawings once there is room again.
    merge(source);
    // The one drawing from the set-up and all 5000 of the source, which shows that the failed
    // attempt left none of them behind.
    EXPECT_EQ(m_open.drawingCount, 5001);
    EXPECT_EQ(drawingsOnFile().size(), 5001u);
}

} // namespace
