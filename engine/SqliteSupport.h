#pragma once

#include "EngineTypes.h"

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The few pieces of the SQLite API the table files are built from.
namespace engine::detail {

EngineStatus statusFromSqlite(int code);
// For a file the engine makes beside a table itself.
EngineStatus statusFromErrno(int error);
// SQLite gives a write refused by a full quota or a file size limit as an I/O error, where
// the errno of the file or the journal says that there was no more room. Asked before
// anything else is done on the connection.
EngineStatus withLackOfRoom(sqlite3* connection, EngineStatus failure);

// Runs SQL whose rows, if any, are not needed.
EngineStatus execute(sqlite3* connection, const std::string& sql);

// Statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    EngineStatus status() const { return m_status; }
    sqlite3_stmt* get() const { return m_statement; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    std::string text(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    EngineStatus m_status;
};

// Runs one prepared write whose values are bound (`bound` is the status of binding them) and
// resets it for the next.
EngineStatus runWrite(sqlite3_stmt* statement, int bound);

// Steps to the row the statement must give; no row at all means the file lacks what we wrote.
EngineStatus stepToRow(Statement& statement);

EngineStatus pragmaText(sqlite3* connection, const char* sql, std::string& value);
EngineStatus pragmaInteger(sqlite3* connection, const char* sql, std::int64_t& value);

// Opens a connection with the settings every table file uses; `flags` say how.
EngineStatus connect(const std::string& path, int flags, sqlite3*& connection);

// A read-only connection that takes the file as it stands: no locks, and no log or index made
// beside it.
EngineStatus connectImmutable(const std::string& path, sqlite3*& connection);

} // namespace engine::detail
