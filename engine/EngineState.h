#pragma once

#include "FieldTypes.h"
#include "HandleTable.h"
#include "RecordStore.h"
#include "TableEngine.h"
#include "TableFile.h"
#include "TableName.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {

// The in-memory image of one open file, shared by every handle on it. Records are kept in
// visiting order: key order for a keyed table, order of appending (row id) otherwise. Every
// change goes to the file first and reaches the image only when the file took it.
struct TableImage {
    FileIdentity identity;
    RecordStore records;
    std::unique_ptr<TableFile> file;
    // The records as they were when the open transaction began, put back if it falls.
    std::optional<RecordStore> transactionStart;
};

struct TableSlot {
    std::shared_ptr<TableImage> image;
    std::size_t position = 0; // the current record; meaningless while the table is empty
};

// The table slot of `table` keeps the image alive: closing a table closes its buffers.
struct RecordSlot {
    TableHandle table = 0;
    TableImage* image = nullptr;
    std::vector<unsigned char> values; // one record in the image's layout
};

// Open tables and record buffers are bounded, as callers of a table engine expect.
inline constexpr std::size_t maxOpenTables = 64;
inline constexpr std::size_t maxRecordBuffers = 512;

struct EngineState {
    bool initialized = false;
    // TableCreateMode's choice: the user_version new tables are made with.
    int createVersion = 2;
    HandleTable<TableSlot, maxOpenTables> tables;
    HandleTable<RecordSlot, maxRecordBuffers> records;
};

struct EngineAccess {
    static EngineState& state(TableEngine& engine);
};

// The slot of an open table, or null with the status that says why there is none.
inline TableSlot* findTable(EngineState& state, TableHandle table, EngineStatus& result) {
    result = state.initialized ? status::Ok : status::EngineNotInitialized;
    if (result != status::Ok)
        return nullptr;
    TableSlot* slot = state.tables.find(table);
    if (!slot)
        result = status::InvalidTableHandle;
    return slot;
}

// The image of a file some handle already has open, shared by a further handle on it.
inline std::shared_ptr<TableImage> findOpenImage(EngineState& state, const FileIdentity& identity) {
    std::shared_ptr<TableImage> found;
    state.tables.forEach([&](TableHandle, TableSlot& slot) {
        if (slot.image->identity == identity)
            found = slot.image;
    });
    return found;
}

} // namespace engine::detail

namespace engine {

struct TableEngine::State : detail::EngineState {};

inline detail::EngineState& detail::EngineAccess::state(TableEngine& engine) {
    return *engine.m_state;
}

} // namespace engine
