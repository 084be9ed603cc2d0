#include "graphics/CDrawRangeDlg.h"

#include "model/statistics/StatisticsRange.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/GraphicsDialogs.h"
#include "resources/Ids.h"

namespace graphics {

CDrawRangeDlg::CDrawRangeDlg(std::int32_t drawingCount)
    : platform::Dialog(resources::DrawRangeDialogTemplate()), m_lastDrawing(drawingCount),
      m_drawingCount(drawingCount) {}

void CDrawRangeDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.integer(ids::RangeFirstDrawing, m_firstDrawing);
    exchange.integer(ids::RangeLastDrawing, m_lastDrawing);
}

void CDrawRangeDlg::onOK() {
    if (!updateData(true))
        return;
    if (lottery::RangeOnFile(m_drawingCount, m_firstDrawing, m_lastDrawing)) {
        endDialog(Ok);
        return;
    }
    platform::MessageBox(nonExistingDrawingsMessage, platform::MessageIcon::Stop);
}

} // namespace graphics
