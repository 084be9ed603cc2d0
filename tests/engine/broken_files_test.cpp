// Damage nobody planned for: seeded random damage to two small tables of ours, and files that
// are sound SQLite with our id but whose description and records do not agree.
#include "EngineDiagnostics.h"
#include "EngineTestSupport.h"
#include "EngineTypes.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <sqlite3.h>

using namespace engine;
using enginetest::runSql;
using enginetest::TempFolder;
using testsupport::FileText;
using testsupport::WriteFile;

namespace {

// SplitMix64: the same damaged copies on every machine and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    // The state moves by a fixed odd constant, so it passes through all 2^64 values before it
    // repeats. The shifts and multiplications mix a copy and leave the state alone. Unsigned
    // overflow wraps by the language's rules, so the sequence does not depend on the platform.
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Gives 0 up to bound - 1. A bound of 0 would divide by zero, so callers must pass a range
    // that holds at least one value.
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }
    // below(255) gives 0 to 254, so the result lies in 1 to 255. XOR with such a byte is certain
    // to change the byte it is applied to.
    char nonZeroByte() { return static_cast<char>(1 + below(255)); }

private:
    // Each draw advances this, so adding, removing or reordering a draw changes all the damage
    // that comes after it in the run.
    std::uint64_t m_state;
};

// Small pages spread a few dozen records over several leaf pages under an interior page, so
// that damage to one page leaves others whole.
void usePageSize(const std::string& path, int pageSize) {
    runSql(path, "PRAGMA page_size=" + std::to_string(pageSize) + "; VACUUM;");
}

// Builds a keyed table of 48 weekly drawings. An ASSERT that fails here returns from this function
// alone, so a caller that needs the table must look for a fatal failure itself.
void makeLottery(TableEngine& maker, const std::string& path) {
    ASSERT_EQ(maker.TableCreate(path, 8, enginetest::lotteryNames, enginetest::lotteryTypes),
              status::Ok);
    // The key is put on field 1, the date, before the table is opened and while it has no records.
    ASSERT_EQ(maker.KeyAdd(path, 1, {1}, 0), status::Ok);
    TableHandle table = 0;
    RecordHandle record = 0;
    ASSERT_EQ(maker.TableOpen(path, table, 0, 0), status::Ok);
    ASSERT_EQ(maker.RecBufOpen(table, record), status::Ok);
    for (int i = 0; i < 48; ++i) {
        // One buffer serves all the drawings. Without emptying it, a six-number drawing would go
        // in with the seventh number of the drawing before it.
        ASSERT_EQ(maker.RecBufEmpty(record), status::Ok);
        // The dates run from 728000 to 728329 in steps of 7, so no two records share a key.
        ASSERT_EQ(maker.PutDate(record, 1, 728000 + 7 * i), status::Ok);
        // The seventh number is left blank on every fifth drawing, as a six-number lottery's is.
        const int numbers = i % 5 == 0 ? 6 : 7;
        // Number n goes to field 2 + n. The values stay within 1 to 49 and differ within a
        // drawing: i = 3, n = 2 gives 1 + (21 + 22) % 49 = 44.
        for (int n = 0; n < numbers; ++n)
            ASSERT_EQ(
                maker.PutShort(record, 2 + n, static_cast<std::int16_t>(1 + (i * 7 + n * 11) % 49)),
                status::Ok);
        ASSERT_EQ(maker.RecAppend(table, record), status::Ok);
    }
    // VACUUM has to lock the whole file, so the table is closed before the page size is changed.
    ASSERT_EQ(maker.TableClose(table), status::Ok);
    // 512 is the smallest page SQLite allows. The same number stands beside makeLottery in the
    // list of originals and has to change with it.
    usePageSize(path, 512);
}

