#pragma once

#include "lottery/ChangeNotice.h"
#include "lottery/OpenLottery.h"

#include <functional>
#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {

// Opens the table `path` for the document's whole life and fills openLottery: the path, the
// handles, the parameters, drawingCount, the per-number figures, firstDrawing 1 and lastDrawing
// drawingCount. Engine failures go to EngineCheck and the steps go on, as the
// document's load always did; false only when the table did not open or holds more than
// maxDrawings drawings (then nothing stays open).
bool LoadLottery(engine::TableEngine& engine, OpenLottery& openLottery, const std::string& path);

// Rebuilds timesDrawn and drawingsSince from every drawing on file, clearing all six columns
// first. Numbers outside 0 to 98 on file are left out of the figures.
void BuildNumberFigures(engine::TableEngine& engine, OpenLottery& openLottery);

// The lottery side of the document's Recompute: brings the per-number figures up to date with
// what `notice` says changed (by the numbers of the one drawing added, edited or deleted; by a
// rebuild after a merge or a removal of the oldest; not at all when no drawing changed), then
// calls updateViews, the document's update of all its views with that notice.
void Recompute(engine::TableEngine& engine, OpenLottery& openLottery, const ChangeNotice& notice,
               const std::function<void()>& updateViews);

// Closes the table (status to EngineCheck) and resets openLottery to no lottery open.
void CloseLottery(engine::TableEngine& engine, OpenLottery& openLottery);

} // namespace lottery
