#include "TableFile.h"

#include "RecordCodec.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sqlite3.h>
#include <unistd.h>

namespace engine::detail {

namespace {

constexpr int formatVersion = 1;
// Long enough to ride out a checkpoint of another reader, short enough never to freeze the UI.
constexpr int busyTimeoutMs = 100;

EngineStatus statusFromSqlite(int code) {
    switch (code & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return status::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return status::TableLocked;
    case SQLITE_NOMEM:
        return status::NotEnoughMemory;
    case SQLITE_READONLY:
        return status::TableWriteProtected;
    case SQLITE_FULL:
        return status::NotEnoughDiskSpace;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return status::TableCorrupted;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return status::InsufficientRights;
    case SQLITE_CANTOPEN:
        return status::FileNotFound;
    default:
        return status::GeneralSystemError;
    }
}

// Runs SQL whose rows, if any, are not needed.
EngineStatus execute(sqlite3* connection, const char* sql) {
    return statusFromSqlite(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

// Statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql) {
        m_status = statusFromSqlite(
            sqlite3_prepare_v2(connection, sql.c_str(), -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    EngineStatus status() const { return m_status; }
    sqlite3_stmt* get() const { return m_statement; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(m_statement, column);
        return value ? std::string(
                           reinterpret_cast<const char*>(value),
                           static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    EngineStatus m_status;
};

// Steps to the row the statement must give; no row at all means the file lacks what we wrote.
EngineStatus stepToRow(Statement& statement) {
    if (statement.status() != status::Ok)
        return statement.status();
    const int rc = statement.step();
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? status::TableCorrupted : statusFromSqlite(rc);
    return status::Ok;
}

EngineStatus pragmaText(sqlite3* connection, const char* sql, std::string& value) {
    Statement statement(connection, sql);
    const EngineStatus result = stepToRow(statement);
    if (result == status::Ok)
        value = statement.text(0);
    return result;
}

EngineStatus pragmaInteger(sqlite3* connection, const char* sql, std::int64_t& value) {
    Statement statement(connection, sql);
    const EngineStatus result = stepToRow(statement);
    if (result == status::Ok)
        value = sqlite3_column_int64(statement.get(), 0);
    return result;
}

EngineStatus connect(const std::string& path, int flags, sqlite3*& connection) {
    connection = nullptr;
    const int rc =
        // One thread uses a connection, so SQLite's per-call mutex would only cost time.
        sqlite3_open_v2(path.c_str(), &connection,
                        flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(connection);
        connection = nullptr;
        return statusFromSqlite(rc);
    }
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // A file is data, never code: no schema-defined functions or writable schema.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return status::Ok;
}

// A read-only connection that takes the file as it stands: no locks, and no log or index made
// beside it.
EngineStatus connectImmutable(const std::string& path, sqlite3*& connection) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return status::GeneralSystemError;
    std::string uri = "file://";
    for (const char c : absolute.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char hex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0xF];
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    return connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, connection);
}

// Only our three tables may be in the file: a trigger or view would run on our writes.
EngineStatus checkSchema(sqlite3* connection) {
    Statement statement(connection, "SELECT type, name FROM sqlite_schema");
    if (statement.status() != status::Ok)
        return statement.status();
    const std::set<std::string> expected = {"dkp_fields", "dkp_table", "dkp_records"};
    std::set<std::string> found;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
        const std::string type = statement.text(0);
        const std::string name = statement.text(1);
        if (type != "table" || !expected.contains(name))
            return status::TableStructuresDifferent;
        found.insert(name);
    }
    if (rc != SQLITE_DONE)
        return statusFromSqlite(rc);
    return found == expected ? status::Ok : status::TableCorrupted;
}

EngineStatus readDescription(sqlite3* connection, TableDescription& description) {
    description = {};
    {
        Statement fields(connection, "SELECT number, name, type FROM dkp_fields ORDER BY number");
        if (fields.status() != status::Ok)
            return status::TableCorrupted;
        int rc;
        while ((rc = fields.step()) == SQLITE_ROW) {
            FieldSpec fieldSpec;
            fieldSpec.name = fields.text(1);
            if (sqlite3_column_int64(fields.get(), 0) !=
                    static_cast<std::int64_t>(description.fields.size()) + 1 ||
                fieldSpec.name.empty() || parseTypeCode(fields.text(2), fieldSpec) != status::Ok ||
                description.fields.size() >= maxFieldCount)
                return status::TableCorrupted;
            description.fields.push_back(fieldSpec);
        }
        if (rc != SQLITE_DONE)
            return statusFromSqlite(rc);
    }
    // One whole number, as we write it: text, a fraction, NULL or a second row would otherwise
    // read as some key length nobody chose.
    std::int64_t keyFieldCount = 0;
    if (pragmaInteger(connection,
                      "SELECT key_field_count FROM dkp_table WHERE typeof(key_field_count) = "
                      "'integer' AND (SELECT count(*) FROM dkp_table) = 1",
                      keyFieldCount) != status::Ok ||
        description.fields.empty() || keyFieldCount < 0 ||
        keyFieldCount > static_cast<std::int64_t>(description.fields.size()))
        return status::TableCorrupted;
    description.keyFieldCount = static_cast<int>(keyFieldCount);
    Statement records(connection, "SELECT * FROM dkp_records LIMIT 0");
    if (records.status() != status::Ok || sqlite3_column_count(records.get()) != 1)
        return status::TableCorrupted;
    return status::Ok;
}

enum class Damage { Check, Skip };

// Everything that tells a sound file of ours from any other, before a single record is used.
// The damage check reads the whole file, so it runs once per open.
EngineStatus verify(sqlite3* connection, Damage damage, TableDescription& description) {
    if (damage == Damage::Check) {
        std::string check;
        if (const EngineStatus s = pragmaText(connection, "PRAGMA quick_check(1)", check);
            s != status::Ok)
            return s;
        if (check != "ok")
            return status::TableCorrupted;
    }
    std::int64_t value = 0;
    if (const EngineStatus s = pragmaInteger(connection, "PRAGMA application_id", value);
        s != status::Ok)
        return s;
    if (value != applicationId)
        return status::TableStructuresDifferent;
    if (const EngineStatus s = pragmaInteger(connection, "PRAGMA user_version", value);
        s != status::Ok)
        return s;
    if (value != formatVersion)
        return status::UnknownVersion;
    if (const EngineStatus s = checkSchema(connection); s != status::Ok)
        return s;
    return readDescription(connection, description);
}

// SQLite gives a plain error, with no cause of its own, for a file it cannot read at all (a
// schema format or text encoding it does not know): to the user that is a damaged table, not a
// system fault.
EngineStatus verifyStatus(sqlite3* connection, EngineStatus result) {
    if (result == status::GeneralSystemError &&
        (sqlite3_errcode(connection) & 0xFF) == SQLITE_ERROR)
        return status::TableCorrupted;
    return result;
}

EngineStatus loadRecords(sqlite3* connection, const TableDescription& description,
                         std::vector<StoredRecord>& records) {
    records.clear();
    Statement statement(connection, "SELECT rowid, record FROM dkp_records ORDER BY rowid");
    if (statement.status() != status::Ok)
        return status::TableCorrupted;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
        StoredRecord record;
        record.rowId = sqlite3_column_int64(statement.get(), 0);
        const auto* bytes =
            static_cast<const unsigned char*>(sqlite3_column_blob(statement.get(), 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 1));
        if (sqlite3_column_type(statement.get(), 1) != SQLITE_BLOB ||
            !decodeRecord(bytes, size, description, record.values))
            return status::TableCorrupted;
        records.push_back(std::move(record));
    }
    if (rc != SQLITE_DONE)
        return statusFromSqlite(rc);
    const int keyFields = description.keyFieldCount;
    if (keyFields == 0)
        return status::Ok;
    // Records appended in key order come back in it: one pass proves the order and the
    // uniqueness of the keys, and only a file changed out of order needs the sort.
    const auto compare = [keyFields](const StoredRecord& left, const StoredRecord& right) {
        return compareKeys(left.values, right.values, keyFields);
    };
    bool increasing = true;
    for (std::size_t i = 1; increasing && i < records.size(); ++i)
        increasing = compare(records[i - 1], records[i]) < 0;
    if (increasing)
        return status::Ok;
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& left, const auto& right) { return compare(left, right) < 0; });
    const auto duplicate = std::adjacent_find(
        records.begin(), records.end(),
        [&](const auto& left, const auto& right) { return compare(left, right) == 0; });
    return duplicate == records.end() ? status::Ok : status::PrimaryIndexCorrupted;
}

// Binds, runs and resets one prepared write; the record, if any, is parameter 1.
EngineStatus runWrite(sqlite3_stmt* statement, const std::string* record, std::int64_t rowId,
                      int rowIdIndex) {
    int rc = SQLITE_OK;
    if (record)
        rc = sqlite3_bind_blob(statement, 1, record->data(), static_cast<int>(record->size()),
                               SQLITE_STATIC);
    if (rc == SQLITE_OK && rowIdIndex > 0)
        rc = sqlite3_bind_int64(statement, rowIdIndex, rowId);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? status::Ok : statusFromSqlite(rc == SQLITE_OK ? SQLITE_ERROR : rc);
}

} // namespace