// Builds the counterpart to the lottery: no key, and texts, shorts, doubles and dates side by
// side, so that damage also reaches records without a primary key and fields of varying length.
void makePool(TableEngine& maker, const std::string& path) {
    ASSERT_EQ(maker.TableCreate(path, 6, enginetest::poolNames, enginetest::poolTypes), status::Ok);
    TableHandle table = 0;
    RecordHandle record = 0;
    ASSERT_EQ(maker.TableOpen(path, table, 0, 0), status::Ok);
    ASSERT_EQ(maker.RecBufOpen(table, record), status::Ok);
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(maker.RecBufEmpty(record), status::Ok);
        // The text grows from 1 to 19 characters and then starts again at 1: i = 18 gives 19
        // letters S, i = 19 a single T.
        ASSERT_EQ(maker.PutAlpha(record, 1,
                                 std::string(static_cast<std::size_t>(1 + i % 19),
                                             static_cast<char>('A' + i % 26))),
                  status::Ok);
        // Shorts run from -900 to 2000 and doubles from -10.0 to 62.5, so negative values and zero
        // are stored as well.
        ASSERT_EQ(maker.PutShort(record, 2, static_cast<std::int16_t>(i * 100 - 900)), status::Ok);
        ASSERT_EQ(maker.PutDouble(record, 3, i * 2.5 - 10.0), status::Ok);
        // Field 4 is left unset on every third record, ten of the thirty, which relies on the
        // buffer having been emptied above.
        if (i % 3 != 0) {
            ASSERT_EQ(maker.PutAlpha(record, 4, "Kind" + std::to_string(i)), status::Ok);
        }
        // Every fourth record gets the date 0; the others lie between 730001 and 730029.
        ASSERT_EQ(maker.PutDate(record, 5, i % 4 == 0 ? 0 : 730000 + i), status::Ok);
        ASSERT_EQ(maker.PutAlpha(record, 6, "note " + std::to_string(i * i)), status::Ok);
        ASSERT_EQ(maker.RecAppend(table, record), status::Ok);
    }
    ASSERT_EQ(maker.TableClose(table), status::Ok);
    // This has to agree with the page size listed beside makePool, because the damage is aimed by
    // page.
    usePageSize(path, 1024);
}

// One damaged file held in memory: the label shown when its case fails, and the whole content to
// write to disk.
struct Damaged {
    std::string what;
    std::string bytes;
};

// Damages up to count bytes in the half-open range from from to to, which must not be empty. Two
// draws may land on the same byte. The right side of the assignment is evaluated first since
// C++17, so the new byte is drawn before its position whatever the compiler.
void flip(std::string& bytes, std::size_t from, std::size_t to, int count, Random& random) {
    for (int i = 0; i < count; ++i)
        bytes[from + random.below(to - from)] ^= random.nonZeroByte();
}

// Header fields SQLite reads before any page, set to values it does not expect.
struct HeaderDamage {
    const char* what;
    // Counted from 0 at the start of the file; SQLite's header takes up the first 100 bytes.
    std::size_t offset;
    std::string bytes;
};

// SQLite stores these numbers with the high byte first: 03 E8 at offset 16 reads as a page size of
// 1000, and 7F FF FF FF at offset 28 as 2147483647 pages.
const HeaderDamage headerDamages[] = {
    {"page size not a power of two", 16, std::string("\x03\xE8", 2)},
    {"marked write-ahead", 18, std::string("\x02\x02", 2)},
    {"write version unknown", 18, "\x03"},
    {"read version unknown", 19, "\x03"},
    {"all of every page reserved", 20, "\xFF"},
    {"payload fractions changed", 21, "\x20\x40\x40"},
    {"page count past the end", 28, "\x7F\xFF\xFF\xFF"},
    {"freelist trunk past the end", 32, "\x7F\xFF\xFF\xFF"},
    {"freelist count past the end", 36, "\x7F\xFF\xFF\xFF"},
    {"schema format unknown", 47, "\xFE"},
    {"largest root page set", 52, "\x00\x00\x00\x09"},
    {"text encoding unknown", 59, "\x09"},
    {"incremental vacuum set", 64, "\x00\x00\x00\x01"},
};

