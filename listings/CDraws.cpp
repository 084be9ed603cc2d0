#include "listings/CDraws.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "listings/DrawingLine.h"
#include "lottery/OpenLottery.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"

namespace listings {

using engine::EngineCheck;

CDraws::CDraws(engine::TableEngine& engine, lottery::OpenLottery& openLottery)
    : CListViewFrame(resources::DrawingsViewTemplate(), ids::DrawingsList, ResizeRepaint::No,
                     "Drawings"),
      m_engine(engine), m_openLottery(openLottery) {}

void CDraws::doDataExchange(platform::DataExchange& exchange) {
    exchange.listBoxString(ids::DrawingsList, m_lineText);
    if (!exchange.saveAndValidate())
        fill();
}

void CDraws::onUpdate(platform::View*, long, platform::UpdateHint*) {
    if (m_openLottery.updateCode > 0)
        fill();
}

void CDraws::fill() {
    platform::ListBox& list = listBox();
    list.resetContent();

    const engine::TableHandle table = m_openLottery.tableHandle;
    const engine::RecordHandle record = m_openLottery.recordHandle;
    if (m_openLottery.drawingCount > 0)
        EngineCheck(m_engine.RecFirst(table));
    for (std::int32_t k = 1; k <= m_openLottery.drawingCount; ++k) {
        // Past a failed move or read the buffer still holds the previous drawing, which would
        // be listed a second time; the message has been shown, the rest is not reachable.
        if (EngineCheck(m_engine.RecNext(table)) != engine::status::Ok)
            break;
        if (EngineCheck(m_engine.RecGet(table, record)) != engine::status::Ok)
            continue;
        engine::EngineDate date = 0;
        EngineCheck(m_engine.GetDate(record, lottery::dateField, date));
        int month = 0;
        int day = 0;
        int year = 0;
        EngineCheck(engine::TableEngine::DateDecode(date, month, day, year));
        m_lineText =
            FormatDrawingLine(year, month, day, lottery::ReadDrawingNumbers(m_engine, record),
                              m_openLottery.numbersDrawn, m_openLottery.highNumber);
        list.addString(m_lineText);
    }
    // The newest drawing is the last line; an empty list selects nothing.
    list.setCurSel(list.count() - 1);
}

std::string CDraws::printHeading() const {
    return "Drawings Listing";
}

std::string CDraws::printLotteryPath() const {
    return m_openLottery.lotteryPath;
}

int CDraws::printTotalLines() const {
    return m_openLottery.drawingCount;
}

std::string CDraws::printLine(int index) {
    m_lineText = listBox().text(index);
    return m_lineText;
}

} // namespace listings