TableFile::TableFile(sqlite3* connection, bool readOnly)
    : m_connection(connection), m_readOnly(readOnly) {}

TableFile::~TableFile() {
    sqlite3_finalize(m_insert);
    sqlite3_finalize(m_update);
    sqlite3_finalize(m_remove);
    if (m_writeAhead) {
        if (!sqlite3_get_autocommit(m_connection))
            execute(m_connection, "ROLLBACK");
        // Leaving write-ahead mode checkpoints the log into the file and deletes it.
        execute(m_connection, "PRAGMA journal_mode=DELETE");
    }
    sqlite3_close_v2(m_connection);
}

EngineStatus TableFile::create(const std::string& path, const TableDescription& description) {
    // O_EXCL: an existing file, ours or not, is never overwritten.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        switch (errno) {
        case EEXIST:
        case EISDIR:
            return status::InvalidFileName;
        case ENOENT:
        case ENOTDIR:
            return status::DirectoryNotFound;
        case EACCES:
        case EPERM:
            return status::NoAccessToDirectory;
        case EROFS:
            return status::DiskWriteProtected;
        case ENOSPC:
            return status::NotEnoughDiskSpace;
        default:
            return status::GeneralSystemError;
        }
    }
    ::close(descriptor);

    sqlite3* connection = nullptr;
    EngineStatus result = connect(path, SQLITE_OPEN_READWRITE, connection);
    if (result == status::Ok) {
        std::string sql = "BEGIN;"
                          "PRAGMA application_id=" +
                          std::to_string(applicationId) +
                          ";"
                          "PRAGMA user_version=" +
                          std::to_string(formatVersion) +
                          ";"
                          "CREATE TABLE dkp_fields(number INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                          " type TEXT NOT NULL);"
                          "CREATE TABLE dkp_table(key_field_count INTEGER NOT NULL);"
                          "INSERT INTO dkp_table VALUES(0);"
                          "CREATE TABLE dkp_records(record BLOB NOT NULL);";
        result = execute(connection, sql.c_str());
        Statement field(connection, "INSERT INTO dkp_fields VALUES(?, ?, ?)");
        for (std::size_t i = 0; result == status::Ok && i < description.fields.size(); ++i) {
            const FieldSpec& fieldSpec = description.fields[i];
            const std::string code = typeCode(fieldSpec);
            sqlite3_bind_int64(field.get(), 1, static_cast<std::int64_t>(i) + 1);
            sqlite3_bind_text(field.get(), 2, fieldSpec.name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(field.get(), 3, code.c_str(), -1, SQLITE_TRANSIENT);
            const int rc = field.step();
            result = rc == SQLITE_DONE ? status::Ok : statusFromSqlite(rc);
            sqlite3_reset(field.get());
        }
        if (result == status::Ok)
            result = execute(connection, "COMMIT");
    }
    sqlite3_close_v2(connection);
    if (result != status::Ok)
        ::unlink(path.c_str());
    return result;
}

