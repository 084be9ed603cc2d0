#pragma once

#include "FieldTypes.h"
#include "TableEngine.h"
#include "TableFile.h"
#include "TableName.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// The in-memory image of one open file, shared by every handle on it. Records are kept in
// visiting order: key order for a keyed table, order of appending (row id) otherwise. Every
// change goes to the file first and reaches the image only when the file took it.
struct TableImage {
    std::string path;
    FileIdentity identity;
    TableDescription description;
    std::vector<StoredRecord> records;
    std::unique_ptr<TableFile> file;
    // The records as they were when the open transaction began, put back if it falls.
    std::optional<std::vector<StoredRecord>> transactionStart;
};

struct TableSlot {
    std::shared_ptr<TableImage> image;
    std::size_t position = 0; // the current record; meaningless while the table is empty
};

struct RecordSlot {
    TableHandle table = 0;
    std::shared_ptr<TableImage> image;
    Record values;
};

// Open tables and record buffers are bounded, as callers of a table engine expect.
inline constexpr std::size_t maxOpenTables = 64;
inline constexpr std::size_t maxRecordBuffers = 512;

// The records of the table closed last. A file is first recognised and then opened for good, a
// moment later: unchanged since, it needs neither a second damage check nor a second read.
struct ClosedImage {
    FileIdentity identity;
    FileStamp stamp;
    std::vector<StoredRecord> records;
};

struct EngineState {
    bool initialized = false;
    std::optional<ClosedImage> lastClosed;
    std::map<TableHandle, TableSlot> tables;
    std::map<RecordHandle, RecordSlot> records;
    TableHandle nextTable = 1;
    RecordHandle nextRecord = 1;
};

struct EngineAccess {
    static EngineState& state(TableEngine& engine);
};

// The slot of an open table, or null with the status that says why there is none.
inline TableSlot* findTable(EngineState& state, TableHandle table, EngineStatus& result) {
    result = state.initialized ? status::Ok : status::EngineNotInitialized;
    if (result != status::Ok)
        return nullptr;
    const auto found = state.tables.find(table);
    if (found == state.tables.end()) {
        result = status::InvalidTableHandle;
        return nullptr;
    }
    return &found->second;
}

// The image of a file some handle already has open, shared by a further handle on it.
inline std::shared_ptr<TableImage> findOpenImage(const EngineState& state,
                                                 const FileIdentity& identity) {
    for (const auto& [handle, slot] : state.tables) {
        if (slot.image->identity == identity)
            return slot.image;
    }
    return nullptr;
}

} // namespace engine::detail

namespace engine {

struct TableEngine::State : detail::EngineState {};

inline detail::EngineState& detail::EngineAccess::state(TableEngine& engine) {
    return *engine.m_state;
}

} // namespace engine