// Makes the copies in a fixed order: set header fields, flips in the header, in the rest of page 1
// and in later pages, truncations, zeroed pages and swapped pages. The content must be a whole
// number of pages and at least two of them, or the draws over pages - 1 would divide by zero.
std::vector<Damaged> damagedCopies(const std::string& good, std::size_t pageSize, Random& random) {
    const std::size_t pages = good.size() / pageSize;
    std::vector<Damaged> copies;
    const auto add = [&](std::string what, std::string bytes) {
        copies.push_back({std::move(what), std::move(bytes)});
    };
    for (const HeaderDamage& damage : headerDamages) {
        std::string bytes = good;
        // As many bytes go out as come in, so the file keeps its length and everything behind the
        // field stays at its offset.
        bytes.replace(damage.offset, damage.bytes.size(), damage.bytes);
        add(damage.what, std::move(bytes));
    }
    for (int i = 0; i < 60; ++i) {
        std::string bytes = good;
        // One to three flips, all inside the 100 bytes of the header.
        flip(bytes, 0, 100, 1 + i % 3, random);
        add("header flip " + std::to_string(i), std::move(bytes));
    }
    for (int i = 0; i < 50; ++i) {
        std::string bytes = good;
        // Page 1 carries the schema table behind the header, so starting at 100 damages table
        // definitions and leaves the header whole.
        flip(bytes, 100, pageSize, 1 + i % 4, random);
        add("schema page flip " + std::to_string(i), std::move(bytes));
    }
    for (int i = 0; i < 90; ++i) {
        std::string bytes = good;
        // Zero-based and drawn from 1 to pages - 1, which leaves out page 1, already covered
        // above. The label adds 1 because SQLite counts pages from 1.
        const std::size_t page = 1 + random.below(pages - 1);
        flip(bytes, page * pageSize, (page + 1) * pageSize, 1 + i % 8, random);
        add("page " + std::to_string(page + 1) + " flip " + std::to_string(i), std::move(bytes));
    }
    // These sit at the edges of what SQLite reads first: the 16-byte signature, the 100-byte
    // header, and a file that lacks just its last byte.
    std::vector<std::size_t> lengths = {0, 1, 15, 16, 99, 100, 101, good.size() - 1};
    // Each later page gives two cuts: one on its boundary, which leaves whole pages, and one
    // inside it. With pages of 512 bytes, page = 2 gives 1024 and a length from 1025 to 1535.
    for (std::size_t page = 1; page < pages; ++page) {
        lengths.push_back(page * pageSize);
        lengths.push_back(page * pageSize + 1 + random.below(pageSize - 1));
    }
    for (int i = 0; i < 20; ++i)
        lengths.push_back(random.below(good.size()));
    // All the lengths are below the full size, so each of these copies has lost at least one byte.
    for (const std::size_t length : lengths)
        add("truncated to " + std::to_string(length), good.substr(0, length));
    // Page 1 is included here, and zeroing it wipes the header together with the schema.
    for (std::size_t page = 0; page < pages; ++page) {
        std::string bytes = good;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * pageSize), pageSize, '\0');
        add("page " + std::to_string(page + 1) + " zeroed", std::move(bytes));
    }
    for (int i = 0; i < 30; ++i) {
        const std::size_t first = random.below(pages);
        // The step from first is 1 to pages - 1, so the two pages differ after wrapping. With 10
        // pages, first = 8 and a draw of 4 give 13 % 10 = 3.
        const std::size_t second = (first + 1 + random.below(pages - 1)) % pages;
        std::string bytes = good;
        // The pages trade places whole, so each stays well formed in itself while the page numbers
        // that point to them now lead to the wrong content.
        std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(first * pageSize),
                         bytes.begin() + static_cast<std::ptrdiff_t>((first + 1) * pageSize),
                         bytes.begin() + static_cast<std::ptrdiff_t>(second * pageSize));
        add("pages " + std::to_string(first + 1) + " and " + std::to_string(second + 1) +
                " swapped",
            std::move(bytes));
    }
    return copies;
}

// Reads every field of the record in the buffer, whatever the file says its fields are: each
// field must read through exactly one getter, and the first number past the last through none.
void readEveryField(TableEngine& engine, RecordHandle record) {
    for (int field = 1; field <= 256; ++field) {
        // Declared inside the loop so that a text read from one field is not checked again under
        // the next.
        std::int16_t shortValue = 0;
        double number = 0;
        std::string text;
        EngineDate day = 0;
        // All four getters are tried on each field, since the caller does not know the types that
        // a damaged file may claim.
        const EngineStatus statuses[] = {
            engine.GetShort(record, field, shortValue), engine.GetDouble(record, field, number),
            engine.GetAlpha(record, field, 256, text), engine.GetDate(record, field, day)};
        const auto count = [&](EngineStatus wanted) {
            return std::count(std::begin(statuses), std::end(statuses), wanted);
        };
        // The only good way out: a number that all four getters reject as no field. A table of 255
        // fields gets here at 256.
        if (count(status::InvalidFieldHandle) == 4)
            return;
        // One Ok and three mismatches account for all four answers, so any other status fails one
        // of the two checks. Blank fields are held to this too: they must read as Ok through the
        // getter of their type.
        EXPECT_EQ(count(status::Ok), 1) << "field " << field;
        EXPECT_EQ(count(status::DataTypeMismatch), 3) << "field " << field;
        EXPECT_LE(text.size(), 255u);
        EXPECT_EQ(text.find('\0'), std::string::npos);
    }
    // Reached when all 256 numbers were taken for fields.
    ADD_FAILURE() << "more than 255 fields";
}

// Walks an open table the way a listing does and closes it.
void walkAndClose(TableEngine& engine, TableHandle table) {
    RecordHandle record = 0;
    ASSERT_EQ(engine.RecBufOpen(table, record), status::Ok);
    std::int32_t count = 0;
    ASSERT_EQ(engine.RecordCount(table, count), status::Ok);
    std::int32_t seen = 0;
    EngineStatus step = engine.RecFirst(table);
    // The bound on seen ends the walk even if damaged links make the records go round in a circle.
    // With a count of 48 it stops after 49 records at the latest, and the comparison of seen with
    // count then fails.
    for (; step == status::Ok && seen <= count; step = engine.RecNext(table)) {
        ASSERT_EQ(engine.RecGet(table, record), status::Ok);
        readEveryField(engine, record);
        ++seen;
    }
    // With no records RecFirst itself must say EmptyTable and RecNext is not called; otherwise
    // RecNext must say EndOfTable after the last record.
    EXPECT_EQ(step, count == 0 ? status::EmptyTable : status::EndOfTable);
    EXPECT_EQ(seen, count);
    EXPECT_EQ(engine.TableClose(table), status::Ok);
}

