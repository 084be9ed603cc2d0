#include "EngineDiagnostics.h"

#include "EngineState.h"

namespace engine::detail {

EngineStatus queryStorageSettings(TableEngine& engine, TableHandle table,
                                  StorageSettings& settings) {
    EngineState& state = EngineAccess::state(engine);
    if (!state.initialized)
        return status::EngineNotInitialized;
    const auto found = state.tables.find(table);
    if (found == state.tables.end())
        return status::InvalidTableHandle;
    return found->second.image->file->querySettings(settings);
}

} // namespace engine::detail
