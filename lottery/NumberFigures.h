#pragma once

#include "lottery/ChangeNotice.h"
#include "lottery/OpenLottery.h"

#include <cstdint>

namespace engine {
class TableEngine;
}

namespace lottery {

// What the per-number figures count: timesDrawn for each of a drawing's first numbersDrawn
// numbers that lies on the table (OnTheTable), as often as it is drawn; drawingsSince only for
// the rows low to high, kept on the table whatever the parameter record says.
struct SinceRows {
    int low;
    int high;
};
SinceRows DrawingsSinceRows(const OpenLottery& openLottery);

// The figures brought up to date by the numbers of the one drawing that changed instead of a
// recount; each leaves them as BuildNumberFigures would find them on the file as it is now.
// Positions are 1-based, in date order.

// `drawing` is on file as drawing `position` of drawingCount. One pass over the numbers.
void FiguresAfterAdd(OpenLottery& openLottery, const DrawRecord& drawing, std::int32_t position);

// `drawing`, which was drawing `position`, is gone and drawingCount no longer counts it. Where
// it held the latest appearance of a number, the drawings before it are read back, newest
// first and only as far as that appearance's predecessor (the current record and the buffer
// move).
void FiguresAfterDelete(engine::TableEngine& engine, OpenLottery& openLottery,
                        const DrawRecord& drawing, std::int32_t position);

// `previous`, which was drawing `previousPosition`, is now `drawing`, drawing `position`.
void FiguresAfterEdit(engine::TableEngine& engine, OpenLottery& openLottery,
                      const DrawRecord& previous, std::int32_t previousPosition,
                      const DrawRecord& drawing, std::int32_t position);

// The figures after the change `notice` tells of: by the numbers for one drawing added, edited
// or deleted (a notice that does not say where it is, and after a merge or a removal of the
// oldest, by BuildNumberFigures); untouched when no drawing changed.
void UpdateNumberFigures(engine::TableEngine& engine, OpenLottery& openLottery,
                         const ChangeNotice& notice);

} // namespace lottery
