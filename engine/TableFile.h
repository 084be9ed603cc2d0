#pragma once

#include "EngineDiagnostics.h"
#include "FieldTypes.h"
#include "TableName.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

// One table's SQLite file: the description, the records, and the write-through of every
// change. Files stay in rollback-journal mode on disk, so a closed table is one plain file that
// opens read-only without side files; the first change switches the open file to write-ahead
// logging (exclusive locking keeps its index in memory, so no -shm file appears) and closing
// switches back, which checkpoints and removes the log.
class TableFile {
public:
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Makes a new file; refuses a name that is taken. A failed creation leaves no file behind.
    static EngineStatus create(const std::string& path, const TableDescription& description);

    // Checks a file that the probe found to be ours and reads it whole. Checking happens on a
    // read-only connection, so a file that fails is left as it was. `known` are the file's
    // records as they were closed a moment ago, the file unchanged since: they are taken over
    // instead of checking and reading the file once more.
    static EngineStatus open(const std::string& path, const FileProbe& probe,
                             std::vector<StoredRecord>* known, std::unique_ptr<TableFile>& file,
                             TableDescription& description, std::vector<StoredRecord>& records);

    bool readOnly() const { return m_readOnly; }
    // False after SQLite rolled an open transaction back on its own (disk full, I/O error).
    bool inTransaction() const;

    EngineStatus insert(const Record& values, std::int64_t& rowId);
    EngineStatus update(std::int64_t rowId, const Record& values);
    EngineStatus remove(std::int64_t rowId);
    EngineStatus writeKeyFieldCount(int keyFieldCount);

    EngineStatus begin();
    EngineStatus commit();
    EngineStatus rollback();

    EngineStatus querySettings(StorageSettings& settings);

private:
    TableFile(sqlite3* connection, bool readOnly);
    EngineStatus prepareWrites();
    EngineStatus ensureWriteAhead();

    sqlite3* m_connection;
    bool m_readOnly;
    bool m_writeAhead = false;
    std::string m_encoded; // reused, so an append allocates nothing
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_update = nullptr;
    sqlite3_stmt* m_remove = nullptr;
};

} // namespace engine::detail
