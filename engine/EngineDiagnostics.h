#pragma once

#include "EngineTypes.h"
#include "TableEngine.h"

#include <cstdint>
#include <string>

namespace engine::detail {

// The storage settings of the file behind an open table, as SQLite reports them. Lets a test
// assert the durability settings instead of guessing them from kill tests.
struct StorageSettings {
    std::string journalMode; // "wal" once the table has been written to, else "delete"
    int synchronous = -1;    // 0 off, 1 normal, 2 full, 3 extra
    int busyTimeoutMs = -1;
    std::string lockingMode;
    std::int32_t applicationId = 0;
    bool readOnly = false;
};

EngineStatus queryStorageSettings(TableEngine& engine, TableHandle table,
                                  StorageSettings& settings);

// Our SQLite application id, "DKP3"; the desktop file-type rule matches it at offset 68.
inline constexpr std::int32_t applicationId = 0x444B5033;

} // namespace engine::detail
