#include "lottery/LotteryLoad.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "lottery/NumberFigures.h"
#include "lottery/ReadDrawings.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

void BuildNumberFigures(engine::TableEngine& engine, OpenLottery& openLottery) {
    NumberStats& stats = openLottery.numberStats;
    for (auto& row : stats)
        row.fill(0);

    const int counted = CountedNumbers(openLottery.numbersDrawn);
    const SinceRows rows = DrawingsSinceRows(openLottery);
    const auto at = [&stats](int number, int column) -> std::int32_t& {
        return stats[static_cast<std::size_t>(number)][static_cast<std::size_t>(column)];
    };

    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, 1,
                 openLottery.drawingCount, [&](std::int32_t, const DrawRecord& drawing) {
                     for (int k = 0; k < counted; ++k) {
                         const int number = drawing.numbers[static_cast<std::size_t>(k)];
                         if (OnTheTable(number))
                             ++at(number, timesDrawnColumn);
                     }
                     for (int number = rows.low; number <= rows.high; ++number)
                         ++at(number, drawingsSinceColumn);
                     for (int k = 0; k < counted; ++k) {
                         const int number = drawing.numbers[static_cast<std::size_t>(k)];
                         if (OnTheTable(number))
                             at(number, drawingsSinceColumn) = 0;
                     }
                 });
}

bool LoadLottery(engine::TableEngine& engine, OpenLottery& openLottery, const std::string& path) {
    openLottery = OpenLottery{};
    openLottery.lotteryPath = path;
    engine::TableHandle table = 0;
    if (EngineCheck(engine.TableOpen(path, table, 0, 0)) != engine::status::Ok)
        return false;

    engine::RecordHandle record = 0;
    EngineCheck(engine.RecBufOpen(table, record));
    EngineCheck(engine.RecBufEmpty(record));
    std::int32_t records = 0;
    EngineCheck(engine.RecordCount(table, records));
    if (records - 1 > maxDrawings) {
        EngineCheck(engine.RecBufClose(record));
        EngineCheck(engine.TableClose(table));
        openLottery.lotteryPath.clear();
        return false;
    }
    openLottery.tableHandle = table;
    openLottery.recordHandle = record;
    openLottery.drawingCount = std::max(records - 1, 0);

    EngineCheck(engine.RecFirst(table));
    EngineCheck(engine.RecGet(table, record));
    LotteryParams params;
    EngineCheck(engine.GetShort(record, lowNumberField, params.lowNumber));
    EngineCheck(engine.GetShort(record, highNumberField, params.highNumber));
    EngineCheck(engine.GetShort(record, numbersDrawnField, params.numbersDrawn));
    EngineCheck(engine.GetShort(record, duplicatesAllowedField, params.duplicatesAllowed));
    openLottery.setParams(params);

    BuildNumberFigures(engine, openLottery);

    openLottery.firstDrawing = 1;
    openLottery.lastDrawing = openLottery.drawingCount;
    return true;
}

void Recompute(engine::TableEngine& engine, OpenLottery& openLottery, const ChangeNotice& notice,
               const std::function<void()>& updateViews) {
    UpdateNumberFigures(engine, openLottery, notice);
    if (updateViews)
        updateViews();
}

void CloseLottery(engine::TableEngine& engine, OpenLottery& openLottery) {
    if (openLottery.isOpen()) {
        EngineCheck(engine.RecBufClose(openLottery.recordHandle));
        EngineCheck(engine.TableClose(openLottery.tableHandle));
    }
    openLottery = OpenLottery{};
}

} // namespace lottery
