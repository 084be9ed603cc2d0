#pragma once

#include "FieldTypes.h"
#include "RecordStore.h"

#include <string>

struct sqlite3;

// Files of the first layout, which kept each record as one blob in dkp_records.
namespace engine::detail {

// Reads the records, each checked to fit its fields, in visiting order.
EngineStatus loadFirstLayout(sqlite3* connection, const TableDescription& description,
                             const RecordLayout& layout, RecordStore& records);

// Converts a sound file of the first layout, whose records were just read, to the column
// layout in one transaction. A byte copy of the file's pages lies beside it until the
// conversion has committed, as NAME.db.bak or, when that name is taken, NAME.db.bak.1 and on;
// a conversion that fails leaves the file as it was.
EngineStatus convertFirstLayout(sqlite3* connection, const std::string& path,
                                const TableDescription& description, const RecordLayout& layout,
                                const RecordStore& records);

} // namespace engine::detail
