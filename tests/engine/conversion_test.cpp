// Tables of the first file layout, written by the engine that kept records as blobs (see
// data/README.md), opened by this one.
#include "EngineTestSupport.h"
#include "EngineTypes.h"

#include <csignal>
#include <functional>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using enginetest::EngineTest;
using enginetest::sqlRows;
using testsupport::FileText;

namespace {

// LOTTO1.db in key order: the date and N1..N7, a blank as NULL.
struct Drawing {
    int month, day, year; // 0/0/0 for the parameter record's blank date
    const char* numbers;
};
const Drawing lotto1[] = {
    {0, 0, 0, "1|49|6|1|NULL|NULL|NULL"},   {1, 1, 0, "5|10|15|20|25|30|35"},
    {2, 29, 0, "9|18|27|36|41|44|2"},       {7, 4, 26, "2|4|6|8|10|12|16"},
    {12, 31, 26, "10|20|30|40|45|49|NULL"}, {1, 5, 93, "1|2|3|4|5|6|7"},
    {6, 15, 1993, "3|11|19|27|35|43|8"},    {12, 31, 9999, "49|48|47|46|45|44|43"},
};

std::string dayNumber(int month, int day, int year) {
    EngineDate date = 0;
    if (year != 0 || month != 0) {
        EXPECT_EQ(TableEngine::DateEncode(month, day, year, date), status::Ok);
    }
    return std::to_string(date);
}

// The rows of LOTTO1.db as SQL reads them, or as the engine does with blanks as 0.
std::vector<std::string> lotto1Rows(bool blanksAsZero) {
    std::vector<std::string> rows;
    for (const Drawing& d : lotto1) {
        std::string row = dayNumber(d.month, d.day, d.year) + "|" + d.numbers;
        for (std::size_t at; blanksAsZero && (at = row.find("NULL")) != std::string::npos;)
            row.replace(at, 4, "0");
        rows.push_back(row);
    }
    return rows;
}

class Conversion : public EngineTest {
protected:
    // A copy of a fixture in the test's folder; the fixture itself stays as it is.
    std::string copyOf(const std::string& name) {
        const std::string path = folder / name;
        std::filesystem::copy_file(enginetest::dataFile(name), path);
        return path;
    }

