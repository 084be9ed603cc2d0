#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}

namespace statistics {

// "High/Low Average" (111): on OK counts the numbers drawn in a range of drawings on file, split
// into low and high and into odd and even. It does not open for use on a lottery of fewer than
// 10 drawings, and stays open for another OK until Cancel. The results are 32-bit: a 7-number
// lottery draws more than 32,767 numbers in 4,682 drawings.
class CHighLowDlg : public platform::Dialog {
public:
    CHighLowDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
                std::int16_t firstDrawing, std::int16_t lastDrawing);

    std::int16_t m_firstDrawing;
    std::int16_t m_lastDrawing;
    std::int32_t m_drawings = 0;
    std::int32_t m_numbersInRange = 0;
    std::int32_t m_low = 0;
    std::int32_t m_high = 0;
    std::int32_t m_odd = 0;
    std::int32_t m_even = 0;

protected:
    void onInitDialog() override;
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
};

} // namespace statistics
