#include "lottery/CompareCounts.h"

#include "lottery/ReadDrawings.h"
#include "lottery/StatisticsRange.h"

namespace lottery {

CompareCheck CheckCompareInput(const OpenLottery& openLottery, std::int32_t first,
                               std::int32_t last, const TypedNumbers& typed) {
    const auto counted = static_cast<std::size_t>(CountedNumbers(openLottery.numbersDrawn));
    CompareCheck check = CompareCheck::Ok;
    for (std::size_t k = 0; k < counted; ++k)
        if (typed[k] < openLottery.lowNumber || typed[k] > openLottery.highNumber)
            check = CompareCheck::OutOfRange;
    if (check == CompareCheck::Ok && openLottery.duplicatesAllowed == noRepeats) {
        for (std::size_t i = 0; i < counted; ++i)
            for (std::size_t j = i + 1; j < counted; ++j)
                if (typed[i] == typed[j])
                    check = CompareCheck::Repeats;
    }
    if (!RangeOnFile(openLottery.drawingCount, first, last))
        check = CompareCheck::RangeNotOnFile;
    return check;
}

int CountMatches(const TypedNumbers& typed, const TypedNumbers& drawn, int numbersDrawn,
                 Matching matching) {
    const auto counted = static_cast<std::size_t>(CountedNumbers(numbersDrawn));
    int matches = 0;
    for (std::size_t k = 0; k < counted; ++k) {
        if (matching == Matching::ByPosition) {
            matches += typed[k] == drawn[k];
            continue;
        }
        for (std::size_t j = 0; j < counted; ++j)
            matches += typed[k] == drawn[j];
    }
    return matches;
}

MatchCounts CompareWithDrawings(engine::TableEngine& engine, const OpenLottery& openLottery,
                                std::int32_t first, std::int32_t last, const TypedNumbers& typed,
                                Matching matching, const CompareProgress& progress) {
    MatchCounts hits{};
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& record) {
                     const int matches =
                         CountMatches(typed, record.numbers, openLottery.numbersDrawn, matching);
                     if (matches >= 0 && matches < static_cast<int>(hits.size()))
                         ++hits[static_cast<std::size_t>(matches)];
                     if (progress)
                         progress(hits);
                     return true;
                 });
    return hits;
}

} // namespace lottery
