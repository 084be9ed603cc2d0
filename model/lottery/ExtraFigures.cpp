#include "model/lottery/ExtraFigures.h"

#include "model/lottery/DrawnNumbers.h"
#include "model/lottery/ReadDrawings.h"

#include <algorithm>
#include <vector>

namespace lottery {

namespace {

struct PoolRows {
    int low;
    int high;
};

PoolRows RowsOf(const ExtraPool& pool) {
    return {std::max<int>(pool.low, 0), std::min<int>(pool.high, numberRows - 1)};
}

} // namespace

void BuildExtraFigures(engine::TableEngine& engine, OpenLottery& openLottery) {
    ExtraFigures& figures = openLottery.extraFigures;
    figures = {};
    const int counted = CountedExtras(openLottery.extra);
    if (counted == 0)
        return;
    std::array<std::int32_t, numberRows> latest{};
    std::int32_t read = 0;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, 1,
                 openLottery.drawingCount, [&](std::int32_t, const DrawRecord& drawing) {
                     ++read;
                     for (int k = 0; k < counted; ++k) {
                         const int number = drawing.extras[static_cast<std::size_t>(k)];
                         if (!OnTheTable(number))
                             continue;
                         ++figures.timesDrawn[static_cast<std::size_t>(number)];
                         latest[static_cast<std::size_t>(number)] = read;
                     }
                     return true;
                 });
    const PoolRows rows = RowsOf(openLottery.extra);
    for (int number = rows.low; number <= rows.high; ++number)
        figures.drawingsSince[static_cast<std::size_t>(number)] =
            read - latest[static_cast<std::size_t>(number)];
}

void UpdateExtraFigures(engine::TableEngine& engine, OpenLottery& openLottery,
                        const ChangeNotice& notice) {
    const int counted = CountedExtras(openLottery.extra);
    if (counted == 0 || !notice.drawingsChanged())
        return;
    if (notice.change != Change::DrawingAdded || notice.position != openLottery.drawingCount) {
        BuildExtraFigures(engine, openLottery);
        return;
    }
    ExtraFigures& figures = openLottery.extraFigures;
    const PoolRows rows = RowsOf(openLottery.extra);
    for (int number = rows.low; number <= rows.high; ++number)
        ++figures.drawingsSince[static_cast<std::size_t>(number)];
    for (int k = 0; k < counted; ++k) {
        const int number = notice.drawing.extras[static_cast<std::size_t>(k)];
        if (!OnTheTable(number))
            continue;
        ++figures.timesDrawn[static_cast<std::size_t>(number)];
        if (number >= rows.low && number <= rows.high)
            figures.drawingsSince[static_cast<std::size_t>(number)] = 0;
    }
}

ExtraNumbers BestRankedExtras(const OpenLottery& openLottery) {
    const int counted = CountedExtras(openLottery.extra);
    const PoolRows rows = RowsOf(openLottery.extra);
    std::vector<int> pool;
    for (int number = rows.low; number <= rows.high; ++number)
        pool.push_back(number);
    const auto& times = openLottery.extraFigures.timesDrawn;
    std::stable_sort(pool.begin(), pool.end(), [&times](int a, int b) {
        return times[static_cast<std::size_t>(a)] > times[static_cast<std::size_t>(b)];
    });
    ExtraNumbers best{};
    const std::size_t taken = std::min(static_cast<std::size_t>(counted), pool.size());
    for (std::size_t k = 0; k < taken; ++k)
        best[k] = static_cast<std::int16_t>(pool[k]);
    if (taken == best.size() && best[0] > best[1])
        std::swap(best[0], best[1]);
    return best;
}

} // namespace lottery
