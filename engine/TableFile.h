#pragma once

#include "EngineDiagnostics.h"
#include "FieldTypes.h"
#include "RecordStore.h"
#include "TableName.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

class RowReader;

// A file between the checks of its opening and the end of its reading; the connection is
// closed with it unless the opening ends in a TableFile.
struct OpeningFile {
    OpeningFile(std::string filePath, const FileProbe& fileProbe);
    ~OpeningFile();
    OpeningFile(const OpeningFile&) = delete;
    OpeningFile& operator=(const OpeningFile&) = delete;

    std::string path;
    FileProbe probe;
    sqlite3* connection = nullptr;
    int version = 0;
    TableDescription description;
    RecordLayout layout;
    RecordStore records;
    std::int64_t recordsOnFile = 0;
    std::unique_ptr<RowReader> reader;
};

// One table's SQLite file: the description, the records, and the write-through of every
// change. Files stay in rollback-journal mode on disk, so a closed table is one plain file; the
// first change switches the open file to write-ahead logging (exclusive locking keeps its
// index in memory, so no -shm file appears) and closing switches back, which checkpoints and
// removes the log.
class TableFile {
public:
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Makes a new file; refuses a name that is taken. A failed creation leaves no file behind.
    static EngineStatus create(const std::string& path, const TableDescription& description,
                               int version);

    // Checks a file that the probe found to be ours and reads it whole, on one connection.
    // Nothing is written before the checks have passed, but for what a killed process left to
    // roll back; a file of the first layout is then converted, or read as it stands when it
    // cannot be written.
    static EngineStatus open(const std::string& path, const FileProbe& probe,
                             std::unique_ptr<TableFile>& file, RecordStore& records);

    // The same open in steps: the checks, then the records a part at a time (`finished` after
    // the last), then the rest, which makes the TableFile. A failed step leaves the file as
    // open() would.
    static EngineStatus startOpen(const std::string& path, const FileProbe& probe,
                                  std::unique_ptr<OpeningFile>& opening);
    static EngineStatus readSome(OpeningFile& opening, std::size_t most, bool& finished);
    static EngineStatus finishOpen(OpeningFile& opening, std::unique_ptr<TableFile>& file);

    const TableDescription& description() const { return m_description; }
    const RecordLayout& layout() const { return m_layout; }
    bool readOnly() const { return m_readOnly; }
    // False after SQLite rolled an open transaction back on its own (disk full, I/O error).
    bool inTransaction() const;

    // `current` is the record on file that the change replaces or removes, `rowId` its row id
    // in an unkeyed table: a keyed table's rows are found by their key.
    EngineStatus insert(const unsigned char* values, std::int64_t& rowId);
    EngineStatus update(const unsigned char* current, std::int64_t rowId,
                        const unsigned char* values);
    EngineStatus remove(const unsigned char* current, std::int64_t rowId);

    // Makes an unkeyed table keyed on its first fields, in one transaction. Its records must
    // not hold a key twice.
    EngineStatus addKey(int keyFieldCount);

    EngineStatus begin();
    EngineStatus commit();
    EngineStatus rollback();

    EngineStatus querySettings(StorageSettings& settings);

private:
    TableFile(sqlite3* connection, bool readOnly, TableDescription description,
              RecordLayout layout);
    EngineStatus prepareWrites();
    EngineStatus ensureWriteAhead();
    void finalizeWrites();

    sqlite3* m_connection;
    bool m_readOnly;
    bool m_writeAhead = false;
    TableDescription m_description;
    RecordLayout m_layout;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_update = nullptr;
    sqlite3_stmt* m_remove = nullptr;
};

} // namespace engine::detail
