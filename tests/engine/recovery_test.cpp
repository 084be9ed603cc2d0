// What a killed process leaves beside a table, and the refusals the program explains in its
// own words: each has a status of its own.
#include "EngineTestSupport.h"
#include "EngineTypes.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using enginetest::EngineTest;
using enginetest::runSql;
using enginetest::TempFolder;
using testsupport::FileText;

namespace {

// Copies `source` as a process killed in the middle of a transaction leaves it: the changed
// pages already in the file, the journal holding what they were.
void copyWithHotJournal(const std::string& source, const std::string& target,
                        const char* change = "UPDATE records SET N1 = 99") {
    // The connection stays in its transaction until both files are copied, so the copies show the
    // moment of the kill while the source ends unchanged.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &connection), SQLITE_OK);
    runSql(connection, "BEGIN");
    runSql(connection, change);
    // Writes the changed pages to the file without committing, which SQLite does only after the
    // journal holds the old ones. Without it the change could still sit in the page cache and the
    // copy would be an untouched table.
    ASSERT_EQ(sqlite3_db_cacheflush(connection), SQLITE_OK);
    std::filesystem::copy_file(source, target);
    // SQLite finds a journal by the name of its table file, so the copy's journal has to follow
    // the new name.
    std::filesystem::copy_file(source + "-journal", target + "-journal");
    // Only now: the rollback restores the source's pages and ends its journal.
    runSql(connection, "ROLLBACK");
    sqlite3_close(connection);
}

// Copies `source` as a process killed after a commit to its log leaves it: the change in the
// log only.
void copyWithLog(const std::string& source, const std::string& target, int firstNumber = 42) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &connection), SQLITE_OK);
    // From here commits go to the log beside the file, and the file itself keeps the old pages
    // until a checkpoint.
    runSql(connection, "PRAGMA journal_mode=WAL");
    runSql(connection, "UPDATE records SET N1 = " + std::to_string(firstNumber) +
                           " WHERE Drawdate = (SELECT max(Drawdate) FROM records)");
    // Copied while the connection is open, since closing the last one folds the log in and deletes
    // it.
    std::filesystem::copy_file(source, target);
    std::filesystem::copy_file(source + "-wal", target + "-wal");
    sqlite3_close(connection);
}

// Another running copy of the program with the table open and changed: it holds the lock.
class OtherCopy {
public:
    // Returns once the child has the table open with a record appended, so the lock is in place
    // before the caller tries the table. A failed ASSERT here ends only this call; the caller has
    // to ask HasFatalFailure.
    void start(const std::string& path) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        m_pid = ::fork();
        ASSERT_GE(m_pid, 0);
        if (m_pid == 0) {
            TableEngine other;
            TableHandle table = 0;
            RecordHandle record = 0;
            if (other.EngineInit("OTHER", 2) != status::Ok ||
                other.TableOpen(path, table, 0, 0) != status::Ok ||
                other.RecBufOpen(table, record) != status::Ok ||
                other.PutDate(record, 1, 800000) != status::Ok ||
                other.RecAppend(table, record) != status::Ok)
                ::_exit(1);
            const char done = 1;
            if (::write(ready[1], &done, 1) != 1)
                ::_exit(2);
            // The table is not closed, so the lock lasts until the kill; a handled signal makes
            // pause return, hence the loop.
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        // Needs the parent's write end closed above: if the child exits early, read then returns 0
        // instead of waiting forever.
        char done = 0;
        ASSERT_EQ(::read(ready[0], &done, 1), 1) << "the other copy did not open the table";
        ::close(ready[0]);
    }
    ~OtherCopy() {
        // With m_pid still -1, kill would signal every process it may reach. The child itself,
        // where m_pid is 0, leaves by _exit and does not come here.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = -1;
};

struct Refusal {
    const char* what;
    // Makes the situation for the table at `path`, a sound lottery at `sound`.
    std::function<void(const std::string& path, const std::string& sound, OtherCopy& other)> make;
    EngineStatus expected;
};

void readOnly(const std::string& path) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
}

// 0500 on the folder: its files can still be found and read, but none can be created or deleted
// there.
void readOnlyFolder(const std::string& path) {
    std::filesystem::permissions(std::filesystem::path(path).parent_path(),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_exec);
}

