#include "model/lottery/ReadDrawings.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"

namespace lottery {

using engine::EngineCheck;

std::int32_t ReadDrawings(engine::TableEngine& engine, engine::TableHandle table,
                          engine::RecordHandle record, std::int32_t first, std::int32_t last,
                          const DrawingVisitor& visit) {
    if (first < 1 || last < first)
        return 0;
    // The parameter record comes first; drawing i is i moves on from it.
    if (EngineCheck(engine.RecFirst(table)) != engine::status::Ok)
        return 0;
    for (std::int32_t skipped = 1; skipped < first; ++skipped) {
        if (EngineCheck(engine.RecNext(table)) != engine::status::Ok)
            return 0;
    }
    std::int32_t visited = 0;
    for (std::int32_t drawing = first; drawing <= last; ++drawing) {
        if (EngineCheck(engine.RecNext(table)) != engine::status::Ok)
            break;
        if (EngineCheck(engine.RecGet(table, record)) != engine::status::Ok)
            continue;
        DrawRecord read;
        EngineCheck(engine.GetDate(record, dateField, read.date));
        read.numbers = ReadDrawingNumbers(engine, record);
        read.extras = ReadDrawingExtras(engine, record);
        ++visited;
        if (!visit(drawing, read))
            break;
    }
    return visited;
}

} // namespace lottery
