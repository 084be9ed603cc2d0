#include "pool/CAccountMaintDlg.h"

#include "model/lottery/DrawingDate.h"
#include "model/pool/PoolBook.h"
#include "platform/controls/DataExchange.h"
#include "pool/PoolMessages.h"
#include "resources/Ids.h"
#include "resources/PoolDialogs.h"

#include <utility>

namespace pool {

namespace {

constexpr int longestDate = 10;

} // namespace

CAccountMaintDlg::CAccountMaintDlg(engine::TableEngine& engine, poolbooks::PoolState& state,
                                   std::string today)
    : platform::Dialog(resources::AccountMaintenanceDialogTemplate()), m_engine(engine),
      m_state(state), m_today(std::move(today)) {}

void CAccountMaintDlg::onInitDialog() {
    m_lastDate = m_today;
    platform::Dialog::onInitDialog();
}

void CAccountMaintDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.text(ids::MaintenanceDate, m_lastDate, longestDate);
}

void CAccountMaintDlg::onOK() {
    if (!updateData(true))
        return;
    engine::EngineDate limit = 0;
    if (!lottery::ParseDrawingDate(m_lastDate, limit)) {
        ShowInputError(lottery::badDateMessage);
        controls().focus(ids::MaintenanceDate);
        return;
    }
    if (poolbooks::DeleteTransactionsUpTo(m_engine, m_state, limit) < 0) {
        ShowInputError(notStoredMessage);
        return;
    }
    endDialog(Ok);
}

} // namespace pool
