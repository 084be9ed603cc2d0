#include "listings/CDraws.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "listings/DrawingLine.h"
#include "lottery/ChangeNotice.h"
#include "lottery/OpenLottery.h"
#include "lottery/ReadDrawings.h"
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

void CDraws::onUpdate(platform::View*, long, platform::UpdateHint* hint) {
    if (lottery::DrawingsChanged(hint))
        fill();
}

void CDraws::fill() {
    platform::ListBox& list = listBox();
    list.resetContent();

    lottery::ReadDrawings(
        m_engine, m_openLottery.tableHandle, m_openLottery.recordHandle, 1,
        m_openLottery.drawingCount,
        [this, &list](std::int32_t, const lottery::DrawRecord& drawing) {
            int month = 0;
            int day = 0;
            int year = 0;
            EngineCheck(engine::TableEngine::DateDecode(drawing.date, month, day, year));
            m_lineText = FormatDrawingLine(year, month, day, drawing.numbers,
                                           m_openLottery.numbersDrawn, m_openLottery.highNumber);
            list.addString(m_lineText);
        });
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