// Each number is both the day in January and the first number drawn, so key order and the order of
// this list are the same.
const std::vector<int> drawn = {1, 2, 3, 4, 5};

class Recovery : public EngineTest {
protected:
    // A closed lottery of the drawings `drawn`, its first numbers.
    void makeLottery(const std::string& name) {
        createLottery(name);
        TableHandle table = 0;
        RecordHandle record = 0;
        open(name, table, record);
        for (const int number : drawn)
            ASSERT_EQ(appendDrawing(table, record, date(1, number, 93),
                                    static_cast<std::int16_t>(number)),
                      status::Ok);
        ASSERT_EQ(engine.TableClose(table), status::Ok);
    }

    std::vector<int> firstNumbersOf(const std::string& name) {
        TableHandle table = 0;
        RecordHandle record = 0;
        open(name, table, record);
        std::vector<int> numbers = firstNumbers(table, record);
        EXPECT_EQ(engine.TableClose(table), status::Ok);
        return numbers;
    }

    // Each refusal leaves the table and what lies beside it as they were, byte for byte.
    void expectRefusals(const std::vector<Refusal>& cases) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Refusal& c = cases[i];
            SCOPED_TRACE(c.what);
            // A new lottery for each case, because the log helper changes the one it copies from
            // and leaves it in log mode.
            const std::string sound = folder / ("SOUND" + std::to_string(i));
            makeLottery(sound);
            TempFolder place;
            const std::string path = place / "TABLE.db";
            // Declared after the folder, so it is destroyed first and the other process is gone
            // before the folder is.
            OtherCopy other;
            c.make(path, sound + ".db", other);
            // A fatal failure in a helper ends only that helper, so it is asked for here.
            if (HasFatalFailure())
                return;
            // Taken after the situation is made and before the open; for a missing table the list
            // is empty, so a file created by the refused open would show.
            const std::vector<std::string> entries = place.entries();
            const std::vector<std::string> before = contents(place, entries);

            TableEngine fresh;
            ASSERT_EQ(fresh.EngineInit("DKP", 2), status::Ok);
            TableHandle table = 0;
            EXPECT_EQ(fresh.TableOpen(path, table, 0, 0), c.expected);
            EXPECT_EQ(place.entries(), entries);
            // Compared inside EXPECT_TRUE, so a difference does not print whole database files.
            EXPECT_TRUE(contents(place, entries) == before);
        }
    }

    // A file grown past what a test file can be is not read back, only its size told: a
    // rollback that went wrong makes one of terabytes.
    static std::vector<std::string> contents(const TempFolder& place,
                                             const std::vector<std::string>& entries) {
        std::vector<std::string> bytes;
        for (const std::string& name : entries) {
            std::error_code error;
            const auto size = std::filesystem::file_size(place / name, error);
            if (error)
                bytes.emplace_back();
            else
                bytes.push_back(size < (1u << 24) ? FileText(place / name)
                                                  : std::to_string(size) + " bytes");
        }
        return bytes;
    }
};

TEST_F(Recovery, JournalOfAKilledProcessIsRolledBackBeforeTheChecks) {
    makeLottery(folder / "LOTTO");
    copyWithHotJournal(folder / "LOTTO.db", folder / "CRASHED.db");
    ASSERT_EQ(folder.entries(),
              (std::vector<std::string>{"CRASHED.db", "CRASHED.db-journal", "LOTTO.db"}));
    // 1 to 5 again and not 99: the journal's old pages are back.
    EXPECT_EQ(firstNumbersOf(folder / "CRASHED"), drawn);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"CRASHED.db", "LOTTO.db"}));
}

