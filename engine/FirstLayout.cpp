#include "FirstLayout.h"

#include "RecordCodec.h"
#include "SqliteSupport.h"
#include "TableName.h"
#include "TableRows.h"
#include "TableSchema.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine::detail {

namespace {

// A write may take fewer bytes than asked, so this goes on from where the last one stopped, and
// repeats a call that a signal interrupted.
bool writeFully(int descriptor, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(descriptor, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// NAME.db.bak first, then NAME.db.bak.1 and on, past the copies of conversions that were
// killed.
constexpr int copyNames = 100;

// The byte copy a conversion keeps beside the file until it has committed.
struct SafetyCopy {
    std::string path;
    bool made = false; // it exists, even in part
    FileIdentity identity;
};

// Takes a name that nothing had, so that the copy never stands in for a file of the user's,
// and the file's own mode, whatever the umask. `descriptor` is open for writing on success.
EngineStatus createCopy(const std::string& path, SafetyCopy& copy, int& descriptor) {
    struct stat original {};
    if (::stat(path.c_str(), &original) != 0)
        return statusFromErrno(errno);
    const mode_t mode = original.st_mode & 0777;
    for (int number = 0; number < copyNames; ++number) {
        const std::string name = path + ".bak" + (number > 0 ? "." + std::to_string(number) : "");
        descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return statusFromErrno(errno);
        struct stat made {};
        if (::fstat(descriptor, &made) != 0 || ::fchmod(descriptor, mode) != 0) {
            const EngineStatus failure = statusFromErrno(errno);
            ::close(descriptor);
            // Made a moment ago, exclusively: it is this conversion's.
            ::unlink(name.c_str());
            return failure;
        }
        copy = {name, true, {made.st_dev, made.st_ino}};
        return status::Ok;
    }
    return status::NoMoreTemporaryNames;
}

// Only the copy made here goes: whatever took its name since stays.
void removeCopy(const SafetyCopy& copy) {
    struct stat now {};
    if (copy.made && ::lstat(copy.path.c_str(), &now) == 0 &&
        FileIdentity{now.st_dev, now.st_ino} == copy.identity)
        ::unlink(copy.path.c_str());
}

// Copies the file through SQLite's own descriptor on it: opening and closing another one
// would drop the locks SQLite holds, as POSIX locks belong to the process, not the descriptor.
EngineStatus copyFile(sqlite3* connection, const std::string& path, SafetyCopy& copy) {
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return status::GeneralSystemError;
    // The database's own pages and no more: a file that is longer holds nothing else of it.
    std::int64_t pages = 0;
    std::int64_t pageSize = 0;
    EngineStatus result = pragmaInteger(connection, "PRAGMA page_count", pages);
    if (result == status::Ok)
        result = pragmaInteger(connection, "PRAGMA page_size", pageSize);
    if (result != status::Ok)
        return result;
    size = std::min<sqlite3_int64>(size, pages * pageSize);
    int descriptor = -1;
    result = createCopy(path, copy, descriptor);
    if (result != status::Ok)
        return result;
    std::vector<unsigned char> buffer(65536);
    for (sqlite3_int64 offset = 0; result == status::Ok && offset < size;) {
        const auto chunk = static_cast<int>(
            std::min<sqlite3_int64>(static_cast<sqlite3_int64>(buffer.size()), size - offset));
        if (file->pMethods->xRead(file, buffer.data(), chunk, offset) != SQLITE_OK)
            result = status::GeneralSystemError;
        else if (!writeFully(descriptor, buffer.data(), static_cast<std::size_t>(chunk)))
            result = statusFromErrno(errno);
        offset += chunk;
    }
    // On disk before the conversion starts, so that no crash can leave neither the file nor a
    // sound copy.
    if (result == status::Ok && ::fsync(descriptor) != 0)
        result = statusFromErrno(errno);
    ::close(descriptor);
    return result;
}

EngineStatus insertAll(sqlite3* connection, const TableDescription& description,
                       const RecordLayout& layout, const RecordStore& records) {
    const bool withRowIds = description.keyFieldCount == 0;
    Statement insert(connection,
                     withRowIds ? insertWithRowIdSql(description) : insertSql(description));
    if (insert.status() != status::Ok)
        return insert.status();
    sqlite3_stmt* const statement = insert.get();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Unkeyed records keep their row ids, and with them their order.
        int bound = withRowIds ? sqlite3_bind_int64(statement, 1, records.rowId(i)) : SQLITE_OK;
        // With row ids, parameter 1 is taken by the id and the fields start at 2.
        if (bound == SQLITE_OK)
            bound = bindFields(statement, withRowIds ? 2 : 1, layout, description.keyFieldCount,
                               records.at(i), 0, layout.fieldCount());
        const EngineStatus written = runWrite(statement, bound);
        if (written != status::Ok)
            return written;
    }
    return status::Ok;
}

EngineStatus convertInOneTransaction(sqlite3* connection, const TableDescription& description,
                                     const RecordLayout& layout, const RecordStore& records) {
    EngineStatus result = execute(connection, "BEGIN IMMEDIATE");
    if (result == status::Ok)
        result = execute(connection, recordsTableSql(description));
    if (result == status::Ok)
        result = insertAll(connection, description, layout, records);
    if (result == status::Ok)
        result = execute(connection, "DROP TABLE dkp_records; PRAGMA user_version = " +
                                         std::to_string(columnLayout));
    if (result == status::Ok)
        result = execute(connection, "COMMIT");
    if (result != status::Ok) {
        // Before the rollback, whose own calls would set the system error anew.
        result = withLackOfRoom(connection, result);
        if (!sqlite3_get_autocommit(connection))
            execute(connection, "ROLLBACK");
    }
    return result;
}

} // namespace

EngineStatus loadFirstLayout(sqlite3* connection, const TableDescription& description,
                             const RecordLayout& layout, RecordStore& records) {
    // Replaces what the caller's store held before anything can fail; after a failure it may hold
    // only part of the rows.
    records = RecordStore(layout.recordSize(), description.keyFieldCount == 0);
    Statement statement(connection, "SELECT rowid, record FROM dkp_records ORDER BY rowid");
    if (statement.status() != status::Ok)
        return status::TableCorrupted;
    sqlite3_stmt* const row = statement.get();
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        // The blob is fetched before its size, the order SQLite advises, and the pointer is good
        // only until the next step.
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(row, 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 1));
        unsigned char* record = records.appendBlank(sqlite3_column_int64(row, 0));
        if (sqlite3_column_type(row, 1) != SQLITE_BLOB ||
            !decodeRecord(bytes, size, layout, record))
            return status::TableCorrupted;
    }
    // The loop also ends on a read error, which must not pass for the end of the table.
    if (rc != SQLITE_DONE)
        return statusFromSqlite(rc);
    // That layout kept keyed records in the order of appending.
    if (description.keyFieldCount > 0 && !sortByKey(records, layout, description.keyFieldCount))
        return status::PrimaryIndexCorrupted;
    return status::Ok;
}

EngineStatus convertFirstLayout(sqlite3* connection, const std::string& path,
                                const TableDescription& description, const RecordLayout& layout,
                                const RecordStore& records) {
    SafetyCopy copy;
    EngineStatus result = copyFile(connection, path, copy);
    if (result == status::Ok)
        result = convertInOneTransaction(connection, description, layout, records);
    removeCopy(copy);
    return result;
}

} // namespace engine::detail
