#include "model/lottery/LotteryLoad.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/lottery/LotteryOpening.h"
#include "model/lottery/NumberFigures.h"

namespace lottery {

using engine::EngineCheck;

LotteryOpenResult OpenLotteryFile(engine::TableEngine& engine, OpenLottery& openLottery,
                                  const std::string& path, DrawingColumns* drawings) {
    LotteryOpening opening(engine, openLottery, path);
    while (!opening.step()) {
    }
    if (drawings)
        *drawings = opening.takeDrawings();
    return opening.result();
}

void CloseLottery(engine::TableEngine& engine, OpenLottery& openLottery) {
    if (openLottery.isOpen()) {
        EngineCheck(engine.RecBufClose(openLottery.recordHandle));
        EngineCheck(engine.TableClose(openLottery.tableHandle));
    }
    openLottery = OpenLottery{};
}

} // namespace lottery
