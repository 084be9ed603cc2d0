#include "model/statistics/NumberTable.h"

#include "model/lottery/ReadDrawings.h"
#include "model/statistics/HotColdScores.h"
#include "model/statistics/NumberScores.h"

#include <algorithm>
#include <array>

namespace lottery {

namespace {

struct Walk {
    std::int32_t timesDrawn = 0;
    // The count of drawings read up to the latest one holding the number; 0 for none.
    std::int32_t latest = 0;
    std::int64_t skipSum = 0;
    std::int32_t appearances = 0;
    std::int32_t longestSkip = 0;
    engine::EngineDate lastDrawn = 0;
};

double SortKey(const NumberRow& row, NumberColumn column) {
    switch (column) {
    case NumberColumn::Number:
        return row.number;
    case NumberColumn::TimesDrawn:
        return row.timesDrawn;
    case NumberColumn::Share:
        return row.share;
    case NumberColumn::Expected:
        return row.expected;
    case NumberColumn::Deviation:
        return row.deviation;
    case NumberColumn::CurrentSkip:
        return row.currentSkip;
    case NumberColumn::AverageSkip:
        return row.averageSkip;
    case NumberColumn::LongestSkip:
        return row.longestSkip;
    case NumberColumn::LastDrawn:
        return row.lastDrawn;
    case NumberColumn::HotScore:
        return row.hotScore;
    case NumberColumn::ForecastScore:
        return row.forecastScore;
    }
    return 0;
}

} // namespace

std::vector<NumberRow> NumberTableRows(engine::TableEngine& engine, const OpenLottery& openLottery,
                                       std::int32_t first, std::int32_t last) {
    const int low = std::clamp<int>(openLottery.lowNumber, 0, numberRows - 1);
    const int high = std::min<int>(openLottery.highNumber, numberRows - 1);
    const int counted = CountedNumbers(openLottery.numbersDrawn);

    std::array<Walk, numberRows> walks{};
    std::int32_t read = 0;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& record) {
                     ++read;
                     for (int k = 0; k < counted; ++k) {
                         const int number = record.numbers[static_cast<std::size_t>(k)];
                         if (number < 0 || number >= numberRows)
                             continue;
                         Walk& walk = walks[static_cast<std::size_t>(number)];
                         ++walk.timesDrawn;
                         // A repeat within one drawing ends no skip.
                         if (walk.appearances > 0 && walk.latest == read)
                             continue;
                         const std::int32_t skip = read - walk.latest - 1;
                         walk.skipSum += skip;
                         ++walk.appearances;
                         walk.longestSkip = std::max(walk.longestSkip, skip);
                         walk.latest = read;
                         walk.lastDrawn = record.date;
                     }
                     return true;
                 });

    const NumberScores hot = HotScores(engine, openLottery, first, last);
    const NumberScores forecast =
        ForecastScores(openLottery, ForecastWindowHits(engine, openLottery, first, last));
    const int numbers = std::max(high - low + 1, 1);
    const double expected = static_cast<double>(read) * counted / numbers;

    std::vector<NumberRow> rows;
    for (int n = low; n <= high; ++n) {
        const std::size_t at = static_cast<std::size_t>(n);
        const Walk& walk = walks[at];
        NumberRow row;
        row.number = n;
        row.timesDrawn = walk.timesDrawn;
        row.share = read > 0 ? 100.0 * walk.timesDrawn / read : 0.0;
        row.expected = expected;
        row.deviation = walk.timesDrawn - expected;
        row.currentSkip = read - walk.latest;
        row.averageSkip =
            walk.appearances > 0 ? static_cast<double>(walk.skipSum) / walk.appearances : 0.0;
        row.longestSkip = std::max(walk.longestSkip, row.currentSkip);
        row.lastDrawn = walk.lastDrawn;
        row.hotScore = hot[at];
        row.forecastScore = forecast[at];
        rows.push_back(row);
    }
    return rows;
}

void SortNumberRows(std::vector<NumberRow>& rows, NumberColumn column, bool descending) {
    std::sort(rows.begin(), rows.end(), [&](const NumberRow& a, const NumberRow& b) {
        const double keyA = SortKey(a, column);
        const double keyB = SortKey(b, column);
        if (keyA != keyB)
            return descending ? keyA > keyB : keyA < keyB;
        return a.number < b.number;
    });
}

} // namespace lottery