EngineStatus TableFile::open(const std::string& path, const FileProbe& probe,
                             std::vector<StoredRecord>* known, std::unique_ptr<TableFile>& file,
                             TableDescription& description, std::vector<StoredRecord>& records) {
    const Damage damage = known ? Damage::Skip : Damage::Check;
    sqlite3* checker = nullptr;
    sqlite3* connection = nullptr;
    EngineStatus result = status::Ok;
    // A file left in write-ahead mode by a killed process must be recovered by a writer; one
    // in rollback mode is checked read-only first.
    const bool checkReadOnly = !probe.walOnDisk || !probe.writable;
    // SQLite reads a file marked write-ahead through a log and an index it makes beside it,
    // which a read-only connection cannot remove again. With no log on disk the file holds
    // every record, so a read-only one is read as it stands.
    const bool asItStands =
        probe.walOnDisk && !probe.writable && ::access((path + "-wal").c_str(), F_OK) != 0;
    if (checkReadOnly) {
        result = asItStands ? connectImmutable(path, checker)
                            : connect(path, SQLITE_OPEN_READONLY, checker);
        if (result == status::Ok)
            result = verifyStatus(checker, verify(checker, damage, description));
    }
    if (result == status::Ok && probe.writable) {
        result = connect(path, SQLITE_OPEN_READWRITE, connection);
        // Held for as long as the table is open: no other program changes it under our image.
        if (result == status::Ok)
            result = execute(connection, "PRAGMA locking_mode=EXCLUSIVE");
        if (result == status::Ok)
            result = execute(connection, "PRAGMA synchronous=NORMAL");
        if (result == status::Ok)
            result = verifyStatus(
                connection, verify(connection, checkReadOnly ? Damage::Skip : damage, description));
    } else if (result == status::Ok) {
        connection = checker;
        checker = nullptr;
    }
    if (result == status::Ok) {
        if (known)
            records = std::move(*known);
        else
            result = loadRecords(connection, description, records);
    }
    sqlite3_close_v2(checker);
    if (result != status::Ok) {
        sqlite3_close_v2(connection);
        return result;
    }
    file.reset(new TableFile(connection, !probe.writable));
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
    return status::Ok;
}

