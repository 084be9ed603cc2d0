#pragma once

#include "engine/EngineTypes.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"

#include <cstdint>
#include <optional>

namespace engine {
class TableEngine;
}

namespace lottery {

// The changes of one drawing that the upkeep commands make, written through the shared record
// buffer with every status to EngineCheck. Each keeps drawingCount and lastDrawing and gives
// the notice of what it did, for Recompute, with the drawing's place in date order; none when
// the table refused the change, which then changed nothing.

// Whether a drawing of `date` is on file, looked up through the shared record buffer.
bool DateOnFile(engine::TableEngine& engine, const OpenLottery& openLottery,
                engine::EngineDate date);

// Makes the drawing of `date` current and reads it; false when no drawing has that date.
bool FindDrawing(engine::TableEngine& engine, const OpenLottery& openLottery,
                 engine::EngineDate date, DrawRecord& drawing);

std::optional<ChangeNotice> AppendDrawing(engine::TableEngine& engine, OpenLottery& openLottery,
                                          const DrawRecord& drawing);
// `previous` is the drawing on file that becomes `drawing`; the date may change.
std::optional<ChangeNotice> ReplaceDrawing(engine::TableEngine& engine, OpenLottery& openLottery,
                                           const DrawRecord& previous, const DrawRecord& drawing);
std::optional<ChangeNotice> RemoveDrawing(engine::TableEngine& engine, OpenLottery& openLottery,
                                          const DrawRecord& drawing);
// The `count` oldest drawings removed (File Maintenance); a table that refuses stops it with one
// message, keeping what went before.
std::optional<ChangeNotice> RemoveOldestDrawings(engine::TableEngine& engine,
                                                 OpenLottery& openLottery, std::int32_t count);

} // namespace lottery
