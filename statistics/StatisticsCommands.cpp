#include "statistics/StatisticsCommands.h"

#include "model/lottery/OpenLottery.h"
#include "statistics/CCompareDlg.h"
#include "statistics/CHighLowDlg.h"
#include "statistics/CHotNumbersDlg.h"

#include <cstdint>

namespace statistics {

using namespace lottery;

namespace {

// drawingCount never passes maxDrawings, which fits the dialogs' 16-bit fields.
std::int16_t DrawingNumber(std::int32_t drawing) {
    return static_cast<std::int16_t>(drawing);
}

void RunStatistics(engine::TableEngine& engine, const OpenLottery& openLottery, StatMode mode,
                   std::int32_t first) {
    CHotNumbersDlg dialog(engine, openLottery, mode, DrawingNumber(first),
                          DrawingNumber(openLottery.drawingCount));
    dialog.doModal();
}

} // namespace

void OnCompare(engine::TableEngine& engine, const OpenLottery& openLottery) {
    CCompareDlg dialog(engine, openLottery);
    dialog.m_lastDrawing = DrawingNumber(openLottery.drawingCount);
    dialog.doModal();
}

void OnHotNumbers(engine::TableEngine& engine, const OpenLottery& openLottery) {
    RunStatistics(engine, openLottery, StatMode::Hot, openLottery.drawingCount - 9);
}

void OnColdNumbers(engine::TableEngine& engine, const OpenLottery& openLottery) {
    RunStatistics(engine, openLottery, StatMode::Cold, 1);
}

void OnHighLow(engine::TableEngine& engine, const OpenLottery& openLottery) {
    CHighLowDlg dialog(engine, openLottery, 1, DrawingNumber(openLottery.drawingCount));
    dialog.doModal();
}

void OnForecast(engine::TableEngine& engine, const OpenLottery& openLottery) {
    RunStatistics(engine, openLottery, StatMode::Forecast, 1);
}

} // namespace statistics
