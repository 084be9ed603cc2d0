#include "SqliteSupport.h"

#include <cerrno>
#include <filesystem>
#include <sqlite3.h>

namespace engine::detail {

namespace {

// Long enough to ride out a checkpoint of another reader, short enough never to freeze the UI.
constexpr int busyTimeoutMs = 100;

} // namespace

EngineStatus statusFromSqlite(int code) {
    switch (code) {
    // A journal or log left by a killed process holds changes that must be rolled back or
    // folded in, which takes a writer.
    case SQLITE_READONLY_ROLLBACK:
    case SQLITE_READONLY_RECOVERY:
        return status::RecoveryNeeded;
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return status::KeyViolation;
    default:
        break;
    }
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

EngineStatus statusFromErrno(int error) {
    switch (error) {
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
    case EDQUOT:
    case EFBIG: // past a file size limit
        return status::NotEnoughDiskSpace;
    default:
        return status::GeneralSystemError;
    }
}

EngineStatus withLackOfRoom(sqlite3* connection, EngineStatus failure) {
    if (failure != status::GeneralSystemError)
        return failure;
    // Each file keeps the errno of its last failure; the connection's system error is taken
    // later, once errno has moved on.
    sqlite3_file* files[2] = {};
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &files[0]);
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &files[1]);
    for (sqlite3_file* file : files) {
        int error = 0;
        if (file && file->pMethods &&
            file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK &&
            statusFromErrno(error) == status::NotEnoughDiskSpace)
            return status::NotEnoughDiskSpace;
    }
    return failure;
}

EngineStatus execute(sqlite3* connection, const std::string& sql) {
    return statusFromSqlite(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr));
}

EngineStatus runWrite(sqlite3_stmt* statement, int bound) {
    const int rc = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? status::Ok : statusFromSqlite(rc == SQLITE_OK ? SQLITE_ERROR : rc);
}

Statement::Statement(sqlite3* connection, const std::string& sql) {
    m_status = statusFromSqlite(sqlite3_prepare_v2(
        connection, sql.c_str(), static_cast<int>(sql.size()), &m_statement, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

int Statement::step() {
    return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR;
}

std::string Statement::text(int column) const {
    const unsigned char* value = sqlite3_column_text(m_statement, column);
    return value ? std::string(reinterpret_cast<const char*>(value),
                               static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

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

} // namespace engine::detail
