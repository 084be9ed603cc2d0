#pragma once

#include "model/lottery/OpenLottery.h"
#include "model/lottery/ReadDrawings.h"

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
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t drawing, const DrawRecord& record) {
                     ++read;
                     for (int k = 0; k < counted; ++k) {
                         const int number = record.numbers[static_cast<std::size_t>(k)];
                         if (OnTheTable(number))
                             visit(static_cast<std::size_t>(number), drawing, read);
                     }
                     return true;
                 });
    return read;
}

} // namespace lottery
