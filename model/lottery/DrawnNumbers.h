#pragma once

#include "model/lottery/DrawingBlocks.h"
#include "model/lottery/OpenLottery.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
class TableEngine;
}

namespace lottery {

// The numbers every count and score is kept for; a number outside 0 to 98 on a damaged file is
// left out rather than written past the table.
constexpr bool OnTheTable(int number) {
    return number >= 0 && number < numberRows;
}

// Visits the first numbersDrawn numbers of each drawing first to last that lie on the table, a
// repeat each time, as visit(row, drawing, read): the number, the drawing's number on file and
// the count of drawings read so far, this one included. Gives the count of drawings read.
template <typename Visit>
std::int32_t VisitDrawnNumbers(engine::TableEngine& engine, const OpenLottery& openLottery,
                               std::int32_t first, std::int32_t last, Visit visit) {
    const int counted = CountedNumbers(openLottery.numbersDrawn);
    std::int32_t read = 0;
    VisitDrawingBlocks(
        engine, openLottery, first, last, ReadOrder::OldestFirst, [&](const DrawingBlock& block) {
            for (std::int32_t i = 0; i < block.count; ++i) {
                ++read;
                const std::int16_t* numbers = block.numbersOf(i);
                for (int k = 0; k < counted; ++k)
                    if (OnTheTable(numbers[k]))
                        visit(static_cast<std::size_t>(numbers[k]), block.first + i, read);
            }
            return true;
        });
    return read;
}

// For every number lowNumber to highNumber, the drawings of first to last after the latest one
// that holds it, or all the range's drawings on file when none does; 0 for the other rows. Read
// newest first, and only until every number has come: a common range needs the latest few
// dozen drawings, not the whole file.
std::array<std::int32_t, numberRows> DrawingsAfterLatest(engine::TableEngine& engine,
                                                         const OpenLottery& openLottery,
                                                         std::int32_t first, std::int32_t last);

} // namespace lottery
