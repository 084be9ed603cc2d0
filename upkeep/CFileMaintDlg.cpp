#include "upkeep/CFileMaintDlg.h"

#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

namespace upkeep {

CFileMaintDlg::CFileMaintDlg(std::int32_t drawingsOnFile)
    : platform::Dialog(resources::FileMaintenanceDialogTemplate()), m_totalCount(drawingsOnFile),
      m_drawingsOnFile(drawingsOnFile) {}

void CFileMaintDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.integer(ids::DeleteCount, m_deleteCount);
    exchange.integer(ids::TotalCount, m_totalCount);
}

void CFileMaintDlg::onOK() {
    if (!updateData(true))
        return;
    // Measured against the drawings on file, not the shown count, which is only a display.
    if (m_deleteCount + 1 < m_drawingsOnFile) {
        endDialog(Ok);
        return;
    }
    platform::MessageBox("Can't delete more drawings\nthan there are on file",
                         platform::MessageIcon::Stop);
}

void CFileMaintDlg::onCancel() {
    m_deleteCount = 0;
    endDialog(Cancel);
}

} // namespace upkeep
