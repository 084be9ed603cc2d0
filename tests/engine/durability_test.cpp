#include "EngineDiagnostics.h"
#include "EngineTestSupport.h"
#include "EngineTypes.h"

#include <csignal>
#include <random>
#include <set>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using enginetest::EngineTest;

namespace {

TEST_F(EngineTest, WritesGoThroughAWriteAheadLogAndCloseToOneFile) {
    const std::string name = folder / "LOTTO";
    createLottery(name);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    detail::StorageSettings settings;
    ASSERT_EQ(detail::queryStorageSettings(engine, table, settings), status::Ok);
    EXPECT_EQ(settings.journalMode, "delete"); // reading alone changes nothing on disk

    ASSERT_EQ(appendDrawing(table, record, date(1, 1, 93), 1), status::Ok);
    ASSERT_EQ(detail::queryStorageSettings(engine, table, settings), status::Ok);
    EXPECT_EQ(settings.journalMode, "wal");
    EXPECT_EQ(settings.synchronous, 1); // NORMAL: a commit survives a killed process
    EXPECT_GT(settings.busyTimeoutMs, 0);
    EXPECT_LE(settings.busyTimeoutMs, 500);
    EXPECT_EQ(settings.lockingMode, "exclusive");
    EXPECT_EQ(settings.applicationId, detail::applicationId);
    EXPECT_FALSE(settings.readOnly);

    // Every kind of change, and a transaction, leave nothing beside the file once closed.
    ASSERT_EQ(appendDrawing(table, record, date(1, 2, 93), 2), status::Ok);
    ASSERT_EQ(engine.PutShort(record, 3, 7), status::Ok);
    ASSERT_EQ(engine.RecUpdate(table, record), status::Ok);
    ASSERT_EQ(engine.TransactionBegin(table), status::Ok);
    ASSERT_EQ(engine.RecDelete(table), status::Ok);
    ASSERT_EQ(engine.TransactionCommit(table), status::Ok);
    ASSERT_EQ(engine.TableClose(table), status::Ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"LOTTO.db"});
    // The file-type rule reads the id big-endian at offset 68; 18 and 19 say rollback mode.
    const std::string bytes = testsupport::FileText(name + ".db");
    ASSERT_GE(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(68, 4), "DKP3");
    EXPECT_EQ(bytes[18], 1);
    EXPECT_EQ(bytes[19], 1);
}

// Appends drawings with increasing numbers from `first` on, reporting each number on the pipe
// once its append returned success. Never returns.
[[noreturn]] void appendUntilKilled(const std::string& name, int first, int reportPipe) {
    TableEngine child;
    TableHandle table = 0;
    RecordHandle record = 0;
    if (child.EngineInit("DKP", 2) != status::Ok ||
        child.TableOpen(name, table, 0, 0) != status::Ok ||
        child.RecBufOpen(table, record) != status::Ok)
        ::_exit(2);
    for (int number = first;; ++number) {
        child.PutDate(record, 1, enginetest::reportDateBase + number);
        child.PutShort(record, 2, static_cast<std::int16_t>(number % 30000));
        if (child.RecAppend(table, record) != status::Ok)
            ::_exit(3);
        if (::write(reportPipe, &number, sizeof number) != sizeof number)
            ::_exit(4);
    }
}

TEST_F(EngineTest, EveryReportedAppendSurvivesAKilledProcess) {
    const std::string name = folder / "KILLED";
    createLottery(name);
    std::mt19937 random(20240601);
    std::set<int> reported;
    int next = 1;
    for (int round = 0; round < 20; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            appendUntilKilled(name, next, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        const int wanted = std::uniform_int_distribution<int>(1, 400)(random);
        int number = 0;
        for (int got = 0; got < wanted && ::read(pipeEnds[0], &number, sizeof number) ==
                                              static_cast<ssize_t>(sizeof number);
             ++got) {
            reported.insert(number);
            next = number + 1;
        }
        // Let the child run into the middle of a further append before the kill.
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        enginetest::collectReports(pipeEnds[0], reported, next);
        ::close(pipeEnds[0]);
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        ASSERT_TRUE(WIFSIGNALED(childStatus)) << "child ended with " << childStatus;
        // An append that had not reported may or may not have landed; go on past it.
        next += 1;
    }
    // Each round must have got appends through, or the kills tested nothing.
    ASSERT_GE(reported.size(), 20u);

    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((name + ".db").c_str(), &connection), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_close(connection);
    }

    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    ASSERT_EQ(engine.RecFirst(table), status::Ok);
    ASSERT_NO_FATAL_FAILURE(enginetest::checkReportedOnFile(engine, table, record, reported));
    // The recovered log is folded back in on close.
    ASSERT_EQ(engine.TableClose(table), status::Ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"KILLED.db"});
}

} // namespace
