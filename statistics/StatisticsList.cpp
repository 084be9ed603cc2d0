#include "statistics/StatisticsList.h"

#include "statistics/StatisticsLines.h"

#include <algorithm>

namespace statistics {

void StatisticsList::assign(const lottery::OpenLottery& openLottery) {
    // Kept on the table whatever the parameter record says.
    m_lowNumber = std::clamp<int>(openLottery.lowNumber, 0, lottery::numberRows - 1);
    m_highNumber = std::min<int>(openLottery.highNumber, lottery::numberRows - 1);
    for (int n = 0; n < lottery::numberRows; ++n)
        m_figures[static_cast<std::size_t>(n)] = {openLottery.timesDrawn(n),
                                                  openLottery.drawingsSince(n)};
    m_extraLow = 0;
    m_extraHigh = -1;
    if (lottery::CountedExtras(openLottery.extra) == 0)
        return;
    m_extraLow = std::clamp<int>(openLottery.extra.low, 0, lottery::numberRows - 1);
    m_extraHigh = std::min<int>(openLottery.extra.high, lottery::numberRows - 1);
    const lottery::ExtraFigures& extra = openLottery.extraFigures;
    for (std::size_t n = 0; n < extra.timesDrawn.size(); ++n)
        m_extraFigures[n] = {extra.timesDrawn[n], extra.drawingsSince[n]};
}

int StatisticsList::mainLineCount() const {
    return std::max(m_highNumber - m_lowNumber + 1, 0);
}

int StatisticsList::lineCount() const {
    const int extras = std::max(m_extraHigh - m_extraLow + 1, 0);
    return mainLineCount() + (extras > 0 ? 1 + extras : 0);
}

std::string StatisticsList::line(int index) const {
    if (index == mainLineCount())
        return lottery::ExtraNumbersHeading(lottery::LineUse::Screen);
    if (index > mainLineCount()) {
        const int number = m_extraLow + index - mainLineCount() - 1;
        const Figures& figures = m_extraFigures[static_cast<std::size_t>(number)];
        return lottery::StatisticsLine(lottery::LineUse::Screen, number, figures.timesDrawn,
                                       figures.drawingsSince, m_extraHigh);
    }
    const int number = m_lowNumber + index;
    const Figures& figures = m_figures[static_cast<std::size_t>(number)];
    return lottery::StatisticsLine(lottery::LineUse::Screen, number, figures.timesDrawn,
                                   figures.drawingsSince, m_highNumber);
}

std::string StatisticsList::widestLine() const {
    std::string widest;
    for (int index = 0; index < lineCount(); ++index) {
        std::string candidate = line(index);
        if (candidate.size() > widest.size())
            widest = std::move(candidate);
    }
    return widest;
}

} // namespace statistics
