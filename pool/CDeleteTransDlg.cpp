#include "pool/CDeleteTransDlg.h"

#include "model/pool/PoolBook.h"
#include "model/pool/PoolListing.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "pool/PoolMessages.h"
#include "resources/Ids.h"
#include "resources/PoolDialogs.h"

namespace pool {

CDeleteTransDlg::CDeleteTransDlg(engine::TableEngine& engine, poolbooks::PoolState& state)
    : platform::Dialog(resources::DeleteTransactionDialogTemplate()), m_engine(engine),
      m_state(state) {}

void CDeleteTransDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.listBoxString(ids::TransactionList, m_selectedLine);
}

void CDeleteTransDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    m_state.currentAccountName = m_selectedLine;
    m_selectedLine.clear();
    platform::ListBox& list = *controls().listBox(ids::TransactionList);
    list.resetContent();
    list.setTabStops(poolbooks::deleteTransactionTabStops);
    for (const std::string& line :
         poolbooks::DeleteChoiceLines(m_engine, m_state, m_state.currentAccountName))
        list.addString(line);
    list.setCurSel(0);
}

void CDeleteTransDlg::onOK() {
    updateData(true);
    if (m_selectedLine.empty()) {
        endDialog(Ok);
        return;
    }
    const poolbooks::TransactionReport report =
        poolbooks::DeleteTransaction(m_engine, m_state, m_state.currentAccountName, m_selectedLine);
    if (!report.stored) {
        ShowInputError(notStoredMessage);
        m_selectedLine.clear();
        return;
    }
    if (report.ownFloored)
        ShowInputError(balanceFloorMessage);
    if (report.otherFloored)
        ShowInputError(balanceFloorMessage);
    endDialog(Ok);
}

void CDeleteTransDlg::onCancel() {
    m_selectedLine.clear();
    endDialog(Cancel);
}

void CDeleteTransDlg::onCommand(int id) {
    // A double click on a line chooses it.
    if (id == ids::TransactionList)
        onOK();
}

} // namespace pool