enum class Access { Writable, ReadOnly };

// Opens a file that may be anything; the file must come out as it went in, with no side file.
// A read-only file takes another path through the engine: a read-only connection, and a file
// of the first layout read as it stands rather than converted.
EngineStatus openWalkAndClose(TableEngine& engine, const TempFolder& place, const std::string& name,
                              const std::string& bytes, Access access = Access::Writable) {
    const std::string path = place / (name + ".db");
    // The file is written afresh for each call, so one case cannot inherit changes from another.
    WriteFile(path, bytes);
    // The write permission is taken away after the content is written, since a read-only file
    // could not be filled.
    if (access == Access::ReadOnly)
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    TableHandle table = 0;
    const EngineStatus opened = engine.TableOpen(path, table, 0, 0);
    // A file that opens must then walk without an error, so TableOpen itself has to find the
    // damage; a status that first appears while reading fails the test.
    if (opened == status::Ok)
        walkAndClose(engine, table);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files in full.
    EXPECT_TRUE(FileText(path) == bytes);
    // The folder must hold this file and nothing else, so a journal, a log or a shared-memory file
    // left behind is caught. Callers must clear away other files first.
    EXPECT_EQ(place.entries(), std::vector<std::string>{name + ".db"});
    // Clears the folder for the next call and lets the same name be written again after a
    // read-only run.
    std::filesystem::remove(path);
    return opened;
}

struct Original {
    const char* what;
    void (*make)(TableEngine& maker, const std::string& path);
    // Must be the page size that make gives the file; damagedCopies uses it to find where pages
    // begin.
    std::size_t pageSize;
};

TEST(BrokenFiles, DamagedCopiesOfSoundTablesGiveAStatusAndStayAsTheyWere) {
    const Original originals[] = {{"lottery", makeLottery, 512}, {"pool", makePool, 1024}};
    // One generator runs through both tables, so the damage to the second depends on the draws
    // made for the first.
    Random random(20240601);
    for (const Original& original : originals) {
        SCOPED_TRACE(original.what);
        TempFolder place;
        // One engine serves all the copies of a table, so anything that a refused file leaves
        // behind in it can show up in later cases.
        TableEngine engine;
        ASSERT_EQ(engine.EngineInit("DKP", 2), status::Ok);
        const std::string sound = place / "SOUND.db";
        original.make(engine, sound);
        // An ASSERT that failed inside make has returned from make only; without this check the
        // test would go on with a half-built table.
        if (::testing::Test::HasFatalFailure())
            return;
        const std::string good = FileText(sound);
        // Removed before the first walk, whose folder check allows just the file under test.
        std::filesystem::remove(sound);
        ASSERT_EQ(good.size() % original.pageSize, 0u);
        // The undamaged bytes must pass first, or a refusal further down would say nothing about
        // the damage.
        ASSERT_EQ(openWalkAndClose(engine, place, "SOUND", good), status::Ok);

        int refused = 0;
        const std::vector<Damaged> copies = damagedCopies(good, original.pageSize, random);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            SCOPED_TRACE(copies[i].what);
            const std::string name = "CASE" + std::to_string(i);
            const EngineStatus opened = openWalkAndClose(engine, place, name, copies[i].bytes);
            // Damage is told as damage: never as a system fault, a lock or a missing file.
            EXPECT_THAT(opened,
                        ::testing::AnyOf(status::Ok, status::TableCorrupted,
                                         status::PrimaryIndexCorrupted,
                                         status::TableStructuresDifferent, status::UnknownVersion));
            // The first call removed its file, so the name is free again. Both ways of opening
            // must come to the same status for the same bytes.
            EXPECT_EQ(openWalkAndClose(engine, place, name, copies[i].bytes, Access::ReadOnly),
                      opened)
                << "read-only";
            if (opened != status::Ok)
                ++refused;
        }
        // Most damage must be seen; a flip in a text or number can leave a sound file.
        EXPECT_GT(refused, static_cast<int>(copies.size()) / 2);
        // A refused file leaks no handle: the sound file still opens.
        EXPECT_EQ(openWalkAndClose(engine, place, "SOUND", good), status::Ok);
    }
}

