#pragma once

#include "EngineTypes.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace engine::detail {

// "PICK6", "PICK6.db" and "dir/PICK6.DB" style names: the extension is added when absent.
std::string tablePath(const std::string& name);

// The identity of a file on disk, so that handles opened by different spellings share one
// image.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Size and change times: any write to the file, by anyone, changes the stamp.
struct FileStamp {
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// False when the file cannot be looked at.
bool stampFile(const std::string& path, FileStamp& stamp);

// File times move in clock ticks of a few milliseconds: a file changed that recently could be
// changed again, same size, within the same tick, and its stamp would not show it.
bool stampSettled(const FileStamp& stamp);

// What a look at the file, without SQLite, tells about it. Never writes, never blocks.
struct FileProbe {
    EngineStatus status = status::Ok;
    FileIdentity identity;
    FileStamp stamp;
    bool writable = false;  // the file and its folder (for the journal) can be written
    bool walOnDisk = false; // left in write-ahead mode, i.e. not closed cleanly
};

FileProbe probeTableFile(const std::string& path);

// Status for a name that cannot be a table name at all (empty, embedded NUL).
EngineStatus checkTableName(const std::string& name);

} // namespace engine::detail
