#pragma once

#include "TableEngine.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace enginetest {

using testsupport::TempFolder;

// A table file the tests keep in tests/engine/data.
inline std::string dataFile(const std::string& name) {
    return (std::filesystem::path(ENGINE_TEST_DATA) / name).string();
}

// The shortest text that reads back as the same number.
inline std::string shortest(double number) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, number).ptr};
}

// The rows a plain SQLite connection reads, each as its values joined by '|': NULL, whole
// numbers, REALs in their shortest form with ".0" when whole, and texts in single quotes.
inline std::vector<std::string> sqlRows(const std::string& path, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (column > 0)
                row += '|';
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL:
                row += "NULL";
                break;
            case SQLITE_INTEGER:
                row += std::to_string(sqlite3_column_int64(statement, column));
                break;
            case SQLITE_FLOAT: {
                const std::string number = shortest(sqlite3_column_double(statement, column));
                row += number.find_first_of(".e") == std::string::npos ? number + ".0" : number;
                break;
            }
            default:
                row += "'" +
                       std::string(
                           reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) +
                       "'";
            }
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}

inline void runSql(sqlite3* connection, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
}

inline void runSql(const std::string& path, const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    runSql(connection, sql);
    sqlite3_close(connection);
}

// The lottery layout: a date key and seven numbers.
inline const std::vector<std::string> lotteryNames = {"Drawdate", "N1", "N2", "N3",
                                                      "N4",       "N5", "N6", "N7"};
inline const std::vector<std::string> lotteryTypes = {"D", "S", "S", "S", "S", "S", "S", "S"};
// The pool layout: six positional fields, no key.
inline const std::vector<std::string> poolNames = {"Name", "Amount", "Count",
                                                   "Kind", "Date",   "Note"};
inline const std::vector<std::string> poolTypes = {"A19", "S", "N", "A9", "D", "A19"};

// A child that appends until it is killed dates drawing number n reportDateBase + n and
// writes n on a pipe once its append returned success.
inline constexpr engine::EngineDate reportDateBase = 700000;

// Reads the pipe to its end; `next` is the number after the last one reported.
inline void collectReports(int pipe, std::set<int>& reported, int& next) {
    int number = 0;
    while (::read(pipe, &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
        reported.insert(number);
        next = number + 1;
    }
}

// Checks that every append reported is on file, whatever else is.
inline void checkReportedOnFile(engine::TableEngine& engine, engine::TableHandle table,
                                engine::RecordHandle record, const std::set<int>& reported) {
    std::set<int> onFile;
    for (engine::EngineStatus s = engine.RecFirst(table); s == engine::status::Ok;
         s = engine.RecNext(table)) {
        engine::EngineDate stored = 0;
        ASSERT_EQ(engine.RecGet(table, record), engine::status::Ok);
        ASSERT_EQ(engine.GetDate(record, 1, stored), engine::status::Ok);
        onFile.insert(stored - reportDateBase);
    }
    for (const int number : reported)
        ASSERT_TRUE(onFile.contains(number)) << "reported append " << number << " was lost";
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(engine.EngineInit("DKP", 2), engine::status::Ok); }

    void createLottery(const std::string& name) {
        ASSERT_EQ(engine.TableCreateMode(0), engine::status::Ok);
        ASSERT_EQ(engine.TableCreate(name, 8, lotteryNames, lotteryTypes), engine::status::Ok);
        ASSERT_EQ(engine.KeyAdd(name, 1, {1}, 0), engine::status::Ok);
    }
    void createPool(const std::string& name) {
        ASSERT_EQ(engine.TableCreate(name, 6, poolNames, poolTypes), engine::status::Ok);
    }

    // Opens a table with one record buffer.
    void open(const std::string& name, engine::TableHandle& table, engine::RecordHandle& record) {
        ASSERT_EQ(engine.TableOpen(name, table, 0, 0), engine::status::Ok);
        ASSERT_EQ(engine.RecBufOpen(table, record), engine::status::Ok);
    }

    static engine::EngineDate date(int month, int day, int year) {
        engine::EngineDate value = 0;
        EXPECT_EQ(engine::TableEngine::DateEncode(month, day, year, value), engine::status::Ok);
        return value;
    }

    // Appends a drawing with the given date and first number.
    engine::EngineStatus appendDrawing(engine::TableHandle table, engine::RecordHandle record,
                                       engine::EngineDate drawDate, std::int16_t first) {
        EXPECT_EQ(engine.RecBufEmpty(record), engine::status::Ok);
        EXPECT_EQ(engine.PutDate(record, 1, drawDate), engine::status::Ok);
        EXPECT_EQ(engine.PutShort(record, 2, first), engine::status::Ok);
        return engine.RecAppend(table, record);
    }

    // The first numbers of all records in visiting order.
    std::vector<int> firstNumbers(engine::TableHandle table, engine::RecordHandle record) {
        std::vector<int> numbers;
        if (engine.RecFirst(table) != engine::status::Ok)
            return numbers;
        do {
            std::int16_t value = -1;
            EXPECT_EQ(engine.RecGet(table, record), engine::status::Ok);
            EXPECT_EQ(engine.GetShort(record, 2, value), engine::status::Ok);
            numbers.push_back(value);
        } while (engine.RecNext(table) == engine::status::Ok);
        return numbers;
    }

    int currentFirstNumber(engine::TableHandle table, engine::RecordHandle record) {
        std::int16_t value = -1;
        EXPECT_EQ(engine.RecGet(table, record), engine::status::Ok);
        EXPECT_EQ(engine.GetShort(record, 2, value), engine::status::Ok);
        return value;
    }

    TempFolder folder;
    engine::TableEngine engine;
};

} // namespace enginetest