// Read as it stands, with a folder name that means something in a URI.
TEST(BrokenFiles, ReadOnlyFileMarkedWriteAheadWithoutLogOpensWithoutSideFiles) {
    TempFolder place;
    // In a URI a question mark starts the parameters, a hash sign the fragment and a percent sign
    // an escape. A path put into one without escaping would be cut short or misread.
    const std::string folder = place / "50% off?#1";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = folder + "/PICK6.db";
    TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), status::Ok);
    makeLottery(engine, path);
    std::string bytes = FileText(path);
    // Bytes 18 and 19 are the write and read versions, and 2 in both marks a database as
    // write-ahead. No log file is made to go with it.
    bytes.replace(18, 2, "\x02\x02");
    WriteFile(path, bytes);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);

    TableHandle table = 0;
    ASSERT_EQ(engine.TableOpen(path, table, 0, 0), status::Ok);
    std::int32_t count = 0;
    // walkAndClose compares the engine only with its own count, so the 48 records that makeLottery
    // appended are checked here.
    EXPECT_EQ(engine.RecordCount(table, count), status::Ok);
    EXPECT_EQ(count, 48);
    walkAndClose(engine, table);
    EXPECT_TRUE(FileText(path) == bytes);
    // Counts the folder's entries; a log or shared-memory file beside the table would make it more
    // than 1.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

// A file of ours as SQLite sees it: the description, the records table and its rows as given.
struct Inconsistent {
    // The members point to text they do not own, and that text must last until the file has been
    // made. fields, table and rows are spliced into the SQL as VALUES lists, so they carry their
    // own brackets and quotes.
    const char* what;
    const char* fields;  // rows of dkp_fields
    const char* table;   // rows of dkp_table
    const char* records; // the records table after "CREATE TABLE records", or none
    const char* rows;    // its rows
    EngineStatus expected;
};

// Writes the file through plain SQL and past the engine, so it can hold what the engine would not
// write. Version 1 stands for the first layout, whose records table has another name.
void makeInconsistent(const std::string& path, const Inconsistent& c, int version = 2) {
    std::string sql = "PRAGMA application_id=" + std::to_string(detail::applicationId) +
                      "; PRAGMA user_version=" + std::to_string(version) +
                      ";"
                      "CREATE TABLE dkp_fields(number INTEGER PRIMARY KEY, name TEXT, type TEXT);"
                      "CREATE TABLE dkp_table(key_field_count INTEGER);";
    const char* recordsName = version == 1 ? "dkp_records" : "records";
    // A null pointer leaves the records table out. The rows must then be empty too, because the
    // INSERT would have no table to go to.
    if (c.records)
        sql += std::string("CREATE TABLE ") + recordsName + c.records + ";";
    // An empty string skips the INSERT and leaves the table there without rows, which is how the
    // cases with no fields and no key_field_count are made.
    if (*c.fields)
        sql += std::string("INSERT INTO dkp_fields VALUES ") + c.fields + ";";
    if (*c.table)
        sql += std::string("INSERT INTO dkp_table VALUES ") + c.table + ";";
    if (*c.rows)
        sql += std::string("INSERT INTO ") + recordsName + " VALUES " + c.rows + ";";
    runSql(path, sql);
}

// Two fields, a date key and a short, and the table they make.
constexpr const char* twoFields = "(1,'Drawdate','D'),(2,'N1','S')";
// For the two fields above this is the form that opens: quoted names in field order, the key as
// primary key, STRICT and WITHOUT ROWID. The cases below vary one of these at a time.
constexpr const char* twoFieldsTable =
    R"(("Drawdate" INTEGER, "N1" INTEGER, PRIMARY KEY("Drawdate")) STRICT, WITHOUT ROWID)";
constexpr const char* soundRow = "(728000, 7)";
// A3 holds three characters at most, so 'ABCD' is the shortest text that is too long for it.
constexpr const char* nameField = "(1,'Name','A3')";
constexpr const char* nameTable = R"(("Name" TEXT) STRICT)";
constexpr const char* amountField = "(1,'Amount','N')";
constexpr const char* amountTable = R"(("Amount" REAL) STRICT)";