    std::vector<std::string> lotteryRows(TableHandle table, RecordHandle record) {
        std::vector<std::string> rows;
        for (EngineStatus s = engine.RecFirst(table); s == status::Ok; s = engine.RecNext(table)) {
            EXPECT_EQ(engine.RecGet(table, record), status::Ok);
            EngineDate day = -1;
            EXPECT_EQ(engine.GetDate(record, 1, day), status::Ok);
            std::string row = std::to_string(day);
            for (int field = 2; field <= 8; ++field) {
                std::int16_t number = -1;
                EXPECT_EQ(engine.GetShort(record, field, number), status::Ok);
                row += "|" + std::to_string(number);
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Conversion, LotteryIsConvertedInPlaceAndThenReadsWithPlainSql) {
    const std::string path = copyOf("LOTTO1.db");
    TableHandle table = 0;
    RecordHandle record = 0;
    open(path, table, record);
    EXPECT_EQ(lotteryRows(table, record), lotto1Rows(true));
    ASSERT_EQ(engine.RecBufEmpty(record), status::Ok);
    ASSERT_EQ(engine.PutDate(record, 1, date(12, 31, 26)), status::Ok);
    EXPECT_EQ(engine.SearchKey(table, record, 1, 0), status::Ok);
    EXPECT_EQ(currentFirstNumber(table, record), 10);
    // Converted, it is written like any other.
    EXPECT_EQ(appendDrawing(table, record, date(1, 6, 93), 9), status::Ok);
    EXPECT_EQ(appendDrawing(table, record, date(1, 5, 93), 9), status::KeyViolation);
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    EXPECT_EQ(folder.entries(), std::vector<std::string>{"LOTTO1.db"});
    EXPECT_EQ(sqlRows(path, "PRAGMA user_version"), std::vector<std::string>{"2"});
    EXPECT_EQ(sqlRows(path, "SELECT name FROM sqlite_schema ORDER BY name"),
              (std::vector<std::string>{"'dkp_fields'", "'dkp_table'", "'records'"}));
    std::vector<std::string> expected = lotto1Rows(false);
    expected.insert(expected.begin() + 6, dayNumber(1, 6, 93) + "|9|NULL|NULL|NULL|NULL|NULL|NULL");
    EXPECT_EQ(sqlRows(path, "SELECT * FROM records"), expected);
}

TEST_F(Conversion, UnkeyedTableKeepsItsOrderAndRowIds) {
    const std::string path = copyOf("POOL1.db");
    TableHandle table = 0;
    RecordHandle record = 0;
    open(path, table, record);
    std::vector<std::string> rows;
    for (EngineStatus s = engine.RecFirst(table); s == status::Ok; s = engine.RecNext(table)) {
        ASSERT_EQ(engine.RecGet(table, record), status::Ok);
        std::string name, kind, note;
        std::int16_t amount = -1;
        double count = -1;
        EngineDate day = -1;
        ASSERT_EQ(engine.GetAlpha(record, 1, 20, name), status::Ok);
        ASSERT_EQ(engine.GetShort(record, 2, amount), status::Ok);
        ASSERT_EQ(engine.GetDouble(record, 3, count), status::Ok);
        ASSERT_EQ(engine.GetAlpha(record, 4, 10, kind), status::Ok);
        ASSERT_EQ(engine.GetDate(record, 5, day), status::Ok);
        ASSERT_EQ(engine.GetAlpha(record, 6, 20, note), status::Ok);
        rows.push_back(name + "|" + std::to_string(amount) + "|" + enginetest::shortest(count) +
                       "|" + kind + "|" + std::to_string(day) + "|" + note);
    }
    const std::vector<std::string> expected = {
        "Smith's \"Syndicate\"|32767|1e+300|Weekly|" + dayNumber(1, 5, 93) + "|updated note",
        "|0|0||0|",
        "M\xC3\xBCller|-32768|-12.5|Lucky 7|" + dayNumber(2, 29, 0) + "|a;b, 'c'",
        "a|0|0.1||" + dayNumber(12, 31, 9999) + "|",
        "Jones|0|-1e-04|Monthly|" + dayNumber(6, 15, 1993) + "|last",
    };
    EXPECT_EQ(rows, expected);
    // Appended after the records kept, past the row id of the one deleted before.
    ASSERT_EQ(engine.RecBufEmpty(record), status::Ok);
    ASSERT_EQ(engine.PutAlpha(record, 1, "new"), status::Ok);
    ASSERT_EQ(engine.RecAppend(table, record), status::Ok);
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    EXPECT_EQ(folder.entries(), std::vector<std::string>{"POOL1.db"});
    const std::vector<std::string> sqlExpected = {
        "1|'Smith's \"Syndicate\"'|32767|1e+300|'Weekly'|" + dayNumber(1, 5, 93) +
            "|'updated note'",
        "2|NULL|NULL|NULL|NULL|NULL|NULL",
        "4|'M\xC3\xBCller'|-32768|-12.5|'Lucky 7'|" + dayNumber(2, 29, 0) + "|'a;b, 'c''",
        "5|'a'|0|0.1|NULL|" + dayNumber(12, 31, 9999) + "|NULL",
        "6|'Jones'|NULL|-1e-04|'Monthly'|" + dayNumber(6, 15, 1993) + "|'last'",
        "7|'new'|NULL|NULL|NULL|NULL|NULL",
    };
    EXPECT_EQ(sqlRows(path, "SELECT rowid, * FROM records"), sqlExpected);
}

TEST_F(Conversion, FileThatCannotBeWrittenIsReadAsItStands) {
    const std::string path = copyOf("LOTTO1.db");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const std::string before = FileText(path);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(path, table, record);
    EXPECT_EQ(lotteryRows(table, record), lotto1Rows(true));
    EXPECT_EQ(appendDrawing(table, record, date(1, 6, 93), 9), status::TableWriteProtected);
    ASSERT_EQ(engine.TableClose(table), status::Ok);
    EXPECT_TRUE(FileText(path) == before);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"LOTTO1.db"});
}

// The copy kept during the conversion takes a name nothing has: whatever the user keeps
// under its names is left as it is, and a conversion that finds every name taken gives up.
TEST_F(Conversion, ItsCopyNeverTakesAFileOfTheUsers) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        EngineStatus expected;
    };
    const auto userFile = [](const std::string& path) {
        testsupport::WriteFile(path, "the user's own " + path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    };
    const Case cases[] = {
        {"a file of the user's", [&](const std::string& path) { userFile(path + ".bak"); },
         status::Ok},
        {"a folder",
         [](const std::string& path) { std::filesystem::create_directory(path + ".bak"); },
         status::Ok},
        {"a link to a file of the user's",
         [&](const std::string& path) {
             userFile(path + ".mine");
             std::filesystem::create_symlink(path + ".mine", path + ".bak");
         },
         status::Ok},
        {"a link to nowhere",
         [](const std::string& path) {
             std::filesystem::create_symlink(path + ".gone", path + ".bak");
         },
         status::Ok},
        {"the first two names",
         [&](const std::string& path) {
             userFile(path + ".bak");
             userFile(path + ".bak.1");
         },
         status::Ok},
        {"every name",
         [&](const std::string& path) {
             userFile(path + ".bak");
             for (int number = 1; number < 100; ++number)
                 userFile(path + ".bak." + std::to_string(number));
         },
         status::NoMoreTemporaryNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::TempFolder place;
        const std::string path = place / "LOTTO1.db";
        std::filesystem::copy_file(enginetest::dataFile("LOTTO1.db"), path);
        c.make(path);
        // Each entry's kind, permissions and bytes; the lottery's own only when it stays.
        const auto state = [&] {
            std::vector<std::string> entries;
            for (const std::string& name : place.entries()) {
                const auto found = std::filesystem::symlink_status(place / name);
                entries.push_back(
                    name + "|" + std::to_string(static_cast<int>(found.type())) + "|" +
                    std::to_string(static_cast<int>(found.permissions())) + "|" +
                    (name != "LOTTO1.db" || c.expected != status::Ok ? FileText(place / name)
                                                                     : ""));
            }
            return entries;
        };
        const std::vector<std::string> before = state();

        TableHandle table = 0;
        EXPECT_EQ(engine.TableOpen(path, table, 0, 0), c.expected);
        if (c.expected == status::Ok) {
            EXPECT_EQ(engine.TableClose(table), status::Ok);
            EXPECT_EQ(sqlRows(path, "PRAGMA user_version"), std::vector<std::string>{"2"});
        }
        EXPECT_EQ(state(), before);
    }
}

// How a child process is given little room to write in.
enum class Room { SmallDisk, FileSizeLimit };

// A tmpfs of `room` bytes over the folder, in mount and user namespaces of the child's own;
// false where the system lets no one make them.
bool mountSmallDisk(const std::string& folder, std::size_t room) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    testsupport::WriteFile("/proc/self/setgroups", "deny");
    testsupport::WriteFile("/proc/self/uid_map", "0 " + uid + " 1");
    testsupport::WriteFile("/proc/self/gid_map", "0 " + gid + " 1");
    const std::string options = "size=" + std::to_string(room);
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// What the open of a copy of LOTTO1.db, changed by `change`, gave in a child with `room`
// bytes: the whole disk, or the size any file may grow to. `made` is false when the room could
// not be made.
struct Outcome {
    bool made = false;
    EngineStatus status = status::Ok;
    bool asItWas = false;
    std::vector<std::string> entries;
};

Outcome openWithRoom(Room kind, std::size_t room, const std::string& folder,
                     const std::function<void(const std::string& path)>& change = {}) {
    int results[2];
    if (::pipe(results) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(results[0]);
        const std::string path = folder + "/LOTTO1.db";
        std::error_code error;
        if ((kind == Room::SmallDisk && !mountSmallDisk(folder, room)) ||
            !std::filesystem::copy_file(enginetest::dataFile("LOTTO1.db"), path, error))
            ::_exit(1);
        if (change)
            change(path);
        if (kind == Room::FileSizeLimit) {
            // A write past the limit then fails with EFBIG instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(1);
        }
        std::string report;
        {
            TableEngine engine;
            TableHandle table = 0;
            engine.EngineInit("DKP", 2);
            report = std::to_string(engine.TableOpen(path, table, 0, 0));
        }
        const std::string fixture = FileText(enginetest::dataFile("LOTTO1.db"));
        report += std::filesystem::file_size(path) == fixture.size() && FileText(path) == fixture
                      ? " same"
                      : " changed";
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            report += " " + entry.path().filename().string();
        const bool sent = ::write(results[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(results[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(results[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(results[0]);
    int childStatus = 0;
    ::waitpid(child, &childStatus, 0);
    Outcome outcome;
    std::istringstream words(report);
    std::string same;
    int status = 0;
    outcome.made = static_cast<bool>(words >> status >> same);
    outcome.status = static_cast<EngineStatus>(status);
    outcome.asItWas = same == "same";
    for (std::string name; words >> name;)
        outcome.entries.push_back(name);
    return outcome;
}

// Wherever the disk fills (the copy, the journal, the converted pages), the conversion says
// so and leaves the file as it was, and nothing beside it.
TEST_F(Conversion, ADiskThatFillsGivesItsOwnStatusAndLeavesTheFileAsItWas) {
    const auto fixtureSize =
        static_cast<std::size_t>(std::filesystem::file_size(enginetest::dataFile("LOTTO1.db")));
    const struct {
        const char* what;
        Room kind;
        std::size_t least; // a disk must hold the file itself
    } cases[] = {
        {"a small disk", Room::SmallDisk, fixtureSize},
        {"a file size limit", Room::FileSizeLimit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<EngineStatus> statuses;
        for (std::size_t room = c.least; room <= c.least + 16 * 4096; room += 4096) {
            SCOPED_TRACE("room " + std::to_string(room));
            const enginetest::TempFolder place;
            const Outcome outcome = openWithRoom(c.kind, room, place.path().string());
            // Mounting takes user namespaces, which not every system allows.
            if (!outcome.made && c.kind == Room::SmallDisk && statuses.empty())
                break;
            ASSERT_TRUE(outcome.made);
            statuses.push_back(outcome.status);
            EXPECT_EQ(outcome.entries, std::vector<std::string>{"LOTTO1.db"});
            if (outcome.status != status::Ok) {
                EXPECT_EQ(outcome.status, status::NotEnoughDiskSpace);
                EXPECT_TRUE(outcome.asItWas);
            }
        }
        if (c.kind == Room::FileSizeLimit || !statuses.empty()) {
            EXPECT_EQ(statuses.front(), status::NotEnoughDiskSpace);
            EXPECT_EQ(statuses.back(), status::Ok);
        }
    }
}

// A file longer than its pages, such as one a rollback grew, is copied as far as its pages go.
TEST_F(Conversion, ItsCopyHoldsTheFilesPagesAndNoMore) {
    const Outcome outcome = openWithRoom(
        Room::FileSizeLimit, 1 << 20, folder.path().string(), [](const std::string& path) {
            std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
        });
    ASSERT_TRUE(outcome.made);
    EXPECT_EQ(outcome.status, status::Ok);
    EXPECT_EQ(outcome.entries, std::vector<std::string>{"LOTTO1.db"});
}

} // namespace
