// The file as any SQLite tool sees it: one table of records, one column per field.
#include "EngineTestSupport.h"
#include "EngineTypes.h"

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace engine;
using enginetest::EngineTest;
using enginetest::sqlRows;

namespace {

// The blank date 0 is appended last and must come out first, as it is the smallest key.
TEST_F(EngineTest, SqliteItselfKeepsTheRowsInKeyOrder) {
    const std::string name = folder / "LOTTO";
    createLottery(name);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    // Years as typed: 0, 26, 93 and 1993 are four different years.
    const EngineDate scrambled[] = {date(6, 15, 1993), date(1, 1, 93),   date(3, 1, 26),
                                    date(12, 31, 0),   date(1, 1, 0),    date(7, 4, 26),
                                    date(2, 2, 1993),  date(12, 25, 93), 0};
    for (const EngineDate day : scrambled)
        ASSERT_EQ(appendDrawing(table, record, day, 1), status::Ok);
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    std::vector<EngineDate> sorted(std::begin(scrambled), std::end(scrambled));
    // Sorted as numbers before they become text; as text, 10 would come before 9.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected;
    for (const EngineDate day : sorted)
        expected.push_back(std::to_string(day));
    // No ORDER BY: the order is the table's own.
    EXPECT_EQ(sqlRows(name + ".db", "SELECT Drawdate FROM records"), expected);
}

// A blank in a key column is stored as a value, since the key of a WITHOUT ROWID table allows no
// NULL; elsewhere NULL keeps a blank apart from a zero that was entered.
TEST_F(EngineTest, BlanksAreNullButInKeyColumns) {
    const std::string lottery = folder / "LOTTO";
    createLottery(lottery);
    const std::string pool = folder / "POOL";
    createPool(pool);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(lottery, table, record);
    ASSERT_EQ(appendDrawing(table, record, 0, 1), status::Ok); // the parameter record
    ASSERT_EQ(engine.TableClose(table), status::Ok);
    open(pool, table, record);
    // Nothing was put in the buffer, so the whole row is NULL; the pool has no key yet that would
    // forbid it.
    ASSERT_EQ(engine.RecAppend(table, record), status::Ok);
    ASSERT_EQ(engine.PutAlpha(record, 4, "Weekly"), status::Ok);
    // Entered zeros, which must come back as 0 and 0.0 and not as NULL.
    ASSERT_EQ(engine.PutShort(record, 2, 0), status::Ok);
    ASSERT_EQ(engine.PutDouble(record, 3, 0.0), status::Ok);
    ASSERT_EQ(engine.RecAppend(table, record), status::Ok);
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    EXPECT_EQ(sqlRows(lottery + ".db", "SELECT * FROM records"),
              std::vector<std::string>{"0|1|NULL|NULL|NULL|NULL|NULL|NULL"});
    EXPECT_EQ(sqlRows(pool + ".db", "SELECT * FROM records"),
              (std::vector<std::string>{"NULL|NULL|NULL|NULL|NULL|NULL",
                                        "NULL|0|0.0|'Weekly'|NULL|NULL"}));
}

// Day 1 is 1 January of the year 0, which julianday() puts at 1721059.5.
TEST_F(EngineTest, DayNumbersTurnIntoIsoDatesWithSqliteDateFunctions) {
    const std::string name = folder / "LOTTO";
    createLottery(name);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    // Kept in ascending order, because the query returns the rows by key and the expected list is
    // filled in this order. The set takes in 29 February of the years 0 and 2000, both leap years
    // by the 400-year rule.
    const struct {
        int month, day, year;
    } dates[] = {{1, 1, 0},  {2, 29, 0},    {7, 4, 26},    {12, 31, 26},
                 {1, 5, 93}, {6, 15, 1993}, {2, 29, 2000}, {12, 31, 9999}};
    std::vector<std::string> expected = {"NULL"}; // the blank date of the parameter record
    ASSERT_EQ(appendDrawing(table, record, 0, 0), status::Ok);
    for (const auto& d : dates) {
        ASSERT_EQ(appendDrawing(table, record, date(d.month, d.day, d.year), 1), status::Ok);
        int month = 0, day = 0, year = 0;
        // The expected text comes from the engine's own decoding, so engine and SQLite have to
        // agree on the calendar for each date.
        ASSERT_EQ(TableEngine::DateDecode(date(d.month, d.day, d.year), month, day, year),
                  status::Ok);
        char iso[16];
        std::snprintf(iso, sizeof iso, "'%04d-%02d-%02d'", year, month, day);
        expected.push_back(iso);
    }
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    const std::string path = name + ".db";
    // nullif turns the blank 0 into NULL, which date() passes on; otherwise it would show as the
    // day before 1 January of the year 0.
    EXPECT_EQ(sqlRows(path, "SELECT date(nullif(Drawdate, 0) + 1721058.5) FROM records"), expected);
    // And back: the day number of an ISO date.
    EXPECT_EQ(sqlRows(path, "SELECT count(*) FROM records "
                            "WHERE Drawdate = julianday('1993-06-15') - 1721058.5"),
              std::vector<std::string>{"1"});
    // The cast drops the .0 that a REAL would print; the year is 0026, as two-digit years stand as
    // typed.
    EXPECT_EQ(sqlRows(path, "SELECT CAST(julianday('0026-07-04') - 1721058.5 AS INTEGER)"),
              std::vector<std::string>{std::to_string(date(7, 4, 26))});
}

TEST_F(EngineTest, KeyAddTurnsATableWithRecordsIntoTheKeyedForm) {
    const std::string name = folder / "POOL";
    createPool(name);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    const struct {
        const char* name;
        // No value leaves the field blank, which as a key must become 0.
        std::optional<std::int16_t> amount;
    } rows[] = {{"b", 2}, {"", 5}, {"a", std::nullopt}, {"b", -3}, {"a", 1}};
    for (const auto& row : rows) {
        // Without this, a row without an amount would keep that of the row before: the third would
        // be stored as 5.
        ASSERT_EQ(engine.RecBufEmpty(record), status::Ok);
        ASSERT_EQ(engine.PutAlpha(record, 1, row.name), status::Ok);
        if (row.amount) {
            ASSERT_EQ(engine.PutShort(record, 2, *row.amount), status::Ok);
        }
        ASSERT_EQ(engine.PutAlpha(record, 6, "note"), status::Ok);
        ASSERT_EQ(engine.RecAppend(table, record), status::Ok);
    }
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    ASSERT_EQ(engine.KeyAdd(name, 2, {1, 2}, 0), status::Ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"POOL.db"});
    const std::string path = name + ".db";
    EXPECT_EQ(sqlRows(path, "SELECT sql FROM sqlite_schema WHERE name = 'records'"),
              std::vector<std::string>{
                  R"('CREATE TABLE records("Name" TEXT, "Amount" INTEGER, "Count" REAL, )"
                  R"("Kind" TEXT, "Date" INTEGER, "Note" TEXT, PRIMARY KEY("Name", "Amount")) )"
                  R"(STRICT, WITHOUT ROWID')"});
    // A blank text key is '' and sorts first; a blank short key is 0.
    const std::vector<std::string> keys = {"''|5", "'a'|0", "'a'|1", "'b'|-3", "'b'|2"};
    EXPECT_EQ(sqlRows(path, "SELECT Name, Amount FROM records"), keys);
    EXPECT_EQ(sqlRows(path, "SELECT count(*) FROM records WHERE Note = 'note'"),
              std::vector<std::string>{"5"});

