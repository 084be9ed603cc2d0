#pragma once

#include "FieldTypes.h"
#include "RecordStore.h"
#include "SqliteSupport.h"

#include <cstddef>

struct sqlite3;
struct sqlite3_stmt;

// Records between the image and the rows of the records table.
namespace engine::detail {

// Binds fields [first, last) of a record to parameters from `parameter` on: a blank as NULL,
// except in a key field (one of the first `keyFields`), which stores it as 0 or ''. The texts
// stay in the record, which must outlive the statement's step. Gives an SQLite code.
int bindFields(sqlite3_stmt* statement, int parameter, const RecordLayout& layout, int keyFields,
               const unsigned char* record, std::size_t first, std::size_t last);

// Reads the records table in visiting order, each value checked to fit its field, a part at a
// time: an open in steps answers input between the parts.
class RowReader {
public:
    // `expected` records make room for that many at once.
    RowReader(sqlite3* connection, const TableDescription& description, const RecordLayout& layout,
              RecordStore& records, std::size_t expected);
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Appends up to `most` more records; `finished` once the last was read and the order of
    // the keys proved.
    EngineStatus read(std::size_t most, bool& finished);

private:
    Statement m_statement;
    const RecordLayout& m_layout;
    RecordStore& m_records;
    int m_keyFields;
};

// Sorts into key order; false when two records have the same key.
bool sortByKey(RecordStore& records, const RecordLayout& layout, int keyFields);

} // namespace engine::detail
