#pragma once

#include "engine/TableOpening.h"
#include "model/lottery/DrawingColumns.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/OpenLottery.h"

#include <string>
#include <utility>

namespace engine {
class TableEngine;
}

namespace lottery {

// OpenLotteryFile in steps, so that the one user-interface thread answers input between them:
// the checks, the drawings a part at a time, then the parameters and the per-number figures.
// Each step takes a few milliseconds. The lottery that openLottery holds is closed first; the
// opening ends as OpenLotteryFile does, and dropping it before then leaves nothing open.
class LotteryOpening {
public:
    LotteryOpening(engine::TableEngine& engine, OpenLottery& openLottery, std::string path);
    ~LotteryOpening();
    LotteryOpening(const LotteryOpening&) = delete;
    LotteryOpening& operator=(const LotteryOpening&) = delete;

    // Takes the next step; true once the opening has ended, in result().
    bool step();
    bool finished() const { return m_phase == Phase::Finished; }
    const LotteryOpenResult& result() const { return m_result; }
    // How far the reading is, from 0 to 100.
    int percentDone() const;
    // The drawings of the lottery opened, as read for its figures; empty once taken.
    DrawingColumns takeDrawings() { return std::exchange(m_drawings, {}); }

private:
    enum class Phase { Checks, Drawings, Figures, Finished };

    void checks();
    void drawings();
    void figures();

    engine::TableEngine& m_engine;
    OpenLottery& m_openLottery;
    std::string m_path;
    std::string m_file; // the file m_path stands for, with the extension
    Phase m_phase = Phase::Checks;
    engine::TableOpening m_table;
    engine::TableHandle m_tableHandle = 0;
    LotteryOpenResult m_result;
    DrawingColumns m_drawings;
};

} // namespace lottery