    open(name, table, record);
    std::vector<std::string> visited;
    for (EngineStatus s = engine.RecFirst(table); s == status::Ok; s = engine.RecNext(table)) {
        std::string text;
        std::int16_t amount = 0;
        ASSERT_EQ(engine.RecGet(table, record), status::Ok);
        ASSERT_EQ(engine.GetAlpha(record, 1, 20, text), status::Ok);
        ASSERT_EQ(engine.GetShort(record, 2, amount), status::Ok);
        visited.push_back((text.empty() ? "''" : "'" + text + "'") + "|" + std::to_string(amount));
    }
    EXPECT_EQ(visited, keys);
    // The blank short of a key is the key 0.
    ASSERT_EQ(engine.RecBufEmpty(record), status::Ok);
    ASSERT_EQ(engine.PutAlpha(record, 1, "a"), status::Ok);
    // The search is for 'a' with a blank amount and finds the row 'a'|0; appending the same
    // record, blank or with an explicit 0, violates the key.
    EXPECT_EQ(engine.SearchKey(table, record, 2, 0), status::Ok);
    EXPECT_EQ(engine.RecAppend(table, record), status::KeyViolation);
    ASSERT_EQ(engine.PutShort(record, 2, 0), status::Ok);
    EXPECT_EQ(engine.RecAppend(table, record), status::KeyViolation);
}

// SQLite reaches an unkeyed table's rows by rowid, _rowid_ or oid unless a column takes the
// name; and any printable text is a field name.
TEST_F(EngineTest, FieldNamesOfEveryKindLeaveTheRowsReachable) {
    // Names are compared without regard to case, so _ROWID_ counts as well; with all three taken
    // no name would reach the rows.
    EXPECT_EQ(
        engine.TableCreate(folder / "HIDDEN", 3, {"rowid", "_ROWID_", "oid"}, {"S", "S", "S"}),
        status::InvalidFieldName);
    const std::string name = folder / "ODD";
    // _rowid_ stays free here. The third name holds quotes, a semicolon and a comment mark, which
    // break the SQL unless the name is quoted and its quotes doubled.
    ASSERT_EQ(engine.TableCreate(name, 3, {"rowid", "oid", "Say \"hi\"; --"}, {"S", "A5", "N"}),
              status::Ok);
    TableHandle table = 0;
    RecordHandle record = 0;
    open(name, table, record);
    for (std::int16_t i = 1; i <= 3; ++i) {
        ASSERT_EQ(engine.PutShort(record, 1, static_cast<std::int16_t>(10 * i)), status::Ok);
        ASSERT_EQ(engine.RecAppend(table, record), status::Ok);
    }
    ASSERT_EQ(engine.RecFirst(table), status::Ok);
    ASSERT_EQ(engine.RecDelete(table), status::Ok);
    // After the delete the table stands on the next record, 20, so this and the update below work
    // on that row.
    ASSERT_EQ(engine.RecGet(table, record), status::Ok);
    ASSERT_EQ(engine.PutAlpha(record, 2, "x\"'y"), status::Ok);
    ASSERT_EQ(engine.PutDouble(record, 3, 2.5), status::Ok);
    ASSERT_EQ(engine.RecUpdate(table, record), status::Ok);
    ASSERT_EQ(engine.TableClose(table), status::Ok);

    // Row ids are not renumbered: the deleted row was 1, and 2 and 3 stay. The columns named rowid
    // and oid hide those names, so _rowid_ is asked for.
    EXPECT_EQ(sqlRows(name + ".db", "SELECT _rowid_, * FROM records"),
              (std::vector<std::string>{"2|20|'x\"'y'|2.5", "3|30|NULL|NULL"}));
    open(name, table, record);
    std::int32_t count = 0;
    EXPECT_EQ(engine.RecordCount(table, count), status::Ok);
    EXPECT_EQ(count, 2);
}

} // namespace
