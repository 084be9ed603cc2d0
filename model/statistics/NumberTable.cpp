#include "model/statistics/NumberTable.h"

#include "model/lottery/ReadDrawings.h"
#include "model/statistics/ExtraScores.h"
#include "model/statistics/HotColdScores.h"
#include "model/statistics/NumberScores.h"

#include <algorithm>
#include <array>

namespace lottery {

namespace {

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

// The figures that follow from the counts: share, expected count, deviation, average skip,
// for a pool of `numbers` numbers of which each drawing holds `counted`.
void Derive(NumberRow& row, int counted, int numbers, std::int32_t drawings) {
    row.share = drawings > 0 ? 100.0 * row.timesDrawn / drawings : 0.0;
    row.expected = static_cast<double>(drawings) * counted / std::max(numbers, 1);
    row.deviation = row.timesDrawn - row.expected;
    row.averageSkip =
        row.appearances > 0 ? static_cast<double>(row.skipTotal) / row.appearances : 0.0;
}

// Derive for the main pool, and the hot score.
void DeriveMain(NumberRow& row, const OpenLottery& openLottery, std::int32_t drawings) {
    const int low = std::clamp<int>(openLottery.lowNumber, 0, numberRows - 1);
    const int high = std::min<int>(openLottery.highNumber, numberRows - 1);
    Derive(row, CountedNumbers(openLottery.numbersDrawn), high - low + 1, drawings);
    row.hotScore = HotScore(openLottery, row.timesDrawn, drawings);
}

void SetForecast(NumberTable& table, engine::TableEngine& engine, const OpenLottery& openLottery,
                 std::int32_t first, std::int32_t last) {
    const NumberScores forecast =
        ForecastScores(openLottery, ForecastWindowHits(engine, openLottery, first, last));
    for (NumberRow& row : table.rows)
        row.forecastScore = forecast[static_cast<std::size_t>(row.number)];
}

// Walks drawings first to last into rows low to high, counting the first `counted` entries of
// the array `pool` picks from each record.
template <typename Pool>
NumberTable CountRows(engine::TableEngine& engine, const OpenLottery& openLottery,
                      std::int32_t first, std::int32_t last, int low, int high, int counted,
                      Pool pool) {
    low = std::clamp(low, 0, numberRows - 1);
    high = std::min(high, numberRows - 1);
    std::array<NumberRow, numberRows> walks{};
    // The count of drawings read up to the latest one holding the number; 0 for none.
    std::array<std::int32_t, numberRows> latest{};
    NumberTable table;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& record) {
                     const std::int32_t read = ++table.drawings;
                     const auto& numbers = pool(record);
                     for (int k = 0; k < counted; ++k) {
                         const int number = numbers[static_cast<std::size_t>(k)];
                         if (number < 0 || number >= numberRows)
                             continue;
                         const auto at = static_cast<std::size_t>(number);
                         NumberRow& walk = walks[at];
                         ++walk.timesDrawn;
                         // A repeat within one drawing ends no skip.
                         if (walk.appearances > 0 && latest[at] == read)
                             continue;
                         const std::int32_t skip = read - latest[at] - 1;
                         walk.skipTotal += skip;
                         ++walk.appearances;
                         walk.longestSkip = std::max(walk.longestSkip, skip);
                         latest[at] = read;
                         walk.lastDrawn = record.date;
                     }
                     return true;
                 });

    for (int n = low; n <= high; ++n) {
        const auto at = static_cast<std::size_t>(n);
        NumberRow row = walks[at];
        row.number = n;
        row.currentSkip = table.drawings - latest[at];
        row.longestSkip = std::max(row.longestSkip, row.currentSkip);
        table.rows.push_back(row);
    }
    return table;
}

} // namespace

NumberTable CountNumberTable(engine::TableEngine& engine, const OpenLottery& openLottery,
                             std::int32_t first, std::int32_t last) {
    NumberTable table = CountRows(
        engine, openLottery, first, last, openLottery.lowNumber, openLottery.highNumber,
        CountedNumbers(openLottery.numbersDrawn),
        [](const DrawRecord& record) -> const auto& { return record.numbers; });
    for (NumberRow& row : table.rows)
        DeriveMain(row, openLottery, table.drawings);
    SetForecast(table, engine, openLottery, first, last);
    return table;
}

NumberTable CountExtraTable(engine::TableEngine& engine, const OpenLottery& openLottery,
                            std::int32_t first, std::int32_t last) {
    const int extras = CountedExtras(openLottery.extra);
    if (extras == 0)
        return {};
    NumberTable table = CountRows(
        engine, openLottery, first, last, openLottery.extra.low, openLottery.extra.high, extras,
        [](const DrawRecord& record) -> const auto& { return record.extras; });
    const int numbers = static_cast<int>(table.rows.size());
    const NumberScores forecast = ExtraForecastScores(engine, openLottery, first, last);
    for (NumberRow& row : table.rows) {
        Derive(row, extras, numbers, table.drawings);
        // The extras' hot score is their appearances in the range.
        row.hotScore = row.timesDrawn;
        row.forecastScore = forecast[static_cast<std::size_t>(row.number)];
    }
    return table;
}

void AddLatestDrawing(NumberTable& table, engine::TableEngine& engine,
                      const OpenLottery& openLottery, const DrawRecord& drawing, std::int32_t first,
                      std::int32_t last) {
    std::array<std::int32_t, numberRows> drawn{};
    for (int k = 0; k < CountedNumbers(openLottery.numbersDrawn); ++k) {
        const int number = drawing.numbers[static_cast<std::size_t>(k)];
        if (number >= 0 && number < numberRows)
            ++drawn[static_cast<std::size_t>(number)];
    }
    ++table.drawings;
    for (NumberRow& row : table.rows) {
        const std::int32_t times = drawn[static_cast<std::size_t>(row.number)];
        if (times > 0) {
            row.timesDrawn += times;
            row.skipTotal += row.currentSkip;
            ++row.appearances;
            row.currentSkip = 0;
            row.lastDrawn = drawing.date;
        } else {
            ++row.currentSkip;
            row.longestSkip = std::max(row.longestSkip, row.currentSkip);
        }
        DeriveMain(row, openLottery, table.drawings);
    }
    SetForecast(table, engine, openLottery, first, last);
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
