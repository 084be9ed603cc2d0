#include "statistics/CStats.h"

#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"
#include "statistics/StatisticsLines.h"
#include "statistics/StatisticsList.h"

namespace statistics {

CStats::CStats(lottery::OpenLottery& openLottery)
    : CListViewFrame(resources::StatisticsViewTemplate(), ids::StatisticsList,
                     listframe::ResizeRepaint::Yes, "Statistics"),
      m_openLottery(openLottery), m_lines(std::make_shared<StatisticsList>()) {
    listBox().setLineSource(m_lines);
}

void CStats::doDataExchange(platform::DataExchange& exchange) {
    exchange.listBoxString(ids::StatisticsList, m_lineText);
    if (!exchange.saveAndValidate())
        fill();
}

void CStats::onUpdate(platform::View*, long, platform::UpdateHint* hintObject) {
    const lottery::ChangeNotice* notice = lottery::AsChangeNotice(hintObject);
    if (notice && notice->drawingsChanged())
        fill();
    listBox().setCurSel(0);
}

void CStats::fill() {
    m_lines->assign(m_openLottery);
    listBox().linesReset();
    listBox().setCurSel(0);
}

std::string CStats::printHeading() const {
    return "Statistics Listing";
}

std::string CStats::printLotteryPath() const {
    return m_openLottery.lotteryPath;
}

int CStats::printTotalLines() const {
    const int extraLines = m_lines->lineCount() - m_lines->mainLineCount();
    return m_openLottery.highNumber - m_openLottery.lowNumber + 1 + extraLines;
}

int CStats::printBase() const {
    return m_openLottery.lowNumber;
}

std::string CStats::printLine(int index) {
    // The extras' lines follow the main numbers', as on screen, without the screen's space.
    if (index - printBase() >= m_lines->mainLineCount()) {
        m_lineText = m_lines->line(index - printBase());
        if (!m_lineText.empty() && m_lineText.front() == ' ')
            m_lineText.erase(0, 1);
        return m_lineText;
    }
    m_lineText = lottery::StatisticsLine(
        lottery::LineUse::PrintedPage, index, m_openLottery.timesDrawn(index),
        m_openLottery.drawingsSince(index), m_openLottery.highNumber);
    return m_lineText;
}

} // namespace statistics