// The first cases must open, which ties the refusals to what each later case changes. Some values
// are picked to look right once cut down: 4294967297 is 2^32 + 1 and would turn into 1 in 32 bits.
// 9e999 overflows to infinity when SQLite reads it.
TEST(BrokenFiles, OurFilesWithDescriptionsOrRecordsThatDisagreeGiveAStatus) {
    const Inconsistent cases[] = {
        {"sound, as a control", twoFields, "(1)", twoFieldsTable, soundRow, status::Ok},
        {"type codes in lower case", "(1,'Drawdate','d'),(2,'N1','s')", "(1)", twoFieldsTable,
         soundRow, status::Ok},
        {"blanks, as a key column and the others store them", twoFields, "(1)", twoFieldsTable,
         "(0, NULL)", status::Ok},
        {"an empty text, read as a blank", nameField, "(0)", nameTable, "('')", status::Ok},
        // Values of the right SQL type that do not fit the field.
        {"a short too big for 16 bits", twoFields, "(1)", twoFieldsTable, "(728000, 70000)",
         status::TableCorrupted},
        {"a negative date", twoFields, "(1)", twoFieldsTable, "(-1, 7)", status::TableCorrupted},
        {"a date past the year 9999", twoFields, "(1)", twoFieldsTable, "(4000000, 7)",
         status::TableCorrupted},
        {"a date past 32 bits", twoFields, "(1)", twoFieldsTable, "(4294967297, 7)",
         status::TableCorrupted},
        {"a text longer than its field", nameField, "(0)", nameTable, "('ABCD')",
         status::TableCorrupted},
        {"a text with a NUL", nameField, "(0)", nameTable, "(CAST(X'410042' AS TEXT))",
         status::TableCorrupted},
        {"a number that is infinite", amountField, "(0)", amountTable, "(9e999)",
         status::TableCorrupted},
        // A records table other than the one the description makes.
        {"no records table", twoFields, "(1)", nullptr, "", status::TableCorrupted},
        {"a column of another type", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" REAL, PRIMARY KEY("Drawdate")) STRICT, WITHOUT ROWID)", "",
         status::TableCorrupted},
        {"a column missing", twoFields, "(1)",
         R"(("Drawdate" INTEGER, PRIMARY KEY("Drawdate")) STRICT, WITHOUT ROWID)", "",
         status::TableCorrupted},
        {"a column too many", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" INTEGER, "N2" INTEGER, PRIMARY KEY("Drawdate")) STRICT,)"
         R"( WITHOUT ROWID)",
         "", status::TableCorrupted},
        {"the columns in another order", twoFields, "(1)",
         R"(("N1" INTEGER, "Drawdate" INTEGER, PRIMARY KEY("Drawdate")) STRICT, WITHOUT ROWID)", "",
         status::TableCorrupted},
        {"a column named in another case", twoFields, "(1)",
         R"(("drawdate" INTEGER, "N1" INTEGER, PRIMARY KEY("drawdate")) STRICT, WITHOUT ROWID)", "",
         status::TableCorrupted},
        {"no primary key", twoFields, "(1)", R"(("Drawdate" INTEGER, "N1" INTEGER) STRICT)", "",
         status::TableCorrupted},
        {"the primary key on another field", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" INTEGER, PRIMARY KEY("N1")) STRICT, WITHOUT ROWID)", "",
         status::TableCorrupted},
        {"a primary key for an unkeyed description", twoFields, "(0)", twoFieldsTable, "",
         status::TableCorrupted},
        {"keyed with row ids", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" INTEGER, PRIMARY KEY("Drawdate")) STRICT)", "",
         status::TableCorrupted},
        {"not strict", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" INTEGER, PRIMARY KEY("Drawdate")) WITHOUT ROWID)", "",
         status::TableCorrupted},
        {"a default added", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" INTEGER DEFAULT 5, PRIMARY KEY("Drawdate")) STRICT,)"
         R"( WITHOUT ROWID)",
         "", status::TableCorrupted},
        {"a generated column added", twoFields, "(1)",
         R"(("Drawdate" INTEGER, "N1" INTEGER, "x" INTEGER AS ("N1" * 2), PRIMARY)"
         R"( KEY("Drawdate")) STRICT, WITHOUT ROWID)",
         "", status::TableCorrupted},
        // Descriptions that do not hold; the records table is not looked at then.
        {"a type code that does not parse", "(1,'Drawdate','D'),(2,'N1','X')", "(1)",
         twoFieldsTable, "", status::TableCorrupted},
        {"an alphanumeric of size 0", "(1,'Name','A0')", "(0)", nameTable, "",
         status::TableCorrupted},
        {"an alphanumeric of size 256", "(1,'Name','A256')", "(0)", nameTable, "",
         status::TableCorrupted},
        {"an alphanumeric of negative size", "(1,'Name','A-5')", "(0)", nameTable, "",
         status::TableCorrupted},
        {"an alphanumeric of a huge size", "(1,'Name','A99999999999999999999')", "(0)", nameTable,
         "", status::TableCorrupted},
        {"an empty type code", "(1,'Name','')", "(0)", nameTable, "", status::TableCorrupted},
        {"a type code that is NULL", "(1,'Name',NULL)", "(0)", nameTable, "",
         status::TableCorrupted},
        {"a type code that is a number", "(1,'Name',19)", "(0)", nameTable, "",
         status::TableCorrupted},
        {"a field name that is NULL", "(1,NULL,'S')", "(0)", nameTable, "", status::TableCorrupted},
        {"no fields", "", "(0)", nameTable, "", status::TableCorrupted},
        {"field numbers that skip one", "(1,'Drawdate','D'),(3,'N1','S')", "(1)", twoFieldsTable,
         "", status::TableCorrupted},
        {"field numbers from 0", "(0,'Drawdate','D'),(1,'N1','S')", "(1)", twoFieldsTable, "",
         status::TableCorrupted},
        {"a negative field number", "(-1,'Drawdate','D'),(1,'N1','S')", "(1)", twoFieldsTable, "",
         status::TableCorrupted},
        {"an unkeyed table whose fields hide its row id",
         "(1,'rowid','S'),(2,'_rowid_','S'),(3,'oid','S')", "(0)",
         R"(("rowid" INTEGER, "_rowid_" INTEGER, "oid" INTEGER) STRICT)", "",
         status::TableCorrupted},
        {"key_field_count larger than the field count", twoFields, "(3)", twoFieldsTable, soundRow,
         status::TableCorrupted},
        {"a negative key_field_count", twoFields, "(-1)", twoFieldsTable, soundRow,
         status::TableCorrupted},
        {"a huge key_field_count", twoFields, "(9223372036854775807)", twoFieldsTable, soundRow,
         status::TableCorrupted},
        {"a key_field_count that wraps to 1 in 32 bits", twoFields, "(4294967297)", twoFieldsTable,
         soundRow, status::TableCorrupted},
        {"a key_field_count that is text", twoFields, "('one')", twoFieldsTable, soundRow,
         status::TableCorrupted},
        {"a key_field_count that is a fraction", twoFields, "(1.5)", twoFieldsTable, soundRow,
         status::TableCorrupted},
        {"a key_field_count that is NULL", twoFields, "(NULL)", twoFieldsTable, soundRow,
         status::TableCorrupted},
        {"no key_field_count", twoFields, "", twoFieldsTable, soundRow, status::TableCorrupted},
        {"two key_field_counts", twoFields, "(1),(0)", twoFieldsTable, soundRow,
         status::TableCorrupted},
    };
    TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), status::Ok);
    for (const Inconsistent& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so the check for side files sees that case alone.
        TempFolder place;
        const std::string path = place / "ODD.db";
        makeInconsistent(path, c);
        // The content is read back first and then written again under the same name. The name
        // passed must match the file just made, or the folder would hold two files.
        EXPECT_EQ(openWalkAndClose(engine, place, "ODD", FileText(path)), c.expected);
    }
}

