/*
 * Shares one date prompt between the edit and the delete dialog, which differ here only in their
 * template and in the length limit they hand to the base. OK copies the control into m_date,
 * parses it and looks the date up in the open lottery, closing only when each step passes. The
 * caller reads m_date once the dialog has closed.
 */
#include "upkeep/CDrawingLookupDlg.h"

#include "engine/TableEngine.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/OpenLottery.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

#include <utility>

namespace upkeep {

using namespace lottery;

CDrawingLookupDlg::CDrawingLookupDlg(platform::DialogTemplate dialogTemplate, int maxDateLength,
                                     engine::TableEngine& engine, OpenLottery& openLottery)
    : platform::Dialog(std::move(dialogTemplate)), m_maxDateLength(maxDateLength), m_engine(engine),
      m_openLottery(openLottery) {}

void CDrawingLookupDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.text(ids::LookupDate, m_date, m_maxDateLength);
}

void CDrawingLookupDlg::onOK() {
    if (!updateData(true))
        return;
    // Does not close the dialog: each caller returns right after it, and the focus is back on the
    // date for another try.
    const auto refuse = [this](const char* text) {
        platform::InputError(text);
        controls().focus(ids::LookupDate);
    };
    engine::EngineDate date = 0;
    if (!ParseDrawingDate(m_date, date)) {
        refuse(badDateMessage);
        return;
    }
    if (!lottery::DateOnFile(m_engine, m_openLottery, date)) {
        refuse("A drawing for this date is\nnot on file in this lottery...");
        return;
    }
    endDialog(Ok);
}

void CDrawingLookupDlg::onCancel() {
    // OnEditDrawing and OnDeleteDrawing also stop on an empty date, besides testing the dialog's
    // result.
    m_date.clear();
    endDialog(Cancel);
}

CEditDrawingDlg::CEditDrawingDlg(engine::TableEngine& engine, OpenLottery& openLottery)
    : CDrawingLookupDlg(resources::EditDrawingDialogTemplate(), 0, engine, openLottery) {}

// Ten characters hold a date with a four-digit year, such as 12/31/2026.
CDeleteDrawingDlg::CDeleteDrawingDlg(engine::TableEngine& engine, OpenLottery& openLottery)
    : CDrawingLookupDlg(resources::DeleteDrawingDialogTemplate(), 10, engine, openLottery) {}

} // namespace upkeep
