#include "TableFile.h"

#include "FirstLayout.h"
#include "SqliteSupport.h"
#include "TableRows.h"
#include "TableSchema.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace engine::detail {

namespace {

// Opens the connection the probe's findings call for.
EngineStatus connectFor(const std::string& path, const FileProbe& probe, sqlite3*& connection) {
    connection = nullptr;
    if (!probe.writable && probe.walOnDisk) {
        // A log with changes can be neither folded in nor read without an index made beside
        // the file; without one the file holds every record and is read as it stands, since
        // SQLite would otherwise make a log and an index that a reader cannot remove.
        if (probe.logWithChanges)
            return probe.lockedElsewhere ? status::TableLocked : status::RecoveryNeeded;
        return connectImmutable(path, connection);
    }
    EngineStatus result =
        connect(path, probe.writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, connection);
    // Held from the first read for as long as the table is open: no other program changes the
    // file between the checks and the reading, nor under the image.
    if (result == status::Ok)
        result = execute(connection, "PRAGMA locking_mode=EXCLUSIVE");
    return result;
}

} // namespace

TableFile::TableFile(sqlite3* connection, bool readOnly, TableDescription description,
                     RecordLayout layout)
    : m_connection(connection), m_readOnly(readOnly), m_description(std::move(description)),
      m_layout(std::move(layout)) {}

TableFile::~TableFile() {
    finalizeWrites();
    if (m_writeAhead) {
        if (!sqlite3_get_autocommit(m_connection))
            execute(m_connection, "ROLLBACK");
        // Leaving write-ahead mode checkpoints the log into the file and deletes it.
        execute(m_connection, "PRAGMA journal_mode=DELETE");
    }
    sqlite3_close_v2(m_connection);
}

EngineStatus TableFile::create(const std::string& path, const TableDescription& description,
                               int version) {
    // O_EXCL: an existing file, ours or not, is never overwritten.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return statusFromErrno(errno);
    ::close(descriptor);

    sqlite3* connection = nullptr;
    EngineStatus result = connect(path, SQLITE_OPEN_READWRITE, connection);
    if (result == status::Ok) {
        const std::string sql =
            "BEGIN; PRAGMA application_id=" + std::to_string(applicationId) +
            "; PRAGMA user_version=" + std::to_string(version) +
            "; CREATE TABLE dkp_fields(number INTEGER PRIMARY KEY, name TEXT NOT NULL,"
            " type TEXT NOT NULL); CREATE TABLE dkp_table(key_field_count INTEGER NOT NULL);"
            " INSERT INTO dkp_table VALUES(0); " +
            recordsTableSql(description);
        result = execute(connection, sql);
        Statement field(connection, "INSERT INTO dkp_fields VALUES(?, ?, ?)");
        for (std::size_t i = 0; result == status::Ok && i < description.fields.size(); ++i) {
            const FieldSpec& fieldSpec = description.fields[i];
            const std::string code = typeCode(fieldSpec);
            int bound = sqlite3_bind_int64(field.get(), 1, static_cast<std::int64_t>(i) + 1);
            if (bound == SQLITE_OK)
                bound =
                    sqlite3_bind_text(field.get(), 2, fieldSpec.name.c_str(), -1, SQLITE_TRANSIENT);
            if (bound == SQLITE_OK)
                bound = sqlite3_bind_text(field.get(), 3, code.c_str(), -1, SQLITE_TRANSIENT);
            result = runWrite(field.get(), bound);
        }
        if (result == status::Ok)
            result = execute(connection, "COMMIT");
    }
    sqlite3_close_v2(connection);
    if (result != status::Ok)
        ::unlink(path.c_str());
    return result;
}

OpeningFile::OpeningFile(std::string filePath, const FileProbe& fileProbe)
    : path(std::move(filePath)), probe(fileProbe) {}

OpeningFile::~OpeningFile() {
    reader.reset();
    // A file that fails is left with its log as it was, not checkpointed on close.
    if (connection && probe.logWithChanges)
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(connection);
}

EngineStatus TableFile::open(const std::string& path, const FileProbe& probe,
                             std::unique_ptr<TableFile>& file, RecordStore& records) {
    std::unique_ptr<OpeningFile> opening;
    EngineStatus result = startOpen(path, probe, opening);
    for (bool finished = false; result == status::Ok && !finished;)
        result = readSome(*opening, SIZE_MAX, finished);
    if (result == status::Ok)
        result = finishOpen(*opening, file);
    if (result == status::Ok)
        records = std::move(opening->records);
    return result;
}

