/*
 * Rebuilds the per-number figures of an open lottery from its table, and runs its opening, its
 * refresh after a change and its closing. The functions share one OpenLottery: opening fills it,
 * the figures live in its numberStats, and closing resets it, so its handles serve only between
 * the two.
 */
#include "lottery/LotteryLoad.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "lottery/DrawnNumbers.h"
#include "lottery/LotteryOpening.h"
#include "lottery/NumberFigures.h"
#include "lottery/ReadDrawings.h"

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
                     // The whole range is raised first and the drawn numbers are set back to 0
                     // after it; the other way round they would end at 1. A number last seen in
                     // drawing 3 of 5 ends at 2.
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
    LotteryOpening opening(engine, openLottery, path);
    while (!opening.step()) {
    }
    return opening.result();
}

void Recompute(engine::TableEngine& engine, OpenLottery& openLottery, const ChangeNotice& notice,
               const std::function<void()>& updateViews) {
    // The figures come first, so that the views, when a callback is given, show numbers that
    // already include the change.
    UpdateNumberFigures(engine, openLottery, notice);
    if (updateViews)
        updateViews();
}

void CloseLottery(engine::TableEngine& engine, OpenLottery& openLottery) {
    if (openLottery.isOpen()) {
        // The record buffer is closed before the table it belongs to. The reset below does not
        // depend on either status.
        EngineCheck(engine.RecBufClose(openLottery.recordHandle));
        EngineCheck(engine.TableClose(openLottery.tableHandle));
    }
    openLottery = OpenLottery{};
}

} // namespace lottery
