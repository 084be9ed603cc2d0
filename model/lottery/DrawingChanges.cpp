#include "model/lottery/DrawingChanges.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

namespace {

bool MakeCurrent(engine::TableEngine& engine, const OpenLottery& openLottery,
                 engine::EngineDate date) {
    EngineCheck(engine.PutDate(openLottery.recordHandle, dateField, date));
    return EngineCheck(engine.SearchKey(openLottery.tableHandle, openLottery.recordHandle, 1, 0)) ==
           engine::status::Ok;
}

// The place of the drawing of `date` in date order (1-based), which it leaves current; 0 when
// no drawing has that date. The table moves only forward: the drawings after it are what can
// be counted, one move each, and none at all for a drawing added as the newest.
std::int32_t DrawingPosition(engine::TableEngine& engine, const OpenLottery& openLottery,
                             engine::EngineDate date) {
    if (!MakeCurrent(engine, openLottery, date))
        return 0;
    std::int32_t newer = 0;
    while (engine.RecNext(openLottery.tableHandle) == engine::status::Ok)
        ++newer;
    if (!MakeCurrent(engine, openLottery, date))
        return 0;
    return std::max(openLottery.drawingCount - newer, 0);
}

} // namespace

bool DateOnFile(engine::TableEngine& engine, const OpenLottery& openLottery,
                engine::EngineDate date) {
    EngineCheck(engine.PutDate(openLottery.recordHandle, dateField, date));
    return engine.SearchKey(openLottery.tableHandle, openLottery.recordHandle, 1, 0) ==
           engine::status::Ok;
}

bool FindDrawing(engine::TableEngine& engine, const OpenLottery& openLottery,
                 engine::EngineDate date, DrawRecord& drawing) {
    if (!MakeCurrent(engine, openLottery, date))
        return false;
    EngineCheck(engine.RecGet(openLottery.tableHandle, openLottery.recordHandle));
    drawing.date = date;
    drawing.numbers = ReadDrawingNumbers(engine, openLottery.recordHandle);
    drawing.extras = ReadDrawingExtras(engine, openLottery.recordHandle);
    return true;
}

std::optional<ChangeNotice> AppendDrawing(engine::TableEngine& engine, OpenLottery& openLottery,
                                          const DrawRecord& drawing) {
    PutDrawing(engine, openLottery.recordHandle, openLottery.params(), drawing);
    if (EngineCheck(engine.RecAppend(openLottery.tableHandle, openLottery.recordHandle)) !=
        engine::status::Ok)
        return std::nullopt;
    openLottery.countStoredDrawing();
    return ChangeNotice::Added(drawing, DrawingPosition(engine, openLottery, drawing.date));
}

std::optional<ChangeNotice> ReplaceDrawing(engine::TableEngine& engine, OpenLottery& openLottery,
                                           const DrawRecord& previous, const DrawRecord& drawing) {
    // Without the drawing current, the update would replace whatever record happened to be.
    const std::int32_t previousPosition = DrawingPosition(engine, openLottery, previous.date);
    if (previousPosition == 0)
        return std::nullopt;
    PutDrawing(engine, openLottery.recordHandle, openLottery.params(), drawing);
    if (EngineCheck(engine.RecUpdate(openLottery.tableHandle, openLottery.recordHandle)) !=
        engine::status::Ok)
        return std::nullopt;
    return ChangeNotice::Edited(previous, previousPosition, drawing,
                                DrawingPosition(engine, openLottery, drawing.date));
}

std::optional<ChangeNotice> RemoveDrawing(engine::TableEngine& engine, OpenLottery& openLottery,
                                          const DrawRecord& drawing) {
    // Without the drawing current, the delete would remove whatever record happened to be.
    const std::int32_t position = DrawingPosition(engine, openLottery, drawing.date);
    if (position == 0)
        return std::nullopt;
    if (EngineCheck(engine.RecDelete(openLottery.tableHandle)) != engine::status::Ok)
        return std::nullopt;
    openLottery.countRemovedDrawing();
    return ChangeNotice::Deleted(drawing, position);
}

std::optional<ChangeNotice> RemoveOldestDrawings(engine::TableEngine& engine,
                                                 OpenLottery& openLottery, std::int32_t count) {
    const std::int32_t before = openLottery.drawingCount;
    // The parameter record first, then the oldest drawing; should that step fail, the
    // parameter record would be the one removed.
    EngineCheck(engine.RecFirst(openLottery.tableHandle));
    if (EngineCheck(engine.RecNext(openLottery.tableHandle)) != engine::status::Ok)
        return std::nullopt;
    for (std::int32_t i = 0; i < count; ++i) {
        // A refused delete would be refused again for every drawing after it: one message.
        if (EngineCheck(engine.RecDelete(openLottery.tableHandle)) != engine::status::Ok)
            break;
        openLottery.countRemovedDrawing();
    }
    if (openLottery.drawingCount == before)
        return std::nullopt;
    return ChangeNotice(Change::OldestRemoved);
}

} // namespace lottery
