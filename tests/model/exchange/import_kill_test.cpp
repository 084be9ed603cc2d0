// An import killed at any moment leaves the lottery as it was or holding every good line of the
// file, never some of them.
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::TestDrawing;

// The parent process works through the fixture's m_engine and files under m_dir, while each forked
// child gets only a path, the decoded text and the write end of a pipe.
class ImportKillTest : public lotterytest::EngineFixture {};

// Opens the lottery, says so on the pipe and imports the file; ends without returning.
[[noreturn]] void ImportInChild(const std::string& path, const lottery::TextFile& text,
                                int readyPipe) {
    // The child sets up an engine of its own instead of using the copy of m_engine it inherited
    // through fork.
    engine::TableEngine engine;
    lottery::OpenLottery open;
    if (engine.EngineInit("DKP", 2) != engine::status::Ok ||
        !lottery::OpenLotteryFile(engine, open, path).opened())
        ::_exit(1);
    const lottery::ImportLayout layout =
        lottery::FindLayout(text, open.params(), lottery::LotteryYearForm(engine, open));
    const char ready = 1;
    // The byte goes out only once the lottery is open and the layout found, so the parent's delay
    // starts just before the import. If the child exits earlier, the pipe closes and the parent's
    // read returns 0 instead of 1.
    if (::write(readyPipe, &ready, 1) != 1)
        ::_exit(1);
    const lottery::ImportReport report = lottery::ImportDrawings(engine, open, text, layout, {});
    // The lottery is closed by hand because _exit runs no destructors.
    lottery::CloseLottery(engine, open);
    ::_exit(report.status == lottery::ImportStatus::Imported ? 0 : 1);
}

TEST_F(ImportKillTest, AKilledImportStoresAllItsGoodLinesOrNone) {
    const std::string pristine = testsupport::LotteryBuilder(m_engine, m_dir.file("PRISTINE"))
                                     .params(1, 49, 6)
                                     .drawing(1, 1, 1990, {1, 2, 3, 4, 5, 6})
                                     .build();
    std::string csv = "Draw Date,N1,N2,N3,N4,N5,N6\n";
    std::vector<TestDrawing> good = testsupport::ConsecutiveDrawings(5000);
    for (const TestDrawing& drawing : good) {
        csv += testsupport::CsvLine(drawing) + "\n";
        if (drawing.day == 15)
            csv += "13/45/2000,1,2,3,4,5,6\n"; // refused, among the good ones
    }
    const lottery::TextFile text = lottery::DecodeText(csv);
    std::vector<TestDrawing> before = testsupport::ReadDrawings(m_engine, pristine);
    std::vector<TestDrawing> after = before;
    // Each drawing is taken by value, so sorting leaves the good list as it went into the CSV. The
    // expected result holds the numbers in ascending order, after the one drawing already on file.
    for (TestDrawing drawing : good) {
        std::sort(drawing.numbers.begin(), drawing.numbers.end());
        after.push_back(drawing);
    }

    // How long a whole import takes here, so that the kills spread over all of it.
    const std::string path = m_dir.file("KILLED.db");
    std::filesystem::copy_file(pristine, path);
    const auto start = std::chrono::steady_clock::now();
    {
        lottery::OpenLottery open;
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open, path).opened());
        lottery::ImportDrawings(
            m_engine, open, text,
            lottery::FindLayout(text, open.params(), lottery::LotteryYearForm(m_engine, open)), {});
        lottery::CloseLottery(m_engine, open);
    }
    const auto importUs = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    // An undisturbed import must give exactly this list, or the comparisons in the rounds below
    // would mean nothing.
    ASSERT_EQ(testsupport::ReadDrawings(m_engine, path), after);

    std::mt19937 random(20261224);
    // Delays run to one and a half times the measured import: if that took 200 ms, they fall
    // between 0 and 300 ms, and about a third come after its end.
    std::uniform_int_distribution<long> delayUs(0, importUs * 3 / 2);
    int none = 0;
    int all = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::copy_file(pristine, path,
                                   std::filesystem::copy_options::overwrite_existing);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // ImportInChild ends in _exit, so the child never goes on into the rest of the test.
        if (child == 0) {
            ::close(ready[0]);
            ImportInChild(path, text, ready[1]);
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by SIGKILL passes here, and so does one that finished with code 0 before
        // the signal. Its process id stays reserved until waitpid, so a late kill hits no other
        // process. Only a failed open, write or import gives a nonzero code.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0);

        const std::vector<TestDrawing> onFile = testsupport::ReadDrawings(m_engine, path);
        if (onFile == before)
            ++none;
        else if (onFile == after)
            ++all;
        else
            ADD_FAILURE() << onFile.size() << " drawings on file";
    }
    // The kills must have landed both before and after the commit, or they tested little.
    EXPECT_GT(none, 0);
    EXPECT_GT(all, 0);
}

} // namespace
