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
}

int StatisticsList::lineCount() const {
    return std::max(m_highNumber - m_lowNumber + 1, 0);
}

std::string StatisticsList::line(int index) const {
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