// Values of another SQL type, written past STRICT by a tool that edited the schema: the file
// must be refused, whether by the damage check or by the reading.
TEST(BrokenFiles, ValuesOfAnotherTypePlantedPastStrictAreCorrupted) {
    const struct {
        const char* what;
        const char* row;
    } cases[] = {
        {"a text in a date", "('x', 7, 1.5, 'abc')"},
        {"a text in a short", "(728000, 'x', 1.5, 'abc')"},
        {"a fraction in a short", "(728000, 1.5, 1.5, 'abc')"},
        {"a text in a number", "(728000, 7, 'x', 'abc')"},
        {"a blob in a text", "(728000, 7, 1.5, X'00')"},
    };
    // Used both to create the table and to rewrite its definition, so the two differ in nothing
    // but the word STRICT.
    const char* columns =
        R"(("Drawdate" INTEGER, "N1" INTEGER, "Amount" REAL, "Name" TEXT, PRIMARY KEY("Drawdate")))";
    TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), status::Ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder place;
        const std::string path = place / "TYPED.db";
        // The table is first made without STRICT, which lets SQLite keep a value that does not
        // convert to the column's type. WITHOUT ROWID matters too: an INTEGER primary key in a
        // table with row ids would refuse the text 'x'. The temporary string behind c_str() lasts
        // until this call has returned.
        makeInconsistent(path, {c.what,
                                "(1,'Drawdate','D'),(2,'N1','S'),(3,'Amount','N'),"
                                "(4,'Name','A9')",
                                "(1)", (std::string(columns) + " WITHOUT ROWID").c_str(), c.row,
                                status::TableCorrupted});
        // Changes the definition's text and leaves the stored rows untouched, so the table now
        // claims a strictness its row breaks. The columns contain no single quotes, so they fit
        // inside the SQL literal as they are.
        runSql(path, std::string("PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = "
                                 "'CREATE TABLE records") +
                         columns + " STRICT, WITHOUT ROWID' WHERE name = 'records';");
        EXPECT_EQ(openWalkAndClose(engine, place, "TYPED", FileText(path)), status::TableCorrupted);
    }
}

