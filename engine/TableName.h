#pragma once

#include "EngineTypes.h"

#include <string>
#include <sys/types.h>

namespace engine::detail {

// The identity of a file on disk, so that handles opened by different spellings share one
// image.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// False when the file cannot be looked at.
bool identifyFile(const std::string& path, FileIdentity& identity);

// What a look at the file, without SQLite, tells about it. Never writes, never blocks.
struct FileProbe {
    EngineStatus status = status::Ok;
    FileIdentity identity;
    bool writable = false;  // the file and its folder (for the journal) can be written
    bool walOnDisk = false; // marked write-ahead: being written, or left so by a killed process
    // What is beside a file marked write-ahead: a log with changes that may not be in the
    // file yet, and whether another process holds a lock on the file (and so the log is its).
    bool logWithChanges = false;
    bool lockedElsewhere = false;
};

FileProbe probeTableFile(const std::string& path);

// Status for a name that cannot be a table name at all (empty, embedded NUL).
EngineStatus checkTableName(const std::string& name);

} // namespace engine::detail