// Pages are written in order, the header first: killed while the file grew, a process can
// leave a header that counts pages not yet on disk.
TEST_F(Recovery, JournalIsRolledBackInAFileKilledWhileItGrew) {
    makeLottery(folder / "LOTTO");
    const auto size = std::filesystem::file_size(folder / "LOTTO.db");
    // Two thousand rows make the file grow; their day numbers, 800001 to 802000, lie far past
    // those of the year 93, so no key collides.
    copyWithHotJournal(folder / "LOTTO.db", folder / "CRASHED.db",
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "2000) INSERT INTO records SELECT 800000 + i, 1, 2, 3, 4, 5, 6, 7 FROM n");
    // The header as the commit writes it first, counting every page; then the file cut back.
    std::string bytes = FileText(folder / "CRASHED.db");
    // Page size, big-endian at offset 16: 0x10 0x00 gives 4096. The casts keep a byte above 0x7F
    // from turning negative.
    const std::size_t pageSize = std::size_t{static_cast<unsigned char>(bytes[16])} << 8 |
                                 static_cast<unsigned char>(bytes[17]);
    const auto pages = static_cast<std::uint32_t>(bytes.size() / pageSize);
    ASSERT_GT(bytes.size(), size);
    // The page count is big-endian at offset 28: 300 pages become 00 00 01 2C.
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(28 + i)] = static_cast<char>(pages >> (24 - 8 * i));
    // The header now counts more pages than the file has, and the journal still knows the old
    // count.
    testsupport::WriteFile(folder / "CRASHED.db", bytes.substr(0, size));
    EXPECT_EQ(firstNumbersOf(folder / "CRASHED"), drawn);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"CRASHED.db", "LOTTO.db"}));
}

TEST_F(Recovery, LogOfAKilledProcessIsFoldedIn) {
    makeLottery(folder / "LOTTO");
    copyWithLog(folder / "LOTTO.db", folder / "CRASHED.db");
    std::vector<int> changed = drawn;
    changed.back() = 42;
    EXPECT_EQ(firstNumbersOf(folder / "CRASHED"), changed);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"CRASHED.db", "LOTTO.db"}));
    // Closed in rollback-journal mode, one plain file again.
    const std::string bytes = FileText(folder / "CRASHED.db");
    // SQLite keeps its write and read versions here: 1 for a rollback journal, 2 for a log.
    EXPECT_EQ(bytes[18], 1);
    EXPECT_EQ(bytes[19], 1);
}

// The log's changes are checked with the rest before any is folded in.
TEST_F(Recovery, LogWithAValueThatDoesNotFitIsRefusedAndLeftAsItWas) {
    makeLottery(folder / "LOTTO");
    // 70000 is past 32767, the largest value of the engine's 16-bit shorts, though SQLite's own
    // integers hold it.
    copyWithLog(folder / "LOTTO.db", folder / "CRASHED.db", 70000);
    const std::string file = FileText(folder / "CRASHED.db");
    const std::string log = FileText(folder / "CRASHED.db-wal");
    TableHandle table = 0;
    EXPECT_EQ(engine.TableOpen(folder / "CRASHED", table, 0, 0), status::TableCorrupted);
    EXPECT_TRUE(FileText(folder / "CRASHED.db") == file);
    EXPECT_TRUE(FileText(folder / "CRASHED.db-wal") == log);
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"CRASHED.db", "CRASHED.db-wal", "LOTTO.db"}));
}

TEST_F(Recovery, RefusalsTheProgramExplainsStayDistinct) {
    const std::vector<Refusal> cases = {
        {"missing", [](const std::string&, const std::string&, OtherCopy&) {},
         status::TableNotFound},
        {"a folder",
         [](const std::string& path, const std::string&, OtherCopy&) {
             std::filesystem::create_directory(path);
         },
         status::InvalidFileName},
        {"open and changed by another running copy",
         [](const std::string& path, const std::string& sound, OtherCopy& other) {
             std::filesystem::copy_file(sound, path);
             other.start(path);
         },
         status::TableLocked},
        {"read-only, open and changed by another running copy",
         [](const std::string& path, const std::string& sound, OtherCopy& other) {
             std::filesystem::copy_file(sound, path);
             // Started before readOnly because permissions count when a file is opened: the other
             // copy keeps its write access and its lock.
             other.start(path);
             readOnly(path);
         },
         status::TableLocked},
        {"read-only with a journal to roll back",
         [](const std::string& path, const std::string& sound, OtherCopy&) {
             copyWithHotJournal(sound, path);
             readOnly(path);
         },
         status::RecoveryNeeded},
        {"read-only with a log to fold in",
         [](const std::string& path, const std::string& sound, OtherCopy&) {
             copyWithLog(sound, path);
             readOnly(path);
         },
         status::RecoveryNeeded},
        {"writable with a read-only journal to roll back",
         [](const std::string& path, const std::string& sound, OtherCopy&) {
             copyWithHotJournal(sound, path);
             // Only the journal is protected; the table file itself stays writable, which is what
             // sets this status apart from RecoveryNeeded.
             readOnly(path + "-journal");
         },
         status::RecoveryJournalWriteProtected},
    };
    expectRefusals(cases);
}

