#include "model/lottery/OpenLottery.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace lottery {

namespace {

std::int32_t figure(const NumberStats& stats, int number, int column) {
    if (number < 0 || number >= numberRows)
        return 0;
    return stats[static_cast<std::size_t>(number)][static_cast<std::size_t>(column)];
}

} // namespace

LotteryParams OpenLottery::params() const {
    return {lowNumber, highNumber, numbersDrawn, duplicatesAllowed, extra};
}

void OpenLottery::setParams(const LotteryParams& params) {
    lowNumber = params.lowNumber;
    highNumber = params.highNumber;
    numbersDrawn = params.numbersDrawn;
    duplicatesAllowed = params.duplicatesAllowed;
    extra = params.extra;
}

void OpenLottery::countStoredDrawing() {
    ++drawingCount;
    ++lastDrawing;
}

void OpenLottery::countRemovedDrawing() {
    --drawingCount;
    lastDrawing = std::max(lastDrawing - 1, 0);
    // Removals may reach the chart range's start; the range keeps at least its last drawing.
    firstDrawing = std::clamp(firstDrawing, 1, std::max(lastDrawing, 1));
}

std::int32_t OpenLottery::timesDrawn(int number) const {
    return figure(numberStats, number, timesDrawnColumn);
}

std::int32_t OpenLottery::drawingsSince(int number) const {
    return figure(numberStats, number, drawingsSinceColumn);
}

bool IsOpenLotteryFile(const OpenLottery& openLottery, const std::string& path) {
    std::error_code error;
    return openLottery.isOpen() &&
           std::filesystem::equivalent(path, openLottery.lotteryPath, error);
}

OpenLottery& TheOpenLottery() {
    static OpenLottery instance;
    return instance;
}

} // namespace lottery
