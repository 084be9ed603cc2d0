/*
 * Asks for the first and last drawing of a range and closes with Ok only when both lie on file in
 * a valid order of the two as RangeOnFile judges it.
 */
#include "statistics/CNumberRangeDlg.h"

#include "model/statistics/StatisticsRange.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/NumberTableDialogs.h"
#include "statistics/StatisticsMessages.h"

namespace statistics {

CNumberRangeDlg::CNumberRangeDlg(std::int32_t drawingCount, int first, int last)
    : platform::Dialog(resources::NumberRangeDialogTemplate()), m_firstDrawing(first),
      m_lastDrawing(last), m_drawingCount(drawingCount) {}

void CNumberRangeDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.integer(ids::RangeFirstDrawing, m_firstDrawing);
    exchange.integer(ids::RangeLastDrawing, m_lastDrawing);
}

void CNumberRangeDlg::onOK() {
    if (!updateData(true))
        return;
    // The fields already hold the typed values when this refuses them, so a caller may use them
    // only after Ok, as CNumberTable::OnSetRange does.
    if (lottery::RangeOnFile(m_drawingCount, m_firstDrawing, m_lastDrawing)) {
        endDialog(Ok);
        return;
    }
    platform::InputError(notOnFileMessage);
}

} // namespace statistics