EngineStatus TableFile::startOpen(const std::string& path, const FileProbe& probe,
                                  std::unique_ptr<OpeningFile>& opening) {
    opening = std::make_unique<OpeningFile>(path, probe);
    OpeningFile& started = *opening;
    EngineStatus result = connectFor(path, probe, started.connection);
    // The first read rolls back a journal a killed process left, or reads its log in.
    if (result == status::Ok)
        result = verifyFile(started.connection, started.version, started.description);
    if (result == status::Ok)
        started.layout = RecordLayout(started.description);
    // Rollback-journal transactions (a new key, a conversion) sync fully; the log is switched
    // to NORMAL. Set once the checks have passed: SQLite reads the schema for it.
    if (result == status::Ok && probe.writable)
        result = execute(started.connection, "PRAGMA synchronous=FULL");
    if (result == status::Ok && started.version != firstLayout) {
        // The pages the check read are still cached: the count costs little, and lets the
        // reading say how far it is.
        Statement count(started.connection, "SELECT count(*) FROM records");
        result = count.status();
        if (result == status::Ok) {
            const int rc = count.step();
            result = rc == SQLITE_ROW ? status::Ok : statusFromSqlite(rc);
        }
        if (result == status::Ok)
            started.recordsOnFile = sqlite3_column_int64(count.get(), 0);
    }
    if (result != status::Ok)
        opening.reset();
    return result;
}

EngineStatus TableFile::readSome(OpeningFile& opening, std::size_t most, bool& finished) {
    if (opening.version == firstLayout) {
        finished = true;
        return loadFirstLayout(opening.connection, opening.description, opening.layout,
                               opening.records);
    }
    if (!opening.reader)
        opening.reader = std::make_unique<RowReader>(
            opening.connection, opening.description, opening.layout, opening.records,
            static_cast<std::size_t>(std::max<std::int64_t>(opening.recordsOnFile, 0)));
    return opening.reader->read(most, finished);
}

EngineStatus TableFile::finishOpen(OpeningFile& opening, std::unique_ptr<TableFile>& file) {
    opening.reader.reset();
    const FileProbe& probe = opening.probe;
    const bool readOnly = !probe.writable;
    EngineStatus result = status::Ok;
    // Changes recovered from a log are folded into the file, which then is one file again,
    // and whole for the copy a conversion makes.
    if (!readOnly && probe.logWithChanges) {
        std::string mode;
        result = pragmaText(opening.connection, "PRAGMA journal_mode=DELETE", mode);
        if (result == status::Ok && mode != "delete")
            result = status::TableLocked;
    }
    // Fields that take every name of the row id leave an unkeyed table of the column layout
    // no way to find its rows: such a file stays as it is.
    const bool convertible = !readOnly && !rowIdName(opening.description).empty();
    if (result == status::Ok && opening.version == firstLayout && convertible)
        result = convertFirstLayout(opening.connection, opening.path, opening.description,
                                    opening.layout, opening.records);
    if (result != status::Ok)
        return result;
    // The image holds the records now: the pages cached for the checks and the reading go,
    // and SQLite reads again what a change needs.
    sqlite3_db_release_memory(opening.connection);
    file.reset(new TableFile(std::exchange(opening.connection, nullptr),
                             readOnly || (opening.version == firstLayout && !convertible),
                             std::move(opening.description), std::move(opening.layout)));
    return status::Ok;
}

bool TableFile::inTransaction() const {
    return sqlite3_get_autocommit(m_connection) == 0;
}

EngineStatus TableFile::ensureWriteAhead() {
    if (m_readOnly)
        return status::TableWriteProtected;
    if (m_writeAhead)
        return status::Ok;
    std::string mode;
    if (const EngineStatus s = pragmaText(m_connection, "PRAGMA journal_mode=WAL", mode);
        s != status::Ok)
        return s;
    if (mode != "wal")
        return status::TableLocked;
    m_writeAhead = true;
    // A commit then survives a killed process; only a power loss can take the last ones.
    return execute(m_connection, "PRAGMA synchronous=NORMAL");
}

