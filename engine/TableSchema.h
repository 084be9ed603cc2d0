#pragma once

#include "FieldTypes.h"

#include <string>
#include <string_view>

struct sqlite3;

// The SQL of a table file: the statements that make and change it, and the checks that tell a
// sound file of ours from any other.
namespace engine::detail {

// user_version: records as blobs in dkp_records, or one column per field in `records`.
inline constexpr int firstLayout = 1;
inline constexpr int columnLayout = 2;
// The column layout, for a table whose records a reader of columnLayout would misread (a
// lottery with an extra pool): such a reader refuses it as a newer version.
inline constexpr int extendedLayout = 3;

std::string quoteIdentifier(std::string_view name);

// Makes the records table of a description. Its text is also what a sound file holds for the
// table in sqlite_schema, which SQLite keeps as written.
std::string recordsTableSql(const TableDescription& description);

// Statements that read or write records; bindFields binds their values, fields in order
// and then the key fields or the row id that find the row.
std::string selectSql(const TableDescription& description);
std::string insertSql(const TableDescription& description);
// The same with the row id first, for records that keep their row ids.
std::string insertWithRowIdSql(const TableDescription& description);
std::string updateSql(const TableDescription& description);
std::string deleteSql(const TableDescription& description);

// Restructures the records of an unkeyed table into the keyed form of `keyed`, blank keys
// stored as key columns store them. The rows must hold no key twice.
std::string addKeySql(const TableDescription& keyed);

// Checks everything that tells a sound file of ours from any other before a record is read:
// the damage check, the id, the version, that only our tables are there, the description, and
// that the records table is exactly the one the description makes.
EngineStatus verifyFile(sqlite3* connection, int& version, TableDescription& description);

} // namespace engine::detail
