/*
 * Finds the slot of an open table and asks the file behind its image for the settings, or returns
 * the lookup's status.
 */
#include "EngineDiagnostics.h"

#include "EngineState.h"

namespace engine::detail {

EngineStatus queryStorageSettings(TableEngine& engine, TableHandle table,
                                  StorageSettings& settings) {
    EngineStatus result;
    const TableSlot* slot = findTable(EngineAccess::state(engine), table, result);
    return slot ? slot->image->file->querySettings(settings) : result;
}

} // namespace engine::detail