// The first layout's records are blobs decoded field by field: each way a blob can disagree
// with its description is refused, whether the file is to be converted or read as it stands,
// and the file stays as it was.
TEST(BrokenFiles, FirstLayoutRecordsThatDisagreeWithTheirFieldsGiveAStatus) {
    // A sound record of the two fields is X'01xxxxxxxx01yyyyyyyy'.
    const Inconsistent cases[] = {
        {"sound, as a control", twoFields, "(1)", "(record BLOB)", "(X'01A0200B000107000000')",
         status::Ok},
        {"a record with one field too few", twoFields, "(1)", "(record BLOB)", "(X'01A0200B00')",
         status::TableCorrupted},
        {"a record with one field too many", twoFields, "(1)", "(record BLOB)",
         "(X'01A0200B0001070000000107000000')", status::TableCorrupted},
        {"an empty record", twoFields, "(1)", "(record BLOB)", "(X'')", status::TableCorrupted},
        {"a record that is NULL", twoFields, "(1)", "(record BLOB)", "(NULL)",
         status::TableCorrupted},
        {"a record stored as text", twoFields, "(1)", "(record BLOB)", "('record')",
         status::TableCorrupted},
        {"a record stored as a number", twoFields, "(1)", "(record BLOB)", "(42)",
         status::TableCorrupted},
        {"a record with an unknown tag", twoFields, "(1)", "(record BLOB)",
         "(X'01A0200B000907000000')", status::TableCorrupted},
        {"a text where a short belongs", twoFields, "(1)", "(record BLOB)", "(X'01A0200B00030131')",
         status::TableCorrupted},
        {"a short too big for 16 bits", twoFields, "(1)", "(record BLOB)",
         "(X'01A0200B000170110100')", status::TableCorrupted},
        {"a text longer than its blob", "(1,'Name','A9')", "(0)", "(record BLOB)", "(X'03FF41')",
         status::TableCorrupted},
        {"a text longer than its field", nameField, "(0)", "(record BLOB)", "(X'030441424344')",
         status::TableCorrupted},
        {"an empty text, not a blank", nameField, "(0)", "(record BLOB)", "(X'0300')",
         status::TableCorrupted},
        {"a text with a NUL", nameField, "(0)", "(record BLOB)", "(X'0302410042')",
         status::TableCorrupted},
        {"a negative date", twoFields, "(1)", "(record BLOB)", "(X'01FFFFFFFF0107000000')",
         status::TableCorrupted},
        {"a date past the year 9999", twoFields, "(1)", "(record BLOB)",
         "(X'01FFFFFF7F0107000000')", status::TableCorrupted},
        {"a number that is NaN", amountField, "(0)", "(record BLOB)", "(X'02000000000000F87F')",
         status::TableCorrupted},
        {"a number that is infinite", amountField, "(0)", "(record BLOB)",
         "(X'02000000000000F07F')", status::TableCorrupted},
        {"a records table of two columns", twoFields, "(1)", "(record BLOB, extra)", "",
         status::TableCorrupted},
        {"a key twice", twoFields, "(1)", "(record BLOB)",
         "(X'01A0200B000107000000'),(X'01A0200B000108000000')", status::PrimaryIndexCorrupted},
        {"a blank key twice", twoFields, "(1)", "(record BLOB)",
         "(X'000107000000'),(X'000108000000')", status::PrimaryIndexCorrupted},
    };
    TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), status::Ok);
    // Numbers in these blobs have the low byte first: A0200B00 is 729248, and 70110100 is 70000,
    // past the 32767 a short can hold. The table has no primary key of its own, so SQLite lets a
    // repeated key in and the engine has to find it in the decoded records.
    for (const Inconsistent& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder place;
        const std::string path = place / "OLD.db";
        // Version 1 sets user_version and names the table dkp_records.
        makeInconsistent(path, c, 1);
        // Kept in a variable because the first walk removes the file and the second needs the same
        // content.
        const std::string bytes = FileText(path);
        EXPECT_EQ(openWalkAndClose(engine, place, "OLD", bytes, Access::ReadOnly), c.expected);
        // A sound file would be converted, which the walk's checks do not allow for.
        if (c.expected != status::Ok) {
            // A conversion that meets a bad record must leave the file byte for byte as it was,
            // which the walk's comparison checks.
            EXPECT_EQ(openWalkAndClose(engine, place, "OLD", bytes), c.expected) << "writable";
        }
    }
}

// More fields than a table can have: 256 of them.
TEST(BrokenFiles, OurFileWithTooManyFieldsIsCorrupted) {
    std::string fields;
    // Makes (1,'F1','S'),(2,'F2','S') and so on, with a comma before each group but the first. The
    // numbers run without a gap and the type is a plain short, so the count is what is wrong with
    // this description.
    for (int i = 1; i <= 256; ++i)
        fields += (i > 1 ? ",(" : "(") + std::to_string(i) + ",'F" + std::to_string(i) + "','S')";
    TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), status::Ok);
    TempFolder place;
    const std::string path = place / "WIDE.db";
    // fields outlives the call, so the pointer taken from it stays valid while the SQL is put
    // together.
    makeInconsistent(path,
                     {"256 fields", fields.c_str(), "(0)", nameTable, "", status::TableCorrupted});
    EXPECT_EQ(openWalkAndClose(engine, place, "WIDE", FileText(path)), status::TableCorrupted);
}

} // namespace
