// A process killed at any moment, most of all while it switches the file between its journal
// modes, never leaves a lottery that does not open.
#include "EngineTestSupport.h"
#include "EngineTypes.h"

#include <csignal>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using enginetest::EngineTest;

namespace {

// Opens the table, appends one drawing (the first write switches to write-ahead logging) and
// closes it (which switches back), over and over from `first` on, reporting each drawing on
// the pipe once its append returned success. Never returns.
[[noreturn]] void cycleUntilKilled(const std::string& name, int first, int reportPipe) {
    TableEngine child;
    if (child.EngineInit("DKP", 2) != status::Ok)
        ::_exit(2);
    for (int number = first;; ++number) {
        TableHandle table = 0;
        RecordHandle record = 0;
        if (child.TableOpen(name, table, 0, 0) != status::Ok ||
            child.RecBufOpen(table, record) != status::Ok)
            ::_exit(3);
        child.PutDate(record, 1, enginetest::reportDateBase + number);
        child.PutShort(record, 2, static_cast<std::int16_t>(number % 30000));
        if (child.RecAppend(table, record) != status::Ok)
            ::_exit(4);
        if (::write(reportPipe, &number, sizeof number) != sizeof number)
            ::_exit(5);
        if (child.TableClose(table) != status::Ok)
            ::_exit(6);
    }
}

TEST_F(EngineTest, ALotteryOpensAfterAKillAtAnyMoment) {
    const std::string name = folder / "KILLED";
    createLottery(name);
    std::mt19937 random(20240817);
    // After the first append of a round, a cycle takes a few milliseconds, most of it in the
    // two switches; the kill lands anywhere in the next ones.
    std::uniform_int_distribution<useconds_t> delayUs(0, 4000);
    std::set<int> reported;
    int next = 1;
    int killedBeside = 0; // rounds that left a journal or a log beside the file
    constexpr int rounds = 180;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            cycleUntilKilled(name, next, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Timed from the child's first append, not from the fork, so that a busy machine
        // still sees every round get under way.
        int first = 0;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "the child appended nothing";
        reported.insert(first);
        next = first + 1;
        ::usleep(delayUs(random));
        ::kill(child, SIGKILL);
        enginetest::collectReports(pipeEnds[0], reported, next);
        ::close(pipeEnds[0]);
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        ASSERT_TRUE(WIFSIGNALED(childStatus)) << "child ended with " << childStatus;
        // An append that had not reported may or may not have landed; go on past it.
        next += 1;
        if (folder.entries().size() > 1)
            ++killedBeside;

        TableEngine parent;
        ASSERT_EQ(parent.EngineInit("DKP", 2), status::Ok);
        TableHandle table = 0;
        RecordHandle record = 0;
        ASSERT_EQ(parent.TableOpen(name, table, 0, 0), status::Ok);
        ASSERT_EQ(parent.RecBufOpen(table, record), status::Ok);
        ASSERT_NO_FATAL_FAILURE(enginetest::checkReportedOnFile(parent, table, record, reported));
    }
    // The kills must have caught the child between its switches, or they tested little.
    EXPECT_GT(killedBeside, rounds / 10);

    // Opened, changed and closed, the table is one file again, whatever was left beside it.
    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    ASSERT_EQ(appendDrawing(table, record, enginetest::reportDateBase + next, 1), status::Ok);
    ASSERT_EQ(engine.TableClose(table), status::Ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"KILLED.db"});
}

// The copies of a file that killed conversions left beside it, with their permissions.
std::vector<std::string> copiesLeft(const enginetest::TempFolder& folder) {
    std::vector<std::string> copies;
    for (const std::string& name : folder.entries()) {
        if (name.starts_with("LOTTO1.db.bak"))
            copies.push_back(name + " " +
                             std::to_string(static_cast<int>(
                                 std::filesystem::status(folder / name).permissions())));
    }
    return copies;
}

// The conversion of a file of the first layout is one transaction: killed at any point, the
// file opens, either as it was, to be converted again, or converted. The copy a killed one
// leaves has the file's permissions, and the next conversion leaves it alone.
TEST_F(EngineTest, AConversionKilledAtAnyMomentLeavesAFileThatOpens) {
    std::mt19937 random(20240818);
    // The conversion of so small a file takes a few milliseconds, with its syncs.
    std::uniform_int_distribution<useconds_t> delayUs(0, 6000);
    const std::string path = folder / "LOTTO1.db";
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(path);
        std::filesystem::copy_file(enginetest::dataFile("LOTTO1.db"), path);
        // Left as it is by any usual umask, and not the 0644 a copy gets when nobody sets it.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TableEngine converter;
            TableHandle table = 0;
            const char go = 1;
            if (converter.EngineInit("DKP", 2) != status::Ok || ::write(ready[1], &go, 1) != 1)
                ::_exit(1);
            ::_exit(converter.TableOpen(path, table, 0, 0) == status::Ok ? 0 : 1);
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(delayUs(random));
        ::kill(child, SIGKILL);
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        ASSERT_FALSE(WIFEXITED(childStatus) && WEXITSTATUS(childStatus) != 0);
        const std::vector<std::string> copies = copiesLeft(folder);
        for (const std::string& copy : copies)
            EXPECT_TRUE(copy.ends_with(" " + std::to_string(0600))) << copy;

        TableHandle table = 0;
        RecordHandle record = 0;
        open(path, table, record);
        std::int32_t count = 0;
        EXPECT_EQ(engine.RecordCount(table, count), status::Ok);
        EXPECT_EQ(count, 8);
        EXPECT_EQ(firstNumbers(table, record), (std::vector<int>{1, 5, 9, 2, 10, 1, 3, 49}));
        ASSERT_EQ(engine.TableClose(table), status::Ok);
        EXPECT_EQ(copiesLeft(folder), copies);
        for (const std::string& name : folder.entries()) {
            if (name != "LOTTO1.db")
                std::filesystem::remove(folder / name);
        }
    }
}

} // namespace
