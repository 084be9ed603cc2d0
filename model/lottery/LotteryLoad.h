#pragma once

#include "model/lottery/DrawingColumns.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/OpenLottery.h"

#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {

// Opens the lottery file `path` stands for (LotteryFileName) once, for the document's whole
// life: it is checked to be a lottery the program can hold and, when it is, openLottery gets
// that file name as lotteryPath, the handles, the parameters, drawingCount, the per-number
// figures, firstDrawing 1, and lastDrawing drawingCount. A lottery open in
// openLottery before is closed first. On a refusal nothing stays open and openLottery is
// empty; the result says why, and only failures after the table opened are shown
// (EngineCheck). `drawings`, when given, gets the drawings the open read.
LotteryOpenResult OpenLotteryFile(engine::TableEngine& engine, OpenLottery& openLottery,
                                  const std::string& path, DrawingColumns* drawings = nullptr);

// Closes the table (status to EngineCheck) and resets openLottery to no lottery open.
void CloseLottery(engine::TableEngine& engine, OpenLottery& openLottery);

} // namespace lottery
