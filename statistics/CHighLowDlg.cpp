#include "statistics/CHighLowDlg.h"

#include "model/lottery/OpenLottery.h"
#include "model/statistics/HighLowCounts.h"
#include "model/statistics/StatisticsRange.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"
#include "statistics/StatisticsMessages.h"

namespace statistics {

using namespace lottery;

CHighLowDlg::CHighLowDlg(engine::TableEngine& engine, const OpenLottery& openLottery,
                         std::int16_t firstDrawing, std::int16_t lastDrawing)
    : platform::Dialog(resources::HighLowDialogTemplate()), m_firstDrawing(firstDrawing),
      m_lastDrawing(lastDrawing), m_engine(engine), m_openLottery(openLottery) {}

void CHighLowDlg::onInitDialog() {
    if (m_openLottery.drawingCount < statisticsMinimum) {
        platform::InputError(tooFewOnFileMessage);
        endDialog(Cancel);
        return;
    }
    platform::Dialog::onInitDialog();
}

void CHighLowDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.integer(ids::StatisticsFirstDrawing, m_firstDrawing);
    exchange.integer(ids::StatisticsLastDrawing, m_lastDrawing);
    exchange.integer(ids::HighLowDrawings, m_drawings);
    exchange.integer(ids::HighLowNumbers, m_numbersInRange);
    exchange.integer(ids::HighLowLow, m_low);
    exchange.integer(ids::HighLowHigh, m_high);
    exchange.integer(ids::HighLowOdd, m_odd);
    exchange.integer(ids::HighLowEven, m_even);
}

void CHighLowDlg::onOK() {
    // The exchange has shown its message: one message, and nothing counted on stale values.
    if (!updateData(true))
        return;
    // A single drawing is a range too: no minimum length here.
    if (!RangeOnFile(m_openLottery.drawingCount, m_firstDrawing, m_lastDrawing)) {
        Refusal(notOnFileMessage);
        return;
    }
    const HighLowCounts counts =
        CountHighLow(m_engine, m_openLottery, m_firstDrawing, m_lastDrawing);
    m_drawings = counts.drawings;
    m_numbersInRange = counts.numbers;
    m_low = counts.low;
    m_high = counts.high;
    m_odd = counts.odd;
    m_even = counts.even;
    updateData(false);
}

} // namespace statistics
