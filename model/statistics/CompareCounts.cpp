#include "model/statistics/CompareCounts.h"

#include "model/lottery/DrawingBlocks.h"
#include "model/statistics/StatisticsRange.h"

#include <algorithm>

namespace lottery {

TypedNumbersCheck CheckTypedNumbers(const OpenLottery& openLottery, const TypedNumbers& typed,
                                    bool repeatsRefused) {
    const auto counted = static_cast<std::size_t>(CountedNumbers(openLottery.numbersDrawn));
    for (std::size_t k = 0; k < counted; ++k)
        if (typed[k] < openLottery.lowNumber || typed[k] > openLottery.highNumber)
            return {CompareCheck::OutOfRange, k};
    if (repeatsRefused) {
        for (std::size_t k = 1; k < counted; ++k)
            for (std::size_t before = 0; before < k; ++before)
                if (typed[before] == typed[k])
                    return {CompareCheck::Repeats, k};
    }
    return {};
}

CompareCheck CheckCompareInput(const OpenLottery& openLottery, std::int32_t first,
                               std::int32_t last, const TypedNumbers& typed) {
    if (!RangeOnFile(openLottery.drawingCount, first, last))
        return CompareCheck::RangeNotOnFile;
    return CheckTypedNumbers(openLottery, typed, openLottery.duplicatesAllowed == noRepeats).check;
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
    TypedNumbers drawn{};
    const auto counted = static_cast<std::size_t>(CountedNumbers(openLottery.numbersDrawn));
    VisitDrawingBlocks(
        engine, openLottery, first, last, ReadOrder::OldestFirst, [&](const DrawingBlock& block) {
            for (std::int32_t i = 0; i < block.count; ++i) {
                std::copy_n(block.numbersOf(i), counted, drawn.begin());
                const int matches = CountMatches(typed, drawn, openLottery.numbersDrawn, matching);
                if (matches >= 0 && matches < static_cast<int>(hits.size()))
                    ++hits[static_cast<std::size_t>(matches)];
                if (progress)
                    progress(hits);
            }
            return true;
        });
    return hits;
}

} // namespace lottery
