#include "lottery/LotteryLoad.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "lottery/NumberFigures.h"
#include "lottery/ReadDrawings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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
                     return true;
                 });
}

LotteryOpenResult OpenLotteryFile(engine::TableEngine& engine, OpenLottery& openLottery,
                                  const std::string& path) {
    CloseLottery(engine, openLottery);
    LotteryOpenResult result;
    const std::string file = LotteryFileName(path);
    // A name without the extension that is some other file as it stands (notes.txt) means that
    // file, not a lottery beside it.
    std::error_code error;
    if (file != path && std::filesystem::is_regular_file(path, error) &&
        !LotteryTableExists(engine, file))
        return result;
    engine::TableHandle table = 0;
    result.openStatus = engine.TableOpen(file, table, 0, 0);
    if (result.openStatus != engine::status::Ok)
        return result;

    engine::RecordHandle record = 0;
    EngineCheck(engine.RecBufOpen(table, record));
    EngineCheck(engine.RecBufEmpty(record));
    EngineCheck(engine.RecFirst(table));
    EngineCheck(engine.RecGet(table, record));
    const LotteryParams params = ReadParameters(engine, record);
    std::int32_t records = 0;
    if (params.duplicatesAllowed != 0) {
        EngineCheck(engine.RecordCount(table, records));
        result.check =
            records - 1 > maxDrawings ? LotteryCheck::TooManyDrawings : LotteryCheck::Lottery;
    }
    if (!result.opened()) {
        EngineCheck(engine.RecBufClose(record));
        EngineCheck(engine.TableClose(table));
        return result;
    }

    openLottery.lotteryPath = file;
    openLottery.tableHandle = table;
    openLottery.recordHandle = record;
    openLottery.drawingCount = std::max(records - 1, 0);
    openLottery.setParams(params);
    BuildNumberFigures(engine, openLottery);

    openLottery.firstDrawing = 1;
    openLottery.lastDrawing = openLottery.drawingCount;
    return result;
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