EngineStatus TableFile::prepareWrites() {
    if (const EngineStatus s = ensureWriteAhead(); s != status::Ok)
        return s;
    if (m_insert)
        return status::Ok;
    const auto prepare = [this](const std::string& sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(m_connection, sql.c_str(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    };
    int rc = prepare(insertSql(m_description), m_insert);
    if (rc == SQLITE_OK)
        rc = prepare(updateSql(m_description), m_update);
    if (rc == SQLITE_OK)
        rc = prepare(deleteSql(m_description), m_remove);
    if (rc != SQLITE_OK)
        finalizeWrites();
    return statusFromSqlite(rc);
}

void TableFile::finalizeWrites() {
    sqlite3_finalize(m_insert);
    sqlite3_finalize(m_update);
    sqlite3_finalize(m_remove);
    m_insert = m_update = m_remove = nullptr;
}

EngineStatus TableFile::insert(const unsigned char* values, std::int64_t& rowId) {
    if (const EngineStatus s = prepareWrites(); s != status::Ok)
        return s;
    const int keyFields = m_description.keyFieldCount;
    const EngineStatus result = runWrite(
        m_insert, bindFields(m_insert, 1, m_layout, keyFields, values, 0, m_layout.fieldCount()));
    if (result == status::Ok && keyFields == 0)
        rowId = sqlite3_last_insert_rowid(m_connection);
    return result;
}

EngineStatus TableFile::update(const unsigned char* current, std::int64_t rowId,
                               const unsigned char* values) {
    if (const EngineStatus s = prepareWrites(); s != status::Ok)
        return s;
    const int keyFields = m_description.keyFieldCount;
    const std::size_t count = m_layout.fieldCount();
    int rc = bindFields(m_update, 1, m_layout, keyFields, values, 0, count);
    const int where = static_cast<int>(count) + 1;
    if (rc == SQLITE_OK)
        rc = keyFields > 0 ? bindFields(m_update, where, m_layout, keyFields, current, 0,
                                        static_cast<std::size_t>(keyFields))
                           : sqlite3_bind_int64(m_update, where, rowId);
    return runWrite(m_update, rc);
}

EngineStatus TableFile::remove(const unsigned char* current, std::int64_t rowId) {
    if (const EngineStatus s = prepareWrites(); s != status::Ok)
        return s;
    const int keyFields = m_description.keyFieldCount;
    const int rc = keyFields > 0 ? bindFields(m_remove, 1, m_layout, keyFields, current, 0,
                                              static_cast<std::size_t>(keyFields))
                                 : sqlite3_bind_int64(m_remove, 1, rowId);
    return runWrite(m_remove, rc);
}

EngineStatus TableFile::addKey(int keyFieldCount) {
    if (m_readOnly)
        return status::TableWriteProtected;
    TableDescription keyed = m_description;
    keyed.keyFieldCount = keyFieldCount;
    EngineStatus result = execute(m_connection, "BEGIN IMMEDIATE");
    if (result == status::Ok)
        result = execute(m_connection, addKeySql(keyed));
    if (result == status::Ok)
        result = execute(m_connection, "COMMIT");
    if (result != status::Ok) {
        if (inTransaction())
            execute(m_connection, "ROLLBACK");
        return result;
    }
    // The statements were made for the unkeyed table.
    finalizeWrites();
    m_description = std::move(keyed);
    return status::Ok;
}

EngineStatus TableFile::begin() {
    if (const EngineStatus s = ensureWriteAhead(); s != status::Ok)
        return s;
    return execute(m_connection, "BEGIN IMMEDIATE");
}

EngineStatus TableFile::commit() {
    return execute(m_connection, "COMMIT");
}

EngineStatus TableFile::rollback() {
    return execute(m_connection, "ROLLBACK");
}

EngineStatus TableFile::querySettings(StorageSettings& settings) {
    std::int64_t value = 0;
    EngineStatus result = pragmaText(m_connection, "PRAGMA journal_mode", settings.journalMode);
    if (result == status::Ok)
        result = pragmaInteger(m_connection, "PRAGMA synchronous", value);
    settings.synchronous = static_cast<int>(value);
    if (result == status::Ok)
        result = pragmaInteger(m_connection, "PRAGMA busy_timeout", value);
    settings.busyTimeoutMs = static_cast<int>(value);
    if (result == status::Ok)
        result = pragmaText(m_connection, "PRAGMA locking_mode", settings.lockingMode);
    if (result == status::Ok)
        result = pragmaInteger(m_connection, "PRAGMA application_id", value);
    settings.applicationId = static_cast<std::int32_t>(value);
    settings.readOnly = m_readOnly;
    return result;
}

} // namespace engine::detail