// The leftover of a killed conversion, KILLED1.db, whose journal has its byte 16 changed.
void placeKilledConversion(const std::string& path, std::size_t at = 16, char byte = '\xA0') {
    std::filesystem::copy_file(enginetest::dataFile("KILLED1.db"), path);
    std::string journal = FileText(enginetest::dataFile("KILLED1.db-journal"));
    journal[at] = byte;
    testsupport::WriteFile(path + "-journal", journal);
}

TEST_F(Recovery, JournalThatDoesNotFitTheFileOrItselfIsRefusedBeforeItIsRolledBack) {
    // Byte 16 as the kill left it: the journal is sound and the conversion is done again.
    placeKilledConversion(folder / "KILLED1.db", 16, 0);
    TableHandle table = 0;
    ASSERT_EQ(engine.TableOpen(folder / "KILLED1.db", table, 0, 0), status::Ok);
    std::int32_t count = 0;
    EXPECT_EQ(engine.RecordCount(table, count), status::Ok);
    EXPECT_EQ(count, 8);
    ASSERT_EQ(engine.TableClose(table), status::Ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"KILLED1.db"});
    // Version 2 shows that the open also finished the conversion, beyond rolling the killed one
    // back.
    EXPECT_EQ(enginetest::sqlRows(folder / "KILLED1.db", "PRAGMA user_version"),
              std::vector<std::string>{"2"});

    // Returns a maker for expectRefusals to run later; it captures both values by copy, as this
    // call's arguments are gone by then.
    const auto damaged = [](std::size_t at, char byte) {
        return [at, byte](const std::string& path, const std::string&, OtherCopy&) {
            placeKilledConversion(path, at, byte);
        };
    };
    // Rollback sets the file to the size the journal names, so a wrong header has to be caught
    // first. Byte 16 is the top byte of that size: 0xA0 makes it at least 2,684,354,560 pages, at
    // 4096 bytes each about 11 TB. Byte 19 is the lowest byte of the same number. Byte 26 set to
    // 0x20 turns the page size into 8192, and byte 23 set to 1 makes the sector size odd, as 512
    // becoming 513.
    const std::vector<Refusal> cases = {
        {"the file's size before the change, 11 TB", damaged(16, '\xA0'), status::TableCorrupted},
        {"that size one page more than the file and the journal hold", damaged(19, 8),
         status::TableCorrupted},
        {"more pages than the journal holds", damaged(11, 3), status::TableCorrupted},
        {"a page size other than the file's", damaged(26, 0x20), status::TableCorrupted},
        {"a sector size that is no power of two", damaged(23, 1), status::TableCorrupted},
        {"a header that is not a journal's", damaged(1, 0), status::TableCorrupted},
        {"cut short",
         [](const std::string& path, const std::string&, OtherCopy&) {
             placeKilledConversion(path, 16, 0);
             std::filesystem::resize_file(path + "-journal", 4096);
         },
         status::TableCorrupted},
    };
    expectRefusals(cases);
}

// Root reads and writes whatever the permissions say.
TEST_F(Recovery, RefusalsOfPermissionsStayDistinct) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    const std::vector<Refusal> cases = {
        {"not readable",
         [](const std::string& path, const std::string& sound, OtherCopy&) {
             std::filesystem::copy_file(sound, path);
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         status::InsufficientRights},
        {"in a read-only folder with a journal to roll back",
         [](const std::string& path, const std::string& sound, OtherCopy&) {
             copyWithHotJournal(sound, path);
             // Both files stay writable here; it is the folder that keeps the journal from being
             // deleted once it is rolled back.
             readOnlyFolder(path);
         },
         status::RecoveryNeeded},
        {"in a read-only folder with a log to fold in",
         [](const std::string& path, const std::string& sound, OtherCopy&) {
             copyWithLog(sound, path);
             readOnlyFolder(path);
         },
         status::RecoveryNeeded},
    };
    expectRefusals(cases);
}

} // namespace