EngineStatus TableFile::prepareWrites() {
    if (const EngineStatus s = ensureWriteAhead(); s != status::Ok)
        return s;
    if (m_insert)
        return status::Ok;
    const char* insert = "INSERT INTO dkp_records(record) VALUES(?1)";
    const char* update = "UPDATE dkp_records SET record = ?1 WHERE rowid = ?2";
    int rc = sqlite3_prepare_v2(m_connection, insert, -1, &m_insert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(m_connection, update, -1, &m_update, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(m_connection, "DELETE FROM dkp_records WHERE rowid = ?1", -1,
                                &m_remove, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_insert);
        sqlite3_finalize(m_update);
        sqlite3_finalize(m_remove);
        m_insert = m_update = m_remove = nullptr;
    }
    return statusFromSqlite(rc);
}

EngineStatus TableFile::insert(const Record& values, std::int64_t& rowId) {
    if (const EngineStatus s = prepareWrites(); s != status::Ok)
        return s;
    encodeRecord(values, m_encoded);
    const EngineStatus result = runWrite(m_insert, &m_encoded, 0, 0);
    if (result == status::Ok)
        rowId = sqlite3_last_insert_rowid(m_connection);
    return result;
}

EngineStatus TableFile::update(std::int64_t rowId, const Record& values) {
    if (const EngineStatus s = prepareWrites(); s != status::Ok)
        return s;
    encodeRecord(values, m_encoded);
    return runWrite(m_update, &m_encoded, rowId, 2);
}

EngineStatus TableFile::remove(std::int64_t rowId) {
    if (const EngineStatus s = prepareWrites(); s != status::Ok)
        return s;
    return runWrite(m_remove, nullptr, rowId, 1);
}

EngineStatus TableFile::writeKeyFieldCount(int keyFieldCount) {
    if (const EngineStatus s = ensureWriteAhead(); s != status::Ok)
        return s;
    Statement statement(m_connection, "UPDATE dkp_table SET key_field_count = ?");
    if (statement.status() != status::Ok)
        return statement.status();
    sqlite3_bind_int(statement.get(), 1, keyFieldCount);
    const int rc = statement.step();
    return rc == SQLITE_DONE ? status::Ok : statusFromSqlite(rc);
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
