#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/statistics/HotColdScores.h"
#include "platform/controls/Dialog.h"

#include <array>
#include <cstdint>

namespace engine {
class TableEngine;
}

namespace statistics {

// "Hot Numbers" (110), also the dialog of the cold numbers and of the forecast: on OK it checks
// the range and shows as many numbers as the lottery draws, ranked by the mode's score. It
// does not open for use on a lottery of fewer than 10 drawings, and stays open for another OK
// until Cancel. A lottery with an extra pool may ask for its numbers instead.
class CHotNumbersDlg : public platform::Dialog {
public:
    CHotNumbersDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
                   lottery::StatMode mode, std::int16_t firstDrawing, std::int16_t lastDrawing);

    std::int16_t m_firstDrawing;
    std::int16_t m_lastDrawing;
    std::array<std::int16_t, lottery::numbersPerRecord> m_selections{};
    bool m_extraPool = false;

protected:
    void onInitDialog() override;
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
    lottery::StatMode m_mode;
};

} // namespace statistics
